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
    // What the next save writes (saving is deterministic), and how long it takes here.
    const std::vector<std::uint8_t> next =
        engine::nrbf::Save(*BattleLevelSaver::GetSerializedCopyOfLevelData());
    ASSERT_FALSE(next == previous);
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    const auto took = std::chrono::steady_clock::now() - t0;
    ASSERT_TRUE(*engine::Files::ReadAll(path) == next);

    constexpr int kills = 40;
    int foundPrevious = 0, foundNext = 0;
    for (int k = 0; k < kills; ++k) {
        ASSERT_TRUE(engine::Files::WriteAtomic(path, previous));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            BattleLevelSaver::SaveCurretnLevelProgress();
            ::_exit(0);
        }
        // From at once to well past the end of a save.
        std::this_thread::sleep_for(took * k * 3 / kills);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto found = engine::Files::ReadAll(path);
        ASSERT_TRUE(found.has_value()) << "kill " << k;
        const bool isPrevious = *found == previous, isNext = *found == next;
        EXPECT_TRUE(isPrevious || isNext) << "kill " << k << ": a file of " << found->size() << " bytes";
        foundPrevious += isPrevious;
        foundNext += isNext;
        std::string error;
        EXPECT_TRUE(BattleLevelSaver::ReadSaveBytes(*found, &error)) << error;
    }
    // The kills fell both before and after the new file took the old one's place.
    EXPECT_GT(foundPrevious, 0);
    EXPECT_GT(foundNext, 0);
    std::printf("killed %d saves: %d left the previous file, %d the new one (a save takes %.1f ms)\n", kills,
                foundPrevious, foundNext, std::chrono::duration<double, std::milli>(took).count());
}

}  // namespace
