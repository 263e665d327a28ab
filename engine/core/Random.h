#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// The one shared generator: xorshift128 with a readable and settable state, and our own
// conversions to floats and ranges so that a seed gives the same numbers on every machine.
class Random {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        constexpr bool operator==(const State&) const = default;
    };

    static void InitState(std::int32_t seed);
    static State GetState() { return state_; }
    static void SetState(State s) { state_ = s; }

    static std::uint32_t NextUInt();
    static float value();                    // uniform in [0, 1], both ends included
    static float Range(float lo, float hi);  // [lo, hi], both ends included
    static int Range(int lo, int hi);        // [lo, hi); lo when hi <= lo
    static Vec2 insideUnitCircle();

private:
    static State state_;
};

}  // namespace engine
