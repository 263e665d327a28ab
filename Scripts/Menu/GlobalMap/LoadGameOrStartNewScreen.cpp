/*
 * Fills the screen that offers a saved battle or a fresh start, and sends the player on from it.
 * ShowLoadOrStartNewGameScreen stores the save and the level number that the load and new buttons
 * later act on, so it has to run each time the screen is opened for a level. Loading passes the
 * save to BattleLevelLoader in a callback of the screen switch. Starting anew leads to the first
 * sandbox editor page or to the level settings, depending on the level number.
 */
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"

#include <string>

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/SaveLoad/BattleLevelLoader.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "NamesHolder.h"
#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;

namespace {
// Titles are written in capitals, as the language writes them.
std::string UpperCase(const std::string& text) {
    return TextController111::ToUpperForLanguage(text, CurrentTextLanguageID());
}
}  // namespace

// Null when NamesHolder gives no such screen, so callers test the result before use.
LoadGameOrStartNewScreen* LoadGameOrStartNewScreen::Find() {
    GameObject* screen = NamesHolder::Get(&NamesHolder::LoadGameOrStartNewGameScreen);
    return screen ? screen->GetComponentInChildren<LoadGameOrStartNewScreen>(true) : nullptr;
}

void LoadGameOrStartNewScreen::ShowLoadOrStartNewGameScreen(std::shared_ptr<SerializedLevelData> save,
                                                            int id) {
    serializedLevelData = std::move(save);
    levelID = id;
    ShowLevelTextAndProperBackground();
}

void LoadGameOrStartNewScreen::ShowLevelTextAndProperBackground() {
    // Level numbers count from zero while titles count from one: levelID 4 is shown with the
    // number 5. The sandbox number is replaced by a word of its own.
    const bool sandbox = levelID == MapDataArraysLoaderFromMapTexture::sandboxLevelID;
    const std::string title = UpperCase(sandbox ? TranslationData::GetTextBasedOnTextID("sandbox")
                                                : TranslationData::GetTextBasedOnTextID("level") + " " +
                                                      std::to_string(levelID + 1));
    if (engine::TextLabel* t = levelTitleText.get()) t->text = title;
    if (engine::TextLabel* t = levelTitleShadowText.get()) t->text = title;
    // The two holders get opposite states, so one background is shown at a time.
    if (GameObject* g = sandboxBackgroundHolder.get()) g->SetActive(sandbox);
    if (GameObject* g = normalBackgroundHolder.get()) g->SetActive(!sandbox);
}

void LoadGameOrStartNewScreen::LoadButtonPressed() {
    MenuManager* menu = MenuManager::Instance();
    if (!menu || !serializedLevelData) return;
    // Rebuilt once the battle screen is live, behind the black of the fade.
    std::shared_ptr<SerializedLevelData> save = serializedLevelData;
    // The callback holds its own shared pointer, so the save stays alive until it runs, even if
    // this screen is given another one meanwhile.
    menu->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::battleScreen), true,
                             [save] { BattleLevelLoader::LoadLevel(save); });
}

void LoadGameOrStartNewScreen::NewButtonPressed() {
    MenuManager* menu = MenuManager::Instance();
    if (!menu) return;
    if (levelID == MapDataArraysLoaderFromMapTexture::sandboxLevelID) {
        menu->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::SandboxMapEditor1Screen), true);
        if (SandboxMapEditor1* first = SandboxMapEditor1::OfTheScene()) first->Initiate();
        return;
    }
    menu->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::LevelSettingsScreen), true);
    // The settings screen is filled after the switch to it and takes over the level number chosen
    // here.
    if (LevelSettingsScreen* settings = LevelSettingsScreen::Find())
        settings->ShowLevelSettingsScreen(levelID);
}

void LoadGameOrStartNewScreen::BackButtonPressed() {
    if (MenuManager* menu = MenuManager::Instance())
        menu->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::globalMapScreen), true);
}
