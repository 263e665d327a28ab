/*
 * Handles both answers to the quit question: tear the level down and switch to the menu, or resume
 * at the chosen speed.
 */
#include "Battle/UI/TopPanel/QuitToMenuPanel.h"

#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Data/BattleData.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "NamesHolder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

void QuitToMenuPanel::OKClicked() {
    if (BattleLevelCreator* creator = BattleLevelCreator::Instance()) creator->DestroyLevel();
    engine::GameObject* menu = NamesHolder::Get(&NamesHolder::mainMenuScreen);
    // With no menu screen the search is skipped and the manager stays null, which leads to the
    // quit below.
    MenuManager* manager = menu ? engine::World::FindObjectOfType<MenuManager>(true) : nullptr;
    if (!manager) {
        engine::Platform::Quit();
        return;
    }
    manager->SwitchScreenToThis(menu, false);
}

void QuitToMenuPanel::CancelClicked() {
    engine::Time::SetTimeScale(BattleData::timeScale);
    gameObject()->SetActive(false);
}
