/*
 * Checks how the game record is read from two files, repaired, and written back. The first file is
 * tried first, then the second, and a new record is made when neither loads. GameData::Instance()
 * does the load on its first call, so a test places its files and starts its log capture before
 * that call. The loaded record then stays for the run, which is why loops that need another load
 * go through ResetForTests and World::Clear in each round. The language test at the end works on a
 * bare record and needs neither files nor the fixture.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>

#include "Data/SaveLoad/GameData.h"
#include "TestSupport.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

namespace fs = std::filesystem;

namespace {

// A record as an older build wrote it: generalIntArray had room for fewer entries.
struct ShortGeneralIntArray {
    // Fields that are not listed here are missing from the saved record, so the loader has to
    // supply them.
    engine::Array<int32_t> generalIntArray;
    int64_t gameLaunches = 0;
};
// The overload is picked by the pointer's type, and its value is not read. Returning the real
// record's name lets the loader take this short struct for a GameDataValues.
[[maybe_unused]] const char* NrbfName(ShortGeneralIntArray*) {
    return "GameDataValues";
}
template <class Ar>
void Bind(Ar& ar, ShortGeneralIntArray& v) {
    ar("generalIntArray", v.generalIntArray);
    ar("gameLaunches", v.gameLaunches);
}

}  // namespace

class GameDataTest : public WorldFixture {
protected:
    // The two environment variables are dropped so that the folders set below are the ones in use.
    // Folders and paths are ready before the reset, and no test body has called Instance() by
    // then.
    void SetUp() override {
        WorldFixture::SetUp();
        ::unsetenv("QUORVEX_DATA_DIR");
        ::unsetenv("QUORVEX_PROGRAM_DATA_DIR");
        // Process id and test name keep tests that run side by side apart; the removal below
        // clears what an aborted run with the same name left.
        root_ = fs::temp_directory_path() / ("quorvex-gamedata-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "persistent");
        fs::create_directories(root_ / "program");
        engine::Files::SetPersistentDataPath(root_ / "persistent");
        engine::Files::SetProgramDataPath(root_ / "program");
        // Spelled as GameData builds them, with one slash, because the tests compare these strings
        // with its paths and its log lines.
        file1_ = (root_ / "persistent").string() + "/gameSave.dat";
        file2_ = (root_ / "program").string() + "/gameSave2.dat";
        GameData::ResetForTests();
        // Undoes a language that an earlier test chose through this static setter.
        GameData::SetSystemLanguage("");
    }
    void TearDown() override {
        GameData::ResetForTests();
        WorldFixture::TearDown();
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Takes either record type, so a test can write a current record or a short one.
    template <class T>
    static void WriteRecord(const std::string& path, const T& v) {
        ASSERT_TRUE(engine::Files::WriteAtomic(path, engine::nrbf::Save(v)));
    }
    // Reads the file past GameData, so the result shows the stored values without repair or launch
    // count. EXPECT is used because ASSERT cannot stand in a function that returns a value; a file
    // that cannot be read gives back a default record.
    static GameDataValues ReadRecord(const std::string& path) {
        GameDataValues v;
        auto bytes = engine::Files::ReadAll(path);
        EXPECT_TRUE(bytes && engine::nrbf::Load(*bytes, v));
        return v;
    }
    static void WriteBytes(const std::string& path, std::vector<std::uint8_t> b) {
        ASSERT_TRUE(engine::Files::WriteAtomic(path, b));
    }
    fs::path root_;
    std::string file1_, file2_;
};

TEST_F(GameDataTest, WithNoFilesStartsWithTheNewRecord) {
    GameData::SetSystemLanguage("German");
    // Capturing must start before Instance(), which loads and writes the lines checked below.
    engine::Log::Capture log;
    GameData* gd = GameData::Instance();
    ASSERT_TRUE(gd->gameDataValuesinitialized);
    EXPECT_EQ(gd->pathToSave1, file1_);
    EXPECT_EQ(gd->pathToSave2, file2_);
    EXPECT_EQ(gd->numberOfRobotsProducedWhenClickOnRobot, 1);
    EXPECT_EQ(gd->numberOfUnitsToAddToQueueOnClick, 1);
    // A first start has no file yet: an information line each, no error.
    EXPECT_TRUE(log.Contains("No game data at " + file1_ + " yet"));
    EXPECT_TRUE(log.Contains("No game data at " + file2_ + " yet"));
    EXPECT_FALSE(log.ContainsSubstring("error"));

    const GameDataValues& v = *gd->gameDataValues;
    EXPECT_EQ(v.gameVersionAtAMomentOfSaving, "");
    EXPECT_EQ(v.languageID, 5);
    EXPECT_TRUE(v.firstLaunch);
    EXPECT_EQ(v.soundLevelFromZeroToOne, 1.f);
    EXPECT_EQ(v.musicLevelFromZeroToOne, 0.5f);
    EXPECT_FALSE(v.languageWasChangedInMenuBefore);
    EXPECT_EQ(v.screenOrientation, ScreenOrient::PORTRAIT);
    EXPECT_EQ(v.quality, 1);
    EXPECT_EQ(v.lastDifficultyThatPlayerSelectedHimself, Difficulty::MEDIUM);
    EXPECT_EQ(v.lastFactionThatPlayerSelectedHimself, Faction::ANT);
    for (bool b : {v.tutorialWasNotShownBefore, v.shouldTeachPlayerThatHeCanControlUnitsManually,
                   v.shouldTeachPlayerThatHeCanTapBaseToSendUnits, v.shouldTeachPlayerThatHeCanUpgradeBase,
                   v.shouldTeachPlayerThatHeCanUpgradeUnits, v.shouldShowRateGame})
        EXPECT_TRUE(b);
    EXPECT_FALSE(v.playerHasTappedBaseToSendUnitsAtLeasOneTime);
    EXPECT_FALSE(v.generalBool1 || v.generalBool2);
    EXPECT_EQ(v.generalInt1 + v.generalInt2, 0);
    EXPECT_EQ(v.generalFloat1 + v.generalFloat2, 0.f);
    // A new record starts at 0; a loaded one comes back one higher, as the tests below show.
    EXPECT_EQ(v.gameLaunches, 0);
    struct Sized {
        std::size_t size;
        std::size_t expected;
        bool allDefault;
    };
    // Compares with the default of the element's own type, so one check serves bools, numbers and
    // enums.
    auto none = [](const auto& a) {
        return std::all_of(a.begin(), a.end(), [](auto x) { return x == decltype(x){}; });
    };
    for (auto s : {Sized{v.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel.size(), 100,
                         none(v.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel)},
                   Sized{v.thisLevelIsCompleted.size(), 100, none(v.thisLevelIsCompleted)},
                   Sized{v.ifPlayerCompletedLevelThisWasTheDifficulty.size(), 100,
                         none(v.ifPlayerCompletedLevelThisWasTheDifficulty)},  // EASY is 0
                   Sized{v.achievementUnlocked.size(), 20, none(v.achievementUnlocked)},
                   Sized{v.achievementProgress.size(), 20, none(v.achievementProgress)},
                   Sized{v.achievementsIntArray1.size(), 20, none(v.achievementsIntArray1)},
                   Sized{v.achievementsIntArray2.size(), 20, none(v.achievementsIntArray2)},
                   Sized{v.achievementsBoolArray1.size(), 20, none(v.achievementsBoolArray1)},
                   Sized{v.generalBoolArray.size(), 100, none(v.generalBoolArray)},
                   Sized{v.generalFloatArray.size(), 10, none(v.generalFloatArray)}}) {
        EXPECT_EQ(s.size, s.expected);
        EXPECT_TRUE(s.allDefault);
    }
    ASSERT_EQ(v.generalIntArray.size(), 100u);
    EXPECT_TRUE(v.generalIntArray[2] == 1 || v.generalIntArray[2] == 2);
    // Entry 2 holds the drawn test group, 1 or 2. It is blanked in a copy so that the remaining 99
    // entries can be checked for zero.
    auto others = v.generalIntArray;
    others[2] = 0;
    EXPECT_TRUE(none(others));
    EXPECT_EQ(v.numberOfTimesHumanPlayerLostAtThisDifficulty.Columns(), 4);
    EXPECT_EQ(v.numberOfTimesHumanPlayerLostAtThisDifficulty.Rows(), 100);
    EXPECT_TRUE(none(v.numberOfTimesHumanPlayerLostAtThisDifficulty.Data()));
}

TEST_F(GameDataTest, TheTestGroupIsOneOrTwoByTheSharedGenerator) {
    std::set<int> groups;
    for (int seed = 1; seed <= 16; ++seed) {
        GameData::ResetForTests();
        engine::World::Clear();
        engine::Random::InitState(seed);
        // Reads the number that the load will draw. The generator is then set back to the same
        // seed, so nothing else may draw between InitState and Instance(). Below 0.5 gives group
        // 1, otherwise 2.
        float draw = engine::Random::value();
        engine::Random::InitState(seed);
        int group = GameData::Instance()->gameDataValues->generalIntArray[2];
        EXPECT_EQ(group, draw < 0.5f ? 1 : 2);
        groups.insert(group);
    }
    // Both groups must turn up within the 16 seeds; a fixed answer would fail here.
    EXPECT_EQ(groups, (std::set<int>{1, 2}));
}

TEST_F(GameDataTest, AFolderGivenWithATrailingSlashDoesNotDoubleIt) {
    engine::Files::SetPersistentDataPath((root_ / "persistent").string() + "/");
    engine::Files::SetProgramDataPath((root_ / "program").string() + "/");
    GameData* gd = GameData::Instance();
    EXPECT_EQ(gd->pathToSave1, file1_);
    EXPECT_EQ(gd->pathToSave2, file2_);
}

TEST_F(GameDataTest, AnUnreadableFirstFileFallsBackToTheSecond) {
    GameDataValues stored;
    // Loading counts a launch, so 41 is expected as 42.
    stored.gameLaunches = 41;
    stored.languageID = 9;
    stored.thisLevelIsCompleted[3] = true;
    WriteRecord(file2_, stored);
    // Four bytes that are no record: the load fails at the first byte, and the log names this file
    // but not the second, which loads.
    WriteBytes(file1_, {'n', 'o', 'p', 'e'});
    engine::Log::Capture log;
    GameDataValues& v = *GameData::Instance()->gameDataValues;
    EXPECT_EQ(v.gameLaunches, 42);
    EXPECT_EQ(v.languageID, 9);
    EXPECT_TRUE(v.thisLevelIsCompleted[3]);
    EXPECT_TRUE(log.Contains("Load game data error: " + file1_ +
                             ", error message: not a serialization stream (no header) (at byte 1)"));
    EXPECT_FALSE(log.ContainsSubstring(file2_));
}

TEST_F(GameDataTest, TheFirstFileWinsAndCountsALaunch) {
    GameDataValues first, second;
    first.gameLaunches = 7;
    // Higher than the first file's count on purpose: the order of the files decides, not the
    // number, and 7 becomes 8.
    second.gameLaunches = 100;
    WriteRecord(file1_, first);
    WriteRecord(file2_, second);
    EXPECT_EQ(GameData::Instance()->gameDataValues->gameLaunches, 8);
}

TEST_F(GameDataTest, AShortGeneralIntArrayIsWidenedToAHundredKeepingAtMostTen) {
    struct Case {
        engine::Array<int32_t> stored;
        engine::Array<int32_t> kept;
    };
    // Ten entries are kept whole and three stay three; of fifty, the first ten remain and the
    // other forty turn to 0. The empty case also shows that entry 2 stays 0, so a test group is
    // drawn for a new record and not for a loaded one.
    for (const Case& c :
         {Case{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, Case{{5, 6, 7}, {5, 6, 7}},
          Case{engine::Array<int32_t>(50, 3), engine::Array<int32_t>(10, 3)}, Case{{}, {}}}) {
        GameData::ResetForTests();
        engine::World::Clear();
        ShortGeneralIntArray old;
        old.generalIntArray = c.stored;
        WriteRecord(file1_, old);
        auto& a = GameData::Instance()->gameDataValues->generalIntArray;
        ASSERT_EQ(a.size(), 100u);
        // The old record has no completion difficulties either: they come at full length.
        const auto& stars = GameData::Instance()->gameDataValues->ifPlayerCompletedLevelThisWasTheDifficulty;
        ASSERT_EQ(stars.size(), 100u);
        EXPECT_TRUE(
            std::all_of(stars.begin(), stars.end(), [](Difficulty d) { return d == Difficulty::EASY; }));
        // Checks the front against the kept entries, then the rest from there on for 0: with {5,
        // 6, 7} that is entries 3 to 99.
        EXPECT_TRUE(std::equal(c.kept.begin(), c.kept.end(), a.begin()));
        EXPECT_TRUE(std::all_of(a.begin() + c.kept.size(), a.end(), [](int x) { return x == 0; }));
    }
}

TEST_F(GameDataTest, ShortArraysAndUnknownEnumValuesFromAFileAreMadeSafe) {
    // What a damaged or very old file can hold: the game indexes these by level number and
    // difficulty, so they come back at full size and in range, keeping what was stored.
    GameDataValues stored;
    stored.thisLevelIsCompleted = {true, false, true};
    stored.achievementProgress.clear();
    // 9 is no difficulty. In this array it becomes EASY, the value of a level without an entry,
    // while the player's last choice falls back to MEDIUM below.
    stored.ifPlayerCompletedLevelThisWasTheDifficulty = {Difficulty::HARD, static_cast<Difficulty>(9)};
    stored.lastDifficultyThatPlayerSelectedHimself = static_cast<Difficulty>(-1);
    stored.lastFactionThatPlayerSelectedHimself = static_cast<Faction>(3);
    // A valid value other than the new record's PORTRAIT: the repair must leave it alone.
    stored.screenOrientation = ScreenOrient::AUTO_ROTATION;
    stored.numberOfTimesHumanPlayerLostAtThisDifficulty = engine::Grid2D<int32_t>(3, 22, 0);
    // The last cell of the 3 by 22 grid, number 65 when counted flat from 0. In the 4 by 100 grid
    // a flat copy would put it elsewhere, so the check at the end proves that cells keep their
    // column and row.
    stored.numberOfTimesHumanPlayerLostAtThisDifficulty(2, 21) = 6;
    WriteRecord(file1_, stored);
    GameDataValues& v = *GameData::Instance()->gameDataValues;
    ASSERT_EQ(v.thisLevelIsCompleted.size(), 100u);
    EXPECT_TRUE(v.thisLevelIsCompleted[0] && v.thisLevelIsCompleted[2] && !v.thisLevelIsCompleted[50]);
    EXPECT_EQ(v.achievementProgress.size(), 20u);
    ASSERT_EQ(v.ifPlayerCompletedLevelThisWasTheDifficulty.size(), 100u);
    EXPECT_EQ(v.ifPlayerCompletedLevelThisWasTheDifficulty[0], Difficulty::HARD);
    EXPECT_EQ(v.ifPlayerCompletedLevelThisWasTheDifficulty[1], Difficulty::EASY);
    EXPECT_EQ(v.lastDifficultyThatPlayerSelectedHimself, Difficulty::MEDIUM);
    EXPECT_EQ(v.lastFactionThatPlayerSelectedHimself, Faction::ANT);
    EXPECT_EQ(v.screenOrientation, ScreenOrient::AUTO_ROTATION);
    ASSERT_EQ(v.numberOfTimesHumanPlayerLostAtThisDifficulty.Columns(), 4);
    ASSERT_EQ(v.numberOfTimesHumanPlayerLostAtThisDifficulty.Rows(), 100);
    EXPECT_EQ(v.numberOfTimesHumanPlayerLostAtThisDifficulty(2, 21), 6);
}

TEST_F(GameDataTest, ADamagedFileLogsItsPathAndReasonAndFallsBack) {
    GameDataValues stored;
    stored.gameLaunches = 3;
    auto good = engine::nrbf::Save(stored);
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2);
    auto flipped = good;
    // The count is stored low byte first in bytes 50 to 53, so this flips a bit of its highest
    // byte: 36 plus 64 * 16777216 gives the 1073741860 expected below.
    flipped[53] ^= 0x40;  // the root's member count: header 17 + library 13 + type, id, name 23
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    for (const Case& c : {Case{"truncated", truncated, "unexpected end of data"},
                          Case{"bit flipped", flipped, "member count 1073741860 exceeds the data"}}) {
        for (bool secondIsGood : {false, true}) {
            GameData::ResetForTests();
            engine::World::Clear();
            // The round before may have left a good second file, which would spoil the case
            // without one.
            fs::remove(file2_);
            WriteBytes(file1_, c.bytes);
            if (secondIsGood) WriteRecord(file2_, stored);
            engine::Log::Capture log;
            GameDataValues& v = *GameData::Instance()->gameDataValues;
            std::string line;
            // Picks the line that starts with this text; rfind with position 0 looks at the start
            // alone. If none fits, line stays empty and the check below fails.
            for (auto& l : log.Lines())
                if (l.rfind("Load game data error: " + file1_ + ", error message: ", 0) == 0) line = l;
            EXPECT_NE(line.find(c.reason), std::string::npos) << c.name << ": " << line;
            // the second file, or a new record when there is none
            EXPECT_EQ(v.gameLaunches, secondIsGood ? 4 : 0) << c.name;
            EXPECT_EQ(v.generalIntArray.size(), 100u);
        }
    }
}

TEST_F(GameDataTest, AFolderInTheFilesPlaceIsAFailedReadNotACrash) {
    GameDataValues stored;
    stored.gameLaunches = 9;
    WriteRecord(file2_, stored);
    // Makes a folder under the save's own name, so the read fails with the system's error text and
    // the second file, stored with 9 launches, is loaded as 10.
    fs::create_directories(file1_);
    engine::Log::Capture log;
    GameData* gd = GameData::Instance();
    EXPECT_EQ(gd->gameDataValues->gameLaunches, 10);
    EXPECT_TRUE(log.Contains("Load game data error: " + file1_ + ", error message: cannot read " + file1_ +
                             ": Is a directory"));
    // A save cannot replace it and says so; nothing is moved aside or thrown.
    EXPECT_FALSE(gd->TryToSaveFileAtThisLocation(gd->pathToSave1));
    EXPECT_TRUE(log.ContainsSubstring("Save game data fail: " + file1_ + ", error message: cannot replace"));
    EXPECT_TRUE(fs::is_directory(file1_));
    EXPECT_TRUE(engine::Files::DamagedCopiesOf(file1_).empty());
}

TEST_F(GameDataTest, AFileThatFailedToLoadIsKeptAsideBeforeTheFirstSaveReplacesIt) {
    GameDataValues stored;
    stored.gameLaunches = 77;
    stored.thisLevelIsCompleted[4] = true;
    auto good = engine::nrbf::Save(stored);
    // One wrong byte in three places, and cut short twice: each fails to load.
    std::vector<std::vector<std::uint8_t>> failed;
    // Byte 0 opens the header, 17 is the first byte after it, and 53 belongs to the member count.
    for (std::size_t at : {std::size_t{0}, std::size_t{53}, std::size_t{17}}) {
        failed.push_back(good);
        failed.back()[at] ^= 0x40;
    }
    failed.emplace_back(good.begin(), good.begin() + good.size() / 2);
    failed.emplace_back(good.begin(), good.end() - 1);
    for (const auto& bytes : failed) {
        GameData::ResetForTests();
        engine::World::Clear();
        WriteBytes(file1_, bytes);
        engine::Log::Capture log;
        GameData* gd = GameData::Instance();
        EXPECT_TRUE(log.ContainsSubstring("Load game data error: " + file1_ + ", error message: "));
        EXPECT_EQ(gd->gameDataValues->gameLaunches, 0);  // the new record, as before
        // The folder is not emptied between rounds, so copies from earlier rounds are still there
        // and the new one has to be told from them.
        const auto before = engine::Files::DamagedCopiesOf(file1_);

        // The first save after a failed load moves the file aside and then writes the new record
        // in its place.
        gd->SaveGameData1();
        auto copies = engine::Files::DamagedCopiesOf(file1_);
        ASSERT_FALSE(copies.empty());
        const fs::path& copy = copies.back();
        EXPECT_TRUE(std::find(before.begin(), before.end(), copy) == before.end());
        EXPECT_EQ(*engine::Files::ReadAll(copy), bytes);
        EXPECT_EQ(copy.filename().string().rfind("gameSave.dat.damaged-", 0), 0u) << copy;
        EXPECT_TRUE(
            log.Contains("WARNING! game data file " + file1_ + " did not load; kept as " + copy.string()));
        EXPECT_EQ(ReadRecord(file1_).gameLaunches, 0);  // the save went through

        // Only the first save moves it: the next ones replace what this run wrote.
        gd->SaveGameData1();
        EXPECT_EQ(engine::Files::DamagedCopiesOf(file1_), copies);
        EXPECT_LE(copies.size(), static_cast<std::size_t>(GameData::numberOfDamagedCopiesKept));
    }
    // The newest damaged files are the ones kept.
    auto copies = engine::Files::DamagedCopiesOf(file1_);
    ASSERT_EQ(copies.size(), 3u);
    // Of five failed files the last three remain: 5 - 3 + i picks failed[2], failed[3] and
    // failed[4], oldest first.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(*engine::Files::ReadAll(copies[i]), failed[failed.size() - 3 + i]);
    // A file that loaded, and a missing one, are never copied.
    GameData::ResetForTests();
    engine::World::Clear();
    // The first file now holds what the last save wrote and loads; the second is missing. Neither
    // save below has anything to set aside.
    fs::remove(file2_);
    GameData::Instance()->SaveGameData1();
    GameData::Instance()->SaveGameData2();
    EXPECT_EQ(engine::Files::DamagedCopiesOf(file1_), copies);
    EXPECT_TRUE(engine::Files::DamagedCopiesOf(file2_).empty());
}

TEST_F(GameDataTest, LoadedNumbersOutsideTheirRangeAreBroughtBackWithALogLine) {
    struct Case {
        int32_t language;
        float sound, music;
        const char* system;
        int32_t languageAfter;
        float soundAfter, musicAfter;
        std::vector<std::string> lines;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A language outside 1 to 18 is replaced by the system's, Polish giving 9. Volumes are clamped
    // to 0 and 1, so -16.2 and -inf become 0, while 3 and inf become 1. NaN lies on neither side
    // and takes the new record's value instead: 1 for sound, 0.5 for music.
    for (const Case& c : std::vector<Case>{
             {250,
              -16.2f,
              0.25f,
              "",
              1,
              0.f,
              0.25f,
              {"WARNING! game data languageID 250 is out of range; set to 1",
               "WARNING! game data soundLevelFromZeroToOne -16.2 is out of range; set to 0"}},
             {0,
              nan,
              3.f,
              "Polish",
              9,
              1.f,
              1.f,
              {"WARNING! game data languageID 0 is out of range; set to 9",
               "WARNING! game data soundLevelFromZeroToOne nan is out of range; set to 1",
               "WARNING! game data musicLevelFromZeroToOne 3 is out of range; set to 1"}},
             {19,
              0.5f,
              nan,
              "",
              1,
              0.5f,
              0.5f,
              {"WARNING! game data languageID 19 is out of range; set to 1",
               "WARNING! game data musicLevelFromZeroToOne nan is out of range; set to 0.5"}},
             {-7, inf, -inf, "", 1, 1.f, 0.f, {}},
             {18, 0.f, 1.f, "German", 18, 0.f, 1.f, {}},  // the edges are in range
             {1, 1.f, 0.f, "", 1, 1.f, 0.f, {}},
         }) {
        GameData::ResetForTests();
        engine::World::Clear();
        GameData::SetSystemLanguage(c.system);
        GameDataValues stored;
        stored.languageID = c.language;
        stored.soundLevelFromZeroToOne = c.sound;
        stored.musicLevelFromZeroToOne = c.music;
        WriteRecord(file1_, stored);
        engine::Log::Capture log;
        const GameDataValues& v = *GameData::Instance()->gameDataValues;
        EXPECT_EQ(v.languageID, c.languageAfter) << c.language;
        EXPECT_EQ(v.soundLevelFromZeroToOne, c.soundAfter) << c.sound;
        EXPECT_EQ(v.musicLevelFromZeroToOne, c.musicAfter) << c.music;
        for (const auto& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
        // Comparisons with NaN are false, so a NaN volume counts as out of range without a test of
        // its own.
        const bool inRange = c.language >= 1 && c.language <= 18 && c.sound >= 0 && c.sound <= 1 &&
                             c.music >= 0 && c.music <= 1;
        EXPECT_EQ(log.ContainsSubstring("is out of range"), !inRange) << c.language;
    }
}

TEST_F(GameDataTest, SavesCarryTheVersionAndGoToTheirOwnFiles) {
    GameData* gd = GameData::Instance();
    gd->gameDataValues->musicLevelFromZeroToOne = 0.25f;
    gd->SaveGameData1();
    // One record is saved twice with a change between: the first file must still hold 0.25 after
    // the second is written.
    gd->gameDataValues->musicLevelFromZeroToOne = 0.f;
    gd->SaveGameData2();
    GameDataValues one = ReadRecord(file1_), two = ReadRecord(file2_);
    // The version is empty in a new record, so it is the save that puts it there.
    EXPECT_EQ(one.gameVersionAtAMomentOfSaving, GameData::VersionText());
    EXPECT_EQ(two.gameVersionAtAMomentOfSaving, GameData::VersionText());
    EXPECT_FALSE(GameData::VersionText().empty());
    EXPECT_EQ(one.musicLevelFromZeroToOne, 0.25f);
    EXPECT_EQ(two.musicLevelFromZeroToOne, 0.f);
    EXPECT_TRUE(one.generalIntArray == gd->gameDataValues->generalIntArray);
}

TEST_F(GameDataTest, AFailedSaveIsLoggedAndKeepsTheOldFileWhole) {
    GameData* gd = GameData::Instance();
    gd->gameDataValues->quality = 5;
    ASSERT_TRUE(gd->TryToSaveFileAtThisLocation(gd->pathToSave1));
    gd->gameDataValues->quality = 6;
    // Breaks off the next write before its rename. The new content has not reached the real name
    // yet, so the file with quality 5 is still complete. The fault works once, so the write of the
    // blocker below succeeds.
    engine::Files::SimulateCrashBeforeRenameOnce();
    engine::Log::Capture log;
    EXPECT_FALSE(gd->TryToSaveFileAtThisLocation(gd->pathToSave1));
    EXPECT_TRUE(
        log.Contains("Save game data fail: " + file1_ + ", error message: simulated crash before rename"));
    EXPECT_EQ(ReadRecord(file1_).quality, 5);
    EXPECT_EQ(gd->gameDataValues->quality, 6);  // the record in memory is untouched

    // a folder that cannot be created
    WriteBytes((root_ / "blocker").string(), {1});
    // The blocker is a plain file, so no folder of that name can be made for the save.
    std::string impossible = (root_ / "blocker").string() + "/gameSave2.dat";
    EXPECT_FALSE(gd->TryToSaveFileAtThisLocation(impossible));
    EXPECT_TRUE(
        log.ContainsSubstring("Save game data fail: " + impossible + ", error message: cannot create"));
}

TEST_F(GameDataTest, LoadsOnlyOncePerRun) {
    GameData* gd = GameData::Instance();
    // Memory says 16 and the file will say 3. Switching the object off and on, or calling the load
    // again, must not read the file, or changes made since the start would be lost.
    gd->gameDataValues->languageID = 16;
    GameDataValues other;
    other.languageID = 3;
    WriteRecord(file1_, other);
    gd->SetEnabled(false);
    gd->SetEnabled(true);
    gd->LoadOrCreateNewGameDataIfItWasNotLoaded();
    EXPECT_EQ(gd->gameDataValues->languageID, 16);
}

TEST(GameDataValuesLanguage, SystemLanguagesMapToTheirColumns) {
    struct Case {
        const char* language;
        int32_t id;
    };
    // Names and locale codes lead to the same columns, whether their parts are joined by _ or -.
    // Chinese is split by script or region: zh_CN gives 13, zh_TW and zh-Hant-HK give 14. What has
    // no match gives 1, even Czech, which shares its first letter with Chinese.
    for (auto c : {Case{"English", 2},
                   Case{"Russian", 3},
                   Case{"Belarusian", 3},
                   Case{"French", 4},
                   Case{"German", 5},
                   Case{"Portuguese", 6},
                   Case{"Italian", 7},
                   Case{"Spanish", 8},
                   Case{"Polish", 9},
                   Case{"Korean", 11},
                   Case{"Japanese", 12},
                   Case{"ChineseSimplified", 13},
                   Case{"Chinese (Traditional)", 14},
                   Case{"Dutch", 15},
                   Case{"Swedish", 16},
                   Case{"Turkish", 17},
                   Case{"Ukrainian", 18},
                   Case{"en_US.UTF-8", 2},
                   Case{"be_BY", 3},
                   Case{"pt-BR", 6},
                   Case{"zh_CN", 13},
                   Case{"zh_TW", 14},
                   Case{"zh-Hant-HK", 14},
                   Case{"uk_UA", 18},
                   Case{"Finnish", 1},
                   Case{"fi_FI", 1},
                   Case{"", 1},
                   Case{"C", 1},
                   Case{"Czech", 1}}) {
        GameDataValues v;
        v.SetLanguageToSystem(c.language);
        EXPECT_EQ(v.languageID, c.id) << c.language;
    }
}
