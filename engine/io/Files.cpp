/*
 * Decides where data and asset folders are, reads whole files, replaces files atomically and moves
 * damaged ones aside under a time-stamped name. Each path function looks at its environment
 * variable first, then at the path set by the program, then at a default, afresh on every call.
 * WriteAtomic fills and flushes a temporary file beside the target before renaming it into place,
 * so a reader finds the old content or the new. Failures are reported through the return value
 * and, if the caller passed one, the error string.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

namespace engine {
namespace fs = std::filesystem;
namespace {
// An empty path means not set, so passing an empty one to a setter brings the defaults back.
fs::path g_persistent, g_program, g_assets;
std::atomic<bool> g_crashBeforeRename{false};

fs::path FromEnv(const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return (v && *v) ? fs::path(v) : fs::path();
}
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
std::string Reason(const std::string& what, const fs::path& p, int err) {
    return what + " " + p.string() + ": " + std::strerror(err);
}

// A rename is only durable once the folder that holds the name is on disk too.
bool SyncFolderOf(const fs::path& p, std::string* error) {
    // A bare file name has no parent path; its folder is the working directory.
    fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Reason("cannot open folder", dir, errno));
        return false;
    }
    // Some file systems cannot flush a folder; they keep names durable on their own.
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    if (!ok) SetError(error, Reason("cannot flush folder", dir, errno));
    ::close(fd);
    return ok;
}

const char kDamaged[] = ".damaged-";

// A writer killed mid-save leaves its temporary file. One that old is nobody's write in progress.
// Older builds used "<name>.tmp" itself.
void RemoveStaleTemporaries(const fs::path& p) {
    // The age limit keeps this from deleting the temporary file of another writer that is still
    // busy.
    constexpr auto kStale = std::chrono::minutes(10);
    const std::string prefix = p.filename().string() + ".tmp";
    std::error_code ec;
    fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "save.dat" this matches "save.dat.tmp" and "save.dat.tmp.Ab12Cd" but not
        // "save.dat.tmpl".
        if (name != prefix && name.rfind(prefix + ".", 0) != 0) continue;
        std::error_code timeEc;
        auto written = it->last_write_time(timeEc);
        // Clean-up is best effort: a file whose time cannot be read stays, and a failed removal is
        // ignored.
        if (!timeEc && now - written > kStale) fs::remove(it->path(), timeEc);
    }
}
}  // namespace

fs::path Files::PersistentDataPath() {
    if (auto p = FromEnv("QUORVEX_DATA_DIR"); !p.empty()) return p;
    if (!g_persistent.empty()) return g_persistent;
    if (auto x = FromEnv("XDG_DATA_HOME"); !x.empty()) return x / "Quorvex";
    if (auto h = FromEnv("HOME"); !h.empty()) return h / ".local/share/Quorvex";
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    return (ec ? fs::path("/tmp") : tmp) / "Quorvex";
}

fs::path Files::ProgramDataPath() {
    if (auto p = FromEnv("QUORVEX_PROGRAM_DATA_DIR"); !p.empty()) return p;
    if (!g_program.empty()) return g_program;
    // Follows the persistent folder, so redirecting that one moves this default as well.
    return PersistentDataPath() / "data";
}

fs::path Files::AssetsPath() {
    if (auto p = FromEnv("QUORVEX_ASSETS_DIR"); !p.empty()) return p;
    if (!g_assets.empty()) return g_assets;
#ifdef QUORVEX_DEFAULT_ASSET_DIR
    return QUORVEX_DEFAULT_ASSET_DIR;
#else
    // Relative, so this default depends on the working directory.
    return "assets";
#endif
}

void Files::SetPersistentDataPath(fs::path p) {
    g_persistent = std::move(p);
}
void Files::SetProgramDataPath(fs::path p) {
    g_program = std::move(p);
}
void Files::SetAssetsPath(fs::path p) {
    g_assets = std::move(p);
}

bool Files::Exists(const fs::path& p) {
    std::error_code ec;
    // True only for regular files; a folder or a path that cannot be examined gives false without
    // throwing.
    return fs::is_regular_file(p, ec);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAll(const fs::path& p, std::string* error) {
    // Non-blocking, so a pipe in the file's place is refused below instead of waited on.
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        SetError(error, Reason("cannot open", p, errno));
        return std::nullopt;
    }
    // Closes the descriptor on every way out, including the early returns and an exception.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the checks apply to the very file
    // that is read.
    if (::fstat(fd, &st) != 0) {
        SetError(error, Reason("cannot read", p, errno));
        return std::nullopt;
    }
    // Opening a folder read-only succeeds, so it has to be refused here.
    if (S_ISDIR(st.st_mode)) {
        SetError(error, Reason("cannot read", p, EISDIR));
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error, "cannot read " + p.string() + ": not a regular file");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    try {
        // One byte more than the size, so the usual file is read in one call and its end seen in the next.
        std::size_t capacity = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1;
        bytes.resize(capacity);
        std::size_t done = 0;
        for (;;) {
            // A full buffer must grow first: a read of zero bytes returns 0 and would look like
            // the end of the file. A 10-byte file gets 11 bytes of room, reads 10, then reads 0
            // and stops; if it has grown to fill all 11, the buffer doubles to 22.
            if (done == bytes.size()) bytes.resize(bytes.size() * 2);
            ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                SetError(error, Reason("cannot read", p, errno));
                return std::nullopt;
            }
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
    } catch (const std::exception&) {  // bad_alloc or length_error on a huge file
        SetError(error, "cannot read " + p.string() + ": too large to hold in memory");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Files::ReadText(const fs::path& p, std::string* error) {
    auto bytes = ReadAll(p, error);
    if (!bytes) return std::nullopt;
    // The bytes are taken as they are, with no change of encoding or line ends. An empty file
    // gives an empty string, not nullopt.
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAtomic(const fs::path& p, std::span<const std::uint8_t> bytes, std::string* error) {
    std::error_code ec;
    // The result is not checked here: if the folder is missing, creating the temporary file fails
    // and reports it.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // A name of its own for each write: two writers sharing one would truncate or rename each
    // other's file.
    std::string tmp = p.string() + ".tmp.XXXXXX";
    // mkostemp writes the chosen name back into tmp and creates the file readable by its owner
    // alone, hence the fchmod after it. Lying in the target's folder, it can be renamed without
    // crossing file systems.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Reason("cannot create", tmp, errno));
        return false;
    }
    ::fchmod(fd, 0644);
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from done until all are out; an
    // interrupted call is simply repeated.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, Reason("cannot write", tmp, errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // on a file with missing content.
    if (::fsync(fd) != 0) {
        SetError(error, Reason("cannot flush", tmp, errno));
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // close can still report a write error, so a failure here also keeps the old file in place.
    if (::close(fd) != 0) {
        SetError(error, Reason("cannot flush", tmp, errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // exchange clears the flag, so one write is hit. The temporary file is left behind, as a real
    // crash would leave it, and the target keeps its old content.
    if (g_crashBeforeRename.exchange(false)) {
        SetError(error, "simulated crash before rename");
        return false;
    }
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        SetError(error, Reason("cannot replace", p, errno));
        ::unlink(tmp.c_str());
        return false;
    }
    RemoveStaleTemporaries(p);
    // The new content is already in place by now; false here means only that the folder could not
    // be flushed.
    return SyncFolderOf(p, error);
}

// Returns the copies oldest first, which MoveAsideAsDamaged relies on when it deletes the surplus.
// A folder that cannot be read gives an empty list.
std::vector<fs::path> Files::DamagedCopiesOf(const fs::path& p) {
    std::vector<fs::path> copies;
    const std::string prefix = p.filename().string() + kDamaged;
    std::error_code ec;
    fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && it->is_regular_file(ec)) copies.push_back(it->path());
    }
    // The names hold a fixed-width time, then a two-digit count within the second: by name is by age.
    std::sort(copies.begin(), copies.end());
    return copies;
}

std::optional<fs::path> Files::MoveAsideAsDamaged(const fs::path& p, int keep, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) {
        SetError(error, "cannot move aside " + p.string() + ": not a regular file");
        return std::nullopt;
    }
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%SZ", &utc);
    // Within one second the copies count on from the last one, so their names keep their order.
    const std::string base = p.string() + kDamaged + stamp;
    int next = 0;
    for (const auto& c : DamagedCopiesOf(p)) {
        const std::string name = c.string();
        if (name.rfind(base, 0) != 0) continue;
        // Takes the highest number plus one, not the count of copies, so deleted ones leave no
        // number to be reused. The bare stamp leads to 1; after a copy ending in "-07", atoi skips
        // the dash, reads 7 and gives 8.
        next = std::max(next, name.size() == base.size() ? 1 : std::atoi(name.c_str() + base.size() + 1) + 1);
    }
    // A third digit would break the sorting by name, since "-100" comes before "-99".
    if (next > 99) {
        SetError(error, "cannot move aside " + p.string() + ": too many copies this second");
        return std::nullopt;
    }
    char suffix[8] = "";
    if (next > 0) std::snprintf(suffix, sizeof suffix, "-%02d", next);
    const fs::path copy = base + suffix;
    // link, then unlink: a rename would silently replace a copy made by someone else meanwhile.
    if (::link(p.c_str(), copy.c_str()) == 0) {
        ::unlink(p.c_str());
    } else if (const bool noHardLinks = errno == EPERM || errno == ENOTSUP || errno == EXDEV;
               !noHardLinks || ::rename(p.c_str(), copy.c_str()) != 0) {  // no hard links: a rename
        SetError(error, Reason("cannot move aside", p, errno));
        return std::nullopt;
    }
    // The file has already been moved, so a failed flush does not turn the result into an error.
    SyncFolderOf(p, nullptr);
    auto copies = DamagedCopiesOf(p);
    // Deletes from the oldest end: with 5 copies and keep 3, i = 0 and 1 go. A negative keep
    // deletes nothing.
    for (std::size_t i = 0; keep >= 0 && i + static_cast<std::size_t>(keep) < copies.size(); ++i)
        fs::remove(copies[i], ec);
    return copy;
}

void Files::SimulateCrashBeforeRenameOnce() {
    // Stays set until a WriteAtomic gets as far as its rename; a write that fails earlier does not
    // use it up.
    g_crashBeforeRename = true;
}

}  // namespace engine
