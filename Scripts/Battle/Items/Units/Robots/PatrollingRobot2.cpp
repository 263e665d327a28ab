/*
 * Counts finished patrol legs and turns the count into a flat extra point, which adds to the
 * patrol's own bonus.
 */
#include "Battle/Items/Units/Robots/PatrollingRobot2.h"

void PatrollingRobot2::SwitchStateWhenMovingToPatrollingWaypoint() {
    // Counted before the base call, which picks the next leg and may change secondBase.
    if (secondBase.get()) ++numberOfVisitedBases;
    PatrollingUnit::SwitchStateWhenMovingToPatrollingWaypoint();
}

void PatrollingRobot2::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    // Three visits are not enough; the fourth turns the bonus on.
    PatrollingUnit::SetUnitSpecialStatusConditionModsTrueOrFalse();
    // Once on, it stays on: the count only grows.
    specialConditionForMutatedUnitIsActive = numberOfVisitedBases > visitsBeforeBonus;
}

int PatrollingRobot2::GetModifiedDamage() {
    return PatrollingUnit::GetModifiedDamage() + (specialConditionForMutatedUnitIsActive ? 1 : 0);
}
