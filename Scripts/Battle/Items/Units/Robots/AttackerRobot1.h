#pragma once
#include "Battle/Items/Units/Robots/AttackerRobot.h"

// One more damage while the human holds fewer bases than the computer opponent.
class AttackerRobot1 : public AttackerRobot {
public:
    int GetModifiedDamage() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
};
