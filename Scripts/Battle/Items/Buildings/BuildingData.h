/*
 * Holds the state of one building on top of the general item state, and describes it field by
 * field to an archive.
 */
#pragma once
#include "Battle/Items/ItemData.h"

/* A new field needs its default both here and in SetDataToDefaultValues, and a line in Bind if it
   is to pass through the archive. */
struct BuildingData : ItemData {
    bool isBuilt = false;
    bool panelIsShown = false;
    bool buildingIsBeingReparedRightNow = false;
    BuildingType buildingType = BuildingType::BASE;
    bool buildingSpriteIsActivatedAndRed = false;
    int module0ID = 999;
    int module1ID = 999;
    int buildingShouldShowThatItHasReceivedThisMuchEnergy = 0;
    int buildingShouldShowThatItHasReceivedThisMuchOre = 0;
    int buildingShouldShowThatItHasReceivedThisMuchWater = 0;
    float timeToShowOre = 0;
    float timeToShowEnergy = 0;
    float timeToShowWater = 0;
    int buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer = 0;

    /* The qualified name spells out which version runs: during this constructor an override in a
       derived type could not be reached anyway, so a derived type has to set its own defaults. */
    BuildingData() { BuildingData::SetDataToDefaultValues(); }

    /* Resets the item part first, then every field declared here, so a record that has been in use
       goes back to the state of a new one. */
    void SetDataToDefaultValues() override {
        ItemData::SetDataToDefaultValues();
        isBuilt = false;
        panelIsShown = false;
        buildingIsBeingReparedRightNow = false;
        buildingType = BuildingType::BASE;
        buildingSpriteIsActivatedAndRed = false;
        module0ID = 999;
        module1ID = 999;
        buildingShouldShowThatItHasReceivedThisMuchEnergy = 0;
        buildingShouldShowThatItHasReceivedThisMuchOre = 0;
        buildingShouldShowThatItHasReceivedThisMuchWater = 0;
        timeToShowOre = 0;
        timeToShowEnergy = 0;
        timeToShowWater = 0;
        buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer = 0;
    }
};

/* The pointer parameter is never read; its type alone selects the overload, so a null pointer will
   do. */
constexpr const char* NrbfName(BuildingData*) {
    return "BuildingData";
}

/* Each field goes to the archive under a text key equal to its member name. Renaming a member
   leaves the key as it was unless the string is edited too. */
template <class Ar>
void Bind(Ar& ar, BuildingData& v) {
    ar("isBuilt", v.isBuilt);
    ar("panelIsShown", v.panelIsShown);
    ar("buildingIsBeingReparedRightNow", v.buildingIsBeingReparedRightNow);
    ar("buildingType", v.buildingType);
    ar("buildingSpriteIsActivatedAndRed", v.buildingSpriteIsActivatedAndRed);
    ar("module0ID", v.module0ID);
    ar("module1ID", v.module1ID);
    ar("buildingShouldShowThatItHasReceivedThisMuchEnergy",
       v.buildingShouldShowThatItHasReceivedThisMuchEnergy);
    ar("buildingShouldShowThatItHasReceivedThisMuchOre", v.buildingShouldShowThatItHasReceivedThisMuchOre);
    ar("buildingShouldShowThatItHasReceivedThisMuchWater",
       v.buildingShouldShowThatItHasReceivedThisMuchWater);
    ar("timeToShowOre", v.timeToShowOre);
    ar("timeToShowEnergy", v.timeToShowEnergy);
    ar("timeToShowWater", v.timeToShowWater);
    ar("buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer",
       v.buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer);
    /* The cast selects the overload for the item part; passing v itself would pick this same
       function again and recurse without end. */
    Bind(ar, static_cast<ItemData&>(v));
}
