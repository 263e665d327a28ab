/*
 * Checks the explosions that Graphics1 shows in three sizes: where they land, how they are tinted,
 * how long they live in game time, and what happens when a template is missing or has no Explosion
 * script. The fixture registers the templates and sets the misc holder before Graphics1 is first
 * asked for, so a test can still swap a template and have the new one found. ExpectTintedIn
 * samples both colour gradients of an explosion, and the Explosion tests without Graphics1 build
 * the object by hand to leave parts out.
 */
#include <cmath>
#include <string>

#include "EffectsFixture.h"
#include "VFX/Explosion.h"
#include "ZPositions.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;

namespace {

// Compares channel by channel with a small slack, since values between gradient keys are
// interpolated in floats.
void ExpectColor(Color expected, Color actual, const std::string& where) {
    EXPECT_NEAR(expected.r, actual.r, 1e-5f) << where;
    EXPECT_NEAR(expected.g, actual.g, 1e-5f) << where;
    EXPECT_NEAR(expected.b, actual.b, 1e-5f) << where;
    EXPECT_NEAR(expected.a, actual.a, 1e-5f) << where;
}

// Red is 0.8 so that the hotter flash colour, 0.2 above it, ends at 1 and still fits the colour
// range.
const Color kRed{0.8f, 0.3f, 0.2f, 1};

// The assertion on the two systems returns from this helper alone: the calling test is marked as
// failed but runs on.
void ExpectTintedIn(const Explosion& e, Color c) {
    const engine::ParticleSystem* debris = e.debreesObject.get();
    const engine::ParticleSystem* flash = e.explosionObject.get();
    ASSERT_TRUE(debris && flash);
    EXPECT_TRUE(debris->colorOverLifetimeEnabled);
    EXPECT_TRUE(flash->colorOverLifetimeEnabled);
    // The flash begins and ends in this lighter shade: for kRed it is (1.0, 0.4, 0.3).
    const Color hot{c.r + 0.2f, c.g + 0.1f, c.b + 0.1f, 1};
    // Some samples fall between the gradient's turning points to check the blend as well. For kRed
    // the flash at 0.75 is halfway from the plain tint back to the hot one: red (1.0 + 0.8) / 2 =
    // 0.9, alpha 0.5.
    struct Key {
        const engine::ParticleSystem* system;
        float t;
        Color expected;
    } keys[] = {
        {debris, 0.f, {1, 1, 1, 1}},
        {debris, 0.4f, {c.r, c.g, c.b, 1}},
        {debris, 0.9f, {c.r, c.g, c.b, 0.5f}},
        {debris, 1.f, {c.r, c.g, c.b, 0}},
        {flash, 0.f, {hot.r, hot.g, hot.b, 82.f / 255.f}},
        {flash, 0.5f, {c.r, c.g, c.b, 1}},
        {flash, 0.75f, {(hot.r + c.r) / 2, (hot.g + c.g) / 2, (hot.b + c.b) / 2, 0.5f}},
        {flash, 1.f, {hot.r, hot.g, hot.b, 0}},
    };
    for (const Key& k : keys)
        ExpectColor(k.expected, k.system->colorOverLifetime.Evaluate(k.t),
                    std::string(k.system == debris ? "debris" : "flash") + " at " + std::to_string(k.t));
}

}  // namespace

class ExplosionTest : public EffectsFixture {};

TEST_F(ExplosionTest, EachSizeIsPlacedTintedInFrontOfBasesAndRemovesItself) {
    using Show = GameObject* (Graphics1::*)(engine::Vec3, Color);
    // Pointers to the three methods let one body check every size.
    struct Case {
        const char* name;
        Show show;
    } cases[] = {
        {"big", &Graphics1::ShowExplosionEffectBigWithoutSoundAndWithoutCameraEffect},
        {"medium", &Graphics1::ShowExplosionEffectMediumWithoutSoundAndWithoutCameraEffect},
        {"small", &Graphics1::ShowExplosionEffectSmallWithoutSoundAndWithoutCameraEffect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A unit's position carries its own z; the blast still goes in front of the bases there.
        GameObject* g = (Graphics1::Instance()->*c.show)({4.5f, -7.25f, ZPositions::bugsZ}, kRed);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->transform().parent(), &miscHolder->transform());
        // The position is read in the holder's space: with the holder at (3, -2) the blast stands
        // at (7.5, -9.25) in the world. The z passed in is replaced, not added to.
        EXPECT_EQ(g->transform().localPosition(), engine::Vec3(4.5f, -7.25f, ZPositions::baseZ - 2));
        EXPECT_LT(g->transform().localPosition().z, ZPositions::baseZ);
        EXPECT_EQ(g->transform().localScale(), engine::Vec3(3, 3, 3));
        EXPECT_EQ(g->transform().eulerAngles().z, 0.f);
        auto* e = g->GetComponent<Explosion>();
        ASSERT_NE(e, nullptr);
        ExpectTintedIn(*e, kRed);

        // The raw pointer must not be used once the object is destroyed; the Ref turns false
        // instead and can still be asked.
        Ref<GameObject> ref(g);
        Frames(10);
        EXPECT_GT(e->debreesObject->particleCount(), 0) << "the debris flies";
        // 40 frames have now passed, about 0.67 s.
        Frames(30);
        EXPECT_TRUE(ref) << "still showing half a second in";
        // No explosion outlives two seconds of game time, and none is left behind in the holder.
        Frames(90);
        EXPECT_FALSE(ref);
        // Pending destruction is carried out before the children are counted, which also leaves
        // the holder empty for the next size.
        engine::World::FlushDestroyed();
        EXPECT_EQ(miscHolder->transform().childCount(), 0);
    }
}

TEST_F(ExplosionTest, PausedGameHoldsTheExplosion) {
    GameObject* g =
        Graphics1::Instance()->ShowExplosionEffectSmallWithoutSoundAndWithoutCameraEffect({0, 0, 0}, kRed);
    Ref<GameObject> ref(g);
    engine::Time::SetTimeScale(0);
    // 300 frames are five seconds of real time, well beyond the life of an explosion, so one that
    // counted unscaled time would be gone.
    Frames(300);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(1);
    Frames(120);
    EXPECT_FALSE(ref);
}

TEST_F(ExplosionTest, FlashIsTintedWithoutADebrisSystem) {
    auto* g = GameObject::Create("only a flash");
    auto* e = g->AddComponent<Explosion>();
    // Only the flash is set; debreesObject stays empty, and painting has to skip it.
    e->explosionObject = GameObject::Create("flash", g)->AddComponent<engine::ParticleSystem>();
    e->PaintExplosionInThisColor(kRed);
    EXPECT_TRUE(e->explosionObject->colorOverLifetimeEnabled);
    // The middle of the flash is the plain tint at full alpha, so it can be compared with kRed
    // directly.
    ExpectColor(kRed, e->explosionObject->colorOverLifetime.Evaluate(0.5f), "flash middle");
    // And nothing at all to tint is fine too.
    GameObject::Create("bare")->AddComponent<Explosion>()->PaintExplosionInThisColor(kRed);
}

TEST_F(ExplosionTest, TemplateWithoutTheScriptIsPlacedUntintedAndLogged) {
    // Swapped before the first call to Graphics1, so no earlier lookup can hold the usual
    // template. The path stays the same, so TearDown unregisters the replacement too.
    engine::Templates::Unregister(Paths::smallExplosionPrefab);
    engine::Templates::Register(Paths::smallExplosionPrefab,
                                [](GameObject* parent) { return GameObject::Create("plain", parent); });
    // The capture has to exist before the call whose messages it collects.
    engine::Log::Capture log;
    GameObject* g =
        Graphics1::Instance()->ShowExplosionEffectSmallWithoutSoundAndWithoutCameraEffect({1, 2, 0}, kRed);
    ASSERT_NE(g, nullptr);
    // A missing script costs only the tint: the object is still placed and returned.
    EXPECT_EQ(g->transform().localPosition(), engine::Vec3(1, 2, ZPositions::baseZ - 2));
    EXPECT_TRUE(log.Contains("ERROR! explosion object without explosion script"));
}

TEST_F(ExplosionTest, MissingTemplatePlacesNothing) {
    engine::Templates::Unregister(Paths::mediumExplosionPrefab);
    engine::Log::Capture log;
    EXPECT_EQ(
        Graphics1::Instance()->ShowExplosionEffectMediumWithoutSoundAndWithoutCameraEffect({0, 0, 0}, kRed),
        nullptr);
    EXPECT_TRUE(log.ContainsSubstring("ERROR!"));
    // A failed call must not leave an empty object behind in the holder.
    EXPECT_EQ(miscHolder->transform().childCount(), 0);
}
