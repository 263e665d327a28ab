#pragma once
#include <memory>

#include "Battle/Items/Buildings/BuildingData.h"
#include "Battle/Items/Item.h"

// A building on a 2 x 2 block of cells. The record is shared: buildingData and itemData are one object.
// The rest of the building's behaviour (repair, change of hands, panels) extends this class.
class Building : public Item {
public:
    std::shared_ptr<BuildingData> buildingData;

    void CreateItemDataAndSetItToDefaultValues() override {
        buildingData = std::make_shared<BuildingData>();
        itemData = buildingData;
    }
};
