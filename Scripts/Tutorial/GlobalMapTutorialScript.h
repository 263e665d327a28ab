#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

// One of the three panels shown the first time the campaign map opens; OK leads to the next.
class GlobalMapTutorialScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> okButton;
    float delayBeforeOkButton = 1.0f;
    int panelNumberID = 0;  // 0, 1 or 2

    static constexpr int numberOfPanels = 3;

    void ClickOKButton();
    // Panel k from its template under the campaign screen at (0, 0, -30), or none.
    static engine::GameObject* CreatePanel(int k);

protected:
    void OnEnable() override;

private:
    engine::Sequence ShowOKButtonAfterDelay();
};
