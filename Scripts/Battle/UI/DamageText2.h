#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animation;
class TextLabel;
class Transform;
}  // namespace engine

// A floating number that jumps up and falls over its item, then goes back to the pool.
class DamageText2 : public engine::Behaviour {
public:
    engine::TextLabel* textObject = nullptr;
    engine::Animation* textObjectAnimation = nullptr;
    engine::Transform* textObjectTransform = nullptr;
    std::string text;
    float xPos = 0, xSpeed = 0, xAcceleration = 0;
    float yPos = 0, ySpeed = 0, yAcceleration = 0;
    float destructionTimer = 0;

    static constexpr float secondsShown = 1.5f;

    void ShowThisTextDamage(int damage, engine::Color color);
    void Update() override;
    static void ShowOn(engine::GameObject* text, int damage, engine::Color color);
};
