// The test scene drawn off screen on the GL path, the renderer the window uses.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "TestScene.h"
#include "TestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

constexpr int kW = 540, kH = 960;

class TestScenePicture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetSize(kW, kH);
        if (!OffscreenTarget::PrepareGl())
            GTEST_SKIP() << "no GL context here; the software path is tested elsewhere";
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Screen::SetSize(540, 960);
    }
    static void Keep(const Image& img, const char* name) {
        if (const char* dir = std::getenv("QUORVEX_PICTURES_DIR"))
            img.SavePng(std::string(dir) + "/" + name + ".png");
    }
};

int Diff(Rgba8 a, Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(TestScenePicture, GlAndSoftwarePicturesAgree) {
    scene::BuildTestScene();
    Frames(30);
    OffscreenPath glUsed{}, softUsed{};
    auto gl = Backend::RenderOffscreen(kW, kH, OffscreenPath::Gl, &glUsed);
    auto soft = Backend::RenderOffscreen(kW, kH, OffscreenPath::Software, &softUsed);
    ASSERT_TRUE(gl && soft);
    EXPECT_EQ(glUsed, OffscreenPath::Gl);
    EXPECT_EQ(softUsed, OffscreenPath::Software);
    Keep(*gl, "test-scene-gl");
    Keep(*soft, "test-scene-software");
    // The software renderer samples nearest and places edges up to a pixel apart, so single pixels
    // along edges differ; blocks of 8 x 8 pixels must agree, everywhere.
    constexpr int B = 8;
    double worst = 0, sum = 0;
    int blocks = 0;
    for (int by = 0; by < kH; by += B)
        for (int bx = 0; bx < kW; bx += B) {
            int s1[3] = {}, s2[3] = {};
            for (int y = by; y < std::min(kH, by + B); ++y)
                for (int x = bx; x < std::min(kW, bx + B); ++x) {
                    Rgba8 a = gl->GetPixel(x, y), b = soft->GetPixel(x, y);
                    s1[0] += a.r, s1[1] += a.g, s1[2] += a.b;
                    s2[0] += b.r, s2[1] += b.g, s2[2] += b.b;
                }
            double d = std::max({std::abs(s1[0] - s2[0]), std::abs(s1[1] - s2[1]), std::abs(s1[2] - s2[2])}) /
                       double(B * B);
            worst = std::max(worst, d);
            sum += d;
            ++blocks;
        }
    EXPECT_LT(worst, 40) << "colour levels in the worst block";
    EXPECT_LT(sum / blocks, 3) << "colour levels on average";
}

// Every atlas tile one flat colour of its own: wherever two neighbouring cells show the same tile,
// the pixels along their shared edge must be that colour and nothing of the atlas tiles around it.
TEST_F(TestScenePicture, NoSeamsBetweenCellsOfTheSameTile) {
    constexpr int cols = 28, rows = 24, tile = 64;
    auto flat = [](int c, int r) {
        return Rgba8{static_cast<std::uint8_t>(30 + 7 * c), static_cast<std::uint8_t>(20 + 9 * r),
                     static_cast<std::uint8_t>((c + r) % 2 ? 40 : 200), 255};
    };
    Image atlas(cols * tile, rows * tile);
    for (int y = 0; y < rows * tile; ++y)
        for (int x = 0; x < cols * tile; ++x) atlas.SetPixel(x, y, flat(x / tile, y / tile));
    Assets::RegisterTexture("Textures/Land/LandAtlas", std::move(atlas), tile);
    scene::BuildTestScene();
    MeshRenderer* land = nullptr;
    for (Drawable* d : std::vector<Drawable*>(Drawable::LiveDrawables())) {
        if (d->gameObject()->name() == "Land")
            land = dynamic_cast<MeshRenderer*>(d);
        else
            d->SetEnabled(false);
    }
    ASSERT_TRUE(land && land->mesh);
    // Half a cell off the grid, so the cell edges fall between pixel centres at odd fractions.
    GameObject* map = land->gameObject()->transform().parent()->gameObject();
    map->transform().SetPosition({0.37f, -0.21f, 0});
    OffscreenPath used{};
    auto picture = Backend::RenderOffscreen(kW, kH, OffscreenPath::Gl, &used);
    ASSERT_TRUE(picture);
    ASSERT_EQ(used, OffscreenPath::Gl);
    const Image& img = *picture;
    Keep(img, "test-scene-land-gl");

    const Mesh& m = *land->mesh;
    const Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    auto tileOf = [&](int cell) {
        const Vec2& uv = m.uv[static_cast<std::size_t>(cell) * 4];
        return std::pair{static_cast<int>(std::lround(uv.x * cols)),
                         static_cast<int>(std::lround(uv.y * rows))};
    };
    auto screen = [&](int cell, int corner) {
        return cam->WorldToScreenPoint(
            land->transform().WorldMatrix().Apply(m.vertices[static_cast<std::size_t>(cell * 4 + corner)]));
    };
    // The cells are laid column by column, 112 to a column.
    int edges = 0, seams = 0;
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) {
            int cell = c * 112 + r;
            auto [tc, tr] = tileOf(cell);
            Rgba8 want = flat(tc, tr);
            Vec3 lo = screen(cell, 0), hi = screen(cell, 2);
            if (lo.x < 2 || lo.y < 2 || hi.x > kW - 2 || hi.y > kH - 2) continue;
            auto check = [&](int x, int y) {
                ++edges;
                if (Diff(img.GetPixel(x, y), want) > 2) ++seams;
            };
            // Its right edge, if the cell to the right shows the same tile.
            if (c + 1 < 112 && tileOf(cell + 112) == tileOf(cell)) {
                int x = static_cast<int>(std::lround(hi.x));  // the first pixel right of the edge
                for (int y = static_cast<int>(lo.y) + 2; y < static_cast<int>(hi.y) - 2; ++y) {
                    check(x - 1, y);
                    check(x, y);
                }
            }
            // Its top edge, if the cell above shows the same tile.
            if (r + 1 < 112 && tileOf(cell + 1) == tileOf(cell)) {
                int y = static_cast<int>(std::lround(hi.y));
                for (int x = static_cast<int>(lo.x) + 2; x < static_cast<int>(hi.x) - 2; ++x) {
                    check(x, y - 1);
                    check(x, y);
                }
            }
        }
    EXPECT_GT(edges, 1000);
    EXPECT_EQ(seams, 0) << "of " << edges << " pixels along shared edges";
}

}  // namespace
