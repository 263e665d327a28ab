#pragma once
#include <cstdint>
#include <map>

#include "Battle/AI/GameStage.h"
#include "Battle/AI/ResaonOfWinning.h"
#include "Battle/AI/WhoIsWinning.h"
#include "Data/Enums.h"

class Building;

// The computer opponent's picture of the battle: units by purpose, weighted strengths, bases, stage and
// who is winning. A plain record saved whole with the battle; everything but the three running totals
// (numberOfTimesPlayerHasLostABase and the two help sums) is a snapshot of the last refresh.
class CurrentGameSituation {
public:
    // --- fields, in declaration order (also the order in the battle save) ---------------------------
    std::map<UnitPurpose, int32_t> enemyAIExistingUnitsNumberByPurposeDictionary;
    std::map<UnitPurpose, int32_t> enemyAIQueuedUnitsNumberByPurposeDictionary;
    int32_t totalNumberOfEnemyAIUnits = 0;
    std::map<UnitPurpose, int32_t> humanExistingUnitsNumberByPurposeDictionary;
    std::map<UnitPurpose, int32_t> humanQueuedUnitsNumberByPurposeDictionary;
    int32_t totalNumberOfHumanUnits = 0;
    int32_t numberOfHumanBases = 0;
    int32_t numberOfAIEnemyBases = 0;
    float adjustedNumberOfHumanUnits = 0;
    float adjustedNumberOfEnemyAIUnits = 0;
    float playerMilitaryPercent = 0;
    float enemyMilitaryPercent = 0;
    ResaonOfWinning reasonOfWinning = ResaonOfWinning::NULL_;
    int32_t numberOfTimesPlayerHasLostABase = 0;
    int32_t totalNumberOfBases = 0;
    GameStage gameStage = GameStage::OPENING;
    WhoIsWinning whoIsWinning = WhoIsWinning::NOONE_IS_WINNING;
    int32_t sumOfALLEnergyThatEnemyAIWasGivenAsHelp = 0;
    int32_t sumOfAllEnergyThatWasTakenFromEnemyAI = 0;

    // Rule 3: the opponent wins on fighters above the first share (while the player's share is below
    // 0.1); the player wins while the opponent's share is at or below the second (and the player's is
    // above 0.25).
    static constexpr float enemyMilitaryPercentAboveWhichEnemyIsWinning = 0.3f;
    static constexpr float enemyMilitaryPercentAtOrBelowWhichPlayerIsWinning = 0.15f;

    CurrentGameSituation();

    void SetAndNullifyDataAtStart();
    void UpdateCurrentSituationData();
    // Refreshes once the battle clock has passed timeOfNextUpdate, which then moves one second on. The
    // time lives in the caller's saved record, so a resumed battle keeps its rhythm. True if it ran.
    bool UpdateCurrentSituationDataIfTimer(float& timeOfNextUpdate);

    int GetNumberOfQueuedUnitsByPurposeForThisFaction(UnitPurpose purpose, Faction faction) const;
    // 0 for none or a building that is not a base.
    int GetNumberOfUnitsQueuedInThisBase(const Building* base, UnitPurpose purpose) const;
    float GetNumberOfUnitsAdjustedByUnitWeight(Faction faction) const;
    static float GetUnitPurposeWeght(UnitPurpose unitPurpose);
    static float GetTheInfluenceOfStoredEnergyOnAdjustedNumberOfUnits(int currentEnergy);

    void FindEnemyAndPlayerBases();
    void SetGameStageDependingOnTimeSinceBattleStart();
    static float GetNumberOfMinutesOfEndgame();

    WhoIsWinning DetermineWhoIsWinning();
    WhoIsWinning DetermineWhoIsWinningByNumberOfBases(bool trueIfShowDebugText);
    WhoIsWinning DetermineWhoIsWinningByNumberOfAdjustedUnits(bool trueIfShowDebugText);
    WhoIsWinning DetermineWhoIsWinningByMilitaryPercent(bool trueIfShowDebugText);

private:
    // 0 for a purpose the map lacks (a damaged save).
    static int Entry(const std::map<UnitPurpose, int32_t>& map, UnitPurpose purpose);
};

constexpr const char* NrbfName(CurrentGameSituation*) {
    return "CurrentGameSituation";
}

template <class Ar>
void Bind(Ar& ar, CurrentGameSituation& v) {
    ar("enemyAIExistingUnitsNumberByPurposeDictionary", v.enemyAIExistingUnitsNumberByPurposeDictionary);
    ar("enemyAIQueuedUnitsNumberByPurposeDictionary", v.enemyAIQueuedUnitsNumberByPurposeDictionary);
    ar("totalNumberOfEnemyAIUnits", v.totalNumberOfEnemyAIUnits);
    ar("humanExistingUnitsNumberByPurposeDictionary", v.humanExistingUnitsNumberByPurposeDictionary);
    ar("humanQueuedUnitsNumberByPurposeDictionary", v.humanQueuedUnitsNumberByPurposeDictionary);
    ar("totalNumberOfHumanUnits", v.totalNumberOfHumanUnits);
    ar("numberOfHumanBases", v.numberOfHumanBases);
    ar("numberOfAIEnemyBases", v.numberOfAIEnemyBases);
    ar("adjustedNumberOfHumanUnits", v.adjustedNumberOfHumanUnits);
    ar("adjustedNumberOfEnemyAIUnits", v.adjustedNumberOfEnemyAIUnits);
    ar("playerMilitaryPercent", v.playerMilitaryPercent);
    ar("enemyMilitaryPercent", v.enemyMilitaryPercent);
    ar("reasonOfWinning", v.reasonOfWinning);
    ar("numberOfTimesPlayerHasLostABase", v.numberOfTimesPlayerHasLostABase);
    ar("totalNumberOfBases", v.totalNumberOfBases);
    ar("gameStage", v.gameStage);
    ar("whoIsWinning", v.whoIsWinning);
    ar("sumOfALLEnergyThatEnemyAIWasGivenAsHelp", v.sumOfALLEnergyThatEnemyAIWasGivenAsHelp);
    ar("sumOfAllEnergyThatWasTakenFromEnemyAI", v.sumOfAllEnergyThatWasTakenFromEnemyAI);
}
