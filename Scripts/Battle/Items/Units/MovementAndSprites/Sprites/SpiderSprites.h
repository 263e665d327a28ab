#pragma once
#include "Battle/Items/Units/MovementAndSprites/Sprites/BugSprites.h"

// The spider's sheet has a single block.
class SpiderSprites : public BugSprites {
protected:
    int ShiftForThisUnit() const override { return 0; }
};
