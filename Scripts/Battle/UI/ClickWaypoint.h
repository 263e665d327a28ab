#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

// The mark where the player sent a steered unit.
class ClickWaypoint : public engine::Behaviour {
public:
    engine::SpriteRenderer* spriteObject = nullptr;
    void ShowWaypoint(engine::Color color1);
};
