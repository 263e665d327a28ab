#pragma once
#include <algorithm>
#include <vector>

#include "Battle/Items/Buildings/BuildingData.h"

struct BaseData : BuildingData {
    std::vector<int> levelOfBaseUpgradesArray;  // by BaseUpgradeType
    std::vector<int> listOfButtonPositionsThatAreQueuedForProduction;
    bool buildingIsProducingUnit = false;
    float productionTimer = 0;
    int maxNumberOfButtons = 1;
    ArtifactType turretType = ArtifactType::NULL_;
    std::vector<UnitType> arrayOfChosenUnitTypes;
    std::vector<ArtifactType> arrayOfChosenArtifactTypes;

    BaseData() { BaseData::SetDataToDefaultValues(); }

    void SetDataToDefaultValues() override {
        BuildingData::SetDataToDefaultValues();
        levelOfBaseUpgradesArray = {0, 0, 0};
        listOfButtonPositionsThatAreQueuedForProduction.clear();
        buildingIsProducingUnit = false;
        productionTimer = 0;
        maxNumberOfButtons = 1;
        turretType = ArtifactType::NULL_;
        arrayOfChosenUnitTypes.assign(6, UnitType::NULL_);
        arrayOfChosenArtifactTypes.assign(6, ArtifactType::NULL_);
    }

    // The artifact sits in one of the slots in use (only the first maxNumberOfButtons count).
    bool HoldsThisArtifactInAUsedSlot(ArtifactType artifactType) const {
        const int used =
            std::min<int>(maxNumberOfButtons, static_cast<int>(arrayOfChosenArtifactTypes.size()));
        for (int i = 0; i < used; ++i)
            if (arrayOfChosenArtifactTypes[static_cast<std::size_t>(i)] == artifactType) return true;
        return false;
    }
};
