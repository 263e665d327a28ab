/*
 * Runs the sandbox buttons of a battle by arming one bonus at a time. Each click goes through
 * TryToArm, which refuses when the input is busy, and otherwise stores the bonus in a static
 * field, places the cancel button and puts the input into its waiting state. Only after a
 * successful arming does a click open its panel or show its message. Enabling the panel closes the
 * sub-panels and clears the button flags.
 */
#include "Menu/GlobalMap/Sandbox/SandboxBattlePanel.h"

#include "Battle/InputStatesChanger.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Menu/GlobalMap/Sandbox/SandboxUnitsPanel.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "engine/render/SpriteRenderer.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& g, bool shown) {
    if (engine::GameObject* o = g.get()) o->SetActive(shown);
}
}  // namespace

SandboxBattlePanel* SandboxBattlePanel::OfTheScene() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::SandboxBattlePanel);
    return g ? g->GetComponent<SandboxBattlePanel>() : nullptr;
}

// The base class is enabled first; then the row starts with no sub-panel open and no button
// marked, whatever was left from an earlier use.
void SandboxBattlePanel::OnEnable() {
    BattlePanel::OnEnable();
    SetShown(sandboxResourcesPanel, false);
    if (engine::GameObject* units = sandboxUnitsPanel.get())
        if (auto* panel = units->GetComponent<SandboxUnitsPanel>()) panel->HidePanel();
    ShowChangeSidesButtonOnlyIfProperGameMode();
    SetShown(sandboxChangeSidesPanel, false);
    thisButtonIsActivated = {};
}

void SandboxBattlePanel::TurnOffAllSandboxPanels() {
    SetShown(sandboxResourcesPanel, false);
    if (engine::GameObject* units = sandboxUnitsPanel.get())
        if (auto* panel = units->GetComponent<SandboxUnitsPanel>()) panel->HidePanel();
    thisButtonIsActivated = {};
}

void SandboxBattlePanel::ShowChangeSidesButtonOnlyIfProperGameMode() {
    // Swapping sides needs a computer opponent to swap with, so the button is hidden in the other
    // battle types.
    SetShown(arrayOfButtons[0], BattleData::battleType == BattleType::PLAYER_VS_AI);
}

// The button number indexes both the frames and the activation flags, in the order of
// arrayOfButtons. False means nothing was changed, and the caller must then open nothing.
bool SandboxBattlePanel::TryToArm(int button, SandboxBonusType bonus) {
    const PlayerInputState state = BattleData::playerInputState;
    if (state != PlayerInputState::NORMAL && state != PlayerInputState::MANUALLY_CONTROLLING_UNIT)
        return false;
    if (engine::SpriteRenderer* frame = arrayOfButtonFrames[static_cast<std::size_t>(button)])
        ShowCancelPowerButton(frame->transform().position());
    // Stored before the state changes, so whatever reacts to the new state already reads the right
    // bonus.
    sandboxBonusType = bonus;
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS);
    thisButtonIsActivated[static_cast<std::size_t>(button)] = true;
    return true;
}

void SandboxBattlePanel::ClickOnChangePlayerFaction() {
    if (TryToArm(0, SandboxBonusType::CHANGE_SIDES)) SetShown(sandboxChangeSidesPanel, true);
}

void SandboxBattlePanel::ClickOnResourceButton() {
    if (!TryToArm(1, SandboxBonusType::INCREASE_RESOURCE)) return;
    SetShown(sandboxResourcesPanel, true);
    if (Messages* messages = Messages::Instance())
        messages->ShowMessageImmediately(TranslationData::GetTextBasedOnTextID("getResources"), false);
}

void SandboxBattlePanel::ClickOnUnitsButton() {
    if (!TryToArm(2, SandboxBonusType::CREATE_UNIT)) return;
    SetShown(sandboxUnitsPanel, true);
    if (engine::GameObject* units = sandboxUnitsPanel.get())
        if (auto* panel = units->GetComponent<SandboxUnitsPanel>()) panel->ShowPanel();
}

void SandboxBattlePanel::ClickOnDeleteButton() {
    if (!TryToArm(3, SandboxBonusType::DETROY_ITEM)) return;
    if (Messages* messages = Messages::Instance())
        messages->ShowMessageImmediately(TranslationData::GetTextBasedOnTextID("destroyItemSandboxText"),
                                         false);
}

void SandboxBattlePanel::ShowCancelPowerButton(engine::Vec3 globalPowerPos) {
    engine::GameObject* cancel = NamesHolder::Get(&NamesHolder::cancelPowerOrSandboxBonusButton);
    if (!cancel) return;
    // Only x moves: a button at x 5 puts the cancel button at 2.6, at the same height and depth.
    cancel->transform().SetPosition(
        {globalPowerPos.x - cancelButtonShiftToTheLeft, globalPowerPos.y, globalPowerPos.z});
    cancel->SetActive(true);
}

void SandboxBattlePanel::RedrawPanel() {
    const engine::Color c = ColorStaticData::GetBuildingUIButtonColor(BattleData::humanPlayerFaction);
    // Frames start as null pointers, so unassigned ones are skipped.
    for (engine::SpriteRenderer* frame : arrayOfButtonFrames)
        if (frame) frame->color = c;
}
