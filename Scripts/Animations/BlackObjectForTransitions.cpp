#include "Animations/BlackObjectForTransitions.h"

#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

void BlackObjectForTransitions::TransitionAnimationIsInTheMiddle() {
    // Found, not made: a transition without its manager has nobody to switch the screens.
    if (MenuManager* manager = engine::World::FindObjectOfType<MenuManager>(true))
        manager->SceneTransitionIsInTheMiddle();
    else
        engine::Log::Write("WARNING! no menu manager to tell that the transition is in the middle");
}

void BlackObjectForTransitions::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "TransitionAnimationIsInTheMiddle") TransitionAnimationIsInTheMiddle();
}
