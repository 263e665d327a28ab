#pragma once
#include "engine/core/Component.h"

// Shown by the power and sandbox panels while they wait for a tap on the field; back to normal input.
class ButtonThatCancelsPowerOrSandboxBonus : public engine::Behaviour {
public:
    void ClickButton();
    void OnPointerClick(const engine::PointerEventData&) override { ClickButton(); }
};
