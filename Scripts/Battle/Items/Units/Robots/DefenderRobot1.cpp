/*
 * Puts a flat 1 on top of the multiplied defender damage, depending on how many robot bases are
 * listed.
 */
#include "Battle/Items/Units/Robots/DefenderRobot1.h"

#include "Data/BattleData.h"

int DefenderRobot1::GetModifiedDamage() {
    return DefenderRobot::GetModifiedDamage() + (specialConditionForMutatedUnitIsActive ? 1 : 0);
}

void DefenderRobot1::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    DefenderRobot::SetUnitSpecialStatusConditionModsTrueOrFalse();
    // Exactly one: with no base left the bonus is off too.
    specialConditionForMutatedUnitIsActive =
        BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, Faction::ROBOT).size() == 1;
}
