/*
 * A click restores normal input, then hides the button itself, since the switch does nothing when
 * already in NORMAL.
 */
#include "Battle/ButtonThatCancelsPowerOrSandboxBonus.h"

#include "Battle/InputStatesChanger.h"
#include "NamesHolder.h"

void ButtonThatCancelsPowerOrSandboxBonus::ClickButton() {
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::NORMAL);
    if (engine::GameObject* g = NamesHolder::Get(&NamesHolder::cancelPowerOrSandboxBonusButton))
        g->SetActive(false);
}
