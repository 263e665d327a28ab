// What creating a level costs in map and land work: reading the six layer images, generating the
// land layers, and building the land mesh with its texture coordinates.
#include <benchmark/benchmark.h>

#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "Battle/LandAndCloudGeneration/LandTypeArrayCreator.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// The grid size is set after InitiateAndNullifyData so that it holds for the loading and
// generating that follow. The world is not cleared here; the benchmarks that create a mesh object
// clear it themselves at their end.
void Prepare() {
    engine::Log::SetEcho(false);
    BattleData::InitiateAndNullifyData();
    BattleData::numberOfColumns = BattleData::numberOfRows = 112;
}

// From disk each time: the catalogue's cache is emptied so the PNGs are decoded again.
void BM_LoadSixLayerImagesFromDisk(benchmark::State& state) {
    Prepare();
    int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Emptying the cache lies inside the timed loop, so its own cost is part of the result.
        engine::Assets::ClearCache();
        MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(level);
        benchmark::DoNotOptimize(BattleData::tempResourcesArray.Data().data());
    }
}
BENCHMARK(BM_LoadSixLayerImagesFromDisk)->Arg(0)->Arg(21)->Unit(benchmark::kMillisecond);

// A replay of a level: the images are already in the catalogue.
void BM_LoadSixLayerImagesCached(benchmark::State& state) {
    Prepare();
    // An untimed first load fills the catalogue, so that even the first timed iteration finds the
    // images there.
    MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(21);
    for (auto _ : state) {
        MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(21);
        benchmark::DoNotOptimize(BattleData::tempResourcesArray.Data().data());
    }
}
BENCHMARK(BM_LoadSixLayerImagesCached)->Unit(benchmark::kMillisecond);

void BM_GenerateLand(benchmark::State& state) {
    Prepare();
    MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(21);
    // A copy of the biome layer as the map load left it. It is put back before each generation, so
    // an iteration starts from the loaded map and not from the previous one's output. The copying
    // back is timed as well.
    auto land = BattleData::biomeTypeArray;
    for (auto _ : state) {
        BattleData::biomeTypeArray = land;
        LandTypeArrayCreator::GenerateAndModifyLandArraysForThisLevelID(21);
        benchmark::DoNotOptimize(BattleData::landFunctionArray.Data().data());
    }
}
BENCHMARK(BM_GenerateLand)->Unit(benchmark::kMillisecond);

void BM_BuildLandMeshAndCoordinates(benchmark::State& state) {
    Prepare();
    MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(21);
    // The mesh's coordinates rest on the land arrays, so the map is loaded first, then the land is
    // generated, and only then is the mesh made.
    LandTypeArrayCreator::GenerateAndModifyLandArraysForThisLevelID(21);
    auto* go = engine::GameObject::Create("LandMeshObject");
    auto* mesh = go->AddComponent<LandMeshAndUV>();
    for (auto _ : state) {
        mesh->GenerateAndShowLandMesh();
        // The order matters: the coordinates are calculated first, then the texture coordinates
        // are changed to match them and shown.
        mesh->CalculateFinalCoordinateArrayBasedOnLocalArrays();
        mesh->ChangeUVsAccordingToCurrentCoordinateArrayAndShowThem();
        benchmark::DoNotOptimize(mesh->UVArray.data());
    }
    engine::World::Clear();
}
BENCHMARK(BM_BuildLandMeshAndCoordinates)->Unit(benchmark::kMillisecond);

// What a field resource pays when its cell changes look.
void BM_RedrawOneCell(benchmark::State& state) {
    Prepare();
    MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(21);
    LandTypeArrayCreator::GenerateAndModifyLandArraysForThisLevelID(21);
    auto* go = engine::GameObject::Create("LandMeshObject");
    auto* mesh = go->AddComponent<LandMeshAndUV>();
    // The mesh is built once, untimed, because the loop below only updates cells of a mesh that
    // already exists.
    mesh->GenerateAndShowLandMesh();
    int i = 0;
    for (auto _ : state) {
        // Walks the grid with the column changing fastest: i = 113 gives c = 1, r = 1. After 112 *
        // 112 = 12544 steps it is back at cell (0, 0), so the indices stay in range.
        int c = i % 112, r = (i / 112) % 112;
        ++i;
        // Since i has already been raised, the first cell gets 9 + 4 = 13, the second 9, and so on
        // in turn.
        BattleData::landFunctionArray(c, r) = 9 + (i & 1) * 4;
        // The first two calls are limited to the changed cell, while ShowNewUVs takes no cell and
        // comes last, once the array holds the new values.
        mesh->CalculateFinalCoordinateArrayForThisCell(c, r);
        mesh->ChangeUVArrayAtThisPoint(c, r);
        mesh->ShowNewUVs();
    }
    engine::World::Clear();
}
BENCHMARK(BM_RedrawOneCell)->Unit(benchmark::kMicrosecond);

}  // namespace
