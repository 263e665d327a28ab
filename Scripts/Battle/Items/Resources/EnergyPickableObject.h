/*
 * Sets the shared pickable up for energy and picks its sprite by amount.
 */
#pragma once
#include "Battle/Items/Resources/SimplePickableResource.h"

// A loose lump of energy.
class EnergyPickableObject : public SimplePickableResource {
public:
    EnergyPickableObject()
        : SimplePickableResource(ResourceType::ENERGY, &SoundAndMusic::GemCollection, 0.4f, 0.7f, false) {}
    // 9 gives 0, 10 and 19 give 1, 20 gives 2.
    static int SpriteNumberForThisValue([[maybe_unused]] int value) {
        return value < 10 ? 0 : value < 20 ? 1 : 2;
    }

protected:
    int SpriteNumber(int value) const override { return SpriteNumberForThisValue(value); }
};
