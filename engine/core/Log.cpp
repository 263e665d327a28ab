/*
 * Sends each line to the live captures, to stderr and to a file, in that order. The settings sit
 * in one shared LogState, which SetFile, SetEcho and the Capture objects change and Write reads.
 * Captures form a linked list from newest to oldest through previous_.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {
struct LogState {
    std::ofstream file;
    bool echo = true;
    Log::Capture* capture = nullptr;
};
// Built on first use, so logging also works from other static initialisers.
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Write(std::string_view line) {
    auto& s = State();
    for (Capture* c = s.capture; c; c = c->previous_) c->lines_.emplace_back(line);
    if (s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.is_open()) {
        s.file << line << '\n';
        // Flushing per line keeps logged text from being lost in the stream's buffer if the
        // program dies.
        s.file.flush();
    }
}

void Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    std::error_code ec;
    // An error here is ignored; if the open below then fails, Write skips the file.
    std::filesystem::create_directories(path.parent_path(), ec);
    s.file.open(path, std::ios::app);
}

void Log::SetEcho(bool toStderr) {
    State().echo = toStderr;
}

Log::Capture::Capture() : previous_(State().capture) {
    State().capture = this;
}

Log::Capture::~Capture() {
    // Captures nest like a stack; unlink this one wherever it sits.
    Capture** link = &State().capture;
    while (*link && *link != this) link = &(*link)->previous_;
    if (*link) *link = previous_;
}

// Compares whole lines, prefix included: after Log::Error("x"), only "ERROR! x" matches.
bool Log::Capture::Contains(std::string_view exactLine) const {
    return std::find(lines_.begin(), lines_.end(), exactLine) != lines_.end();
}

bool Log::Capture::ContainsSubstring(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

std::size_t Log::Capture::Count(std::string_view exactLine) const {
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), exactLine));
}

}  // namespace engine
