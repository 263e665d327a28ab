/*
 * Sets the flag behind the delivery bonus from the home base's health; without a home base or its
 * data it is off.
 */
#include "Battle/Items/Units/Robots/LoaderRobot2.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"

void LoaderRobot2::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    EnergyCollector::SetUnitSpecialStatusConditionModsTrueOrFalse();
    const BaseScript* home = HomeBaseScript();
    specialConditionForMutatedUnitIsActive =
        home && home->itemData && home->itemData->currentHealth >= home->itemData->maxHealth;
}
