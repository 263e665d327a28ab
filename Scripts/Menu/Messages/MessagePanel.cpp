/*
 * Shows one wrapped, upper-cased message on a strip sized to fit, and later animates it away.
 * Showing restarts the animated object and may start a delayed hide, whose id is kept in
 * hideSequence_ (0 means none) so that a new message or an early hide can cancel it. HideMessage
 * starts the closing clip. MessageWasHidden then finishes the job and tells Messages, called by
 * the clip's event or directly when no clip can play.
 */
#include "Menu/Messages/MessagePanel.h"

#include "Data/BattleData.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "Text/Wrapping.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {
engine::GameObject* AnimatedPart() {
    return NamesHolder::Get(&NamesHolder::messagePanelObjectForAnimation);
}

std::string Wrapped(const std::string& message) {
    const int language = CurrentTextLanguageID();
    const int width = Wrapping::MaxNumberOfSymbolsForLanguage(MessagePanel::maxSymbolsInALine, language);
    // The case is changed before wrapping so that line breaks are worked out on the letters
    // actually shown.
    const std::string upper = TextController111::ToUpperForLanguage(message, language);
    return Wrapping::LanguageWrapsByCharacters(language) ? Wrapping::WrapByIndividualCharacters(upper, width)
                                                         : Wrapping::WrapByWords(upper, width);
}
}  // namespace

float MessagePanel::SecondsOfGameTimeToShowAMessage() {
    // At speed 3 this gives 6 game seconds, which pass in 2 real ones. A speed of 0 would give no
    // delay at all, so it falls back to 2.
    return BattleData::timeScale > 0 ? 2.0f * BattleData::timeScale : 2.0f;
}

void MessagePanel::ShowMessagePanel(const std::string& message, bool hideAfterTimer) {
    // Otherwise the previous message's timer would take this one away early.
    StopPendingHide();
    engine::GameObject* animated = AnimatedPart();
    if (animated) {
        animated->SetActive(false);
        // Undoes any scale left by a clip that was cut short.
        animated->transform().SetLocalScale({1, 1, 1});
        animated->SetActive(true);
    }
    if (text) {
        text->text = Wrapped(message);
        // Measured only after the new text is set. A text of 4 by 1 gets a background of 5.7 by
        // 2.3 and an outline 0.2 larger each way, 5.9 by 2.5.
        const engine::Vec2 size = text->LocalSize();
        if (background) background->transform().SetLocalScale({size.x + 1.7f, size.y + 1.3f, 1});
        if (backgroundDarkOutline)
            backgroundDarkOutline->transform().SetLocalScale({size.x + 1.9f, size.y + 1.5f, 1});
    }
    if (animated)
        if (auto* a = animated->GetComponent<engine::Animation>()) a->Play("show");
    if (hideAfterTimer && gameObject()->activeInHierarchy())
        HideAfterDelay(SecondsOfGameTimeToShowAMessage());
}

void MessagePanel::HideAfterDelay(float delay) {
    StopPendingHide();
    hideSequence_ = StartSequence(HideAfterDelaySequence(delay));
}

engine::Sequence MessagePanel::HideAfterDelaySequence(float delay) {
    co_await engine::WaitSeconds{delay};
    // Cleared first because HideMessage calls StopPendingHide, which would otherwise stop the very
    // sequence that is running here.
    hideSequence_ = 0;
    HideMessage();
}

void MessagePanel::StopPendingHide() {
    if (hideSequence_) StopSequence(hideSequence_);
    hideSequence_ = 0;
}

void MessagePanel::HideMessage() {
    StopPendingHide();
    engine::GameObject* animated = AnimatedPart();
    auto* clips =
        animated && animated->activeInHierarchy() ? animated->GetComponent<engine::Animation>() : nullptr;
    // Nothing on screen to animate away: done at once.
    if (!clips || !clips->Play("hide")) MessageWasHidden();
}

void MessagePanel::MessageWasHidden() {
    // This only changes the state. The next message starts from Messages::Update, not inside this
    // call, so switching the strip off below does not hide it.
    if (Messages* messages = Messages::Instance()) messages->MessagePanelFinishedShowing();
    if (engine::GameObject* animated = AnimatedPart()) {
        animated->transform().SetLocalScale({1, 1, 1});
        animated->SetActive(false);
    }
}
