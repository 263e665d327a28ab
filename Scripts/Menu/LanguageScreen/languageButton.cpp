/*
 * Writes the chosen language into the progress record and saves it before the panel is switched
 * off, on and refreshed, so the rebuild runs with the new languageID in place.
 */
#include "Menu/LanguageScreen/languageButton.h"

#include "Data/SaveLoad/GameData.h"
#include "Menu/LanguageScreen/LanguagePanel.h"
#include "NamesHolder.h"
#include "engine/core/GameObject.h"

void languageButton::ClickOnThisButton() {
    GameData* g = GameData::Instance();
    // With no GameData instance the click changes nothing.
    if (!g) return;
    g->LoadOrCreateNewGameDataIfItWasNotLoaded();
    g->gameDataValues->languageID = thisButtonLanguageID;
    g->SaveGameData2();
    if (engine::GameObject* panel = NamesHolder::Get(&NamesHolder::languagesPanel)) {
        panel->SetActive(false);
        panel->SetActive(true);
        if (auto* p = panel->GetComponent<LanguagePanel>()) p->RefreshPanel();
    }
    g->gameDataValues->languageWasChangedInMenuBefore = true;
    g->SaveGameData1();
}
