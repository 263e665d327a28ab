// Writing and reading the save files: the progress record and a graph with the battle save's shapes.
#include <benchmark/benchmark.h>

#include "Data/SaveLoad/GameDataValues.h"
#include "engine/io/NrbfBinder.h"
#include "tests/engine/io/NrbfSample.h"

namespace {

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
    SampleLevelData s = MakeSample();
    const int n = 112;
    auto& f = *s.fieldResourcesData;
    f.resourceTypeArray = engine::Grid2D<ResourceType>(n, n, ResourceType::ORE);
    f.timeToRegrowThisCell = engine::Grid2D<float>(n, n, 1.5f);
    f.resourceValue = engine::Grid2D<int32_t>(n, n, 7);
    f.resourceIsVisibleToPlayer = engine::Grid2D<bool>(n, n, true);
    s.tempArrayForBuildingFactions = engine::Grid2D<Faction>(n, n, Faction::BUG);
    s.cellsVisibleToPlayerArray = engine::Grid2D<bool>(n, n, false);
    s.cloudCellArray = engine::Grid2D<std::shared_ptr<CloudCell>>(28, 28);
    for (auto& c : s.cloudCellArray.Data()) c = std::make_shared<CloudCell>();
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
