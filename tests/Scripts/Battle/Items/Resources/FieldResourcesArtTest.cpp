/*
 * Loads the real plant and pickable sheets and counts drawn pixels, so that blank or wrongly cut
 * frames are noticed. The cache is cleared before each load because the battle tests register fake
 * textures under the same paths.
 */
#include <gtest/gtest.h>

#include "Data/PrefabsAndTextures.h"
#include "engine/assets/Assets.h"

namespace {

// Opaque pixels of a sheet frame: the art must draw something on every frame the game shows.
int OpaquePixels(const engine::Sprite& s) {
    // The rect and the image count rows from opposite ends, so in a texture 64 pixels high, y 0
    // reads image row 63.
    int n = 0;
    for (int y = static_cast<int>(s.rect.y); y < static_cast<int>(s.rect.y + s.rect.h); ++y)
        for (int x = static_cast<int>(s.rect.x); x < static_cast<int>(s.rect.x + s.rect.w); ++x)
            n += s.texture->image.GetPixel(x, s.texture->height() - 1 - y).a > 128;
    return n;
}

TEST(FieldResourcesArt, PlantSheetHasSixtyFourFramesAndEatenPlantsAreSmaller) {
    engine::Assets::ClearCache();
    auto sheet = engine::Assets::LoadSpriteSheet(PrefabsAndTextures::Paths::plantSpriteSheet);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->size(), 64u);
    EXPECT_FLOAT_EQ((*sheet)[0]->SizeInUnits().x, 1.f);  // one tile
    for (int block = 0; block < 8; ++block) {
        // Eight frames make one block, with a living plant at 5 and a bare one at 7: block 3
        // compares frames 29 and 31.
        const int live = OpaquePixels(*(*sheet)[8 * block + 5]);
        const int bare = OpaquePixels(*(*sheet)[8 * block + 7]);
        EXPECT_GT(bare, 0) << block;
        EXPECT_GT(live, 2 * bare) << block;
    }
}

TEST(FieldResourcesArt, PickableSheetHasTwentyOneFramesAllDrawn) {
    engine::Assets::ClearCache();
    auto sheet = engine::Assets::LoadSpriteSheet(PrefabsAndTextures::Paths::pickableResourceSheet);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->size(), 21u);
    for (int i = 0; i < 21; ++i) EXPECT_GT(OpaquePixels(*(*sheet)[static_cast<std::size_t>(i)]), 100) << i;
}

}  // namespace
