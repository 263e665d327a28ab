/*
 * Passes damage through OneAndAHalfTimes while the target building is within 15. The distance is
 * tested only when the flag is refreshed, and damage reads the stored flag.
 */
#include "Battle/Items/Units/Ants/AttackerAnt.h"

int AttackerAnt::GetModifiedDamage() {
    const int attack = FighterAnt::GetModifiedDamage();
    return specialConditionForBaseUnitIsActive ? OneAndAHalfTimes(attack) : attack;
}

void AttackerAnt::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    FighterAnt::SetUnitSpecialStatusConditionModsTrueOrFalse();
    specialConditionForBaseUnitIsActive =
        targetEnemyBuilding.get() && PlaneDistanceTo(targetEnemyBuilding) <= nearTargetRadius;
}
