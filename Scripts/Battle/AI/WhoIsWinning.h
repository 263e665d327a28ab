/*
 * Says which side is ahead, or neither, as a 32-bit value with its text form; the opponent's
 * production and attack refusals depend on it.
 */
#pragma once
#include <cstdint>
#include <string>

enum class WhoIsWinning : int32_t {
    HUMAN_PLAYER_IS_WINNING = 0,
    ENEMY_AI_IS_WINNING = 1,
    NOONE_IS_WINNING = 2
};
constexpr const char* NrbfName(WhoIsWinning*) {
    return "WhoIsWinning";
}

inline std::string ToString(WhoIsWinning v) {
    switch (v) {
        case WhoIsWinning::HUMAN_PLAYER_IS_WINNING:
            return "HUMAN_PLAYER_IS_WINNING";
        case WhoIsWinning::ENEMY_AI_IS_WINNING:
            return "ENEMY_AI_IS_WINNING";
        case WhoIsWinning::NOONE_IS_WINNING:
            return "NOONE_IS_WINNING";
    }
    /* Numbers without a name are printed as digits instead of failing. */
    return std::to_string(static_cast<int>(v));
}
