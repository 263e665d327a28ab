#pragma once
#include <filesystem>
#include <functional>

#include "engine/core/Grid2D.h"
#include "engine/core/Math.h"
#include "engine/io/Image.h"

// The sandbox map is four 112 x 112 PNG layers in the player's folder, in the colour codes of the
// campaign maps; the level loader plays them as level 99. This class owns their paths and how the
// editor opens and writes them.
class SandboxMapPaths {
public:
    static constexpr int mapSize = 112;

    static std::filesystem::path GetPathToLandTypeTexture();
    static std::filesystem::path GetPathToBuildingsTexture();
    static std::filesystem::path GetPathToBugSpawnTexture();
    static std::filesystem::path GetPathToResourcesTexture();

    // The layer as the editor opens it. A missing file becomes a blank image written in its place. A
    // file that cannot be decoded, or a picture of another size, is logged and set aside as damaged
    // (the page's next save would otherwise overwrite it), and the page starts blank.
    static void LoadMapOrCreateNewOne(engine::Image& texture, const std::filesystem::path& filePath);

    // Grid values from a layer: every cell first gets `otherwise`, then the first value in
    // [0, numberOfValues) whose colour matches its pixel exactly.
    static void FillGridFromImage(engine::Grid2D<int>& grid, const engine::Image& image,
                                  const std::function<engine::Rgba8(int)>& colorOfValue, int numberOfValues,
                                  int otherwise);
    // A layer image of the grid's colours.
    static engine::Image ImageFromGrid(const engine::Grid2D<int>& grid,
                                       const std::function<engine::Rgba8(int)>& colorOfValue);
    // Encoded and written through the atomic write; false with the reason on failure.
    static bool SaveLayer(const engine::Image& image, const std::filesystem::path& filePath,
                          std::string* error);
};
