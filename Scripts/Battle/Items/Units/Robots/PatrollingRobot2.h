#pragma once
#include "Battle/Items/Units/Robots/PatrollingUnit.h"

// Grows stronger with experience: after visiting more than three bases it keeps one more damage.
class PatrollingRobot2 : public PatrollingUnit {
public:
    static constexpr int visitsBeforeBonus = 3;

    int numberOfVisitedBases = 0;

    void SwitchStateWhenMovingToPatrollingWaypoint() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    int GetModifiedDamage() override;
};
