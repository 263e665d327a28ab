/*
 * Checks how the translations table is parsed and looked up, first on small texts registered in
 * memory and then on the shipped file. Each in-memory test hands a text to Use, which also drops
 * the parsed dictionaries, so the next lookup or Initiate parses the new text. The dictionaries,
 * the asset cache, the game data and the log are shared static state, so the fixture resets what
 * it touches on both sides of a test. The last part builds the list of keys the game needs and
 * checks the shipped file against it, both through TranslationData and by splitting the raw text.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Battle/Items/Buildings/Base/BaseUpgradeType.h"
#include "Battle/Items/Resources/Resource.h"
#include "Data/Enums.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "TestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

constexpr const char* kAsset = "Translations/Translations";

// Eighteen language cells "<prefix>1" .. "<prefix>18" after the key.
std::string Row(const std::string& key, const std::string& prefix) {
    // Row("a1", "x") gives "a1##x1##x2" and so on up to "##x18": 19 cells with the key as cell 0.
    // The number in each cell equals its language number, so reading a wrong column shows up in
    // the compared text.
    std::string row = key;
    for (int j = 1; j <= 18; ++j) row += "##" + prefix + std::to_string(j);
    return row;
}

class TranslationDataTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameData::ResetForTests();
        GameData::SetSystemLanguage("");
        TranslationData::ResetForTests();
    }
    void TearDown() override {
        TranslationData::ResetForTests();
        engine::Assets::ClearCache();
        GameData::ResetForTests();
        WorldFixture::TearDown();
    }
    // The reset must go with the registration: parsing happens once and is remembered, so without
    // it a second Use in the same test would still answer from the earlier text.
    static void Use(const std::string& fileText) {
        engine::Assets::RegisterText(kAsset, fileText);
        TranslationData::ResetForTests();
    }
    static std::string Text(const std::string& key, int language) {
        return TranslationData::GetTextBasedOnTextIDForLanguage(key, language);
    }
};

TEST_F(TranslationDataTest, ParsingRulesOfTheFile) {
    struct Case {
        const char* what;
        std::string file;
        std::string key;
        int language;
        std::string expected;
    };
    // A line of up to 3 characters is no row, while "abcd" is a row with a key and no cells. In
    // "k1####two" the cells are "k1", "" and "two", so language 1 is empty and language 2 would be
    // "two".
    const std::vector<Case> cases = {
        {"lf lines", Row("a1", "x") + "\n" + Row("b2", "y"), "b2", 5, "y5"},
        {"crlf lines", Row("a1", "x") + "\r\n" + Row("b2", "y") + "\r\n", "a1", 18, "x18"},
        {"no trailing cr left in the last cell", Row("a1", "x") + "\r\n", "a1", 18, "x18"},
        {"escape is a line break", "k1##two\\nwords", "k1", 1, "two\nwords"},
        {"escape in the key", "a\\nb##t", "a\nb", 1, "t"},
        {"backslash alone stays", "k1##a\\b\\", "k1", 1, "a\\b\\"},
        {"fewer cells: last present", "k1##one##two##three", "k1", 3, "three"},
        {"fewer cells: missing is empty", "k1##one##two##three", "k1", 4, ""},
        {"empty cell", "k1####two", "k1", 1, ""},
        {"key and text lower-cased", "BigKey##Hello World##Zwei WORTE", "bigkey", 2, "zwei worte"},
        {"lookup lower-cases the key", "BigKey##Hello", "BIGKEY", 1, "hello"},
        {"short lines after the last row", Row("a1", "x") + "\n\n..\n", "a1", 2, "x2"},
        {"row after a short line is still read", Row("a1", "x") + "\n\n" + Row("b2", "y"), "b2", 2, "y2"},
        {"line of 4 characters is a row", "abcd", "abcd", 1, ""},
        {"cells after 19 ignored", Row("a1", "x") + "##extra", "a1", 18, "x18"},
        {"byte-order mark dropped", "\xEF\xBB\xBFk1##t", "k1", 1, "t"},
        {"key column is the key", "k1##t", "k1", 0, "t"},  // 0 is not a language: default column
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Use(c.file);
        // Use only registers the text, so parsing happens inside Text and its messages land in
        // this capture too.
        engine::Log::Capture log;
        EXPECT_EQ(Text(c.key, c.language), c.expected);
        // Only the lookup error is ruled out, which separates an empty cell from an unknown key,
        // as both return "". Other messages are allowed: the case with a row after a short line
        // does log a warning.
        EXPECT_FALSE(log.ContainsSubstring("Failed to find"));
    }
}

TEST_F(TranslationDataTest, DictionariesHoldOneMapPerLanguageNumber) {
    Use(Row("k1", "t") + "\n" + "k2##only");
    // The array is read directly below, and that does not trigger parsing as a lookup would.
    TranslationData::Initiate();
    ASSERT_EQ(TranslationData::arrayOfDictionariesByLanguage.size(), 19u);
    EXPECT_EQ(TranslationData::arrayOfDictionariesByLanguage[0].at("k1"), "k1");
    for (int j = 1; j <= 18; ++j) {
        EXPECT_EQ(TranslationData::arrayOfDictionariesByLanguage[j].at("k1"), "t" + std::to_string(j));
        // Row k2 has one cell, yet at() must not throw for languages 2 to 18: absent cells are
        // stored as empty strings, not left out.
        EXPECT_EQ(TranslationData::arrayOfDictionariesByLanguage[j].at("k2"), j == 1 ? "only" : "");
    }
}

TEST_F(TranslationDataTest, ShortLinesOnlyWarnWhenRowsFollow) {
    Use(Row("a1", "x") + "\n\n" + Row("b2", "y") + "\n\n");
    engine::Log::Capture log;
    TranslationData::Initiate();
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"WARNING! Translations: short or empty line before line 3"});
}

TEST_F(TranslationDataTest, DuplicateKeyKeepsTheFirstAndWarnsOnce) {
    // "Dup" and "dup" collide because keys are lower-cased before they are compared. The warning
    // belongs to parsing, so two lookups still produce one line.
    Use("Dup##first\nother##o\ndup##second");
    engine::Log::Capture log;
    EXPECT_EQ(Text("dup", 1), "first");
    EXPECT_EQ(Text("other", 1), "o");
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{
                  "WARNING! Translations: key dup occurs again on line 3, the first one is kept"});
}

TEST_F(TranslationDataTest, RowWithoutKeyIsSkippedWithAWarning) {
    // A line that starts with the separator has an empty cell 0. Only that row is dropped; the
    // next one must still load.
    Use("##text\nk1##t");
    engine::Log::Capture log;
    EXPECT_EQ(Text("k1", 1), "t");
    EXPECT_EQ(log.Count("WARNING! Translations: line 1 has no key"), 1u);
}

TEST_F(TranslationDataTest, LowerCasingFollowsEachColumnsLanguage) {
    // The same cell in every column: only Turkish turns I into dotless i and İ into i.
    std::string row = "word";
    for (int j = 1; j <= 18; ++j) row += "##ISTANBUL İZMİR ÇAĞ ÄÖÜ ПРИВІТ ΣΟΦΟΣ";
    Use(row);
    for (int j = 1; j <= 18; ++j) {
        SCOPED_TRACE(j);
        // Column 17 is the Turkish one. Elsewhere İ becomes i followed by a combining dot above,
        // so the two expected strings differ in bytes even where they look alike. In both, the Σ
        // that ends the last word turns into the final form ς.
        if (j == 17)
            EXPECT_EQ(Text("word", j), "ıstanbul izmir çağ äöü привіт σοφος");
        else
            EXPECT_EQ(Text("word", j), "istanbul i̇zmi̇r çağ äöü привіт σοφος");
    }
    // Keys never take the Turkish rules, so a key with I is found in Turkish too.
    std::string turkish = "TITLE";
    // Under Turkish rules the key would become "tıtle" in column 17 and the lookup would miss it.
    for (int j = 1; j <= 18; ++j) turkish += j == 17 ? "##BAŞLIK" : "##TITLE";
    Use(turkish);
    EXPECT_EQ(Text("TITLE", 17), "başlık");
    EXPECT_EQ(Text("TITLE", 2), "title");
}

TEST_F(TranslationDataTest, IllFormedUtf8DoesNotBreakTheRow) {
    // \xC3 opens a two-byte sequence, but a line break follows. The break must not be swallowed,
    // or k2 would merge into the first row. Each bad byte turns into U+FFFD (EF BF BD), and the Z
    // after one is still lower-cased.
    Use("k1##ab\xC3\n"
        "k2##\xFF"
        "Z");
    EXPECT_EQ(Text("k1", 1), "ab\xEF\xBF\xBD");
    EXPECT_EQ(Text("k2", 1), "\xEF\xBF\xBDz");
}

TEST_F(TranslationDataTest, MissingKeyLogsEachLookupAndGivesNothing) {
    Use("k1##t");
    engine::Log::Capture log;
    EXPECT_EQ(Text("noSuchKey", 2), "");
    EXPECT_EQ(Text("noSuchKey", 2), "");
    // A miss is not remembered, so the same key logs again. The message keeps the caller's
    // spelling, although the search itself ignores case.
    EXPECT_EQ(log.Count("ERROR! Failed to find text by text code noSuchKey"), 2u);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(TranslationDataTest, MissingFileLogsOnceAndEveryKeyIsMissing) {
    engine::Assets::ClearCache();
    engine::Files::SetAssetsPath("/nonexistent-quorvex-assets");
    engine::Log::Capture log;
    EXPECT_EQ(Text("energy", 2), "");
    EXPECT_EQ(Text("energy", 2), "");
    // This class's TearDown does not put the path back, so the test does it before the checks.
    engine::Files::SetAssetsPath("");
    // The failed load counts as done and is not retried on the second lookup, while the missing
    // key is reported both times.
    EXPECT_EQ(log.Count("ERROR! Failed to load the translations file Translations/Translations"), 1u);
    EXPECT_EQ(log.Count("ERROR! Failed to find text by text code energy"), 2u);
}

TEST_F(TranslationDataTest, LanguageComesFromTheProgressRecord) {
    Use(Row("hello", "lang"));
    // The language is read on each call, so changing it takes effect without parsing again.
    GameData::Instance()->gameDataValues->languageID = 17;
    EXPECT_EQ(TranslationData::GetTextBasedOnTextID("Hello"), "lang17");
    GameData::Instance()->gameDataValues->languageID = 3;
    EXPECT_EQ(TranslationData::GetTextBasedOnTextID("hello"), "lang3");
    // A number no column has reads the default column.
    GameData::Instance()->gameDataValues->languageID = 42;
    EXPECT_EQ(TranslationData::GetTextBasedOnTextID("hello"), "lang1");
}

TEST_F(TranslationDataTest, TheBattleAsksDirectlyWithoutAnyStartUp) {
    Use(Row("resource", "r"));
    GameData::Instance()->gameDataValues->languageID = 5;
    // No Initiate first: the first question reads the file.
    auto* resource = engine::GameObject::Create("resource")->AddComponent<Resource>();
    EXPECT_EQ(resource->GetItemNameText(), "r5");
    EXPECT_TRUE(TranslationData::isInitiated);
}

// ---- the real file --------------------------------------------------------------------------------

template <class E>
std::vector<std::string> Names(int from = 0) {
    // Needs enumerators numbered without gaps up to EnumCount, since each number in the range is
    // cast and named. Passing from = 1 leaves out the enumerator with value 0.
    std::vector<std::string> out;
    for (int i = from; i < EnumCount<E>; ++i) out.push_back(ToString(static_cast<E>(i)));
    return out;
}

// Every key the game composes or names, built the way the game builds them.
std::vector<std::string> KeysTheGameAsks() {
    std::vector<std::string> keys;
    // These types have texts for levels 0 to 2. Each yields seven keys: the two shared ones, three
    // level descriptions and the names for levels 1 and 2. Other types yield two.
    const std::set<UnitType> mutating = {
        UnitType::ANT_LOADER,     UnitType::ANT_WATER,       UnitType::ANT_REPAIR,  UnitType::ANT_DEFENDER,
        UnitType::ANT_ATTACKER,   UnitType::ROBOT_LOADER,    UnitType::ROBOT_MINER, UnitType::ROBOT_DEFENDER,
        UnitType::ROBOT_ATTACKER, UnitType::ROBOT_PATROLLING};
    for (int i = 1; i < EnumCount<UnitType>; ++i) {
        const auto t = static_cast<UnitType>(i);
        const std::string n = ToString(t);
        keys.push_back(n + "_0");
        keys.push_back(n + "_description");
        if (mutating.count(t)) {
            for (int m = 0; m <= 2; ++m) {
                // The "_0" name was already added above for every type.
                if (m > 0) keys.push_back(n + "_" + std::to_string(m));
                keys.push_back(n + "_" + std::to_string(m) + "_description");
            }
        }
    }
    for (const auto& n : Names<ArtifactType>(1)) {
        keys.push_back(n);
        keys.push_back(n + "_description");
    }
    for (const auto& n : Names<PowerType>()) {
        keys.push_back(n);
        keys.push_back(n + "_description");
        keys.push_back(n + "_message");
    }
    for (const auto& n : Names<BattleType>()) {
        keys.push_back(n);
        keys.push_back(n + "_message");
    }
    for (const auto& n : Names<Difficulty>()) keys.push_back(n);
    for (int i = 0; i < 3; ++i) keys.push_back(ToString(static_cast<BaseUpgradeType>(i)));
    keys.push_back(ToString(BuildingType::BASE));
    // Plain literals, so the compiler does not notice when a state is renamed or added; this list
    // has to be updated by hand.
    for (const char* s :
         {"STARTING", "SLEEPING", "MOVEMENT_TEST", "MOVING_TO_TARGET_RESOURCE", "COLLECTING_RESOURCE",
          "BRINGING_RESOURCE_TO_BUILDING", "MOVING_TO_PATROLLING_WAYPOINT", "WAITING_AT_PATROLLING_WAYPOINT",
          "MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED", "WAITING_FOR_THE_NEW_COMMANDS",
          "MOVING_TO_TARGET_ENEMY_UNIT", "ATTACKING_ENEMY_UNIT", "RUNNING_AWAY_FROM_ENEMY_UNIT",
          "MOVING_TO_TARGET_ENEMY_BUILDING", "ATTACKING_ENEMY_BUILDING", "RUNNING_AWAY_FROM_ENEMY_BUILDING",
          "EXPLODING", "BEING_DEAD"})
        keys.push_back(s);
    for (int panel = 1; panel <= 7; ++panel)
        for (const auto& f : {Faction::ANT, Faction::ROBOT})
            keys.push_back("tutorial_0" + std::to_string(panel) + "_" + ToString(f));
    // Spelling must match the file's keys letter for letter, apart from case: "maxL" is looked up
    // as "maxl".
    for (const char* s : {"energy",
                          "ore",
                          "water",
                          "gem",
                          "failedToFindUnits",
                          "unitsSendToAttackBase",
                          "unitsSendToHelpBase",
                          "toUnlock",
                          "unitStatus",
                          "unitssUnderCommand",
                          "miscResourceSpeedMessage",
                          "miscResourceDoubleMessage",
                          "miscResourcePromotionMessage",
                          "attack",
                          "repair",
                          "resource",
                          "health",
                          "speed",
                          "maxL",
                          "chargeTime",
                          "strength",
                          "duration",
                          "wave",
                          "newWave",
                          "finalWave",
                          "sandbox",
                          "level",
                          "difficulty",
                          "timeLeft",
                          "lastLevelText",
                          "sandboxLevelCompleted",
                          "reward",
                          "getResources",
                          "destroyItemSandboxText",
                          "placeItemSandboxText",
                          "changeFactionsMessage",
                          "robots",
                          "ants"})
        keys.push_back(s);
    return keys;
}

// Reads the shipped file once for the whole suite. The cache is cleared before loading so that
// text registered by earlier tests is not picked up, and a failed load leaves text_ empty.
class RealTranslationsFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Log::SetEcho(false);
        engine::Assets::ClearCache();
        text_ = engine::Assets::LoadText(kAsset).value_or("");
    }
    static inline std::string text_;
};

TEST_F(RealTranslationsFile, EveryKeyTheGameAsksHasEnglish) {
    // Stops here when the file did not load, instead of failing once for each key.
    ASSERT_FALSE(text_.empty());
    TranslationData::ResetForTests();
    engine::Log::Capture log;
    TranslationData::Initiate();
    // Checked before any lookup, so it covers parsing alone: the shipped file may cause no
    // warning.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    const auto keys = KeysTheGameAsks();
    // Pins the number of distinct keys, so a new enumerator or literal that adds a key fails here
    // until the number is updated.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 217u);
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_NE(TranslationData::GetTextBasedOnTextIDForLanguage(key, 2), "");
        // Column 1 is the default, used for unknown language numbers, and has to carry the same
        // text as English in column 2.
        EXPECT_EQ(TranslationData::GetTextBasedOnTextIDForLanguage(key, 1),
                  TranslationData::GetTextBasedOnTextIDForLanguage(key, 2));
    }
    EXPECT_FALSE(log.ContainsSubstring("Failed to find"));
    TranslationData::ResetForTests();
}

TEST_F(RealTranslationsFile, RowsAreWholeAndKeysUnique) {
    std::istringstream in(text_);
    std::string line;
    std::set<std::string> keys;
    int lineNumber = 0;
    bool ended = false;
    std::vector<int> filled(19, 0);
    // getline removes only the line feed, so a carriage return would remain in the line and be
    // caught below.
    while (std::getline(in, line)) {
        ++lineNumber;
        SCOPED_TRACE(lineNumber);
        // Same limit as the parser, but stricter about order: short lines may only close the file,
        // whereas the parser reads on with a warning.
        if (line.size() <= 3) {
            ended = true;
            continue;
        }
        EXPECT_FALSE(ended) << "a row after a short line";
        EXPECT_EQ(line.find('\r'), std::string::npos);
        std::vector<std::string> cells;
        std::size_t start = 0, at;
        while ((at = line.find("##", start)) != std::string::npos) {
            cells.push_back(line.substr(start, at - start));
            start = at + 2;
        }
        // The text after the last separator is a cell too, so 18 separators make 19 cells.
        cells.push_back(line.substr(start));
        // Has to be fatal, because the loop below indexes cells up to 18.
        ASSERT_EQ(cells.size(), 19u) << line;
        // Lower-cased as language 0, without the Turkish rules, so keys that differ only in case
        // count as duplicates.
        EXPECT_TRUE(keys.insert(TranslationData::ToLowerForLanguage(cells[0], 0)).second) << cells[0];
        for (int j = 1; j < 19; ++j) filled[j] += cells[j].empty() ? 0 : 1;
    }
    // How complete each language is: reported, not required.
    std::ostringstream report;
    for (int j = 1; j < 19; ++j) report << " " << j << ":" << filled[j] << "/" << keys.size();
    std::cout << "[ translations ] filled cells per language:" << report.str() << "\n";
    // Only English must be complete: every row needs a non-empty cell 2.
    EXPECT_EQ(filled[2], static_cast<int>(keys.size()));
}

}  // namespace
