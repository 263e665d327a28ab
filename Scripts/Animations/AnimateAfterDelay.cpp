/*
 * Holds back an animator's trigger: each enable starts a sequence that waits, then checks that the
 * script still exists before touching its object.
 */
#include "Animations/AnimateAfterDelay.h"

#include "engine/core/GameObject.h"

void AnimateAfterDelay::OnEnable() {
    StartSequence(FireTheTriggerAfterTheDelay(this));
}

engine::Sequence AnimateAfterDelay::FireTheTriggerAfterTheDelay(engine::Ref<AnimateAfterDelay> self) {
    co_await engine::WaitSeconds{self->delay};
    AnimateAfterDelay* me = self.get();
    if (!me) co_return;
    if (auto* animator = me->gameObject()->GetComponent<engine::Animator>())
        animator->SetTrigger(playTrigger);
}
