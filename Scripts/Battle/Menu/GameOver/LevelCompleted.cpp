#include "Battle/Menu/GameOver/LevelCompleted.h"

#include <cstdio>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "engine/core/Log.h"

namespace {
constexpr int numberOfWaves = 8;

bool OpponentOwnsNoBase() {
    return BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE,
                                                                BattleData::enemyAIFaction)
        .empty();
}

bool AllWavesOutAndTheBossDead() {
    const BugWaveGenerator* generator = BugWaveGenerator::Instance();
    const int waves = generator && generator->data ? generator->data->numberOfCreatedWaves : 0;
    return waves >= numberOfWaves && LevelCompleted::BossBugIsDead();
}
}  // namespace

void LevelCompleted::CheckIfTheBattleIsWon(bool aBaseFalls) {
    if (!BattleData::battleIsActive || decision_) return;
    const char* reason = nullptr;
    switch (BattleData::battleType) {
        case BattleType::PLAYER_VS_AI:
            if (OpponentOwnsNoBase()) reason = "the opponent's last base taken";
            break;
        case BattleType::TURRET_DEFENCE:
            if (AllWavesOutAndTheBossDead()) reason = "the eighth wave out and the boss dead";
            break;
        case BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI:
            if (OpponentOwnsNoBase() && AllWavesOutAndTheBossDead())
                reason = "the opponent's bases taken, the eighth wave out and the boss dead";
            break;
        case BattleType::NO_ENEMIES:
            break;
    }
    if (!reason) return;
    RecordDecision(BattleData::humanPlayerFaction, true, reason, aBaseFalls);
    ShowScreenAndDoStuffIfLevelCompleted(BattleData::currentLevelID);
}

bool LevelCompleted::BossBugIsDead() {
    for (const auto& ref : BattleData::GetListOfUnitsOfThisFaction(Faction::BUG)) {
        engine::GameObject* g = ref.get();
        const Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
        if (unit && unit->unitData && unit->unitData->unitType == UnitType::BUG_BOSS && !unit->IsDead())
            return false;
    }
    return true;
}

void LevelCompleted::ShowScreenAndDoStuffIfLevelCompleted(int levelID) {
    (void)levelID;
    BattleData::battleIsActive = false;
    BattleData::timeScale = 0;
    WriteDataAboutTheCompletionOfTheLevel();
}

void LevelCompleted::WriteDataAboutTheCompletionOfTheLevel() {
    GameData* data = GameData::Instance();
    GameDataValues* values = GameData::LoadedValues();
    if (!data || !values) return;
    const int level = BattleData::currentLevelID;
    const auto slots = static_cast<std::size_t>(GameDataValues::kNumberOfLevelSlots);
    if (level < 0 || static_cast<std::size_t>(level) >= slots) {
        engine::Log::Write("ERROR! completed level " + std::to_string(level) +
                           " has no place in the progress");
        return;
    }
    const auto i = static_cast<std::size_t>(level);
    if (values->thisLevelIsCompleted.size() < slots) values->thisLevelIsCompleted.resize(slots, false);
    if (values->ifPlayerCompletedLevelThisWasTheDifficulty.size() < slots)
        values->ifPlayerCompletedLevelThisWasTheDifficulty.resize(slots, Difficulty::EASY);
    auto& saved = values->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    if (saved.size() < slots) saved.resize(slots, false);
    values->thisLevelIsCompleted[i] = true;
    values->ifPlayerCompletedLevelThisWasTheDifficulty[i] = BattleData::difficulty;
    saved[i] = false;
    data->SaveGameData1();
}

void LevelCompleted::RecordDecision(Faction winner, bool humanWon, const std::string& reason,
                                    bool aBaseChangesHands) {
    if (decision_) return;
    decision_ = BattleDecision{winner, humanWon, BattleData::timeSinceRoundStart, reason, aBaseChangesHands};
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.1f", static_cast<double>(BattleData::timeSinceRoundStart));
    engine::Log::Write("battle decided: " + ToString(winner) + " wins at " + clock + " s (" + reason + ")");
    if (whenDecided) whenDecided(*decision_);
}
