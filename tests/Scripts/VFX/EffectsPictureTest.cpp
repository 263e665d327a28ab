#include <algorithm>
#include <cstdlib>
#include <string>

#include "EffectsFixture.h"
#include "engine/platform/Screen.h"

// The picture of the effects mid-flight. QUORVEX_EFFECTS_PICTURE=path.png keeps a copy for the docs.
class EffectsPictureTest : public EffectsFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSize(540, 960);
        EffectsFixture::TearDown();
    }
};

TEST_F(EffectsPictureTest, ExplosionsAndBoltShowOnTheGround) {
    auto picture = scene::DrawEffectsPicture(960, 540);
    ASSERT_TRUE(picture);
    // Camera: 10 units high, centred on 0; the misc holder is shifted by (3, -2).
    auto at = [&](float wx, float wy) {
        return picture->GetPixel(static_cast<int>(480 + wx * 54), static_cast<int>(270 + wy * 54));
    };
    auto bright = [](engine::Rgba8 p) { return p.r + p.g + p.b; };
    const int ground = bright(at(-8.5f, 4.5f));
    EXPECT_GT(bright(at(-6.f + 3, 2.2f - 2)), ground + 150) << "big explosion";
    // Smoke drifts at random: somewhere within a unit of its centre it must darken or light the ground.
    int smoke = 0;
    for (float dx = -1; dx <= 1; dx += 0.25f)
        for (float dy = -1; dy <= 1; dy += 0.25f)
            smoke = std::max(smoke, std::abs(bright(at(-1.2f + 3 + dx, 3.4f - 2 + dy)) - ground));
    EXPECT_GT(smoke, 40) << "medium explosion in its smoke";
    EXPECT_GT(bright(at(3.2f + 3, 3.6f - 2)), ground + 150) << "small explosion";
    EXPECT_GT(bright(at(0.8f, -3.8f)), ground + 150) << "the bolt's start";
    if (const char* path = std::getenv("QUORVEX_EFFECTS_PICTURE")) {
        std::string error;
        EXPECT_TRUE(picture->SavePng(path, &error)) << error;
    }
}
