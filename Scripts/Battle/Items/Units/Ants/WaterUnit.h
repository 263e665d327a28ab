/*
 * Fills in the general collector's default data, then sets water as the kind to carry.
 */
#pragma once
#include "Battle/Items/Units/Generic/ResourceCollectorUnit.h"

// The ants' water carrier.
class WaterUnit : public ResourceCollectorUnit {
public:
    void CreateItemDataAndSetItToDefaultValues() override {
        ResourceCollectorUnit::CreateItemDataAndSetItToDefaultValues();
        CarryThisKind(ResourceType::WATER);
    }
};
