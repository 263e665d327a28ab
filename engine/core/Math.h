/*
 * Supplies the small value types and helpers that placement, rotation and colour code build on.
 * Vector operators return new values, apart from += and -=, which change the left side in place.
 * Rotation functions take and return degrees, and Deg2Rad and Rad2Deg convert around the
 * trigonometric calls. Repeat360 is the shared wrap that brings angles into one range.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares components exactly, with no tolerance, so results reached by different arithmetic
    // may count as unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths, but the other side must be squared too:
    // (3, 4) gives 25, not 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Vectors shorter than 1e-5 normalise to zero rather than to a huge or NaN vector.
    Vec2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so that a Vec2 can't turn into a Vec3 at depth 0 unnoticed.
    constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float m = Magnitude();
        // Uses the same 1e-5 cutoff as Vec2, so a zero vector stays zero.
        return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
};

// Rotation about z only is what the game uses; a quaternion keeps the familiar shape for callers.
struct Quaternion {
    // The default is the identity, meaning no rotation.
    float x = 0, y = 0, z = 0, w = 1;
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion AngleAxisZ(float degrees) { return Euler(0, 0, degrees); }
    static constexpr Quaternion Identity() { return {}; }
    // Angle about z in degrees, in [0, 360).
    float EulerZ() const;
};

struct Color {
    // Starts as opaque white, whereas Rgba8 starts as transparent black.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color a, Color b, float t);
};

// One 8-bit RGBA pixel, compared bit for bit.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both. With a negative w or h no point is inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

namespace math {
inline constexpr float Deg2Rad = 3.14159265358979f / 180.f;
inline constexpr float Rad2Deg = 180.f / 3.14159265358979f;
inline float Clamp(float v, float lo, float hi) {
    // A NaN fails both comparisons and comes back unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    // Clamping t stops the result from running past either end: Lerp(2, 6, 0.25) is 3, and Lerp(2,
    // 6, 3) is 6.
    return a + (b - a) * Clamp01(t);
}
// Degrees brought into [0, 360).
inline float Repeat360(float deg) {
    // fmod keeps the sign of deg: 725 gives 5, while -90 stays -90 until the next line makes it
    // 270.
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    // A tiny negative such as -1e-6 rounds to exactly 360 in the addition above; this brings it to
    // 0 and keeps the upper bound exclusive.
    if (r >= 360.f) r -= 360.f;
    return r;
}
}  // namespace math

}  // namespace engine
