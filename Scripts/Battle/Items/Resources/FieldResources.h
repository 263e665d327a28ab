#pragma once
#include <map>
#include <memory>

#include "Battle/Items/Resources/FieldCell.h"
#include "Battle/Items/Resources/FieldResourcesData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"

// The one field-resource manager of the battle (BattleData::fieldResources): plants, ore and water
// cells, their land tiles, their plant sprites and the regrowth of eaten plants on the battle clock.
class FieldResources : public engine::Behaviour {
public:
    std::shared_ptr<FieldResourcesData> fieldResourcesData;
    std::map<FieldCell, engine::Ref<engine::GameObject>> dictionaryOfPlantObjects;
    std::map<FieldCell, engine::Ref<engine::SpriteRenderer>> dictionaryOfPlantSprites;
    engine::Ref<engine::GameObject> plantsHolderTransform;  // the battle screen's energy-source holder
    const engine::Template* plantPrefab = nullptr;
    std::shared_ptr<const engine::SpriteSheet> plantSpriteArray;
    float timeToReduceNumberOfUnitsTargetedAtResource = 0;

    // A fresh record filled from the level's resources layer (BattleData::tempResourcesArray):
    // 10 low-energy plant, 11 high-energy plant, 20 ore, 30 water, anything else nothing.
    void LoadFieldResourcesFromTempDataArray();

    // After the record is filled, by level creation or the battle loader: plant maps emptied and
    // every resource cell drawn.
    void InitiateWhenFieldResourceDataIsFilled();
    void FillRresourceListArrayAndDrawAllCurrentResources();

    // The amount actually taken (collectors and repairers).
    int GiveThisMuchResourceIfPossible(FieldCell coordinate, ResourceType resourceType,
                                       int numberOfRequiredResource);
    // Refills one cell to full (the regrowth power).
    void TryToRegrowResourceHere(int column, int row);
    void ChangeVisibilityForFieldResourcesAfterClearingCloud(int cloudColumn, int cloudRow);

    void RedrawThisCoordinate(FieldCell coordinate);
    void RedrawAllFieldResources();

    void RegrowPlantsIfTimer();
    void ReduceNumberOfUnitsTargetedAtResourceIfTimer();

    // The frame of plantSpriteArray for a plant cell, from its land class, chess pattern and variation.
    static int PlantSpriteNumber(int landClass, PlantType plantType, int amount, int chess, int variation);
    // The land function code a cell of this kind and amount shows.
    static int LandFunctionForThisCell(ResourceType resourceType, int amount);

    void Update() override;

private:
    bool CellIsInData(int column, int row, const char* what) const;
    // Writes the cell's land function and plant; the land mesh is told when showNow is set.
    void RedrawCell(int column, int row, bool showNow);
    void CreatePlantObject(int column, int row);
    void UpdatePlantObject(int column, int row);
    void DestroyPlantObject(int column, int row);
};
