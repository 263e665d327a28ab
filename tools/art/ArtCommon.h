#pragma once
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Shared bits of the art generator: a seeded generator that gives the same art on every machine,
// colours, and a small text builder for SVG.
namespace art {

// A number in [0, 1] fixed by a lattice point and a seed.
inline double LatticeHash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

// Smooth noise in [0, 1]: the lattice values blended with a smoothstep.
inline double ValueNoise(double x, double y, int seed) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = x - xi, fy = y - yi;
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    double a = LatticeHash(xi, yi, seed), b = LatticeHash(xi + 1, yi, seed),
           c = LatticeHash(xi, yi + 1, seed), d = LatticeHash(xi + 1, yi + 1, seed);
    double u = s(fx), v = s(fy);
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    std::uint64_t Next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double F() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double R(double lo, double hi) { return lo + (hi - lo) * F(); }
    int I(int lo, int hiExclusive) { return lo + static_cast<int>(F() * (hiExclusive - lo)); }
    bool Chance(double p) { return F() < p; }

private:
    std::uint64_t s_;
};

struct Col {
    double r = 0, g = 0, b = 0;  // 0..255
    static Col Hex(unsigned v) { return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)}; }
    Col Mix(Col o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Col Scale(double f) const { return {r * f, g * f, b * f}; }
    std::string Str() const {
        auto c = [](double v) { return static_cast<int>(std::lround(std::fmin(255.0, std::fmax(0.0, v)))); };
        char buf[8];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c(r), c(g), c(b));
        return buf;
    }
};

inline std::string Fmt(const char* f, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

constexpr double kPi = 3.14159265358979323846;

// Straight RGBA, rows from the top.
struct Rgba {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    Rgba() = default;
    Rgba(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0) {}
    std::uint8_t* At(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};
bool SavePng(const Rgba& img, const std::string& path);
bool LoadPng(const std::string& path, Rgba& out);

std::string LandAtlasSvg();
Rgba CloudAtlas();
// The campaign map's tile atlas (16 x 20 tiles of 12 px) and its 64 x 64 landscape picture.
Rgba CampaignAtlas();
Rgba CampaignLandscape();
Rgba LandPreview(const Rgba& atlas, std::uint64_t seed);
Rgba CloudPreview(const Rgba& clouds, const Rgba& land, std::uint64_t seed);
Rgba Shrink(const Rgba& img, int factor);

}  // namespace art
