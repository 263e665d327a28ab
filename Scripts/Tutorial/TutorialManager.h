#pragma once
#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The battle tutorial: seven panels over the first battle the player starts, one after another.
class TutorialManager : public SingletonMono<TutorialManager> {
public:
    int number = 0;                                 // the panel shown, 1 to 7
    engine::Ref<engine::GameObject> tutorialPanel;  // or none

    static constexpr int numberOfPanels = 7;

    void ShowTutorial();
    void ShowPanel(int number);
    void OKButtonClicked();
};
