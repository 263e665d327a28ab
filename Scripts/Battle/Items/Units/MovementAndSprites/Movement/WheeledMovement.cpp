/*
 * Steers and accelerates in the same frame; arrival stays with UnitMovement, which leaves
 * currentSpeed alone.
 */
#include "Battle/Items/Units/MovementAndSprites/Movement/WheeledMovement.h"

void WheeledMovement::RotateInTheDirectionOfTargetDuringUpdate(engine::Vec2 v, float dot, float amount) {
    RotateFacingTowardTarget(v, dot, amount);
}

void WheeledMovement::MoveToTargetDuringUpdate(engine::Vec2 v) {
    (void)v;
    AccelerateTowardMaxSpeed();
    DriveAlongFacing();
}
