/*
 * Answers the quit question directly: neither handler saves game data before it acts.
 */
#include "Menu/ManMenuAndButtons/QuitGamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"

void QuitGamePanel::OKClicked() {
    engine::Platform::Quit();
}

void QuitGamePanel::CancelClicked() {
    gameObject()->SetActive(false);
}
