/*
 * Keeps the screen size and safe insets within bounds and works out the safe rectangle from them.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int w, int h) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

void Screen::SetSafeInsets(float topPx, float bottomPx) {
    insetTop_ = std::max(0.f, topPx);
    insetBottom_ = std::max(0.f, bottomPx);
}

RectF Screen::safeArea() {
    float h = static_cast<float>(height_);
    float top = std::min(insetTop_, h);
    // The bottom inset gets only what the top leaves, so the height cannot go negative: height 100
    // with insets 80 and 50 gives 80, 20 and 0.
    float bottom = std::min(insetBottom_, h - top);
    return {0.f, bottom, static_cast<float>(width_), h - top - bottom};
}

}  // namespace engine
