/*
 * Differs from the shared collector only in its cargo, which is set after the base class has
 * applied its defaults.
 */
#pragma once
#include "Battle/Items/Units/Generic/ResourceCollectorUnit.h"

// The robots' ore miner.
class MinerUnit : public ResourceCollectorUnit {
public:
    void CreateItemDataAndSetItToDefaultValues() override {
        ResourceCollectorUnit::CreateItemDataAndSetItToDefaultValues();
        CarryThisKind(ResourceType::ORE);
    }
};
