#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class TextLabel;
}
class Unit;

// A small health meter over a hurt unit; upright whatever the unit's turn and size.
class UnitHealthPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> holder;
    engine::Transform* healthMeterSprite = nullptr;
    engine::TextLabel* healthText = nullptr;
    engine::Ref<Unit> parentUnit;
    float timeToCheckIfShouldShowOrHide = 0;
    int currentHealth = 0;
    int maxHealth = 0;

    void Update() override;
};
