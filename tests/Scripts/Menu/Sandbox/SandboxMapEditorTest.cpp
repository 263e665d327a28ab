// The sandbox editor's three pages through the real layout and the pointer path: what each tool writes
// into the four layer files (and what the level loader reads back), bases on the even grid and apart,
// the page order, resources kept clear of markers, damaged files, and the desktop extras.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"
#include "Menu/GlobalMap/Sandbox/SandboxButton.h"
#include "Menu/GlobalMap/Sandbox/SandboxCanvasZoom.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapMarkers.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapUV.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "SandboxEditorFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::Rgba8;
using engine::Vec3;
using Loader = MapDataArraysLoaderFromMapTexture;
using V = SandboxGridValues;

namespace {

// Turns a "#rrggbb" string into an opaque colour: byte(i) parses the two hex digits at 1 + 2 * i,
// so "#5ab552" gives 90, 181, 82. Alpha is fixed at 255, so comparing a pixel with the result also
// demands that the pixel is opaque. The string must hold six hex digits, because std::stoi and
// substr throw on text that has none or is too short.
Rgba8 Html(const std::string& s) {
    auto byte = [&](int i) {
        return static_cast<std::uint8_t>(std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16));
    };
    return {byte(0), byte(1), byte(2), 255};
}
// What a layer file holds where nothing was painted or where the eraser went. The comparisons
// cover the colour channels too, so an erased pixel has to be zero in all four.
constexpr Rgba8 kTransparent{0, 0, 0, 0};

// Saves a 112 x 112 layer with the given cells set on top of the fill colour, so that a page can
// open on prepared contents. It returns void because ASSERT_TRUE needs that; a failed save ends
// this helper but not the test that called it.
void WriteLayer(const std::filesystem::path& p, const std::vector<std::pair<FieldCell, Rgba8>>& pixels,
                Rgba8 fill = kTransparent) {
    engine::Image img(112, 112, fill);
    for (const auto& [cell, color] : pixels) img.SetPixel(cell.column, cell.row, color);
    std::string error;
    ASSERT_TRUE(img.SavePng(p, &error)) << error;
}

// Replaces the file with exactly these bytes. Binary mode matters because the broken PNG headers
// contain "\r\n", which a text stream may translate. The stream closes on return, so the bytes are
// flushed before a page opens the file.
void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

// Adds to the shared fixture the gestures that these tests need on top of taps on cells and
// buttons.
class SandboxMapEditorTest : public SandboxEditorFixture {
protected:
    // The knob of the shown page's slider dragged to a coefficient.
    void DragSliderTo(float coefficient) {
        GameObject* knob = Find("BrushSizeSlider");
        ASSERT_NE(knob, nullptr);
        Down(knob->transform().position());
        // The track is 6 world units long about sliderCentreX, so a coefficient of 0.05 puts the
        // pointer 2.7 to the left of the centre. The release repeats the same point so that it
        // cannot change the value the move has set.
        Move({SandboxMapEditorBrush::sliderCentreX + coefficient * 6 - 3, knob->transform().position().y, 0});
        Up({SandboxMapEditorBrush::sliderCentreX + coefficient * 6 - 3, knob->transform().position().y, 0});
    }
    void GoTo3() {
        OpenPage2();
        TapCell(20, 20);
        Tap("RobotBaseButton");
        TapCell(90, 90);
        Tap("ForwardButton");
        Fade();
        ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor3Screen));
    }
};

// Follows the land layer from a missing file to a blank one and then to a painted one, looking at
// the file, the grid and the picture's UVs at each stage.
TEST_F(SandboxMapEditorTest, AFreshFolderOpensBlankAndLeavingPage1WritesGrassEverywhere) {
    const auto land = SandboxMapPaths::GetPathToLandTypeTexture();
    // The test means nothing unless the folder starts empty, so a layer left by something else
    // stops it here.
    ASSERT_FALSE(engine::Files::Exists(land));
    OpenPage1();
    // The blank layer is on disk from the first opening on.
    const engine::Image blank = ReadBack(land);
    ASSERT_EQ(blank.width(), 112);
    for (int c : {0, 55, 111})
        for (int r : {0, 70, 111}) EXPECT_EQ(blank.GetPixel(c, r), kTransparent);
    // Transparent pixels read back as land 0, so the grid looks like grass before any grass colour
    // is in the file.
    EXPECT_EQ(Count(Page1()->landTypeArray, 0), 112 * 112);
    // The picture shows land 0 in every cell: the first atlas column of the upper row.
    const SandboxMapUV* picture = Page1()->sandboxMapUV;
    // Each cell has four UV entries of its own, 50176 in all. The first cell runs from 0 to 0.2
    // across, and the vertical range starts at 0.5 and ends at 1.
    ASSERT_EQ(picture->UVArray.size(), 112u * 112u * 4u);
    EXPECT_FLOAT_EQ(picture->UVArray[0].x, 0);
    EXPECT_FLOAT_EQ(picture->UVArray[2].x, 0.2f);
    EXPECT_FLOAT_EQ(picture->UVArray[0].y, 0.5f);
    EXPECT_FLOAT_EQ(picture->UVArray.back().y, 1);
    EXPECT_EQ(Page1()->selectedLandType, 1);
    EXPECT_FLOAT_EQ(Page1()->brushSizeCoefFromZeroToOne, 0.5f);

    // There is no Fade() before the file is read: the save has to happen within the frames of the
    // tap itself, not when the next page appears.
    Tap("ForwardButton");
    const engine::Image grass = ReadBack(land);
    int green = 0;
    // Every pixel must now be opaque green. One cell left transparent would make the count fall
    // short of 12544.
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) green += grass.GetPixel(c, r) == Html("#5ab552");
    EXPECT_EQ(green, 112 * 112);
}

// Paints with each tool through the buttons, then checks every result twice: as a colour in the
// saved layer and as the value the level loader derives from that colour.
TEST_F(SandboxMapEditorTest, EachToolWritesTheCampaignColourCodesAndTheLoaderReadsThem) {
    // Land: each button paints its value; the loader numbers the land its own way.
    OpenPage1();
    // Keeps the editor's button number apart from the loader's number, since the two differ:
    // button 0 loads as 1 and button 1 loads as 0, while 2 and 3 stay the same.
    struct LandCase {
        const char* button;
        FieldCell cell;
        const char* color;
        int loaderValue;
    };
    // The cells lie at least 35 apart. The brush opens at 0.5, a radius of 4.6 cells, so no stroke
    // reaches the centre of another.
    const LandCase lands[] = {{"LandButton0", {15, 15}, "#5ab552", 1},
                              {"LandButton1", {50, 15}, "#f2d55d", 0},
                              {"LandButton2", {85, 15}, "#88878e", 2},
                              {"LandButton3", {15, 60}, "#ffffff", 3}};
    for (const LandCase& c : lands) {
        Tap(c.button);
        TapCell(c.cell.column, c.cell.row);
    }
    // Leaving the page writes the land layer, which has to be on disk before both the read-back
    // and the loader below.
    Tap("ForwardButton");
    Fade();
    const engine::Image land = ReadBack(SandboxMapPaths::GetPathToLandTypeTexture());
    Loader::LoadLandTypeFromTexture(Loader::sandboxLevelID);
    for (const LandCase& c : lands) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(land.GetPixel(c.cell.column, c.cell.row), Html(c.color));
        EXPECT_EQ(BattleData::biomeTypeArray(c.cell.column, c.cell.row), c.loaderValue);
    }

    // Bases and spawn points: one pixel each, at the base's anchor.
    struct MarkerCase {
        const char* button;
        FieldCell cell;
        bool spawn;
        const char* color;
    };
    // All base cells are even, so rounding to the even block leaves them where they were tapped
    // and the same cell serves for the tap and the check. The three bases come first because the
    // loop below matches them with factions by index.
    const MarkerCase markers[] = {{"AntBaseButton", {20, 30}, false, "#ff0000"},
                                  {"RobotBaseButton", {60, 30}, false, "#0000ff"},
                                  {"NeutralBaseButton", {100, 30}, false, "#919191"},
                                  {"BugSpawnButton", {20, 80}, true, "#000000"}};
    for (const MarkerCase& c : markers) {
        Tap(c.button);
        TapCell(c.cell.column, c.cell.row);
    }
    // Page 2 is still open here: its taps write the files at once, so nothing has to be left or
    // closed first.
    const engine::Image buildings = ReadBack(SandboxMapPaths::GetPathToBuildingsTexture());
    const engine::Image spawns = ReadBack(SandboxMapPaths::GetPathToBugSpawnTexture());
    int basePixels = 0, spawnPixels = 0;
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) {
            // Counting every opaque pixel catches strays and doubled markers, which the checks at
            // the expected cells would miss.
            basePixels += buildings.GetPixel(c, r).a == 255;
            spawnPixels += spawns.GetPixel(c, r).a == 255;
        }
    EXPECT_EQ(basePixels, 3);
    EXPECT_EQ(spawnPixels, 1);
    // An ant base and a robot base make it a fight against the AI, and the spawn point adds the
    // defence part.
    EXPECT_EQ(Loader::ReturnBattleTypeByAnalyzingTheMapFile(Loader::sandboxLevelID),
              BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI);
    // Indexed in step with the first three markers. The fourth is the spawn point, which takes the
    // other branch, so index 3 is not read.
    const Faction factions[] = {Faction::ANT, Faction::ROBOT, Faction::BUG};
    for (int i = 0; i < 4; ++i) {
        const MarkerCase& c = markers[i];
        SCOPED_TRACE(c.button);
        const engine::Image& layer = c.spawn ? spawns : buildings;
        EXPECT_EQ(layer.GetPixel(c.cell.column, c.cell.row), Html(c.color));
        if (c.spawn) {
            EXPECT_EQ(BattleData::tempArrayForBugCreators(c.cell.column, c.cell.row), 1);
        } else {
            EXPECT_EQ(BattleData::tempBuildingTypeArray(c.cell.column, c.cell.row), 0);
            EXPECT_EQ(BattleData::tempArrayForBuildingFactions(c.cell.column, c.cell.row), factions[i]);
        }
    }

    // Resources, with a brush small enough to paint solid; the eraser leaves transparent black.
    Tap("ForwardButton");
    Fade();
    ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor3Screen));
    // Below the solid limit one tap paints every cell under the brush. With a larger brush the
    // cells are sprinkled, and the tapped cell itself might stay empty.
    DragSliderTo(0.05f);
    EXPECT_LT(Page3()->brushSizeCoefFromZeroToOne, SandboxMapEditor3::solidBrushBelowCoefficient);
    struct ResourceCase {
        const char* button;
        FieldCell cell;
        const char* color;  // null: erased
        int loaderValue;
    };
    // Row 60 lies at least 28 cells from each marker placed above, so the clear zone round markers
    // cannot swallow a stroke.
    const ResourceCase resources[] = {{"LightEnergyButton", {40, 60}, "#00ff00", 10},
                                      {"DarkEnergyButton", {50, 60}, "#208020", 11},
                                      {"WaterButton", {60, 60}, "#0000ff", 30},
                                      {"OreButton", {70, 60}, "#ffff00", 20},
                                      {"DeleteButton", {80, 60}, nullptr, 99}};
    for (const ResourceCase& c : resources) {
        if (!c.color) {
            // Something there to erase.
            Tap("OreButton");
            TapCell(c.cell.column, c.cell.row);
        }
        Tap(c.button);
        TapCell(c.cell.column, c.cell.row);
    }
    // Leaving page 3 backwards saves the resources as well; the file is read only after that.
    Tap("BackButton");
    Fade();
    const engine::Image painted = ReadBack(SandboxMapPaths::GetPathToResourcesTexture());
    Loader::LoadMapDataArraysFromMapTexturesToTempArrays(Loader::sandboxLevelID);
    for (const ResourceCase& c : resources) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(painted.GetPixel(c.cell.column, c.cell.row), c.color ? Html(c.color) : kTransparent);
        // Erased cells are left out here and the one at (80, 60) is checked after the loop, where
        // 99 is the loader's value for a cell without a resource.
        if (c.color) EXPECT_EQ(BattleData::tempResourcesArray(c.cell.column, c.cell.row), c.loaderValue);
    }
    EXPECT_EQ(BattleData::tempResourcesArray(80, 60), 99);
}

// Runs a list of taps in which each one is judged against the markers left by those before it, so
// the steps cannot be reordered freely. Afterwards the loader and then the eraser work on the
// result.
TEST_F(SandboxMapEditorTest, BasesSitOnTheEvenBlockTheLoaderMakesAndMarkersKeepNineCellsApart) {
    OpenPage2();
    SandboxMapEditor2* page = Page2();
    struct Step {
        const char* tool;  // null: the tool in use
        FieldCell tapped;
        FieldCell placedAt;  // None(): refused
    };
    // A base goes up to the next even column and row, with 110 as the highest: 29 becomes 30, 31
    // becomes 32, and 111 becomes 110. A tap closer than 9 cells to a marker places nothing; (36,
    // 31) is about 8.1 from the base at (28, 32).
    const Step steps[] = {
        {"AntBaseButton", {20, 20}, {20, 20}},
        {nullptr, {29, 20}, {30, 20}},           // 9 cells from the first: placed, on the even block above
        {nullptr, {28, 31}, {28, 32}},           // odd row: up to the even one
        {nullptr, {36, 31}, FieldCell::None()},  // 8 cells from the last: refused
        {"RobotBaseButton", {111, 111}, {110, 110}},  // the last column and row keep the base on the field
        {"NeutralBaseButton", {5, 7}, {6, 8}},
        {"BugSpawnButton", {21, 41}, {21, 41}},          // spawn points stay on the tapped cell
        {nullptr, {21, 49}, FieldCell::None()},          // 8 from that spawn
        {"AntBaseButton", {21, 41}, FieldCell::None()},  // one cell, one marker
    };
    int markers = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.tapped.column) + "," + std::to_string(s.tapped.row));
        if (s.tool) Tap(s.tool);
        // Both grids are copied, whichever tool is in use, because a refused tap must leave the
        // bases and the spawn points untouched.
        const auto before = page->buildingFactionArray;
        const auto spawnsBefore = page->bugSpawnArray;
        TapCell(s.tapped.column, s.tapped.row);
        if (s.placedAt.IsNone()) {
            EXPECT_EQ(page->buildingFactionArray, before);
            EXPECT_EQ(page->bugSpawnArray, spawnsBefore);
            continue;
        }
        ++markers;
        // The tool in use decides which grid should hold the new marker and which value to expect
        // there.
        const bool spawn = page->whatIsSelected == SandboxMapEditor2::SelectionOptions::BUG_SPAWN;
        EXPECT_EQ(spawn ? page->bugSpawnArray(s.placedAt.column, s.placedAt.row)
                        : page->buildingFactionArray(s.placedAt.column, s.placedAt.row),
                  spawn ? V::spawn : SandboxMapEditor2::GridValueOfFaction(page->factionSelected));
    }
    // Cells that are not empty, summed over both grids, must equal the taps that were accepted,
    // six here. This rules out a second copy at the tapped cell when the base was moved to an even
    // one.
    EXPECT_EQ(112 * 112 - Count(page->buildingFactionArray, V::noBase) + 112 * 112 -
                  Count(page->bugSpawnArray, V::noSpawn),
              markers);
    // Each marker has one object under the holder, so grids and picture agree in number.
    EXPECT_EQ(page->buildingAndBugSpawnObjectsHolder->transform().childCount(), markers);

    // The loader makes each base exactly where the editor put it: no edge pixel dropped, no rounding.
    engine::Log::Capture log;
    Loader::LoadBuildingsFromTexture(Loader::sandboxLevelID);
    EXPECT_FALSE(log.ContainsSubstring("lies on the field's edge"));
    for (FieldCell anchor :
         {FieldCell{20, 20}, FieldCell{30, 20}, FieldCell{28, 32}, FieldCell{110, 110}, FieldCell{6, 8}})
        EXPECT_EQ(BattleData::tempBuildingTypeArray(anchor.column, anchor.row), 0)
            << anchor.column << "," << anchor.row;

    // The eraser clears every marker below 12 cells from the tap, and nothing at 12.
    Tap("DeleteButton");
    // One tap has to reach both grids: three bases and a spawn point lie within range, while the
    // neutral base at (6, 8) is about 28 cells away and stays.
    TapCell(24, 30);
    EXPECT_EQ(page->buildingFactionArray(20, 20), V::noBase);  // 10.8 away
    EXPECT_EQ(page->buildingFactionArray(30, 20), V::noBase);  // 11.7
    EXPECT_EQ(page->buildingFactionArray(28, 32), V::noBase);  // 4.5
    EXPECT_EQ(page->bugSpawnArray(21, 41), V::noSpawn);        // 11.4
    EXPECT_EQ(page->buildingFactionArray(6, 8), V::neutralBase);
    Tap("AntBaseButton");
    // Two bases exactly 12 apart are far enough from each other to be placed, and they put the
    // second one right on the eraser's limit.
    TapCell(60, 60);
    TapCell(72, 60);
    Tap("DeleteButton");
    TapCell(60, 60);
    EXPECT_EQ(page->buildingFactionArray(60, 60), V::noBase);
    EXPECT_EQ(page->buildingFactionArray(72, 60), V::antBase);  // exactly 12 away
}

// Changes the markers step by step and reads the type and its label after each change, with the
// warning panel tried while there is still no enemy.
TEST_F(SandboxMapEditorTest, TheBattleTypeFollowsTheMarkersAndAMapWithoutEnemiesAsksFirst) {
    OpenPage2();
    SandboxMapEditor2* page = Page2();
    auto typeText = [&] { return page->battleTypeTextMesh->text; };
    auto expectType = [&](BattleType t) {
        EXPECT_EQ(page->thisLevelBattleType, t);
        EXPECT_EQ(typeText(), TranslationData::GetTextBasedOnTextID(ToString(t)));
        // Without this check, a missing translation that gave an empty string on both sides would
        // pass the comparison above.
        EXPECT_FALSE(typeText().empty());
    };
    expectType(BattleType::NO_ENEMIES);
    // No tool is tapped first: the page opens with the ant base selected.
    TapCell(20, 20);  // ants only
    expectType(BattleType::NO_ENEMIES);

    Tap("ForwardButton");
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::SandboxMapEditorNoEnemiesWarningPanel));
    EXPECT_TRUE(Shown(&NamesHolder::SandboxMapEditor2Screen));
    Tap("NoButton");
    // No fade is waited for, so the panel has to be gone within the frames of the tap.
    EXPECT_FALSE(Shown(&NamesHolder::SandboxMapEditorNoEnemiesWarningPanel));
    EXPECT_TRUE(Shown(&NamesHolder::SandboxMapEditor2Screen));

    Tap("BugSpawnButton");
    TapCell(60, 20);
    expectType(BattleType::TURRET_DEFENCE);
    Tap("RobotBaseButton");
    TapCell(90, 90);
    expectType(BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI);
    Tap("DeleteButton");
    // The eraser's 12 cells reach the spawn point but not the ant base, 40 cells away, so the two
    // bases remain and the type becomes a plain fight against the AI.
    TapCell(60, 20);
    expectType(BattleType::PLAYER_VS_AI);
    // With both sides there is no question: forward goes on.
    Tap("ForwardButton");
    Fade();
    EXPECT_FALSE(Shown(&NamesHolder::SandboxMapEditorNoEnemiesWarningPanel));
    EXPECT_TRUE(Shown(&NamesHolder::SandboxMapEditor3Screen));
}

// Walks through both buttons of all three pages, then checks that reopened pages take their
// contents from the files, and ends with a saved battle that stands in the way of the editor.
TEST_F(SandboxMapEditorTest, PagesGoInOrderAndEachOpensFromItsFiles) {
    OpenPage1();
    using Screen = NamesHolder::ObjectRef NamesHolder::*;
    struct Case {
        Screen from;
        const char* button;
        Screen to;
    };
    const Case cases[] = {
        {&NamesHolder::SandboxMapEditor1Screen, "BackButton", &NamesHolder::globalMapScreen},
        {&NamesHolder::SandboxMapEditor1Screen, "ForwardButton", &NamesHolder::SandboxMapEditor2Screen},
        {&NamesHolder::SandboxMapEditor2Screen, "BackButton", &NamesHolder::SandboxMapEditor1Screen},
        {&NamesHolder::SandboxMapEditor2Screen, "ForwardButton", &NamesHolder::SandboxMapEditor3Screen},
        {&NamesHolder::SandboxMapEditor3Screen, "BackButton", &NamesHolder::SandboxMapEditor2Screen},
        {&NamesHolder::SandboxMapEditor3Screen, "ForwardButton", &NamesHolder::LevelSettingsScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + (Names()->*c.from)->name());
        // Some cases start where the last one ended and others do not. After the first case the
        // global map is shown, so the sandbox is entered again; after the third, page 1 is shown
        // and its ClickForward leads to page 2.
        if (!Shown(c.from)) {
            // Back to the page the case starts from, the way the player would.
            if (c.from == &NamesHolder::SandboxMapEditor1Screen) SandboxButton::EnterTheSandbox();
            if (c.from == &NamesHolder::SandboxMapEditor2Screen) Page1()->ClickForward();
            if (c.from == &NamesHolder::SandboxMapEditor3Screen) Page2()->ClickForward();
            Fade();
        }
        ASSERT_TRUE(Shown(c.from));
        // This happens in the third case, the first that starts on page 2. The bases are written
        // to the files there, so the fourth case finds them on opening and skips this block.
        if (c.from == &NamesHolder::SandboxMapEditor2Screen &&
            Count(Page2()->buildingFactionArray, V::antBase) == 0) {
            // Both sides, so that forward does not ask.
            TapCell(20, 20);
            Tap("RobotBaseButton");
            TapCell(90, 90);
        }
        Tap(c.button);
        Fade();
        EXPECT_TRUE(Shown(c.to));
        EXPECT_FALSE(Shown(c.from));
    }
    // The settings screen gets level 99, the same number CreateLevel takes further down for the
    // sandbox battle.
    EXPECT_EQ(LevelSettingsScreen::Find()->levelID, 99);
    EXPECT_EQ(LevelSettingsScreen::Find()->levelText->text, "SANDBOX");

    // Every page rebuilds itself from the files when it opens: a land painted on page 1 is the land
    // pages 2 and 3 show, and the bases page 2 wrote are the markers of page 3.
    SandboxButton::EnterTheSandbox();
    Fade();
    Tap("LandButton3");
    TapCell(50, 50);
    Tap("ForwardButton");
    Fade();
    EXPECT_EQ(Page2()->landTypeArray(50, 50), 3);
    // The robot tool was the last one used on this page, so this shows that opening it resets the
    // selection to ants.
    EXPECT_EQ(Page2()->factionSelected, Faction::ANT);
    Tap("ForwardButton");
    Fade();
    EXPECT_EQ(Page3()->landTypeArray(50, 50), 3);
    EXPECT_EQ(Page3()->buildingFactionArray(20, 20), V::antBase);
    EXPECT_EQ(Page3()->buildingFactionArray(90, 90), V::robotBase);
    // Page 3 has been opened several times by now. Exactly two children means that the markers are
    // rebuilt on opening, not added to the old ones.
    EXPECT_EQ(Page3()->buildingAndBugSpawnObjectsHolder->transform().childCount(), 2);

    // A sandbox battle left mid-way is offered before the editor.
    MenuManager::Instance()->SwitchScreenToThis(Names()->battleScreen.get(), false);
    BattleLevelCreator::Instance()->CreateLevel(99, Faction::ANT, Difficulty::MEDIUM);
    Frames(30);
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    // The level is destroyed after saving, so what the sandbox button finds next comes from the
    // save and not from a running battle.
    BattleLevelCreator::Instance()->DestroyLevel();
    MenuManager::Instance()->SwitchScreenToThis(Names()->mainMenuScreen.get(), false);
    Tap("SandboxButton");
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::LoadGameOrStartNewGameScreen));
    EXPECT_EQ(LoadGameOrStartNewScreen::Find()->levelTitleText->text, "SANDBOX");
    EXPECT_FALSE(Shown(&NamesHolder::SandboxMapEditor1Screen));
    // A new game there goes to the editor's first page.
    Tap("NewButton");
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::SandboxMapEditor1Screen));
}

// Starts from prepared files to see what opening page 3 clears, then calls the page's drawing
// directly to test the clear zone round markers and the limit between solid and sprinkled strokes.
TEST_F(SandboxMapEditorTest, ResourcesKeepClearOfMarkersAndTheBrushSprinklesAboveTheSolidSize) {
    // Ore everywhere, an ant base and a spawn point: opening the page clears round the base only.
    std::vector<std::pair<FieldCell, Rgba8>> none;
    WriteLayer(SandboxMapPaths::GetPathToResourcesTexture(), none, Html("#ffff00"));
    // The robot base far off at (100, 100) is there so that page 2 has both sides and its forward
    // button does not stop at the warning.
    WriteLayer(SandboxMapPaths::GetPathToBuildingsTexture(),
               {{{40, 40}, Html("#ff0000")}, {{100, 100}, Html("#0000ff")}});
    WriteLayer(SandboxMapPaths::GetPathToBugSpawnTexture(), {{{80, 80}, Html("#000000")}});
    OpenPage2();
    Tap("ForwardButton");
    Fade();
    SandboxMapEditor3* page = Page3();
    ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor3Screen));
    // A window of 21 x 21 cells shows both sides of the border. Cell (44, 42) is 4.47 from the
    // base and is erased; (45, 40) is 5 away and keeps its ore.
    for (int c = 30; c <= 50; ++c)
        for (int r = 30; r <= 50; ++r) {
            const float d = std::hypot(static_cast<float>(c - 40), static_cast<float>(r - 40));
            EXPECT_EQ(page->resourcesArray(c, r), d < 4.6f ? V::erasedResource : V::ore) << c << "," << r;
        }
    // The ore under the spawn point's own cell survives too: the clear zone on opening belongs to
    // bases, while drawing respects both kinds of marker.
    EXPECT_EQ(page->resourcesArray(80, 80), V::ore);
    EXPECT_EQ(page->resourcesArray(81, 80), V::ore);

    // Sprinkling light plants all over both markers for a while never lands within 4 cells of them.
    page->ClickOnDeleteButton();
    page->brushSizeCoefFromZeroToOne = 1;
    page->DrawAtThisPosition({40, 40});
    page->DrawAtThisPosition({80, 80});
    page->ClickOnLightEnergy();
    // At full size each call fills only some of the cells, so many calls are needed before nearly
    // every allowed cell has been tried and a cell wrongly allowed would show up.
    for (int frame = 0; frame < 200; ++frame) {
        page->DrawAtThisPosition({40, 40});
        page->DrawAtThisPosition({80, 80});
    }
    int painted = 0;
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) {
            if (page->resourcesArray(c, r) != V::lightEnergy) continue;
            ++painted;
            // The distance runs from a point half a cell below the marker's indices, on both axes.
            // For the marker at (40, 40) that point is 39.5: cell (43, 40) is 3.54 away and must
            // stay bare, while (44, 40) is 4.53 away and may be painted.
            for (FieldCell m : {FieldCell{40, 40}, FieldCell{80, 80}})
                EXPECT_GE(std::hypot(m.column - 0.5f - c, m.row - 0.5f - r), 4.f) << c << "," << r;
        }
    // Guards the loop above against passing only because nothing was painted at all.
    EXPECT_GT(painted, 100);

    // Below 0.13 every cell under the brush in one frame; from 0.13 on only some of them.
    struct BrushCase {
        float coefficient;
        bool everyCell;
    };
    // The pair 0.12 and 0.13 pins the limit from both sides, and 0.13 itself already counts as
    // sprinkling. The patch at (100, 20) is far from every marker and from the field's edge, so
    // nothing but the brush size can leave a cell empty.
    for (const BrushCase& b : {BrushCase{0.12f, true}, BrushCase{0.13f, false}, BrushCase{0.5f, false}}) {
        SCOPED_TRACE(b.coefficient);
        page->ClickOnDeleteButton();
        // The largest brush wipes the patch first, so that the count below is about the new stroke
        // and not the water of the case before.
        page->brushSizeCoefFromZeroToOne = 1;
        page->DrawAtThisPosition({100, 20});
        page->ClickOnWater();
        page->brushSizeCoefFromZeroToOne = b.coefficient;
        page->DrawAtThisPosition({100, 20});
        const auto cells = SandboxMapEditorBrush::CellsUnderTheBrush({100, 20}, b.coefficient);
        int water = 0;
        for (FieldCell c : cells) water += page->resourcesArray(c.column, c.row) == V::water;
        if (b.everyCell)
            EXPECT_EQ(water, static_cast<int>(cells.size()));
        else
            EXPECT_LT(water, static_cast<int>(cells.size()));
    }
}

// Drags from the middle of the picture to points outside it and expects the column and the row to
// be limited separately, which is why corners are among the cases.
TEST_F(SandboxMapEditorTest, APointerBeyondThePicturePaintsItsNearestEdgeCell) {
    OpenPage1();
    SandboxMapEditor1* page = Page1();
    page->brushSizeCoefFromZeroToOne = 0;  // one cell
    Tap("LandButton2");
    struct Case {
        Vec3 pointer;
        FieldCell cell;
    };
    // The picture covers x from -7 to 7 and y from -9.83 to 4.17, with 8 cells to a unit. A
    // pointer at (9, -2.8) is past the right edge, so the column stops at 111, and the row is
    // (-2.8 + 9.83) * 8 = 56.2, cell 56.
    const Case cases[] = {{{9, -2.8f, 0}, {111, 56}}, {{-9, -2.8f, 0}, {0, 56}},
                          {{0, 6, 0}, {56, 111}},     {{0, -11, 0}, {56, 0}},
                          {{8, 5, 0}, {111, 111}},    {{-7.5f, -10.5f, 0}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell.column) + "," + std::to_string(c.cell.row));
        // The press lands on the picture, so the stroke belongs to it before the pointer leaves.
        Down(CellWorld(56, 56));
        Move(c.pointer);
        Up(c.pointer);
        EXPECT_EQ(page->brushFieldCoordinate, c.cell);
        EXPECT_EQ(page->landTypeArray(c.cell.column, c.cell.row), 2);
    }
}

// Drags the knob to given world positions and compares three things that must agree: the
// coefficient, the knob's place on its track and the size of the brush preview.
TEST_F(SandboxMapEditorTest, TheSliderSetsTheBrushAndHoldingItStopsPainting) {
    OpenPage1();
    SandboxMapEditor1* page = Page1();
    GameObject* knob = Find("BrushSizeSlider");
    const float y = knob->transform().position().y;
    struct Case {
        float worldX, coefficient;
    };
    // The track runs from -6.58 to -0.58, so -2.08 gives 4.5 / 6 = 0.75. The points 5 and -12 lie
    // beyond its ends and must stop at 1 and 0.
    for (const Case& c : {Case{-6.58f, 0}, Case{-3.58f, 0.5f}, Case{-0.58f, 1}, Case{5, 1}, Case{-12, 0},
                          Case{-2.08f, 0.75f}}) {
        SCOPED_TRACE(c.worldX);
        // The knob's position is read anew for each case, because the previous drag has moved it.
        Down(knob->transform().position());
        Move({c.worldX, y, 0});
        Up({c.worldX, y, 0});
        EXPECT_NEAR(page->brushSizeCoefFromZeroToOne, c.coefficient, 1e-4f);
        EXPECT_NEAR(knob->transform().localPosition().x, c.coefficient * 6 - 3, 1e-4f);
        // The preview grows in a straight line from 0.3 to 2.4; at 0.75 its scale is 1.875.
        EXPECT_NEAR(page->brushObject->transform().localScale().x, 0.3f + 2.1f * c.coefficient, 1e-4f);
    }
    EXPECT_NEAR(SandboxMapEditorBrush::BrushRadiusInCells(0.5f), 4.6f, 1e-6f);
    // A pointer held on the slider paints nothing, even when it wanders over the picture.
    const auto before = page->landTypeArray;
    Down(knob->transform().position());
    Move(CellWorld(50, 50));
    Up(CellWorld(50, 50));
    EXPECT_EQ(page->landTypeArray, before);
}

// Puts each kind of bad land file in place, enters the sandbox and expects a blank grid that can
// still be used. Pages 2 and 3 are then opened on broken files of their own.
TEST_F(SandboxMapEditorTest, DamagedOrForeignFilesGiveALogLineAndABlankPage) {
    // A valid PNG of the wrong size, so decoding succeeds and the page has to reject it by its
    // dimensions.
    engine::Image small(50, 50, Html("#f2d55d"));
    std::string error;
    auto smallPng = small.EncodePng(&error);
    ASSERT_TRUE(smallPng) << error;
    engine::Image land(112, 112, Html("#88878e"));
    auto landPng = land.EncodePng(&error);
    ASSERT_TRUE(landPng) << error;
    // A header that claims a huge picture, then nothing.
    std::string huge(landPng->begin(), landPng->begin() + 33);
    // The 33 bytes are the PNG signature and the header chunk. Bytes 16 and 17 are the top half of
    // the big-endian width, so the picture now claims to be more than two billion pixels wide.
    huge[16] = huge[17] = 0x7f;
    struct Case {
        const char* what;
        std::string bytes;
        bool folder;
    };
    const Case cases[] = {
        {"garbage", "this is not a picture at all", false},
        {"cut short",
         std::string(landPng->begin(), landPng->begin() + static_cast<long>(landPng->size() / 2)), false},
        {"another size", std::string(smallPng->begin(), smallPng->end()), false},
        {"too large", huge, false},
        {"a folder", "", true},
    };
    const auto path = SandboxMapPaths::GetPathToLandTypeTexture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // Removes a file or a folder alike. With the error code, a path that does not exist raises
        // no exception.
        std::filesystem::remove_all(path, ec);
        // Copies kept from earlier cases are deleted too, otherwise the check for exactly one copy
        // would count them.
        for (const auto& copy : engine::Files::DamagedCopiesOf(path)) std::filesystem::remove(copy, ec);
        if (c.folder)
            std::filesystem::create_directories(path);
        else
            WriteBytes(path, c.bytes);
        engine::Log::Capture log;
        SandboxButton::EnterTheSandbox();
        Fade();
        ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor1Screen));
        // The cut file holds land 2 and the small one land 1, so a grid of zeros also shows that
        // no part of a rejected file was taken over.
        EXPECT_EQ(Count(Page1()->landTypeArray, 0), 112 * 112);
        if (c.folder) {
            // Nothing can be written in its place; the page still works on its blank grid.
            EXPECT_TRUE(log.ContainsSubstring("Error saving file: "));
            Page1()->DrawAtThisPosition({10, 10});
            Page1()->SaveMapTextureToFile();
            EXPECT_TRUE(log.ContainsSubstring("Error saving texture data on the sandbox 1 page: "));
        } else {
            EXPECT_TRUE(log.ContainsSubstring("Error reading sandbox file: " + path.string()));
            // The player's file is kept aside, and a blank layer stands in its place.
            EXPECT_EQ(engine::Files::DamagedCopiesOf(path).size(), 1u);
            EXPECT_EQ(ReadBack(path).width(), 112);
        }
        // Leaves the editor so that the next case opens page 1 afresh and reads the new file.
        MenuManager::Instance()->SwitchScreenToThis(Names()->mainMenuScreen.get(), false);
    }
    std::error_code ec;
    // The last case left a folder where the land layer belongs. OpenPage2 goes through page 1,
    // which needs to write a file there.
    std::filesystem::remove_all(path, ec);

    // The other pages open their files the same way.
    WriteBytes(SandboxMapPaths::GetPathToBuildingsTexture(), "\x89PNG\r\n\x1a\n broken");
    WriteBytes(SandboxMapPaths::GetPathToResourcesTexture(), "\x89PNG\r\n\x1a\n broken too");
    engine::Log::Capture log;
    OpenPage2();
    EXPECT_EQ(Count(Page2()->buildingFactionArray, V::noBase), 112 * 112);
    TapCell(20, 20);
    Tap("RobotBaseButton");
    TapCell(90, 90);
    Tap("ForwardButton");
    Fade();
    ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor3Screen));
    // Two values count as empty here: opening page 3 marks the cells round the two bases as
    // erased, and the rest of the blank layer has no resource.
    EXPECT_EQ(
        Count(Page3()->resourcesArray, V::noResource) + Count(Page3()->resourcesArray, V::erasedResource),
        112 * 112);
    EXPECT_TRUE(log.ContainsSubstring("Error reading sandbox file: " +
                                      SandboxMapPaths::GetPathToResourcesTexture().string()));
}

// Checks that a cell chosen away from the centre stays under the pointer while zooming, then
// pushes the zoom to its limits and reopens the page.
TEST_F(SandboxMapEditorTest, TheWheelZoomsThePictureAboutThePointerInsideItsFrame) {
    OpenPage1();
    SandboxMapEditor1* page = Page1();
    SandboxCanvasZoom* canvas = page->canvas;
    page->brushSizeCoefFromZeroToOne = 0;
    const Vec3 over = CellWorld(30, 80);
    EXPECT_EQ(canvas->CellAtWorldPoint(over.xy()), (FieldCell{30, 80}));
    Wheel(over, 3);
    EXPECT_NEAR(canvas->zoom, std::pow(SandboxCanvasZoom::zoomFactorForOneWheelStep, 3.f), 1e-4f);
    // The map cell under the pointer stays under it, and a stroke there paints that cell.
    EXPECT_EQ(canvas->CellAtWorldPoint(over.xy()), (FieldCell{30, 80}));
    Tap("LandButton3");
    TapWorld(over);
    EXPECT_EQ(page->landTypeArray(30, 80), 3);
    // Exactly one cell in the whole grid: zoom does not widen a one-cell brush, and the tap on the
    // land button paints nothing.
    EXPECT_EQ(Count(page->landTypeArray, 3), 1);

    // Bounded: never below 1 or above 4, and the picture always covers the frame.
    for (float steps : {30.f, -40.f, 12.f}) {
        // The pointer stands near the lower right corner, which drives the picture's shift towards
        // its limit.
        Wheel(CellWorld(110, 2), steps);
        const float z = canvas->zoom;
        EXPECT_GE(z, SandboxCanvasZoom::minZoom);
        EXPECT_LE(z, SandboxCanvasZoom::maxZoom);
        const Vec3 p = canvas->transform().localPosition();
        // The picture reaches 7 units from its centre at zoom 1 and 7 * z when zoomed, so it may
        // move by 7 * (z - 1) before an edge enters the frame. At zoom 1 that allows no shift, at
        // zoom 4 it allows 21.
        EXPECT_LE(std::fabs(p.x - canvas->restLocalPosition.x), 7 * (z - 1) + 1e-4f);
        EXPECT_LE(std::fabs(p.y - canvas->restLocalPosition.y), 7 * (z - 1) + 1e-4f);
    }
    EXPECT_FLOAT_EQ(canvas->zoom, SandboxCanvasZoom::maxZoom);
    // The wheel over the buttons does nothing; opening the page again starts at zoom 1.
    Wheel({0, 7.15f, 0}, -5);
    EXPECT_FLOAT_EQ(canvas->zoom, SandboxCanvasZoom::maxZoom);
    Tap("ForwardButton");
    Fade();
    // Going on to page 2 and back is what opens page 1 again. The canvas pointer taken at the
    // start is still the one in use.
    Page2()->ClickBack();
    Fade();
    EXPECT_FLOAT_EQ(canvas->zoom, 1);
}

// Compares whole grids before and after each undo, so a cell that is not restored anywhere on the
// field makes the test fail.
TEST_F(SandboxMapEditorTest, UndoPutsBackTheLastStrokesOfEachPage) {
    OpenPage1();
    SandboxMapEditor1* p1 = Page1();
    EXPECT_FALSE(p1->CanUndo());
    const auto blank = p1->landTypeArray;
    // One stroke: pointer down, a drag across the picture, up.
    Down(CellWorld(10, 10));
    // Eight moves follow the press, yet the whole drag has to come back with a single undo.
    for (int c = 12; c <= 40; c += 4) Move(CellWorld(c, 10));
    Up(CellWorld(40, 10));
    const auto afterOne = p1->landTypeArray;
    EXPECT_NE(afterOne, blank);
    Tap("LandButton2");
    TapCell(80, 80);
    EXPECT_TRUE(p1->CanUndo());
    Tap("UndoButton");
    EXPECT_EQ(p1->landTypeArray, afterOne);
    Tap("UndoButton");
    EXPECT_EQ(p1->landTypeArray, blank);
    EXPECT_FALSE(p1->CanUndo());
    Tap("UndoButton");  // nothing left: nothing happens
    EXPECT_EQ(p1->landTypeArray, blank);

    // Page 2: a tap that changed nothing is no step; undo writes the files at once, as taps do.
    Tap("ForwardButton");
    Fade();
    SandboxMapEditor2* p2 = Page2();
    TapCell(20, 20);
    // Only 4 cells from the ant base. If this tap were recorded, the second undo below would be
    // spent on it and the ant base would still be there.
    TapCell(24, 20);  // refused
    Tap("RobotBaseButton");
    TapCell(90, 90);
    Tap("UndoButton");
    EXPECT_EQ(p2->buildingFactionArray(90, 90), V::noBase);
    EXPECT_EQ(p2->buildingFactionArray(20, 20), V::antBase);
    // The layer is read while page 2 is open, to show that undo rewrites the file and not just the
    // grid in memory.
    EXPECT_EQ(ReadBack(SandboxMapPaths::GetPathToBuildingsTexture()).GetPixel(90, 90), kTransparent);
    // The type is worked out again after an undo: with the robot base gone, no enemy is left.
    EXPECT_EQ(p2->thisLevelBattleType, BattleType::NO_ENEMIES);
    Tap("UndoButton");
    EXPECT_EQ(Count(p2->buildingFactionArray, V::noBase), 112 * 112);
    EXPECT_FALSE(p2->CanUndo());

    // Page 3.
    Tap("AntBaseButton");
    // Both bases are put back because undo has emptied the page, and without an enemy the forward
    // button would stop at the warning.
    TapCell(20, 20);
    Tap("RobotBaseButton");
    TapCell(90, 90);
    Tap("ForwardButton");
    Fade();
    SandboxMapEditor3* p3 = Page3();
    // Taken after opening, because the cells round the bases are already marked as erased by then
    // and a blank grid would not match.
    const auto opened = p3->resourcesArray;
    p3->brushSizeCoefFromZeroToOne = 0.05f;
    Tap("OreButton");
    TapCell(60, 60);
    EXPECT_EQ(p3->resourcesArray(60, 60), V::ore);
    Tap("UndoButton");
    EXPECT_EQ(p3->resourcesArray, opened);
}

// Repeats painting, slider and wheel with the landscape layout, where the picture has another
// place and scale. World positions are therefore taken from the transforms and not from the
// portrait constants.
TEST_F(SandboxMapEditorTest, OnATurnedScreenTheMovedPictureStillPaintsZoomsAndSizesTheBrush) {
    engine::Screen::SetSize(1920, 1080);
    engine::Screen::SetSafeInsets(60, 60);
    // The scene was built for a portrait screen, so it gets two frames to follow the new size
    // before anything is tapped.
    Frames(2);
    OpenPage1();
    SandboxMapEditor1* page = Page1();
    SandboxCanvasZoom* canvas = page->canvas;
    // The middle of a cell wherever the picture stands.
    auto cell = [&](int column, int row) {
        // The same cell arithmetic as CellWorld but in the picture's local space; TransformPoint
        // then adds its current position, scale and zoom.
        return canvas->transform().TransformPoint(
            {(column + 0.5f) / 112 * 14 - 7, (row + 0.5f) / 112 * 14 - 7, 0});
    };
    ASSERT_LT(cell(56, 56).x, -3) << "the picture is on the left";
    ASSERT_GT(canvas->RestWorldScale(), 1.2f) << "and larger than in portrait";

    // The slider along its moved track, and the preview as large as the brush on the picture.
    GameObject* knob = Find("BrushSizeSlider");
    ASSERT_NE(knob, nullptr);
    const engine::Transform* track = knob->transform().parent();
    Down(knob->transform().position());
    // In the track's own units the knob still runs from -3 to 3, so 1.5 gives 4.5 / 6 = 0.75
    // wherever the track stands.
    Move(track->TransformPoint({1.5f, 0, 0}));
    Up(track->TransformPoint({1.5f, 0, 0}));
    EXPECT_NEAR(page->brushSizeCoefFromZeroToOne, 0.75f, 1e-3f);
    // The scale is compared in world units: 1.875, the portrait size at 0.75, times the picture's
    // own scale at rest.
    EXPECT_NEAR(page->brushObject->transform().lossyScale().x,
                (0.3f + 2.1f * 0.75f) * canvas->RestWorldScale(), 1e-3f);

    page->brushSizeCoefFromZeroToOne = 0;  // one cell
    Tap("LandButton2");
    TapWorld(cell(20, 90));
    EXPECT_EQ(page->landTypeArray(20, 90), 2);
    EXPECT_EQ(Count(page->landTypeArray, 2), 1);

    // The wheel near a corner, further from the frame's centre than a portrait picture reaches.
    const Vec3 corner = cell(5, 105);
    Wheel(corner, 2);
    EXPECT_GT(canvas->zoom, 1.5f);
    EXPECT_EQ(canvas->CellAtWorldPoint(corner.xy()), (FieldCell{5, 105}));
    Tap("LandButton3");
    TapWorld(corner);
    EXPECT_EQ(page->landTypeArray(5, 105), 3);
    const float zoomed = canvas->zoom;
    // The button lies outside the picture's frame. The zoom must stay as it was, although two more
    // steps would have raised it.
    Wheel(Find("LandButton0")->transform().position(), 2);
    EXPECT_FLOAT_EQ(canvas->zoom, zoomed) << "the wheel beyond the frame";
}
