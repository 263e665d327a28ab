#pragma once
#include "Battle/Items/Resources/FieldCell.h"
#include "Battle/Items/Units/Generic/Unit.h"

class BaseScript;

// The repair ant: loiters around the ore nearest to home; when a base of its faction is damaged it
// fetches a unit of ore, carries it there and, once the base has not been hit for 25 seconds, restores
// its health. While the fighting goes on it circles the base.
class RepairUnit : public Unit {
public:
    static constexpr float secondsWithoutHitBeforeRepair = 25.f;

    ObjectRef brokenBaseToRepair;

    // --- Unit overrides -------------------------------------------------------------------------------
    void Update() override;
    void SwitchStateWhenStarting() override;
    void SwitchStateWhenMovingToPatrollingWaypoint() override;
    void SwitchStateWhenWaitingAtPatrollingWaypoint() override;
    void SwitchStateWhenMovingToTargetResource() override;
    void SwitchStateWhenCollectingResource() override;
    void SwitchStateWhenBringingResourceToBase() override;

    // --- added by repairers, in slot order --------------------------------------------------------------
    virtual FieldCell GetTargetResourceCell();
    virtual void SearchForBrokenBaseAndSwitchStateIfItIsFound();
    virtual ObjectRef FindBrokenBuildingToRepair();

    void SearchForBrokenBaseIfTimeConditionMeets();
    void FindAPatrollingWaypointNearNearestResourceAndSwitchStateIfItIsFound();
    engine::Vec3 GetRandomPositionNearTargetResource();

    FieldCell TargetCell() const { return {targetResourceCell.column, targetResourceCell.row}; }
    void SetTargetCell(FieldCell cell) { targetResourceCell = {cell.column, cell.row}; }

protected:
    // The nearest suitable cell of this kind from the home base's finder.
    FieldCell ClosestCellOfThisKindNearHome(ResourceType resourceType);
    // What is taken at the cell (the second mutation takes nothing from the field).
    virtual int TakeLoadFromTheCell(FieldCell cell);
    // At the repaired base once the fighting has stopped.
    virtual void HandInTheLoad(Item* base);
    void CircleTheBase(const std::string& caller);
};
