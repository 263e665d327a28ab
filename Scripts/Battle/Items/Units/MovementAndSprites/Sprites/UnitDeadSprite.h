#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
struct UnitData;

// The remains of a dead unit: its dead frame, fading out over six seconds, then gone.
class UnitDeadSprite : public engine::Behaviour {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Transform* thisTransform = nullptr;
    float existanceTimer = 0;
    float _totalTimeToExist = 6;

    void ShowDeadSprite(const UnitData* unitData, const engine::Transform* transform1);
    void Update() override;
};
