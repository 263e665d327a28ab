#pragma once
#include "Battle/Items/Units/MovementAndSprites/Movement/UnitMovement.h"

// Wheels: turns while driving (a curve), accelerates, keeps its speed on arrival.
class WheeledMovement : public UnitMovement {
public:
    void RotateInTheDirectionOfTargetDuringUpdate(engine::Vec2 vectorV2fromCurrentPosToTarget,
                                                  float dotDirection1,
                                                  float rotationAmountAtThisUpdate1) override;
    void MoveToTargetDuringUpdate(engine::Vec2 vectorV2fromCurrentPosToTarget) override;
};
