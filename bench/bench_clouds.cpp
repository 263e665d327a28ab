// What the fog costs: clearing one cloud cell (edge shapes of the whole grid, all texture
// coordinates, the puffs) and the per-frame life of the puffs.
#include <benchmark/benchmark.h>

#include "Battle/LandAndCloudGeneration/CloudCurveDataGenerator.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/LandAndCloudGeneration/CloudMeshAndUVGenerator.h"
#include "CloudTemplates.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

CloudManager* Prepare() {
    engine::Log::SetEcho(false);
    engine::World::Clear();
    engine::World::SetRenderingEnabled(false);
    NamesHolder::ResetForTests();
    PrefabsAndTextures::ResetForTests();
    BattleData::InitiateAndNullifyData();
    BattleData::numberOfColumns = BattleData::numberOfRows = 112;
    scene::RegisterCloudTemplates();
    NamesHolder::Instance()->battleScreenCloudObject = engine::GameObject::Create("battleScreenCloudObject");
    NamesHolder::Instance()->battleScreenMiscHolder = engine::GameObject::Create("battleScreenMiscHolder");
    auto* m = engine::GameObject::Create("CloudManagerHolder")->AddComponent<CloudManager>();
    BattleData::cloudManager = m;
    m->InitiateAndCreateInitialClouds("BattleLevelCreator");
    return m;
}

// The redraw a clearing does, on a half-cleared grid.
void BM_RedrawWholeCloudGrid(benchmark::State& state) {
    CloudManager* m = Prepare();
    for (int c = 0; c < 28; ++c)
        for (int r = 0; r < 28; ++r)
            if ((c + r) % 2) m->cloudCellArray(c, r) = CloudCell();
    for (auto _ : state) {
        m->RedrawCloudsAccordingToFilledCloudCellArray();
        benchmark::DoNotOptimize(m->MeshGenerator()->UVArray.data());
    }
}
BENCHMARK(BM_RedrawWholeCloudGrid)->Unit(benchmark::kMicrosecond);

// One clearing with its twelve puffs, which are then stepped until they are gone.
void BM_ClearOneCellAndLetThePuffsGo(benchmark::State& state) {
    CloudManager* m = Prepare();
    int cell = 0;
    for (auto _ : state) {
        if (cell == 28 * 28) {
            state.PauseTiming();
            m->CreateCloudCellArrayAndFillItWithDefaultValues();
            cell = 0;
            state.ResumeTiming();
        }
        m->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(cell / 28, cell % 28);
        ++cell;
        for (int f = 0; f < 60; ++f) engine::World::Step(1.f / 60.f);
    }
}
BENCHMARK(BM_ClearOneCellAndLetThePuffsGo)->Unit(benchmark::kMicrosecond);

}  // namespace
