/*
 * Freezes an animator after a wait: Awake finds one on the same object unless one was set, and the
 * sequence checks that both script and animator still exist first.
 */
#include "Animations/DisableAnimatorAfterTimer.h"

#include "engine/core/GameObject.h"

void DisableAnimatorAfterTimer::Awake() {
    if (!animator.get()) animator = gameObject()->GetComponent<engine::Animator>();
}

void DisableAnimatorAfterTimer::OnEnable() {
    StartSequence(SwitchTheAnimatorOffAfterTheTimer(this));
}

engine::Sequence DisableAnimatorAfterTimer::SwitchTheAnimatorOffAfterTheTimer(
    engine::Ref<DisableAnimatorAfterTimer> self) {
    co_await engine::WaitSeconds{self->timer};
    DisableAnimatorAfterTimer* me = self.get();
    if (!me) co_return;
    if (engine::Animator* a = me->animator.get()) a->SetEnabled(false);
}
