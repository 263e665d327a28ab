#include "Animations/BlackObjectForTransitions.h"

#include "engine/core/Log.h"

void BlackObjectForTransitions::TransitionAnimationIsInTheMiddle() {
    if (sceneTransitionIsInTheMiddle)
        sceneTransitionIsInTheMiddle();
    else
        engine::Log::Write("WARNING! no menu manager to tell that the transition is in the middle");
}

void BlackObjectForTransitions::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "TransitionAnimationIsInTheMiddle") TransitionAnimationIsInTheMiddle();
}
