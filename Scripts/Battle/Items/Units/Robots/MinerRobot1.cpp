/*
 * Sets the flag behind the delivery bonus by asking whether the home base has a turret; no home
 * base means no bonus.
 */
#include "Battle/Items/Units/Robots/MinerRobot1.h"

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"

void MinerRobot1::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    MinerUnit::SetUnitSpecialStatusConditionModsTrueOrFalse();
    const BaseScript* home = HomeBaseScript();
    specialConditionForMutatedUnitIsActive = home && ArtifactStaticData::TrueIfBaseHasTurret(home);
}
