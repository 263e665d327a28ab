#pragma once
// Pixel measures of built sprites for the art tests: coverage, colour, and how far two pictures
// of one size differ.
#include <cmath>
#include <cstdlib>

#include "engine/assets/Assets.h"

namespace art_test {

using engine::Rgba8;
using engine::Sprite;

// A frame's pixel, x from the left and y from the top of the frame.
inline Rgba8 Px(const Sprite& s, int x, int y) {
    const auto& img = s.texture->image;
    return img.GetPixel(static_cast<int>(s.rect.x) + x, img.height() - 1 - (static_cast<int>(s.rect.y) + y));
}
inline int W(const Sprite& s) {
    return static_cast<int>(s.rect.w);
}
inline int Hgt(const Sprite& s) {
    return static_cast<int>(s.rect.h);
}

struct Stats {
    int opaque = 0, faint = 0;   // alpha above 200; alpha between 1 and 127
    int rim = 0;                 // any alpha on the outermost pixel ring
    double r = 0, g = 0, b = 0;  // mean colour of the opaque pixels
};
inline Stats Measure(const Sprite& s) {
    Stats st;
    for (int y = 0; y < Hgt(s); ++y)
        for (int x = 0; x < W(s); ++x) {
            Rgba8 p = Px(s, x, y);
            if (p.a > 200)
                st.opaque++, st.r += p.r, st.g += p.g, st.b += p.b;
            else if (p.a > 0 && p.a < 128)
                st.faint++;
            if (p.a > 0 && (x == 0 || y == 0 || x == W(s) - 1 || y == Hgt(s) - 1)) st.rim++;
        }
    if (st.opaque) st.r /= st.opaque, st.g /= st.opaque, st.b /= st.opaque;
    return st;
}
// Mean colour difference over the frame, transparent pixels counted as black.
inline double Diff(const Sprite& a, const Sprite& b) {
    double sum = 0;
    for (int y = 0; y < Hgt(a); ++y)
        for (int x = 0; x < W(a); ++x) {
            Rgba8 p = Px(a, x, y), q = Px(b, x, y);
            sum += std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
                   std::abs(p.b * p.a - q.b * q.a);
        }
    return sum / (3.0 * 255 * 255 * W(a) * Hgt(a));
}
// Opaque pixels close to a colour.
inline int Near(const Sprite& s, Rgba8 c, int tol = 40) {
    int n = 0;
    for (int y = 0; y < Hgt(s); ++y)
        for (int x = 0; x < W(s); ++x) {
            Rgba8 p = Px(s, x, y);
            n += p.a > 200 && std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < tol;
        }
    return n;
}

}  // namespace art_test
