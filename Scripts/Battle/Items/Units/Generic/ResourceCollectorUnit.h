#pragma once
#include "Battle/Items/Resources/FieldCell.h"
#include "Battle/Items/Units/Generic/Unit.h"

class BaseScript;

// The economy: wanders around home, looks for the nearest cell of its kind that is not crowded, walks
// there, stands for a while, takes a load and carries it home, where it is credited to its faction.
// Hit by a unit it drops the load and flees. Without any base of its faction it dies.
class ResourceCollectorUnit : public Unit {
public:
    // --- Unit overrides -------------------------------------------------------------------------------
    void Update() override;
    void SwitchStateWhenStarting() override;
    void SwitchStateWhenMovingToPatrollingWaypoint() override;
    bool TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef itemThatTriedToDealDamage,
                                            engine::Vec2 impactForce1, float freezingPercent) override;
    void SwitchStateWhenRunningAwayFromEnemyUnit() override;
    void SwitchStateWhenMovingToTargetResource() override;
    void SwitchStateWhenCollectingResource() override;
    void SwitchStateWhenMovingToTargetUnit() override;
    void SwitchStateWhenBringingResourceToBase() override;
    void DoThisIfFailedToFindHomeBaseBecauseThereIsNoBase() override;
    void SearchForClosestResourceAndSwitchStateIfItIsFound() override;

    // --- added by collectors ----------------------------------------------------------------------------
    virtual FieldCell GetBaseClosestResource(BaseScript* baseScript, bool requireThatResourceIsVisible);
    // What a mutation adds to a load brought home; its flag is re-evaluated every second.
    virtual int GetBonusResourceForThisDelivery() { return 0; }

    void SearchForResourcesIfTimeConditionMeets();
    FieldCell GetTargetResourceCell();
    void GoToResource();

    bool IsWandering() const;
    BaseScript* HomeBaseScript() const;
    // The position of a resource cell's centre.
    static engine::Vec3 PositionOfThisCell(FieldCell cell);
    // Amount left in the cell; 0 outside the field or without field resources.
    static int AmountInThisCell(FieldCell cell);
    // Aims of units at the cell; a count already forgotten by the field stays at 0.
    static void ChangeNumberOfUnitsTargetedAtThisCell(FieldCell cell, int change);
    FieldCell TargetCell() const { return {targetResourceCell.column, targetResourceCell.row}; }
    void SetTargetCell(FieldCell cell) { targetResourceCell = {cell.column, cell.row}; }

protected:
    void GiveWanderOrder(const std::string& caller);
    // The kind carried, fixed when the record is created.
    void CarryThisKind(ResourceType resourceType);
};
