#pragma once
#include "Battle/Items/Units/Generic/ResourceCollectorUnit.h"

// The energy loader of either faction: gathers from plants.
class EnergyCollector : public ResourceCollectorUnit {
public:
    void CreateItemDataAndSetItToDefaultValues() override {
        ResourceCollectorUnit::CreateItemDataAndSetItToDefaultValues();
        CarryThisKind(ResourceType::ENERGY);
    }
};
