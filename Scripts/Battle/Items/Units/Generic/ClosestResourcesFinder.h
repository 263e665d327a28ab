#pragma once
#include <utility>
#include <vector>

#include "Battle/Items/Resources/FieldCell.h"
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The resource cells of each kind in order of distance from a base, built once when the base is
// initiated: the full-field scan is paid once per base, and each question walks the ready order until
// it meets a cell that still holds something and is not crowded.
class ClosestResourcesFinder : public engine::Behaviour {
public:
    // More units than this aimed at a cell and it is passed over.
    static constexpr int maxUnitsTargetedAtOneCell = 4;

    // By ResourceType: cells with their distance from the base's cell, nearest first; equal distances
    // keep the scan order (column by column, rows ascending). Only ENERGY, WATER and ORE are filled.
    std::vector<std::vector<std::pair<FieldCell, float>>> arrayOfSortedResourceDictionaries;
    float timeToCalculateClosestUnits = 0;
    int thisCol = 0;
    int thisRow = 0;
    FieldCell basePosV2Int;
    engine::Vec2 thisLocalPosV2;
    float timeToUpdateResourcesDictionary = 0;
    float uniqueTimerShift = 0;

    void Initiate();
    void Update() override;

    // The nearest cell of the kind holding at least 1, visible to the player if asked, with at most
    // maxUnitsTargetedAtOneCell units aimed at it; FieldCell::None() if there is none.
    FieldCell GetClosestResourceWithNotTooManyUnitsTargetedAtIt(ResourceType resourceType,
                                                                bool trueIfRequireVisible) const;
    // The nearest of the answers for each kind of the list.
    FieldCell GetClosestResourceFromListOfResources(const std::vector<ResourceType>& resourceTypeList,
                                                    bool trueIfRequireVisible) const;

    void CreateArraysOfSortedDictionariesOfResources();
    std::vector<std::pair<FieldCell, float>> GetSortedDictionaryOfThisResourceType(
        ResourceType resourceType) const;

private:
    float DistanceFromBaseCell(FieldCell cell) const;
};
