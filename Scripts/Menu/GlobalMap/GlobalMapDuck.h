#pragma once
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

// A duck on the campaign map that quacks when pressed; the fourth press quacks the other way.
class GlobalMapDuck : public engine::Behaviour {
public:
    std::shared_ptr<const engine::Sprite> duck1;  // resting
    std::shared_ptr<const engine::Sprite> duck2;  // pressed
    engine::Ref<engine::SpriteRenderer> duckRenderer;
    int numberOfPresses = 0;

    void MouseDown1();
    void MouseUp1();

protected:
    void OnPointerDown(const engine::PointerEventData&) override { MouseDown1(); }
    void OnPointerUp(const engine::PointerEventData&) override { MouseUp1(); }
};
