#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// Geometry and list searches shared by every area. An "angle" is in degrees, clockwise from straight
// up (+y). Distances are measured on local positions in x and y only: z is just a drawing depth.
class HelperMethods {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    // A float in its shortest exact form, as panels show values: 0.09, 0.2, 9.
    static std::string ShortestText(float value);

    static float TransformDirectionToDegreesClockWise(engine::Vec2 direction2);
    static engine::Vec2 DegreeToVector2(float degree);
    static engine::Vec2 RotateVector2ByThisAngle(engine::Vec2 vector2, float angle);
    static engine::Vec2 RadianToVector2(float radian);
    static engine::Quaternion GetQuaternionRotationFromDirectionVector2(engine::Vec2 direction2);
    static engine::Quaternion GetQuaternionRotationFromDirectionVector3(engine::Vec3 direction3);
    static engine::Vec2 TurnVector3ToVector2(engine::Vec3 v) { return {v.x, v.y}; }
    static engine::Vec3 TurnVector2ToVector3(engine::Vec2 v) { return {v.x, v.y, 0}; }
    static engine::Vec2 GetRandomVector2Normalized();
    static engine::Vec3 GetRandomVector3Normalized();

    static float GetDistanceBetweenTwoGameObjects(const engine::GameObject* a, const engine::GameObject* b);
    static float GetDistanceBetweenTwoTransforms(const engine::Transform& a, const engine::Transform& b);
    static float GetDistanceBetweenTwoVector3(engine::Vec3 a, engine::Vec3 b);
    static float GetDistanceBetweenTwoGameObjectsIgnoringZCoordinate(const engine::GameObject* a,
                                                                     const engine::GameObject* b);

    // Empty entries are skipped by every search; on equal distance the earlier entry wins.
    static ObjectRef GetClosestGameObjectFromList(const engine::GameObject* object1, const ObjectList& list1);
    static ObjectRef GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
        const ObjectList& listOfItems, engine::Vec3 localPos, float radius);
    static ObjectList GetlistOfItemsThatAreWithinCertainRadiusFromTarget(const ObjectList& listOfItems,
                                                                         engine::Vec3 localPos, float radius);
    // The n nearest entries, in slot order (not sorted); the whole list when it has no more than n.
    static ObjectList GetListOfClosestGameObjectFromThisList(engine::Vec3 targetLocalPos,
                                                             const ObjectList& listOfObjects,
                                                             int numberOfDesiredObjects);
    // The n farthest entries, in slot order.
    static ObjectList GetListOfGameObjectFromThisListThatHaveHighestDistanceFromTargetPos(
        engine::Vec3 targetLocalPos, const ObjectList& listOfObjects, int numberOfDesiredObjects);
};
