#pragma once
#include "Battle/Items/Units/MovementAndSprites/Movement/UnitMovement.h"

// Tracks: stands and turns on the spot until it roughly faces the target, accelerates, stops on arrival.
class TruckMovement : public UnitMovement {
public:
    void RotateInTheDirectionOfTargetDuringUpdate(engine::Vec2 vectorV2fromCurrentPosToTarget,
                                                  float dotDirection1,
                                                  float rotationAmountAtThisUpdate1) override;
    void MoveToTargetDuringUpdate(engine::Vec2 vectorV2fromCurrentPosToTarget) override;
    void DoStuffIfArrivedToTarget(engine::Vec2 vectorV2fromCurrentPosToTarget) override;
};
