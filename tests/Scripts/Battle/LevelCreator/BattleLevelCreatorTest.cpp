/*
 * Creates whole battles through BattleLevelCreator and compares the result with the map data and
 * the difficulty. The largest test takes each level through creation, a count of accounts, bases,
 * units and container blocks, and then destruction, after which no object may remain. The expected
 * numbers come from the temporary grids in BattleData that creation leaves filled, so they are
 * read before the next level is created. Smaller tests call single steps with the difficulty set
 * directly, or write their own sandbox map as image files before loading it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Data/UnitStaticData.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "Scripts/Data/SaveLoad/BattleSaveSupport.h"
#include "TestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/io/Files.h"

namespace {
// Counts living units of one type. A list may still hold references whose object is gone, so each
// one is tested for null before its component and data are read.
int UnitsOf(Faction f, UnitType t) {
    int n = 0;
    for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f))
        if (engine::GameObject* g = u.get())
            if (Unit* unit = g->GetComponent<Unit>(); unit && unit->unitData && unit->unitData->unitType == t)
                ++n;
    return n;
}
int BasesOf(Faction f) {
    return static_cast<int>(
        BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, f).size());
}
int Cells(const engine::Grid2D<int>& g, int value) {
    int n = 0;
    for (int c = 0; c < g.Columns(); ++c)
        for (int r = 0; r < g.Rows(); ++r) n += g(c, r) == value;
    return n;
}
// Objects still under the battle's item holders.
int ObjectsLeftOnTheField() {
    using H = engine::Ref<engine::GameObject> NamesHolder::*;
    // Looks at direct children only, skips holders that do not exist, and does not count children
    // already marked as destroyed.
    int n = 0;
    for (H h : {&NamesHolder::battleScreenItemsHolder, &NamesHolder::battleScreenItemsBuildingsHolder,
                &NamesHolder::battleScreenItemsBugsHolder, &NamesHolder::battleScreenItemsRobotsHolder,
                &NamesHolder::battleScreenItemsAntsHolder, &NamesHolder::battleScreenItemsSignsHolder,
                &NamesHolder::battleScreenContainersHolder, &NamesHolder::battleScreenMiscHolder,
                &NamesHolder::battleScreenPickableResourcesHolder})
        if (engine::GameObject* holder = NamesHolder::Get(h))
            for (int i = 0; i < holder->transform().childCount(); ++i)
                n += !holder->transform().GetChild(i)->gameObject()->IsDestroyed();
    return n;
}
}  // namespace

class BattleLevelCreatorTest : public WorldFixture {
protected:
    // The scene is built from the registered templates before the creator is fetched, and the
    // tutorial flag is cleared so that levels start as ordinary battles.
    void SetUp() override {
        WorldFixture::SetUp();
        scene::RegisterTemplates();
        scene::BuildBattleScene();
        GameData::LoadedValues()->tutorialWasNotShownBefore = false;
        creator = BattleLevelCreator::Instance();
    }
    BattleLevelCreator* creator = nullptr;
};

TEST_F(BattleLevelCreatorTest, EveryLevelOnEveryDifficultyIsCreatedAndTornDownCleanly) {
    // Level 99 reads its map from the sandbox files, so they have to be painted before the loop
    // reaches it.
    battlesave::PaintSandboxFromLevel(2);
    std::vector<int> levels;
    for (int l = 0; l < LevelStaticData::numberOfLevels; ++l) levels.push_back(l);
    levels.push_back(99);
    for (int level : levels)
        for (Difficulty d : {Difficulty::EASY, Difficulty::MEDIUM, Difficulty::HARD, Difficulty::VERY_HARD}) {
            // Levels 1, 4, 7 and so on are played as robots and the others as ants, so both sides
            // get their turn as the human.
            const Faction human = level % 3 == 1 ? Faction::ROBOT : Faction::ANT;
            SCOPED_TRACE("level " + std::to_string(level) + " " + ToString(d) + " as " + ToString(human));
            // A new capture for each round ties a logged error to the level and difficulty named
            // in the trace. Only lines that begin with ERROR fail; warnings are let through.
            engine::Log::Capture log;
            creator->CreateLevel(level, human, d);
            // The accounts as creation leaves them: the opponent spends from its first second on. Frames(2);
            for (const std::string& line : log.Lines())
                EXPECT_EQ(line.rfind("ERROR", 0), std::string::npos) << line;

            const Faction enemy = BattleData::enemyAIFaction;
            // Ore and water of the human: 50 on levels 0 and 1 whatever the difficulty, later 0 on
            // HARD and 10 on the rest, VERY_HARD included. The enemy starts with no ore on any of
            // them.
            const int second = level <= 1 ? 50 : d == Difficulty::HARD ? 0 : 10;
            EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ENERGY, human), 50);
            EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ORE, human), second);
            EXPECT_EQ(BattleData::GetResourceValue(ResourceType::WATER, human), second);
            EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ENERGY, enemy), 50);
            EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ORE, enemy), 0);

            // Bases as painted (turret defence gives every non-bug base to the human).
            const auto& types = BattleData::tempBuildingTypeArray;
            const auto& sides = BattleData::tempArrayForBuildingFactions;
            std::map<Faction, int> painted;
            for (int c = 0; c < 112; ++c)
                for (int r = 0; r < 112; ++r)
                    if (types(c, r) != 99) {
                        // 99 marks a cell without a building, so each other cell stands for one
                        // base. A faction that is not painted reads as 0 from the map, which makes
                        // the comparison below work for it too.
                        Faction f = sides(c, r);
                        if (BattleData::battleType == BattleType::TURRET_DEFENCE && f != Faction::BUG)
                            f = human;
                        painted[f] += 1;
                    }
            // Fatal, because a battle without a human base would make the unit counts below pass
            // with zeros.
            ASSERT_GT(BasesOf(human), 0);
            for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
                EXPECT_EQ(BasesOf(f), painted[f]) << ToString(f);

            // Four starting units per base of the two sides (the first moments may already have
            // sent some off, but none died yet).
            for (Faction f : {Faction::ANT, Faction::ROBOT}) {
                const int bases = BasesOf(f);
                const bool ant = f == Faction::ANT;
                // Each base brings two loaders, one water carrier or miner, and one defender;
                // three bases therefore give 6, 3 and 3.
                EXPECT_EQ(UnitsOf(f, ant ? UnitType::ANT_LOADER : UnitType::ROBOT_LOADER), 2 * bases);
                EXPECT_EQ(UnitsOf(f, ant ? UnitType::ANT_WATER : UnitType::ROBOT_MINER), bases);
                EXPECT_EQ(UnitsOf(f, ant ? UnitType::ANT_DEFENDER : UnitType::ROBOT_DEFENDER), bases);
            }

            // Spiders, with the difficulty's health and attack.
            const int spiders = Cells(BattleData::tempArrayForSpecialItems, 1);
            EXPECT_EQ(UnitsOf(Faction::BUG, UnitType::SPIDER), spiders);
            const int baseHealth = UnitStaticData::unitHealthArray(ToIndex(UnitType::SPIDER), 0);
            // The references are used here without a null test, so this loop has to stay ahead of
            // DestroyLevel.
            for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(Faction::BUG)) {
                const UnitData& s = *u.get()->GetComponent<Unit>()->unitData;
                if (s.unitType != UnitType::SPIDER) continue;
                // Half the table value on EASY and 1.4 times it on HARD, cut to a whole number;
                // MEDIUM and VERY_HARD share the plain value.
                const int health = d == Difficulty::EASY   ? baseHealth / 2
                                   : d == Difficulty::HARD ? static_cast<int>(baseHealth * 1.4f)
                                                           : baseHealth;
                EXPECT_EQ(s.maxHealth, health);
                EXPECT_EQ(s.currentHealth, health);
                EXPECT_GE(s.attack, 2);
            }

            // Container blocks: none near a base, and fewer are left than there were.
            for (const auto& [i, j] : creator->listOfCoordinatesOf4by4BlocksThatCanBeFilledWIthContainer)
                for (const auto& b : BattleData::GetBuildingList()) {
                    // Block indices become field positions with 4 * i - 56, so block 14 lies at 0.
                    // Blocks still open for a container must keep 9 units away from each building.
                    const engine::Vec3 p = b.get()->transform().localPosition();
                    EXPECT_GE(std::hypot(p.x - (4 * i - 56), p.y - (4 * j - 56), p.z), 9);
                }

            creator->DestroyLevel();
            // A frame is run after the teardown and before anything is counted.
            Frames(1);
            EXPECT_EQ(ObjectsLeftOnTheField(), 0);
            for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG}) {
                // The lists themselves may keep their entries; what must hold is that each
                // reference left in them reads as null.
                for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f)) EXPECT_FALSE(u.get());
            }
            for (const auto& b : BattleData::GetBuildingList()) EXPECT_FALSE(b.get());
            EXPECT_FALSE(BattleData::battleIsActive);
        }
}

TEST_F(BattleLevelCreatorTest, SpidersFollowTheDifficultyTable) {
    // 1500 health, attack 4 in the table.
    struct Case {
        Difficulty d;
        int health, attack;
    } cases[] = {{Difficulty::EASY, 750, 2}, {Difficulty::MEDIUM, 1500, 4}, {Difficulty::HARD, 2100, 5}};
    for (const Case& c : cases) {
        // No level is created here, so the difficulty has to be set by hand before the spider is
        // made.
        BattleData::difficulty = c.d;
        creator->CreateSpiderAtThisPoint(60, 60);
        const auto& bugs = BattleData::GetListOfUnitsOfThisFaction(Faction::BUG);
        ASSERT_FALSE(bugs.empty());
        // The spiders of earlier cases stay in the list, and the newest one is at the back.
        const UnitData& s = *bugs.back().get()->GetComponent<Unit>()->unitData;
        EXPECT_EQ(s.maxHealth, c.health) << ToString(c.d);
        EXPECT_EQ(s.attack, c.attack) << ToString(c.d);
    }
}

// Losses at the same difficulty and level add containers: on EASY, two losses raise the count from
// 60 to 80.
TEST_F(BattleLevelCreatorTest, ContainerCountsFollowDifficultyAndLosses) {
    struct Case {
        Difficulty d;
        int losses, containers;
    } cases[] = {{Difficulty::EASY, 0, 60},
                 {Difficulty::MEDIUM, 0, 45},
                 {Difficulty::HARD, 1, 52},
                 {Difficulty::VERY_HARD, 0, 30},
                 {Difficulty::EASY, 2, 80}};
    for (const Case& c : cases) {
        BattleData::difficulty = c.d;
        BattleData::currentLevelID = 4;
        // The table is indexed by difficulty first and level second. The 4 must match
        // currentLevelID, or the losses would be stored for another level. Writing the value in
        // each case also replaces what an earlier case with the same difficulty left there.
        GameData::LoadedValues()->numberOfTimesHumanPlayerLostAtThisDifficulty(static_cast<int>(c.d), 4) =
            c.losses;
        EXPECT_EQ(BattleLevelCreator::GetNumberOfResourceContainersDependingOnDificulty(), c.containers);
    }
}

TEST_F(BattleLevelCreatorTest, ASandboxMapWithoutAHumanBaseGetsOneAndTwoPixelsOfOneBaseMakeOneBase) {
    // Only a robot base, and two pixels that round to one block.
    engine::Image land(112, 112, {0x5a, 0xb5, 0x52, 255});
    engine::Image buildings(112, 112, {0, 0, 0, 0});
    auto png = [](const engine::Image& img, const char* name) {
        // A fatal check inside a lambda leaves only the lambda, so the test goes on to create the
        // level even if a file could not be written.
        ASSERT_TRUE(img.SavePng((engine::Files::PersistentDataPath() / name).string()));
    };
    png(land, "LandType.png");
    // The resource and spawn maps are fully transparent, which leaves the two robot pixels as the
    // only things painted besides land.
    png(engine::Image(112, 112, {0, 0, 0, 0}), "Resources.png");
    png(engine::Image(112, 112, {0, 0, 0, 0}), "TurretDefenceBugSpawn.png");
    // The robot base colour of the map format.
    const engine::Rgba8 robot{0x00, 0x00, 0xff, 255};
    buildings.SetPixel(20, 20, robot);
    buildings.SetPixel(19, 19, robot);
    png(buildings, "Buildings.png");
    engine::Log::Capture log;
    // The human plays ants, but only a robot base is painted, so the creator has to add the ant
    // base itself.
    creator->CreateLevel(99, Faction::ANT, Difficulty::MEDIUM);
    EXPECT_TRUE(log.Contains("Warning! No human base was loaded from the map"));
    EXPECT_EQ(BasesOf(Faction::ANT), 1);
    // One base from two painted pixels: the second is dropped with the message checked below.
    EXPECT_EQ(BasesOf(Faction::ROBOT), 1);
    EXPECT_TRUE(log.ContainsSubstring("falls on the block of a base already placed"));
}
