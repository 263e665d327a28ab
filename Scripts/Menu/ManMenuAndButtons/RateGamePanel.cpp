#include "Menu/ManMenuAndButtons/RateGamePanel.h"

#include "Data/SaveLoad/GameData.h"
#include "Menu/ManMenuAndButtons/MenuOutsideLinks.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"

void RateGamePanel::StopAskingAgain() {
    GameData* store = GameData::Instance();
    if (!store->gameDataValues) return;
    store->gameDataValues->shouldShowRateGame = false;
    store->SaveGameData1();
}

void RateGamePanel::RatePanelNoButton() {
    StopAskingAgain();
    gameObject()->SetActive(false);
}

void RateGamePanel::RatePanelYesButton() {
    StopAskingAgain();
    // The panel stays when the page could not be opened, so the player sees that nothing happened.
    if (engine::Platform::OpenURL(MenuOutsideLinks::appStorePage)) gameObject()->SetActive(false);
}
