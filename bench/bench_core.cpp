// Frame cost of the core: behaviours ticking, timed sequences resuming, and the n-closest search.
#include <benchmark/benchmark.h>

#include <vector>

#include "HelperMethods.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
// A behaviour doing an item's per-frame bookkeeping.
class Ticker : public engine::Behaviour {
public:
    float age = 0;
    void Update() override { age += engine::Time::deltaTime; }
};

// Each one keeps a sequence pending that resumes every frame.
class Waiter : public engine::Behaviour {
public:
    int resumes = 0;
    // The sequence begins on the first step after the object is created, so the benchmark has to
    // take one step before its timed loop or it would measure the start-up as well.
    void Start() override { StartSequence(Loop()); }

private:
    engine::Sequence Loop() {
        // The loop has no exit, so the sequence never finishes by itself and each timed frame has
        // the same number of resumes to make.
        for (;;) {
            co_await engine::NextFrame{};
            ++resumes;
        }
    }
};

// World, clock and log are global, so the benchmarks call this at both ends: thousands of objects
// left behind would otherwise be stepped in the next measurement too.
void Reset() {
    engine::Log::SetEcho(false);
    engine::World::Clear();
    engine::Time::Reset();
    engine::World::SetRenderingEnabled(false);
}

void BM_FrameWith10000Behaviours(benchmark::State& state) {
    Reset();
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
    engine::World::Step(1.f / 60.f);  // Start once
    for (auto _ : state) engine::World::Step(1.f / 60.f);
    // One iteration is one frame over 10000 objects, so 60 iterations count as 600000 items.
    state.SetItemsProcessed(state.iterations() * 10000);  // items/s = behaviour updates per second
    Reset();
}
BENCHMARK(BM_FrameWith10000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10000PendingSequences(benchmark::State& state) {
    Reset();
    for (int i = 0; i < 10000; ++i) {
        engine::GameObject::Create("w")->AddComponent<Waiter>();
    }
    engine::World::Step(1.f / 60.f);  // Start: sequences begin
    for (auto _ : state) engine::World::Step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() *
                            10000);  // sequence resumes (plus their owners' empty updates)
    Reset();
}
BENCHMARK(BM_FrameWith10000PendingSequences)->Unit(benchmark::kMicrosecond);

void BM_ListOfClosestFrom2000(benchmark::State& state) {
    Reset();
    // A fixed seed gives the runs for n = 1, 5 and 20 the same 2000 points, so their times differ
    // by n and not by the layout.
    engine::Random::InitState(7);
    std::vector<engine::Ref<engine::GameObject>> list;
    for (int i = 0; i < 2000; ++i) {
        auto* g = engine::GameObject::Create("p");
        g->transform().SetLocalPosition(
            {engine::Random::Range(-56.f, 56.f), engine::Random::Range(-56.f, 56.f), 0});
        list.emplace_back(g);
    }
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto result = HelperMethods::GetListOfClosestGameObjectFromThisList({3, -7, 0}, list, n);
        benchmark::DoNotOptimize(result);
    }
    // An item here is one whole search, not one object looked at.
    state.SetItemsProcessed(state.iterations());
    Reset();
}
BENCHMARK(BM_ListOfClosestFrom2000)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);
}  // namespace
