#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Files and folders. No exceptions: failures come back as empty optionals or false, with a reason.
class Files {
public:
    // The player's data folder (saves, sandbox maps, log): QUORVEX_DATA_DIR, else the folder the
    // platform set, else $XDG_DATA_HOME/Quorvex or ~/.local/share/Quorvex.
    static std::filesystem::path PersistentDataPath();
    // The program's own data folder: QUORVEX_PROGRAM_DATA_DIR, else the folder the platform set,
    // else a "data" folder under the persistent one.
    static std::filesystem::path ProgramDataPath();
    // The built asset tree: QUORVEX_ASSETS_DIR, else the build's own.
    static std::filesystem::path AssetsPath();
    static void SetPersistentDataPath(std::filesystem::path p);
    static void SetProgramDataPath(std::filesystem::path p);
    static void SetAssetsPath(std::filesystem::path p);

    static bool Exists(const std::filesystem::path& p);
    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& p,
                                                            std::string* error = nullptr);
    static std::optional<std::string> ReadText(const std::filesystem::path& p, std::string* error = nullptr);

    // Writes to a temporary file in the same folder, flushes it to disk and renames it over the
    // target, so a crash in the middle never leaves a half-written file in place of the old one.
    static bool WriteAtomic(const std::filesystem::path& p, std::span<const std::uint8_t> bytes,
                            std::string* error = nullptr);

    // Tests only: make the next atomic write stop just before its rename, as a crash would.
    static void SimulateCrashBeforeRenameOnce();
};

}  // namespace engine
