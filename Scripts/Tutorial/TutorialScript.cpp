/*
 * Presents a tutorial panel through four sequences started together, each counting its own
 * real-time delay. Backdrop, slowdown, panel with its text, and button arrive independently; the
 * panel and the slowdown share one delay. ClickOK hands over to TutorialManager, which moves to
 * the next panel or ends the tutorial.
 */
#include "Tutorial/TutorialScript.h"

#include "Data/BattleData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialShade.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/TextLabel.h"

using tutorial::SetShown;

namespace {

// Shows the object and pops it in while the game is (nearly) paused.
void ShowAndPlay(engine::Animation* animation) {
    if (!animation) return;
    animation->gameObject()->SetActive(true);
    animation->useUnscaledTime = true;
    if (animation->GetClip("ShowPanel")) animation->Play("ShowPanel");
}

}  // namespace

// Only A to Z are lowercased, by arithmetic, so the id does not vary with the C locale.
std::string TutorialScript::TextIdForPanel(int panelNumber, Faction faction) {
    std::string side = ToString(faction);
    for (char& c : side) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return "tutorial_0" + std::to_string(panelNumber) + "_" + side;
}

void TutorialScript::ShowThisTutorialPanel() {
    SetShown(panel, false);
    SetShown(okButton, false);
    StartSequence(ShowBlackThingAfterDelay());
    StartSequence(SlowTheGameAfterDelay());
    StartSequence(ShowPanelAfterDelay());
    StartSequence(ShowOKButtonAfterDelay());
}

engine::Sequence TutorialScript::ShowBlackThingAfterDelay() {
    SetShown(blackObject, false);
    co_await engine::WaitRealSeconds{delayBeforeBlackThing};
    tutorial::ShowBlackThing(blackObject.get(), animateBlackThing);
}

engine::Sequence TutorialScript::SlowTheGameAfterDelay() {
    co_await engine::WaitRealSeconds{delayBeforePanel};
    // At 0.01 a real second advances the game by 10 ms. Nothing here undoes it: the manager sets 1
    // after the last panel.
    engine::Time::SetTimeScale(speedWhileShown);
}

engine::Sequence TutorialScript::ShowPanelAfterDelay() {
    // Hidden before the wait, so a part does not show ahead of its clip; ShowAndPlay turns it on
    // again.
    for (const auto& a : listOfPanelAppearAnimations)
        if (engine::Animation* animation = a.get()) animation->gameObject()->SetActive(false);
    co_await engine::WaitRealSeconds{delayBeforePanel};
    if (engine::TextLabel* text = tutorialMessageText.get()) {
        text->text = TranslationData::GetTextBasedOnTextID(
            TextIdForPanel(tutorialPanelNumber, BattleData::humanPlayerFaction));
        text->gameObject()->SetActive(true);
    }
    SetShown(panel, true);
    for (const auto& a : listOfPanelAppearAnimations) ShowAndPlay(a.get());
}

engine::Sequence TutorialScript::ShowOKButtonAfterDelay() {
    co_await engine::WaitRealSeconds{DelayBeforeOkButton};
    SetShown(okButton, true);
    if (animateOKbutton) ShowAndPlay(OKbuttonAppearAnimation.get());
}

void TutorialScript::ClickOK() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->OKButtonClicked();
    // The manager normally destroys this object as its tutorialPanel; the check covers the case
    // where there is no manager or it holds another panel.
    if (!gameObject()->IsDestroyed()) engine::Destroy(gameObject());
}
