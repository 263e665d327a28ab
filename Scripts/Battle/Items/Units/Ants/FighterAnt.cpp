/*
 * On reaching a patrol waypoint the unit switches to waiting and schedules its next state change.
 */
#include "Battle/Items/Units/Ants/FighterAnt.h"

void FighterAnt::SwitchStateWhenMovingToPatrollingWaypoint() {
    SetUnitStateToThis(UnitState::WAITING_AT_PATROLLING_WAYPOINT,
                       "SwitchStateWhenMovingToPatrollingWaypoint");
    ChangeStateAfterDelay(1);
}
