/*
 * Checks the random path of a lightning bolt, its drift and fading, and the controller that fires
 * bolts into the misc holder. Drawing fills coordinatesArray with the path and shiftArray with one
 * direction per point; as game time passes, the inner points move along their directions, the line
 * thins, and the bolt destroys itself after a second. The path differs with the generator's state,
 * so the tests check bounds and relations between points, not a fixed shape. Most tests draw on a
 * bolt made straight from the template, while the last two go through LightningController.
 */
#include <cmath>
#include <vector>

#include "EffectsFixture.h"
#include "VFX/Lightning.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

class LightningTest : public EffectsFixture {
protected:
    // Gives null when the template yields no object or the object has no Lightning. No parent is
    // passed, so the bolt is not in the misc holder.
    Lightning* Bolt() {
        auto* g = engine::Templates::Instantiate(Paths::lightningPrefab);
        return g ? g->GetComponent<Lightning>() : nullptr;
    }
};

TEST_F(LightningTest, PointsRunFromTheStartToNearTheEndInBoundedSteps) {
    // 2 units with 5 breaks: steps of 0.4 x [0.5, 1.5], at most 101 points, the last within 0.4.
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // A seed per round makes a failure repeatable from the number in the trace.
        engine::Random::InitState(seed);
        Lightning* l = Bolt();
        ASSERT_NE(l, nullptr);
        // The two z values differ on purpose: both must be replaced by 0.1. If they counted, the
        // length would be about 11.2 instead of 2 and the average step would not be 0.4.
        l->DrawLightningFromHereToHere({1, 1, 7}, {3, 1, -4}, 5);
        const std::vector<Vec3>& p = l->coordinatesArray;
        // The reference p looks into the bolt, so the bolt is destroyed only at the end of the
        // round.
        ASSERT_GE(p.size(), 2u);
        EXPECT_LE(p.size(), 101u);
        EXPECT_EQ(p.front(), Vec3(1, 1, 0.1f));
        EXPECT_EQ(l->endPoint, Vec3(3, 1, 0.1f));
        EXPECT_NEAR(l->averageLineLength, 0.4f, 1e-6f);
        for (std::size_t i = 1; i < p.size(); ++i) {
            float step = Vec3::Distance(p[i], p[i - 1]);
            // Half and one and a half times 0.4 give 0.2 and 0.6; the slack covers float rounding.
            EXPECT_GE(step, 0.2f - 1e-4f);
            EXPECT_LE(step, 0.6f + 1e-4f);
            EXPECT_FLOAT_EQ(p[i].z, 0.1f);
        }
        EXPECT_LT(Vec3::Distance(p.back(), l->endPoint), 0.4f);
        EXPECT_NE(p.back(), l->endPoint) << "the end itself is not a point";
        ASSERT_EQ(l->shiftArray.size(), p.size());
        for (const Vec3& s : l->shiftArray) {
            // Unit directions within the plane mean that the drift speed depends on the bolt's
            // length alone and z never changes.
            EXPECT_NEAR(s.Magnitude(), 1.f, 1e-4f);
            EXPECT_EQ(s.z, 0.f);
        }
        EXPECT_EQ(l->lineRenderer->points, p);
        EXPECT_FLOAT_EQ(l->lineRenderer->startWidth, 0.25f);
        EXPECT_TRUE(l->animationShowing);
        engine::Destroy(l->gameObject());
    }
}

TEST_F(LightningTest, DrawnAgainStartsAFreshList) {
    Lightning* l = Bolt();
    l->DrawLightningFromHereToHere({0, 0, 0}, {4, 0, 0}, 5);
    l->DrawLightningFromHereToHere({0, 0, 0}, {0, -4, 0}, 5);
    EXPECT_EQ(l->listOfPoints.front(), Vec3(0, 0, 0.1f));
    EXPECT_LT(Vec3::Distance(l->listOfPoints.back(), {0, -4, 0.1f}), l->averageLineLength);
    // Points left over from the first bolt would show here. It ended within 0.8 of (4, 0), so the
    // jump back to the origin would be at least 3.2, while a step may be 1.5 x 0.8 = 1.2 at most.
    for (std::size_t i = 1; i < l->listOfPoints.size(); ++i)
        EXPECT_LE(Vec3::Distance(l->listOfPoints[i], l->listOfPoints[i - 1]),
                  1.5f * l->averageLineLength + 1e-4f);
}

TEST_F(LightningTest, NoBreakPointsIsDrawnAsOneAndWarned) {
    Lightning* l = Bolt();
    engine::Log::Capture log;
    l->DrawLightningFromHereToHere({0, 0, 0}, {3, 0, 0}, 0);
    EXPECT_TRUE(log.ContainsSubstring("WARNING!"));
    EXPECT_EQ(l->approximateNumberOfBreakPoints, 1);
    // The length of 3 is divided by the corrected count of 1; dividing by 0 would give an endless
    // step and points that are not finite.
    EXPECT_FLOAT_EQ(l->averageLineLength, 3.f);
    EXPECT_TRUE(std::isfinite(l->coordinatesArray.back().x));
}

TEST_F(LightningTest, DriftsThinsAndIsGoneAfterOneSecondOfGameTime) {
    Lightning* l = Bolt();
    l->DrawLightningFromHereToHere({0, 0, 0}, {6, 8, 0}, 5);  // 10 long: drift of 10/15 per second
    Ref<GameObject> ref(l->gameObject());
    // A copy, because the bolt moves its own points in place.
    const std::vector<Vec3> before = l->coordinatesArray;
    const float dt = 1.f / 60.f;

    engine::Time::SetTimeScale(0);
    // Two seconds of frames, twice the bolt's life, must change nothing while paused.
    Frames(120, dt);
    EXPECT_EQ(l->coordinatesArray, before) << "paused: no drift";
    EXPECT_FLOAT_EQ(l->currentLineThickness, 0.25f) << "paused: no fading";
    engine::Time::SetTimeScale(1);

    Frames(30, dt);
    const float t = 30 * dt;
    const std::vector<Vec3>& now = l->coordinatesArray;
    ASSERT_EQ(now.size(), before.size());
    // The two ends stay fixed while the points between them drift, so the loop below skips the
    // first and the last.
    EXPECT_EQ(now.front(), before.front());
    EXPECT_EQ(now.back(), before.back());
    for (std::size_t i = 1; i + 1 < now.size(); ++i) {
        // After half a second each inner point has moved 0.5 x 10 / 15, about 0.33 units, along
        // its own direction.
        Vec3 expected = before[i] + l->shiftArray[i] * (t * 10.f / 15.f);
        EXPECT_NEAR(now[i].x, expected.x, 1e-3f);
        EXPECT_NEAR(now[i].y, expected.y, 1e-3f);
    }
    EXPECT_EQ(l->lineRenderer->points, now);
    // Half of the second is gone, and so is half of the first width of 0.25.
    EXPECT_NEAR(l->lineRenderer->startWidth, 0.125f, 1e-3f);
    EXPECT_EQ(l->lineRenderer->endWidth, l->lineRenderer->startWidth);
    EXPECT_NEAR(l->animationTimer, t, 1e-4f);

    // After 58 of 60 frames a steady fade leaves 2/60 of the width, about 3.3%, still above the
    // limit.
    Frames(28, dt);  // 0.967 s
    EXPECT_TRUE(ref);
    Frames(2, dt);  // 1.0 s: below 1% of the first width
    // The bolt is gone, so l and now must not be used from here on.
    EXPECT_FALSE(ref);
}

TEST_F(LightningTest, ControllerFiresBoltsUnderTheMiscHolderFromWorldPoints) {
    LightningController* c = LightningController::Instance();
    c->FireLightningsFromHereToHere({-2, 5, 3}, {4, -1, 3}, 3);
    ASSERT_EQ(miscHolder->transform().childCount(), 3);
    for (engine::Transform* child : miscHolder->transform().children()) {
        auto* l = child->gameObject()->GetComponent<Lightning>();
        ASSERT_NE(l, nullptr);
        // The holder stands at (3, -2), yet each bolt is at the world's origin, so its points are
        // not shifted by the holder.
        EXPECT_EQ(child->position(), Vec3(0, 0, 0));
        EXPECT_EQ(l->approximateNumberOfBreakPoints, 5);
        EXPECT_EQ(l->coordinatesArray.front(), Vec3(-2, 5, 0.1f));
        EXPECT_EQ(l->endPoint, Vec3(4, -1, 0.1f));
        EXPECT_LT(Vec3::Distance(l->coordinatesArray.back(), l->endPoint), l->averageLineLength);
    }
    // One frame more than the 60 that make up a bolt's second.
    Frames(61);
    engine::World::FlushDestroyed();
    EXPECT_EQ(miscHolder->transform().childCount(), 0);
}

TEST_F(LightningTest, ControllerWithoutTheTemplateLogsAndFetchesItAgainLater) {
    engine::Templates::Unregister(Paths::lightningPrefab);
    LightningController* c = LightningController::Instance();
    Frames(1);  // the service starts and finds no template
    engine::Log::Capture log;
    EXPECT_EQ(c->CreateLightning({0, 0, 0}, {1, 1, 0}), nullptr);
    EXPECT_TRUE(log.Contains("ERROR! no lightning prefab, no lightning drawn"));
    EXPECT_EQ(miscHolder->transform().childCount(), 0);

    // The catalogue remembers a miss, so a fresh one is needed once the template exists.
    scene::RegisterEffectTemplates();
    PrefabsAndTextures::Instance()->dictionaryofGameObjects.clear();
    // The same controller, which started without a template, must look it up again instead of
    // keeping its first empty result.
    EXPECT_NE(c->CreateLightning({0, 0, 0}, {1, 1, 0}), nullptr);
}
