/*
 * Evens out the midgame by moving resources to or from the computer opponent according to the
 * latest verdict in CurrentGameSituation. Each round first passes its limits, then raises a
 * counter in EnemyAIData and changes energy and the second resource. Limits depend on level and
 * difficulty; amounts also grow with battle time. The running sums of what was moved go back into
 * the situation record.
 */
#include "Battle/AI/EnemyCheating.h"

#include <algorithm>
#include <cmath>

#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/AI/EnemyAIData.h"
#include "Data/BattleData.h"

namespace {
// A multiplication followed by trunc, in float as the tables are tuned.
int Factor(int value, float factor) {
    // Truncates at every step, so chained factors differ from their product taken once: 19 * 0.7
    // gives 13, and 13 * 0.7 gives 9.
    return static_cast<int>(std::trunc(static_cast<float>(value) * factor));
}

// 0 below level 22, 1 from there on.
int LevelStep() {
    // The clamp is needed from level 44 on, where the integer division gives 2.
    return std::clamp(BattleData::currentLevelID / 22, 0, 1);
}

// Grows by one for every two and a half levels: 15 at level 0, 19 at level 10.
int BaseLimit() {
    return static_cast<int>(std::trunc(static_cast<float>(BattleData::currentLevelID) / 2.5f)) + 15;
}

bool IsSecondResource(ResourceType r) {
    return r == ResourceType::ORE || r == ResourceType::WATER;
}
}  // namespace

// Does nothing in the opening, in the endgame, or while nobody is winning.
void EnemyCheating::CheatDependingOnWhoIsWinning(EnemyAIData& data) {
    const auto& situation = BattleData::currentGameSituation;
    if (!situation || situation->gameStage != GameStage::MIDGAME) return;
    if (situation->whoIsWinning == WhoIsWinning::ENEMY_AI_IS_WINNING) TakeAwayResourcesFromEnemy(data);
    if (situation->whoIsWinning == WhoIsWinning::HUMAN_PLAYER_IS_WINNING) GiveResourcesToEnemy(data);
}

void EnemyCheating::TakeAwayResourcesFromEnemy(EnemyAIData& data) {
    const Faction enemy = BattleData::enemyAIFaction;
    if (data.numberOtTimesEnemyWasSlowedDownByTakingAwayResources >=
        GetMaxNumberOfTimesResourcesCanBeTakenAway())
        return;
    // Energy may go into debt, but at -100 or lower no further round is taken. The check comes
    // before the counter, so a refused round does not use up the limit.
    if (BattleData::GetResourceValue(ResourceType::ENERGY, enemy) < -99) return;
    // Counts rounds, not resources: one round covers both entries of the loop.
    ++data.numberOtTimesEnemyWasSlowedDownByTakingAwayResources;
    for (ResourceType r : {ResourceType::ENERGY, data.secondResourceType}) {
        const int amount = GetAmountOfResourceToTakeAway(r);
        BattleData::ChangeResourceByThisAmount(-amount, r, enemy);
        if (BattleData::currentGameSituation)
            BattleData::currentGameSituation->sumOfAllEnergyThatWasTakenFromEnemyAI -= amount;
    }
}

void EnemyCheating::GiveResourcesToEnemy(EnemyAIData& data) {
    const Faction enemy = BattleData::enemyAIFaction;
    // Help comes only while the opponent has less than 60 energy, however far the player is ahead.
    if (BattleData::GetResourceValue(ResourceType::ENERGY, enemy) >= 60) return;
    if (data.numberOtTimesEnemyWasHelpedByResources >= GetMaxNumberOfTimesResourcesCanBeGiven()) return;
    ++data.numberOtTimesEnemyWasHelpedByResources;
    for (ResourceType r : {ResourceType::ENERGY, data.secondResourceType}) {
        const int amount = GetAmountOfResourceToGive(r);
        BattleData::ChangeResourceByThisAmount(amount, r, enemy);
        if (BattleData::currentGameSituation)
            BattleData::currentGameSituation->sumOfALLEnergyThatEnemyAIWasGivenAsHelp += amount;
    }
}

// At level 10 the base limit of 19 becomes 76 on EASY, 38 on MEDIUM and 11 on HARD.
int EnemyCheating::GetMaxNumberOfTimesResourcesCanBeTakenAway() {
    const int m = BaseLimit();
    switch (BattleData::difficulty) {
        case Difficulty::EASY:
            return 4 * m;
        case Difficulty::MEDIUM:
        case Difficulty::VERY_HARD:
            return 2 * m;
        case Difficulty::HARD:
            return Factor(m, 0.6f);
    }
    return m;
}

// Runs the opposite way to the limit for taking: at level 10 it is 9 on EASY, 13 on MEDIUM and 38
// on HARD.
int EnemyCheating::GetMaxNumberOfTimesResourcesCanBeGiven() {
    const int m = BaseLimit();
    switch (BattleData::difficulty) {
        case Difficulty::EASY:
            return Factor(Factor(m, 0.7f), 0.7f);
        case Difficulty::MEDIUM:
        case Difficulty::VERY_HARD:
            return Factor(m, 0.7f);
        case Difficulty::HARD:
            return 2 * m;
    }
    return m;
}

// Example for the second resource at level 22 on EASY after 480 s: 6 - 2 = 4, times 1.4 is 5 after
// truncation, times 480 / 240 is 10. Any other kind of resource gives 0.
int EnemyCheating::GetAmountOfResourceToTakeAway(ResourceType resourceType) {
    const int step = LevelStep();
    int amount = 0;
    if (resourceType == ResourceType::ENERGY)
        amount = 30 - 10 * step;
    else if (IsSecondResource(resourceType))
        amount = 6 - 2 * step;
    else
        return 0;
    switch (BattleData::difficulty) {
        case Difficulty::EASY:
            amount = Factor(amount, 1.4f);
            break;
        case Difficulty::HARD:
            amount = Factor(amount, 0.7f);
            break;
        case Difficulty::MEDIUM:
        case Difficulty::VERY_HARD:
            break;
    }
    // The lower bound of 1 keeps the amount whole during the first 240 seconds.
    return Factor(amount, std::max(1.f, BattleData::timeSinceRoundStart / 240.f));
}

// Here the level step raises the amount. Energy at level 22 on HARD after 360 s: 30 + 80 = 110,
// times 1.5 is 165, times 360 / 180 is 330.
int EnemyCheating::GetAmountOfResourceToGive(ResourceType resourceType) {
    const int step = LevelStep();
    int amount = 0;
    if (resourceType == ResourceType::ENERGY)
        amount = 30 + 80 * step;
    else if (IsSecondResource(resourceType))
        amount = 3 + 42 * step;
    else
        return 0;
    switch (BattleData::difficulty) {
        case Difficulty::EASY:
            amount = Factor(Factor(amount, 0.4f), 0.6f);
            break;
        case Difficulty::MEDIUM:
        case Difficulty::VERY_HARD:
            amount = Factor(amount, 0.6f);
            break;
        case Difficulty::HARD:
            amount = Factor(amount, 1.5f);
            break;
    }
    // Divides by 180 and not 240, so help grows faster with time than what is taken away.
    return Factor(amount, std::max(1.f, BattleData::timeSinceRoundStart / 180.f));
}
