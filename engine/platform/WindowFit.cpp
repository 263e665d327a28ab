/*
 * Scales a requested drawing area by one common factor, so its aspect survives, and centres it in
 * the room the borders leave.
 */
#include "engine/platform/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

DesktopRect FitWindowOnDisplay(int w, int h, DesktopRect usable, WindowBorders borders) {
    w = std::max(1, w);
    h = std::max(1, h);
    const int roomW = std::max(1, usable.w - borders.left - borders.right);
    const int roomH = std::max(1, usable.h - borders.top - borders.bottom);
    // For 1080 x 1920 in a room of 1000 x 960 the factors are 1, 0.926 and 0.5, so the area
    // becomes 540 x 960.
    const double shrink = std::min({1.0, static_cast<double>(roomW) / w, static_cast<double>(roomH) / h});
    // Rounded down, so the shrunk side never passes the room by a pixel.
    const int fitW = std::max(1, static_cast<int>(std::floor(w * shrink + 1e-9)));
    const int fitH = std::max(1, static_cast<int>(std::floor(h * shrink + 1e-9)));
    return {usable.x + borders.left + (roomW - fitW) / 2, usable.y + borders.top + (roomH - fitH) / 2, fitW,
            fitH};
}

}  // namespace engine
