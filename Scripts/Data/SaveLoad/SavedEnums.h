#pragma once
#include <cstdint>

// Enumerations the progress record stores. They belong to the battle state and the preferences
// screen; they live here until those land, with the same names and values.
enum class Faction : int32_t { ANT = 0, ROBOT = 1, BUG = 2 };
enum class Difficulty : int32_t { EASY = 0, MEDIUM = 1, HARD = 2, VERY_HARD = 3 };
enum class ScreenOrient : int32_t { PORTRAIT = 0, LANDSCAPE_TO_LEFT = 1, LANDSCAPE_TO_RIGHT = 2, AUTO_ROTATION = 3 };
