/*
 * Keeps the amounts in the field's resource cells and makes plants and land tiles show them. A
 * record must be in place first, loaded from the level layer or supplied from outside; initiation
 * then empties the plant maps and draws every resource cell. During an active battle the frame
 * step refills emptied plants and lets targeting counts fade. Taking, refilling and regrowing all
 * change the record first and then pass through RedrawCell, which brings plant, land function and
 * mesh coordinates into line with it.
 */
#include "Battle/Items/Resources/FieldResources.h"

#include <algorithm>
#include <string>

#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "Data/BattleData.h"
#include "Data/FieldGeometry.h"
#include "Data/PlantStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/ResourceStaticData.h"
#include "NamesHolder.h"
#include "ZPositions.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {
// Lets a layer that is missing or smaller than the field be read at any cell; cells outside it
// give the fallback.
int LayerValue(const engine::Grid2D<int>& g, int c, int r, int fallback) {
    return g.InRange(c, r) ? g(c, r) : fallback;
}
}  // namespace

// --- start ---------------------------------------------------------------------------------------

void FieldResources::LoadFieldResourcesFromTempDataArray() {
    fieldResourcesData = std::make_shared<FieldResourcesData>();
    FieldResourcesData& d = *fieldResourcesData;
    const auto& layer = BattleData::tempResourcesArray;
    for (int c = 0; c < FieldResourcesData::numberOfColumns; ++c)
        for (int r = 0; r < FieldResourcesData::numberOfRows; ++r) {
            d.numberOfUnitsTargetedAtThisCell(c, r) = 0;
            // The fallback 99 matches no case, so a cell outside the layer keeps the new record's
            // defaults: no resource, amount 0. It also means the direct layer read under 10 and 11
            // is in range.
            switch (LayerValue(layer, c, r, 99)) {
                case 10:
                case 11: {
                    const PlantType plant = layer(c, r) == 10 ? PlantType::LowEnergy : PlantType::HighEnergy;
                    d.resourceTypeArray(c, r) = ResourceType::ENERGY;
                    d.plantTypeArray(c, r) = plant;
                    d.resourceValue(c, r) = PlantStaticData::GetStartingHealthDefendingOnPlantType(plant);
                    // This time has no effect while the plant has anything left; emptying the
                    // plant later sets a new one.
                    d.timeToRegrowThisCell(c, r) =
                        BattleData::timeSinceRoundStart + PlantStaticData::GetTimeToRechargePlantType(plant);
                    break;
                }
                case 20:
                    d.resourceTypeArray(c, r) = ResourceType::ORE;
                    d.resourceValue(c, r) = ResourceStaticData::maxOreValue;
                    break;
                case 30:
                    d.resourceTypeArray(c, r) = ResourceType::WATER;
                    d.resourceValue(c, r) = ResourceStaticData::maxWaterValue;
                    break;
                default:
                    break;
            }
        }
}

void FieldResources::InitiateWhenFieldResourceDataIsFilled() {
    if (!fieldResourcesData) {
        Log::Write("ERROR! field resources data is null in InitiateWhenFieldResourceDataIsFilled");
        return;
    }
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance()) {
        plantPrefab = catalogue->GetPlantPrefab();
        plantSpriteArray = catalogue->GetPlantSpriteSheet();
    }
    // The holder is looked up again only when the reference no longer leads to a live object.
    if (!plantsHolderTransform.get())
        plantsHolderTransform = NamesHolder::Get(&NamesHolder::battleScreenItemsEnergySourcesHolder);
    // Plants of an earlier start go with their maps.
    for (auto& [cell, plant] : dictionaryOfPlantObjects)
        if (engine::GameObject* g = plant.get()) engine::Destroy(g);
    dictionaryOfPlantObjects.clear();
    dictionaryOfPlantSprites.clear();
    // Comes last because drawing creates plants: it needs the template, the sprite sheet, the
    // holder and the emptied maps.
    FillRresourceListArrayAndDrawAllCurrentResources();
}

void FieldResources::FillRresourceListArrayAndDrawAllCurrentResources() {
    FieldResourcesData& d = *fieldResourcesData;
    // The list is part of the saved record, so a loaded one may already be filled. Rebuilding it
    // from the cell types keeps each plant listed once.
    d.listOfEnergyResourceCoordinatesToRegrow.clear();
    for (int c = 0; c < FieldResourcesData::numberOfColumns; ++c)
        for (int r = 0; r < FieldResourcesData::numberOfRows; ++r) {
            const ResourceType kind = d.resourceTypeArray(c, r);
            if (kind == ResourceType::NULL_) continue;
            // Ore and water cells get empty entries too. RedrawAllFieldResources takes an entry as
            // the sign that a cell has to be drawn even if its type later becomes NULL_.
            dictionaryOfPlantObjects[{c, r}] = nullptr;
            dictionaryOfPlantSprites[{c, r}] = nullptr;
            RedrawCell(c, r, false);
            if (kind == ResourceType::ENERGY) d.listOfEnergyResourceCoordinatesToRegrow.push_back({c, r});
        }
    // One hand-over of the texture coordinates for the whole field.
    if (LandMeshAndUV* land = BattleData::landMeshAndUVScript.get()) land->ShowNewUVs();
}

// --- per frame -----------------------------------------------------------------------------------

void FieldResources::Update() {
    // Both steps below use the record without a check of their own, so this test has to stay ahead
    // of them. Nothing regrows or fades here while the battle is inactive.
    if (!BattleData::battleIsActive || !fieldResourcesData) return;
    RegrowPlantsIfTimer();
    ReduceNumberOfUnitsTargetedAtResourceIfTimer();
}

// Goes through the plant list instead of all cells of the grid. Plants come back at full amount in
// one step, and the mesh gets its new coordinates once after the loop, however many plants
// returned.
void FieldResources::RegrowPlantsIfTimer() {
    FieldResourcesData& d = *fieldResourcesData;
    const float clock = BattleData::timeSinceRoundStart;
    bool changed = false;
    for (const auto& cell : d.listOfEnergyResourceCoordinatesToRegrow) {
        if (cell.size() < 2) continue;
        const int c = cell[0], r = cell[1];
        if (!d.resourceTypeArray.InRange(c, r)) continue;
        // The list is not updated when a cell changes type, so the type is checked again here.
        if (d.resourceTypeArray(c, r) != ResourceType::ENERGY) continue;
        // A half-eaten plant does not regrow; it has to be emptied first. One emptied at clock 100
        // with a recharge time of 30 returns on the first frame after 130. The old time may then
        // stay in the past, as the amount above 0 keeps the cell out.
        if (!(d.timeToRegrowThisCell(c, r) < clock) || d.resourceValue(c, r) > 0) continue;
        d.resourceValue(c, r) =
            PlantStaticData::GetStartingHealthDefendingOnPlantType(d.plantTypeArray(c, r));
        RedrawCell(c, r, false);
        changed = true;
    }
    if (changed)
        if (LandMeshAndUV* land = BattleData::landMeshAndUVScript.get()) land->ShowNewUVs();
}

// Lowers every positive count by one about every 10 seconds of battle clock, so a count of 3 with
// no new additions is gone after three rounds. Zero is the floor.
void FieldResources::ReduceNumberOfUnitsTargetedAtResourceIfTimer() {
    const float clock = BattleData::timeSinceRoundStart;
    if (!(timeToReduceNumberOfUnitsTargetedAtResource < clock)) return;
    timeToReduceNumberOfUnitsTargetedAtResource = clock + 10.f;
    for (int& n : fieldResourcesData->numberOfUnitsTargetedAtThisCell.Data())
        if (n > 0) --n;
}

// --- taking and refilling ------------------------------------------------------------------------

bool FieldResources::CellIsInData(int column, int row, const char* what) const {
    // The record is tested before its grid is touched. Callers pass their own name for the log and
    // give up on false.
    if (!fieldResourcesData) {
        Log::Write(std::string("ERROR! field resources data is null in ") + what);
        return false;
    }
    if (!fieldResourcesData->resourceTypeArray.InRange(column, row)) {
        Log::Write(std::string("ERROR! ") + what + " outside the field: " + std::to_string(column) + ", " +
                   std::to_string(row));
        return false;
    }
    return true;
}

// Takes what is there, up to the request: with 5 left, a request for 8 returns 5 and leaves 0. The
// kind is the caller's word and is not compared with the cell's; it decides whether an emptied
// cell gets a regrowth time.
int FieldResources::GiveThisMuchResourceIfPossible(FieldCell coordinate, ResourceType resourceType,
                                                   int numberOfRequiredResource) {
    const int c = coordinate.column, r = coordinate.row;
    if (!CellIsInData(c, r, "GiveThisMuchResourceIfPossible")) return 0;
    // Asking for nothing (or less) must not fill the cell up.
    if (numberOfRequiredResource <= 0) return 0;
    FieldResourcesData& d = *fieldResourcesData;
    // A reference into the grid, so the subtraction below changes the record itself.
    int& amount = d.resourceValue(c, r);
    // The outer max keeps a negative stored amount from giving a negative result, which would add
    // to the cell.
    const int taken = std::max(0, std::min(numberOfRequiredResource, amount));
    amount -= taken;
    // Only plants get a regrowth time; ore and water stay empty until TryToRegrowResourceHere
    // refills them.
    if (resourceType == ResourceType::ENERGY && amount < 1) {
        amount = 0;
        d.timeToRegrowThisCell(c, r) = BattleData::timeSinceRoundStart +
                                       PlantStaticData::GetTimeToRechargePlantType(d.plantTypeArray(c, r));
    }
    RedrawThisCoordinate(coordinate);
    return taken;
}

// Sets the amount to full whatever was left, without adding to it. The regrowth time can stay as
// it is, because RegrowPlantsIfTimer passes over plants that have something left.
void FieldResources::TryToRegrowResourceHere(int column, int row) {
    if (!CellIsInData(column, row, "TryToRegrowResourceHere")) return;
    FieldResourcesData& d = *fieldResourcesData;
    switch (d.resourceTypeArray(column, row)) {
        case ResourceType::WATER:
            d.resourceValue(column, row) = ResourceStaticData::maxWaterValue;
            break;
        case ResourceType::ORE:
            d.resourceValue(column, row) = ResourceStaticData::maxOreValue;
            break;
        case ResourceType::ENERGY:
            d.resourceValue(column, row) =
                PlantStaticData::GetStartingHealthDefendingOnPlantType(d.plantTypeArray(column, row));
            break;
        default:
            break;
    }
    RedrawThisCoordinate({column, row});
}

// One cloud covers 4 x 4 cells: cloud (2, 3) uncovers columns 8 to 11 and rows 12 to 15. Cells
// beyond the edge of the field are skipped.
void FieldResources::ChangeVisibilityForFieldResourcesAfterClearingCloud(int cloudColumn, int cloudRow) {
    if (!fieldResourcesData) return;
    auto& visible = fieldResourcesData->resourceIsVisibleToPlayer;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const int c = 4 * cloudColumn + i, r = 4 * cloudRow + j;
            if (visible.InRange(c, r)) visible(c, r) = true;
        }
}

// --- drawing -------------------------------------------------------------------------------------

int FieldResources::LandFunctionForThisCell(ResourceType resourceType, int amount) {
    switch (resourceType) {
        case ResourceType::ENERGY:
            // The amount does not matter here, since the plant object shows it by sprite and size.
            return 5;
        case ResourceType::ORE:
            // Empty gives 6, partly used 7, full 9; water below follows the same steps with 10, 11
            // and 13.
            return amount <= 0 ? 6 : amount < ResourceStaticData::maxOreValue ? 7 : 9;
        case ResourceType::WATER:
            return amount <= 0 ? 10 : amount < ResourceStaticData::maxWaterValue ? 11 : 13;
        default:
            return 0;
    }
}

// Each land class has 16 frames, stored in falling order, with the high-energy plants in the upper
// eight. Class 1, high energy, alive, chess 1, variation 1 gives 48 - 16 + 8 + 5 - 1 - 2 = 42. A
// bare plant ignores the variation: class 0, low energy, chess 0 gives 55.
int FieldResources::PlantSpriteNumber(int landClass, PlantType plantType, int amount, int chess,
                                      int variation) {
    const bool bare = amount <= 0;
    return 48 - 16 * landClass + (plantType == PlantType::HighEnergy ? 8 : 0) + (bare ? 7 : 5) - chess -
           (bare ? 0 : 2 * variation);
}

// For a change to a single cell, shown at once. Loops over many cells use RedrawCell with false
// and hand the coordinates over once at the end.
void FieldResources::RedrawThisCoordinate(FieldCell coordinate) {
    if (!CellIsInData(coordinate.column, coordinate.row, "RedrawThisCoordinate")) return;
    RedrawCell(coordinate.column, coordinate.row, true);
}

void FieldResources::RedrawAllFieldResources() {
    if (!fieldResourcesData) return;
    for (int c = 0; c < FieldResourcesData::numberOfColumns; ++c)
        for (int r = 0; r < FieldResourcesData::numberOfRows; ++r) {
            // Plain ground keeps its own variants and pavement; only resource cells and cells
            // that still carry a plant are drawn again.
            if (fieldResourcesData->resourceTypeArray(c, r) == ResourceType::NULL_ &&
                !dictionaryOfPlantObjects.contains({c, r}))
                continue;
            RedrawCell(c, r, false);
        }
    if (LandMeshAndUV* land = BattleData::landMeshAndUVScript.get()) land->ShowNewUVs();
}

// The record must exist and the cell must be in range; callers see to both.
void FieldResources::RedrawCell(int column, int row, bool showNow) {
    FieldResourcesData& d = *fieldResourcesData;
    const ResourceType kind = d.resourceTypeArray(column, row);
    if (kind == ResourceType::ENERGY) {
        // Looking up with [] adds an empty entry if there was none. A plant that could not be
        // created leaves it empty, so the next redraw tries again.
        if (!dictionaryOfPlantObjects[{column, row}].get()) CreatePlantObject(column, row);
        UpdatePlantObject(column, row);
    } else if (kind == ResourceType::NULL_) {
        DestroyPlantObject(column, row);
    }
    // Written before the mesh works out this cell, so that the new code is already in place then.
    if (BattleData::landFunctionArray.InRange(column, row))
        BattleData::landFunctionArray(column, row) =
            LandFunctionForThisCell(kind, d.resourceValue(column, row));
    if (LandMeshAndUV* land = BattleData::landMeshAndUVScript.get()) {
        land->CalculateFinalCoordinateArrayForThisCell(column, row);
        land->ChangeUVArrayAtThisPoint(column, row);
        if (showNow) land->ShowNewUVs();
    }
}

// --- plants --------------------------------------------------------------------------------------

void FieldResources::CreatePlantObject(int column, int row) {
    if (!plantPrefab) return;  // the catalogue logged the missing template
    engine::GameObject* plant = engine::Templates::Instantiate(plantPrefab, plantsHolderTransform.get());
    if (!plant) return;
    // Depth grows with the row, by 0.05 at row 50, so plants in higher rows lie further back.
    plant->transform().SetLocalPosition({FieldGeometry::CellCentre(column), FieldGeometry::CellCentre(row),
                                         row / 1000.f + ZPositions::plantsZ});
    dictionaryOfPlantObjects[{column, row}] = plant;
    dictionaryOfPlantSprites[{column, row}] = plant->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void FieldResources::UpdatePlantObject(int column, int row) {
    engine::GameObject* plant = dictionaryOfPlantObjects[{column, row}].get();
    if (!plant) return;
    const FieldResourcesData& d = *fieldResourcesData;
    const int a = d.resourceValue(column, row);
    const PlantType type = d.plantTypeArray(column, row);
    const int s = PlantStaticData::GetStartingHealthDefendingOnPlantType(type);
    if (engine::SpriteRenderer* sprite = dictionaryOfPlantSprites[{column, row}].get()) {
        const int frame =
            PlantSpriteNumber(LayerValue(BattleData::biomeTypeArray, column, row, 0), type, a,
                              LayerValue(BattleData::landLightOrDarkArrayInAChessPattern, column, row, 0),
                              LayerValue(BattleData::landLightOrDarkVariationArray, column, row, 0));
        // A frame outside the sheet is logged and the former sprite stays; without a sheet nothing
        // is changed or logged.
        if (plantSpriteArray && frame >= 0 && frame < static_cast<int>(plantSpriteArray->size()))
            sprite->sprite = (*plantSpriteArray)[static_cast<std::size_t>(frame)];
        else if (plantSpriteArray)
            Log::Write("ERROR! plant sprite " + std::to_string(frame) + " outside the plant sheet at " +
                       std::to_string(column) + ", " + std::to_string(row));
    }
    engine::Transform& t = plant->transform();
    engine::Vec3 p = t.localPosition();
    if (a > 0) {
        p.z = row / 1000.f + ZPositions::plantsZ;
        // Size runs from just above half to full: with s = 100, a = 100 gives 1, a = 50 gives 0.75
        // and a = 1 gives 0.505.
        const float scale = static_cast<float>(a + s) / (2.f * s);
        t.SetLocalScale({scale, scale, 1});
    } else {
        // The bare plant lies behind everything on the field.
        p.z = 0.999f;
        t.SetLocalScale({1, 1, 1});
    }
    t.SetLocalPosition(p);
}

// Entries are emptied but not erased, so RedrawAllFieldResources still draws the cell after its
// plant is gone.
void FieldResources::DestroyPlantObject(int column, int row) {
    auto it = dictionaryOfPlantObjects.find({column, row});
    if (it != dictionaryOfPlantObjects.end()) {
        if (engine::GameObject* g = it->second.get()) engine::Destroy(g);
        it->second = nullptr;
    }
    auto s = dictionaryOfPlantSprites.find({column, row});
    if (s != dictionaryOfPlantSprites.end()) s->second = nullptr;
}
