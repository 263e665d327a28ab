#include "LevelViewer.h"

#include <algorithm>
#include <cmath>

#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "Battle/LandAndCloudGeneration/LandTypeArrayCreator.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace scene {
namespace {

constexpr int N = 112;
using engine::Rgba8;

// Used when the atlas is not in the asset tree: one colour per land class, shaded by tile.
Rgba8 FallbackTileColour(int function, int landClass, int chess, int variation) {
    static constexpr Rgba8 ground[4] = {{226, 203, 120, 255}, {96, 168, 80, 255}, {136, 135, 142, 255},
                                        {232, 236, 242, 255}};
    Rgba8 c = ground[std::clamp(landClass, 0, 3)];
    if (function == 3 || function == 4) c = function == 4 ? Rgba8{170, 166, 160, 255} : Rgba8{150, 146, 140, 255};
    if (function >= 6 && function <= 9) c = {200, 180, 60, 255};
    if (function >= 10) c = {60, 110, 200, 255};
    int shade = (function == 1 ? -10 : function == 2 ? -20 : 0) + (chess ? 4 : -4) + (variation - 1) * 5;
    auto adj = [shade](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v + shade, 0, 255)); };
    return {adj(c.r), adj(c.g), adj(c.b), 255};
}

void FillRect(engine::Image& img, int x0, int y0, int w, int h, Rgba8 c) {
    for (int x = x0; x < x0 + w; ++x)
        for (int y = y0; y < y0 + h; ++y) img.SetPixel(x, y, c);
}

void Disc(engine::Image& img, float cx, float cy, float radius, Rgba8 fill, Rgba8 edge) {
    for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x)
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= radius) img.SetPixel(x, y, d > radius - 1.2f ? edge : fill);
        }
}

// The land functions the field resources give their cells when a battle starts.
void ShowFieldResourcesOnTheLand() {
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            int code = BattleData::tempResourcesArray(c, r);
            if (code == 10 || code == 11) BattleData::landFunctionArray(c, r) = 5;
            if (code == 20) BattleData::landFunctionArray(c, r) = 9;
            if (code == 30) BattleData::landFunctionArray(c, r) = 13;
        }
}

}  // namespace

engine::Image DrawLevelPicture(int level, int pixelsPerCell) {
    const int P = std::max(1, pixelsPerCell);
    BattleData::InitiateAndNullifyData();
    BattleData::currentLevelID = level;
    BattleData::numberOfColumns = BattleData::numberOfRows = N;
    BattleData::sizeOfOneTileInGameUnits = 1.0f;
    BattleData::levelLandType = LevelStaticData::GetLandTypeForThisLevel(level);
    BattleData::battleType = MapDataArraysLoaderFromMapTexture::ReturnBattleTypeByAnalyzingTheMapFile(level);
    MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(level);
    LandTypeArrayCreator::GenerateAndModifyLandArraysForThisLevelID(level);
    ShowFieldResourcesOnTheLand();

    auto* holder = engine::GameObject::Create("LevelViewerLand");
    auto* land = holder->AddComponent<LandMeshAndUV>();
    land->GenerateAndShowLandMesh();
    land->CalculateFinalCoordinateArrayBasedOnLocalArrays();
    land->ChangeUVsAccordingToCurrentCoordinateArrayAndShowThem();

    engine::Image out(N * P, N * P, {0, 0, 0, 255});
    auto atlas = engine::Assets::LoadTexture(LandMeshAndUV::landAtlasPath);
    const bool haveAtlas = atlas && !atlas->image.Empty();
    if (!haveAtlas) engine::Log::Warning(std::string("no land atlas at ") + LandMeshAndUV::landAtlasPath + ", flat colours instead");
    const int tileW = haveAtlas ? atlas->width() / LandMeshAndUV::atlasColumns : 0;
    const int tileH = haveAtlas ? atlas->height() / LandMeshAndUV::atlasRows : 0;

    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            engine::Vec2 uv = land->UVArray[4 * (static_cast<std::size_t>(N) * c + r)];
            if (!haveAtlas || tileW == 0 || tileH == 0) {
                FillRect(out, c * P, r * P, P, P,
                         FallbackTileColour(BattleData::landFunctionArray(c, r), BattleData::biomeTypeArray(c, r),
                                            BattleData::landLightOrDarkArrayInAChessPattern(c, r),
                                            BattleData::landLightOrDarkVariationArray(c, r)));
                continue;
            }
            // The tile's lower-left corner in atlas pixels; coordinates off the atlas clamp to its edge.
            int tx = std::clamp(static_cast<int>(std::lround(uv.x * LandMeshAndUV::atlasColumns)), 0,
                                LandMeshAndUV::atlasColumns - 1) * tileW;
            int ty = std::clamp(static_cast<int>(std::lround(uv.y * LandMeshAndUV::atlasRows)), 0,
                                LandMeshAndUV::atlasRows - 1) * tileH;
            // Each picture pixel is the mean of its block of tile pixels.
            for (int px = 0; px < P; ++px)
                for (int py = 0; py < P; ++py) {
                    int x0 = px * tileW / P, x1 = std::max(x0 + 1, (px + 1) * tileW / P);
                    int y0 = py * tileH / P, y1 = std::max(y0 + 1, (py + 1) * tileH / P);
                    int sum[3] = {0, 0, 0}, n = 0;
                    for (int x = x0; x < x1; ++x)
                        for (int y = y0; y < y1; ++y) {
                            Rgba8 s = atlas->image.GetPixel(tx + x, ty + y);
                            sum[0] += s.r;
                            sum[1] += s.g;
                            sum[2] += s.b;
                            ++n;
                        }
                    out.SetPixel(c * P + px, r * P + py,
                                 {static_cast<std::uint8_t>(sum[0] / n), static_cast<std::uint8_t>(sum[1] / n),
                                  static_cast<std::uint8_t>(sum[2] / n), 255});
                }
        }

    const float half = P / 2.f;
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            float cx = c * P + half, cy = r * P + half;
            switch (BattleData::tempResourcesArray(c, r)) {
                case 10: Disc(out, cx, cy, P * 0.3f, {120, 240, 90, 255}, {30, 90, 20, 255}); break;
                case 11: Disc(out, cx, cy, P * 0.38f, {40, 150, 40, 255}, {10, 50, 10, 255}); break;
                case 20: Disc(out, cx, cy, P * 0.22f, {255, 230, 40, 255}, {120, 90, 0, 255}); break;
                case 30: Disc(out, cx, cy, P * 0.22f, {60, 150, 255, 255}, {0, 40, 120, 255}); break;
                default: break;
            }
        }
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            if (BattleData::tempBuildingTypeArray(c, r) != 99) {
                // The base's block as the game anchors it: rounded up to even cells.
                int ac = 2 * ((c + 1) / 2), ar = 2 * ((r + 1) / 2);
                Faction f = BattleData::tempArrayForBuildingFactions(c, r);
                Rgba8 fill = f == Faction::ANT ? Rgba8{230, 40, 40, 255}
                             : f == Faction::ROBOT ? Rgba8{40, 80, 230, 255}
                                                   : Rgba8{190, 190, 190, 255};
                FillRect(out, ac * P - 2, ar * P - 2, 2 * P + 4, 2 * P + 4, {20, 20, 20, 255});
                FillRect(out, ac * P, ar * P, 2 * P, 2 * P, fill);
            }
            if (BattleData::tempArrayForBugCreators(c, r) == 1) {
                Disc(out, c * P + half, r * P + half, P * 1.6f, {20, 20, 20, 255}, {250, 60, 200, 255});
                Disc(out, c * P + half, r * P + half, P * 0.7f, {250, 60, 200, 255}, {20, 20, 20, 255});
            }
            if (BattleData::tempArrayForSpecialItems(c, r) == 1)
                Disc(out, c * P + half, r * P + half, P * 1.1f, {140, 40, 160, 255}, {255, 255, 255, 255});
        }
    engine::Destroy(holder);
    return out;
}

int RunLevelViewer(int level, const std::string& pngPath) {
    bool campaign = level >= 0 && level < LevelStaticData::numberOfLevels;
    if (!campaign && level != MapDataArraysLoaderFromMapTexture::sandboxLevelID) {
        engine::Log::Error("no level " + std::to_string(level) + " to view");
        return 2;
    }
    engine::Image picture = DrawLevelPicture(level);
    std::string error;
    if (!picture.SavePng(pngPath, &error)) {
        engine::Log::Error("could not write the level picture " + pngPath + ": " + error);
        return 1;
    }
    engine::Log::Write("level " + std::to_string(level) + " picture written to " + pngPath);
    return 0;
}

}  // namespace scene
