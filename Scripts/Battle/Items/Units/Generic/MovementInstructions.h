#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// One movement order. With a target object the movement follows that object's current position.
struct MovementInstructions {
    engine::Vec3 targetLocalPosition;
    engine::Ref<engine::GameObject> targetObject;
    float stoppingDistance = 0;

    MovementInstructions() = default;
    MovementInstructions(engine::Vec3 targetLocalPosition1, engine::Ref<engine::GameObject> targetObject1,
                         float stoppingDistance1)
        : targetLocalPosition(targetLocalPosition1),
          targetObject(targetObject1),
          stoppingDistance(stoppingDistance1) {}
};
