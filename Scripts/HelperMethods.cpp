/*
 * Converts between directions and clockwise angles, and searches object lists by distance in the
 * x-y plane. TransformDirectionToDegreesClockWise and DegreeToVector2 undo each other for unit
 * vectors, and the rotation helpers build on them. The searches compare local positions, so their
 * results make sense only for objects whose parents share one coordinate frame. Nothing is stored
 * here between calls.
 */
#include "HelperMethods.h"

#include <charconv>
#include <cmath>

#include "engine/core/Random.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// Leaves z out: (0, 0, 5) and (3, 4, -2) are 5 apart.
float PlaneDistance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

std::string HelperMethods::ShortestText(float value) {
    char buffer[32];
    // to_chars writes the shortest digits that read back as the same float, ignores the locale and
    // adds no closing zero byte, so the string must end at result.ptr. 32 characters are enough
    // for any float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float HelperMethods::TransformDirectionToDegreesClockWise(Vec2 direction2) {
    if (direction2.x == 0 && direction2.y == 0) return 0;
    // x comes before y, the reverse of the usual order, so 0 is up and angles grow clockwise: (1,
    // 0) gives 90, and (-1, 0) gives -90, which the next step turns into 270.
    float degrees = std::atan2(direction2.x, direction2.y) * engine::math::Rad2Deg;
    if (degrees < 0) degrees += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360; this keeps the result below 360.
    if (degrees >= 360.f) degrees -= 360.f;
    return degrees;
}

Vec2 HelperMethods::DegreeToVector2(float degree) {
    // The quarter turn makes 0 degrees point up: 0 gives (0, 1) and 90 gives (1, 0), within
    // rounding.
    const float r = (degree + 90.f) * engine::math::Deg2Rad;
    return {-std::cos(r), std::sin(r)};
}

// Only the direction survives: the result has length 1, so (0, 2) turned by 90 becomes (1, 0). A
// zero vector counts as pointing up.
Vec2 HelperMethods::RotateVector2ByThisAngle(Vec2 vector2, float angle) {
    float a = TransformDirectionToDegreesClockWise(vector2) + angle;
    if (a > 360.f) a -= 360.f;
    return DegreeToVector2(a);
}

// Without the 90 degree shift, 0 points left and half pi points up, so these angles don't start
// where those of DegreeToVector2 do.
Vec2 HelperMethods::RadianToVector2(float radian) {
    return {-std::cos(radian), std::sin(radian)};
}

engine::Quaternion HelperMethods::GetQuaternionRotationFromDirectionVector2(Vec2 direction2) {
    return engine::Quaternion::AngleAxisZ(TransformDirectionToDegreesClockWise(direction2));
}

engine::Quaternion HelperMethods::GetQuaternionRotationFromDirectionVector3(Vec3 direction3) {
    return GetQuaternionRotationFromDirectionVector2(direction3.xy());
}

Vec2 HelperMethods::GetRandomVector2Normalized() {
    const float u = engine::Random::value();
    const float v = engine::Random::value();
    return Vec2{u - 0.5f, v - 0.5f}.Normalized();
}

Vec3 HelperMethods::GetRandomVector3Normalized() {
    return TurnVector2ToVector3(GetRandomVector2Normalized());
}

float HelperMethods::GetDistanceBetweenTwoGameObjects(const engine::GameObject* a,
                                                      const engine::GameObject* b) {
    // A missing object gives 0, the same as two objects at one spot.
    if (!a || !b) return 0;
    return PlaneDistance(a->transform().localPosition(), b->transform().localPosition());
}

float HelperMethods::GetDistanceBetweenTwoTransforms(const engine::Transform& a, const engine::Transform& b) {
    return PlaneDistance(a.localPosition(), b.localPosition());
}

float HelperMethods::GetDistanceBetweenTwoVector3(Vec3 a, Vec3 b) {
    return PlaneDistance(a, b);
}

float HelperMethods::GetDistanceBetweenTwoGameObjectsIgnoringZCoordinate(const engine::GameObject* a,
                                                                         const engine::GameObject* b) {
    return GetDistanceBetweenTwoGameObjects(a, b);
}

HelperMethods::ObjectRef HelperMethods::GetClosestGameObjectFromList(const engine::GameObject* object1,
                                                                     const ObjectList& list1) {
    if (!object1) return {};
    const Vec3 from = object1->transform().localPosition();
    ObjectRef best;
    // Also the reach of the search: an entry 10000 or more away is never picked. If the list holds
    // object1 itself, it takes part with distance 0.
    float bestDistance = 10000.f;
    for (const ObjectRef& entry : list1) {
        const engine::GameObject* g = entry.get();
        if (!g) continue;
        const float d = PlaneDistance(from, g->transform().localPosition());
        if (d < bestDistance) {
            bestDistance = d;
            best = entry;
        }
    }
    return best;
}

HelperMethods::ObjectRef HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
    const ObjectList& listOfItems, Vec3 localPos, float radius) {
    ObjectRef best;
    // The limit starts at the radius and shrinks with each hit, so an entry exactly at the radius
    // does not count.
    float bestDistance = radius;
    for (const ObjectRef& entry : listOfItems) {
        const engine::GameObject* g = entry.get();
        if (!g) continue;
        const float d = PlaneDistance(localPos, g->transform().localPosition());
        if (d < bestDistance) {
            bestDistance = d;
            best = entry;
        }
    }
    return best;
}

HelperMethods::ObjectList HelperMethods::GetlistOfItemsThatAreWithinCertainRadiusFromTarget(
    const ObjectList& listOfItems, Vec3 localPos, float radius) {
    ObjectList result;
    for (const ObjectRef& entry : listOfItems) {
        const engine::GameObject* g = entry.get();
        if (g && PlaneDistance(localPos, g->transform().localPosition()) < radius) result.push_back(entry);
    }
    return result;
}

HelperMethods::ObjectList HelperMethods::GetListOfClosestGameObjectFromThisList(
    Vec3 targetLocalPos, const ObjectList& listOfObjects, int numberOfDesiredObjects) {
    // A short list is returned untouched, empty entries included.
    if (static_cast<int>(listOfObjects.size()) <= numberOfDesiredObjects) return listOfObjects;
    if (numberOfDesiredObjects <= 0) return {};
    const std::size_t n = static_cast<std::size_t>(numberOfDesiredObjects);
    // Unfilled slots hold a huge distance so that they are replaced first. With n = 2 and
    // distances 5, 3, 4, the 5 and 3 fill the slots, then 4 replaces 5.
    std::vector<float> distances(n, 999999.f);
    ObjectList slots(n);
    // The slot to replace next: the one holding the largest distance, the last of equals.
    std::size_t worst = n - 1;
    for (const ObjectRef& entry : listOfObjects) {
        const engine::GameObject* g = entry.get();
        if (!g) continue;
        const float d = PlaneDistance(targetLocalPos, g->transform().localPosition());
        if (d >= distances[worst]) continue;
        distances[worst] = d;
        slots[worst] = entry;
        worst = 0;
        for (std::size_t i = 1; i < n; ++i)
            if (distances[i] >= distances[worst]) worst = i;
    }
    ObjectList result;
    result.reserve(n);
    // Slots stay empty when skipped entries leave fewer than n candidates; those are dropped here.
    for (const ObjectRef& s : slots)
        if (s.Index() != 0) result.push_back(s);
    return result;
}

HelperMethods::ObjectList HelperMethods::GetListOfGameObjectFromThisListThatHaveHighestDistanceFromTargetPos(
    Vec3 targetLocalPos, const ObjectList& listOfObjects, int numberOfDesiredObjects) {
    const int count = std::min(static_cast<int>(listOfObjects.size()), numberOfDesiredObjects);
    if (count <= 0) return {};
    const std::size_t n = static_cast<std::size_t>(count);
    // Starting at 0 means an entry exactly on the target is never chosen. With n = 2 and distances
    // 5, 3, 4, the 4 replaces the 3.
    std::vector<float> distances(n, 0.f);
    ObjectList slots(n);
    std::size_t nearest = n - 1;  // the slot with the smallest distance, the last of equals
    for (const ObjectRef& entry : listOfObjects) {
        const engine::GameObject* g = entry.get();
        if (!g) continue;
        const float d = PlaneDistance(targetLocalPos, g->transform().localPosition());
        if (d <= distances[nearest]) continue;
        distances[nearest] = d;
        slots[nearest] = entry;
        nearest = 0;
        for (std::size_t i = 1; i < n; ++i)
            if (distances[i] <= distances[nearest]) nearest = i;
    }
    ObjectList result;
    result.reserve(n);
    for (const ObjectRef& s : slots)
        if (s.Index() != 0) result.push_back(s);
    return result;
}
