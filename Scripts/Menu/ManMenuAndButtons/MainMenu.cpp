/*
 * Answers the title screen's buttons and keeps its version label and music mark up to date. Play
 * and credits change the screen through MenuManager, while preferences, quit and rate switch
 * panels on over the current one. The music switch works on the level in GameData's record: it
 * changes the value first, then has the mark redrawn and the mixer set from it.
 */
#include "Menu/ManMenuAndButtons/MainMenu.h"

#include "Data/SaveLoad/GameData.h"
#include "Menu/GlobalMap/Sandbox/SandboxButton.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "Menu/MenuUI/PreferencesPanel.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextLabel.h"

void MainMenu::Update() {
    playButtonAnimationTimer += engine::Time::deltaTime;
    // The timer restarts from 0 and drops the overshoot: 4.99 s plus a 0.02 s frame gives 0, not
    // 0.01.
    if (playButtonAnimationTimer >= 5) playButtonAnimationTimer = 0;
}

void MainMenu::RefreshScreen() {
    ShowVersionText();
    ShowMusic();
}

void MainMenu::ShowVersionText() {
    if (engine::TextLabel* label = gameVersionText.get()) label->text = "v." + engine::Platform::Version();
}

void MainMenu::ShowMusic() {
    engine::GameObject* mark = noMusicSprite.get();
    GameDataValues* data = GameData::Instance()->gameDataValues.get();
    // The mark shows only at a level of exactly 0; a very quiet level still counts as music on.
    if (mark && data) mark->SetActive(data->musicLevelFromZeroToOne == 0);
}

void MainMenu::PressPlayButton() {
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::globalMapScreen), true);
}

void MainMenu::PressMusic() {
    GameDataValues* data = GameData::Instance()->gameDataValues.get();
    if (!data) return;
    // Written with the next save of the progress store. Switched on again, it comes back at the
    // volume it had (half when it was off from the start).
    if (data->musicLevelFromZeroToOne != 0) {
        // A level of 0.8 is remembered here and comes back on the next press. The memory is in
        // this object, not in the saved record, so a game started with music off finds 0 here and
        // gets 0.5.
        musicLevelBeforeItWasSwitchedOff = data->musicLevelFromZeroToOne;
        data->musicLevelFromZeroToOne = 0;
    } else {
        data->musicLevelFromZeroToOne =
            musicLevelBeforeItWasSwitchedOff > 0 ? musicLevelBeforeItWasSwitchedOff : 0.5f;
    }
    RefreshScreen();
    // Must follow the change above, since the mixer takes its volume from the record.
    SoundAndMusic::Instance()->ChangeMusicMixerAccordingToData();
}

void MainMenu::PreferencesButtonClicked() {
    engine::GameObject* panel = NamesHolder::Get(&NamesHolder::preferencesPanel);
    if (panel) panel->SetActive(true);
    // The save happens even when the scene has no preferences panel.
    GameData::Instance()->SaveGameData2();
    if (auto* preferences = panel ? panel->GetComponent<PreferencesPanel>() : nullptr)
        preferences->RefreshScreen();
}

void MainMenu::CreditsButtonClicked() {
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::creditsScreen), true);
}

// One modal panel at a time: opening one closes the other.
void MainMenu::QuitGameButtonClicked() {
    if (engine::GameObject* other = NamesHolder::Get(&NamesHolder::rateGamePanel)) other->SetActive(false);
    if (engine::GameObject* panel = NamesHolder::Get(&NamesHolder::battleScreenQuitGamePanel))
        panel->SetActive(true);
}

void MainMenu::SandboxButtonClicked() {
    SandboxButton::EnterTheSandbox();
}

void MainMenu::RateGameButtonClicked() {
    if (engine::GameObject* other = NamesHolder::Get(&NamesHolder::battleScreenQuitGamePanel))
        other->SetActive(false);
    if (engine::GameObject* panel = NamesHolder::Get(&NamesHolder::rateGamePanel)) panel->SetActive(true);
}
