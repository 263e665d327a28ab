/*
 * Changes the battle's input state by first closing what the other states may have left open, then
 * storing the new state. Each Switch method picks the shared Disactivate steps it needs and leaves
 * out the one for the mode being entered; going to NORMAL runs all three.
 */
#include "Battle/InputStatesChanger.h"

#include "Battle/Items/Item.h"
#include "Battle/Powers/PowersHolder.h"
#include "Data/BattleData.h"
#include "Menu/GlobalMap/Sandbox/SandboxBattlePanel.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"

namespace {
void ShowOrHide(engine::Ref<engine::GameObject> NamesHolder::*field, bool shown) {
    if (engine::GameObject* g = NamesHolder::Get(field)) g->SetActive(shown);
}
}  // namespace

void InputStatesChanger::ChageInputStateToThis(PlayerInputState newState) {
    // Asking for the current state does nothing at all, so no panel is closed or shown again.
    if (newState == BattleData::playerInputState) return;
    switch (newState) {
        case PlayerInputState::NORMAL:
            SwitchStateToNormal();
            break;
        case PlayerInputState::MANUALLY_CONTROLLING_UNIT:
            SwitchStateToUnitControl();
            break;
        case PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER:
            SwitchStateToPower();
            break;
        case PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS:
            SwitchStateToSandbox();
            break;
        default:
            break;
    }
    // Stored last, so code called during the switch still reads the old state.
    BattleData::playerInputState = newState;
}

void InputStatesChanger::SwitchStateToNormal() {
    ShowOrHide(&NamesHolder::cancelPowerOrSandboxBonusButton, false);
    if (Messages* messages = Messages::Instance()) messages->HideMessage();
    DisactivatePowersPanel();
    DisactivateSandboxBonusButtons();
    DisactivateControlledUnit();
    ShowOrHide(&NamesHolder::battleScreenBuildingUIPanel, true);
}

// Leaves the controlled unit alone, as clearing it here would end the very control being entered.
void InputStatesChanger::SwitchStateToUnitControl() {
    ShowOrHide(&NamesHolder::cancelPowerOrSandboxBonusButton, false);
    DisactivateSandboxBonusButtons();
    DisactivatePowersPanel();
}

// Unlike the two switches above, this one and the sandbox one do not hide the cancel button, which
// is needed while waiting for a tap.
void InputStatesChanger::SwitchStateToPower() {
    DisactivateSandboxBonusButtons();
    DisactivateControlledUnit();
}

void InputStatesChanger::SwitchStateToSandbox() {
    DisactivatePowersPanel();
    DisactivateControlledUnit();
}

void InputStatesChanger::DisactivateSandboxBonusButtons() {
    if (SandboxBattlePanel* panel = SandboxBattlePanel::OfTheScene()) panel->TurnOffAllSandboxPanels();
}

void InputStatesChanger::DisactivatePowersPanel() {
    if (PowersHolder* powers = PowersHolder::OnPowersPanel())
        powers->DeselectPower(powers->thisPowerIDWasClickedLast);
}

void InputStatesChanger::DisactivateControlledUnit() {
    engine::GameObject* unit = BattleData::unitThatIsCurrentlyUnderManualControl.get();
    Item* item = unit ? unit->GetComponent<Item>() : nullptr;
    // With no controlled unit it stops here, so an item selected by an ordinary tap stays
    // selected.
    if (!item) return;
    // The unit keeps the orders it already has; only the selection and the panel go.
    item->HideItemInfoBrackets();
    item->HideNameAndHealthPanel();
    BattleData::itemOntheFieldThatIsCurrentlySelectedByTap = nullptr;
    BattleData::unitThatIsCurrentlyUnderManualControl = nullptr;
    ShowOrHide(&NamesHolder::battleScreenUnitContolPanel, false);
}
