// A process killed while it saves a battle, at many points of the save: the level's file is always
// the previous save or the new one, whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "BattleSaveSupport.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

namespace {

using namespace battlesave;

class BattleSaveCrash : public WorldFixture {};

TEST_F(BattleSaveCrash, AProcessKilledWhileSavingLeavesThePreviousSaveOrTheNewOneWhole) {
    StartBattle(21);
    PlayFor(30);
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    const auto path = BattleLevelSaver::PathOfThisLevelSave(21);
    const std::vector<std::uint8_t> previous = *engine::Files::ReadAll(path);
    PlayFor(5);
    // What the next save writes: saving is deterministic.
    const std::vector<std::uint8_t> next =
        engine::nrbf::Save(*BattleLevelSaver::GetSerializedCopyOfLevelData());
    ASSERT_FALSE(next == previous);
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    ASSERT_TRUE(*engine::Files::ReadAll(path) == next);

    // Saves in a forked child of this large process, from fork to exit, with the copy-on-write
    // faults and whatever else the machine runs: killed at `delay`, or left to finish if negative.
    const auto saveInChild = [&](std::chrono::steady_clock::duration delay) {
        const pid_t child = ::fork();
        if (child == 0) {
            BattleLevelSaver::SaveCurretnLevelProgress();
            ::_exit(0);
        }
        if (child > 0 && delay.count() >= 0) {
            std::this_thread::sleep_for(delay);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        if (child > 0) ::waitpid(child, &status, 0);
        return child > 0;
    };
    ASSERT_TRUE(engine::Files::WriteAtomic(path, previous));
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(saveInChild(std::chrono::steady_clock::duration(-1)));
    const auto took = std::chrono::steady_clock::now() - t0;
    ASSERT_TRUE(*engine::Files::ReadAll(path) == next);

    int kills = 0, foundPrevious = 0, foundNext = 0;
    const auto killAt = [&](std::chrono::steady_clock::duration delay) {
        ASSERT_TRUE(engine::Files::WriteAtomic(path, previous));
        ASSERT_TRUE(saveInChild(delay));
        ++kills;
        const auto found = engine::Files::ReadAll(path);
        ASSERT_TRUE(found.has_value()) << "kill " << kills;
        const bool isPrevious = *found == previous, isNext = *found == next;
        EXPECT_TRUE(isPrevious || isNext) << "kill " << kills << ": a file of " << found->size() << " bytes";
        foundPrevious += isPrevious;
        foundNext += isNext;
        std::string error;
        EXPECT_TRUE(BattleLevelSaver::ReadSaveBytes(*found, &error)) << error;
    };
    // From at once to well past the end of a save.
    constexpr int spread = 40;
    for (int k = 0; k < spread; ++k) killAt(took * k * 2 / spread);
    // A loaded machine can stretch one save far past the measured one: wait longer until one ends.
    for (auto delay = took * 4; foundNext == 0 && delay < took * 256; delay *= 2) killAt(delay);
    // The kills fell both before and after the new file took the old one's place.
    EXPECT_GT(foundPrevious, 0);
    EXPECT_GT(foundNext, 0);
    std::printf(
        "killed %d saves: %d left the previous file, %d the new one (a save in a child takes %.1f ms)\n",
        kills, foundPrevious, foundNext, std::chrono::duration<double, std::milli>(took).count());
}

}  // namespace
