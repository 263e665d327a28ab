/*
 * Builds up speed only while the unit roughly faces its target.
 */
#include "Battle/Items/Units/MovementAndSprites/Movement/TruckMovement.h"

#include "Battle/Items/Units/Generic/UnitData.h"

void TruckMovement::RotateInTheDirectionOfTargetDuringUpdate(engine::Vec2 v, float dot, float amount) {
    // 0.9 is about 26 degrees off. The drive ran earlier in this frame, so the next one
    // accelerates from zero again.
    if (unitData && dot < 0.9f) unitData->currentSpeed = 0;  // tracks turn standing
    RotateFacingTowardTarget(v, dot, amount);
}

void TruckMovement::MoveToTargetDuringUpdate(engine::Vec2 v) {
    (void)v;
    AccelerateTowardMaxSpeed();
    DriveAlongFacing();
}

void TruckMovement::DoStuffIfArrivedToTarget(engine::Vec2 v) {
    UnitMovement::DoStuffIfArrivedToTarget(v);
    if (unitData) unitData->currentSpeed = 0;
}
