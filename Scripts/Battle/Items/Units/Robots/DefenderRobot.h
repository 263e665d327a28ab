#pragma once
#include "Battle/Items/Units/Generic/FighterUnit.h"

// Hits half as hard again while near its home base.
class DefenderRobot : public FighterUnit {
public:
    static constexpr float nearHomeRadius = 20.f;

    int GetModifiedDamage() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
};
