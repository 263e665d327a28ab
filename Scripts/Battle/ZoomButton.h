#pragma once
#include "engine/core/Component.h"

// The button that brings the zoom back to 1; the zoom setter shows it only while the zoom is not 1.
class ZoomButton : public engine::Behaviour {
public:
    void ClickOnTheButton();
    void OnPointerClick(const engine::PointerEventData&) override { ClickOnTheButton(); }
};
