// One off-screen frame of the test scene, and of a busy battle screen with its HUD, at 1080 x 1920 on
// each path (drawn and read back, as a screenshot is), so that changes in the drawing path show up in
// numbers.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Battle/BattleInputAndMapMovementAndZoom.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Menu/Messages/Messages.h"
#include "SceneLayout.h"
#include "Singleton/SingletonMono.h"
#include "TestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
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

void ClearEverything() {
    engine::World::Clear();
    engine::Time::Reset();
    SingletonResets::ResetAllForTests();
    BattleData::state = {};
    engine::Templates::Clear();
}

// Level 0 a few seconds in, at speed 3, with 300 units of the three sides in and around the view, two
// pickups in hand, the speed crate's timer and a message on the strip: every part of the HUD drawn.
void BuildBusyBattle() {
    engine::Log::SetEcho(false);
    ClearEverything();
    engine::World::SetRenderingEnabled(false);
    engine::Random::InitState(5);
    scene::RegisterTemplates();
    scene::BuildBattleScene();
    if (GameDataValues* v = GameData::LoadedValues()) v->tutorialWasNotShownBefore = false;
    BattleLevelCreator::Instance()->CreateLevel(0, Faction::ANT, Difficulty::MEDIUM);
    const engine::Vec3 centre = BattleInputAndMapMovementAndZoom::GetFieldPointAtTheViewCentre();
    const UnitType kinds[3] = {UnitType::ANT_DEFENDER, UnitType::ROBOT_ATTACKER, UnitType::BUG_SMALL};
    for (int i = 0; i < 300; ++i)
        UnitCreator::CreateUnitOfThisTypeAtThisPosition(
            static_cast<Faction>(i % 3), kinds[i % 3],
            {centre.x + engine::Random::Range(-9.f, 9.f), centre.y + engine::Random::Range(-15.f, 15.f), 0});
    BattleData::SetResourceToThisValue(3, ResourceType::UNIT_PROMOTION, Faction::ANT);
    BattleData::SetResourceToThisValue(1, ResourceType::UNIT_DOUBLE, Faction::ANT);
    BattleData::timeSpeedContainerIsWorkding = true;
    BattleData::timeSpeedContainerTimer = 60;
    BattleData::timeScale = 3;
    engine::Time::SetTimeScale(3);
    Messages::Instance()->ShowMessageImmediately("units sent to attack: 12", false);
    for (int i = 0; i < 60; ++i) engine::World::Step(1.f / 60);
}

void BM_BattleScreenFrame1080x1920(benchmark::State& state, engine::OffscreenPath path) {
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetSafeInsets(120, 60);
    engine::OffscreenTarget target(1080, 1920, path);
    if (target.path() != path || !target.renderer()) {
        state.SkipWithError(path == engine::OffscreenPath::Gl ? "no GL context here"
                                                              : "no software renderer");
        return;
    }
    engine::Renderer::Attach(target.renderer());
    BuildBusyBattle();
    engine::Image picture;
    engine::Renderer::RenderFrame();
    target.Read(picture);
    // A whole frame: the battle's step at speed 3, then the drawing and the read-back.
    for (auto _ : state) {
        engine::World::Step(1.f / 60);
        engine::Renderer::RenderFrame();
        if (!target.Read(picture)) {
            state.SkipWithError("cannot read the picture back");
            break;
        }
    }
    state.counters["drawables"] = static_cast<double>(engine::Renderer::lastDrawCount());
    ClearEverything();
    engine::Renderer::Detach();
    engine::Screen::SetSafeInsets(0, 0);
}
BENCHMARK_CAPTURE(BM_BattleScreenFrame1080x1920, gl, engine::OffscreenPath::Gl)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BattleScreenFrame1080x1920, software, engine::OffscreenPath::Software)
    ->Unit(benchmark::kMillisecond);

// One headless frame of the test scene with nothing drawn: updates, input, clips, particles.
void BM_TestSceneStepHeadless(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) engine::World::Step(1.f / 60);
    engine::World::Clear();
}
BENCHMARK(BM_TestSceneStepHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
