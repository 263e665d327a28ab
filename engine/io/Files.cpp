#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {
fs::path g_persistent, g_program, g_assets;
bool g_crashBeforeRename = false;

fs::path FromEnv(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? fs::path(v) : fs::path();
}
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
}  // namespace

fs::path Files::PersistentDataPath() {
    if (auto p = FromEnv("QUORVEX_DATA_DIR"); !p.empty()) return p;
    if (!g_persistent.empty()) return g_persistent;
    if (auto x = FromEnv("XDG_DATA_HOME"); !x.empty()) return x / "Quorvex";
    if (auto h = FromEnv("HOME"); !h.empty()) return h / ".local/share/Quorvex";
    return fs::temp_directory_path() / "Quorvex";
}

fs::path Files::ProgramDataPath() {
    if (auto p = FromEnv("QUORVEX_PROGRAM_DATA_DIR"); !p.empty()) return p;
    if (!g_program.empty()) return g_program;
    return PersistentDataPath() / "data";
}

fs::path Files::AssetsPath() {
    if (auto p = FromEnv("QUORVEX_ASSETS_DIR"); !p.empty()) return p;
    if (!g_assets.empty()) return g_assets;
#ifdef QUORVEX_DEFAULT_ASSET_DIR
    return QUORVEX_DEFAULT_ASSET_DIR;
#else
    return "assets";
#endif
}

void Files::SetPersistentDataPath(fs::path p) { g_persistent = std::move(p); }
void Files::SetProgramDataPath(fs::path p) { g_program = std::move(p); }
void Files::SetAssetsPath(fs::path p) { g_assets = std::move(p); }

bool Files::Exists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAll(const fs::path& p, std::string* error) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + p.string());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetError(error, "cannot read " + p.string());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Files::ReadText(const fs::path& p, std::string* error) {
    auto bytes = ReadAll(p, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAtomic(const fs::path& p, std::span<const std::uint8_t> bytes, std::string* error) {
    std::error_code ec;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    fs::path tmp = p;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot write " + tmp.string() + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        SetError(error, "cannot flush " + tmp.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (g_crashBeforeRename) {
        g_crashBeforeRename = false;
        SetError(error, "simulated crash before rename");
        return false;
    }
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        SetError(error, "cannot replace " + p.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

void Files::SimulateCrashBeforeRenameOnce() { g_crashBeforeRename = true; }

}  // namespace engine
