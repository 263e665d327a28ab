/*
 * Names the stages of a battle as 32-bit values and turns them into text.
 */
#pragma once
#include <cstdint>
#include <string>

enum class GameStage : int32_t { OPENING = 0, MIDGAME = 1, ENDGAME = 2 };
constexpr const char* NrbfName(GameStage*) {
    return "GameStage";
}

inline std::string ToString(GameStage v) {
    switch (v) {
        case GameStage::OPENING:
            return "OPENING";
        case GameStage::MIDGAME:
            return "MIDGAME";
        case GameStage::ENDGAME:
            return "ENDGAME";
    }
    /* A value outside the enum comes out as its digits, so 7 gives "7". */
    return std::to_string(static_cast<int>(v));
}
