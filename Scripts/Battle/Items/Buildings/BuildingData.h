#pragma once
#include "Battle/Items/ItemData.h"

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

    BuildingData() { BuildingData::SetDataToDefaultValues(); }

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
