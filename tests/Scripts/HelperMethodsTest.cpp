/*
 * Checks the direction, distance and search helpers against positions worked out by hand.
 * Directions are angles in degrees, clockwise from up, converted there and back. The searches run
 * over objects that At places in the world of WorldFixture, and they pin the limits, the handling
 * of ties and destroyed objects, and the order of the results.
 */
#include <gtest/gtest.h>

#include "HelperMethods.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using L = HelperMethods::ObjectList;

class HelperMethodsTest : public WorldFixture {
protected:
    GameObject* At(float x, float y, float z = 0) {
        auto* g = GameObject::Create("p");
        g->transform().SetLocalPosition({x, y, z});
        return g;
    }
};

TEST_F(HelperMethodsTest, DirectionsBecomeClockwiseDegreesFromUpAndBack) {
    struct Case {
        Vec2 d;
        float degrees;
    };
    // Length plays no part: (-3, 3) gives 315 just as a unit vector would, and the zero vector
    // gives 0. The last case lies a little to the right of straight down: atan(0.001 / 5) is about
    // 0.01146 degrees, hence 179.98854.
    for (const Case& c :
         {Case{{0, 1}, 0}, Case{{1, 0}, 90}, Case{{0, -1}, 180}, Case{{-1, 0}, 270}, Case{{1, 1}, 45},
          Case{{-3, 3}, 315}, Case{{0, 0}, 0}, Case{{0.001f, -5}, 179.98854f}}) {
        const float a = HelperMethods::TransformDirectionToDegreesClockWise(c.d);
        EXPECT_NEAR(a, c.degrees, 1e-3f) << c.d.x << "," << c.d.y;
        EXPECT_GE(a, 0.f);
        EXPECT_LT(a, 360.f);
        // The zero vector has no direction to return to. The way back yields length 1, so it is
        // compared with the normalized input.
        if (c.d.SqrMagnitude() > 0) {
            const Vec2 back = HelperMethods::DegreeToVector2(a);
            const Vec2 unit = c.d.Normalized();
            EXPECT_NEAR(back.x, unit.x, 1e-5f);
            EXPECT_NEAR(back.y, unit.y, 1e-5f);
        }
    }
    // Up turned by 90 degrees is right, and the length 5 is lost: the result is a unit vector.
    const Vec2 r = HelperMethods::RotateVector2ByThisAngle({0, 5}, 90);
    EXPECT_NEAR(r.x, 1, 1e-6f);
    EXPECT_NEAR(r.y, 0, 1e-6f);
    // 350 + 20 = 370 has to come out as 10.
    const Vec2 wrap = HelperMethods::RotateVector2ByThisAngle(HelperMethods::DegreeToVector2(350), 20);
    EXPECT_NEAR(HelperMethods::TransformDirectionToDegreesClockWise(wrap), 10, 1e-3f);
    // Angle 0 points left in this function, while 0 in DegreeToVector2 points up, so the two are
    // not interchangeable after a change of units.
    EXPECT_NEAR(HelperMethods::RadianToVector2(0).x, -1, 1e-6f);
}

TEST_F(HelperMethodsTest, DistancesIgnoreDepth) {
    GameObject* a = At(0, 0, -5);
    GameObject* b = At(3, 4, 7);
    // With the depths -5 and 7 counted in, the distance would be 13 instead of 5.
    EXPECT_FLOAT_EQ(HelperMethods::GetDistanceBetweenTwoGameObjects(a, b), 5);
    EXPECT_FLOAT_EQ(HelperMethods::GetDistanceBetweenTwoVector3({0, 0, 1}, {0, 2, 9}), 2);
    const Vec2 v = HelperMethods::GetRandomVector2Normalized();
    EXPECT_NEAR(v.Magnitude(), 1, 1e-5f);
}

TEST_F(HelperMethodsTest, ClosestSearchesKeepTheEarlierOfEqualsAndHonourTheirLimits) {
    GameObject* me = At(0, 0);
    GameObject* a = At(2, 0);
    GameObject* b = At(0, -2);  // as near as a
    GameObject* c = At(5, 5);
    GameObject* far = At(20000, 0);
    GameObject* gone = At(0.1f, 0);
    // This object is the nearest to me, so a search that still counted destroyed entries would
    // return it.
    engine::Destroy(gone);
    // a and b are both 2 away and a comes first in this list. The radius search below lists b
    // first and expects b.
    EXPECT_EQ(HelperMethods::GetClosestGameObjectFromList(me, L{gone, far, a, b, c}),
              engine::Ref<GameObject>(a));
    EXPECT_FALSE(HelperMethods::GetClosestGameObjectFromList(me, L{far}));  // beyond 10,000
    EXPECT_FALSE(HelperMethods::GetClosestGameObjectFromList(me, L{}));
    EXPECT_EQ(HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
                  L{c, b, a}, {0, 0, 0}, 3),
              engine::Ref<GameObject>(b));
    // a is exactly 2 away, so a radius of 2 does not include it.
    EXPECT_FALSE(HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
        L{a}, {0, 0, 0}, 2));
    // The target's depth of 9 is ignored; counted in, a and b would be about 9.2 away and miss the
    // radius of 2.5. The result keeps the order of the list.
    EXPECT_EQ(
        HelperMethods::GetlistOfItemsThatAreWithinCertainRadiusFromTarget(L{c, a, gone, b}, {0, 0, 9}, 2.5f),
        (L{a, b}));
}

TEST_F(HelperMethodsTest, NClosestAndNFarthestFillSlotsInTheirOwnOrder) {
    // The digit in each name is the distance from the origin.
    GameObject* d5 = At(5, 0);
    GameObject* d1 = At(1, 0);
    GameObject* d4 = At(0, 4);
    GameObject* d2 = At(-2, 0);
    GameObject* d3 = At(0, -3);
    const L list{d5, d1, d4, d2, d3};
    // Each entry replaces the slot holding the largest distance, the last of equals.
    // n = 2: [-, 5] -> [1, 5] -> [1, 4] -> [1, 2]; d3 is not nearer than 2.
    EXPECT_EQ(HelperMethods::GetListOfClosestGameObjectFromThisList({0, 0, 0}, list, 2), (L{d1, d2}));
    // n = 3: [-, -, 5] -> [-, 1, 5] -> [4, 1, 5] -> [4, 1, 2] -> [3, 1, 2].
    EXPECT_EQ(HelperMethods::GetListOfClosestGameObjectFromThisList({0, 0, 0}, list, 3), (L{d3, d1, d2}));
    // Once n reaches the size of the list, it comes back whole and in its own order.
    EXPECT_EQ(HelperMethods::GetListOfClosestGameObjectFromThisList({0, 0, 0}, list, 5), list);
    EXPECT_EQ(HelperMethods::GetListOfClosestGameObjectFromThisList({0, 0, 0}, list, 9), list);
    // Each entry replaces the slot holding the smallest distance, the last of equals:
    // [0, 5] -> [1, 5] -> [4, 5]; 2 and 3 are not farther than 4.
    EXPECT_EQ(HelperMethods::GetListOfGameObjectFromThisListThatHaveHighestDistanceFromTargetPos({0, 0, 0},
                                                                                                 list, 2),
              (L{d4, d5}));
    EXPECT_EQ(
        HelperMethods::GetListOfGameObjectFromThisListThatHaveHighestDistanceFromTargetPos({0, 0, 0}, list, 9)
            .size(),
        5u);
    // Ties: equal distances keep the earlier entries.
    GameObject* t1 = At(1, 0);
    GameObject* t2 = At(-1, 0);
    GameObject* t3 = At(0, 1);
    // [-, 5] -> [1, 5] -> [1, 1]; t3 is not nearer than 1, so it replaces nothing.
    EXPECT_EQ(HelperMethods::GetListOfClosestGameObjectFromThisList({0, 0, 0}, L{d5, t1, t2, t3}, 2),
              (L{t1, t2}));
}
