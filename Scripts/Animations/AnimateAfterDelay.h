#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animation.h"

// Every time the object is shown: after delay seconds of game time, fires "play" on its animator.
class AnimateAfterDelay : public engine::Behaviour {
public:
    float delay = 0;

    static inline const char* const playTrigger = "play";

protected:
    void OnEnable() override;

private:
    static engine::Sequence FireTheTriggerAfterTheDelay(engine::Ref<AnimateAfterDelay> self);
};
