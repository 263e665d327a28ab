#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

// On the black transition screen: its clip calls TransitionAnimationIsInTheMiddle when the view is
// fully covered, so that the menu manager can switch screens behind it.
class BlackObjectForTransitions : public engine::Behaviour {
public:
    // The menu manager sets this to its SceneTransitionIsInTheMiddle when it starts.
    static inline std::function<void()> sceneTransitionIsInTheMiddle;

    void TransitionAnimationIsInTheMiddle();

    void OnAnimationEvent(const std::string& eventName) override;
};
