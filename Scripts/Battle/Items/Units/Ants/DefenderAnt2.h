#pragma once
#include "Battle/Items/Units/Ants/DefenderAnt.h"

// Starts small; after two minutes it grows, for good, with half as much health again.
class DefenderAnt2 : public DefenderAnt {
public:
    static constexpr float secondsBeforeGrowing = 120.f;

    void InitiateWhenDataIsFilled() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    void UpdateUnitLevelAndUnitParameters() override;

private:
    bool grown = false;
    void Grow(bool showAnimation);
};
