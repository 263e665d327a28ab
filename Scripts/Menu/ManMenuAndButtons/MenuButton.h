#pragma once
#include <functional>

#include "engine/core/Component.h"

// A tap area that calls its handler on a click (pointer down and up on it). It shrinks a little
// while held so that the press is seen, and clicks with the menu sound.
class MenuButton : public engine::Behaviour {
public:
    std::function<void()> onClick;
    float pressedScale = 0.94f;

    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;
    void OnPointerClick(const engine::PointerEventData&) override;

protected:
    void OnDisable() override;

private:
    void Release();
    bool pressed_ = false;
    engine::Vec3 restScale_{1, 1, 1};
};
