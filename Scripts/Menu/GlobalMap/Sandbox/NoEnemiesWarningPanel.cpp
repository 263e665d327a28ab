/*
 * Closes the warning on either answer; yes also switches to the third editor page and then
 * initiates it, while no changes nothing else.
 */
#include "Menu/GlobalMap/Sandbox/NoEnemiesWarningPanel.h"

#include "Menu/GlobalMap/Sandbox/SandboxEditorPages.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor3.h"

void NoEnemiesWarningPanel::ClickYesButton() {
    gameObject()->SetActive(false);
    SandboxEditorPages::SwitchTo(&NamesHolder::SandboxMapEditor3Screen);
    if (SandboxMapEditor3* next = SandboxMapEditor3::OfTheScene()) next->Initiate();
}

void NoEnemiesWarningPanel::ClickNoButton() {
    gameObject()->SetActive(false);
}
