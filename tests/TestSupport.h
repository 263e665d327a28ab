#pragma once
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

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

// A clean process with the input installed, for tests that tap.
class TapFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Input::Install();
    }
};

// The first shown object of that name below `under`, depth first.
inline engine::GameObject* FindShown(engine::GameObject* under, const std::string& name) {
    for (int i = 0; i < under->transform().childCount(); ++i) {
        engine::GameObject* c = under->transform().GetChild(i)->gameObject();
        if (c->name() == name && c->activeInHierarchy()) return c;
        if (engine::GameObject* d = FindShown(c, name)) return d;
    }
    return nullptr;
}
