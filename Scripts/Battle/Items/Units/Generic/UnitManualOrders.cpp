// The orders a unit takes from the player's taps while it is steered.
#include <memory>

#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Units/Generic/Unit.h"

namespace {
constexpr float pointStop = 0.3f;
constexpr float unitStop = 1.1f;
constexpr float buildingStop = 2.5f;
constexpr float baseStop = 4.f;
}  // namespace

void Unit::GoToThisWaypointAfterClick(engine::Vec3 position) {
    if (!unitData) return;
    targetEnemyUnit = nullptr;
    targetEnemyBuilding = nullptr;
    unitData->resourceStoredCurrently = 0;  // a carried load is dropped
    SetUnitStateToThis(UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED, "GoToThisWaypointAfterClick");
    SetNewMovementInstructios(std::make_shared<MovementInstructions>(position, nullptr, pointStop),
                              "GoToThisWaypointAfterClick");
}

void Unit::AttackThisUnitAfterClick(ObjectRef targetUnit) {
    targetEnemyUnit = nullptr;
    targetEnemyBuilding = nullptr;
    engine::GameObject* g = targetUnit.get();
    if (!g || !g->GetComponent<Unit>()) return;
    targetEnemyUnit = targetUnit;
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_UNIT, "AttackThisUnitAfterClick");
    SetNewMovementInstructios(std::make_shared<MovementInstructions>(g->transform().localPosition(), targetUnit, unitStop),
                              "AttackThisUnitAfterClick");
}

void Unit::GoToThisEnemyBuildingAfterClickToAttackIt(ObjectRef targetBuilding) {
    engine::GameObject* g = targetBuilding.get();
    if (targetEnemyBuilding.get() || !g) return;
    targetEnemyUnit = nullptr;
    if (!g->GetComponent<Building>()) return;
    targetEnemyBuilding = targetBuilding;
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_BUILDING, "GoToThisEnemyBuildingAfterClickToAttackIt");
    SetNewMovementInstructios(
        std::make_shared<MovementInstructions>(g->transform().localPosition(), targetBuilding, buildingStop),
        "GoToThisEnemyBuildingAfterClickToAttackIt");
}

void Unit::ReturnToThisHomeBuildingAfterClick(ObjectRef homeBuilding) {
    targetEnemyUnit = nullptr;
    targetEnemyBuilding = nullptr;
    engine::GameObject* g = homeBuilding.get();
    homeBase = homeBuilding;
    SetUnitStateToThis(UnitState::STARTING, "ReturnToThisHomeBuildingAfterClick");
    if (g)
        SetNewMovementInstructios(std::make_shared<MovementInstructions>(g->transform().localPosition(), homeBuilding, baseStop),
                                  "ReturnToThisHomeBuildingAfterClick");
}
