/*
 * Sets the flag behind the delivery bonus from the human's unit counts.
 */
#include "Battle/Items/Units/Robots/LoaderRobot1.h"

#include "Battle/AI/CurrentGameSituation.h"
#include "Data/BattleData.h"

void LoaderRobot1::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    EnergyCollector::SetUnitSpecialStatusConditionModsTrueOrFalse();
    const CurrentGameSituation* s = BattleData::currentGameSituation.get();
    // With no situation to read, the flag keeps its last value.
    if (!s) return;
    const auto& counts = s->humanExistingUnitsNumberByPurposeDictionary;
    auto it = counts.find(UnitPurpose::SECOND_RESOURCE_COLLECTOR);
    // A purpose missing from the table means the same as a count of 0.
    specialConditionForMutatedUnitIsActive = it == counts.end() || it->second == 0;
}
