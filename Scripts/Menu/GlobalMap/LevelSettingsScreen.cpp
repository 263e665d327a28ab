/*
 * Lets the player choose difficulty and faction for a level and starts the battle.
 * ShowLevelSettingsScreen sets the level, its battle type and the last saved choices, and the
 * refresh methods then draw everything from those fields. Each click updates the field and the
 * loaded progress, redraws the part it affects and asks for a save. Play passes the current
 * choices to the level creator, while Back picks its target by whether this is the sandbox level.
 */
#include "Menu/GlobalMap/LevelSettingsScreen.h"

#include <string>

#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/ColorStaticData.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor3.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "NamesHolder.h"
#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "Tutorial/TutorialManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;

namespace {
// Titles are written in capitals, as the language writes them.
std::string UpperCase(const std::string& text) {
    // Goes by the current language because capital letters differ between languages; Turkish, for
    // one, has a dotted capital I.
    return TextController111::ToUpperForLanguage(text, CurrentTextLanguageID());
}
}  // namespace

namespace {

void SetShown(const engine::Ref<GameObject>& g, bool shown) {
    if (GameObject* o = g.get()) o->SetActive(shown);
}

// The title and its shadow are separate labels and must carry the same text.
void SetBoth(engine::TextLabel* a, engine::TextLabel* b, const std::string& text) {
    if (a) a->text = text;
    if (b) b->text = text;
}

}  // namespace

LevelSettingsScreen* LevelSettingsScreen::Find() {
    GameObject* screen = NamesHolder::Get(&NamesHolder::LevelSettingsScreen);
    return screen ? screen->GetComponentInChildren<LevelSettingsScreen>(true) : nullptr;
}

void LevelSettingsScreen::ShowLevelSettingsScreen(int id) {
    levelID = id;
    thisLevelBattleType = MapDataArraysLoaderFromMapTexture::ReturnBattleTypeByAnalyzingTheMapFile(levelID);
    const bool sandbox = levelID == MapDataArraysLoaderFromMapTexture::sandboxLevelID;
    // Level IDs count from 0 and titles from 1, so ID 4 is shown as level 5. The sandbox has a
    // title without a number.
    const std::string title = UpperCase(sandbox ? TranslationData::GetTextBasedOnTextID("sandbox")
                                                : TranslationData::GetTextBasedOnTextID("level") + " " +
                                                      std::to_string(levelID + 1));
    SetBoth(levelText.get(), levelShadowText.get(), title);
    SetShown(sandboxBackgroundHolder, sandbox);
    SetShown(normalBackgroundHolder, !sandbox);
    // Without loaded progress the choices already in the fields stay. This has to come before the
    // refresh, which draws from them.
    if (const GameDataValues* p = GameData::LoadedValues()) {
        difficultySelected = p->lastDifficultyThatPlayerSelectedHimself;
        factionSelected = p->lastFactionThatPlayerSelectedHimself;
    }
    RefreshScreen();
}

void LevelSettingsScreen::RefreshScreen() {
    RefreshDifficultyButtons();
    RefreshFactionButtonsAndTitleText();
}

void LevelSettingsScreen::RefreshDifficultyButtons() {
    const engine::Color dim = ColorStaticData::GetDarkOurlineColor(Faction::ANT);
    for (int i = 0; i < 3; ++i)
        if (engine::SpriteRenderer* r =
                difficultyButtonsSpriteRendererArray[static_cast<std::size_t>(i)].get()) {
            // The button's index is compared with the enum's value, so the array in the scene must
            // follow the order of Difficulty.
            const bool selected = i == static_cast<int>(difficultySelected);
            r->color = selected ? engine::Color::White() : dim;
            // The label stays readable on the white of the chosen button.
            if (auto* label = r->gameObject()->GetComponentInChildren<engine::TextLabel>(true))
                label->color = selected ? dim : engine::Color::White();
        }
}

void LevelSettingsScreen::RefreshFactionButtonsAndTitleText() {
    // Everything is hidden first, then the one group for the battle type is shown, so nothing is
    // left over from the level shown before.
    for (const ObjectRef* g : {&playerVsAiHolder, &towerDefenceHolder, &playerVsAiAndBugsHolder,
                               &noEnemiesHolder, &difficultySelectionGroup})
        SetShown(*g, false);
    switch (thisLevelBattleType) {
        case BattleType::PLAYER_VS_AI:
            ShowPlayerVsAiGroup();
            break;
        case BattleType::TURRET_DEFENCE:
            ShowTurretDefenceGroup();
            break;
        case BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI:
            ShowTurretDefenceAndFightVsAiGroup();
            break;
        case BattleType::NO_ENEMIES:
            ShowNoEnemyGroup();
            break;
    }
    // The enum's name doubles as the text ID, so a change to what ToString returns needs the same
    // change in the translations.
    const std::string type = UpperCase(TranslationData::GetTextBasedOnTextID(ToString(thisLevelBattleType)));
    SetBoth(levelTypeText.get(), levelTypeShadowText.get(), type);
}

// Both arrays are indexed by the value of Faction, with 0 and 1 as the two choices. The chosen
// side gets a white background and its group is shown; the other is dimmed and its group hidden.
void LevelSettingsScreen::ShowFactionChoiceOfGroup(const std::array<ObjectRef, 2>& groups,
                                                   const std::array<SpriteRef, 2>& backgrounds) {
    const engine::Color dim = ColorStaticData::GetDarkOurlineColor(Faction::ANT);
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == static_cast<int>(factionSelected);
        if (engine::SpriteRenderer* b = backgrounds[static_cast<std::size_t>(i)].get())
            b->color = chosen ? engine::Color::White() : dim;
        SetShown(groups[static_cast<std::size_t>(i)], chosen);
    }
}

void LevelSettingsScreen::ShowPlayerVsAiGroup() {
    SetShown(playerVsAiHolder, true);
    SetShown(difficultySelectionGroup, true);
    // This layout has one movable frame instead of two groups: it sits at x 3.91 for the robots
    // and at -3.91 for any other faction.
    if (GameObject* frame = playerVsAiSelectionFrame.get())
        frame->transform().SetLocalPosition({factionSelected == Faction::ROBOT ? 3.91f : -3.91f, 7.83f, 0});
}

void LevelSettingsScreen::ShowTurretDefenceGroup() {
    SetShown(towerDefenceHolder, true);
    SetShown(difficultySelectionGroup, true);
    ShowFactionChoiceOfGroup(towerDefenceAntsOrRobotsGroup, towerDefenceBackground);
}

void LevelSettingsScreen::ShowTurretDefenceAndFightVsAiGroup() {
    SetShown(playerVsAiAndBugsHolder, true);
    SetShown(difficultySelectionGroup, true);
    ShowFactionChoiceOfGroup(playerVsAiAndBugsAntsOrRobotsGroup, playerVsAiAndBugsBackground);
}

// The difficulty buttons stay hidden, as there is no opponent; RefreshFactionButtonsAndTitleText
// has already switched them off.
void LevelSettingsScreen::ShowNoEnemyGroup() {
    SetShown(noEnemiesHolder, true);
    ShowFactionChoiceOfGroup(noEnemiesAntsOrRobotsGroup, noEnemiesAntsOrRobotsBackground);
}

void LevelSettingsScreen::ClickOnThisDifficulty(Difficulty difficulty) {
    difficultySelected = difficulty;
    GameData* store = GameData::Instance();
    // The progress is updated before SaveGameData1 is called, so that the save includes the new
    // choice. Without a store the choice still holds for this screen.
    if (store && store->gameDataValues)
        store->gameDataValues->lastDifficultyThatPlayerSelectedHimself = difficulty;
    RefreshDifficultyButtons();
    if (store) store->SaveGameData1();
}

void LevelSettingsScreen::ClickOnFaction(Faction faction) {
    factionSelected = faction;
    GameData* store = GameData::Instance();
    if (store && store->gameDataValues) store->gameDataValues->lastFactionThatPlayerSelectedHimself = faction;
    // The whole group is redrawn, not just the buttons, because the faction decides which half of
    // it or which frame position is shown.
    RefreshFactionButtonsAndTitleText();
    if (store) store->SaveGameData1();
}

void LevelSettingsScreen::ClickPlayButton() {
    MenuManager* menu = MenuManager::Instance();
    if (!menu) return;
    // Copies are captured instead of this object, so the callback starts the level chosen at the
    // click, whatever happens to the screen's fields in the meantime.
    const int level = levelID;
    const Faction faction = factionSelected;
    const Difficulty difficulty = difficultySelected;
    // The level is made once its screen is live (behind the black of the fade): its objects wake and
    // start their timers only on a shown screen.
    menu->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::battleScreen), true,
                             [level, faction, difficulty] {
                                 if (BattleLevelCreator* creator = BattleLevelCreator::Instance())
                                     creator->CreateLevel(level, faction, difficulty);
                                 const GameDataValues* p = GameData::LoadedValues();
                                 // The tutorial comes after CreateLevel, so it opens over a level
                                 // that has already been set up.
                                 if (p && p->tutorialWasNotShownBefore)
                                     if (TutorialManager* tutorial = TutorialManager::Instance())
                                         tutorial->ShowTutorial();
                             });
}

void LevelSettingsScreen::ClickOnBackButton() {
    MenuManager* menu = MenuManager::Instance();
    if (!menu) return;
    // The sandbox level goes back to its map editor, which is initiated again after the switch;
    // other levels go back to the campaign map.
    if (levelID == MapDataArraysLoaderFromMapTexture::sandboxLevelID) {
        menu->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::SandboxMapEditor3Screen), true);
        if (SandboxMapEditor3* last = SandboxMapEditor3::OfTheScene()) last->Initiate();
        return;
    }
    menu->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::globalMapScreen), true);
}
