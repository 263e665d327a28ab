#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data/Enums.h"
#include "Data/FieldGeometry.h"
#include "engine/core/Math.h"
#include "engine/io/Image.h"

// Reads a level's six colour-coded 112 x 112 layer images into the map-layer grids of BattleData,
// and tells the kind of battle from the buildings and spawn layers.
class MapDataArraysLoaderFromMapTexture {
public:
    static void LoadMapDataArraysFromMapTexturesToTempArrays(int levelID);

    static void LoadLandTypeFromTexture(int levelID);
    static void LoadPavementFromTexture(int levelID);
    static void LoadBuildingsFromTexture(int levelID);
    static void LoadResourcesFromTexture(int levelID);
    static void LoadBugCreatorsFromTexture(int levelID);
    static void LoadSpecialItemsFromTexture(int levelID);

    static BattleType ReturnBattleTypeByAnalyzingTheMapFile(int levelID);

    // One layer's pass over an image already read: every cell to its default, then to the code
    // its pixel matches.
    static void LoadLandTypeFromImage(const engine::Image& img);
    static void LoadPavementFromImage(const engine::Image& img);
    static void LoadBuildingsFromImage(const engine::Image& img, int levelID);
    static void LoadResourcesFromImage(const engine::Image& img);
    static void LoadBugCreatorsFromImage(const engine::Image& img);
    static void LoadSpecialItemsFromImage(const engine::Image& img);

    static bool TwoColorsAreEqual(engine::Rgba8 color1, engine::Rgba8 color2);
    // "#rrggbb" (or "#rrggbbaa") against a pixel; an unreadable string matches nothing.
    static bool ColorIsEqualToStringColor(engine::Rgba8 color1, const std::string& color2String);

    // The layer's image: an asset for campaign levels, for the sandbox (99) a file in the
    // persistent folder for the layers the editor paints. A missing one is a blank image.
    static engine::Image GetLayerImage(int levelID, const std::string& layerName);
    // The sandbox file of a layer the editor paints, decoded; none, with the reason, when it is
    // absent, too large for a map layer or not a readable PNG.
    static std::optional<engine::Image> ReadSandboxLayerFile(const std::string& layerName,
                                                             std::string* error);
    // The bytes of a map layer file decoded; none, with the reason, when they are too large for a
    // map layer or not a readable PNG. The sandbox editor opens its files through this too.
    static std::optional<engine::Image> DecodeMapLayerPng(const std::vector<std::uint8_t>& bytes,
                                                          std::string* error);

    static constexpr int sandboxLevelID = 99;
    static constexpr int mapSize = FieldGeometry::numberOfColumns;
};
