/*
 * Configures an ore pickable whose tap credits the full amount held.
 */
#pragma once
#include "Battle/Items/Resources/SimplePickableResource.h"

// A loose lump of ore.
class OrePickableObject : public SimplePickableResource {
public:
    OrePickableObject()
        : SimplePickableResource(ResourceType::ORE, &SoundAndMusic::OreCollection, 1.f, 1.f, false) {}
    static int SpriteNumberForThisValue([[maybe_unused]] int value) {
        // Up to 9 shows frame 3, 10 to 19 show frame 4, and 20 or more shows 5.
        return value <= 9 ? 3 : value < 20 ? 4 : 5;
    }

protected:
    int SpriteNumber(int value) const override { return SpriteNumberForThisValue(value); }
};
