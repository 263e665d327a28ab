/*
 * Adds a flat 1 after the base class has applied its multiplier, so the extra point is not
 * multiplied.
 */
#include "Battle/Items/Units/Robots/AttackerRobot1.h"

#include "Battle/AI/CurrentGameSituation.h"
#include "Data/BattleData.h"

int AttackerRobot1::GetModifiedDamage() {
    return AttackerRobot::GetModifiedDamage() + (specialConditionForMutatedUnitIsActive ? 1 : 0);
}

void AttackerRobot1::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    AttackerRobot::SetUnitSpecialStatusConditionModsTrueOrFalse();
    const CurrentGameSituation* s = BattleData::currentGameSituation.get();
    // Equal base counts give no bonus, nor does an absent situation.
    specialConditionForMutatedUnitIsActive = s && s->numberOfHumanBases < s->numberOfAIEnemyBases;
}
