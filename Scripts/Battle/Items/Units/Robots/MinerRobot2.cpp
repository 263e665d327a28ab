/*
 * Looks through the robot bases for one, other than the miner's home, that has miners among its
 * chosen unit types.
 */
#include "Battle/Items/Units/Robots/MinerRobot2.h"

#include <algorithm>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Data/BattleData.h"

void MinerRobot2::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    MinerUnit::SetUnitSpecialStatusConditionModsTrueOrFalse();
    for (const ObjectRef& b :
         BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, Faction::ROBOT)) {
        engine::GameObject* g = b.get();
        const BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
        // The home base is skipped, since its own choice of miners must not earn the bonus.
        if (!base || !base->baseData || b == homeBase) continue;
        const auto& chosen = base->baseData->arrayOfChosenUnitTypes;
        if (std::find(chosen.begin(), chosen.end(), UnitType::ROBOT_MINER) != chosen.end()) {
            specialConditionForMutatedUnitIsActive = true;
            // One such base is enough, so the search stops.
            return;
        }
    }
}
