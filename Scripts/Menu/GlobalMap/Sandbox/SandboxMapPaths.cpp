/*
 * Moves the sandbox map between PNG files, images and integer grids. Opening a layer goes from
 * file to image to grid, with colours looked up through a function the caller passes in; saving
 * goes the other way through ImageFromGrid and SaveLayer. The same colour function has to be used
 * in both directions, or saved cells come back as other values.
 */
#include "Menu/GlobalMap/Sandbox/SandboxMapPaths.h"

#include <string>

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {
constexpr int N = SandboxMapPaths::mapSize;
// Copies of damaged layers kept beside the file.
constexpr int kDamagedCopiesKept = 3;

std::filesystem::path InPersistentFolder(const char* name) {
    return engine::Files::PersistentDataPath() / name;
}

// A failed write is only logged: the caller already holds the blank image in memory and can go on
// with it.
void WriteBlank(const engine::Image& blank, const std::filesystem::path& filePath) {
    std::string error;
    if (!SandboxMapPaths::SaveLayer(blank, filePath, &error))
        engine::Log::Write("Error saving file: " + error);
}
}  // namespace

std::filesystem::path SandboxMapPaths::GetPathToLandTypeTexture() {
    return InPersistentFolder("LandType.png");
}
std::filesystem::path SandboxMapPaths::GetPathToBuildingsTexture() {
    return InPersistentFolder("Buildings.png");
}
std::filesystem::path SandboxMapPaths::GetPathToBugSpawnTexture() {
    return InPersistentFolder("TurretDefenceBugSpawn.png");
}
std::filesystem::path SandboxMapPaths::GetPathToResourcesTexture() {
    return InPersistentFolder("Resources.png");
}

void SandboxMapPaths::LoadMapOrCreateNewOne(engine::Image& texture, const std::filesystem::path& filePath) {
    // The blank image is set first, so each path that does not end in a good picture leaves the
    // caller with a usable 112 x 112 layer.
    texture = engine::Image(N, N);
    std::string reason;
    auto bytes = engine::Files::Exists(filePath) ? engine::Files::ReadAll(filePath, &reason) : std::nullopt;
    if (!bytes) {
        WriteBlank(texture, filePath);
        return;
    }
    const auto decoded = MapDataArraysLoaderFromMapTexture::DecodeMapLayerPng(*bytes, &reason);
    if (decoded && decoded->width() == N && decoded->height() == N) {
        texture = *decoded;
        return;
    }
    // A picture that decoded but has the wrong size brings no decoder error, so the reason for the
    // log is composed here.
    if (decoded)
        reason = "the picture is " + std::to_string(decoded->width()) + " x " +
                 std::to_string(decoded->height()) + ", not " + std::to_string(N) + " x " + std::to_string(N);
    engine::Log::Write("Error reading sandbox file: " + filePath.string() + ": " + reason);
    std::string asideError;
    // This has to come before WriteBlank, which writes to the same path and would replace the
    // damaged file.
    if (auto aside = engine::Files::MoveAsideAsDamaged(filePath, kDamagedCopiesKept, &asideError))
        engine::Log::Write("the unreadable sandbox file was kept as " + aside->string());
    else
        engine::Log::Write("Error keeping the unreadable sandbox file: " + asideError);
    WriteBlank(texture, filePath);
}

void SandboxMapPaths::FillGridFromImage(engine::Grid2D<int>& grid, const engine::Image& image,
                                        const std::function<engine::Rgba8(int)>& colorOfValue,
                                        int numberOfValues, int otherwise) {
    // A grid of another size is replaced, which drops its old values; all 112 x 112 cells are set
    // below anyway.
    if (grid.Columns() != N || grid.Rows() != N) grid = engine::Grid2D<int>(N, N);
    std::vector<engine::Rgba8> colors;
    // Each colour is computed once here rather than for each of the 12544 cells; the index in the
    // list is the grid value.
    for (int v = 0; v < numberOfValues; ++v) colors.push_back(colorOfValue(v));
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            const engine::Rgba8 p = image.GetPixel(c, r);
            int value = otherwise;
            // The lowest value wins if two share a colour, so such a pair cannot be told apart
            // after a save and reload.
            for (int v = 0; v < numberOfValues; ++v)
                if (p == colors[static_cast<std::size_t>(v)]) {
                    value = v;
                    break;
                }
            grid(c, r) = value;
        }
}

engine::Image SandboxMapPaths::ImageFromGrid(const engine::Grid2D<int>& grid,
                                             const std::function<engine::Rgba8(int)>& colorOfValue) {
    engine::Image image(N, N);
    // A grid larger than the map is cropped; cells a smaller one lacks keep the new image's
    // initial pixels.
    for (int c = 0; c < N && c < grid.Columns(); ++c)
        for (int r = 0; r < N && r < grid.Rows(); ++r) image.SetPixel(c, r, colorOfValue(grid(c, r)));
    return image;
}

bool SandboxMapPaths::SaveLayer(const engine::Image& image, const std::filesystem::path& filePath,
                                std::string* error) {
    return image.SavePng(filePath, error);
}
