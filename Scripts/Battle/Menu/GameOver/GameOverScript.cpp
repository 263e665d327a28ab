/*
 * Handles the human's defeat and the two ways out of it. The static ShowPanel records the
 * decision, then activates the scene's panel and fills it, or just stops and saves when there is
 * no panel. The yes button tears the level down and creates it again with the same settings; the
 * no button returns to the map, or quits when there is no menu. Both set the time scale back to 1,
 * because the defeat had stopped it.
 */
#include "Battle/Menu/GameOver/GameOverScript.h"

#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "NamesHolder.h"
#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animation.h"
#include "engine/render/TextLabel.h"

void GameOverScript::StopTheBattle() {
    // With this flag off, LevelCompleted::CheckIfTheBattleIsWon returns at once, so no win can
    // follow the defeat.
    BattleData::battleIsActive = false;
    engine::Time::SetTimeScale(0);
    // The loss was counted by the base; the level's battle save is left as it is.
    if (GameData* data = GameData::Instance()) data->SaveGameData1();
}

void GameOverScript::ShowPanel(Faction winner) {
    // The first decision stands: a base lost after the battle was decided does not open this
    // panel.
    if (LevelCompleted::Decision()) return;
    LevelCompleted::RecordDecision(winner, false,
                                   ToString(BattleData::humanPlayerFaction) + " lost its last base", true);
    GameOverScript* panel = OnScene();
    if (!panel) {
        StopTheBattle();
        return;
    }
    panel->gameObject()->SetActive(true);
    panel->ShowPanel();
}

void GameOverScript::ShowPanel() {
    // A time scale of 0 would not end an animation that runs on real time, so the one on the
    // camera holder is stopped directly.
    if (engine::GameObject* shake = NamesHolder::Get(&NamesHolder::cameraHolderForAnimations))
        if (auto* a = shake->GetComponent<engine::Animation>()) a->Stop();
    StopTheBattle();
    // The animation runs on real time: it pulses over the stopped game.
    if (engine::Animation* a = buttonAnimation.get()) a->Play(buttonAnimationName);
    if (engine::TextLabel* t = difficultyText.get())
        t->text = TextController111::ToUpperForLanguage(
            LevelCompleted::DifficultyText(BattleData::difficulty), CurrentTextLanguageID());
}

void GameOverScript::YesButtonClicked() {
    // Copied before DestroyLevel, so the new level does not depend on what the teardown leaves in
    // BattleData. The lambda captures the copies by value because it may run after this method has
    // returned.
    const int level = BattleData::currentLevelID;
    const Faction faction = BattleData::humanPlayerFaction;
    const Difficulty difficulty = BattleData::difficulty;
    BattleLevelCreator* creator = engine::World::FindObjectOfType<BattleLevelCreator>(true);
    if (creator) creator->DestroyLevel();
    engine::GameObject* battle = NamesHolder::Get(&NamesHolder::battleScreen);
    // The menu is looked up only when the battle screen exists, so a menu found here also means
    // that battle is not null in the switch below.
    MenuManager* menu = battle ? engine::World::FindObjectOfType<MenuManager>(true) : nullptr;
    if (menu) menu->TurnOffAllScreens();
    engine::Time::SetTimeScale(1);
    gameObject()->SetActive(false);
    auto createAgain = [level, faction, difficulty] {
        // The creator is searched for again, since the callback may run later and should not hold
        // on to the earlier pointer.
        if (auto* c = engine::World::FindObjectOfType<BattleLevelCreator>(true))
            c->CreateLevel(level, faction, difficulty);
    };
    // The level is made once its screen is live again: its objects wake on a shown screen.
    if (menu)
        menu->SwitchScreenToThis(battle, false, createAgain);
    else
        createAgain();
}

void GameOverScript::NoButtonClicked() {
    engine::Time::SetTimeScale(1);
    gameObject()->SetActive(false);
    engine::GameObject* map = NamesHolder::Get(&NamesHolder::globalMapScreen);
    MenuManager* menu = map ? engine::World::FindObjectOfType<MenuManager>(true) : nullptr;
    if (!menu) {
        // The battle alone (a --battle run) has no map to go back to.
        engine::Platform::Quit();
        return;
    }
    menu->SwitchScreenToThis(map, false);
    // After the switch, which turns every panel off.
    ShowRateGameIfConditions();
    if (auto* creator = engine::World::FindObjectOfType<BattleLevelCreator>(true)) creator->DestroyLevel();
}

void GameOverScript::ShowRateGameIfConditions() {
    const GameDataValues* values = GameData::LoadedValues();
    if (!values || !values->shouldShowRateGame) return;
    if (engine::GameObject* rate = NamesHolder::Get(&NamesHolder::rateGamePanel)) rate->SetActive(true);
}
