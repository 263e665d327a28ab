/*
 * Overrides the steps that UnitMovement runs for a unit with an order: first the drive, then the
 * turn, and the arrival once it is near and facing the target.
 */
#pragma once
#include "Battle/Items/Units/MovementAndSprites/Movement/UnitMovement.h"

// Legs: full speed at once, stops dead on arrival.
class AntMovement : public UnitMovement {
public:
    void RotateInTheDirectionOfTargetDuringUpdate(engine::Vec2 vectorV2fromCurrentPosToTarget,
                                                  float dotDirection1,
                                                  float rotationAmountAtThisUpdate1) override;
    void MoveToTargetDuringUpdate(engine::Vec2 vectorV2fromCurrentPosToTarget) override;
    void DoStuffIfArrivedToTarget(engine::Vec2 vectorV2fromCurrentPosToTarget) override;
};
