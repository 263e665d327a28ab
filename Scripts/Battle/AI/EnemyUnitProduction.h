#pragma once
#include "Data/Enums.h"

class BaseScript;

// Every second: fighters for a besieged base, otherwise the purpose the opponent lacks most, queued
// through the base's production slots as a player's tap queues them.
class EnemyUnitProduction {
public:
    static constexpr int numberOfQueueAttemptsPerSecond = 10;

    static void ProduceUnitsDependingOnCurrentSituation();
    // The opponent's base hit within the last 15 s with the lowest health; null when none.
    static BaseScript* FindAttackedBaseWithLowestHealth();
    static UnitPurpose GetUnitPurposeThatIsNeededMost();
    static int GetDesiredNumberOfUnitsOfThisPurpose(UnitPurpose unitPurpose);
    // Taps the first slot making that purpose ten times; each tap queues a unit while the faction
    // can pay for it.
    static void ProduceUnitsOfThisPurposeInThisBase(BaseScript* base, UnitPurpose unitPurpose);
};
