#pragma once
#include "Battle/Items/Units/Generic/FighterUnit.h"

// The plain robot fighter: the shared fighter rules, patrolling with the defender waypoints.
class FighterRobot : public FighterUnit {};
