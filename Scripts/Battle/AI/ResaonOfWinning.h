/*
 * Lists the grounds on which a side can be judged to be winning, as 32-bit values, and turns them
 * into text.
 */
#pragma once
#include <cstdint>
#include <string>

// NULL_ stands for the value NULL, which is a macro in C++.
enum class ResaonOfWinning : int32_t {
    NULL_ = 0,
    MORE_BASES = 1,
    MORE_ADJUSTED_UNITS = 2,
    MILITARY_PERCENT = 3
};
// The pointer only selects the overload by type; it is never read, so null will do.
constexpr const char* NrbfName(ResaonOfWinning*) {
    return "ResaonOfWinning";
}

inline std::string ToString(ResaonOfWinning v) {
    switch (v) {
        // The text drops the underscore that the C++ name needs.
        case ResaonOfWinning::NULL_:
            return "NULL";
        case ResaonOfWinning::MORE_BASES:
            return "MORE_BASES";
        case ResaonOfWinning::MORE_ADJUSTED_UNITS:
            return "MORE_ADJUSTED_UNITS";
        case ResaonOfWinning::MILITARY_PERCENT:
            return "MILITARY_PERCENT";
    }
    return std::to_string(static_cast<int>(v));
}
