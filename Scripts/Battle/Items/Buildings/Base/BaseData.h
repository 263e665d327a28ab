/*
 * Keeps the state of one base and binds it by name: upgrade levels, the production queue with its
 * timer, the turret type and the contents of the build slots. The two slot arrays start with six
 * entries, while maxNumberOfButtons says how many of them count.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "Battle/Items/Buildings/BuildingData.h"
#include "engine/io/NrbfArray.h"

struct BaseData : BuildingData {
    engine::Array<int> levelOfBaseUpgradesArray;  // by BaseUpgradeType
    // Slot indices, not unit types, with the oldest order first. A slot appears once per unit
    // ordered: {2, 0, 2} is two units from slot 2 with one from slot 0 between them.
    std::vector<int> listOfButtonPositionsThatAreQueuedForProduction;
    bool buildingIsProducingUnit = false;
    float productionTimer = 0;
    int maxNumberOfButtons = 1;
    ArtifactType turretType = ArtifactType::NULL_;
    engine::Array<UnitType> arrayOfChosenUnitTypes;
    engine::Array<ArtifactType> arrayOfChosenArtifactTypes;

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
        // The smaller bound keeps the loop inside the array when the slot count exceeds its
        // length.
        const int used =
            std::min<int>(maxNumberOfButtons, static_cast<int>(arrayOfChosenArtifactTypes.size()));
        for (int i = 0; i < used; ++i)
            if (arrayOfChosenArtifactTypes[static_cast<std::size_t>(i)] == artifactType) return true;
        return false;
    }
};

constexpr const char* NrbfName(BaseData*) {
    return "BaseData";
}

template <class Ar>
void Bind(Ar& ar, BaseData& v) {
    ar("levelOfBaseUpgradesArray", v.levelOfBaseUpgradesArray);
    ar("listOfButtonPositionsThatAreQueuedForProduction", v.listOfButtonPositionsThatAreQueuedForProduction);
    ar("buildingIsProducingUnit", v.buildingIsProducingUnit);
    ar("productionTimer", v.productionTimer);
    ar("maxNumberOfButtons", v.maxNumberOfButtons);
    ar("turretType", v.turretType);
    ar("arrayOfChosenUnitTypes", v.arrayOfChosenUnitTypes);
    ar("arrayOfChosenArtifactTypes", v.arrayOfChosenArtifactTypes);
    // The cast picks the overload for the parent's fields; without it this function would call
    // itself endlessly.
    Bind(ar, static_cast<BuildingData&>(v));
}
