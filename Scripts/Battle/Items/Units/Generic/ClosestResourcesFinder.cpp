/*
 * Ranks the field's cells by distance from a base and answers which of them a unit should go to.
 * Initiate turns the base's position into a cell and then sorts the cells by kind; the queries
 * walk those ready lists and check stock, visibility and crowding in the live field data. So the
 * order stays fixed while the answers can change from call to call. A query made before Initiate,
 * or without field data, gives FieldCell::None().
 */
#include "Battle/Items/Units/Generic/ClosestResourcesFinder.h"

#include <algorithm>
#include <cmath>

#include "Battle/Items/Resources/FieldResources.h"
#include "Data/BattleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {
const FieldResourcesData* FieldData() {
    FieldResources* f = BattleData::fieldResources.get();
    return f ? f->fieldResourcesData.get() : nullptr;
}
}  // namespace

// The base's cell has to be set before the lists are built, since distances are counted from
// thisCol and thisRow. A base that moved would need this call again.
void ClosestResourcesFinder::Initiate() {
    const engine::Vec3 p = gameObject()->transform().localPosition();
    thisLocalPosV2 = {p.x, p.y};
    // Position 0 falls in cell 56: x = -10.5 gives 45.5, and the cast drops the fraction, leaving
    // column 45.
    thisCol = static_cast<int>(p.x + 56);
    thisRow = static_cast<int>(p.y + 56);
    basePosV2Int = {thisCol, thisRow};
    uniqueTimerShift = engine::Random::value();
    CreateArraysOfSortedDictionariesOfResources();
}

void ClosestResourcesFinder::Update() {
    // Only the rhythm is kept: the order is computed once, at initiation.
    const float now = BattleData::timeSinceRoundStart;
    // At time 10 with a shift of 0.4 the next mark is 11.4. The random shift keeps several bases
    // from falling into step.
    if (timeToUpdateResourcesDictionary < now) timeToUpdateResourcesDictionary = now + 1 + uniqueTimerShift;
}

void ClosestResourcesFinder::CreateArraysOfSortedDictionariesOfResources() {
    // Emptied first, so that a second call does not append behind the old lists. One list is added
    // per kind, even an empty one, because queries use the kind's number as the index.
    arrayOfSortedResourceDictionaries.clear();
    for (int t = 0; t < EnumCount<ResourceType>; ++t)
        arrayOfSortedResourceDictionaries.push_back(
            GetSortedDictionaryOfThisResourceType(static_cast<ResourceType>(t)));
}

// Counted in cells, not in exact positions: 3 columns and 4 rows away gives 5.
float ClosestResourcesFinder::DistanceFromBaseCell(FieldCell cell) const {
    const float dc = static_cast<float>(cell.column - thisCol), dr = static_cast<float>(cell.row - thisRow);
    return std::sqrt(dc * dc + dr * dr);
}

std::vector<std::pair<FieldCell, float>> ClosestResourcesFinder::GetSortedDictionaryOfThisResourceType(
    ResourceType resourceType) const {
    std::vector<std::pair<FieldCell, float>> cells;
    if (resourceType != ResourceType::ENERGY && resourceType != ResourceType::WATER &&
        resourceType != ResourceType::ORE)
        return cells;
    const FieldResourcesData* d = FieldData();
    // If the field is not there yet the list comes out empty and stays so until the lists are
    // built again.
    if (!d) return cells;
    for (int c = 0; c < d->resourceTypeArray.Columns(); ++c)
        for (int r = 0; r < d->resourceTypeArray.Rows(); ++r)
            if (d->resourceTypeArray(c, r) == resourceType)
                cells.emplace_back(FieldCell{c, r}, DistanceFromBaseCell({c, r}));
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return cells;
}

FieldCell ClosestResourcesFinder::GetClosestResourceWithNotTooManyUnitsTargetedAtIt(
    ResourceType resourceType, bool trueIfRequireVisible) const {
    const auto t = static_cast<std::size_t>(resourceType);
    const FieldResourcesData* d = FieldData();
    // The size test covers a finder that was never initiated as well as a kind outside the enum's
    // range.
    if (!d || t >= arrayOfSortedResourceDictionaries.size()) return FieldCell::None();
    for (const auto& [cell, distance] : arrayOfSortedResourceDictionaries[t]) {
        (void)distance;
        // A damaged save can bring grids of another size.
        if (!d->resourceValue.InRange(cell.column, cell.row) ||
            !d->resourceIsVisibleToPlayer.InRange(cell.column, cell.row) ||
            !d->numberOfUnitsTargetedAtThisCell.InRange(cell.column, cell.row))
            continue;
        // Used-up cells stay in the sorted list, so they have to be passed over here.
        if (d->resourceValue(cell.column, cell.row) < 1) continue;
        if (trueIfRequireVisible && !d->resourceIsVisibleToPlayer(cell.column, cell.row)) continue;
        // With 4 units aimed at a cell it can still be chosen; with 5 the walk goes on to the next
        // nearest.
        if (d->numberOfUnitsTargetedAtThisCell(cell.column, cell.row) > maxUnitsTargetedAtOneCell) continue;
        return cell;
    }
    return FieldCell::None();
}

FieldCell ClosestResourcesFinder::GetClosestResourceFromListOfResources(
    const std::vector<ResourceType>& resourceTypeList, bool trueIfRequireVisible) const {
    FieldCell best = FieldCell::None();
    // A starting bound: a cell at this distance or beyond is never chosen.
    float bestDistance = 777;
    for (ResourceType t : resourceTypeList) {
        const FieldCell cell = GetClosestResourceWithNotTooManyUnitsTargetedAtIt(t, trueIfRequireVisible);
        if (cell.IsNone()) continue;
        const float distance = DistanceFromBaseCell(cell);
        // The strict comparison lets the kind named earlier in the list win when two cells are
        // equally far.
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}
