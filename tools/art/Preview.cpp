// Previews for checking the art by eye: random fields of land tiles per class, fog over them.
#include <algorithm>
#include <cstring>

#include "ArtCommon.h"

namespace art {

// Averages each f x f block per channel, alpha included, rounding down: with f = 2, the values
// 255, 255, 255 and 254 give 1019 / 4 = 254. f must be at least 1, and leftover columns at the
// right or rows at the bottom are dropped.
Rgba Shrink(const Rgba& img, int f) {
    Rgba out(img.w / f, img.h / f);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int j = 0; j < f; ++j)
                    for (int i = 0; i < f; ++i) sum += img.At(x * f + i, y * f + j)[c];
                out.At(x, y)[c] = static_cast<std::uint8_t>(sum / (f * f));
            }
    return out;
}

namespace {
constexpr int kTile = 64, kN = 16;

// Overwrites without blending or clipping, so both rectangles must lie inside their images.
void Blit(Rgba& dst, int dx, int dy, const Rgba& src, int sx, int sy, int w, int h) {
    for (int y = 0; y < h; ++y)
        std::memcpy(dst.At(dx, dy + y), src.At(sx, sy + y), static_cast<size_t>(w) * 4);
}
}  // namespace

// Four 16 x 16 fields, one per class (sand, grass top row; stone, snow bottom row), at full tile size.
Rgba LandPreview(const Rgba& atlas, std::uint64_t seed) {
    Rng rng(seed);
    Rgba out(2 * kN * kTile, 2 * kN * kTile);
    for (int cls = 0; cls < 4; ++cls) {
        double phase = rng.R(0, 6.28), slope = rng.R(-0.6, 0.6);
        int pathRow = rng.I(4, 12);
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j < kN; ++j) {
                // A sine wave on a slanted line splits the field into two styles. With phase and
                // slope 0, column i = 0 turns to style 1 above j = 8.
                int style = (j - kN / 2) + 3 * std::sin(i * 0.5 + phase) + slope * (i - kN / 2) > 0 ? 1 : 0;
                int fn = 0;
                double r = rng.F();
                if (r < 0.12)
                    fn = 1;
                else if (r < 0.2)
                    fn = 2;
                // Later tests overwrite earlier ones, so the path replaces the random scatter and
                // the fixed blocks below replace the path.
                if (j == pathRow || (i == 11 && j > pathRow))
                    fn = rng.Chance(0.75) ? 4 : 3;
                else if (j == pathRow + 1 && rng.Chance(0.35))
                    fn = 3;
                if (i >= 2 && i <= 4 && j >= 2 && j <= 3) fn = (i + j) % 3 == 0 ? 7 : 9;
                if (i == 3 && j == 4) fn = 6;
                if (i >= 12 && i <= 13 && j >= 11 && j <= 13) fn = (i * 3 + j) % 4 == 0 ? 11 : 13;
                if (i == 14 && j == 12) fn = 10;
                if (i >= 6 && i <= 7 && j >= 12 && j <= 13) fn = 5;
                int chess = (i + j) % 2, variation = rng.I(0, 3);
                // Style 1 sits 14 columns to the right, and each class starts six rows after the
                // one before, counted from the atlas bottom. Class 1, chess 1, variation 2 gives
                // row 6 + 1 + 4 = 11, so sy = 12 * 64 = 768.
                int col = fn + 14 * style, row = 6 * cls + chess + 2 * variation;
                int sx = col * kTile, sy = (23 - row) * kTile;
                int ox = (cls % 2) * kN * kTile, oy = (cls / 2) * kN * kTile;
                Blit(out, ox + i * kTile, oy + (kN - 1 - j) * kTile, atlas, sx, sy, kTile, kTile);
            }
    }
    return out;
}

}  // namespace art

namespace art {

// A cloud field over a land field: a random cleared area, each cleared cell given its edge shape and
// rotation the way the game picks them, drawn at 128 px per cloud cell.
Rgba CloudPreview(const Rgba& clouds, const Rgba& land, std::uint64_t seed) {
    constexpr int kW = 9, kH = 7, kC = 128;
    Rng rng(seed);
    bool clear[kW][kH] = {};
    for (int i = 1; i < kW - 1; ++i)
        for (int j = 1; j < kH - 1; ++j)
            clear[i][j] = std::hypot(i - 4.0, (j - 3.0) * 1.3) < 3.2 && rng.Chance(0.85);
    // Leaves at least one cleared cell whatever the seed. The outer ring stays clouded because the
    // loops above skip it.
    clear[1][3] = true;
    auto clouded = [&](int i, int j) { return i < 0 || j < 0 || i >= kW || j >= kH || !clear[i][j]; };
    // Sides clockwise from the left, so one quarter turn moves left to up.
    const int bases[7] = {0, 0, 0b0001, 0b1001, 0b1011, 0b0101, 0b1111};
    Rgba out(kW * kC, kH * kC);
    for (int i = 0; i < kW; ++i)
        for (int j = 0; j < kH; ++j) {
            int col = 1, rot = 0;
            if (clear[i][j]) {
                // One bit per clouded side: 1 left, 2 up, 4 right, 8 down. A cleared cell with no
                // clouded side has set 0, skips the search and keeps column 0.
                int set = (clouded(i - 1, j) ? 1 : 0) | (clouded(i, j + 1) ? 2 : 0) |
                          (clouded(i + 1, j) ? 4 : 0) | (clouded(i, j - 1) ? 8 : 0);
                col = 0;
                for (int t = 2; t < 7 && set; ++t)
                    for (int k = 0; k < 4; ++k) {
                        // Rotates the four bits left by k. Clouds to the left and above give set
                        // 0011; base 1001 turned once becomes 0011, so col = 3 and rot = 1. The
                        // bases cover every non-zero set, and t = 7 ends the outer loop, which
                        // break alone would not.
                        int b = bases[t], r = ((b << k) | (b >> (4 - k))) & 15;
                        if (r == set) {
                            col = t;
                            rot = k;
                            t = 7;
                            break;
                        }
                    }
            }
            int variant = rng.I(0, 3);
            for (int oy = 0; oy < kC; ++oy)
                for (int ox = 0; ox < kC; ++ox) {
                    // Works backwards from the output pixel centre, with y up, to the tile point
                    // it shows. For rot 1 the top edge (y = 1) reads u = 0, the tile's left edge.
                    double x = (ox + 0.5) / kC, y = 1 - (oy + 0.5) / kC, u = x, v = y;
                    if (rot == 1) {
                        u = 1 - y;
                        v = x;
                    }
                    if (rot == 2) {
                        u = 1 - x;
                        v = 1 - y;
                    }
                    if (rot == 3) {
                        u = y;
                        v = 1 - x;
                    }
                    // Tiles are 128 px wide at a 130 px stride, with a one pixel margin that is
                    // stepped over: column 2 starts at 261. Variant 0 is the lowest of three rows.
                    int tx = col * 130 + 1 + std::min(127, static_cast<int>(u * 128));
                    int ty = (2 - variant) * 130 + 1 + std::min(127, static_cast<int>((1 - v) * 128));
                    const std::uint8_t* c = clouds.At(tx, ty);
                    int px = i * kC + ox, py = (kH - 1 - j) * kC + oy;
                    const std::uint8_t* g = land.At(px % land.w, py % land.h);
                    std::uint8_t* o = out.At(px, py);
                    // Blends the cloud over the land by the cloud's alpha: 200 over 100 at alpha
                    // 51 gives 30600 / 255 = 120.
                    for (int ch = 0; ch < 3; ++ch)
                        o[ch] = static_cast<std::uint8_t>((c[ch] * c[3] + g[ch] * (255 - c[3])) / 255);
                    o[3] = 255;
                }
        }
    return out;
}

}  // namespace art
