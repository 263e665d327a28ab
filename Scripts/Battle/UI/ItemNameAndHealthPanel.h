#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class TextLabel;
}

// The name and health over a tapped item; follows it and goes with it.
class ItemNameAndHealthPanel : public engine::Behaviour {
public:
    engine::TextLabel* nameText = nullptr;
    engine::TextLabel* nameShadowText = nullptr;
    engine::TextLabel* healthText = nullptr;
    engine::TextLabel* healthShadowText = nullptr;
    engine::Ref<engine::GameObject> targetItem;

    virtual void ShowNameAndHealthPanel();
    void RefreshHealthText();
    // The label on a panel object made from a label template: shown for the target, or refreshed.
    static void ShowFor(engine::GameObject* panel, engine::GameObject* target);
    static void RefreshOn(engine::GameObject* panel);
    void Update() override;
};

// The unit's label also counts down the unit's remaining life.
class UnitNameAndHealthPanel : public ItemNameAndHealthPanel {
public:
    engine::TextLabel* timeLeftText = nullptr;
    engine::TextLabel* timeLeftTextShadow = nullptr;
    float timeToUpdate = 0;

    void ShowNameAndHealthPanel() override;
    void UpdateTimeLeft();
    void Update() override;
};
