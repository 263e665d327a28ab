// A battle of each battle type played a while, saved, and rebuilt in a fresh scene from the file.
#include <gtest/gtest.h>

#include <map>

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "BattleSaveSupport.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Data/SaveLoad/GameData.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

namespace {

using namespace battlesave;

class BattleSaveRoundTrip : public WorldFixture, public ::testing::WithParamInterface<int> {};

// What a restarted unit decides afresh (it starts over in STARTING, as every restored unit does, and
// takes its resource cell again), put back as saved, so that everything else can be compared byte
// for byte.
void TakeWhatRestartedUnitsDecideFrom(const SerializedLevelData& saved, SerializedLevelData& rebuilt) {
    std::map<int64_t, const UnitData*> byNumber;
    for (const auto& u : saved.unitDataList) byNumber[u->uniqueItemNumber] = u.get();
    for (auto& u : rebuilt.unitDataList) {
        auto it = byNumber.find(u->uniqueItemNumber);
        if (it == byNumber.end()) continue;
        u->unitState1 = it->second->unitState1;
        u->maxSpeed = it->second->maxSpeed;
        u->currentSpeed = it->second->currentSpeed;
    }
    rebuilt.fieldResourcesData->numberOfUnitsTargetedAtThisCell =
        saved.fieldResourcesData->numberOfUnitsTargetedAtThisCell;
}

TEST_P(BattleSaveRoundTrip, TheRebuiltBattleIsTheSavedOneAndPlaysOn) {
    const int level = GetParam();
    StartBattle(level);
    const BattleType type = BattleData::battleType;
    // A base with its third slot bought and a cannon in its second slot.
    BaseScript* home = BasesOf(BattleData::humanPlayerFaction).at(0);
    home->baseData->levelOfBaseUpgradesArray[2] = 1;
    home->UpdateBaseParametersAccordingToUpgradeLevels();
    home->baseData->arrayOfChosenUnitTypes[1] = UnitType::NULL_;
    home->baseData->arrayOfChosenArtifactTypes[1] = ArtifactType::TURRET_CANNON;
    ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(home);
    // Past the first wave of the wave battles.
    PlayFor(270);
    // The base may have changed hands meanwhile: the human's first base as it is now.
    ASSERT_FALSE(BasesOf(BattleData::humanPlayerFaction).empty());
    home = BasesOf(BattleData::humanPlayerFaction).at(0);
    ManuallyPickableResource::CreatePickableResourceFromItsTemplate(ResourceType::GEM, 7, {3, 4, 0}, false);
    // An attacker sent at a base of another side.
    const Faction human = BattleData::humanPlayerFaction;
    engine::GameObject* enemyBase = nullptr;
    for (const auto& b : BattleData::listOfBuildings)
        if (ItemOf(b) && ItemOf(b)->itemData->faction != human) enemyBase = b.get();
    ASSERT_NE(enemyBase, nullptr);
    engine::GameObject* attacker = UnitCreator::CreateUnitOfThisTypeAtThisPosition(
        human, human == Faction::ANT ? UnitType::ANT_ATTACKER : UnitType::ROBOT_ATTACKER,
        home->gameObject()->transform().localPosition());
    ASSERT_NE(attacker, nullptr);
    attacker->GetComponent<Unit>()->TryToSetThisBuildingAsTarget(enemyBase, true);

    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    EXPECT_TRUE(
        GameData::LoadedValues()->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[level]);
    const auto file = engine::Files::ReadAll(BattleLevelSaver::PathOfThisLevelSave(level));
    ASSERT_TRUE(file.has_value());
    const std::vector<std::uint8_t> bytes = *file;
    // Saving again at once writes the same file.
    EXPECT_TRUE(engine::nrbf::Save(*BattleLevelSaver::GetSerializedCopyOfLevelData()) == bytes);
    const std::string before = LiveBattle();

    // What the battle holds by now, so the comparison below means something.
    std::string error;
    const auto saved = BattleLevelSaver::ReadSaveBytes(bytes, &error);
    ASSERT_TRUE(saved) << error;
    EXPECT_GT(saved->unitDataList.size(), 8u);
    EXPECT_GT(saved->lightContainerItemDataList.size() + saved->resourceContainerItemDataList.size(), 0u);
    EXPECT_GE(saved->arrayOfListOfFieldResourceItemData[static_cast<int>(ResourceType::GEM)].size(), 1u);
    int queued = 0, targets = 0;
    for (const auto& b : saved->baseBuildingsDataList)
        queued += static_cast<int>(b->listOfButtonPositionsThatAreQueuedForProduction.size());
    for (const auto& u : saved->unitDataList) targets += u->uniqueNumberOfTargetEnemyBase != 0;
    EXPECT_GT(queued, 0);
    EXPECT_GT(targets, 0);
    if (type == BattleType::TURRET_DEFENCE || type == BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI) {
        ASSERT_TRUE(saved->bugWaveGeneratorData);
        EXPECT_GE(saved->bugWaveGeneratorData->numberOfCreatedWaves, 1);
    } else {
        EXPECT_FALSE(saved->bugWaveGeneratorData);
    }
    // The decoded graph writes the same file.
    EXPECT_TRUE(engine::nrbf::Save(*saved) == bytes);

    // A fresh process, as far as the game can tell.
    ResetProcessStateForTests();
    auto loaded = BattleLevelSaver::ReadSaveBytes(bytes, &error);
    ASSERT_TRUE(loaded) << error;
    ResumeBattle(level, loaded);
    const std::string after = LiveBattle();
    EXPECT_EQ(after, before) << Differences(before, after);
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    EXPECT_EQ(BattleData::timeScale, 1.f);
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.f);

    auto rebuilt = BattleLevelSaver::GetSerializedCopyOfLevelData();
    int restarted = 0;
    for (const auto& u : rebuilt->unitDataList) restarted += u->unitState1 != UnitState::STARTING;
    EXPECT_EQ(restarted, static_cast<int>(rebuilt->unitDataList.size())) << "every unit decided what to do";
    TakeWhatRestartedUnitsDecideFrom(*saved, *rebuilt);
    const auto again = engine::nrbf::Save(*rebuilt);
    EXPECT_TRUE(again == bytes) << Differences(Describer::Of(*saved), Describer::Of(*rebuilt));

    engine::Log::Capture log;
    const float clock = BattleData::timeSinceRoundStart;
    PlayFor(60);
    // It plays on for the minute, or until it is decided.
    if (!LevelCompleted::Decision()) EXPECT_GE(BattleData::timeSinceRoundStart, clock + 60);
    EXPECT_GT(BattleData::timeSinceRoundStart, clock + 1);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.rfind("ERROR", 0), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(EachBattleType, BattleSaveRoundTrip, ::testing::Values(0, 1, 21),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
