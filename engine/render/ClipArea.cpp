/*
 * Computes clip rectangles in world space and finds the one that applies to an object.
 */
#include "engine/render/ClipArea.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

RectF ClipArea::WorldRect() const {
    const Vec3 c = transform().position();
    const Vec3 s = transform().lossyScale();
    // A mirrored object has a negative scale, but the rectangle's size must stay positive.
    const float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

const ClipArea* ClipArea::Enclosing(const GameObject& g) {
    // The search stops at the nearest enabled clip; nested clips are not intersected.
    for (const Transform* t = &g.transform(); t; t = t->parent())
        if (const auto* clip = t->gameObject()->GetComponent<ClipArea>(); clip && clip->isActiveAndEnabled())
            return clip;
    return nullptr;
}

}  // namespace engine
