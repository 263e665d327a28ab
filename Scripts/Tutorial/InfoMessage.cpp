#include "Tutorial/InfoMessage.h"

#include "Data/BattleData.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;

namespace {

void SetShown(const engine::Ref<GameObject>& g, bool shown) {
    if (GameObject* o = g.get()) o->SetActive(shown);
}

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
    StartSequence(ShowBlackThingAfterDelay());
    StartSequence(ShowPanelAfterDelay());
    StartSequence(ShowOKButtonAfterDelay());
}

engine::Sequence InfoMessage::ShowBlackThingAfterDelay() {
    co_await engine::WaitRealSeconds{delayBeforeBlackThing};
    GameObject* black = blackObject.get();
    if (!black) co_return;
    black->SetActive(true);
    if (!animateBlackThing) co_return;
    if (auto* sprite = black->GetComponent<engine::SpriteRenderer>()) sprite->color.a = 0;
    if (auto* animation = black->GetComponent<engine::Animation>()) {
        animation->useUnscaledTime = true;
        animation->Play("AnimateBlackThingAppearance");
    }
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
