// Where a window goes on its display when it is opened or turned: kept on the usable part, its
// shape kept, centred.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/WindowFit.h"

using engine::DesktopRect;
using engine::FitWindowOnDisplay;
using engine::WindowBorders;

namespace {

// Expected rectangles leave out the frame. For the 1080 x 1920 window the title bar takes 30 of
// the 1040 usable rows, leaving 1010; the width becomes 1080 * 1010 / 1920 = 568, x is (1920 -
// 568) / 2 = 676 and y is 40 + 30 = 70.
TEST(WindowFit, ShrinksKeepingTheShapeAndCentresOnTheUsableBounds) {
    struct Case {
        const char* what;
        int w, h;
        DesktopRect usable;
        // The first number is the top border, as the 30 of the title bar shows. With {20, 4, 4, 4}
        // on 800 x 800 the room is 792 x 776, so the square becomes 776 and sits at x = 4 + 8 =
        // 12.
        WindowBorders borders;
        DesktopRect expected;
    } cases[] = {
        {"fits: same size, centred", 960, 540, {0, 0, 1920, 1050}, {}, {480, 255, 960, 540}},
        {"portrait taller than a 1080p display with a top bar and a title bar",
         1080,
         1920,
         {0, 40, 1920, 1040},
         {30, 0, 0, 0},
         {676, 70, 568, 1010}},
        {"landscape wider than a portrait display", 1920, 1080, {0, 0, 1080, 1920}, {}, {0, 656, 1080, 607}},
        {"on a second display right of the first",
         1920,
         1080,
         {1920, 0, 2560, 1440},
         {},
         {2240, 180, 1920, 1080}},
        {"on a display left of and above the first",
         540,
         960,
         {-1280, -1024, 1280, 1024},
         {},
         {-910, -992, 540, 960}},
        {"frame on every side", 800, 800, {0, 0, 800, 800}, {20, 4, 4, 4}, {12, 20, 776, 776}},
        {"never grown to fill the display", 200, 100, {0, 0, 4000, 3000}, {}, {1900, 1450, 200, 100}},
        {"no room at all still gives a window", 540, 960, {10, 20, 0, 0}, {}, {10, 20, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DesktopRect r = FitWindowOnDisplay(c.w, c.h, c.usable, c.borders);
        EXPECT_EQ(r, c.expected) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        // With its frame, inside the usable bounds whenever there is room for it.
        if (c.usable.w > 0 && c.usable.h > 0) {
            EXPECT_GE(r.x - c.borders.left, c.usable.x);
            EXPECT_GE(r.y - c.borders.top, c.usable.y);
            EXPECT_LE(r.x + r.w + c.borders.right, c.usable.x + c.usable.w);
            EXPECT_LE(r.y + r.h + c.borders.bottom, c.usable.y + c.usable.h);
            // Whole pixels cannot keep the ratio exactly: 1920 x 1080 cut to 1080 x 607 gives
            // 1.779 instead of 1.778.
            EXPECT_NEAR(static_cast<double>(r.w) / r.h, static_cast<double>(c.w) / c.h, 0.01);
        }
    }
}

}  // namespace
