// The sandbox from end to end, from a fresh data folder: a small map painted on the three pages by
// scripted input (the lines `--input` replays), the four files read back equal to what the pages hold,
// then that map played as level 99 for three minutes of battle clock.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "BattleRun.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor2.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapMarkers.h"
#include "SceneLayout.h"
#include "Scripts/Menu/Sandbox/SandboxEditorFixture.h"
#include "Singleton/SingletonMono.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"

using engine::GameObject;
using engine::Vec3;
using V = SandboxGridValues;

namespace {

// Lines of an input script, from a given frame on.
class Script {
public:
    explicit Script(std::int64_t firstFrame) : frame_(firstFrame) {}
    void Event(const char* kind, Vec3 world) {
        const engine::Vec2 px = engine::Camera::main()->WorldToScreenPoint(world).xy();
        out_ << frame_ << " " << kind << " " << std::lround(px.x) << " " << std::lround(px.y) << "\n";
    }
    void Tap(Vec3 world, int wait = 2) {
        Event("down", world);
        ++frame_;
        Event("up", world);
        frame_ += wait;
    }
    void Drag(const std::vector<Vec3>& points) {
        Event("down", points.front());
        ++frame_;
        for (std::size_t i = 1; i < points.size(); ++i, ++frame_) Event("move", points[i]);
        Event("up", points.back());
        frame_ += 2;
    }
    void Wait(int frames) { frame_ += frames; }
    std::int64_t End() const { return frame_; }
    std::string Text() const { return out_.str(); }

private:
    std::int64_t frame_;
    std::ostringstream out_;
};

}  // namespace

class SandboxRunTest : public SandboxEditorFixture {
protected:
    // Replays a script to its end.
    void Play(const Script& s) {
        std::string error;
        ASSERT_TRUE(engine::Input::SetScript(s.Text(), &error)) << error;
        while (engine::Time::frameCount <= s.End()) Frames(1);
    }
    static Vec3 At(const std::string& name) {
        GameObject* g = Find(name);
        EXPECT_NE(g, nullptr) << name;
        return g ? g->transform().position() : Vec3{};
    }
    // Cells along a line, as a drag across the picture passes them.
    static std::vector<Vec3> Line(FieldCell from, FieldCell to, int steps) {
        std::vector<Vec3> points;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            points.push_back(
                CellWorld(static_cast<int>(std::lround(from.column + (to.column - from.column) * t)),
                          static_cast<int>(std::lround(from.row + (to.row - from.row) * t))));
        }
        return points;
    }
    static engine::Grid2D<int> Read(const std::filesystem::path& p, engine::Rgba8 (*color)(int), int values,
                                    int otherwise) {
        engine::Grid2D<int> g;
        SandboxMapPaths::FillGridFromImage(g, ReadBack(p), color, values, otherwise);
        return g;
    }
};

TEST_F(SandboxRunTest, APaintedMapIsWrittenReadBackAndPlayedAsLevel99) {
    for (const auto& p :
         {SandboxMapPaths::GetPathToLandTypeTexture(), SandboxMapPaths::GetPathToBuildingsTexture(),
          SandboxMapPaths::GetPathToBugSpawnTexture(), SandboxMapPaths::GetPathToResourcesTexture()})
        ASSERT_FALSE(engine::Files::Exists(p));

    // In through the main menu.
    Script in(engine::Time::frameCount + 1);
    in.Tap(At("SandboxButton"), 40);
    Play(in);
    ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor1Screen));

    // Page 1: a sand strip across the middle and a snowy corner, then on.
    Script land(engine::Time::frameCount + 1);
    land.Drag(Line({10, 56}, {100, 60}, 30));
    land.Tap(At("LandButton3"));
    land.Drag(Line({100, 100}, {108, 108}, 4));
    land.Tap(At("ForwardButton"), 40);
    Play(land);
    ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor2Screen));
    const engine::Grid2D<int> painted1 = Page1()->landTypeArray;
    EXPECT_EQ(painted1(55, 58), 1);
    EXPECT_EQ(painted1(105, 105), 3);
    EXPECT_EQ(painted1(20, 20), 0);

    // Page 2: two ant bases, two robot bases (one on an odd cell), a neutral base and a spawn point.
    Script bases(engine::Time::frameCount + 1);
    bases.Tap(CellWorld(20, 20));
    bases.Tap(CellWorld(20, 90));
    bases.Tap(At("RobotBaseButton"));
    bases.Tap(CellWorld(91, 21));
    bases.Tap(CellWorld(90, 90));
    bases.Tap(At("NeutralBaseButton"));
    bases.Tap(CellWorld(56, 30));
    bases.Tap(At("BugSpawnButton"));
    bases.Tap(CellWorld(56, 100));
    bases.Tap(At("ForwardButton"), 40);
    Play(bases);
    ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor3Screen));
    const engine::Grid2D<int> paintedBases = Page2()->buildingFactionArray;
    const engine::Grid2D<int> paintedSpawns = Page2()->bugSpawnArray;
    const std::vector<std::pair<FieldCell, int>> expectedBases{{{20, 20}, V::antBase},
                                                               {{20, 90}, V::antBase},
                                                               {{92, 22}, V::robotBase},
                                                               {{90, 90}, V::robotBase},
                                                               {{56, 30}, V::neutralBase}};
    for (const auto& [cell, v] : expectedBases) EXPECT_EQ(paintedBases(cell.column, cell.row), v);
    EXPECT_EQ(112 * 112 - Count(paintedBases, V::noBase), 5);
    EXPECT_EQ(paintedSpawns(56, 100), V::spawn);

    // Page 3: a small solid brush for lines of plants, water and ore.
    Script resources(engine::Time::frameCount + 1);
    const Vec3 knob = At("BrushSizeSlider");
    resources.Drag({knob, {SandboxMapEditorBrush::sliderCentreX - 2.7f, knob.y, 0}});
    resources.Drag(Line({30, 30}, {40, 40}, 10));
    resources.Tap(At("DarkEnergyButton"));
    resources.Drag(Line({70, 70}, {80, 70}, 10));
    resources.Tap(At("WaterButton"));
    resources.Drag(Line({30, 70}, {30, 80}, 10));
    resources.Tap(At("OreButton"));
    resources.Drag(Line({80, 40}, {90, 40}, 10));
    resources.Wait(2);
    Play(resources);
    const engine::Grid2D<int> paintedResources = Page3()->resourcesArray;
    Script leave(engine::Time::frameCount + 1);
    leave.Tap(At("ForwardButton"), 40);
    Play(leave);
    EXPECT_EQ(LevelSettingsScreen::Find()->levelID, 99);
    EXPECT_EQ(paintedResources(35, 35), V::lightEnergy);
    EXPECT_EQ(paintedResources(75, 70), V::darkEnergy);
    EXPECT_EQ(paintedResources(30, 75), V::water);
    EXPECT_EQ(paintedResources(85, 40), V::ore);

    // The four files say exactly what the pages held.
    EXPECT_EQ(Read(SandboxMapPaths::GetPathToLandTypeTexture(), ColorStaticData::GetLevelMapColorFromLandType,
                   4, -1),
              painted1);
    EXPECT_EQ(Read(SandboxMapPaths::GetPathToBuildingsTexture(), ColorStaticData::GetLevelMapColorFromFaction,
                   3, V::noBase),
              paintedBases);
    engine::Grid2D<int> spawnsOnDisk;
    SandboxMapEditor2::ReadSpawnGrid(spawnsOnDisk, ReadBack(SandboxMapPaths::GetPathToBugSpawnTexture()));
    EXPECT_EQ(spawnsOnDisk, paintedSpawns);
    engine::Grid2D<int> resourcesAsWritten = paintedResources;
    for (int& v : resourcesAsWritten.Data())
        if (v == V::erasedResource) v = V::noResource;  // both are written as "no resource"
    EXPECT_EQ(Read(SandboxMapPaths::GetPathToResourcesTexture(),
                   ColorStaticData::GetLevelMapColorFromResource, 4, V::noResource),
              resourcesAsWritten);

    // The same map played: a new scene for the battle, the files left in the folder.
    engine::World::Clear();
    SingletonResets::ResetAllForTests();
    BattleData::state = {};
    engine::Input::Reset();
    scene::RegisterTemplates();
    // Played by the autoplayer, as `--autoplay` plays it.
    scene::BattleRunRequest request;
    request.levelID = 99;
    request.autoplay = true;
    scene::BuildBattleAndCreateLevel(request);
    EXPECT_EQ(BattleData::currentLevelID, 99);
    EXPECT_EQ(BattleData::battleType, BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI);
    // Every painted base at its cells with its side.
    for (const auto& [cell, v] : expectedBases) {
        GameObject* g = BattleData::itemsArray(cell.column, cell.row).get();
        Building* b = g ? g->GetComponent<Building>() : nullptr;
        ASSERT_NE(b, nullptr) << cell.column << "," << cell.row;
        const Faction f = v == V::antBase ? Faction::ANT : v == V::robotBase ? Faction::ROBOT : Faction::BUG;
        EXPECT_EQ(b->itemData->faction, f);
    }
    EXPECT_EQ(BattleData::GetBuildingList().size(), 5u);
    // The land and the resources as painted (the loader's land numbers differ from the editor's).
    EXPECT_EQ(BattleData::biomeTypeArray(55, 58), 0);
    EXPECT_EQ(BattleData::biomeTypeArray(105, 105), 3);
    EXPECT_EQ(BattleData::biomeTypeArray(20, 40), 1);
    const FieldResourcesData& cells = *BattleData::fieldResources->fieldResourcesData;
    EXPECT_EQ(cells.resourceTypeArray(35, 35), ResourceType::ENERGY);
    EXPECT_EQ(cells.resourceTypeArray(75, 70), ResourceType::ENERGY);
    EXPECT_EQ(cells.resourceTypeArray(30, 75), ResourceType::WATER);
    EXPECT_EQ(cells.resourceTypeArray(85, 40), ResourceType::ORE);
    EXPECT_EQ(cells.resourceTypeArray(10, 10), ResourceType::NULL_);

    // Three minutes of battle clock: the battle goes on, both sides alive and the waves counting.
    Frames(60 * 180);
    EXPECT_TRUE(BattleData::battleIsActive);
    EXPECT_GE(BattleData::timeSinceRoundStart, 179.f);
    EXPECT_GT(BattleData::listOfAnts.size(), 0u);
    EXPECT_GT(BattleData::listOfRobots.size(), 0u);
    // On to its end: a decision within ninety minutes of battle clock.
    for (long frame = 0; BattleData::battleIsActive && frame < 60L * 60 * 90; ++frame)
        engine::World::Step(1.f / 60.f);
    ASSERT_TRUE(LevelCompleted::Decision().has_value()) << scene::BattleSummaryText();
    std::printf("%s", scene::BattleSummaryText().c_str());
}
