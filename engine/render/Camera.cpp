/*
 * Keeps a list of enabled cameras, newest last, and converts between screen pixels and world units
 * around the camera's position. Both conversions use the same scale, so they undo each other in x
 * and y.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {
std::vector<Ref<Camera>>& Live() {
    static std::vector<Ref<Camera>> v;
    return v;
}
}  // namespace

Camera* Camera::main() {
    auto& v = Live();
    while (!v.empty()) {
        Camera* c = v.back().get();
        if (c && c->isActiveAndEnabled()) return c;
        // Dropping a stale entry is harmless, since OnEnable adds the camera again.
        v.pop_back();
    }
    return nullptr;
}

void Camera::OnEnable() {
    auto& v = Live();
    Ref<Camera> me(this);
    v.erase(std::remove(v.begin(), v.end(), me), v.end());
    v.push_back(me);
}

void Camera::OnDisable() {
    auto& v = Live();
    Ref<Camera> me(this);
    v.erase(std::remove(v.begin(), v.end(), me), v.end());
}

float Camera::aspect() const {
    return Screen::aspect();
}

float Camera::pixelsPerWorldUnit() const {
    // The lower limit keeps a zero or negative size from dividing by zero or flipping the view.
    // Size 5 on 960 pixels gives 96 pixels per unit.
    float h = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return static_cast<float>(Screen::height()) / (2.f * h);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 px) const {
    Vec3 c = transform().position();
    float k = 1.f / pixelsPerWorldUnit();
    return {c.x + (px.x - Screen::width() * 0.5f) * k, c.y + (px.y - Screen::height() * 0.5f) * k, c.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 c = transform().position();
    float k = pixelsPerWorldUnit();
    return {(w.x - c.x) * k + Screen::width() * 0.5f, (w.y - c.y) * k + Screen::height() * 0.5f, w.z - c.z};
}

}  // namespace engine
