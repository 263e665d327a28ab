/*
 * Drives the loader that turns 112 x 112 map pictures into the cell arrays of BattleData and works
 * out the battle type from them. A case registers layer textures for a level in the asset cache,
 * calls the loader and then reads single cells back. Level 99 is the sandbox: its painted layers
 * come from PNG files in the persistent data folder, so the sandbox cases point that folder at a
 * temporary directory and put the old one back at the end. The asset cache, the data path and the
 * BattleData arrays are shared by the whole process, which is why the cases set up and restore
 * them with care.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleData.h"
#include "TestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

using Loader = MapDataArraysLoaderFromMapTexture;
using engine::Image;
using engine::Rgba8;

constexpr int kLevel = 40;  // not a campaign id, so the built assets never answer for it
// What a colour means depends on the layer. In Buildings red is an ANT base, blue a ROBOT base and
// grey a BUG base, while blue in Resources reads as 30. White is snow in LandType and a special
// item in SpecialItems.
constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGrey{0x91, 0x91, 0x91, 255},
    kBlack{0, 0, 0, 255};
constexpr Rgba8 kYellow{255, 255, 0, 255}, kPaved{0xb6, 0xb6, 0xb6, 255}, kGreen{0, 255, 0, 255};
constexpr Rgba8 kGrass{0x5a, 0xb5, 0x52, 255}, kSnow{255, 255, 255, 255};

// Starts each case with six blank layers for level 40, so that a case paints only the layers it is
// about and the loader finds none of them missing.
class MapLoaderTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The cache outlives a single case, so textures registered earlier have to go before the
        // blank layers are put in.
        engine::Assets::ClearCache();
        for (const char* layer :
             {"LandType", "Pavement", "Buildings", "Resources", "TurretDefenceBugSpawn", "SpecialItems"})
            Put(layer, Image(112, 112));
    }
    void TearDown() override {
        engine::Assets::ClearCache();
        WorldFixture::TearDown();
    }
    // Registers the picture under the path the loader looks up for that level and layer. Putting
    // the same layer again replaces the earlier picture, which lets a case change one layer
    // between two loads while the others stay registered.
    static void Put(const std::string& layer, Image img, int level = kLevel) {
        engine::Assets::RegisterTexture("Textures/Levels/Level_" + std::to_string(level) + "/" + layer,
                                        std::move(img));
    }
    // Paints single pixels on a blank field-sized picture. Coordinates are x, then y counted from
    // the bottom row; if a position is listed twice, the later colour stays.
    static Image With(std::initializer_list<std::tuple<int, int, Rgba8>> pixels) {
        Image img(112, 112);
        for (auto [x, y, c] : pixels) img.SetPixel(x, y, c);
        return img;
    }
};

TEST_F(MapLoaderTest, BattleTypeFollowsTheBasesAndSpawnPoints) {
    Put("Buildings", With({{10, 10, kRed}, {40, 40, kGrey}}));
    // Red and grey together are still no battle: a BUG base does not count as an opponent here.
    EXPECT_EQ(Loader::ReturnBattleTypeByAnalyzingTheMapFile(kLevel), BattleType::NO_ENEMIES);

    Put("Buildings", With({{10, 10, kRed}, {40, 40, kGrey}, {90, 90, kBlue}}));
    EXPECT_EQ(Loader::ReturnBattleTypeByAnalyzingTheMapFile(kLevel), BattleType::PLAYER_VS_AI);

    Put("TurretDefenceBugSpawn", With({{56, 100, kBlack}}));
    EXPECT_EQ(Loader::ReturnBattleTypeByAnalyzingTheMapFile(kLevel),
              BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI);

    // The spawn pixel registered above is still there. Taking away the blue base therefore leaves
    // turret defence alone, without the fight against the AI.
    Put("Buildings", With({{10, 10, kRed}, {30, 10, kRed}}));
    EXPECT_EQ(Loader::ReturnBattleTypeByAnalyzingTheMapFile(kLevel), BattleType::TURRET_DEFENCE);
    // The analysis leaves the two layers it read behind.
    EXPECT_EQ(BattleData::tempBuildingTypeArray(30, 10), 0);
    EXPECT_EQ(BattleData::tempArrayForBuildingFactions(30, 10), Faction::ANT);
    EXPECT_EQ(BattleData::tempArrayForBugCreators(56, 100), 1);
}

TEST_F(MapLoaderTest, LayersReadExactColoursWithYFromTheBottom) {
    Image land = With({{5, 0, kSnow}, {6, 0, kGrass}});
    land.SetPixel(7, 0, {0x5a, 0xb5, 0x52, 254});  // nearly grass is no land colour
    Put("LandType", land);
    Put("Buildings", With({{20, 20, kRed}, {40, 40, kBlue}, {60, 60, kGrey}, {80, 80, {255, 0, 0, 128}}}));
    Image res = With({{1, 1, kGreen}, {2, 1, {0x20, 0x80, 0x20, 255}}, {3, 1, kYellow}, {4, 1, kBlue}});
    res.SetPixel(5, 1, {0, 255, 0, 128});
    Put("Resources", res);
    Put("SpecialItems", With({{70, 30, kSnow}}));
    Loader::LoadMapDataArraysFromMapTexturesToTempArrays(kLevel);

    // The snow pixel lies in row 0. Checking row 111 of the same column as well would catch a
    // picture that is read upside down.
    EXPECT_EQ(BattleData::biomeTypeArray(5, 0), 3);
    EXPECT_EQ(BattleData::biomeTypeArray(5, 111), 99);
    EXPECT_EQ(BattleData::biomeTypeArray(6, 0), 1);
    EXPECT_EQ(BattleData::biomeTypeArray(7, 0), 99);

    EXPECT_EQ(BattleData::tempBuildingTypeArray(20, 20), 0);
    EXPECT_EQ(BattleData::tempArrayForBuildingFactions(20, 20), Faction::ANT);
    EXPECT_EQ(BattleData::tempArrayForBuildingFactions(40, 40), Faction::ROBOT);
    EXPECT_EQ(BattleData::tempBuildingTypeArray(60, 60), 0);
    EXPECT_EQ(BattleData::tempArrayForBuildingFactions(60, 60), Faction::BUG);
    // Red with alpha 128 is not the base colour, so this cell stays empty.
    EXPECT_EQ(BattleData::tempBuildingTypeArray(80, 80), 99);
    // A base pixel fills only its own cell at this stage; the cell diagonally next to it stays at
    // 99.
    EXPECT_EQ(BattleData::tempBuildingTypeArray(21, 21), 99);

    EXPECT_EQ(BattleData::tempResourcesArray(1, 1), 10);
    // Two shades of green give two different values, 10 and 11, so a colour may not be rounded to
    // the nearest known one.
    EXPECT_EQ(BattleData::tempResourcesArray(2, 1), 11);
    EXPECT_EQ(BattleData::tempResourcesArray(3, 1), 20);
    EXPECT_EQ(BattleData::tempResourcesArray(4, 1), 30);
    EXPECT_EQ(BattleData::tempResourcesArray(5, 1), 99) << "a half-transparent green pixel is no plant";
    EXPECT_EQ(BattleData::tempArrayForSpecialItems(70, 30), 1);
    // The mirrored position stays empty, which would catch swapped x and y. This array marks an
    // empty cell with 0, not with 99.
    EXPECT_EQ(BattleData::tempArrayForSpecialItems(30, 70), 0);
}

TEST_F(MapLoaderTest, ResourcesAreIgnoredUnderRoadsAndBuildingPixels) {
    Put("Pavement", With({{10, 10, kPaved}}));
    Put("Buildings", With({{20, 20, kBlue}}));
    // The three yellow pixels differ only in what lies under them: a road, a base and bare ground
    // next to the base.
    Put("Resources", With({{10, 10, kYellow}, {20, 20, kYellow}, {21, 20, kYellow}}));
    Loader::LoadMapDataArraysFromMapTexturesToTempArrays(kLevel);
    EXPECT_TRUE(BattleData::tempArrayForPavement(10, 10));
    EXPECT_EQ(BattleData::tempResourcesArray(10, 10), 99);
    EXPECT_EQ(BattleData::tempResourcesArray(20, 20), 99);
    EXPECT_EQ(BattleData::tempResourcesArray(21, 20), 20)
        << "only the building's own pixel blocks a resource";
}

TEST_F(MapLoaderTest, AFullLoadBeforeAnyBattleKeepsTheLayersReadFirst) {
    // Puts the arrays back to their default-constructed state, so the load has to set them up by
    // itself. If a later step of the load set them up afresh, the land, pavement and base cells
    // read before it would be lost, and the checks below would see that.
    BattleData::biomeTypeArray = {};
    BattleData::tempArrayForPavement = {};
    BattleData::tempBuildingTypeArray = {};
    BattleData::tempArrayForBugCreators = {};
    Put("LandType", With({{8, 9, kGrass}}));
    Put("Pavement", With({{8, 9, kPaved}}));
    Put("Buildings", With({{20, 20, kRed}}));
    Loader::LoadMapDataArraysFromMapTexturesToTempArrays(kLevel);
    EXPECT_EQ(BattleData::biomeTypeArray(8, 9), 1);
    EXPECT_TRUE(BattleData::tempArrayForPavement(8, 9));
    EXPECT_EQ(BattleData::tempBuildingTypeArray(20, 20), 0);
    // Building type 0 is a base, so an empty cell has to hold 99; a zero-filled array would read
    // as bases everywhere.
    EXPECT_EQ(BattleData::tempBuildingTypeArray(0, 0), 99);
}

TEST_F(MapLoaderTest, BasePixelsOnTheLastColumnOrRowAreDropped) {
    // Their anchor would round up to 112, off the field.
    Put("Buildings", With({{111, 40, kRed}, {40, 111, kBlue}, {111, 111, kGrey}, {110, 110, kBlue}}));
    // The capture has to exist before the call whose log lines it is to collect.
    engine::Log::Capture log;
    // Only the blue base at 110, 110 is left. A ROBOT base without an ANT base makes no battle
    // against the AI.
    EXPECT_EQ(Loader::ReturnBattleTypeByAnalyzingTheMapFile(kLevel), BattleType::NO_ENEMIES);
    EXPECT_EQ(BattleData::tempBuildingTypeArray(111, 40), 99);
    EXPECT_EQ(BattleData::tempBuildingTypeArray(40, 111), 99);
    EXPECT_EQ(BattleData::tempBuildingTypeArray(111, 111), 99);
    EXPECT_EQ(BattleData::tempBuildingTypeArray(110, 110), 0);
    EXPECT_EQ(BattleData::tempArrayForBuildingFactions(110, 110), Faction::ROBOT);
    // One warning per dropped pixel (the battle record made on the way has its own line).
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& l) { return l.rfind("WARNING! base pixel at ", 0) == 0; }),
              3);
    EXPECT_TRUE(log.ContainsSubstring("WARNING! base pixel at 111, 40 of level 40"));
}

TEST_F(MapLoaderTest, MissingLayersKeepDefaultsAndOnlyRequiredOnesComplain) {
    engine::Assets::ClearCache();
    engine::Log::Capture log;
    // Nothing is registered for level 41, so every layer of this load is missing.
    Loader::LoadMapDataArraysFromMapTexturesToTempArrays(41);
    // The defaults differ from layer to layer: 99 for land and building type, BUG for the faction
    // and false for pavement. A cell that says BUG is therefore not yet a base; the building type
    // has to be looked at first.
    EXPECT_EQ(BattleData::biomeTypeArray(0, 0), 99);
    EXPECT_EQ(BattleData::tempBuildingTypeArray(0, 0), 99);
    EXPECT_EQ(BattleData::tempArrayForBuildingFactions(0, 0), Faction::BUG);
    EXPECT_FALSE(BattleData::tempArrayForPavement(0, 0));
    EXPECT_TRUE(log.Contains("ERROR! map layer missing: Textures/Levels/Level_41/LandType"));
    // Pavement and SpecialItems are optional, so a level without them loads without a word in the
    // log.
    EXPECT_FALSE(log.ContainsSubstring("Level_41/Pavement"));
    EXPECT_FALSE(log.ContainsSubstring("Level_41/SpecialItems"));
}

TEST_F(MapLoaderTest, SandboxReadsThePlayersFilesAndTheSharedBlankLayers) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder, and remove_all clears what an earlier run with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("quorvex_sandbox_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The data path is one setting for the whole process, so the old value is kept and set again
    // at the end.
    auto oldPersistent = engine::Files::PersistentDataPath();
    engine::Files::SetPersistentDataPath(dir);

    // No files at all: a fresh sandbox without bases of both sides plays without enemies.
    {
        engine::Log::Capture log;
        EXPECT_EQ(Loader::ReturnBattleTypeByAnalyzingTheMapFile(99), BattleType::NO_ENEMIES);
        Loader::LoadLandTypeFromTexture(99);
        EXPECT_EQ(BattleData::biomeTypeArray(3, 3), 99);
        // An absent sandbox file is a normal state, unlike an absent LandType of another level,
        // which logs an error.
        EXPECT_FALSE(log.ContainsSubstring("ERROR!"));
    }

    ASSERT_TRUE(With({{3, 3, kGrass}}).SavePng(dir / "LandType.png"));
    ASSERT_TRUE(With({{10, 10, kRed}, {50, 50, kBlue}}).SavePng(dir / "Buildings.png"));
    ASSERT_TRUE(With({{70, 70, kBlack}}).SavePng(dir / "TurretDefenceBugSpawn.png"));
    ASSERT_TRUE(With({{12, 12, kGreen}, {30, 30, kYellow}}).SavePng(dir / "Resources.png"));
    // Pavement and spiders of the sandbox come from the level-99 assets.
    Put("Pavement", With({{30, 30, kPaved}}), 99);
    // The level has to be given here, as Put registers for level 40 by default.
    Put("SpecialItems", With({{80, 80, kSnow}}), 99);
    // A sandbox file under a campaign layer name in the asset tree must not be what is read.
    Put("LandType", With({{3, 3, kSnow}}), 99);

    EXPECT_EQ(Loader::ReturnBattleTypeByAnalyzingTheMapFile(99), BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI);
    Loader::LoadMapDataArraysFromMapTexturesToTempArrays(99);
    // The grass comes from the player's file; the snow registered in the assets at the same cell
    // would have read as 3. The position also shows that saving and reading agree on which row is
    // the bottom one.
    EXPECT_EQ(BattleData::biomeTypeArray(3, 3), 1);
    EXPECT_EQ(BattleData::tempArrayForBuildingFactions(50, 50), Faction::ROBOT);
    EXPECT_EQ(BattleData::tempResourcesArray(12, 12), 10);
    // The yellow pixel comes from the player's file and the road under it from the assets. The
    // road still blocks the resource, so both sources take part in the same load.
    EXPECT_EQ(BattleData::tempResourcesArray(30, 30), 99);
    EXPECT_EQ(BattleData::tempArrayForSpecialItems(80, 80), 1);

    // A file of the wrong size is read where it overlaps the field, with a warning.
    {
        Image small(50, 30);
        small.SetPixel(3, 0, kSnow);
        ASSERT_TRUE(small.SavePng(dir / "LandType.png"));
        engine::Log::Capture log;
        Loader::LoadLandTypeFromTexture(99);
        // The small picture is laid on the field from the lower left corner, neither scaled nor
        // centred: pixel 3, 0 stays cell 3, 0, and cell 60, 60 lies outside its 50 x 30 and keeps
        // the default.
        EXPECT_EQ(BattleData::biomeTypeArray(3, 0), 3);
        EXPECT_EQ(BattleData::biomeTypeArray(60, 60), 99);
        EXPECT_TRUE(log.ContainsSubstring("LandType.png is 50 x 30, not 112 x 112"));
    }

    // A header that claims a huge picture is refused before anything is decoded.
    {
        std::vector<std::uint8_t> huge{0x89, 'P', 'N',  'G',  '\r', '\n', 0x1a, '\n', 0,    0,
                                       0,    13,  'I',  'H',  'D',  'R',  0,    1,    0x86, 0xa0,
                                       0,    1,   0x86, 0xa0, 8,    6,    0,    0,    0};
        ASSERT_TRUE(engine::Files::WriteAtomic(dir / "LandType.png", huge));
        engine::Log::Capture log;
        Loader::LoadLandTypeFromTexture(99);
        // This cell held 3 after the small picture above, so 99 shows that a refused file resets
        // the layer and does not leave the old map standing.
        EXPECT_EQ(BattleData::biomeTypeArray(3, 0), 99);
        EXPECT_TRUE(log.ContainsSubstring("image too large for a map layer"));
    }

    // A damaged file is not fatal either: the layer keeps its defaults.
    std::vector<std::uint8_t> junk{1, 2, 3, 4};
    ASSERT_TRUE(engine::Files::WriteAtomic(dir / "LandType.png", junk));
    {
        engine::Log::Capture log;
        Loader::LoadLandTypeFromTexture(99);
        EXPECT_EQ(BattleData::biomeTypeArray(3, 3), 99);
        // A file that cannot be read gives a warning, while one that does not exist stays silent.
        EXPECT_TRUE(log.ContainsSubstring("WARNING! sandbox map layer"));
    }

    // Later cases find their files through this path, so it is set back before the folder it
    // points to is deleted.
    engine::Files::SetPersistentDataPath(oldPersistent);
    std::filesystem::remove_all(dir);
}

// The fuzz target stops at a refused file; this is what the game does with one: every layer the
// sandbox paints keeps its defaults, each with its own warning, and the battle has no enemies.
TEST_F(MapLoaderTest, RefusedSandboxFilesLeaveEveryLayerAtItsDefaults) {
    // The name differs from that of the other sandbox case, so the two keep their files apart even
    // within one process.
    auto dir =
        std::filesystem::temp_directory_path() / ("quorvex_sandbox_refused_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto oldPersistent = engine::Files::PersistentDataPath();
    engine::Files::SetPersistentDataPath(dir);
    const auto corpus = std::filesystem::path(QUORVEX_SOURCE_DIR) / "tests/fuzz/corpus/fuzz_level_map";
    for (const char* hostile : {"hang_text_declares_1.9MB.png", "refused_idat_declares_2GB.png"}) {
        // Cells hold other values first, so keeping the defaults is seen.
        ASSERT_TRUE(
            With({{10, 10, kRed}, {50, 50, kBlue}, {70, 70, kBlack}, {3, 3, kGrass}, {12, 12, kGreen}})
                .SavePng(dir / "LandType.png"));
        // One picture serves all four layers. Each layer picks out the colours it knows and
        // ignores the rest: grass counts in LandType, red and blue in Buildings, green in
        // Resources and black in the spawn layer.
        for (const char* layer : {"Buildings", "Resources", "TurretDefenceBugSpawn"})
            std::filesystem::copy_file(dir / "LandType.png", dir / (std::string(layer) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        Loader::LoadMapDataArraysFromMapTexturesToTempArrays(99);
        // If the good files had not filled the cells, the checks for defaults further down would
        // pass without proving anything, so the case stops here in that event.
        ASSERT_EQ(BattleData::biomeTypeArray(3, 3), 1);
        ASSERT_EQ(BattleData::tempArrayForBugCreators(70, 70), 1);

        // The good pictures are still in the folder, and copy_file reports an error for an
        // existing target unless it is told to overwrite.
        for (const char* layer : {"LandType", "Buildings", "Resources", "TurretDefenceBugSpawn"})
            std::filesystem::copy_file(corpus / hostile, dir / (std::string(layer) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        // Opened only after the good load, so the count below covers nothing but the refused
        // files.
        engine::Log::Capture log;
        Loader::LoadMapDataArraysFromMapTexturesToTempArrays(99);
        EXPECT_EQ(Loader::ReturnBattleTypeByAnalyzingTheMapFile(99), BattleType::NO_ENEMIES) << hostile;
        EXPECT_EQ(BattleData::biomeTypeArray(3, 3), 99);
        EXPECT_EQ(BattleData::tempBuildingTypeArray(10, 10), 99);
        EXPECT_EQ(BattleData::tempArrayForBuildingFactions(50, 50), Faction::BUG);
        EXPECT_EQ(BattleData::tempResourcesArray(12, 12), 99);
        EXPECT_EQ(BattleData::tempArrayForBugCreators(70, 70), 0);
        for (const char* layer : {"LandType", "Buildings", "Resources", "TurretDefenceBugSpawn"})
            EXPECT_TRUE(log.ContainsSubstring("WARNING! sandbox map layer " +
                                              (dir / (std::string(layer) + ".png")).string() +
                                              " unreadable: "))
                << layer;
        // buildings and spawn points are read twice: by the full load and by the analysis
        EXPECT_EQ(log.Lines().size(), 6u) << hostile;
        // The reason has to name a byte position in the file, which ties the refusal to a certain
        // PNG chunk.
        for (const auto& line : log.Lines())
            EXPECT_NE(line.find(" unreadable: PNG chunk at byte "), std::string::npos) << line;
    }
    engine::Files::SetPersistentDataPath(oldPersistent);
    std::filesystem::remove_all(dir);
}

TEST(MapColours, ComparisonIsExactOnAllFourBytes) {
    EXPECT_TRUE(Loader::TwoColorsAreEqual({1, 2, 3, 4}, {1, 2, 3, 4}));
    EXPECT_FALSE(Loader::TwoColorsAreEqual({1, 2, 3, 4}, {1, 2, 3, 5}));
    EXPECT_TRUE(Loader::ColorIsEqualToStringColor({0xf2, 0xd5, 0x5d, 255}, "#f2d55d"));
    // Hex digits match in upper and lower case.
    EXPECT_TRUE(Loader::ColorIsEqualToStringColor({0xf2, 0xd5, 0x5d, 255}, "#F2D55D"));
    // A string of six digits stands for a fully opaque colour, so alpha 128 does not match it.
    EXPECT_FALSE(Loader::ColorIsEqualToStringColor({0xf2, 0xd5, 0x5d, 128}, "#f2d55d"));
    // A string that cannot be parsed matches no colour. The all-zero colour is the telling one
    // here, because a failed parse that left zeros behind would equal it.
    EXPECT_FALSE(Loader::ColorIsEqualToStringColor({0, 0, 0, 0}, "not a colour"));
    // One bad digit spoils the whole string; if the five zeros before it counted, black would
    // match.
    EXPECT_FALSE(Loader::ColorIsEqualToStringColor({0, 0, 0, 255}, "#00000g"));
}

}  // namespace
