/*
 * Configures a pickable whose tap credits one UNIT_DOUBLE, whatever amount it holds.
 */
#pragma once
#include "Battle/Items/Resources/SimplePickableResource.h"

// A doubling the human can give to one unit.
class UnitDoublePickableResource : public SimplePickableResource {
public:
    UnitDoublePickableResource()
        : SimplePickableResource(ResourceType::UNIT_DOUBLE, &SoundAndMusic::UnitPromotionSound, 1.f, 1.f,
                                 true) {}
    // The frame ignores the amount, so a merge leaves the picture unchanged.
    static int SpriteNumberForThisValue([[maybe_unused]] int value) { return 18; }

protected:
    int SpriteNumber(int value) const override { return SpriteNumberForThisValue(value); }
};
