#pragma once
#include "Battle/Items/Units/Ants/RepairUnit.h"

// Needs no ore: at a cell that still holds something it just takes its unit without using any up.
class RepairAnt1 : public RepairUnit {
protected:
    int TakeLoadFromTheCell(FieldCell cell) override {
        (void)cell;
        return 1;
    }
};
