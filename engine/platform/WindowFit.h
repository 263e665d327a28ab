#pragma once

namespace engine {

// A rectangle in desktop coordinates: top-left corner and size, y down as the desktop counts it.
struct DesktopRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const DesktopRect&) const = default;
};

// What the window manager adds around the drawing area (title bar, frame).
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Where a drawing area of w x h goes on a display whose usable part (no task bars, no docks) is
// `usable`: shrunk keeping its aspect when it and its borders do not fit, never grown, and centred
// there. The result is the drawing area's own rectangle, borders outside it.
DesktopRect FitWindowOnDisplay(int w, int h, DesktopRect usable, WindowBorders borders = {});

}  // namespace engine
