// One off-screen frame of the test scene at 1080 x 1920 on each path (drawn and read back, as a
// screenshot is), so that changes in the drawing path show up in numbers.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "TestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Image.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace {

void BuildScene() {
    engine::Log::SetEcho(false);
    engine::World::Clear();
    engine::Time::Reset();
    engine::World::SetRenderingEnabled(false);
    scene::BuildTestScene();
    for (int i = 0; i < 30; ++i) engine::World::Step(1.f / 60);
}

void BM_TestSceneFrame1080x1920(benchmark::State& state, engine::OffscreenPath path) {
    engine::Screen::SetSize(1080, 1920);
    engine::OffscreenTarget target(1080, 1920, path);
    if (target.path() != path || !target.renderer()) {
        state.SkipWithError(path == engine::OffscreenPath::Gl ? "no GL context here"
                                                              : "no software renderer");
        return;
    }
    engine::Renderer::Attach(target.renderer());
    BuildScene();
    engine::Image picture;
    // Uploads, text rasterising and shader compiling happen once.
    engine::Renderer::RenderFrame();
    target.Read(picture);
    for (auto _ : state) {
        engine::Renderer::RenderFrame();
        if (!target.Read(picture)) {
            state.SkipWithError("cannot read the picture back");
            break;
        }
    }
    state.counters["drawables"] = static_cast<double>(engine::Renderer::lastDrawCount());
    engine::World::Clear();
    engine::Renderer::Detach();
}
BENCHMARK_CAPTURE(BM_TestSceneFrame1080x1920, gl, engine::OffscreenPath::Gl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TestSceneFrame1080x1920, software, engine::OffscreenPath::Software)
    ->Unit(benchmark::kMillisecond);

// One headless frame of the test scene with nothing drawn: updates, input, clips, particles.
void BM_TestSceneStepHeadless(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) engine::World::Step(1.f / 60);
    engine::World::Clear();
}
BENCHMARK(BM_TestSceneStepHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
