/*
 * Trades lifetime for damage: each strike adds 2 after the base multiplier, and the kill count
 * decides when the unit dies.
 */
#include "Battle/Items/Units/Robots/DefenderRobot2.h"

int DefenderRobot2::GetModifiedDamage() {
    return DefenderRobot::GetModifiedDamage() + (specialConditionForMutatedUnitIsActive ? 2 : 0);
}

void DefenderRobot2::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    DefenderRobot::SetUnitSpecialStatusConditionModsTrueOrFalse();
    specialConditionForMutatedUnitIsActive = true;
}

bool DefenderRobot2::TryToDealDamageAndReturnTrueIfTargetDied(ObjectRef targetObject,
                                                              engine::Vec2 impactForce1) {
    // The kind of target is read before the strike, which may remove it.
    engine::GameObject* g = targetObject.get();
    const bool isUnit = g && g->GetComponent<Unit>();
    const bool died = DefenderRobot::TryToDealDamageAndReturnTrueIfTargetDied(targetObject, impactForce1);
    if (died && isUnit) ++numberOfKilledUnits;
    // The kill that takes the count from 1 to 2 ends the unit; destroyed buildings do not count.
    if (numberOfKilledUnits > 1) DoThisWhenHealthIsZero();
    return died;
}
