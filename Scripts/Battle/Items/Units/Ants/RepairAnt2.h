#pragma once
#include "Battle/Items/Units/Ants/RepairUnit.h"

// Repairs with energy from the nearest plant and, handing in, also credits two energy to its faction.
class RepairAnt2 : public RepairUnit {
public:
    static constexpr int energyCreditedPerRepair = 2;

    FieldCell GetTargetResourceCell() override;

protected:
    void HandInTheLoad(Item* base) override;
};
