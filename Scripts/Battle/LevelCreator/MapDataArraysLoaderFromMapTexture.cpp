/*
 * Turns a level's colour-coded images into the cell grids held by BattleData. For each layer a
 * FromTexture method fetches the image through GetLayerImage, and its FromImage partner compares
 * the pixels with the code constants below and writes every cell, default included, so nothing of
 * an earlier level survives. The resources pass reads the pavement and building grids, which
 * therefore have to be filled before it. A layer that is missing or unreadable becomes a blank
 * image, so loading goes on with default cells. The battle type is worked out from the finished
 * building and spawn grids, not from the pixels.
 */
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "Data/BattleData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

constexpr int N = MapDataArraysLoaderFromMapTexture::mapSize;

// Reads two hex digits per channel. For "#f2d55d" the first pair gives 15 * 16 + 2 = 242 and the
// whole gives 242, 213, 93; the loop ends at i = 3 because 7 < 7 fails, so alpha keeps its preset
// 255. Nine characters allow a fourth round, which replaces that alpha. On failure out is left
// untouched.
bool ParseHtmlColor(const std::string& s, engine::Rgba8& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = s[1 + i * 2 + k];
            int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        v[i] = byte;
    }
    out = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]),
           static_cast<std::uint8_t>(v[3])};
    return true;
}

// Pixels are compared once per cell and code; parsing each code once keeps a level load cheap.
struct Code {
    engine::Rgba8 color;
    explicit Code(const char* html) { ParseHtmlColor(html, color); }
    bool Matches(engine::Rgba8 p) const {
        return MapDataArraysLoaderFromMapTexture::TwoColorsAreEqual(p, color);
    }
};

// The same colour may stand for different things in different layers: #ffffff is snow or a spider,
// #0000ff a robot base or water. Each pass tests just the codes of its own layer, so a new code
// has to be unique only within its layer.
const Code kSand{"#f2d55d"}, kGrass{"#5ab552"}, kStone{"#88878e"}, kSnow{"#ffffff"};
const Code kPaved{"#b6b6b6"};
const Code kAntBase{"#ff0000"}, kRobotBase{"#0000ff"}, kBugBase{"#919191"};
const Code kLowEnergy{"#00ff00"}, kHighEnergy{"#208020"}, kOre{"#ffff00"}, kWater{"#0000ff"};
const Code kSpawn{"#000000"};
const Code kSpider{"#ffffff"};

template <class T>
void EnsureGrid(engine::Grid2D<T>& g) {
    // A grid that already has the right size keeps its old contents, so each pass must write every
    // cell itself.
    if (g.Columns() != N || g.Rows() != N) g = engine::Grid2D<T>(N, N);
}

// Pavement and SpecialItems are not in this list, so the sandbox looks for those two among the
// assets, as a campaign level does.
bool SandboxPaintsThisLayer(const std::string& layer) {
    return layer == "LandType" || layer == "Buildings" || layer == "Resources" ||
           layer == "TurretDefenceBugSpawn";
}

// The player's folder may hold anything: a few bytes of header must not make us decode gigabytes.
bool PngIsTooLargeForAMapLayer(const std::vector<std::uint8_t>& bytes) {
    constexpr std::uint32_t kLargestSide = 1024;
    // The two sizes occupy bytes 16 to 23, so a shorter file has nothing to compare here.
    if (bytes.size() < 24) return false;  // the decoder reports what is wrong with it
    // PNG stores numbers with the highest byte first. The bytes 0, 0, 4, 0 make 1024 and pass the
    // limit; 0, 0, 4, 1 make 1025 and are refused.
    auto bigEndian = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
    };
    // Signature, then the first chunk, which must be the header: width and height at 16 and 20.
    return bigEndian(16) > kLargestSide || bigEndian(20) > kLargestSide;
}

// Cells outside a smaller image read as transparent and keep their defaults; a larger one is read
// from its lower-left corner.
void WarnIfNotFieldSized(const engine::Image& img, const std::string& name) {
    // An image of another size is only reported; the passes still use it.
    if (img.width() == N && img.height() == N) return;
    engine::Log::Warning("map layer " + name + " is " + std::to_string(img.width()) + " x " +
                         std::to_string(img.height()) + ", not " + std::to_string(N) + " x " +
                         std::to_string(N));
}

// A level analysed from the menus before any battle finds the record without grids.
void InitiateBattleRecordBeforeAnyBattle() {
    BattleData::InitiateAndNullifyData();
}

}  // namespace

// The match is exact: a pixel one step off, say after smoothing or lossy compression, fits no code
// and its cell keeps the default.
bool MapDataArraysLoaderFromMapTexture::TwoColorsAreEqual(engine::Rgba8 color1, engine::Rgba8 color2) {
    return color1 == color2;
}

// Parses the text on each call, unlike Code, which keeps the parsed colour for use in the cell
// loops.
bool MapDataArraysLoaderFromMapTexture::ColorIsEqualToStringColor(engine::Rgba8 color1,
                                                                  const std::string& color2String) {
    engine::Rgba8 c;
    if (!ParseHtmlColor(color2String, c)) return false;
    return TwoColorsAreEqual(color1, c);
}

std::optional<engine::Image> MapDataArraysLoaderFromMapTexture::ReadSandboxLayerFile(
    const std::string& layerName, std::string* error) {
    auto path = engine::Files::PersistentDataPath() / (layerName + ".png");
    // Reading and decoding both report into this local string, so error may be null; it is written
    // only when no image results.
    std::string reason;
    auto bytes = engine::Files::ReadAll(path, &reason);
    std::optional<engine::Image> img;
    if (bytes) img = DecodeMapLayerPng(*bytes, &reason);
    if (!img && error) *error = reason;
    return img;
}

std::optional<engine::Image> MapDataArraysLoaderFromMapTexture::DecodeMapLayerPng(
    const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (PngIsTooLargeForAMapLayer(bytes)) {
        if (error) *error = "image too large for a map layer";
        return std::nullopt;
    }
    return engine::Image::DecodePng(bytes, error);
}

// Callers get an image in every case and can't tell a missing layer from an empty one; problems
// show up only in the log.
engine::Image MapDataArraysLoaderFromMapTexture::GetLayerImage(int levelID, const std::string& layerName) {
    engine::Image blank(N, N);
    if (levelID == sandboxLevelID && SandboxPaintsThisLayer(layerName)) {
        auto path = engine::Files::PersistentDataPath() / (layerName + ".png");
        // No file yet is the normal state of a fresh sandbox: every cell keeps its default.
        if (!engine::Files::Exists(path)) return blank;
        std::string error;
        auto img = ReadSandboxLayerFile(layerName, &error);
        if (!img) {
            engine::Log::Warning("sandbox map layer " + path.string() + " unreadable: " + error);
            return blank;
        }
        WarnIfNotFieldSized(*img, path.string());
        return std::move(*img);
    }
    // Reached by campaign levels, and by the sandbox for Pavement and SpecialItems, the two layers
    // whose absence isn't logged below.
    std::string asset = "Textures/Levels/Level_" + std::to_string(levelID) + "/" + layerName;
    auto tex = engine::Assets::LoadTexture(asset);
    if (!tex || tex->image.Empty()) {
        // Pavement and spiders are optional; a campaign level without its other layers is broken.
        if (layerName != "Pavement" && layerName != "SpecialItems")
            engine::Log::Error("map layer missing: " + asset);
        return blank;
    }
    WarnIfNotFieldSized(tex->image, asset);
    return tex->image;
}

void MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(int levelID) {
    // Initiating here rather than at the buildings layer keeps the land and pavement read just before.
    if (BattleData::tempBuildingTypeArray.Empty()) InitiateBattleRecordBeforeAnyBattle();
    // Pavement and buildings have to come before resources, because that pass skips the cells
    // these two have claimed.
    LoadLandTypeFromTexture(levelID);
    LoadPavementFromTexture(levelID);
    LoadBuildingsFromTexture(levelID);
    LoadResourcesFromTexture(levelID);
    LoadBugCreatorsFromTexture(levelID);
    LoadSpecialItemsFromTexture(levelID);
}

void MapDataArraysLoaderFromMapTexture::LoadLandTypeFromTexture(int levelID) {
    LoadLandTypeFromImage(GetLayerImage(levelID, "LandType"));
}

void MapDataArraysLoaderFromMapTexture::LoadLandTypeFromImage(const engine::Image& img) {
    auto& g = BattleData::biomeTypeArray;
    EnsureGrid(g);
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            // Column and row address the image and the grid alike, with no flip between them.
            engine::Rgba8 p = img.GetPixel(c, r);
            // 99 stays in a cell whose pixel has none of the four land colours.
            int v = 99;
            if (kSand.Matches(p))
                v = 0;
            else if (kGrass.Matches(p))
                v = 1;
            else if (kStone.Matches(p))
                v = 2;
            else if (kSnow.Matches(p))
                v = 3;
            g(c, r) = v;
        }
}

void MapDataArraysLoaderFromMapTexture::LoadPavementFromTexture(int levelID) {
    LoadPavementFromImage(GetLayerImage(levelID, "Pavement"));
}

void MapDataArraysLoaderFromMapTexture::LoadPavementFromImage(const engine::Image& img) {
    auto& g = BattleData::tempArrayForPavement;
    EnsureGrid(g);
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) g(c, r) = kPaved.Matches(img.GetPixel(c, r));
}

void MapDataArraysLoaderFromMapTexture::LoadBuildingsFromTexture(int levelID) {
    // ReturnBattleTypeByAnalyzingTheMapFile calls this method without the full load, so it can't
    // rely on the record having been prepared.
    if (BattleData::tempBuildingTypeArray.Empty()) InitiateBattleRecordBeforeAnyBattle();
    LoadBuildingsFromImage(GetLayerImage(levelID, "Buildings"), levelID);
}

void MapDataArraysLoaderFromMapTexture::LoadBuildingsFromImage(const engine::Image& img, int levelID) {
    auto& types = BattleData::tempBuildingTypeArray;
    auto& factions = BattleData::tempArrayForBuildingFactions;
    EnsureGrid(types);
    EnsureGrid(factions);
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            engine::Rgba8 p = img.GetPixel(c, r);
            // Both defaults go in first, so each continue below leaves a finished cell. BUG is
            // also the faction of a real bug base; the type, 99 or BASE, is what tells an empty
            // cell from an occupied one.
            types(c, r) = 99;
            factions(c, r) = Faction::BUG;
            Faction faction;
            if (kAntBase.Matches(p))
                faction = Faction::ANT;
            else if (kRobotBase.Matches(p))
                faction = Faction::ROBOT;
            else if (kBugBase.Matches(p))
                faction = Faction::BUG;
            else
                continue;
            // The anchor rounds up to even cells, so a pixel on the last column or row would put the
            // base's block off the field.
            if (c == N - 1 || r == N - 1) {
                engine::Log::Warning("base pixel at " + std::to_string(c) + ", " + std::to_string(r) +
                                     " of level " + std::to_string(levelID) +
                                     " lies on the field's edge; ignored");
                // The type is still 99 here, so a resource pixel in the same cell can count.
                continue;
            }
            types(c, r) = static_cast<int>(BuildingType::BASE);
            factions(c, r) = faction;
        }
}

void MapDataArraysLoaderFromMapTexture::LoadResourcesFromTexture(int levelID) {
    LoadResourcesFromImage(GetLayerImage(levelID, "Resources"));
}

void MapDataArraysLoaderFromMapTexture::LoadResourcesFromImage(const engine::Image& img) {
    auto& g = BattleData::tempResourcesArray;
    EnsureGrid(g);
    // These grids are only read. A cell outside their range counts as free, so the pass also works
    // while they are still empty.
    const auto& paved = BattleData::tempArrayForPavement;
    const auto& buildings = BattleData::tempBuildingTypeArray;
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            // Written before the skips below, so that a blocked cell doesn't keep a resource from
            // an earlier level.
            g(c, r) = 99;
            // Roads and building pixels keep the ground free of resources.
            if (paved.InRange(c, r) && paved(c, r)) continue;
            if (buildings.InRange(c, r) && buildings(c, r) != 99) continue;
            engine::Rgba8 p = img.GetPixel(c, r);
            if (kLowEnergy.Matches(p))
                g(c, r) = 10;
            else if (kHighEnergy.Matches(p))
                g(c, r) = 11;
            else if (kOre.Matches(p))
                g(c, r) = 20;
            else if (kWater.Matches(p))
                g(c, r) = 30;
        }
}

void MapDataArraysLoaderFromMapTexture::LoadBugCreatorsFromTexture(int levelID) {
    if (BattleData::tempArrayForBugCreators.Empty()) InitiateBattleRecordBeforeAnyBattle();
    LoadBugCreatorsFromImage(GetLayerImage(levelID, "TurretDefenceBugSpawn"));
}

void MapDataArraysLoaderFromMapTexture::LoadBugCreatorsFromImage(const engine::Image& img) {
    auto& g = BattleData::tempArrayForBugCreators;
    EnsureGrid(g);
    // The spawn code is parsed with alpha 255, so a transparent pixel isn't a spawn cell even if
    // its colour channels are black.
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) g(c, r) = kSpawn.Matches(img.GetPixel(c, r)) ? 1 : 0;
}

void MapDataArraysLoaderFromMapTexture::LoadSpecialItemsFromTexture(int levelID) {
    LoadSpecialItemsFromImage(GetLayerImage(levelID, "SpecialItems"));
}

void MapDataArraysLoaderFromMapTexture::LoadSpecialItemsFromImage(const engine::Image& img) {
    auto& g = BattleData::tempArrayForSpecialItems;
    EnsureGrid(g);
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) g(c, r) = kSpider.Matches(img.GetPixel(c, r)) ? 1 : 0;
}

// Works by loading the two layers into the shared BattleData grids, so whatever buildings and
// spawn cells they held are overwritten. Don't call it while those of another level are still
// needed.
BattleType MapDataArraysLoaderFromMapTexture::ReturnBattleTypeByAnalyzingTheMapFile(int levelID) {
    LoadBuildingsFromTexture(levelID);
    LoadBugCreatorsFromTexture(levelID);
    bool ant = false, robot = false, spawn = false;
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            // Only ant and robot bases are noted; a bug base has no influence on the result.
            if (BattleData::tempBuildingTypeArray(c, r) == static_cast<int>(BuildingType::BASE)) {
                ant |= BattleData::tempArrayForBuildingFactions(c, r) == Faction::ANT;
                robot |= BattleData::tempArrayForBuildingFactions(c, r) == Faction::ROBOT;
            }
            spawn |= BattleData::tempArrayForBugCreators(c, r) == 1;
        }
    // Spawn cells with both an ant and a robot base give TURRET_DEFENCE_AND_FIGHT_VS_AI; with one
    // of them or neither they give TURRET_DEFENCE. Without spawn cells both bases give
    // PLAYER_VS_AI, while a lone ant base gives NO_ENEMIES.
    if (spawn) return ant && robot ? BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI : BattleType::TURRET_DEFENCE;
    return ant && robot ? BattleType::PLAYER_VS_AI : BattleType::NO_ENEMIES;
}
