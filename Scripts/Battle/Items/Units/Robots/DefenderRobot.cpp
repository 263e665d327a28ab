/*
 * Works from a stored flag: the refresh measures the distance to the home base, and the damage
 * calculation reads the result.
 */
#include "Battle/Items/Units/Robots/DefenderRobot.h"

int DefenderRobot::GetModifiedDamage() {
    const int attack = FighterUnit::GetModifiedDamage();
    return specialConditionForBaseUnitIsActive ? OneAndAHalfTimes(attack) : attack;
}

void DefenderRobot::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    FighterUnit::SetUnitSpecialStatusConditionModsTrueOrFalse();
    // Without a home base there is no bonus.
    specialConditionForBaseUnitIsActive = homeBase.get() && PlaneDistanceTo(homeBase) <= nearHomeRadius;
}
