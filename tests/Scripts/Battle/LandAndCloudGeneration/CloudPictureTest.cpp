// The fog drawn over a real level's land, partly cleared along a path. Set QUORVEX_CLOUDS_PICTURE to a
// file name to keep the picture.
#include <cstdlib>
#include <utility>
#include <vector>

#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "Battle/LandAndCloudGeneration/LandTypeArrayCreator.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "CloudFixture.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kPixels = 896;  // 8 per tile, 32 per cloud cell

class CloudPictureTest : public CloudFixture {};

// Pixel at the centre of a cloud cell.
engine::Rgba8 CentreOf(const engine::Image& img, int c, int r) {
    return img.GetPixel(32 * c + 16, 32 * r + 16);
}

int Difference(engine::Rgba8 a, engine::Rgba8 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

TEST_F(CloudPictureTest, ClearedCellsShowTheLandAndTheRestStaysUnderCloud) {
    const int level = 3;
    BattleData::currentLevelID = level;
    MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(level);
    LandTypeArrayCreator::GenerateAndModifyLandArraysForThisLevelID(level);
    auto* landObject = engine::GameObject::Create("LandMeshObject");
    landObject->transform().SetLocalPosition({0, 0, 1});
    auto* land = landObject->AddComponent<LandMeshAndUV>();
    land->GenerateAndShowLandMesh();
    land->CalculateFinalCoordinateArrayBasedOnLocalArrays();
    land->ChangeUVsAccordingToCurrentCoordinateArrayAndShowThem();
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 56;

    // A scout's road from the lower left, and a clearing it opened on the way.
    std::vector<std::pair<int, int>> path;
    for (int c = 2; c <= 11; ++c) path.insert(path.end(), {{c, 3}, {c, 4}});
    for (int r = 4; r <= 13; ++r) path.push_back({11, r});
    for (int c = 12; c <= 18; ++c) path.push_back({c, 13});
    for (int r = 14; r <= 22; ++r) path.push_back({18, r});
    for (int c = 4; c <= 7; ++c)
        for (int r = 17; r <= 20; ++r) path.push_back({c, r});
    for (auto [c, r] : path) manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(c, r);
    Frames(60);  // the earlier puffs are gone
    for (auto [c, r] : {std::pair{18, 23}, {19, 23}})
        manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(c, r);
    Frames(12);

    auto withClouds = engine::Backend::RenderOffscreen(kPixels, kPixels);
    ASSERT_TRUE(withClouds);
    if (const char* keep = std::getenv("QUORVEX_CLOUDS_PICTURE")) {
        std::string error;
        EXPECT_TRUE(withClouds->SavePng(keep, &error)) << error;
    }
    cloudObject->SetActive(false);
    for (CloudParticle* p : Puffs()) p->gameObject()->SetActive(false);
    auto landOnly = engine::Backend::RenderOffscreen(kPixels, kPixels);
    ASSERT_TRUE(landOnly);

    // Inside the clearing the land shows untouched; on the road between fog banks too.
    for (auto [c, r] : {std::pair{5, 18}, {6, 19}, {11, 8}, {15, 13}})
        EXPECT_EQ(CentreOf(*withClouds, c, r), CentreOf(*landOnly, c, r)) << c << ", " << r;
    // Under the clouds nothing of the land shows, and the fog is light.
    for (auto [c, r] : {std::pair{25, 4}, {1, 26}, {14, 20}, {0, 0}}) {
        const engine::Rgba8 fog = CentreOf(*withClouds, c, r);
        EXPECT_GT(Difference(fog, CentreOf(*landOnly, c, r)), 60) << c << ", " << r;
        EXPECT_GT(fog.r + fog.g + fog.b, 3 * 170) << c << ", " << r;
    }
}
