#pragma once
#include "Battle/Items/Units/Ants/FighterAnt.h"

// Hits half as hard again while near its home base.
class DefenderAnt : public FighterAnt {
public:
    static constexpr float nearHomeRadius = 20.f;

    int GetModifiedDamage() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
};
