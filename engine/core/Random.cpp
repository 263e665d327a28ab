#include "engine/core/Random.h"

#include <cmath>

namespace engine {

// A fixed start state so that a run that never seeds is still reproducible.
Random::State Random::state_ = {0x075BCD15u, 0x159A55E5u, 0x1F123BB5u, 0x05491333u};

void Random::InitState(std::int32_t seed) {
    // Each word from the previous by the Mersenne-Twister initialisation multiplier.
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    state_.s0 = s;
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

float Random::value() {
    // 23 bits over 2^23 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float lo, float hi) {
    float t = value();
    return lo + (hi - lo) * t;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(NextUInt() % span));
}

Vec2 Random::insideUnitCircle() {
    float angle = value() * 6.2831853f;
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace engine
