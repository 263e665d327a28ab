#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animation;
}

// A single hint over a battle: the backdrop, then the panel (the game stops), then its OK button,
// each after its delay in real time. OK gives the battle its speed back.
class InfoMessage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> blackObject;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> okButton;
    bool animateBlackThing = true;
    bool animateOKbutton = true;
    float delayBeforeBlackThing = 0.1f;
    float delayBeforePanel = 0.4f;
    float delayBeforeOkButton = 1.2f;
    engine::Ref<engine::Animation> panelAnimation;
    engine::Ref<engine::Animation> OKButtonAnimation;

    void ShowThisInfoMessage();
    void ClickOK();

private:
    engine::Sequence ShowBlackThingAfterDelay();
    engine::Sequence ShowPanelAfterDelay();
    engine::Sequence ShowOKButtonAfterDelay();
};
