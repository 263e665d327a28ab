#pragma once
#include "Battle/Items/Units/Robots/MinerUnit.h"

// One more per delivery while another robot base also makes miners.
class MinerRobot2 : public MinerUnit {
public:
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    int GetBonusResourceForThisDelivery() override { return specialConditionForMutatedUnitIsActive ? 1 : 0; }
};
