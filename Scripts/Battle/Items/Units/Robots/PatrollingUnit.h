#pragma once
#include "Battle/Items/Units/Generic/FighterUnit.h"

// Shuttles between its home base and a random other base of its faction, one more damage while a
// base of the route is damaged. With no other base it patrols around home like a defender.
class PatrollingUnit : public FighterUnit {
public:
    static constexpr float atHomeRadius = 3.f;

    ObjectRef secondBase;

    void FindWaypointAndSetWaypointInstruction() override;
    void SwitchStateWhenMovingToPatrollingWaypoint() override;
    void SearchForTargetBuildingOrUnit() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    int GetModifiedDamage() override;

protected:
    static bool BelowMaximumHealth(const ObjectRef& building);
};
