// The built art: atlas sizes, orientation, and that tiles meant to lie side by side join.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"

using engine::Image;
using engine::Rgba8;

namespace {

// The land atlas is 1792 x 1536 pixels. Its rows form four ground classes of six rows each, and
// its columns two styles of 14.
constexpr int kLandTile = 64, kLandCols = 28, kLandRows = 24;
// A cloud cell is a 128 px tile with a 1 px border on both sides.
constexpr int kCloudCell = 130;

// A missing file fails the test but gives an empty image, so callers must check the size with an
// ASSERT before they read pixels.
Image Load(const char* rel) {
    auto img = Image::LoadPng(engine::Files::AssetsPath() / rel);
    EXPECT_TRUE(img.has_value()) << rel;
    return img ? *img : Image();
}

// One edge of a land tile as 64 pixels; atlas row 0 is the bottom one, as the mesh samples it.
enum Edge { LEFT, RIGHT, BOTTOM, TOP };
// Pixels run from bottom to top or from left to right, so index i on a right edge touches index i
// on another tile's left edge, and likewise for top and bottom.
std::vector<Rgba8> LandEdge(const Image& img, int col, int row, Edge e) {
    std::vector<Rgba8> out;
    int x0 = col * kLandTile, y0 = row * kLandTile;  // GetPixel counts y from the bottom
    for (int i = 0; i < kLandTile; ++i) {
        switch (e) {
            case LEFT:
                out.push_back(img.GetPixel(x0, y0 + i));
                break;
            case RIGHT:
                out.push_back(img.GetPixel(x0 + kLandTile - 1, y0 + i));
                break;
            case BOTTOM:
                out.push_back(img.GetPixel(x0 + i, y0));
                break;
            case TOP:
                out.push_back(img.GetPixel(x0 + i, y0 + kLandTile - 1));
                break;
        }
    }
    return out;
}

// Mean difference per channel on the 0 to 255 scale, alpha left out. The edges must not be empty
// and b must be at least as long as a. Pixels that differ by 3 in red alone give 1.0.
double MeanDiff(const std::vector<Rgba8>& a, const std::vector<Rgba8>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    return sum / (3.0 * a.size());
}

// The rectangle must lie inside the image and hold at least one pixel; y0 counts from the bottom.
std::array<double, 3> MeanColour(const Image& img, int x0, int y0, int w, int h) {
    std::array<double, 3> m{};
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Rgba8 p = img.GetPixel(x, y);
            m[0] += p.r, m[1] += p.g, m[2] += p.b;
        }
    for (auto& v : m) v /= w * h;
    return m;
}

// Leaves out columns 8 and 12 of each style, that is 8, 12, 22 and 26 of the atlas, so the join
// test compares the other 24.
bool Shown(int col) {
    return col % 14 != 8 && col % 14 != 12;
}

}  // namespace

TEST(LandAtlasArt, SizeAndClassesFromTheBottom) {
    Image img = Load("Textures/Land/LandAtlas.png");
    ASSERT_EQ(img.width(), kLandCols * kLandTile);
    ASSERT_EQ(img.height(), kLandRows * kLandTile);
    // Sand in the bottom six rows, snow in the top six: v grows upward.
    auto sand = MeanColour(img, 0, 0, kLandTile, kLandTile);
    // Row 6 is the first above the sand and row 18 the first of the top six. One tile of each is
    // enough to notice an atlas built upside down.
    auto grass = MeanColour(img, 0, 6 * kLandTile, kLandTile, kLandTile);
    auto snow = MeanColour(img, 0, 18 * kLandTile, kLandTile, kLandTile);
    EXPECT_GT(sand[0], sand[2] + 60);
    EXPECT_GT(grass[1], grass[0] + 40);
    // Even the darkest channel has to be high, which rules out a bright but coloured tile.
    EXPECT_GT(std::min({snow[0], snow[1], snow[2]}), 210);
}

TEST(LandAtlasArt, EveryTileOfAClassJoinsEveryOther) {
    Image img = Load("Textures/Land/LandAtlas.png");
    ASSERT_EQ(img.width(), kLandCols * kLandTile);
    // Tiles are compared within their own class only; class 2, for example, is rows 12 to 17.
    for (int cls = 0; cls < 4; ++cls) {
        struct T {
            std::vector<Rgba8> l, r, b, t;
        };
        std::vector<T> tiles;
        for (int row = 6 * cls; row < 6 * cls + 6; ++row)
            for (int col = 0; col < kLandCols; ++col)
                if (Shown(col))
                    tiles.push_back({LandEdge(img, col, row, LEFT), LandEdge(img, col, row, RIGHT),
                                     LandEdge(img, col, row, BOTTOM), LandEdge(img, col, row, TOP)});
        double worst = 0;
        // Each ordered pair is visited, a tile with itself included, so checking right against
        // left and top against bottom covers all four sides. With 144 tiles per class that is
        // 20736 pairs.
        for (const auto& a : tiles)
            for (const auto& b : tiles) worst = std::max({worst, MeanDiff(a.r, b.l), MeanDiff(a.t, b.b)});
        // The limit is for the worst joint, not the average, so a single bad tile fails its class.
        EXPECT_LT(worst, 3.0) << "class " << cls;
    }
}

TEST(LandAtlasArt, ResourceAndPavementTilesStandOutFromPlainGround) {
    Image img = Load("Textures/Land/LandAtlas.png");
    ASSERT_EQ(img.width(), kLandCols * kLandTile);
    // Compares the inner 40 x 40 pixels of two tiles in one row. The outer 12 pixels are left out
    // because edges are meant to match across a class and would water down the difference.
    auto interiorDiff = [&](int colA, int colB, int row) {
        double sum = 0;
        int n = 0;
        for (int y = 12; y < 52; ++y)
            for (int x = 12; x < 52; ++x, ++n) {
                Rgba8 a = img.GetPixel(colA * kLandTile + x, row * kLandTile + y);
                Rgba8 b = img.GetPixel(colB * kLandTile + x, row * kLandTile + y);
                sum += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0;
            }
        return sum / n;
    };
    // Each tile is measured against the first column of its own style in the same row: function 4
    // of style 1 is column 18 and is compared with column 14.
    for (int row = 0; row < kLandRows; ++row)
        for (int style = 0; style < 2; ++style)
            for (int fn : {4, 5, 6, 7, 9, 10, 11, 13})
                EXPECT_GT(interiorDiff(fn + 14 * style, 14 * style, row), 12.0)
                    << "function " << fn << " style " << style << " row " << row;
    // Full water is blue in the middle, on every class.
    for (int cls = 0; cls < 4; ++cls) {
        // A 12 x 12 patch around the tile's centre, taken from column 13 in the first row of the
        // class; for class 1 it starts at (858, 410).
        auto m = MeanColour(img, 13 * kLandTile + 26, 6 * cls * kLandTile + 26, 12, 12);
        EXPECT_GT(m[2], m[0] + 60) << "class " << cls;
    }
}

namespace {
// Cloud tiles: 128 px with a 1 px border; (x, y) inside the 128 px, y from the bottom.
Rgba8 CloudPx(const Image& img, int type, int variant, int x, int y) {
    // Coordinates from -1 to 128 are valid, the two extremes being the border. Type 2 at x = 0
    // reads atlas column 2 x 130 + 1 = 261.
    return img.GetPixel(type * kCloudCell + 1 + x, variant * kCloudCell + 1 + y);
}
// The values are the atlas columns themselves, so their order must follow the picture. Seven types
// and three variants of 130 px give the 910 x 390 checked below.
enum { EMPTY_COL, FULL_COL, ONE_COL, TWO_COL, THREE_COL, OPPOSITE_COL, FOUR_COL };
}  // namespace

TEST(CloudAtlasArt, SizeEmptyAndFull) {
    Image img = Load("Textures/Clouds/CloudAtlas.png");
    ASSERT_EQ(img.width(), 910);
    ASSERT_EQ(img.height(), 390);
    for (int v = 0; v < 3; ++v) {
        // Each starts at the value the test hopes for, so one stray pixel is enough to move it.
        int maxEmpty = 0, minFull = 255;
        // The border is included, since a wrong pixel there can bleed into the tile's edge when
        // the texture is filtered.
        for (int y = -1; y < 129; ++y)
            for (int x = -1; x < 129; ++x) {
                maxEmpty = std::max<int>(maxEmpty, CloudPx(img, EMPTY_COL, v, x, y).a);
                minFull = std::min<int>(minFull, CloudPx(img, FULL_COL, v, x, y).a);
            }
        EXPECT_EQ(maxEmpty, 0) << "variant " << v;
        EXPECT_EQ(minFull, 255) << "variant " << v;
    }
}

TEST(CloudAtlasArt, FogEdgesMeetFullCloudsAndOneAnother) {
    Image img = Load("Textures/Clouds/CloudAtlas.png");
    ASSERT_EQ(img.width(), 910);
    // Clouded sides per type: left, down, right, up.
    struct Sides {
        int col;
        bool l, d, r, u;
    };
    // Every type listed has fog on its left side; the profiles below rely on it.
    const Sides types[] = {{ONE_COL, true, false, false, false},
                           {TWO_COL, true, true, false, false},
                           {THREE_COL, true, true, false, true},
                           {OPPOSITE_COL, true, false, true, false},
                           {FOUR_COL, true, true, true, true}};
    // One pixel halfway up the left edge of a full cloud serves as the colour that each clouded
    // edge must match.
    Rgba8 fullEdge = CloudPx(img, FULL_COL, 0, 0, 64);
    // The index i grows upward on the left and right sides and rightward on the lower and upper
    // ones.
    auto edgePx = [&](int col, int v, int side, int i) {  // side 0 left, 1 down, 2 right, 3 up
        switch (side) {
            case 0:
                return CloudPx(img, col, v, 0, i);
            case 1:
                return CloudPx(img, col, v, i, 0);
            case 2:
                return CloudPx(img, col, v, 127, i);
            default:
                return CloudPx(img, col, v, i, 127);
        }
    };
    // Alpha along an open side, from its corner with the left fog to its middle.
    std::vector<std::vector<int>> profiles;
    for (const auto& t : types)
        for (int v = 0; v < 3; ++v) {
            // Same order as the side numbers, going round the tile, so the neighbours of a side
            // are side + 1 and side + 3 modulo 4.
            bool clouded[4] = {t.l, t.d, t.r, t.u};
            for (int side = 0; side < 4; ++side)
                for (int i = 0; i < 128; ++i) {
                    Rgba8 p = edgePx(t.col, v, side, i);
                    if (clouded[side]) {
                        // A clouded side must be opaque along its whole length, corners included,
                        // or a gap would show against a full cloud.
                        ASSERT_EQ(p.a, 255) << "type " << t.col << " side " << side << " at " << i;
                        EXPECT_LE(std::abs(p.r - fullEdge.r) + std::abs(p.g - fullEdge.g) +
                                      std::abs(p.b - fullEdge.b),
                                  6)
                            << "type " << t.col << " side " << side;
                    } else if (!clouded[(side + 1) % 4] && !clouded[(side + 3) % 4]) {
                        // An open side next to a clouded one has to fade from the shared corner,
                        // so full clearness is asked only where both neighbours are open. Among
                        // these types that is the right side of ONE_COL.
                        EXPECT_EQ(p.a, 0) << "type " << t.col << " open side " << side << " at " << i;
                    }
                }
            // Only the lower and upper sides are collected, because there i = 0 is the corner with
            // the left fog. ONE_COL and OPPOSITE_COL give two profiles per variant and TWO_COL
            // one, 15 in all.
            for (int side : {1, 3})
                if (!clouded[side]) {
                    std::vector<int> prof;
                    for (int i = 0; i < 64; ++i) prof.push_back(edgePx(t.col, v, side, i).a);
                    profiles.push_back(prof);
                }
        }
    ASSERT_GE(profiles.size(), 2u);
    // The first profile, the lower side of ONE_COL in variant 0, is the pattern for the rest, so
    // it must itself run from opaque to clear.
    EXPECT_EQ(profiles.front()[0], 255);
    EXPECT_EQ(profiles.front()[63], 0);
    // Any open side may meet any other, whatever the type or variant, so all fades must agree
    // pixel by pixel within 3 steps of alpha.
    for (const auto& p : profiles)
        for (int i = 0; i < 64; ++i) EXPECT_LE(std::abs(p[i] - profiles.front()[i]), 3) << "at " << i;
}

TEST(CloudParticleArt, SixSoftPuffs) {
    // Makes the sprites load afresh instead of coming from what an earlier test left in the cache;
    // the clearing at the end does the same for later tests.
    engine::Assets::ClearCache();
    for (int i = 0; i < 6; ++i) {
        auto s =
            engine::Assets::LoadSprite("Textures/Clouds/CloudParticles/CloudParticle_" + std::to_string(i));
        ASSERT_TRUE(s) << i;
        const Image& img = s->texture->image;
        EXPECT_EQ(img.width(), 128);
        EXPECT_EQ(img.height(), 128);
        // At 64 pixels per unit a puff is 2 units wide.
        EXPECT_FLOAT_EQ(s->pixelsPerUnit, 64);
        // Clear corners keep the square outline of the picture from showing.
        EXPECT_EQ(img.GetPixel(0, 0).a, 0) << i;
        EXPECT_EQ(img.GetPixel(127, 127).a, 0) << i;
        EXPECT_GT(img.GetPixel(64, 64).a, 200) << i;
        // Soft: a good share of the pixels lie between clear and opaque.
        int partial = 0;
        // Each comparison adds 1 or 0, counting alpha from 11 to 244.
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) partial += img.GetPixel(x, y).a > 10 && img.GetPixel(x, y).a < 245;
        // The integer division gives 1638, a tenth of the 16384 pixels.
        EXPECT_GT(partial, 128 * 128 / 10) << i;
    }
    engine::Assets::ClearCache();
}
