#pragma once
#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class TextLabel;
}

// The title screen: play, sandbox, preferences, credits, rate, quit, and the music switch.
class MainMenu : public SingletonMono<MainMenu> {
public:
    float playButtonAnimationTimer = 0;  // 0 to 5 s, round and round
    engine::Ref<engine::TextLabel> gameVersionText;
    engine::Ref<engine::GameObject> noMusicSprite;
    // What the music button gives back when it switches the music on again.
    float musicLevelBeforeItWasSwitchedOff = 0;

    void RefreshScreen();
    void ShowVersionText();
    void ShowMusic();

    void PressPlayButton();
    void PressMusic();
    void PreferencesButtonClicked();
    void CreditsButtonClicked();
    void QuitGameButtonClicked();
    void SandboxButtonClicked();
    void RateGameButtonClicked();

protected:
    void Update() override;
};
