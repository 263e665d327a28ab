#pragma once
#include "Battle/Items/Units/Robots/DefenderRobot.h"

// One more damage while the robots are down to their last base.
class DefenderRobot1 : public DefenderRobot {
public:
    int GetModifiedDamage() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
};
