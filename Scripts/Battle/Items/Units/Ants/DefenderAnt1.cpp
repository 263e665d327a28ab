/*
 * Makes the unit abandon a chase that leads too far from home, adds flat damage and takes its
 * targets from the base finder's berserker search.
 */
#include "Battle/Items/Units/Ants/DefenderAnt1.h"

#include "Battle/Items/Units/Generic/ClosestUnitsFinder.h"
#include "Data/BattleData.h"
#include "HelperMethods.h"

void DefenderAnt1::Update() {
    DefenderAnt::Update();
    if (!isInitiated || IsDead()) return;
    CheckIfTargetUnitIsCloseIfTimer();
}

void DefenderAnt1::CheckIfTargetUnitIsCloseIfTimer() {
    if (!unitData || unitData->unitState() != UnitState::MOVING_TO_TARGET_ENEMY_UNIT) return;
    const float now = BattleData::timeSinceRoundStart;
    // Checks at most once per second of round time, so a target can be past the leash briefly
    // before it is dropped.
    if (!(timeToCheckItTargetUnitIsClose < now)) return;
    timeToCheckItTargetUnitIsClose = now + 1;
    engine::GameObject* target = targetEnemyUnit.get();
    engine::GameObject* home = homeBase.get();
    if (!target || !home) return;
    // The leash runs from home to the target, not to this unit: 15 is still allowed.
    if (HelperMethods::GetDistanceBetweenTwoGameObjectsIgnoringZCoordinate(target, home) <=
        leashRadiusFromHome)
        return;
    // Cleared first, so the restarted state does not begin with the abandoned target.
    targetEnemyUnit = nullptr;
    SetUnitStateToThis(UnitState::STARTING, "CheckIfTargetUnitIsCloseIfTimer");
    SwitchStateBasedOnCurrentState();
}

int DefenderAnt1::GetModifiedDamage() {
    // Added after the near-home factor, so these 2 are not multiplied.
    return DefenderAnt::GetModifiedDamage() + 2;
}

Item::ObjectRef DefenderAnt1::GetFighterEnemyUnitNearThisBase(ObjectRef base1) {
    ClosestUnitsFinder* finder = UnitFinderOfThisBase(base1);
    return finder ? finder->GetBerserkerEnemy() : ObjectRef{};
}
