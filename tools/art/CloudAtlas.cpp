// The cloud atlas: 7 x 3 tiles of 130 px, each a 128 px tile with a 1 px extruded border (the mesh
// samples 1 px inside). Every clouded side is fully opaque in the same colour at the edge, so it meets
// a FULL neighbour without a seam, and every fog band ends at the tile corners with the same profile,
// so fogged sides running on into the next cell line up whatever its rotation.
#include <algorithm>
#include <array>

#include "ArtCommon.h"

namespace art {
namespace {

constexpr int kCell = 130, kInner = 128, kCols = 7, kRows = 3;
constexpr double kStrip = 0.15;                     // fog depth everywhere along a clouded side
constexpr double kCornerD = 0.10, kCornerR = 0.19;  // the shared circle at each end of a side
constexpr double kSoft = 0.09;                      // width of the soft rim

enum Side { LEFT, DOWN, RIGHT, UP };

struct Circle {
    double d, t, r;  // depth from the side, position along it, radius
};

struct Band {
    std::vector<Circle> circles;
};

double Fbm(double x, double y, int seed) {
    double sum = 0, amp = 0.5, f = 1;
    for (int o = 0; o < 4; ++o) {
        sum += amp * ValueNoise(x * f, y * f, seed + o * 31);
        amp *= 0.5;
        f *= 2.1;
    }
    return sum / 0.9375;  // 0..1
}

double Smooth(double e0, double e1, double x) {
    double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Band MakeBand(Rng& rng) {
    Band b;
    b.circles.push_back({kCornerD, 0, kCornerR});
    b.circles.push_back({kCornerD, 1, kCornerR});
    // Bumps between the corners; none reaches the corner lines, so the ends stay the shared shape.
    double t = kCornerR * 0.9;
    while (true) {
        double r = rng.R(0.12, 0.2);
        double c = t + r * rng.R(0.55, 0.9);
        if (c + r > 1 - kSoft * 1.5) break;
        if (c - r < kSoft * 1.5) {
            t = c;
            continue;
        }
        b.circles.push_back({rng.R(0.06, 0.15), c, r});
        t = c + r * rng.R(0.2, 0.6);
    }
    return b;
}

// Signed distance to the fog of one side (negative inside), in tile units.
double BandSd(const Band& b, double d, double t) {
    double sd = d - kStrip;
    for (const auto& c : b.circles) sd = std::min(sd, std::hypot(d - c.d, t - c.t) - c.r);
    return sd;
}

void SideCoords(Side s, double x, double y, double& d, double& t) {
    switch (s) {
        case LEFT:
            d = x;
            t = y;
            break;
        case DOWN:
            d = y;
            t = x;
            break;
        case RIGHT:
            d = 1 - x;
            t = y;
            break;
        case UP:
            d = 1 - y;
            t = x;
            break;
    }
}

const Col kEdge = Col::Hex(0xf1f4f8), kRim = Col::Hex(0xb4bfcd), kHollow = Col::Hex(0xd5dce6);

void RenderTile(Rgba& img, int col, int row, std::uint64_t seed) {
    static const std::array<std::vector<Side>, kCols> sides = {
        {{}, {}, {LEFT}, {DOWN, LEFT}, {LEFT, UP, DOWN}, {LEFT, RIGHT}, {LEFT, DOWN, RIGHT, UP}}};
    Rng rng(seed);
    std::array<Band, 4> bands;
    for (auto& b : bands) b = MakeBand(rng);
    int nseed = static_cast<int>(seed % 100000);
    bool full = col == 1, empty = col == 0;
    int ox = col * kCell, oy = (kRows - 1 - row) * kCell;  // v grows upward: variant 0 at the bottom
    for (int py = 0; py < kCell; ++py)
        for (int px = 0; px < kCell; ++px) {
            double x = std::clamp((px + 0.5 - 1) / kInner, 0.0, 1.0);
            double y = std::clamp(1 - (py + 0.5 - 1) / kInner, 0.0, 1.0);
            double edgeDist = std::min({x, y, 1 - x, 1 - y});
            double win = Smooth(0.0, 0.14, edgeDist);  // interior detail fades out at every edge
            double sd = full ? -1.0 : 10.0;
            for (Side s : sides[col]) {
                double d = 0, t = 0;
                SideCoords(s, x, y, d, t);
                sd = std::min(sd, BandSd(bands[s], d, t));
            }
            double fluff = (Fbm(x * 6 + 3.1, y * 6 + 7.7, nseed) - 0.5) * 0.07 * win;
            double q = -(sd + fluff);  // depth inside the fog
            double a = empty ? 0.0 : Smooth(-kSoft / 2, kSoft / 2, q);
            // Grey rim at the fog's inner border, soft lumps deeper in; plain edge colour at the edges.
            Col c = kRim.Mix(kEdge, Smooth(-0.02, 0.12, q));
            double lump = Fbm(x * 2.6 + 11.3, y * 2.6 + 2.9, nseed + 7);
            double inner = win * Smooth(0.08, 0.2, q);
            c = c.Mix(kHollow, Smooth(0.5, 0.8, lump) * 0.12 * inner);
            c = c.Mix(Col::Hex(0xffffff), Smooth(0.45, 0.25, lump) * 0.4 * inner);
            std::uint8_t* p = img.At(ox + px, oy + py);
            p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0, 255.0)));
            p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0, 255.0)));
            p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0, 255.0)));
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
}

}  // namespace

Rgba CloudAtlas() {
    Rgba img(kCols * kCell, kRows * kCell);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) RenderTile(img, col, row, 5000 + row * 101 + col * 7);
    return img;
}

}  // namespace art
