// The battle save around its edges: captured bases and dead targets, manual control, the sandbox,
// old resource tables, and files that must not be loaded.
#include <gtest/gtest.h>

#include "Battle/InputStatesChanger.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "BattleSaveSupport.h"
#include "Data/SaveLoad/BattleLevelLoader.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

namespace {

using namespace battlesave;

// Each test plays a battle in its own world, saves or copies it as a graph, and then checks the
// file, the battle rebuilt from it, or the refusal of a bad one. The usual path is
// SaveAndReadBack, ResetProcessStateForTests, ResumeBattle. The reset comes before the resume so
// that what is found afterwards comes from the graph and not from the old scene. The level's
// saved-progress flag is shared state and gates reading: while it is clear, the loader reports no
// save whatever the file holds.
class BattleSaveEdgeCases : public WorldFixture {
protected:
    // Reads the values in memory; what was stored on disk has to be decoded from the progress
    // file.
    static bool Flag(int level) {
        return GameData::LoadedValues()
            ->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[level];
    }
    // The file of the level, saved and read back through the flag.
    static std::shared_ptr<SerializedLevelData> SaveAndReadBack(int level) {
        // ASSERT macros need a void function, so failures here are only recorded and the caller
        // must check the returned pointer itself.
        EXPECT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
        std::string error;
        auto back = BattleLevelSaver::GetThisLevelSerializedSaveData(level, &error);
        EXPECT_TRUE(back) << error;
        return back;
    }
    // Gives the first live unit in list order, or null if there is none; entries whose object is
    // gone or has no Unit are passed over.
    static Unit* AHumanUnit() {
        for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(BattleData::humanPlayerFaction))
            if (Unit* unit = u.get() ? u.get()->GetComponent<Unit>() : nullptr) return unit;
        return nullptr;
    }
};

TEST_F(BattleSaveEdgeCases, ABaseCapturedBeforeSavingComesBackAsItsNewOwnersAndADeadTargetAsNone) {
    // Level 6: the opponent keeps a second base, so the capture does not end the battle.
    StartBattle(6);
    PlayFor(20);
    BaseScript* enemy = BasesOf(BattleData::enemyAIFaction).at(0);
    // The number and position are copied out while the base stands, and enemy is not touched again
    // after the blow.
    const int64_t oldNumber = enemy->baseData->uniqueItemNumber;
    const engine::Vec3 at = enemy->gameObject()->transform().localPosition();
    const Faction human = BattleData::humanPlayerFaction;
    engine::GameObject* made =
        UnitCreator::CreateUnitOfThisTypeAtThisPosition(human, UnitType::ANT_ATTACKER, at);
    ASSERT_NE(made, nullptr);
    Unit* attacker = made->GetComponent<Unit>();
    attacker->TryToSetThisBuildingAsTarget(enemy->gameObject(), true);
    // Shows that the target really was set, so that the 0 expected in the file later means it was
    // dropped.
    ASSERT_EQ(NumberOf(attacker->targetEnemyBuilding), oldNumber);
    // The player's unit deals the last blow: the base changes hands on the same cells.
    enemy->TryToTakeDamageAndReturnTrueIfDied(1 << 20, attacker->gameObject(), {0, 0}, 0);
    // One frame runs between the capture and the save.
    engine::World::Step(1.f / 60.f);
    const int64_t attackerNumber = attacker->unitData->uniqueItemNumber;

    auto back = SaveAndReadBack(6);
    ASSERT_TRUE(back);
    const BaseData* captured = nullptr;
    for (const auto& b : back->baseBuildingsDataList) {
        EXPECT_NE(b->uniqueItemNumber, oldNumber) << "the fallen base is gone";
        // The captured base has a new number, so it is found by where it stands. Exact float
        // comparison is meant: the position must come through the file unchanged.
        if (b->currentLocalPosArray[0] == at.x && b->currentLocalPosArray[1] == at.y) captured = b.get();
    }
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->faction, BattleData::humanPlayerFaction);
    // 0 stands for no target. Keeping the old number would point the unit at a base that the file
    // no longer holds.
    for (const auto& u : back->unitDataList)
        if (u->uniqueItemNumber == attackerNumber) EXPECT_EQ(u->uniqueNumberOfTargetEnemyBase, 0);

    ResetProcessStateForTests();
    ResumeBattle(6, back);
    // Each match adds 1. A sum of 0 would mean the base was lost or came back under another
    // faction, 2 that two bases were built on one spot.
    int humanBasesThere = 0;
    for (BaseScript* b : BasesOf(BattleData::humanPlayerFaction))
        humanBasesThere += b->gameObject()->transform().localPosition().x == at.x &&
                           b->gameObject()->transform().localPosition().y == at.y;
    EXPECT_EQ(humanBasesThere, 1);
}

TEST_F(BattleSaveEdgeCases, AUnitUnderManualControlComesBackFreeWithTheInputNormalAndTheSpeedOne) {
    StartBattle(0);
    PlayFor(15);
    Unit* steered = AHumanUnit();
    ASSERT_NE(steered, nullptr);
    // The number identifies the unit across the rebuild; the pointer belongs to the old scene and
    // is of no use after the reset.
    const int64_t number = steered->unitData->uniqueItemNumber;
    // Manual control is spread over the global unit reference, the input state and the unit's own
    // state. All three are set, so the resume has to undo each of them.
    BattleData::unitThatIsCurrentlyUnderManualControl = steered->gameObject();
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::MANUALLY_CONTROLLING_UNIT);
    steered->SetUnitStateToThis(UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED, "test");
    // The speed is held both in the battle's data and in the engine's clock. Both are set to 3, so
    // the checks for 1 after the resume cover both.
    BattleData::timeScale = 3;
    engine::Time::SetTimeScale(3);

    auto back = SaveAndReadBack(0);
    ASSERT_TRUE(back);
    // The file keeps manual control and speed 3 as they were, so the return to normal is the work
    // of the resume, not of the save.
    EXPECT_EQ(back->serializedBattleData->battle.playerInputState,
              PlayerInputState::MANUALLY_CONTROLLING_UNIT);
    EXPECT_EQ(back->serializedBattleData->battle.timeScale, 3.f);
    ResetProcessStateForTests();
    ResumeBattle(0, back);
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), nullptr);
    EXPECT_EQ(BattleData::timeScale, 1.f);
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.f);
    Unit* found = nullptr;
    for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(BattleData::humanPlayerFaction))
        if (NumberOf(u) == number) found = u.get()->GetComponent<Unit>();
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->unitData->unitState1, UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED);
    PlayFor(10);  // and it goes about its work without orders
}

TEST_F(BattleSaveEdgeCases, TheSandboxLevelSavesToItsOwnFileAndResumesWithoutThePaintedMaps) {
    // The maps have to be painted before the sandbox battle is started.
    PaintSandboxFromLevel(2);
    StartBattle(99);
    ASSERT_EQ(BattleData::currentLevelID, 99);
    PlayFor(30);
    auto back = SaveAndReadBack(99);
    ASSERT_TRUE(back);
    EXPECT_TRUE(engine::Files::Exists(engine::Files::PersistentDataPath() / "levelProgress99.dat"));
    EXPECT_TRUE(Flag(99));
    // Described before the reset wipes the scene; the resumed battle must give the same text.
    const std::string before = LiveBattle();
    ResetProcessStateForTests();  // the painted maps go with the data folder
    ResumeBattle(99, back);
    const std::string after = LiveBattle();
    EXPECT_EQ(after, before) << Differences(before, after);
    engine::GameObject* sandboxPanel = NamesHolder::Get(&NamesHolder::SandboxBattlePanel);
    if (sandboxPanel) EXPECT_TRUE(sandboxPanel->activeSelf());
}

TEST_F(BattleSaveEdgeCases, ResourceTablesOfAnOlderFileAreWidenedWithZeros) {
    StartBattle(0);
    auto levelData = BattleLevelSaver::GetSerializedCopyOfLevelData();
    auto& battle = levelData->serializedBattleData->battle;
    // Both tables are cut to 5 columns, with a different filler in each (7 and 9) so that swapped
    // tables would show.
    battle.currentResource = engine::Grid2D<int>(5, 3, 7);
    battle.sumOfResourceSinceBattleStart = engine::Grid2D<int>(5, 3, 9);
    std::string error;
    auto back = BattleLevelSaver::ReadSaveBytes(engine::nrbf::Save(*levelData), &error);
    ASSERT_TRUE(back) << error;
    ASSERT_TRUE(BattleLevelLoader::LoadLevel(back));
    // The sizes are asserted first because the loop below reads up to column 7 and row 2.
    ASSERT_EQ(BattleData::currentResource.Columns(), 8);
    ASSERT_EQ(BattleData::currentResource.Rows(), 3);
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < 3; ++f) {
            // Columns 0 to 4 keep the filler and 5 to 7 are new: (4, 2) holds 7 while (5, 2) holds
            // 0.
            EXPECT_EQ(BattleData::currentResource(r, f), r < 5 ? 7 : 0);
            EXPECT_EQ(BattleData::sumOfResourceSinceBattleStart(r, f), r < 5 ? 9 : 0);
        }
}

// Files that must never become a battle: each is refused with its reason, the flag is cleared (and
// stays cleared in the progress file), the file is kept as it is, and the next save replaces it.
TEST_F(BattleSaveEdgeCases, ADamagedTruncatedOrForeignFileIsRefusedAndTheFlagCleared) {
    StartBattle(0);
    PlayFor(10);
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    const auto path = BattleLevelSaver::PathOfThisLevelSave(0);
    const std::vector<std::uint8_t> good = *engine::Files::ReadAll(path);
    // The lambda below dereferences its decoded copy unchecked, so this makes sure once that the
    // good bytes decode.
    auto graph = BattleLevelSaver::ReadSaveBytes(good, nullptr);
    ASSERT_TRUE(graph);
    // Decodes a new graph for each case, so one case's change does not carry over into the next,
    // and encodes it again, so the bytes are well formed and only the content is wrong.
    auto with = [&](auto change) {
        auto copy = BattleLevelSaver::ReadSaveBytes(good, nullptr);
        change(*copy);
        return engine::nrbf::Save(*copy);
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;  // a part of the logged reason
    };
    // The cases go from the outside in: bytes that are no whole serialization, a sound file of
    // another class, then graphs of the right class with one thing changed in each, so that a
    // refusal can be put down to that change.
    const std::vector<Case> cases = {
        {"garbage", std::vector<std::uint8_t>(300, 0x5a), "serialization"},
        {"truncated",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), ""},
        {"a progress file", engine::nrbf::Save(GameDataValues{}), "SerializedLevelData"},
        {"another level's",
         with([](SerializedLevelData& s) { s.serializedBattleData->battle.currentLevelID = 4; }),
         "a battle of level 4"},
        {"a unit of no kind",
         with([](SerializedLevelData& s) { s.unitDataList.at(0)->unitType = static_cast<UnitType>(99); }),
         "unitType 99"},
        {"a base off its block",
         with([](SerializedLevelData& s) { s.baseBuildingsDataList.at(0)->currentLocalPosArray[0] += 1; }),
         "off the bases' blocks"},
        {"a field of another size", with([](SerializedLevelData& s) {
             s.fieldResourcesData->resourceValue = engine::Grid2D<int>(3, 3);
         }),
         "resourceValue"},
        {"a position that is no number", with([](SerializedLevelData& s) {
             // NaN makes every ordered comparison false, so a test such as x < low || x > high
             // would let it pass; it needs a check of its own.
             s.unitDataList.at(0)->currentLocalPosArray[1] = std::numeric_limits<float>::quiet_NaN();
         }),
         "currentLocalPosArray is not a number"},
        {"no fog", with([](SerializedLevelData& s) { s.cloudCellArray = {}; }), "cloudCellArray"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::Files::WriteAtomic(path, c.bytes));
        // The case before has cleared the flag. Left clear, the call would report that there is no
        // save and the bytes of this case would go untested.
        GameData::LoadedValues()->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[0] =
            true;
        engine::Log::Capture log;
        std::string error;
        EXPECT_EQ(BattleLevelSaver::GetThisLevelSerializedSaveData(0, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(log.Contains("Error loading save file for this level: 0 error code " + error));
        EXPECT_FALSE(Flag(0));
        EXPECT_TRUE(*engine::Files::ReadAll(path) == c.bytes) << "the file is kept";
        // The cleared flag is in the progress file too.
        GameDataValues stored;
        // Decoded from disk, since a flag cleared only in memory would bring the bad file back at
        // the next start.
        ASSERT_TRUE(engine::nrbf::Load(*engine::Files::ReadAll(GameData::Instance()->pathToSave1), stored));
        EXPECT_FALSE(stored.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[0]);
        // Without the flag there is no save, whatever the file holds.
        EXPECT_EQ(BattleLevelSaver::GetThisLevelSerializedSaveData(0, &error), nullptr);
        EXPECT_EQ(error, "level 0 has no battle save");
    }
    // The level can be played anew, and its next save replaces the bad file and sets the flag.
    BattleLevelCreator::Instance()->CreateLevel(0, Faction::ANT, Difficulty::MEDIUM);
    PlayFor(5);
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    // The last case left the flag clear, so it is this save that set it.
    EXPECT_TRUE(Flag(0));
    EXPECT_TRUE(BattleLevelSaver::GetThisLevelSerializedSaveData(0));
}

TEST_F(BattleSaveEdgeCases, ARefusedGraphLeavesTheRunningBattleAsItWas) {
    StartBattle(21);
    PlayFor(10);
    auto bad = BattleLevelSaver::GetSerializedCopyOfLevelData();
    // Decoding from bytes gives a graph of its own, so dropping the wave record from it cannot
    // touch the running battle.
    bad = BattleLevelSaver::ReadSaveBytes(engine::nrbf::Save(*bad), nullptr);
    ASSERT_TRUE(bad);
    // Removed after decoding, so ReadSaveBytes has not seen the gap and LoadLevel has to find it
    // by itself.
    bad->bugWaveGeneratorData = nullptr;  // a wave battle without its waves
    const std::string before = LiveBattle();
    engine::Log::Capture log;
    EXPECT_FALSE(BattleLevelLoader::LoadLevel(bad));
    EXPECT_TRUE(log.ContainsSubstring("a wave battle without its wave record"));
    // Holds only if the graph is checked before anything of the running battle is torn down.
    EXPECT_EQ(LiveBattle(), before);
    EXPECT_TRUE(BattleData::battleIsActive);
}

TEST_F(BattleSaveEdgeCases, AFailedWriteClearsTheFlagAndSaysWhy) {
    StartBattle(0);
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    ASSERT_TRUE(Flag(0));
    // A folder where the file should be: the rename over it fails.
    const auto path = BattleLevelSaver::PathOfThisLevelSave(0);
    // The first save's file has to go, as a folder cannot be created where a regular file stands.
    std::filesystem::remove(path);
    // The entry inside keeps the folder from being empty, so a plain remove could not clear it out
    // of the way either.
    std::filesystem::create_directories(path / "x");
    engine::Log::Capture log;
    EXPECT_FALSE(BattleLevelSaver::SaveCurretnLevelProgress());
    EXPECT_FALSE(Flag(0));
    EXPECT_TRUE(log.ContainsSubstring("ERROR: saving level 0 progress file failed, error code "));
}

}  // namespace
