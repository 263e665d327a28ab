#pragma once
#include <vector>

#include "Data/Enums.h"
#include "Data/FieldGeometry.h"
#include "Data/PlantStaticData.h"
#include "engine/core/Grid2D.h"
#include "engine/io/NrbfArray.h"

// The field's resource cells, written whole with the battle save. Every grid is 112 x 112, [column, row].
struct FieldResourcesData {
    static constexpr int numberOfColumns = FieldGeometry::numberOfColumns;
    static constexpr int numberOfRows = FieldGeometry::numberOfRows;

    engine::Grid2D<ResourceType> resourceTypeArray;  // NULL, ENERGY (plant), ORE or WATER
    engine::Grid2D<PlantType> plantTypeArray;        // of an energy cell
    engine::Grid2D<float> timeToRegrowThisCell;      // battle clock after which an emptied plant regrows
    engine::Grid2D<int> resourceValue;               // amount left
    engine::Grid2D<int> numberOfUnitsTargetedAtThisCell;
    engine::Grid2D<bool> resourceIsVisibleToPlayer;                           // uncovered from the clouds
    std::vector<engine::Array<int>> listOfEnergyResourceCoordinatesToRegrow;  // {column, row} of every plant

    FieldResourcesData()
        : resourceTypeArray(numberOfColumns, numberOfRows, ResourceType::NULL_),
          plantTypeArray(numberOfColumns, numberOfRows, PlantType::LowEnergy),
          timeToRegrowThisCell(numberOfColumns, numberOfRows, 0.f),
          resourceValue(numberOfColumns, numberOfRows, 0),
          numberOfUnitsTargetedAtThisCell(numberOfColumns, numberOfRows, 0),
          resourceIsVisibleToPlayer(numberOfColumns, numberOfRows, false) {}

    bool operator==(const FieldResourcesData&) const = default;
};

constexpr const char* NrbfName(FieldResourcesData*) {
    return "FieldResourcesData";
}

template <class Ar>
void Bind(Ar& ar, FieldResourcesData& v) {
    ar("resourceTypeArray", v.resourceTypeArray);
    ar("plantTypeArray", v.plantTypeArray);
    ar("timeToRegrowThisCell", v.timeToRegrowThisCell);
    ar("resourceValue", v.resourceValue);
    ar("numberOfUnitsTargetedAtThisCell", v.numberOfUnitsTargetedAtThisCell);
    ar("resourceIsVisibleToPlayer", v.resourceIsVisibleToPlayer);
    ar("listOfEnergyResourceCoordinatesToRegrow", v.listOfEnergyResourceCoordinatesToRegrow);
}
