/*
 * Builds the computer opponent's view of the battle from the units, buildings, energy and clock
 * held in BattleData. A refresh counts first, then weighs both sides, counts bases and sets the
 * stage, and last of all asks who is winning. That question goes through three rules in a fixed
 * order: bases, weighted strength, share of fighters. The first rule to reach a verdict ends the
 * search and records its reason. The rules read only stored fields, so a rule called by itself
 * judges the picture of the last refresh.
 */
#include "Battle/AI/CurrentGameSituation.h"

#include <string>

#include "Battle/Items/Buildings/Base/BaseData.h"
#include "Battle/Items/Buildings/Building.h"
#include "Data/BattleData.h"
#include "Data/UnitStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {
// The purpose whose units count as fighters in the base rule and the military share rule.
constexpr UnitPurpose kFighters = UnitPurpose::ATTACK_AND_DEFENCE;

std::string Verdict(WhoIsWinning w) {
    return ToString(w);
}
}  // namespace

CurrentGameSituation::CurrentGameSituation() {
    SetAndNullifyDataAtStart();
}

// Also clears the running totals that a refresh leaves alone, so calling this in the middle of a
// battle loses them.
void CurrentGameSituation::SetAndNullifyDataAtStart() {
    for (auto* map :
         {&enemyAIExistingUnitsNumberByPurposeDictionary, &enemyAIQueuedUnitsNumberByPurposeDictionary,
          &humanExistingUnitsNumberByPurposeDictionary, &humanQueuedUnitsNumberByPurposeDictionary}) {
        map->clear();
        // Every purpose gets an entry of 0, so the maps hold the full set of keys even before the
        // first refresh.
        for (int p = 0; p < EnumCount<UnitPurpose>; ++p) (*map)[static_cast<UnitPurpose>(p)] = 0;
    }
    totalNumberOfEnemyAIUnits = 0;
    totalNumberOfHumanUnits = 0;
    numberOfHumanBases = 0;
    numberOfAIEnemyBases = 0;
    adjustedNumberOfHumanUnits = 0;
    adjustedNumberOfEnemyAIUnits = 0;
    playerMilitaryPercent = 0;
    enemyMilitaryPercent = 0;
    reasonOfWinning = ResaonOfWinning::NULL_;
    numberOfTimesPlayerHasLostABase = 0;
    totalNumberOfBases = 0;
    gameStage = GameStage::OPENING;
    whoIsWinning = WhoIsWinning::NOONE_IS_WINNING;
    sumOfALLEnergyThatEnemyAIWasGivenAsHelp = 0;
    sumOfAllEnergyThatWasTakenFromEnemyAI = 0;
}

// Looks up with find because the map is const and operator[] would insert a missing purpose.
int CurrentGameSituation::Entry(const std::map<UnitPurpose, int32_t>& map, UnitPurpose purpose) {
    auto it = map.find(purpose);
    return it == map.end() ? 0 : it->second;
}

// The order matters: DetermineWhoIsWinning reads the fighter counts, totals, weighted strengths
// and base counts, so it must come last or it would judge a mix of old and new figures.
void CurrentGameSituation::UpdateCurrentSituationData() {
    const Faction human = BattleData::humanPlayerFaction;
    const Faction enemy = BattleData::enemyAIFaction;
    // 1
    for (int p = 0; p < EnumCount<UnitPurpose>; ++p) {
        const auto purpose = static_cast<UnitPurpose>(p);
        humanExistingUnitsNumberByPurposeDictionary[purpose] =
            BattleData::GetNumberOfUnitsOfThisPurposeAndFaction(purpose, human, true);
        humanQueuedUnitsNumberByPurposeDictionary[purpose] =
            GetNumberOfQueuedUnitsByPurposeForThisFaction(purpose, human);
        enemyAIExistingUnitsNumberByPurposeDictionary[purpose] =
            BattleData::GetNumberOfUnitsOfThisPurposeAndFaction(purpose, enemy, true);
        enemyAIQueuedUnitsNumberByPurposeDictionary[purpose] =
            GetNumberOfQueuedUnitsByPurposeForThisFaction(purpose, enemy);
    }
    // 2
    totalNumberOfHumanUnits = static_cast<int>(BattleData::GetListOfUnitsOfThisFaction(human).size());
    totalNumberOfEnemyAIUnits = static_cast<int>(BattleData::GetListOfUnitsOfThisFaction(enemy).size());
    // 3
    adjustedNumberOfHumanUnits = GetNumberOfUnitsAdjustedByUnitWeight(human);
    adjustedNumberOfEnemyAIUnits = GetNumberOfUnitsAdjustedByUnitWeight(enemy);
    // 4 to 6
    FindEnemyAndPlayerBases();
    SetGameStageDependingOnTimeSinceBattleStart();
    whoIsWinning = DetermineWhoIsWinning();
}

bool CurrentGameSituation::UpdateCurrentSituationDataIfTimer(float& timeOfNextUpdate) {
    const float t = BattleData::timeSinceRoundStart;
    // Strictly later, so a clock that exactly equals the stored time does not refresh yet.
    if (!(t > timeOfNextUpdate)) return false;
    // Counted from the present clock and not from the old due time, so a long gap leads to one
    // refresh and not to a burst of them. With t = 12.4 the next one comes after 13.4.
    timeOfNextUpdate = t + 1.0f;
    UpdateCurrentSituationData();
    return true;
}

// Walks all bases of the faction on each call. A refresh calls it twice for each purpose and side,
// once for the queue maps and once for the weighted strength.
int CurrentGameSituation::GetNumberOfQueuedUnitsByPurposeForThisFaction(UnitPurpose purpose,
                                                                        Faction faction) const {
    int n = 0;
    for (const auto& ref :
         BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, faction)) {
        engine::GameObject* g = ref.get();
        // A reference that no longer yields an object is passed on as null and adds 0.
        n += GetNumberOfUnitsQueuedInThisBase(g ? g->GetComponent<Building>() : nullptr, purpose);
    }
    return n;
}

int CurrentGameSituation::GetNumberOfUnitsQueuedInThisBase(const Building* base, UnitPurpose purpose) const {
    // A base's building record is its BaseData; reading that keeps this class below the base's own.
    const auto* baseData = base ? dynamic_cast<const BaseData*>(base->buildingData.get()) : nullptr;
    if (!baseData) return 0;
    const BaseData& data = *baseData;
    int n = 0;
    // The queue holds button positions, not unit types; each position is an index into
    // arrayOfChosenUnitTypes. The same position queued twice counts as two units.
    for (const int position : data.listOfButtonPositionsThatAreQueuedForProduction) {
        // A position outside the array is logged and skipped, so one bad entry neither reads out
        // of bounds nor spoils the rest of the count.
        if (position < 0 || position >= static_cast<int>(data.arrayOfChosenUnitTypes.size())) {
            Log::Error("queued button position " + std::to_string(position) + " has no chosen unit type");
            continue;
        }
        const UnitType unitType = data.arrayOfChosenUnitTypes[static_cast<std::size_t>(position)];
        // A button without a chosen type adds nothing, and it is not reported as an error.
        if (unitType == UnitType::NULL_) continue;
        if (UnitStaticData::GetUnitPurposeForThisUnitType(unitType) == purpose) ++n;
    }
    return n;
}

// Sums the units of each purpose times its weight, with queued units at half value, then adds the
// stored energy. For 10 fighters, 4 queued fighters and 100 energy: 1.5 * 10 + 1.5 * 4 * 0.5 + 5 =
// 23.
float CurrentGameSituation::GetNumberOfUnitsAdjustedByUnitWeight(Faction faction) const {
    float sum = 0;
    for (int p = 0; p < EnumCount<UnitPurpose>; ++p) {
        const auto purpose = static_cast<UnitPurpose>(p);
        const float weight = GetUnitPurposeWeght(purpose);
        const int existing = BattleData::GetNumberOfUnitsOfThisPurposeAndFaction(purpose, faction, true);
        const int queued = GetNumberOfQueuedUnitsByPurposeForThisFaction(purpose, faction);
        sum += weight * static_cast<float>(existing) + weight * static_cast<float>(queued) * 0.5f;
    }
    return sum + GetTheInfluenceOfStoredEnergyOnAdjustedNumberOfUnits(
                     BattleData::GetResourceValue(ResourceType::ENERGY, faction));
}

float CurrentGameSituation::GetUnitPurposeWeght(UnitPurpose unitPurpose) {
    switch (unitPurpose) {
        case UnitPurpose::ENERGY_COLLECTOR:
            return 0.8f;
        case UnitPurpose::SECOND_RESOURCE_COLLECTOR:
            return 0.5f;
        case UnitPurpose::ATTACK_AND_DEFENCE:
            return 1.5f;
        case UnitPurpose::OTHER:
            return 1.0f;
    }
    // Reached only by a value outside the four cases, which then weighs as much as OTHER.
    return 1.0f;
}

// One point for every full 18 energy. The division is between integers, so 17 gives 0 and 100
// gives 5.
float CurrentGameSituation::GetTheInfluenceOfStoredEnergyOnAdjustedNumberOfUnits(int currentEnergy) {
    // A debt does not weaken a side: it counts as no energy.
    if (currentEnergy < 0) currentEnergy = 0;
    return static_cast<float>(currentEnergy / 18);
}

// Counts afresh from zero each time. A base of neither side raises only the total, so the total
// may exceed the sum of the two sides.
void CurrentGameSituation::FindEnemyAndPlayerBases() {
    totalNumberOfBases = 0;
    numberOfAIEnemyBases = 0;
    numberOfHumanBases = 0;
    for (const auto& ref : BattleData::GetListOfBuildingsOfThisType(BuildingType::BASE)) {
        engine::GameObject* g = ref.get();
        const Building* base = g ? g->GetComponent<Building>() : nullptr;
        // Without its record a base has no known faction, so it is left out of the total as well.
        if (!base || !base->buildingData) continue;
        ++totalNumberOfBases;
        if (base->buildingData->faction == BattleData::enemyAIFaction) ++numberOfAIEnemyBases;
        if (base->buildingData->faction == BattleData::humanPlayerFaction) ++numberOfHumanBases;
    }
}

// Opening lasts for the first 300 seconds, midgame until the minute given by
// GetNumberOfMinutesOfEndgame. The stage follows from the clock alone, whatever the state of the
// armies.
void CurrentGameSituation::SetGameStageDependingOnTimeSinceBattleStart() {
    const float t = BattleData::timeSinceRoundStart;
    if (t < 300.0f)
        gameStage = GameStage::OPENING;
    else if (t < GetNumberOfMinutesOfEndgame() * 60.0f)
        gameStage = GameStage::MIDGAME;
    else
        gameStage = GameStage::ENDGAME;
}

// Half a minute later for each level: level 0 reaches the endgame at 20 minutes (1200 s), level 10
// at 25 minutes (1500 s).
float CurrentGameSituation::GetNumberOfMinutesOfEndgame() {
    return static_cast<float>(BattleData::currentLevelID) * 0.5f + 20.0f;
}

WhoIsWinning CurrentGameSituation::DetermineWhoIsWinning() {
    // The first level lets the opponent press hard once a quarter of an hour has gone.
    if (BattleData::currentLevelID == 0 && BattleData::timeSinceRoundStart > 900.0f)
        return WhoIsWinning::ENEMY_AI_IS_WINNING;
    // Cleared before the rules run, as each rule writes the reason only when it has a verdict.
    // Otherwise a battle that has become even would keep the reason of an earlier lead.
    reasonOfWinning = ResaonOfWinning::NULL_;
    WhoIsWinning w = DetermineWhoIsWinningByNumberOfBases(false);
    if (w != WhoIsWinning::NOONE_IS_WINNING) return w;
    w = DetermineWhoIsWinningByNumberOfAdjustedUnits(false);
    if (w != WhoIsWinning::NOONE_IS_WINNING) return w;
    return DetermineWhoIsWinningByMilitaryPercent(false);
}

// A lead of two bases wins if the weighted strength is at least 0.8 of the other side's. With 3
// bases to 1 and strengths 44 to 49 the ratio is 45 / 50 = 0.9, so the side with 3 bases is ahead.
WhoIsWinning CurrentGameSituation::DetermineWhoIsWinningByNumberOfBases(bool trueIfShowDebugText) {
    const int e = numberOfAIEnemyBases;
    const int h = numberOfHumanBases;
    // The added 1 keeps the division defined when a side has no strength at all. Strengths are
    // never negative, as a debt of energy counts as 0.
    const float enemyRatio = (adjustedNumberOfEnemyAIUnits + 1) / (adjustedNumberOfHumanUnits + 1);
    const float humanRatio = (adjustedNumberOfHumanUnits + 1) / (adjustedNumberOfEnemyAIUnits + 1);
    const int fightersE = Entry(enemyAIExistingUnitsNumberByPurposeDictionary, kFighters);
    const int fightersH = Entry(humanExistingUnitsNumberByPurposeDictionary, kFighters);
    WhoIsWinning w = WhoIsWinning::NOONE_IS_WINNING;
    // The second half matters when the ratio is below 0.8: three bases against one still win with
    // at least 16 more fighters. The counts are whole numbers, so "> 15" here and ">= 16" below
    // set the same limit.
    if ((e - h >= 2 && enemyRatio >= 0.8f) || (e >= 3 && h == 1 && fightersE - fightersH > 15))
        w = WhoIsWinning::ENEMY_AI_IS_WINNING;
    else if ((h - e >= 2 && humanRatio >= 0.8f) || (h >= 3 && e == 1 && fightersH - fightersE >= 16))
        w = WhoIsWinning::HUMAN_PLAYER_IS_WINNING;
    if (w != WhoIsWinning::NOONE_IS_WINNING) reasonOfWinning = ResaonOfWinning::MORE_BASES;
    if (trueIfShowDebugText)
        Log::Write("bases: enemy " + std::to_string(e) + ", human " + std::to_string(h) + ", fighters " +
                   std::to_string(fightersE) + " to " + std::to_string(fightersH) + ": " + Verdict(w));
    return w;
}

// A side is ahead with one and a half times the other's strength, each raised by 1. Strengths 29
// and 19 give 30 / 20 = 1.5, which is just enough. Both ratios cannot reach 1.5 together, as one
// is the inverse of the other.
WhoIsWinning CurrentGameSituation::DetermineWhoIsWinningByNumberOfAdjustedUnits(bool trueIfShowDebugText) {
    const float enemyRatio = (adjustedNumberOfEnemyAIUnits + 1) / (adjustedNumberOfHumanUnits + 1);
    const float humanRatio = (adjustedNumberOfHumanUnits + 1) / (adjustedNumberOfEnemyAIUnits + 1);
    WhoIsWinning w = WhoIsWinning::NOONE_IS_WINNING;
    if (enemyRatio >= 1.5f)
        w = WhoIsWinning::ENEMY_AI_IS_WINNING;
    else if (humanRatio >= 1.5f)
        w = WhoIsWinning::HUMAN_PLAYER_IS_WINNING;
    if (w != WhoIsWinning::NOONE_IS_WINNING) reasonOfWinning = ResaonOfWinning::MORE_ADJUSTED_UNITS;
    if (trueIfShowDebugText)
        Log::Write("adjusted units: enemy " + std::to_string(adjustedNumberOfEnemyAIUnits) + ", human " +
                   std::to_string(adjustedNumberOfHumanUnits) + ": " + Verdict(w));
    return w;
}

// Compares the share of fighters among each side's existing units; queued units do not count. With
// 8 fighters of 20 the opponent has 0.4, and if the player has 1 of 20, or 0.05, the opponent is
// ahead. Shares between the limits, such as 0.2 for the opponent, give no verdict.
WhoIsWinning CurrentGameSituation::DetermineWhoIsWinningByMilitaryPercent(bool trueIfShowDebugText) {
    WhoIsWinning w = WhoIsWinning::NOONE_IS_WINNING;
    // Shares of small armies say little; they keep their last values.
    if (totalNumberOfHumanUnits >= 16 && totalNumberOfEnemyAIUnits >= 16) {
        playerMilitaryPercent =
            static_cast<float>(Entry(humanExistingUnitsNumberByPurposeDictionary, kFighters)) /
            static_cast<float>(totalNumberOfHumanUnits);
        enemyMilitaryPercent =
            static_cast<float>(Entry(enemyAIExistingUnitsNumberByPurposeDictionary, kFighters)) /
            static_cast<float>(totalNumberOfEnemyAIUnits);
        if (enemyMilitaryPercent > enemyMilitaryPercentAboveWhichEnemyIsWinning &&
            playerMilitaryPercent < 0.1f)
            w = WhoIsWinning::ENEMY_AI_IS_WINNING;
        else if (enemyMilitaryPercent <= enemyMilitaryPercentAtOrBelowWhichPlayerIsWinning &&
                 playerMilitaryPercent > 0.25f)
            w = WhoIsWinning::HUMAN_PLAYER_IS_WINNING;
    }
    if (w != WhoIsWinning::NOONE_IS_WINNING) reasonOfWinning = ResaonOfWinning::MILITARY_PERCENT;
    if (trueIfShowDebugText)
        Log::Write("military percent: enemy " + std::to_string(enemyMilitaryPercent) + ", human " +
                   std::to_string(playerMilitaryPercent) + ": " + Verdict(w));
    return w;
}
