#pragma once
#include "Battle/Items/Units/Generic/FighterUnit.h"

// Hits half as hard again while near its target building.
class AttackerRobot : public FighterUnit {
public:
    static constexpr float nearTargetRadius = 15.f;

    int GetModifiedDamage() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
};
