/*
 * Drives at maxSpeed from the first frame, with no acceleration, and turns while it drives.
 */
#include "Battle/Items/Units/MovementAndSprites/Movement/AntMovement.h"

#include "Battle/Items/Units/Generic/UnitData.h"

void AntMovement::RotateInTheDirectionOfTargetDuringUpdate(engine::Vec2 v, float dot, float amount) {
    RotateFacingTowardTarget(v, dot, amount);
}

void AntMovement::MoveToTargetDuringUpdate(engine::Vec2 v) {
    (void)v;
    if (!unitData) return;
    unitData->currentSpeed = unitData->maxSpeed;
    DriveAlongFacing();
}

void AntMovement::DoStuffIfArrivedToTarget(engine::Vec2 v) {
    UnitMovement::DoStuffIfArrivedToTarget(v);
    // Set after the base call, so the speed is zero whatever the state switch did.
    if (unitData) unitData->currentSpeed = 0;
}
