/*
 * Carries the opponent's state between calls and through the battle save: when its timed work is
 * next due, how often it was helped or slowed down, and which resource it uses beside energy.
 * EnemyCheating raises the two counters and checks them against its limits.
 */
#pragma once
#include <cstdint>

#include "Data/Enums.h"

// The computer opponent's saved record. The timers are absolute battle-clock times, so a resumed battle
// keeps the opponent's rhythm.
struct EnemyAIData {
    float timer_1_seconds = 0;
    float timer_10_seconds = 0;
    // Starts at 10 and not at 0 like the other two timers.
    float timer_90_seconds = 10;
    bool allAIBasesWereDestroied = false;
    int32_t numberOtTimesEnemyWasHelpedByResources = 0;
    int32_t numberOtTimesEnemyWasSlowedDownByTakingAwayResources = 0;
    // EnemyCheating gives or takes this one along with energy.
    ResourceType secondResourceType = ResourceType::ENERGY;

    bool operator==(const EnemyAIData&) const = default;
};

constexpr const char* NrbfName(EnemyAIData*) {
    return "EnemyAIData";
}

// A field added to the struct needs a line here too, or the archive never sees it.
template <class Ar>
void Bind(Ar& ar, EnemyAIData& v) {
    ar("timer_1_seconds", v.timer_1_seconds);
    ar("timer_10_seconds", v.timer_10_seconds);
    ar("timer_90_seconds", v.timer_90_seconds);
    ar("allAIBasesWereDestroied", v.allAIBasesWereDestroied);
    ar("numberOtTimesEnemyWasHelpedByResources", v.numberOtTimesEnemyWasHelpedByResources);
    ar("numberOtTimesEnemyWasSlowedDownByTakingAwayResources",
       v.numberOtTimesEnemyWasSlowedDownByTakingAwayResources);
    ar("secondResourceType", v.secondResourceType);
}
