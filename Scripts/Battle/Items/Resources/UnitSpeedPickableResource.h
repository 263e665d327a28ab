/*
 * Configures a pickable whose tap credits one UNIT_SPEED and not the amount it holds.
 */
#pragma once
#include "Battle/Items/Resources/SimplePickableResource.h"

// A speed-up the human can give to one unit.
class UnitSpeedPickableResource : public SimplePickableResource {
public:
    UnitSpeedPickableResource()
        : SimplePickableResource(ResourceType::UNIT_SPEED, &SoundAndMusic::UnitPromotionSound, 1.f, 1.f,
                                 true) {}
    // The value is accepted but unused; each amount shows frame 15.
    static int SpriteNumberForThisValue([[maybe_unused]] int value) { return 15; }

protected:
    int SpriteNumber(int value) const override { return SpriteNumberForThisValue(value); }
};
