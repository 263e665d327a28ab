// Writing and reading the save files: the progress record and a graph with the battle save's shapes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Enums.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Data/ScreenOrient.h"
#include "engine/core/Grid2D.h"
#include "engine/io/NrbfArray.h"
#include "engine/io/NrbfBinder.h"

// The sample's stand-in records share names with the game's own, which the battle below uses: they
// live in a namespace of their own here (everything the sample includes is included above).
namespace sample {
#include "tests/engine/io/NrbfSample.h"
}  // namespace sample

namespace {
using sample::MakeSample;
using sample::SampleLevelData;

void BM_WriteDefaultGameDataValues(benchmark::State& state) {
    GameDataValues v;
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = engine::nrbf::Save(v);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteDefaultGameDataValues);

void BM_ReadDefaultGameDataValues(benchmark::State& state) {
    auto bytes = engine::nrbf::Save(GameDataValues{});
    for (auto _ : state) {
        GameDataValues v;
        bool ok = engine::nrbf::Load(bytes, v);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadDefaultGameDataValues);

void BM_WriteSampleGraph(benchmark::State& state) {
    SampleLevelData s = MakeSample();
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = engine::nrbf::Save(s);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteSampleGraph);

void BM_ReadSampleGraph(benchmark::State& state) {
    auto bytes = engine::nrbf::Save(MakeSample());
    for (auto _ : state) {
        SampleLevelData s;
        bool ok = engine::nrbf::Load(bytes, s);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadSampleGraph);

// The sample's map layers at the battle's size, 112 x 112, to see how a full battle save scales.
SampleLevelData FullSizeSample() {
    using SampleResourceType = sample::ResourceType;
    using SampleCloudCell = sample::CloudCell;
    SampleLevelData s = MakeSample();
    const int n = 112;
    auto& f = *s.fieldResourcesData;
    f.resourceTypeArray = engine::Grid2D<SampleResourceType>(n, n, SampleResourceType::ORE);
    f.timeToRegrowThisCell = engine::Grid2D<float>(n, n, 1.5f);
    f.resourceValue = engine::Grid2D<int32_t>(n, n, 7);
    f.resourceIsVisibleToPlayer = engine::Grid2D<bool>(n, n, true);
    s.tempArrayForBuildingFactions = engine::Grid2D<Faction>(n, n, Faction::BUG);
    s.cellsVisibleToPlayerArray = engine::Grid2D<bool>(n, n, false);
    s.cloudCellArray = engine::Grid2D<std::shared_ptr<SampleCloudCell>>(28, 28);
    for (auto& c : s.cloudCellArray.Data()) c = std::make_shared<SampleCloudCell>();
    return s;
}

void BM_WriteFullSizeSample(benchmark::State& state) {
    SampleLevelData s = FullSizeSample();
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = engine::nrbf::Save(s);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteFullSizeSample);

void BM_ReadFullSizeSample(benchmark::State& state) {
    auto bytes = engine::nrbf::Save(FullSizeSample());
    for (auto _ : state) {
        SampleLevelData s;
        bool ok = engine::nrbf::Load(bytes, s);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadFullSizeSample);

}  // namespace

// ---- the battle save of a full late-game battle ---------------------------------------------------
// Level 21 (both the opponent and the waves) after 30 minutes of battle clock headless, the human's
// bases kept producing as a player would, as the pause button saves it and the continue button loads it.
#include <filesystem>

#include "BattleRun.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/BattleLevelLoader.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Data/SaveLoad/SerializedLevelData.h"
#include "SceneLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"

namespace {

void LateGameBattle() {
    static bool made = false;
    if (made) return;
    made = true;
    engine::Log::SetEcho(false);
    engine::World::SetRenderingEnabled(false);
    static const auto folder = std::filesystem::temp_directory_path() / "quorvex-bench-saves";
    std::filesystem::create_directories(folder);
    engine::Files::SetPersistentDataPath(folder);
    engine::Random::InitState(1);
    scene::RegisterTemplates();
    // The autoplayer plays the human's side, as `--autoplay` runs do, with the progress of a player who
    // reached the level.
    scene::BattleRunRequest request;
    request.levelID = 21;
    request.autoplay = true;
    request.campaignProgress = true;
    scene::BuildBattleAndCreateLevel(request);
    // Thirty minutes of battle clock, or less when the battle is decided sooner.
    for (long frame = 0;
         BattleData::battleIsActive && BattleData::timeSinceRoundStart < 30 * 60 && frame < 60L * 60 * 60;
         ++frame)
        engine::World::Step(1.f / 60.f);
    std::fprintf(stderr, "late-game battle: level 21 at %.0f s of battle clock%s\n",
                 static_cast<double>(BattleData::timeSinceRoundStart),
                 BattleData::battleIsActive ? "" : " (decided)");
}

void Describe(benchmark::State& state, const SerializedLevelData& s, std::size_t bytes) {
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["units"] = static_cast<double>(s.unitDataList.size());
    state.counters["bases"] = static_cast<double>(s.baseBuildingsDataList.size());
}

// Collecting the graph and writing its bytes, without the disk.
void BM_EncodeLateGameBattle(benchmark::State& state) {
    LateGameBattle();
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = engine::nrbf::Save(*BattleLevelSaver::GetSerializedCopyOfLevelData());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    Describe(state, *BattleLevelSaver::GetSerializedCopyOfLevelData(), size);
}
BENCHMARK(BM_EncodeLateGameBattle)->Unit(benchmark::kMillisecond);

// The whole save as the pause button runs it: the graph, the bytes, the atomic write with its flushes
// to disk, the flag and the progress file.
void BM_SaveLateGameBattle(benchmark::State& state) {
    LateGameBattle();
    for (auto _ : state) benchmark::DoNotOptimize(BattleLevelSaver::SaveCurretnLevelProgress());
    Describe(state, *BattleLevelSaver::GetSerializedCopyOfLevelData(),
             engine::Files::ReadAll(BattleLevelSaver::PathOfThisLevelSave(21))->size());
}
BENCHMARK(BM_SaveLateGameBattle)->Unit(benchmark::kMillisecond);

// Reading the file's bytes into a checked graph.
void BM_ReadLateGameBattle(benchmark::State& state) {
    LateGameBattle();
    const auto bytes = engine::nrbf::Save(*BattleLevelSaver::GetSerializedCopyOfLevelData());
    for (auto _ : state) benchmark::DoNotOptimize(BattleLevelSaver::ReadSaveBytes(bytes, nullptr));
    Describe(state, *BattleLevelSaver::ReadSaveBytes(bytes, nullptr), bytes.size());
}
BENCHMARK(BM_ReadLateGameBattle)->Unit(benchmark::kMillisecond);

// Reading and rebuilding: the running battle torn down and made again from the file.
void BM_LoadLateGameBattle(benchmark::State& state) {
    LateGameBattle();
    const auto bytes = engine::nrbf::Save(*BattleLevelSaver::GetSerializedCopyOfLevelData());
    for (auto _ : state) {
        auto levelData = BattleLevelSaver::ReadSaveBytes(bytes, nullptr);
        benchmark::DoNotOptimize(BattleLevelLoader::LoadLevel(levelData));
        // The torn-down level's objects go at the end of a frame, as in the game.
        state.PauseTiming();
        engine::World::FlushDestroyed();
        state.ResumeTiming();
    }
    Describe(state, *BattleLevelSaver::ReadSaveBytes(bytes, nullptr), bytes.size());
}
BENCHMARK(BM_LoadLateGameBattle)->Unit(benchmark::kMillisecond);

}  // namespace
