#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Files and folders. No exceptions: failures come back as empty optionals or false, with a reason
// that names the path and the system's error text; the caller logs it.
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
    // Regular files only: a folder or a pipe in a file's place is refused, not waited on.
    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& p,
                                                            std::string* error = nullptr);
    static std::optional<std::string> ReadText(const std::filesystem::path& p, std::string* error = nullptr);

    // Writes to a temporary file of its own in the same folder, flushes it to disk, renames it over
    // the target and flushes the folder, so neither a crash nor a power cut leaves a half-written
    // file in place of the old one, and two writers at once never share a temporary file.
    // False also when only the folder could not be flushed: the new file is then in place.
    static bool WriteAtomic(const std::filesystem::path& p, std::span<const std::uint8_t> bytes,
                            std::string* error = nullptr);

    // Renames a file that could not be read aside as "<name>.damaged-<UTC time>" in its folder,
    // before a save replaces it, and removes the oldest such copies beyond `keep`. Gives the
    // copy's path.
    static std::optional<std::filesystem::path> MoveAsideAsDamaged(const std::filesystem::path& p, int keep,
                                                                   std::string* error = nullptr);
    // The damaged copies of a file that exist, oldest first.
    static std::vector<std::filesystem::path> DamagedCopiesOf(const std::filesystem::path& p);

    // Tests only: make the next atomic write stop just before its rename, as a crash would.
    static void SimulateCrashBeforeRenameOnce();
};

}  // namespace engine
