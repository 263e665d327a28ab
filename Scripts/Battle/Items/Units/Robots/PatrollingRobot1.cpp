/*
 * Sharpens the patrol's condition from either base being damaged to both, and uses it at death.
 */
#include "Battle/Items/Units/Robots/PatrollingRobot1.h"

void PatrollingRobot1::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    PatrollingUnit::SetUnitSpecialStatusConditionModsTrueOrFalse();
    specialConditionForMutatedUnitIsActive = BelowMaximumHealth(homeBase) && BelowMaximumHealth(secondBase);
}

void PatrollingRobot1::DoThisWhenHealthIsZero() {
    // Keeps a repeated call from setting off a second blast.
    if (IsDead()) return;
    if (specialConditionForMutatedUnitIsActive) ExplodeUnitAndDealDamageOrHealingToEnemies(3, 0.2f);
    PatrollingUnit::DoThisWhenHealthIsZero();
}
