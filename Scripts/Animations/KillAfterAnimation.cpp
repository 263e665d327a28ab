/*
 * Lets an animation clip destroy its object or merely hide it: the event's name picks which, and
 * other names are ignored.
 */
#include "Animations/KillAfterAnimation.h"

#include "engine/core/GameObject.h"

void KillAfterAnimation::KillThisObject() {
    engine::Destroy(gameObject());
}

void KillAfterAnimation::DisactivateThisObject() {
    gameObject()->SetActive(false);
}

void KillAfterAnimation::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "KillThisObject")
        KillThisObject();
    else if (eventName == "DisactivateThisObject")
        DisactivateThisObject();
}
