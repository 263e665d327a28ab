// PNG decoding: a real map layer, and each hostile file of the map fuzz corpus, which must be
// refused in about the time a small file takes to read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Image.h"

namespace {
namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(QUORVEX_SOURCE_DIR) / "tests/fuzz/corpus/fuzz_level_map";

void BM_DecodeMapLayer(benchmark::State& state) {
    auto bytes = engine::Files::ReadAll(kCorpus / "level3_Buildings.png");
    if (!bytes) {
        state.SkipWithError("level3_Buildings.png missing");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::Image::DecodePng(*bytes));
}
BENCHMARK(BM_DecodeMapLayer)->Unit(benchmark::kMicrosecond);

void BM_RefuseHostile(benchmark::State& state, std::vector<std::uint8_t> bytes) {
    std::string error;  // the reason is built, as the game logs it
    for (auto _ : state) {
        auto img = engine::Image::DecodePng(bytes, &error);
        if (img) state.SkipWithError("a hostile file decoded");
        benchmark::DoNotOptimize(img);
    }
}

// One benchmark per hostile file, named after it.
const bool registered = [] {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kCorpus, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("hang_", 0) != 0 && name.rfind("refused_", 0) != 0) continue;
        if (auto bytes = engine::Files::ReadAll(entry.path()))
            benchmark::RegisterBenchmark(("BM_RefuseHostile/" + name).c_str(), BM_RefuseHostile, *bytes)
                ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
