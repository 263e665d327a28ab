/*
 * The condition refresh stores whether the target building is near, and the damage calculation
 * only reads that flag.
 */
#include "Battle/Items/Units/Robots/AttackerRobot.h"

int AttackerRobot::GetModifiedDamage() {
    const int attack = FighterUnit::GetModifiedDamage();
    return specialConditionForBaseUnitIsActive ? OneAndAHalfTimes(attack) : attack;
}

void AttackerRobot::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    FighterUnit::SetUnitSpecialStatusConditionModsTrueOrFalse();
    // A target that is gone turns the flag off before any distance is measured.
    specialConditionForBaseUnitIsActive =
        targetEnemyBuilding.get() && PlaneDistanceTo(targetEnemyBuilding) <= nearTargetRadius;
}
