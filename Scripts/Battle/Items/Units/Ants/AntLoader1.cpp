/*
 * Switches the mutation's condition by comparing the energy collector counts of the two sides.
 */
#include "Battle/Items/Units/Ants/AntLoader1.h"

#include "Battle/AI/CurrentGameSituation.h"
#include "Data/BattleData.h"

namespace {
// A purpose absent from the map counts as 0.
int CountOf(const std::map<UnitPurpose, int32_t>& counts, UnitPurpose purpose) {
    auto it = counts.find(purpose);
    return it == counts.end() ? 0 : it->second;
}
}  // namespace

void AntLoader1::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    EnergyCollector::SetUnitSpecialStatusConditionModsTrueOrFalse();
    const CurrentGameSituation* s = BattleData::currentGameSituation.get();
    // A tie is enough, so 0 against 0 turns the condition on. Without a situation record it is
    // off.
    specialConditionForMutatedUnitIsActive =
        s && CountOf(s->enemyAIExistingUnitsNumberByPurposeDictionary, UnitPurpose::ENERGY_COLLECTOR) >=
                 CountOf(s->humanExistingUnitsNumberByPurposeDictionary, UnitPurpose::ENERGY_COLLECTOR);
}
