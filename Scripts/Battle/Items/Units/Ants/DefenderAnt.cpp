/*
 * Sets a flag while the unit is within 20 of its home base, and passes damage through
 * OneAndAHalfTimes while it is set.
 */
#include "Battle/Items/Units/Ants/DefenderAnt.h"

int DefenderAnt::GetModifiedDamage() {
    const int attack = FighterAnt::GetModifiedDamage();
    return specialConditionForBaseUnitIsActive ? OneAndAHalfTimes(attack) : attack;
}

void DefenderAnt::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    FighterAnt::SetUnitSpecialStatusConditionModsTrueOrFalse();
    specialConditionForBaseUnitIsActive = homeBase.get() && PlaneDistanceTo(homeBase) <= nearHomeRadius;
}
