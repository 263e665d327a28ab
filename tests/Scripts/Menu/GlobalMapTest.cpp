// The campaign map through the real layout: its land layers, each level button's state, the lines,
// the taps and the drag.
#include <algorithm>
#include <memory>
#include <string>

#include "Battle/LevelCreator/LevelStaticData.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/GlobalMap/GlobalMapDuck.h"
#include "Menu/GlobalMap/GlobalMapInput.h"
#include "Menu/GlobalMap/GlobalMapLayerUV.h"
#include "Menu/GlobalMap/LevelButton.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"
#include "Scripts/Menu/CampaignMenuFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/input/Collider2D.h"
#include "engine/io/Files.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

class GlobalMapTest : public CampaignMenuFixture {
protected:
    void SetUp() override {
        CampaignMenuFixture::SetUp();
        BuildMenu();
        Progress().generalBoolArray[1] = true;  // the map's own tutorial is tested elsewhere
    }
    GlobalMap* Map() { return Names()->globalMapScreen->GetComponent<GlobalMap>(); }
    // Shows the map again before handing out the button. Buttons take their state from the
    // progress record when the map is shown, so a test that changes Progress() comes through here
    // to see the effect.
    LevelButton* ShowMapAndGetButton(int level) {
        Show(&NamesHolder::globalMapScreen);
        return Map()->GetButtonForThisLevel(level);
    }
    // Reads the object's own flag, not its parents', and counts an empty reference as off.
    // EXPECT_FALSE(On(x)) therefore also passes when x was never set.
    static bool On(const Ref<GameObject>& g) { return g && g->activeSelf(); }
    static bool On(const Ref<SpriteRenderer>& r) { return r && r->gameObject()->activeSelf(); }
};

TEST_F(GlobalMapTest, LayersNestByTheExactColourOfEachPixel) {
    // A pixel belongs to its own land and to the lands beneath it: snow counts for all five
    // layers, rock for four, water for one. All four channels must match, so 0x4f in place of
    // 0x4e, or alpha 0x80 in place of 0xff, puts the pixel in no layer at all.
    struct Case {
        Rgba8 pixel;
        bool water, sand, grass, rock, snow;
    } cases[] = {
        {{0xf5, 0xea, 0xff, 0xff}, true, true, true, true, true},
        {{0xb3, 0xae, 0xb7, 0xff}, true, true, true, true, false},
        {{0x9d, 0xe6, 0x4e, 0xff}, true, true, true, false, false},
        {{0xf4, 0xf9, 0x73, 0xff}, true, true, false, false, false},
        {{0x88, 0xcf, 0xca, 0xff}, true, false, false, false, false},
        {{0x9d, 0xe6, 0x4f, 0xff}, false, false, false, false, false},  // one step off grass
        {{0xf5, 0xea, 0xff, 0x80}, false, false, false, false, false},  // snow, half transparent
        {{0, 0, 0, 0}, false, false, false, false, false},
    };
    Image picture(64, 64, {0, 0, 0, 0});
    // Case i is painted at column i of row 5 and read back from the same place in each layer.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) picture.SetPixel(i, 5, cases[i].pixel);
    GlobalMap* map = Map();
    map->FillLayersFromThisPicture(picture);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        EXPECT_EQ(map->waterArray(i, 5), c.water);
        EXPECT_EQ(map->sandArray(i, 5), c.sand);
        EXPECT_EQ(map->grassArray(i, 5), c.grass);
        EXPECT_EQ(map->rockArray(i, 5), c.rock);
        EXPECT_EQ(map->snowArray(i, 5), c.snow);
    }
}

TEST_F(GlobalMapTest, ALonePixelGivesItsFourCellsTheCornerShapesAndTheLayerLooksTheSameEachTime) {
    // A cell (x, y) samples four pixels: A at (x, y), B at (x - 1, y), C at (x - 1, y - 1) and D
    // at (x, y - 1). The lone pixel at (10, 20) is therefore A for its own cell, B for (11, 20), C
    // for (11, 21) and D for (10, 21).
    Grid2D<bool> layer(64, 64, false);
    layer(10, 20) = true;
    layer(63, 63) = true;  // at the edge: outside samples count as empty
    auto* uv = Map()->grassLayer->GetComponent<GlobalMapLayerUV>();
    // Puts the shared generator into a known state, so that drawing the layer can be shown to
    // leave no trace in it.
    Random::InitState(1234);
    const Random::State before = Random::GetState();
    uv->ShowLayerByCalculatingUVs(layer, 2);
    EXPECT_TRUE(Random::GetState() == before) << "the shared generator is given back as it was";
    EXPECT_EQ(uv->landTextureTypeArray(10, 20), 8);  // only A, the cell's own pixel
    EXPECT_EQ(uv->landTextureTypeArray(11, 20), 7);  // only B
    EXPECT_EQ(uv->landTextureTypeArray(11, 21), 6);  // only C
    EXPECT_EQ(uv->landTextureTypeArray(10, 21), 9);  // only D
    // This cell samples columns 11 and 12 only, so the pixel is not among its four and the shape
    // is 0.
    EXPECT_EQ(uv->landTextureTypeArray(12, 20), 0);
    // The cells that would see this pixel as B, C or D lie outside the grid, so only its own cell
    // shows it.
    EXPECT_EQ(uv->landTextureTypeArray(63, 63), 8);
    layer.Fill(true);
    uv->ShowLayerByCalculatingUVs(layer, 2);
    // All four samples are set, which is shape 1.
    EXPECT_EQ(uv->landTextureTypeArray(30, 30), 1);
    EXPECT_EQ(uv->landTextureTypeArray(0, 0), 8) << "the corner cell has only its own sample";
    EXPECT_EQ(uv->landTextureTypeArray(0, 40), 4);  // A and D, the column left of it is outside
    EXPECT_EQ(uv->landTextureTypeArray(40, 0), 3);  // A and B

    // The grass rows of the atlas (layer 2), shape 1, and the same variants on a second drawing.
    const std::vector<Vec2> first = uv->mesh->uv;
    // first is a copy taken before this call, so two drawings are compared and not one buffer with
    // itself.
    uv->ShowLayerByCalculatingUVs(layer, 2);
    EXPECT_EQ(uv->mesh->uv, first);
    // Each cell has four vertices and each row 64 cells, so cell (30, 30) starts at (1920 + 30) *
    // 4 = 7800.
    const std::size_t cell = (30 * 64 + 30) * 4;
    // Shape 1 spans 0.0625 to 0.125 across the atlas, and the inset trims both sides: the corners
    // land at about 0.0677 and 0.1198. The inset keeps sampling off the neighbouring shapes.
    EXPECT_NEAR(first[cell].x, 0.0625f + 0.0052083335f, 1e-6);
    EXPECT_NEAR(first[cell + 1].x, 0.125f - 0.0052083335f, 1e-6);
    // Layer 2 fills the band from 2 * 0.2 to 3 * 0.2 in height. Which variant inside the band was
    // drawn is left open, so only the band is checked.
    EXPECT_GE(first[cell].y, 0.4f);
    EXPECT_LT(first[cell + 2].y, 0.6f);
    EXPECT_EQ(uv->mesh->vertices.size(), 64u * 64u * 4u);
    EXPECT_NEAR(uv->transform().localPosition().x, -20, 1e-5) << "centred: half of 64 x 0.625";
}

TEST_F(GlobalMapTest, AFreshRecordOpensLevelsZeroAndOneOnly) {
    Show(&NamesHolder::globalMapScreen);
    for (int level = 0; level < LevelStaticData::numberOfLevels; ++level) {
        SCOPED_TRACE(level);
        LevelButton* b = Map()->GetButtonForThisLevel(level);
        ASSERT_NE(b, nullptr);
        const bool open = level <= 1;
        // The collider is what a tap hits, so a locked level has it switched off. Lock and play
        // icon are opposites: exactly one of them shows.
        EXPECT_EQ(b->boxCollider2D->enabled(), open);
        EXPECT_EQ(On(b->lockObject), !open);
        EXPECT_EQ(On(b->playObject), open);
        EXPECT_FALSE(On(b->levelCompletedObject));
        EXPECT_FALSE(On(b->levelCompletedStarsGroup));
        EXPECT_EQ(b->buttonFrameSprite->color, open ? Color::White() : Color(0.5f, 0.5f, 0.5f, 1));
        // Labels count from 1 while level ids count from 0, so level 0 reads "1". The boss is
        // skipped because a skull takes the place of its number.
        if (level != LevelButton::bossLevelID) EXPECT_EQ(b->levelIDText->text, std::to_string(level + 1));
    }
    // Open levels take their land's colour; level 0 is a grass level.
    EXPECT_EQ(ShowMapAndGetButton(0)->buttonBackgroundSprite->color,
              LevelButton::GetColorForButton(LandType::GRASS));
    // Level 9 is locked in a fresh record, so its background does not take the land's colour; its
    // red is 0x96, or 150 / 255, about 0.588.
    EXPECT_NEAR(ShowMapAndGetButton(9)->buttonBackgroundSprite->color.r, 0x96 / 255.f, 1e-4);
}

TEST_F(GlobalMapTest, ALevelOpensAsSoonAsOneOfItsParentsIsCompleted) {
    // Level 17 opens with 5 or 7 completed, alone or together, but not with 3, which is no parent
    // of it. Level 1 opens with nothing completed.
    struct Case {
        std::vector<int> completed;
        int level;
        bool open;
    } cases[] = {
        {{}, 17, false},  {{5}, 17, true}, {{7}, 17, true},  {{5, 7}, 17, true},
        {{3}, 17, false}, {{}, 1, true},   {{14}, 16, true}, {{19, 20}, 21, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The record is shared by all the cases, so a level completed for an earlier one could
        // still open a later one if the flags were not cleared.
        std::fill(Progress().thisLevelIsCompleted.begin(), Progress().thisLevelIsCompleted.end(), false);
        for (int l : c.completed) Progress().thisLevelIsCompleted[static_cast<std::size_t>(l)] = true;
        LevelButton* b = ShowMapAndGetButton(c.level);
        // The rule is asked directly first, then read off the button, so a failure shows whether
        // the rule or its display is wrong.
        EXPECT_EQ(b->ThisLevelShouldBeUnlocked(), c.open);
        EXPECT_EQ(b->boxCollider2D->enabled(), c.open);
        EXPECT_EQ(On(b->playObject), c.open);
    }
}

TEST_F(GlobalMapTest, ACompletedLevelShowsItsStarsByTheDifficultyOfTheCompletion) {
    // opaque is the number of stars at full alpha. EASY, MEDIUM and HARD give 1, 2 and 3; for
    // VERY_HARD all three stay faint, though the group itself is still shown.
    struct Case {
        Difficulty difficulty;
        int opaque;
    } cases[] = {
        {Difficulty::EASY, 1}, {Difficulty::MEDIUM, 2}, {Difficulty::HARD, 3}, {Difficulty::VERY_HARD, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.difficulty));
        Progress().thisLevelIsCompleted[4] = true;
        Progress().ifPlayerCompletedLevelThisWasTheDifficulty[4] = c.difficulty;
        LevelButton* b = ShowMapAndGetButton(4);
        EXPECT_TRUE(On(b->levelCompletedObject));
        EXPECT_TRUE(On(b->levelCompletedStarsGroup));
        // The completed picture takes the place of frame, background and both reward icons, so
        // these must go while the collider stays on.
        EXPECT_FALSE(On(b->buttonFrameSprite));
        EXPECT_FALSE(On(b->buttonBackgroundSprite));
        EXPECT_FALSE(On(b->moduleRewardSprite));
        EXPECT_FALSE(On(b->mutationRewardSprite));
        EXPECT_TRUE(b->boxCollider2D->enabled()) << "a completed level can be played again";
        int opaque = 0;
        for (auto* star :
             {b->levelCompletedStar0.get(), b->levelCompletedStar1.get(), b->levelCompletedStar2.get()}) {
            // A star is either full or at alpha 0.15, with nothing between. The comparison below
            // adds 1 for a full star and 0 for a faint one.
            EXPECT_TRUE(star->color.a == 1 || star->color.a == 0.15f);
            opaque += star->color.a == 1;
        }
        EXPECT_EQ(opaque, c.opaque);
    }
    // An old record with no difficulties at all still shows the stars (one, EASY).
    Progress().ifPlayerCompletedLevelThisWasTheDifficulty = {};
    // Level 4 is still marked as completed from the loop; only the difficulties were cleared.
    // Showing the map again must cope with that and treat the level as EASY.
    LevelButton* b = ShowMapAndGetButton(4);
    EXPECT_EQ(b->levelCompletedStar0->color.a, 1);
    EXPECT_EQ(b->levelCompletedStar1->color.a, 0.15f);
}

TEST_F(GlobalMapTest, TheSaveMarkerTheRewardsTheBossAndTheLinesToTheParents) {
    // Both entries are set before the map is shown, because that is when the buttons and lines
    // read them.
    Progress().hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[1] = true;
    Progress().thisLevelIsCompleted[11] = true;
    Show(&NamesHolder::globalMapScreen);
    EXPECT_TRUE(On(Map()->GetButtonForThisLevel(1)->saveIcon));
    EXPECT_FALSE(On(Map()->GetButtonForThisLevel(2)->saveIcon));

    // Level 0 gives an artifact and an ant mutation; level 17 an artifact only.
    LevelButton* first = Map()->GetButtonForThisLevel(0);
    EXPECT_TRUE(On(first->moduleRewardSprite));
    EXPECT_NE(first->moduleRewardSprite->sprite, nullptr);
    EXPECT_TRUE(On(first->mutationRewardSprite));
    EXPECT_NE(first->mutationRewardSprite->sprite, nullptr);
    EXPECT_FALSE(On(Map()->GetButtonForThisLevel(17)->mutationRewardSprite));

    LevelButton* boss = Map()->GetButtonForThisLevel(LevelButton::bossLevelID);
    // The boss button is 1.4 times as large and shows a skull in place of its number. Level 20
    // serves as the ordinary button for comparison.
    EXPECT_FLOAT_EQ(boss->HolderForScale->transform().localScale().x, 1.4f);
    EXPECT_TRUE(On(boss->bossSkullHolder));
    EXPECT_FALSE(boss->levelIDText->gameObject()->activeSelf());
    EXPECT_FALSE(On(Map()->GetButtonForThisLevel(20)->bossSkullHolder));

    // Level 15's parents are 11 (completed: white) and 13 (not: faint black); level 1 draws none.
    LevelButton* b = Map()->GetButtonForThisLevel(15);
    // Each parent has one line object under the holder. The check is fatal because the loop below
    // fetches children 0 and 1.
    ASSERT_EQ(b->holderForLineRednerers->transform().childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        GameObject* g = b->holderForLineRednerers->transform().GetChild(i)->gameObject();
        auto* line = g->GetComponent<LineRenderer>();
        // Line names carry the shown number, which is the id plus 1, so the line to parent 11 is
        // called LineToLevel12.
        const bool fromEleven = g->name() == "LineToLevel12";
        EXPECT_EQ(line->color, fromEleven ? Color::White() : Color(0, 0, 0, 0.4f)) << g->name();
        EXPECT_FLOAT_EQ(line->startWidth, 0.5f);
        const int parent = fromEleven ? 11 : 13;
        // The points are in the line object's own space, so they are brought into the world before
        // being compared with the parent's button. Point 0 is the end at the parent, and depth is
        // left out.
        const Vec3 end = g->transform().TransformPoint(line->points[0]);
        EXPECT_NEAR(
            Vec2::Distance(end.xy(), Map()->GetButtonForThisLevel(parent)->transform().position().xy()), 0,
            1e-4);
    }
    EXPECT_EQ(Map()->GetButtonForThisLevel(1)->holderForLineRednerers->transform().childCount(), 0);

    // A parent without a button is logged.
    Log::Capture log;
    b->DrawLineToThisLevelButton(60);
    EXPECT_TRUE(log.Contains("ERROR! failed to find parent level button"));
}

TEST_F(GlobalMapTest, TappingALevelLeadsToItsSettingsOrToTheSaveWaitingForIt) {
    Show(&NamesHolder::globalMapScreen);
    Frames(1);
    // A locked level takes no tap.
    Tap(Map()->GetButtonForThisLevel(9)->gameObject());
    // Waits as long as a real switch would take; without the wait, a switch started by mistake
    // might not be visible yet.
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::globalMapScreen));

    Tap(Map()->GetButtonForThisLevel(1)->gameObject());
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::LevelSettingsScreen));
    EXPECT_EQ(LevelSettingsScreen::Find()->levelID, 1);

    // A flag whose file does not read is cleared, and the level starts anew.
    auto& flags = Progress().hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    // flags refers to the live record, so the last check of this test sees whether the tap cleared
    // the entry.
    flags[0] = true;
    const std::string junk = "not a save";
    // The file exists but holds no record, which is the case wanted here. If writing it failed,
    // the test would meet a missing file instead, so the check is fatal.
    ASSERT_TRUE(Files::WriteAtomic(BattleLevelSaver::PathOfThisLevelSave(0),
                                   {reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}));
    // The settings screen has replaced the map, so the map has to come back before its button can
    // be tapped.
    Show(&NamesHolder::globalMapScreen);
    Frames(1);
    Tap(Map()->GetButtonForThisLevel(0)->gameObject());
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::LevelSettingsScreen));
    EXPECT_EQ(LevelSettingsScreen::Find()->levelID, 0);
    EXPECT_FALSE(flags[0]);
}

TEST_F(GlobalMapTest, TheMapFollowsADragAndStopsTwentyUnitsOffCentre) {
    Show(&NamesHolder::globalMapScreen);
    Frames(2);
    GameObject* move = Find("MapHolderForMovement");
    ASSERT_NE(move, nullptr);
    const Vec3 start = move->transform().localPosition();
    // The camera shows twice its orthographicSize in world units over the screen's height, which
    // the fixture sets to 1920 pixels. A size of 9.6, for example, would give 0.01 units per pixel
    // and turn a drag of 100 pixels into 1 unit.
    const float unitsPerPixel = 2 * Camera::main()->orthographicSize / 1920.f;
    // From the sea in the south-west corner, clear of the buttons.
    const Vec2 from{60, 300};
    Input::Queue({Input::Kind::Down, 0, from, {}});
    Frames(1);
    // Offsets are counted from the point of the press: 100 pixels right and 50 down, and the map
    // moves by the same amount in world units.
    Input::Queue({Input::Kind::Move, 0, from + Vec2{100, -50}, {}});
    Frames(1);
    EXPECT_NEAR(move->transform().localPosition().x, start.x + 100 * unitsPerPixel, 1e-3);
    EXPECT_NEAR(move->transform().localPosition().y, start.y - 50 * unitsPerPixel, 1e-3);
    // Far enough to run past the limit on both axes, so x and y each stop at 20.
    Input::Queue({Input::Kind::Move, 0, from + Vec2{2000, 4000}, {}});
    Frames(1);
    EXPECT_FLOAT_EQ(move->transform().localPosition().x, 20);
    EXPECT_FLOAT_EQ(move->transform().localPosition().y, 20);
    // Released at the last position, so the release itself gives no further movement.
    Input::Queue({Input::Kind::Up, 0, from + Vec2{2000, 4000}, {}});
    Frames(1);
    // Goes back to the starting point without a finger down. If the drag were still on, the map
    // would leave its limit and follow.
    Input::Queue({Input::Kind::Move, 0, from, {}});
    Frames(1);
    EXPECT_FLOAT_EQ(move->transform().localPosition().x, 20) << "released, the map stays";
}

TEST_F(GlobalMapTest, TheDuckQuacksTheOtherWayOnItsFourthPress) {
    Show(&NamesHolder::globalMapScreen);
    auto* duck = Find("Duck")->GetComponent<GlobalMapDuck>();
    // Made before the first press, so its counts cover all five.
    Audio::Recorder rec;
    for (int i = 0; i < 5; ++i) {
        // Calls the component directly, not through the input queue as Tap does, so the duck's
        // place on screen and its collider play no part.
        duck->MouseDown1();
        EXPECT_EQ(duck->duckRenderer->sprite, duck->duck2);
        duck->MouseUp1();
        EXPECT_EQ(duck->duckRenderer->sprite, duck->duck1);
    }
    // With the other sound on the fourth press, five presses make 4 of Duck1 and 1 of Duck2, and
    // the fifth shows that the change does not last. The counts alone do not tell which press it
    // was.
    EXPECT_EQ(rec.CountPlays("Duck1"), 4u);
    EXPECT_EQ(rec.CountPlays("Duck2"), 1u);
}

}  // namespace
