#include "Battle/Items/Units/Robots/MinerRobot1.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"

void MinerRobot1::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    MinerUnit::SetUnitSpecialStatusConditionModsTrueOrFalse();
    const BaseScript* home = HomeBaseScript();
    // A turret is a cannon or a rocket launcher in a used slot.
    specialConditionForMutatedUnitIsActive =
        home && home->baseData &&
        (home->baseData->HoldsThisArtifactInAUsedSlot(ArtifactType::TURRET_CANNON) ||
         home->baseData->HoldsThisArtifactInAUsedSlot(ArtifactType::TURRET_ROCKET_LAUNCHER));
}
