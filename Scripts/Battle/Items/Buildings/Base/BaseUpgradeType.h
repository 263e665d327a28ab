/*
 * Gives three kinds of base upgrade fixed 32-bit numbers and text names; a value outside them,
 * such as 7, becomes its number, "7".
 */
#pragma once
#include <cstdint>
#include <string>

enum class BaseUpgradeType : int32_t { BASE_HP = 0, BASE_PRODUCTION_SPEED = 1, BASE_NUMBER_OF_UNITS = 2 };

inline std::string ToString(BaseUpgradeType v) {
    switch (v) {
        case BaseUpgradeType::BASE_HP:
            return "BASE_HP";
        case BaseUpgradeType::BASE_PRODUCTION_SPEED:
            return "BASE_PRODUCTION_SPEED";
        case BaseUpgradeType::BASE_NUMBER_OF_UNITS:
            return "BASE_NUMBER_OF_UNITS";
    }
    return std::to_string(static_cast<int>(v));
}
