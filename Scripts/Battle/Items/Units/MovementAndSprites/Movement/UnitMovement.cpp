/*
 * Moves a unit toward the target of its current order, frame by frame. Initiate must succeed
 * first, as it fills the unit, record and transform that the other steps use. Update then drives,
 * turns and tests for arrival through virtual methods, which subclasses build from the shared
 * helpers here. Those helpers read maxSpeed from the unit's record, where
 * SetCorrectUnitSpeedDependingOnStateAndFrozenPercent puts it.
 */
#include "Battle/Items/Units/MovementAndSprites/Movement/UnitMovement.h"

#include <algorithm>
#include <cmath>

#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitSprites.h"
#include "Data/BattleData.h"
#include "Data/UnitStaticData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;

Vec2 Rotated(Vec2 v, float radiansCounterClockwise) {
    const float c = std::cos(radiansCounterClockwise), s = std::sin(radiansCounterClockwise);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// On failure isInitiated stays false, and Update then does nothing for this unit.
void UnitMovement::Initiate() {
    unitScript = gameObject()->GetComponent<Unit>();
    unitData = unitScript ? unitScript->unitData : nullptr;
    if (!unitScript || !unitData) {
        engine::Log::Write("ERROR! movement found no unit or no unit record on " + gameObject()->name());
        return;
    }
    _rotationSpeed = UnitStaticData::unitRotationSpeedArray[ToIndex(unitData->unitType)];
    cachedTransform = &gameObject()->transform();
    trueIfRotatingRightFalseIfLeft = engine::Random::value() < 0.5f;
    isInitiated = true;
}

void UnitMovement::Update() {
    // Without an order the walk animation does not advance either.
    if (!isInitiated || !unitScript || !unitData || !unitScript->movementInstructions) return;
    if (unitData->unitState() == UnitState::BEING_DEAD || !BattleData::battleIsActive) return;
    if (unitScript && unitScript->unitSprites)
        unitScript->unitSprites->ChangeSpritesWhenMovingToWaypointDuringUpdate();
    MoveAndRotateIfThereAreMovementInstructionsDuringUpdate();
}

// A z rotation of 0 means facing up the y axis, hence the added 90 degrees: z = 0 gives (0, 1) and
// z = 90 gives (-1, 0).
Vec2 UnitMovement::FacingDirection() const {
    if (!cachedTransform) return {0, 1};
    const float radians = (cachedTransform->localEulerAngles().z + 90.f) / kDegreesPerRadian;
    return {std::cos(radians), std::sin(radians)};
}

void UnitMovement::MoveAndRotateIfThereAreMovementInstructionsDuringUpdate() {
    if (!isInitiated || !unitScript || !unitData || !cachedTransform) return;
    // This shared copy keeps the order alive through the whole step, even if a call below replaces
    // it on the unit.
    const std::shared_ptr<MovementInstructions> order = unitScript->movementInstructions;
    if (!order) return;
    const engine::GameObject* target = order->targetObject.get();
    // A target object is read anew each time, so a moving one is followed; without it the fixed
    // position counts. Both are local positions, so they only compare correctly with the unit's
    // own under the same parent.
    const Vec3 targetPos = target ? target->transform().localPosition() : order->targetLocalPosition;
    const Vec3 pos = cachedTransform->localPosition();
    const Vec2 v{targetPos.x - pos.x, targetPos.y - pos.y};
    const float a = v.Magnitude();

    // Driving comes before turning, so the unit moves along the facing it had at the start of the
    // step.
    if (order->stoppingDistance < a) MoveToTargetDuringUpdate(v);

    rotationAmountAtThisUpdate = _rotationSpeed * engine::Time::deltaTime;
    if (a < 3) rotationAmountAtThisUpdate *= 3;  // close in, turn sharply so the target is not circled
    // A frozenPercent of 0.25 leaves three quarters of the turn, and 1 stops turning.
    rotationAmountAtThisUpdate *= 1 - unitData->frozenPercent;

    dotDirection = Vec2::Dot(v.Normalized(), FacingDirection().Normalized());
    RotateInTheDirectionOfTargetDuringUpdate(v, dotDirection, rotationAmountAtThisUpdate);

    // Being near is not enough: a unit inside the stopping distance stops driving but keeps
    // turning until it faces the target. Distance and dot were both measured before this frame's
    // turn.
    if (order->stoppingDistance >= a && ItemLookingApproximatlyAtTargetDirection(v, dotDirection)) {
        // The arrival may hand out a new order; only the one just finished is cleared.
        if (unitScript->movementInstructions == order)
            unitScript->SetNewMovementInstructios(nullptr,
                                                  "MoveAndRotateIfThereAreMovementInstructionsDuringUpdate");
        DoStuffIfArrivedToTarget(v);
    }
}

bool UnitMovement::ItemLookingApproximatlyAtTargetDirection(Vec2 vectorV2fromCurrentPosToTarget,
                                                            float dotDirection1) {
    (void)vectorV2fromCurrentPosToTarget;
    // The dot of two unit vectors is the cosine of the angle between them, so 0.95 allows about 18
    // degrees to either side.
    return dotDirection1 >= 0.95f;
}

void UnitMovement::DoStuffIfArrivedToTarget(Vec2 vectorV2fromCurrentPosToTarget) {
    (void)vectorV2fromCurrentPosToTarget;
    if (!unitScript) return;
    // Clearing comes before the state switch, so an order set during that switch is not wiped out.
    unitScript->SetNewMovementInstructios(nullptr, "DoStuffIfArrivedToTarget");
    unitScript->SwitchStateWhenTheMovementIsFinished("DoStuffIfArrivedToTarget");
}

void UnitMovement::RotateFacingTowardTarget(Vec2 v, float dotDirection1, float rotationAmountAtThisUpdate1) {
    if (!cachedTransform) return;
    const Vec2 f = FacingDirection();
    Vec2 turned = f;
    // Within about 14 degrees of straight behind, the shorter side can flip from frame to frame,
    // so the unit's fixed side is used.
    if (dotDirection1 < -0.97f) {
        // Right-hand side is clockwise, a negative angle about z.
        turned = Rotated(
            f, trueIfRotatingRightFalseIfLeft ? -rotationAmountAtThisUpdate1 : rotationAmountAtThisUpdate1);
    } else if (v.Magnitude() > 1e-5f) {
        // With f = (0, 1) and v = (1, 0) the cross is -1 and the dot 0, so the angle is -90
        // degrees, a clockwise turn. An allowance of 0.1 limits the step to -0.1 radians.
        const float cross = f.x * v.y - f.y * v.x;
        const float angle = std::atan2(cross, Vec2::Dot(f, v));  // signed, counter-clockwise positive
        // The allowance must not be negative, because std::clamp needs its lower bound to be no
        // greater than the upper. A small angle is turned in full, without overshoot.
        const float step = std::clamp(angle, -rotationAmountAtThisUpdate1, rotationAmountAtThisUpdate1);
        turned = Rotated(f, step);
    }
    newDirection = {turned.x, turned.y, 0};
    newAngle = std::atan2(turned.y, turned.x) * kDegreesPerRadian;
    // Takes off the 90 degrees that FacingDirection adds.
    cachedTransform->SetLocalEulerAngles({0, 0, newAngle - 90.f});
}

// Acceleration is a share of maxSpeed per second: with maxSpeed 4, acceleration 0.5 and a frame of
// 0.1 s the speed grows by 0.2, reaching full speed from rest in 2 s.
void UnitMovement::AccelerateTowardMaxSpeed() {
    if (!unitData) return;
    UnitData& d = *unitData;
    if (d.currentSpeed <= d.maxSpeed)
        d.currentSpeed =
            std::min(d.currentSpeed + d.maxSpeed * d.acceleration * engine::Time::deltaTime, d.maxSpeed);
    else
        d.currentSpeed = d.maxSpeed;
}

void UnitMovement::DriveAlongFacing() {
    if (!unitData || !cachedTransform) return;
    const Vec2 step = FacingDirection() * (unitData->currentSpeed * engine::Time::deltaTime);
    const Vec3 p = cachedTransform->localPosition();
    cachedTransform->SetLocalPosition({p.x + step.x, p.y + step.y, p.z});
}

// The result is stored, so this has to run again after a change of state, level, promotions or
// freezing.
void UnitMovement::SetCorrectUnitSpeedDependingOnStateAndFrozenPercent() {
    if (!unitData) {
        // Lets the method work before Initiate has filled unitData.
        if (Unit* u = gameObject()->GetComponent<Unit>()) unitData = u->unitData;
        if (!unitData) return;
    }
    UnitData& d = *unitData;
    // The table holds levels 0..4; a level past it reads the last row.
    const int level = std::clamp(BattleData::GetUnitPurposeLevel(d.unitPurpose, d.faction), 0,
                                 UnitStaticData::numberOfUnitLevels - 1);
    float s = UnitStaticData::unitMovementSpeedArray(ToIndex(d.unitType), level);
    const auto& promos = d.listOfPromotionsCurrentlyInEffectForThisUnit;
    // The bonus is added once however often the promotion is listed, and before the state factor.
    // A table speed of 2 becomes 4.3, then 10.75 when running away, and 5.375 if half frozen.
    if (std::find(promos.begin(), promos.end(), ResourceType::UNIT_SPEED) != promos.end()) s += 2.3f;
    switch (d.unitState()) {
        case UnitState::MOVING_TO_TARGET_RESOURCE:
            s *= 1.25f;
            break;
        case UnitState::BRINGING_RESOURCE_TO_BUILDING:
            s *= 0.75f;
            break;
        case UnitState::RUNNING_AWAY_FROM_ENEMY_UNIT:
        case UnitState::RUNNING_AWAY_FROM_ENEMY_BUILDING:
            s *= 2.5f;
            break;
        default:
            break;
    }
    d.maxSpeed = s * (1 - d.frozenPercent);
}
