#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animation.h"

// Every time the object is shown: after timer seconds of game time, switches its animator off so
// that it keeps the pose reached.
class DisableAnimatorAfterTimer : public engine::Behaviour {
public:
    float timer = 2;
    engine::Ref<engine::Animator> animator;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static engine::Sequence SwitchTheAnimatorOffAfterTheTimer(engine::Ref<DisableAnimatorAfterTimer> self);
};
