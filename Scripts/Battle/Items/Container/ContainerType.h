#pragma once
#include <cstdint>

// Saved as its integer value.
enum class ContainerType : int32_t { LIGHT = 0, RESOURCE = 1, UNITS = 2, SPEED_X2 = 3 };
