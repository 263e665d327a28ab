/*
 * Brings a hint in by three independent sequences started together, so their delays all count from
 * one call instead of adding up. The panel's sequence stops game time, yet waits and animations
 * run on real time, so the button still arrives. ClickOK sets the speed again from BattleData and
 * destroys the object.
 */
#include "Tutorial/InfoMessage.h"

#include "Data/BattleData.h"
#include "Tutorial/TutorialShade.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"

using tutorial::SetShown;

namespace {

void PlayWhilePaused(engine::Animation* animation) {
    if (!animation) return;
    animation->useUnscaledTime = true;
    if (animation->GetClip("ShowPanel")) animation->Play("ShowPanel");
}

}  // namespace

void InfoMessage::ShowThisInfoMessage() {
    SetShown(blackObject, false);
    SetShown(panel, false);
    SetShown(okButton, false);
    // With the default delays the backdrop comes at 0.1 s, the panel at 0.4 s and the button at
    // 1.2 s, which is 0.8 s into the pause.
    StartSequence(ShowBlackThingAfterDelay());
    StartSequence(ShowPanelAfterDelay());
    StartSequence(ShowOKButtonAfterDelay());
}

engine::Sequence InfoMessage::ShowBlackThingAfterDelay() {
    co_await engine::WaitRealSeconds{delayBeforeBlackThing};
    tutorial::ShowBlackThing(blackObject.get(), animateBlackThing);
}

engine::Sequence InfoMessage::ShowPanelAfterDelay() {
    co_await engine::WaitRealSeconds{delayBeforePanel};
    engine::Time::SetTimeScale(0);
    SetShown(panel, true);
    PlayWhilePaused(panelAnimation.get());
}

engine::Sequence InfoMessage::ShowOKButtonAfterDelay() {
    co_await engine::WaitRealSeconds{delayBeforeOkButton};
    SetShown(okButton, true);
    if (animateOKbutton) PlayWhilePaused(OKButtonAnimation.get());
}

void InfoMessage::ClickOK() {
    // A battle paused underneath (speed 0 recorded) would stay frozen for good: it gets 1.
    engine::Time::SetTimeScale(BattleData::timeScale > 0 ? BattleData::timeScale : 1.f);
    engine::Destroy(gameObject());
}
