/*
 * Drives the small timer and clip-event components frame by frame and checks what each does to its
 * object: hide it, destroy it, fire a trigger, stop its animator or log a warning. The tests share
 * one clip whose x position doubles as a progress gauge, and a helper that turns seconds into
 * fixed frames at a chosen time scale. Most checks come in pairs, one just before the expected
 * moment and one just after. Running frames at time scale zero separates what follows game time
 * from what follows real time.
 */
#include <memory>
#include <string>

#include "Animations/AnimateAfterDelay.h"
#include "Animations/AnimationDuringPause.h"
#include "Animations/BlackObjectForTransitions.h"
#include "Animations/DisableAfterTimer.h"
#include "Animations/DisableAnimatorAfterTimer.h"
#include "Animations/KillAfterAnimation.h"
#include "Animations/KillAfterTimer.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Ref;
using engine::Time;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A clip moving the object's x from 0 to 10 over its length.
std::shared_ptr<AnimationClip> Slide(const std::string& name, float length, bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    // The two keys make x tell how far the clip has played: a quarter second into a half-second
    // clip reads about 5.
    c->Key("", AnimatedProperty::PositionX, 0, 0).Key("", AnimatedProperty::PositionX, length, 10);
    return c;
}

// An animator resting in "idle" that goes to "played" on the trigger "play".
engine::Animator* AddAnimator(GameObject* g) {
    auto* a = g->AddComponent<engine::Animator>();
    a->AddState("idle", Slide("idle", 1, true));
    a->AddState("played", Slide("played", 1, true));
    a->SetDefaultState("idle");
    a->AddTransition("", "played", "play");
    return a;
}

// Adds nothing to its base; it gives a test a component on the object from which to call
// StartSequence.
struct Runner : engine::Behaviour {};

}  // namespace

class AnimationHelpersTest : public WorldFixture {
protected:
    // n frames of 1/60 s real time at the given time scale.
    static void Seconds(float s, float timeScale = 1) {
        Time::SetTimeScale(timeScale);
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.9 s gives 54 frames even if
        // the float product lands just under that.
        Frames(static_cast<int>(s * 60 + 0.5f), kFrame);
        // The scale goes back to 1 on each call, so a paused stretch does not leak into the frames
        // that follow.
        Time::SetTimeScale(1);
    }
};

TEST_F(AnimationHelpersTest, DisableAfterTimerHidesAfterItsTimeFromTheLastShowing) {
    auto* g = GameObject::Create("notice");
    auto* d = g->AddComponent<DisableAfterTimer>();
    d->timeToStop = 1;
    Seconds(0.9f);
    EXPECT_TRUE(g->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(g->activeSelf());
    EXPECT_FALSE(d->timerIsWorking);
    EXPECT_EQ(d->timer, 0.f);

    // Shown again part way: the full time counts from the second showing.
    g->SetActive(true);
    // 0.7 s before the hiding and 0.9 s after it make 1.6 s, well past the limit of 1 s, so a
    // timer that carried on would already have hidden the object.
    Seconds(0.7f);
    g->SetActive(false);
    g->SetActive(true);
    Seconds(0.9f);
    EXPECT_TRUE(g->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(g->activeSelf());

    // Shown while still showing: the panel restarts it with StartTimer.
    g->SetActive(true);
    Seconds(0.7f);
    // The new time replaces the old one: 0.4 s later the object has been showing for 1.1 s and
    // must still be there, and 0.6 s after the restart it must be gone.
    d->StartTimer(0.5f);
    Seconds(0.4f);
    EXPECT_TRUE(g->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(g->activeSelf());

    // Game time: a pause holds it.
    g->SetActive(true);
    Seconds(3, 0);
    EXPECT_TRUE(g->activeSelf());
}

TEST_F(AnimationHelpersTest, AnimateAfterDelayFiresPlayAfterTheDelayEachTimeItIsShown) {
    GameObject* g = nullptr;
    engine::Animator* animator = nullptr;
    {
        // The scope lasts to the end of this block, so the animator, the component and its delay
        // are all in place before it closes and before the first frame runs.
        engine::World::ConstructionScope asATemplateBuildsIt;
        g = GameObject::Create("sign");
        animator = AddAnimator(g);
        g->AddComponent<AnimateAfterDelay>()->delay = 0.5f;
    }
    Seconds(0.4f);
    EXPECT_EQ(animator->currentState(), "idle");
    Seconds(0.2f);
    EXPECT_EQ(animator->currentState(), "played");

    g->SetActive(false);
    g->SetActive(true);
    // The animator is brought back to "idle" by a trigger of its own, so that a later "played" can
    // come only from the delay having run again.
    animator->AddTransition("", "idle", "back");
    animator->SetTrigger("back");
    Frames(1);
    ASSERT_EQ(animator->currentState(), "idle");
    Seconds(2, 0);
    EXPECT_EQ(animator->currentState(), "idle") << "paused: the delay is game time";
    Seconds(0.6f);
    EXPECT_EQ(animator->currentState(), "played");

    // No animator: nothing to fire, nothing breaks.
    GameObject::Create("bare")->AddComponent<AnimateAfterDelay>()->delay = 0.1f;
    Seconds(0.2f);
}

TEST_F(AnimationHelpersTest, DisableAnimatorAfterTimerKeepsThePoseReached) {
    auto* g = GameObject::Create("pulse");
    auto* animator = AddAnimator(g);
    auto* d = g->AddComponent<DisableAnimatorAfterTimer>();
    EXPECT_EQ(d->timer, 2.f);
    Seconds(1.9f);
    EXPECT_TRUE(animator->enabled());
    Seconds(0.2f);
    EXPECT_FALSE(animator->enabled());
    // The looping clip takes 1 s, so half a second more would shift x by about 5 if the animator
    // still ran; a whole second would bring it round to the same x and prove nothing.
    const float pose = g->transform().localPosition().x;
    Seconds(0.5f);
    EXPECT_EQ(g->transform().localPosition().x, pose);
}

TEST_F(AnimationHelpersTest, KillAfterTimerDestroysAfterItsSecondsOfGameTime) {
    auto* g = GameObject::Create("remains");
    auto* k = g->AddComponent<KillAfterTimer>();
    EXPECT_EQ(k->seconds, 5.f);
    // The Ref turns false once the object is destroyed, which the raw pointer cannot show.
    Ref<GameObject> ref(g);
    Seconds(10, 0);
    Seconds(4.9f);
    EXPECT_TRUE(ref);
    Seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(AnimationHelpersTest, ClipEventsKillOrHideAndTellTheMenuManager) {
    struct Case {
        const char* event;
        bool destroyed, active;
    } cases[] = {{"KillThisObject", true, false}, {"DisactivateThisObject", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        auto* g = GameObject::Create("effect");
        g->AddComponent<KillAfterAnimation>();
        auto clip = Slide("end", 0.5f);
        // The event sits at the very end of the clip, so the object must be untouched at 0.4 s and
        // dealt with by 0.6 s.
        clip->Event(0.5f, c.event);
        auto* a = g->AddComponent<engine::Animation>();
        a->AddClip(clip);
        a->Play("end");
        Ref<GameObject> ref(g);
        Seconds(0.4f);
        EXPECT_TRUE(ref && g->activeSelf());
        Seconds(0.2f);
        EXPECT_EQ(!ref, c.destroyed);
        // The raw pointer may be used only while the Ref still holds, as in the case that hides
        // the object without destroying it.
        if (ref) {
            EXPECT_EQ(g->activeSelf(), c.active);
        }
    }

    auto* black = GameObject::Create("black");
    black->AddComponent<BlackObjectForTransitions>();
    auto clip = Slide("BlackScreenTransition", 1);
    clip->Event(0.5f, "TransitionAnimationIsInTheMiddle");
    auto* a = black->AddComponent<engine::Animation>();
    a->AddClip(clip);
    // No menu manager in this scene: each time the clip reaches its middle, the object says so.
    const std::string told = "WARNING! no menu manager to tell that the transition is in the middle";
    engine::Log::Capture log;
    a->Play("BlackScreenTransition");
    Seconds(0.45f);
    EXPECT_EQ(log.Count(told), 0u);
    Seconds(0.1f);
    EXPECT_EQ(log.Count(told), 1u);
    // The clip does not loop, so running well past its end must not add a second warning.
    Seconds(1);
    EXPECT_EQ(log.Count(told), 1u);
}

TEST_F(AnimationHelpersTest, ClipDuringPausePlaysOnRealTimeAndReportsItsEnd) {
    auto* g = GameObject::Create("panel");
    auto* a = g->AddComponent<engine::Animation>();
    a->AddClip(Slide("hideBasePanel", 0.5f));
    a->AddClip(Slide("pulse", 0.5f, true));
    auto* runner = g->AddComponent<Runner>();
    int completed = 0;
    auto done = [&completed] { ++completed; };

    // The scale is set directly because it must stay zero across several sequences; Seconds would
    // put it back to 1.
    Time::SetTimeScale(0);
    runner->StartSequence(AnimationDuringPause::Play(a, "hideBasePanel", false, done));
    // 15 frames are 0.25 s, half of the clip, hence x near 5; the 20 after them bring the total to
    // 0.583 s, past the end, where x rests at 10 and the callback has run once.
    Frames(15, kFrame);
    EXPECT_NEAR(g->transform().localPosition().x, 5, 0.5f);
    EXPECT_EQ(completed, 0);
    Frames(20, kFrame);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(a->useUnscaledTime) << "the object's own clock is given back";

    // With the time scale: the usual play, frozen by the pause, and no report.
    g->transform().SetLocalPosition({0, 0, 0});
    runner->StartSequence(AnimationDuringPause::Play(a, "hideBasePanel", true, done));
    Frames(60, kFrame);
    EXPECT_EQ(g->transform().localPosition().x, 0);
    EXPECT_EQ(completed, 1);

    // A looping clip goes round and never reports.
    runner->StartSequence(AnimationDuringPause::Play(a, "pulse", false, done));
    Frames(50, kFrame);  // 0.833 s: a third of the way into the second turn
    // One turn of 0.5 s taken from 0.833 s leaves 0.333 s, and 0.333 / 0.5 of the way to 10 is
    // 6.67.
    EXPECT_NEAR(g->transform().localPosition().x, 6.67f, 0.5f);
    EXPECT_EQ(completed, 1);

    // A clip that is not there still lets the caller finish.
    engine::Log::Capture log;
    runner->StartSequence(AnimationDuringPause::Play(a, "noSuchClip", false, done));
    // No frame has run since StartSequence, so the callback must already have been called inside
    // it.
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(log.ContainsSubstring("WARNING!"));
    Time::SetTimeScale(1);
}
