#pragma once
#include "engine/core/Math.h"

namespace engine {

// The drawing surface in pixels and the part of it that no notch or rounded corner covers.
// Pixels count from the bottom left, y up. The backends keep these up to date every frame.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() {
        return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f;
    }
    static void SetSize(int w, int h);

    // Distances from the top and bottom edges to the safe area, in pixels.
    static float safeInsetTop() { return insetTop_; }
    static float safeInsetBottom() { return insetBottom_; }
    static void SetSafeInsets(float topPx, float bottomPx);
    // The safe rectangle in pixels (x, y from the bottom left, width, height).
    static RectF safeArea();

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float insetTop_ = 0;
    static inline float insetBottom_ = 0;
};

}  // namespace engine
