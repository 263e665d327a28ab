#pragma once
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

// Puts back everything a test can leave in the process, so that no test depends on the ones before
// it: the world, clock and generator, every singleton service, the link tables and other class-level
// state, the battle state, screen, input and platform settings, and the tests' own data folders,
// emptied. The console stays quiet.
void ResetProcessStateForTests();

// A clean process for every test.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessStateForTests(); }
    void TearDown() override { ResetProcessStateForTests(); }
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::World::Step(dt);
    }
};
