// The campaign map's art: the 64 x 64 landscape picture (exact colour codes, one per pixel, the
// highest land there) and the tile atlas the map's five layer meshes show: 16 tile shapes across,
// 4 variants of each of the 5 layers up (water at the bottom), 12 px tiles with a 1 px extruded
// border (the mesh samples 1 px inside). A shape's edge runs where the bilinear blend of its four
// corners is one half, so neighbouring tiles meet whatever their variant.
#include <algorithm>
#include <array>

#include "ArtCommon.h"

namespace art {
namespace {

constexpr int kTile = 12, kInner = 10, kShapes = 16, kLayers = 5, kVariants = 4;

// Which corners each shape has: A top-right, B top-left, C bottom-left, D bottom-right.
struct Corners {
    bool a, b, c, d;
};
constexpr std::array<Corners, kShapes> kShapeCorners{{
    {false, false, false, false},
    {true, true, true, true},
    {false, true, true, false},
    {true, true, false, false},
    {true, false, false, true},
    {false, false, true, true},
    {false, false, true, false},
    {false, true, false, false},
    {true, false, false, false},
    {false, false, false, true},
    {true, true, true, false},
    {true, true, false, true},
    {true, false, true, true},
    {false, true, true, true},
    {true, false, true, false},
    {false, true, false, true},
}};

double Fbm(double x, double y, int seed) {
    double sum = 0, amp = 0.5, f = 1, norm = 0;
    for (int o = 0; o < 4; ++o) {
        sum += amp * ValueNoise(x * f, y * f, seed + o * 17);
        norm += amp;
        amp *= 0.5;
        f *= 2.03;
    }
    return sum / norm;
}

double Smooth(double e0, double e1, double x) {
    double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct LayerLook {
    Col base, dark, light;
};
// Water, sand, grass, stone, snow.
const std::array<LayerLook, kLayers> kLooks{{
    {Col::Hex(0x6cc4cf), Col::Hex(0x4aa7b8), Col::Hex(0xa9e4e6)},
    {Col::Hex(0xf0d98a), Col::Hex(0xd9bc67), Col::Hex(0xfbedb6)},
    {Col::Hex(0x7cc653), Col::Hex(0x5aa43c), Col::Hex(0xa2dc73)},
    {Col::Hex(0xa8a2ad), Col::Hex(0x847e8b), Col::Hex(0xc8c3cc)},
    {Col::Hex(0xf5f3fb), Col::Hex(0xc9cfe6), Col::Hex(0xffffff)},
}};

void DrawTile(Rgba& img, int shape, int layer, int variant) {
    const Corners k = kShapeCorners[static_cast<std::size_t>(shape)];
    const LayerLook& look = kLooks[static_cast<std::size_t>(layer)];
    const int seed = 100 + layer * 13 + variant * 7;
    const int ox = shape * kTile;
    const int oy = (kLayers * kVariants - 1 - (layer * kVariants + variant)) * kTile;  // v grows upward
    for (int py = 0; py < kTile; ++py)
        for (int px = 0; px < kTile; ++px) {
            const double u = std::clamp((px + 0.5 - 1) / kInner, 0.0, 1.0);
            const double v = std::clamp(1 - (py + 0.5 - 1) / kInner, 0.0, 1.0);
            // Bilinear blend of the corners, a wobble that vanishes on the edges, so tiles meet.
            double f = (k.c ? 1 : 0) * (1 - u) * (1 - v) + (k.d ? 1 : 0) * u * (1 - v) +
                       (k.a ? 1 : 0) * u * v + (k.b ? 1 : 0) * (1 - u) * v;
            const double window = 16 * u * (1 - u) * v * (1 - v);
            f += (Fbm(u * 3 + variant * 5.3, v * 3 + layer * 2.1, seed) - 0.5) * 0.35 * window;
            const double edge = 0.06;
            double alpha = Smooth(0.5 - edge, 0.5 + edge, f);
            if (shape == 0) alpha = 0;
            if (shape == 1) alpha = 1, f = 1;
            // Texture: speckles per variant, darker towards the rim, a light lip just inside it.
            const double n = Fbm((px + variant * 12) * 0.55, (py + layer * 12) * 0.55, seed + 3);
            Col c = look.base.Mix(look.dark, Smooth(0.55, 0.8, n) * 0.55)
                        .Mix(look.light, Smooth(0.4, 0.2, n) * 0.45);
            const double rim = 1 - Smooth(0.5, 0.72, f);
            c = c.Mix(look.dark, rim * 0.55);
            if (layer == 0) c = c.Mix(look.light, Smooth(0.62, 0.58, f) * Smooth(0.5, 0.56, f) * 0.8);
            std::uint8_t* p = img.At(ox + px, oy + py);
            p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0, 255.0)));
            p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0, 255.0)));
            p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0, 255.0)));
            p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
}

// Where the level buttons stand on the map (world units, the map's centre at 0) and the land each
// wants under it. Keep in step with the placeholders in Scene/GlobalMapLayout.cpp.
struct LevelSpot {
    double x, y;
    int layer;  // 1 sand, 2 grass, 3 stone, 4 snow
};
constexpr std::array<LevelSpot, 22> kSpots{{
    {0, -15, 2},  {-6, -11, 2},  {4, -10, 1}, {-9, -6, 3},  {11, -8, 3}, {-14, -2, 4},
    {3, -6, 2},   {-7, -1, 3},   {12, -2, 4}, {-2, -3, 2},  {7, -1, 3},  {-4, 3, 2},
    {1, 1.5, 2},  {-10, 3.5, 1}, {3, 6, 1},   {-6, 8.5, 1}, {8, 9, 4},   {-14, 7, 2},
    {11, 4.5, 2}, {-5, 13.5, 3}, {5, 14, 2},  {0, 17.5, 2},
}};

// Elevation a land class sits at; the classes are read back by thresholds.
constexpr std::array<double, kLayers> kLevelOfLayer{-0.05, 0.05, 0.3, 0.62, 0.86};

int LayerOfElevation(double e) {
    if (e < -0.12) return -1;
    if (e < 0.0) return 0;
    if (e < 0.11) return 1;
    if (e < 0.55) return 2;
    if (e < 0.76) return 3;
    return 4;
}

}  // namespace

Rgba CampaignAtlas() {
    Rgba img(kShapes * kTile, kLayers * kVariants * kTile);
    for (int layer = 0; layer < kLayers; ++layer)
        for (int variant = 0; variant < kVariants; ++variant)
            for (int shape = 0; shape < kShapes; ++shape) DrawTile(img, shape, layer, variant);
    return img;
}

Rgba CampaignLandscape() {
    constexpr int n = 64;
    constexpr double tile = 0.625, half = 20;
    static const std::array<unsigned, kLayers> codes{0x88cfca, 0xf4f973, 0x9de64e, 0xb3aeb7, 0xf5eaff};
    Rgba img(n, n);
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            // Pixel p stands at the vertex (p + 1) of the layer grid; image rows run from the top.
            const double x = (px + 1) * tile - half, y = (n - 1 - py + 1) * tile - half;
            const double r = std::max(std::fabs(x) / 19.0, std::fabs(y) / 20.5);
            const double coast = (Fbm(x * 0.23 + 1, y * 0.23 + 5, 3) - 0.5) * 0.5;
            double e = 0.42 - 0.95 * std::pow(r + coast * 0.35, 3) +
                       (Fbm(x * 0.09 + 3, y * 0.09 + 9, 7) - 0.5) * 0.8;
            e += Smooth(6, 19, y) * 0.1;  // the far north rises towards the last levels
            // Each level stands on its own land, in a patch with a ragged edge.
            const double ragged = 0.7 + 0.6 * Fbm(x * 0.45 + 11, y * 0.45 + 2, 5);
            for (const LevelSpot& s : kSpots) {
                const double d = std::hypot(x - s.x, y - s.y) * ragged;
                e = e + (kLevelOfLayer[static_cast<std::size_t>(s.layer)] - e) * Smooth(4.0, 1.5, d);
            }
            const int layer = LayerOfElevation(e);
            std::uint8_t* p = img.At(px, py);
            if (layer < 0) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            const Col c = Col::Hex(codes[static_cast<std::size_t>(layer)]);
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = 255;
        }
    return img;
}

}  // namespace art
