/*
 * Keeps the delivery condition on while the home base's chosen unit types include nothing but
 * second-resource collectors.
 */
#include "Battle/Items/Units/Ants/AntWater2.h"

#include <algorithm>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Data/UnitStaticData.h"

void AntWater2::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    WaterUnit::SetUnitSpecialStatusConditionModsTrueOrFalse();
    const BaseScript* home = HomeBaseScript();
    // A missing base or base data counts as the condition being met.
    if (!home || !home->baseData) {
        specialConditionForMutatedUnitIsActive = true;
        return;
    }
    const auto& chosen = home->baseData->arrayOfChosenUnitTypes;
    // Empty slots are ignored, so a base with nothing chosen also qualifies.
    specialConditionForMutatedUnitIsActive = std::all_of(chosen.begin(), chosen.end(), [](UnitType t) {
        return t == UnitType::NULL_ ||
               UnitStaticData::GetUnitPurposeForThisUnitType(t) == UnitPurpose::SECOND_RESOURCE_COLLECTOR;
    });
}
