#pragma once
#include <memory>

#include "Battle/Items/Buildings/Base/BaseData.h"
#include "Battle/Items/Buildings/Building.h"

// A producing base. baseData, buildingData and itemData are one record. Production, upgrades and the
// panel extend this class; the battle state already calls the operations declared here.
class BaseScript : public Building {
public:
    std::shared_ptr<BaseData> baseData;

    void CreateItemDataAndSetItToDefaultValues() override {
        baseData = std::make_shared<BaseData>();
        buildingData = baseData;
        itemData = baseData;
    }

    // Recolours the production buttons by what the owner can afford; the production panel fills it.
    virtual void RefreshBotProductionButtonsColor() {}
};
