/*
 * Checks the seeded random generator and the Perlin noise function. The generator is one static
 * state shared by all callers, so the Random tests seed it before drawing and do not depend on the
 * order they run in. Noise takes no seed here and is judged by its range, its spread and its
 * smoothness.
 */
#include <gtest/gtest.h>

#include "engine/core/Noise.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Random, SameSeedGivesSameNumbersAndStateCanBeRestored) {
    Random::InitState(42);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(Random::NextUInt());
    Random::InitState(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::NextUInt(), first[i]);

    Random::InitState(7);
    auto saved = Random::GetState();
    // The two declarators are evaluated left to right, so a is the first draw after the saved
    // state and b the second.
    float a = Random::value(), b = Random::value();
    Random::SetState(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::value(), b);

    Random::InitState(43);
    EXPECT_NE(Random::NextUInt(), first[0]);
}

TEST(Random, FixedFirstNumbersForSeedOne) {
    // Pinned so that a change of algorithm, which would change every seeded level, is noticed.
    Random::InitState(1);
    std::uint32_t a = Random::NextUInt(), b = Random::NextUInt();
    Random::InitState(1);
    Random::State s = Random::GetState();
    EXPECT_EQ(s.s0, 1u);
    EXPECT_EQ(s.s1, 1812433254u);
    // Recomputes one xorshift step from the saved words. With s0 = 1, t is 1 ^ 2048 = 2049 and t
    // >> 8 is 8.
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    EXPECT_EQ(a, s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8));
    EXPECT_NE(a, b);
}

TEST(Random, ValueAndRangesStayInBounds) {
    Random::InitState(99);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        int r = Random::Range(3, 7);
        ASSERT_GE(r, 3);
        ASSERT_LT(r, 7);
        // The integer upper bound is exclusive, so 6 is the largest result of Range(3, 7).
        sawLow |= r == 3;
        sawHigh |= r == 6;
        float f = Random::Range(-2.f, 5.f);
        ASSERT_GE(f, -2.f);
        ASSERT_LE(f, 5.f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_LT(Random::Range(-3, -1), -1);
}

TEST(PerlinNoise, StaysInUnitRangeAndVariesSmoothly) {
    float lo = 1, hi = 0;
    for (int i = 0; i < 400; ++i)
        for (int j = 0; j < 400; ++j) {
            // The fractional steps land between lattice points, and x runs from -30 to about 39,
            // so negative coordinates are covered too.
            float n = PerlinNoise(i * 0.173f - 30.f, j * 0.219f + 1000.f);
            ASSERT_GE(n, 0.f);
            ASSERT_LE(n, 1.f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    EXPECT_LT(lo, 0.25f);
    EXPECT_GT(hi, 0.75f);
    EXPECT_NEAR(PerlinNoise(3.f, 4.f), 0.5f, 1e-6);  // zero at lattice points
    EXPECT_LT(std::fabs(PerlinNoise(1.5f, 2.5f) - PerlinNoise(1.501f, 2.5f)), 0.01f);
}
