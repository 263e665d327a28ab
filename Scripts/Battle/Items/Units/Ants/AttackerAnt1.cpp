/*
 * Ties the unit's life to its target building and adds a fixed bonus to its table health and
 * attack.
 */
#include "Battle/Items/Units/Ants/AttackerAnt1.h"

#include <algorithm>

#include "Data/UnitStaticData.h"

void AttackerAnt1::Update() {
    AttackerAnt::Update();
    if (!isInitiated || IsDead()) return;
    DieIfTargetBaseIsDead();
}

void AttackerAnt1::DieIfTargetBaseIsDead() {
    const bool hasTarget = targetEnemyBuilding.get() != nullptr;
    // The remembered flag tells a lost target from one not yet given; without it a unit still
    // lacking a target would die at once. Clearing the reference counts as a loss too.
    if (targetBaseOnThePreviousFrameHasExisted && !hasTarget) {
        DoThisWhenHealthIsZero();
        return;
    }
    targetBaseOnThePreviousFrameHasExisted = hasTarget;
}

void AttackerAnt1::UpdateUnitLevelAndUnitParameters() {
    AttackerAnt::UpdateUnitLevelAndUnitParameters();
    if (!unitData) return;
    // Whatever promotions it has: the table values plus the mutation's own bonus.
    const int level = std::clamp(unitData->itemLevel, 0, UnitStaticData::numberOfUnitLevels - 1);
    const int type = ToIndex(unitData->unitType);
    // Counting from the tables keeps repeated updates from adding another 10.
    SetMaxHealthKeepingTheDamage(UnitStaticData::unitHealthArray(type, level) + 10);
    unitData->attack = UnitStaticData::unitAttackArray(type, level) + 1;
}
