#pragma once
#include "Battle/Items/Units/Generic/EnergyCollector.h"

// One more per delivery while its home base is at full health.
class LoaderRobot2 : public EnergyCollector {
public:
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    int GetBonusResourceForThisDelivery() override { return specialConditionForMutatedUnitIsActive ? 1 : 0; }
};
