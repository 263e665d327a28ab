/*
 * Configures a water pickable whose tap credits the full amount, with its sound at pitch 1.5.
 */
#pragma once
#include "Battle/Items/Resources/SimplePickableResource.h"

// A loose drop of water.
class WaterPickableObject : public SimplePickableResource {
public:
    WaterPickableObject()
        : SimplePickableResource(ResourceType::WATER, &SoundAndMusic::WaterCollection, 1.f, 1.5f, false) {}
    static int SpriteNumberForThisValue([[maybe_unused]] int value) {
        // 9 shows frame 6, 10 shows 7 and 20 shows 8.
        return value < 10 ? 6 : value < 20 ? 7 : 8;
    }

protected:
    int SpriteNumber(int value) const override { return SpriteNumberForThisValue(value); }
};
