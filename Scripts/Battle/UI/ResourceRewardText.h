/*
 * Declares the floating reward text, whose motion state is kept in the component so that one
 * object can be shown many times.
 */
#pragma once
#include <string>

#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine

// "+5" beside a resource's icon, rising from where the reward came from; pooled.
class ResourceRewardText : public engine::Behaviour {
public:
    // Moved as one, so icon and text stay together.
    engine::Transform* spriteAndTextObjectHolderTransform = nullptr;
    engine::SpriteRenderer* spriteObject = nullptr;
    engine::TextLabel* textLabel = nullptr;
    std::string text;
    engine::Color textColor = engine::Color::White();
    ResourceType resourceType = ResourceType::ENERGY;
    // Height, speed and acceleration along y only; there is no sideways motion.
    float yPos = 0, ySpeed = 0, yAcceleration = 0;
    float destructionTimer = 0;
    // True from showing until retirement; Update does nothing otherwise.
    bool isInitiated = false;

    void ShowRewardFloatingTextWithResourceSprite(const std::string& rewardText, ResourceType resourceType);
    void InitiatePositionAndAcceleration();
    void Update() override;
    static void ShowOn(engine::GameObject* rewardText, const std::string& text, ResourceType resourceType);
};
