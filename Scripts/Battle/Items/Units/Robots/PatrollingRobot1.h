#pragma once
#include "Battle/Items/Units/Robots/PatrollingUnit.h"

// While both bases of its route are damaged it is primed: dying then, it blasts the enemies around it.
class PatrollingRobot1 : public PatrollingUnit {
public:
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    void DoThisWhenHealthIsZero() override;
};
