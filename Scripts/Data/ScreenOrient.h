#pragma once
#include <cstdint>

// The screen orientation the player chose; stored in the progress record by its value, under the
// .NET name NrbfName gives.
enum class ScreenOrient : int32_t {
    PORTRAIT = 0,
    LANDSCAPE_TO_LEFT = 1,
    LANDSCAPE_TO_RIGHT = 2,
    AUTO_ROTATION = 3
};
constexpr const char* NrbfName(ScreenOrient*) {
    return "ScreenOrient";
}
