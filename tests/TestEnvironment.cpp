// Every test in this binary keeps its files in a folder of its own, never in the player's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"

namespace {
class TempDataFolders : public ::testing::Environment {
public:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("quorvex-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "persistent");
        std::filesystem::create_directories(root_ / "program");
        // A developer's own overrides would point the tests at real saves.
        ::unsetenv("QUORVEX_DATA_DIR");
        ::unsetenv("QUORVEX_PROGRAM_DATA_DIR");
        engine::Files::SetPersistentDataPath(root_ / "persistent");
        engine::Files::SetProgramDataPath(root_ / "program");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new TempDataFolders);
}  // namespace
