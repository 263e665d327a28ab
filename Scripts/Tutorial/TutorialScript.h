#pragma once
#include <string>
#include <vector>

#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animation;
class TextLabel;
}  // namespace engine

// One panel of the battle tutorial: the backdrop, the panel and then its OK button, each after its
// delay in real time, while the game runs at a hundredth of its speed.
class TutorialScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> blackObject;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> okButton;
    bool animateBlackThing = true;
    bool animateOKbutton = true;
    float delayBeforeBlackThing = 0.1f;
    float delayBeforePanel = 0.4f;
    float DelayBeforeOkButton = 1.2f;
    int tutorialPanelNumber = 1;
    engine::Ref<engine::TextLabel> tutorialMessageText;
    std::vector<engine::Ref<engine::Animation>> listOfPanelAppearAnimations;
    engine::Ref<engine::Animation> OKbuttonAppearAnimation;

    static constexpr float speedWhileShown = 0.01f;

    void ShowThisTutorialPanel();
    void ClickOK();

    // The text id of a panel for a side: "tutorial_03_ant".
    static std::string TextIdForPanel(int panelNumber, Faction faction);

private:
    engine::Sequence ShowBlackThingAfterDelay();
    engine::Sequence SlowTheGameAfterDelay();
    engine::Sequence ShowPanelAfterDelay();
    engine::Sequence ShowOKButtonAfterDelay();
};
