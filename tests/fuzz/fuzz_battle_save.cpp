// A battle save is read from the player's folder: any bytes there must either be refused with a
// reason or become a battle that runs. An accepted input goes the whole way: the loader tears the
// running battle down and rebuilds it, the battle plays a few frames and is saved again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "BattleLayout.h"
#include "Data/SaveLoad/BattleLevelLoader.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Data/SaveLoad/SerializedLevelData.h"
#include "SceneLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"
#include "engine/render/TextRaster.h"

namespace {

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    std::error_code ec;
    auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                              : std::filesystem::temp_directory_path();
    static const std::filesystem::path folder = base / ("quorvex-fuzz-battle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::unsetenv("QUORVEX_DATA_DIR");  // it would win over the folder set here
    engine::Files::SetPersistentDataPath(folder);
    engine::Log::SetEcho(false);
    // Fonts before the first input: fontconfig keeps a little of its start-up for good, which would
    // read as a leak of whichever input started it.
    engine::TextRaster::FontsAvailable();
    // The battle scene once, as a run that resumes a save has it.
    scene::RegisterTemplates();
    scene::BuildBattleScene();
    std::atexit([] {
        engine::World::Clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
}

}  // namespace

// A real save is larger than the one megabyte libFuzzer keeps of an input by default.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char maxLen[] = "-max_len=4194304";
    args.assign(*argv, *argv + *argc);
    args.push_back(maxLen);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    SetUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    auto levelData = BattleLevelSaver::ReadSaveBytes(bytes, &error);
    if (!levelData) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (!BattleLevelLoader::LoadLevel(levelData)) std::abort();  // the read's check is the loader's
    for (int i = 0; i < 3; ++i) engine::World::Step(1.f / 60.f);
    // What was rebuilt saves again, and that file reads back.
    const auto again = engine::nrbf::Save(*BattleLevelSaver::GetSerializedCopyOfLevelData());
    if (!BattleLevelSaver::ReadSaveBytes(again, &error)) std::abort();
    if (BattleLevelCreator* creator = BattleLevelCreator::Instance()) creator->DestroyLevel();
    engine::World::Step(1.f / 60.f);
    return 0;
}
