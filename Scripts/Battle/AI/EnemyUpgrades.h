#pragma once
#include "Battle/Items/Buildings/Base/BaseUpgradeType.h"
#include "Data/Enums.h"

class BaseScript;

// The opponent's purchases, paid from its own accounts at the player's prices, and its unit mutations.
class EnemyUpgrades {
public:
    // For every unit kind, a random mutation among those the earlier levels reward (none on EASY, and
    // no berserker defenders).
    static void ChooseAvailableUnitMutationsAtLevelStart();

    // The ten-second attempts, in this order.
    static void UpgradeNumberOfUnitsInBasesWithoutUpgrades();
    static void TryToMakeRandomBaseUpgrade();
    static void TryToMakeRandomUnitPurposeUpgrade();

    // True if bought.
    static bool TryToUpgradeThisBase(BaseScript* base, BaseUpgradeType baseUpgradeType);
    static bool TryToUpgradeThisUnitPurpose(UnitPurpose unitPurpose);
};
