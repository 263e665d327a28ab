#pragma once
#include <string>

#include "engine/core/Component.h"

// On the black transition screen: its clip calls TransitionAnimationIsInTheMiddle when the view is
// fully covered, so that the menu manager can switch screens behind it.
class BlackObjectForTransitions : public engine::Behaviour {
public:
    void TransitionAnimationIsInTheMiddle();

    void OnAnimationEvent(const std::string& eventName) override;
};
