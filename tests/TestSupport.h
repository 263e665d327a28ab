#pragma once
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

// A clean world, clock and generator for every test; the console stays quiet.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::World::Clear();
        engine::Time::Reset();
        engine::World::SetRenderingEnabled(false);
        engine::Random::InitState(12345);
    }
    void TearDown() override {
        engine::World::Clear();
        engine::Time::Reset();
    }
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::World::Step(dt);
    }
};
