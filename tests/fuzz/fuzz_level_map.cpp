// The sandbox map is read from PNG files in the player's folder: any bytes there must load or be
// refused with a reason. One file and one decode an input: a refused file becomes a blank layer,
// which the loader's tests cover, so the passes run only over what decoded.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"

namespace {
using Loader = MapDataArraysLoaderFromMapTexture;

std::filesystem::path Folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("quorvex-fuzz-map-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        engine::Files::SetPersistentDataPath(d);
        engine::Log::SetEcho(false);
        return d;
    }();
    return dir;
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
    // The same picture read as every layer.
    Loader::LoadLandTypeFromImage(*img);
    Loader::LoadPavementFromImage(*img);
    Loader::LoadBuildingsFromImage(*img, Loader::sandboxLevelID);
    Loader::LoadResourcesFromImage(*img);
    Loader::LoadBugCreatorsFromImage(*img);
    Loader::LoadSpecialItemsFromImage(*img);
    return 0;
}
