/*
 * Configures a pickable whose tap credits one UNIT_PROMOTION, even after merging has raised its
 * amount.
 */
#pragma once
#include "Battle/Items/Resources/SimplePickableResource.h"

// A promotion the human can give to one unit.
class UnitPromotionPickableResource : public SimplePickableResource {
public:
    UnitPromotionPickableResource()
        : SimplePickableResource(ResourceType::UNIT_PROMOTION, &SoundAndMusic::UnitPromotionSound, 1.f, 1.f,
                                 true) {}
    // One frame serves every amount, unlike the ore and water sprites.
    static int SpriteNumberForThisValue([[maybe_unused]] int value) { return 12; }

protected:
    int SpriteNumber(int value) const override { return SpriteNumberForThisValue(value); }
};
