/*
 * Marks the chosen language in the list and handles the way back to the preferences. RefreshPanel
 * only moves the mark to the stored language's text; BackButonClicked restarts the preferences
 * panel, saves the game data, refreshes that panel and then hides this one.
 */
#include "Menu/LanguageScreen/LanguagePanel.h"

#include <algorithm>

#include "Data/SaveLoad/GameData.h"
#include "Menu/MenuUI/PreferencesPanel.h"
#include "NamesHolder.h"

using engine::GameObject;

void LanguagePanel::RefreshPanel() {
    if (!selectionSprite || arrayOfTexts.empty()) return;
    GameData* g = GameData::Instance();
    int id = g && g->gameDataValues ? g->gameDataValues->languageID : 1;
    // Language 5 gives index 3; 1 gives -1, raised to 0, and numbers past the list land on the
    // last entry.
    int index = std::clamp(id - 2, 0, static_cast<int>(arrayOfTexts.size()) - 1);
    GameObject* text = arrayOfTexts[index].get();
    if (!text) text = arrayOfTexts.front().get();  // a number without a button of its own
    if (!text) return;
    engine::Vec3 p = text->transform().position();
    p.z += 0.05f;  // just behind the text
    selectionSprite->transform().SetPosition(p);
}

void LanguagePanel::BackButonClicked() {
    GameObject* prefs = NamesHolder::Get(&NamesHolder::preferencesPanel);
    if (prefs) {
        prefs->SetActive(false);
        prefs->SetActive(true);
    }
    if (GameData* g = GameData::Instance()) g->SaveGameData2();
    if (prefs)
        if (auto* panel = prefs->GetComponent<PreferencesPanel>()) panel->RefreshScreen();
    gameObject()->SetActive(false);
}
