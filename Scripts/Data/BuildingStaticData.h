#pragma once
#include "Data/Enums.h"
#include "Data/StaticDataGrid.h"

// Building health by type and building level; every type shares the same row.
class BuildingStaticData {
public:
    static constexpr int numberOfBuildingTypes = EnumCount<BuildingType>;
    static constexpr int numberOfBuildingLevels = 8;

    // [BuildingType, level 0..7]
    static constexpr StaticDataGrid<int, numberOfBuildingTypes, numberOfBuildingLevels> buildingHealthArray =
        [] {
            StaticDataGrid<int, numberOfBuildingTypes, numberOfBuildingLevels> grid;
            for (std::size_t type = 0; type < numberOfBuildingTypes; ++type)
                grid.SetRow(type, {300, 600, 1200, 2400, 4000, 6000, 8000, 10000});
            return grid;
        }();
};
