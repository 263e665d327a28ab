#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Unit;
struct UnitData;

// Carries out the unit's current movement order: turns toward the target at a limited rate, drives
// along the facing and reports arrival to the unit. No path finding: units steer straight at targets.
// Also owns the rule that turns state, promotions and freezing into the unit's speed limit.
class UnitMovement : public engine::Behaviour {
public:
    std::shared_ptr<UnitData> unitData;
    // The unit on the same object; a Ref, since the battle's end removes the unit before this.
    engine::Ref<Unit> unitScript;
    bool isInitiated = false;
    engine::Transform* cachedTransform = nullptr;
    float rotationAmountAtThisUpdate = 0;  // radians allowed this frame
    float _rotationSpeed = 0;              // radians per second
    engine::Vec3 newDirection;
    float dotDirection = 0;
    float newAngle = 0;  // degrees from the x axis
    // Side taken when the target is straight behind, so the unit never dithers between the two.
    bool trueIfRotatingRightFalseIfLeft = false;

    // --- virtual operations, in slot order ------------------------------------------------------------
    virtual void Initiate();
    virtual bool ItemLookingApproximatlyAtTargetDirection(engine::Vec2 vectorV2fromCurrentPosToTarget,
                                                          float dotDirection1);
    virtual void RotateInTheDirectionOfTargetDuringUpdate(engine::Vec2 vectorV2fromCurrentPosToTarget,
                                                          float dotDirection1,
                                                          float rotationAmountAtThisUpdate1) {
        (void)vectorV2fromCurrentPosToTarget;
        (void)dotDirection1;
        (void)rotationAmountAtThisUpdate1;
    }
    virtual void MoveToTargetDuringUpdate(engine::Vec2 vectorV2fromCurrentPosToTarget) {
        (void)vectorV2fromCurrentPosToTarget;
    }
    virtual void DoStuffIfArrivedToTarget(engine::Vec2 vectorV2fromCurrentPosToTarget);

    // --- other operations -----------------------------------------------------------------------------
    void Update() override;
    void MoveAndRotateIfThereAreMovementInstructionsDuringUpdate();
    void SetCorrectUnitSpeedDependingOnStateAndFrozenPercent();

    // Facing in the plane, unit length (the sprite looks along its local up).
    engine::Vec2 FacingDirection() const;

protected:
    // The turning shared by every style: toward the target by at most the allowed amount, or toward
    // the preferred side when the target is straight behind; then the rotation follows the facing.
    void RotateFacingTowardTarget(engine::Vec2 vectorV2fromCurrentPosToTarget, float dotDirection1,
                                  float rotationAmountAtThisUpdate1);
    // Vehicles pick up speed; a limit that has just dropped applies at once.
    void AccelerateTowardMaxSpeed();
    void DriveAlongFacing();
};
