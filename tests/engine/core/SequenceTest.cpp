/*
 * Checks how coroutine sequences started on a Behaviour wait, resume, stop and get freed. Timed
 * supplies small coroutines that record their progress in a stage number, a counter or a log, and
 * the tests advance the world with Frames and compare. A sequence runs to its first wait inside
 * StartSequence, and later parts run from the frame loop. Stopping removes it from its owner at
 * once, while the world's pending count is checked after a frame has freed it.
 */
#include <vector>

#include "TestSupport.h"

using namespace engine;

namespace {
class Timed : public Behaviour {
public:
    int stage = 0;
    bool stopInside = false;
    // Differs from WaitReal just in the clock it waits on, so running both under one time scale
    // shows which clock is scaled.
    Sequence WaitGame(float s) {
        co_await WaitSeconds{s};
        stage = 1;
    }
    Sequence WaitReal(float s) {
        co_await WaitRealSeconds{s};
        stage = 1;
    }
    Sequence Steps() {
        stage = 1;
        co_await NextFrame{};
        stage = 2;
        // Called from within the running coroutine, whose frame must stay alive until it suspends
        // again. That is why stage still becomes 3 and never 4.
        if (stopInside) StopAllSequences();
        stage = 3;  // runs: the stop takes effect at the next wait
        co_await NextFrame{};
        stage = 4;
    }
    // Counts one step per frame into *steps, for ever.
    Sequence Count(int* steps) {
        for (;;) {
            co_await NextFrame{};
            ++*steps;
        }
    }
    Sequence AtEndOfFrame(std::vector<int>* log) {
        log->push_back(1);
        co_await EndOfFrame{};
        log->push_back(2);
        co_await EndOfFrame{};
        log->push_back(3);
    }
};
}  // namespace

class SequenceTest : public WorldFixture {};

TEST_F(SequenceTest, GameTimeWaitIsFrozenAtTimeScaleZeroAndRealTimeWaitIsNot) {
    auto* game = GameObject::Create("g")->AddComponent<Timed>();
    auto* real = GameObject::Create("r")->AddComponent<Timed>();
    game->StartSequence(game->WaitGame(2.f));
    real->StartSequence(real->WaitReal(2.f));
    // Set after both sequences have begun waiting, so the scale has to be applied as time passes
    // and not when the wait starts.
    Time::SetTimeScale(0);
    Frames(200);  // 3.3 s of real time
    EXPECT_EQ(game->stage, 0);
    EXPECT_EQ(real->stage, 1);
    Time::SetTimeScale(1);
    // 100 frames are about 1.67 s, short of the 2 s wait. The 25 after them bring it to about 2.08
    // s. The frozen 200 frames count for nothing.
    Frames(100);
    EXPECT_EQ(game->stage, 0);
    Frames(25);
    EXPECT_EQ(game->stage, 1);
}

TEST_F(SequenceTest, NextFrameResumesOnTheFollowingFrameOnly) {
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    t->StartSequence(t->Steps());
    EXPECT_EQ(t->stage, 1);  // ran to its first wait at once
    // Runs the sequence phase again without advancing the frame, to show that NextFrame depends on
    // the frame and not on the number of passes.
    World::RunSequences();   // same frame: not yet
    EXPECT_EQ(t->stage, 1);
    Frames(1);
    EXPECT_EQ(t->stage, 3);
    Frames(1);
    EXPECT_EQ(t->stage, 4);
    EXPECT_EQ(t->RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, StopAllFromInsideTakesEffectAtTheNextWait) {
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    t->stopInside = true;
    t->StartSequence(t->Steps());
    // One more frame than Steps needs to reach stage 4, so a stop that failed to take hold would
    // show.
    Frames(3);
    EXPECT_EQ(t->stage, 3);
    EXPECT_EQ(World::PendingSequenceCount(), 0u);
}

TEST_F(SequenceTest, DisablingOrDestroyingTheOwnerStopsItsSequences) {
    auto* a = GameObject::Create("a")->AddComponent<Timed>();
    auto* b = GameObject::Create("b")->AddComponent<Timed>();
    auto* c = GameObject::Create("c")->AddComponent<Timed>();
    // A wait of 0.1 s is about 6 frames, so the 30 frames below would let a surviving sequence
    // finish.
    a->StartSequence(a->WaitGame(0.1f));
    b->StartSequence(b->WaitGame(0.1f));
    c->StartSequence(c->WaitGame(0.1f));
    a->gameObject()->SetActive(false);
    b->SetEnabled(false);
    Destroy(c->gameObject());
    a->gameObject()->SetActive(true);  // re-enabling does not bring the old sequence back
    b->SetEnabled(true);
    Frames(30);
    EXPECT_EQ(a->stage, 0);
    EXPECT_EQ(b->stage, 0);
    // Also covers c, whose component is freed by now and cannot be asked for its stage.
    EXPECT_EQ(World::PendingSequenceCount(), 0u);
}

// Stops in any order, frees in the frame pass and frees by destroying an owner must each release
// exactly their own frames: the rest keep running.
TEST_F(SequenceTest, StoppingSomeSequencesLeavesEveryOtherOneRunning) {
    auto* a = GameObject::Create("a")->AddComponent<Timed>();
    auto* b = GameObject::Create("b")->AddComponent<Timed>();
    // The coroutines write through pointers into this array, so it has to outlive their last step.
    int steps[6] = {};
    std::uint64_t ids[4];
    for (int i = 0; i < 4; ++i) ids[i] = a->StartSequence(a->Count(&steps[i]));
    b->StartSequence(b->Count(&steps[4]));
    b->StartSequence(b->Count(&steps[5]));
    // Stopped out of starting order, so removal cannot rely on the newest or the oldest being
    // taken first.
    a->StopSequence(ids[1]);
    a->StopSequence(ids[0]);
    EXPECT_EQ(a->RunningSequenceCount(), 2u);  // gone from the owner at once
    Frames(2);
    EXPECT_EQ(World::PendingSequenceCount(), 4u);  // and freed by the frame
    Destroy(b->gameObject());
    a->StopSequence(ids[3]);
    Frames(3);
    EXPECT_EQ(steps[0], 0);
    EXPECT_EQ(steps[1], 0);
    // Two frames before the second round of stops and three after it. The stopped ones stay at 2.
    EXPECT_EQ(steps[2], 5);
    EXPECT_EQ(steps[3], 2);
    EXPECT_EQ(steps[4], 2);
    EXPECT_EQ(steps[5], 2);
    EXPECT_EQ(World::PendingSequenceCount(), 1u);
    a->StopAllSequences();
    Frames(1);
    EXPECT_EQ(World::PendingSequenceCount(), 0u);
    EXPECT_EQ(steps[2], 5);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsIgnored) {
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    t->gameObject()->SetActive(false);
    // An id of 0 means that nothing was started. The coroutine object made for the argument must
    // not stay pending either.
    EXPECT_EQ(t->StartSequence(t->WaitGame(0)), 0u);
    EXPECT_EQ(World::PendingSequenceCount(), 0u);
}

TEST_F(SequenceTest, EndOfFrameResumesOncePerFrameAfterTheOtherPhases) {
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    std::vector<int> log;
    t->StartSequence(t->AtEndOfFrame(&log));
    Frames(1);
    // 1 is logged on starting and 2 at the end of this frame. The second EndOfFrame must wait for
    // the next frame, or 3 would be here already.
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}
