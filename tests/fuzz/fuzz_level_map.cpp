// The sandbox map is read from PNG files in the player's folder: any bytes there must load or be
// refused with a log line.
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"

namespace {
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
    // The same bytes stand for every layer the sandbox keeps in the player's folder.
    for (const char* layer : {"LandType", "Buildings", "Resources", "TurretDefenceBugSpawn"}) {
        std::ofstream out(dir / (std::string(layer) + ".png"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The record once: the loader writes every cell of every layer it reads.
    static const bool initiated = (BattleData::InitiateAndNullifyData(), true);
    (void)initiated;
    // The services made above live until the scene is cleared, as in the game; registered after
    // they exist so that this runs before the handle table is torn down.
    static const bool clearAtExit = std::atexit([] { engine::World::Clear(); }) == 0;
    (void)clearAtExit;
    MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(99);
    BattleData::battleType = MapDataArraysLoaderFromMapTexture::ReturnBattleTypeByAnalyzingTheMapFile(99);
    return 0;
}
