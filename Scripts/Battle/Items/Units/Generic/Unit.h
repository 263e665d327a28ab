#pragma once
#include <memory>

#include "Battle/Items/Item.h"
#include "Battle/Items/Units/Generic/UnitData.h"

// Every moving thing on the field. unitData and itemData are one record. The state machine, movement
// and sprites extend this class; the battle state already calls the operations declared here.
class Unit : public Item {
public:
    std::shared_ptr<UnitData> unitData;
    ObjectRef homeBase;
    ObjectRef targetEnemyBuilding;
    ObjectRef targetEnemyUnit;

    void CreateItemDataAndSetItToDefaultValues() override {
        unitData = std::make_shared<UnitData>();
        itemData = unitData;
    }

    // Re-reads the unit's purpose level and the parameters that follow from it; the unit core fills it.
    virtual void UpdateUnitLevelAndUnitParameters() {}
};
