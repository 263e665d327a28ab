/*
 * Starts the unit small and, once it has existed longer than secondsBeforeGrowing, enlarges it and
 * raises its health. The grown flag makes this happen once by age.
 */
#include "Battle/Items/Units/Ants/DefenderAnt2.h"

void DefenderAnt2::InitiateWhenDataIsFilled() {
    DefenderAnt::InitiateWhenDataIsFilled();
    // A unit already grown must not be shrunk by another initialisation.
    if (!unitData || IsDead() || grown) return;
    unitData->visualScale = 0.7f;
    gameObject()->transform().SetLocalScale({0.7f, 0.7f, 1});
}

void DefenderAnt2::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    DefenderAnt::SetUnitSpecialStatusConditionModsTrueOrFalse();
    if (!unitData || !isInitiated) return;
    if (!grown && unitData->currentTimeOfExistanceInSeconds > secondsBeforeGrowing) Grow(true);
    specialConditionForMutatedUnitIsActive = grown;
}

void DefenderAnt2::UpdateUnitLevelAndUnitParameters() {
    DefenderAnt::UpdateUnitLevelAndUnitParameters();
    // Reapplies the larger health for the new level, without the animation because the unit is
    // already big.
    if (grown) Grow(false);
}

void DefenderAnt2::Grow(bool showAnimation) {
    grown = true;
    // From the tables, so growing again after an upgrade does not stack.
    SetMaxHealthKeepingTheDamage(static_cast<int>(static_cast<float>(TableHealthAtCurrentLevel()) * 1.5f));
    unitData->visualScale = 1.4f;
    gameObject()->transform().SetLocalScale({1.4f, 1.4f, 1});
    if (showAnimation) ShowAppearAnimation();
}
