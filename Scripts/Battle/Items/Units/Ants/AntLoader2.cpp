/*
 * Turns the mutation's condition on while the home base is damaged: 90 of 100 health qualifies,
 * full health or no base does not.
 */
#include "Battle/Items/Units/Ants/AntLoader2.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"

void AntLoader2::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    EnergyCollector::SetUnitSpecialStatusConditionModsTrueOrFalse();
    const BaseScript* home = HomeBaseScript();
    specialConditionForMutatedUnitIsActive =
        home && home->itemData && home->itemData->currentHealth < home->itemData->maxHealth;
}
