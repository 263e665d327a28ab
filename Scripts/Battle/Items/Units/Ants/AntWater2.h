#pragma once
#include "Battle/Items/Units/Ants/WaterUnit.h"

// One more per delivery while its home base makes nothing but second-resource collectors.
class AntWater2 : public WaterUnit {
public:
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    int GetBonusResourceForThisDelivery() override { return specialConditionForMutatedUnitIsActive ? 1 : 0; }
};
