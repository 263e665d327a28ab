// One off-screen frame of the test scene at 1080 x 1920 through the software renderer, and the
// land mesh alone, so that changes in the drawing path show up in numbers.
#include <benchmark/benchmark.h>
#include <SDL.h>

#include "TestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace {

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        engine::Screen::SetSize(w, h);
        engine::Renderer::Attach(renderer);
    }
    ~Target() {
        engine::Renderer::Detach();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void BuildScene() {
    engine::Log::SetEcho(false);
    engine::World::Clear();
    engine::Time::Reset();
    engine::World::SetRenderingEnabled(false);
    scene::BuildTestScene();
    for (int i = 0; i < 30; ++i) engine::World::Step(1.f / 60);
}

void BM_TestSceneFrameSoftware1080x1920(benchmark::State& state) {
    Target t(1080, 1920);
    BuildScene();
    engine::Renderer::RenderFrame();  // uploads and text rasterising happen once
    for (auto _ : state) {
        engine::Renderer::RenderFrame();
        SDL_RenderFlush(t.renderer);
    }
    state.counters["drawables"] = static_cast<double>(engine::Renderer::lastDrawCount());
    engine::World::Clear();
}
BENCHMARK(BM_TestSceneFrameSoftware1080x1920)->Unit(benchmark::kMillisecond);

// One headless frame of the test scene with nothing drawn: updates, input, clips, particles.
void BM_TestSceneStepHeadless(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) engine::World::Step(1.f / 60);
    engine::World::Clear();
}
BENCHMARK(BM_TestSceneStepHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
