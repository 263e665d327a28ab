#pragma once
#include "Battle/Items/Units/Generic/EnergyCollector.h"

// Two more per delivery while the human has no second-resource collector.
class LoaderRobot1 : public EnergyCollector {
public:
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    int GetBonusResourceForThisDelivery() override { return specialConditionForMutatedUnitIsActive ? 2 : 0; }
};
