/*
 * Doubles health and enlarges the unit for its first 120 seconds, then takes both away. bonusShown
 * remembers what was last applied, so health and scale change only on a switch or after a level
 * update.
 */
#include "Battle/Items/Units/Ants/AttackerAnt2.h"

void AttackerAnt2::InitiateWhenDataIsFilled() {
    AttackerAnt::InitiateWhenDataIsFilled();
    SetUnitSpecialStatusConditionModsTrueOrFalse();
}

void AttackerAnt2::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    AttackerAnt::SetUnitSpecialStatusConditionModsTrueOrFalse();
    if (!unitData || !isInitiated) return;
    specialConditionForMutatedUnitIsActive = unitData->currentTimeOfExistanceInSeconds < secondsOfBonus;
    // An empty bonusShown differs from both true and false, so the first decision is applied
    // either way.
    if (bonusShown != specialConditionForMutatedUnitIsActive)
        ShowBonus(specialConditionForMutatedUnitIsActive);
}

void AttackerAnt2::UpdateUnitLevelAndUnitParameters() {
    AttackerAnt::UpdateUnitLevelAndUnitParameters();
    if (bonusShown) {
        const bool on = *bonusShown;
        // With the old state cleared, ShowBonus reapplies the bonus without playing the appear
        // animation.
        bonusShown.reset();
        ShowBonus(on);
    }
}

void AttackerAnt2::ShowBonus(bool on) {
    const bool aSwitch = bonusShown.has_value();
    bonusShown = on;
    // Health from the tables, so a restored record that already carries the bonus keeps it as it is.
    SetMaxHealthKeepingTheDamage(on ? 2 * TableHealthAtCurrentLevel() : TableHealthAtCurrentLevel());
    unitData->visualScale = on ? 1.4f : 0.9f;
    gameObject()->transform().SetLocalScale({unitData->visualScale, unitData->visualScale, 1});
    if (aSwitch) ShowAppearAnimation();
}
