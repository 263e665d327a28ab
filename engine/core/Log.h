#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line per event, to standard error and to the log file. Failures are logged, never thrown.
class Log {
public:
    static void Write(std::string_view line);
    // Lines start with "ERROR!" or "WARNING!" by the game's own convention; these are shorthands.
    static void Error(std::string_view details) { Write("ERROR! " + std::string(details)); }
    static void Warning(std::string_view details) { Write("WARNING! " + std::string(details)); }

    static void SetFile(const std::filesystem::path& path);  // empty path: no file
    static void SetEcho(bool toStderr);                      // tests silence the console

    // Collects every line written while it lives; nests.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<std::string>& Lines() const { return lines_; }
        bool Contains(std::string_view exactLine) const;
        bool ContainsSubstring(std::string_view part) const;
        std::size_t Count(std::string_view exactLine) const;
        void Clear() { lines_.clear(); }

    private:
        friend class Log;
        std::vector<std::string> lines_;
        Capture* previous_;
    };
};

}  // namespace engine
