/*
 * Turns Euler angles in degrees into a quaternion, reads the z angle back out of one, and blends
 * colours.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Rotation order: z, then x, then y.
    float cx = std::cos(xDeg * math::Deg2Rad * 0.5f), sx = std::sin(xDeg * math::Deg2Rad * 0.5f);
    float cy = std::cos(yDeg * math::Deg2Rad * 0.5f), sy = std::sin(yDeg * math::Deg2Rad * 0.5f);
    float cz = std::cos(zDeg * math::Deg2Rad * 0.5f), sz = std::sin(zDeg * math::Deg2Rad * 0.5f);
    // Euler(0, 0, 90) gives w = z = 0.707, from which EulerZ gets atan2(1, 0), which is 90
    // degrees.
    Quaternion q;
    q.w = cy * cx * cz + sy * sx * sz;
    q.x = cy * sx * cz + sy * cx * sz;
    q.y = sy * cx * cz - cy * sx * sz;
    q.z = cy * cx * sz - sy * sx * cz;
    return q;
}

float Quaternion::EulerZ() const {
    float siny = 2.f * (w * z + x * y);
    float cosy = 1.f - 2.f * (y * y + z * z);
    return math::Repeat360(std::atan2(siny, cosy) * math::Rad2Deg);
}

// Alpha blends like the other channels: Black to Clear at 0.25 gives alpha 0.75.
Color Color::Lerp(Color a, Color b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
