/*
 * Runs the reads, atomic writes and damaged-file handling of engine::Files against a real
 * directory on disk. The fixture gives a test an empty directory of its own and deletes it
 * afterwards, so a test can list and count what is left there. Writes are judged from outside: by
 * reading the bytes back, by listing names that start with a prefix, and by setting old file times
 * instead of waiting. SimulateCrashBeforeRenameOnce plays the part of a killed process and has to
 * be armed before each write that is meant to fail.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Files.h"

using engine::Files;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        dir_ = fs::temp_directory_path() / ("quorvex_files_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a directory left by a run that never reached TearDown
        // is cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // rfind from position 0 matches at the start of a name or not at all. The names are sorted
    // because a directory is listed in no fixed order and the tests compare whole lists.
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind(prefix, 0) == 0)
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(FilesTest, ReadsRefuseWhatIsNoFileWithTheSystemsReason) {
    fs::create_directories(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
    struct Case {
        fs::path path;
        std::string reason;
    };
    for (const Case& c :
         {Case{dir_ / "missing",
               "cannot open " + (dir_ / "missing").string() + ": No such file or directory"},
          Case{dir_ / "folder", "cannot read " + (dir_ / "folder").string() + ": Is a directory"},
          // a pipe nobody writes to would block a plain open for ever
          Case{dir_ / "pipe", "cannot read " + (dir_ / "pipe").string() + ": not a regular file"},
          Case{dir_ / "missing" / "below",
               "cannot open " + (dir_ / "missing" / "below").string() + ": No such file or directory"}}) {
        std::string error;
        EXPECT_FALSE(Files::ReadAll(c.path, &error));
        EXPECT_EQ(error, c.reason);
        // Without this the second comparison could pass on the text the first call left behind.
        error.clear();
        EXPECT_FALSE(Files::ReadText(c.path, &error));
        EXPECT_EQ(error, c.reason);
    }
}

TEST_F(FilesTest, ReadsWholeFilesOfAnySize) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65536}, std::size_t{3'000'001}}) {
        std::vector<std::uint8_t> bytes(size);
        // i * 7 alone repeats every 256 bytes; i / 251 shifts the pattern, so byte 0 is 0, byte
        // 256 is 1 and byte 65536 is 5. A block that is dropped, repeated or swapped therefore
        // shows up.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        ASSERT_TRUE(Files::WriteAtomic(dir_ / "f", bytes));
        auto back = Files::ReadAll(dir_ / "f");
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, bytes) << size;
    }
}

TEST_F(FilesTest, TwoWritersAtOnceEachReplaceTheFileWhole) {
    const fs::path file = dir_ / "gameSave.dat";
    // Both the fill and the length differ, so a mixture of the two writes equals neither vector.
    const std::vector<std::uint8_t> a(48 * 1024, 0xAA), b(20 * 1024, 0xBB);
    // The file has to exist before the reader starts, since a failed read counts as torn too.
    ASSERT_TRUE(Files::WriteAtomic(file, a));
    std::atomic<int> failures{0}, torn{0};
    std::atomic<bool> done{false};
    std::string firstError;
    auto writer = [&](const std::vector<std::uint8_t>& bytes) {
        for (int i = 0; i < 300; ++i) {
            std::string error;
            // fetch_add returns the count before the addition, so one thread alone sees 0 and
            // writes firstError. The main thread reads it after both joins, so no lock is needed.
            if (!Files::WriteAtomic(file, bytes, &error) && failures.fetch_add(1) == 0) firstError = error;
        }
    };
    std::thread reader([&] {
        while (!done) {
            auto now = Files::ReadAll(file);
            if (!now || (*now != a && *now != b)) ++torn;
        }
    });
    std::thread one(writer, std::cref(a)), two(writer, std::cref(b));
    one.join();
    two.join();
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0) << firstError;
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(NamesStartingWith("gameSave.dat.tmp").empty());
}

TEST_F(FilesTest, TemporariesLeftByAKilledWriterAreRemovedOnceStale) {
    const fs::path file = dir_ / "gameSave.dat";
    std::vector<std::uint8_t> bytes(100, 1);
    // Two writes stopped before their rename, as a kill would stop them.
    for (int i = 0; i < 2; ++i) {
        // Armed anew in each round because it covers a single write. That write reports failure
        // and leaves its temporary, and the two leftovers must have different names.
        Files::SimulateCrashBeforeRenameOnce();
        EXPECT_FALSE(Files::WriteAtomic(file, bytes));
    }
    auto left = NamesStartingWith("gameSave.dat.tmp.");
    ASSERT_EQ(left.size(), 2u);
    // One long ago; the other as recent as a write in progress. Older builds left "<name>.tmp".
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(dir_ / left[0], longAgo);
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "gameSave.dat.tmp", bytes));
    fs::last_write_time(dir_ / "gameSave.dat.tmp", longAgo);
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "gameSave.dat.tmpfile", bytes));  // not ours
    fs::last_write_time(dir_ / "gameSave.dat.tmpfile", longAgo);
    // This successful write does the clearing. Of the four names, the aged left[0] and the aged
    // "gameSave.dat.tmp" go; left[1] stays because it is recent, "gameSave.dat.tmpfile" because
    // its name does not fit, however old it is.
    ASSERT_TRUE(Files::WriteAtomic(file, bytes));
    EXPECT_EQ(NamesStartingWith("gameSave.dat.tmp"),
              (std::vector<std::string>{left[1], "gameSave.dat.tmpfile"}));
    EXPECT_EQ(*Files::ReadAll(file), bytes);
}

TEST_F(FilesTest, ADamagedFileIsMovedAsideUnderItsTimeAndOnlyTheNewestCopiesStay) {
    const fs::path file = dir_ / "gameSave.dat";
    std::vector<fs::path> made;
    // The round number is also the content, so each copy can be told from the others. With 3 kept
    // out of 5, rounds 3, 4 and 5 remain, which are made[2] to made[4].
    for (std::uint8_t round = 1; round <= 5; ++round) {
        ASSERT_TRUE(Files::WriteAtomic(file, std::vector<std::uint8_t>(10, round)));
        std::string error;
        auto copy = Files::MoveAsideAsDamaged(file, 3, &error);
        ASSERT_TRUE(copy) << error;
        EXPECT_FALSE(fs::exists(file));
        auto kept = Files::ReadAll(*copy);
        ASSERT_TRUE(kept) << copy->string();
        EXPECT_EQ(*kept, std::vector<std::uint8_t>(10, round));
        made.push_back(*copy);
    }
    // "gameSave.dat.damaged-20250131-102030Z", then "-01", "-02" within the same second
    const std::string name = made[0].filename().string();
    // The prefix is 21 characters long and the time 16: 8 digits, a dash, 6 digits and Z. So the
    // date fills positions 21 to 28 and the dash is at 29.
    ASSERT_EQ(name.size(), std::string("gameSave.dat.damaged-").size() + 16) << name;
    EXPECT_EQ(name.rfind("gameSave.dat.damaged-", 0), 0u);
    EXPECT_EQ(name[29], '-');
    EXPECT_EQ(name.back(), 'Z');
    EXPECT_TRUE(std::all_of(name.begin() + 21, name.begin() + 29, ::isdigit));
    // The list runs from oldest to newest, even when several copies were made within one second.
    EXPECT_EQ(Files::DamagedCopiesOf(file), (std::vector<fs::path>{made[2], made[3], made[4]}));

    std::string error;
    EXPECT_FALSE(Files::MoveAsideAsDamaged(file, 3, &error));  // nothing there any more
    EXPECT_NE(error.find("not a regular file"), std::string::npos);
}

}  // namespace
