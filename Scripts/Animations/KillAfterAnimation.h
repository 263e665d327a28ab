#pragma once
#include <string>

#include "engine/core/Component.h"

// Clip events at the ends of clips call these by name.
class KillAfterAnimation : public engine::Behaviour {
public:
    void KillThisObject();
    void DisactivateThisObject();

    void OnAnimationEvent(const std::string& eventName) override;
};
