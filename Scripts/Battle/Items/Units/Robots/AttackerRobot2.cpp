/*
 * Counts the units it kills and drops its flat extra point of damage once that count leaves zero.
 */
#include "Battle/Items/Units/Robots/AttackerRobot2.h"

int AttackerRobot2::GetModifiedDamage() {
    return AttackerRobot::GetModifiedDamage() + (specialConditionForMutatedUnitIsActive ? 1 : 0);
}

void AttackerRobot2::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    AttackerRobot::SetUnitSpecialStatusConditionModsTrueOrFalse();
    specialConditionForMutatedUnitIsActive = numberOfKilledUnits == 0;
}

bool AttackerRobot2::TryToDealDamageAndReturnTrueIfTargetDied(ObjectRef targetObject,
                                                              engine::Vec2 impactForce1) {
    // Looked up before the strike, as a killed target may no longer be there to ask.
    engine::GameObject* g = targetObject.get();
    const bool isUnit = g && g->GetComponent<Unit>();
    const bool died = AttackerRobot::TryToDealDamageAndReturnTrueIfTargetDied(targetObject, impactForce1);
    if (died && isUnit) {
        ++numberOfKilledUnits;
        // Refreshed at once, so the next strike already goes without the bonus.
        SetUnitSpecialStatusConditionModsTrueOrFalse();
    }
    return died;
}
