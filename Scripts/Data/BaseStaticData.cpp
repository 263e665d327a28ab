/*
 * Chooses the currency of a base upgrade: energy if the type's flag is set, otherwise the resource
 * the faction upgrades its units with.
 */
#include "Data/BaseStaticData.h"

#include "Data/UnitStaticData.h"

ResourceType BaseStaticData::GetResourceTypeToMakeThisBaseUpgrade(BaseUpgradeType baseUpgradeType,
                                                                  Faction faction) {
    if (TrueIfUpgradeCostsEnergyFalseIfSecondResource[baseUpgradeType]) return ResourceType::ENERGY;
    return UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(faction);
}
