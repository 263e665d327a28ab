#pragma once
#include "Battle/Items/Units/Ants/FighterAnt.h"

// Hits half as hard again while near its target building.
class AttackerAnt : public FighterAnt {
public:
    static constexpr float nearTargetRadius = 15.f;

    int GetModifiedDamage() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
};
