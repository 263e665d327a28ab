#pragma once
#include "Battle/Items/Units/Generic/EnergyCollector.h"

// One more per delivery while the computer opponent has at least as many energy collectors as the
// human.
class AntLoader1 : public EnergyCollector {
public:
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    int GetBonusResourceForThisDelivery() override { return specialConditionForMutatedUnitIsActive ? 1 : 0; }
};
