#include "Data/BaseStaticData.h"

#include "Data/UnitStaticData.h"

ResourceType BaseStaticData::GetResourceTypeToMakeThisBaseUpgrade(BaseUpgradeType baseUpgradeType, Faction faction) {
    if (TrueIfUpgradeCostsEnergyFalseIfSecondResource[baseUpgradeType]) return ResourceType::ENERGY;
    return UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(faction);
}

std::string ToString(BaseUpgradeType baseUpgradeType) {
    switch (baseUpgradeType) {
        case BaseUpgradeType::BASE_HP: return "BASE_HP";
        case BaseUpgradeType::BASE_PRODUCTION_SPEED: return "BASE_PRODUCTION_SPEED";
        case BaseUpgradeType::BASE_NUMBER_OF_UNITS: return "BASE_NUMBER_OF_UNITS";
    }
    return std::to_string(static_cast<int32_t>(baseUpgradeType));
}
