#pragma once
#include "Battle/Items/Units/Ants/WaterUnit.h"

// Goes for the nearer of the nearest water and the nearest plant; whatever it takes counts as water.
class AntWater1 : public WaterUnit {
public:
    FieldCell GetBaseClosestResource(BaseScript* baseScript, bool requireThatResourceIsVisible) override;
};
