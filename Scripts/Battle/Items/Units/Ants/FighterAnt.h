#pragma once
#include "Battle/Items/Units/Generic/FighterUnit.h"

// Ant fighters pause for a second at each patrol waypoint.
class FighterAnt : public FighterUnit {
public:
    void SwitchStateWhenMovingToPatrollingWaypoint() override;
};
