// The sandbox map is read from PNG files in the player's folder, by the level loader and by the
// editor's pages: any bytes there must load or be refused with a reason. One file, one decode and at
// most one layer pass an input: a refused file becomes a blank layer, which the tests cover, so only
// what decoded goes on.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor2.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapPaths.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"

namespace {
using Loader = MapDataArraysLoaderFromMapTexture;

std::filesystem::path g_folder;

std::filesystem::path Folder() {
    if (!g_folder.empty()) return g_folder;
    // In memory where there is such a folder: rewriting a file on disk waits for the disk.
    std::error_code ec;
    auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                              : std::filesystem::temp_directory_path();
    g_folder = base / ("quorvex-fuzz-map-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_folder);
    ::unsetenv("QUORVEX_DATA_DIR");  // it would win over the folder set here
    engine::Files::SetPersistentDataPath(g_folder);
    engine::Log::SetEcho(false);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_folder, ignored);
    });
    return g_folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = Folder();
    // The record once: the passes write every cell of every layer.
    static const bool initiated = (BattleData::InitiateAndNullifyData(), true);
    (void)initiated;
    // The services made above live until the scene is cleared, as in the game; registered after
    // they exist so that this runs before the handle table is torn down.
    static const bool clearAtExit = std::atexit([] { engine::World::Clear(); }) == 0;
    (void)clearAtExit;

    // Through the player's folder, as the game reads it; a plain write, as nothing else reads it.
    {
        std::ofstream out(dir / "Buildings.png", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    std::string error;
    auto img = Loader::ReadSandboxLayerFile("Buildings", &error);
    if (!img) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    // One layer's pass an input, picked by its length, so mutations of one picture meet every pass.
    using Pass = void (*)(const engine::Image&);
    static constexpr Pass kPasses[] = {
        Loader::LoadLandTypeFromImage,
        Loader::LoadPavementFromImage,
        [](const engine::Image& i) { Loader::LoadBuildingsFromImage(i, Loader::sandboxLevelID); },
        Loader::LoadResourcesFromImage,
        Loader::LoadBugCreatorsFromImage,
        Loader::LoadSpecialItemsFromImage,
        // The sandbox editor opens the same files into its own grids.
        [](const engine::Image& i) {
            static engine::Grid2D<int> grid;
            SandboxMapEditor1::FillLayerArraysForTheMap(grid, i);
            SandboxMapPaths::FillGridFromImage(grid, i, ColorStaticData::GetLevelMapColorFromFaction, 3, 99);
        },
        [](const engine::Image& i) {
            static engine::Grid2D<int> grid;
            SandboxMapEditor2::ReadSpawnGrid(grid, i);
            SandboxMapPaths::FillGridFromImage(grid, i, ColorStaticData::GetLevelMapColorFromResource, 4, 4);
        },
    };
    kPasses[size % std::size(kPasses)](*img);
    return 0;
}
