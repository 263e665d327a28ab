/*
 * Keeps the grid of clouded cells and carries out what follows when one of them is cleared. Set-up
 * fills the grid with FULL cells and finds or adds the mesh generator on the scene's cloud object.
 * Clearing a cell empties it, redraws the sky through CloudCurveDataGenerator and the mesh
 * generator, then reveals tiles, resources, stationary items and containers under that cell.
 * Set-up has to run first: with an empty grid a query only logs and answers "clouded", and a
 * clearing request logs and does nothing.
 */
#include "Battle/LandAndCloudGeneration/CloudManager.h"

#include <cmath>

#include "Battle/Items/Item.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/LandAndCloudGeneration/CloudCurveDataGenerator.h"
#include "Battle/LandAndCloudGeneration/CloudMeshAndUVGenerator.h"
#include "Battle/LandAndCloudGeneration/CloudParticle.h"
#include "Data/BattleData.h"
#include "Data/FieldGeometry.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Log;
using engine::Vec3;
using T = CloudCell::CloudType;

// --- life cycle ----------------------------------------------------------------------------------

void CloudManager::InitiateAndCreateInitialClouds(const std::string& methodThatCalledIt) {
    // The catalogue is gone only while the program shuts down: then there are no puffs.
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    cloudParticlePrefab =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::cloudParticlePrefab) : nullptr;
    numberOfCloudColumns = FieldGeometry::numberOfCloudColumns;
    numberOfCloudRows = FieldGeometry::numberOfCloudRows;
    // The static query finds the manager through this reference, so without it every position
    // would be reported as free of cloud.
    if (!BattleData::cloudManager.SameTarget(this)) BattleData::cloudManager = this;
    // The grid takes its size from the two counts set above. A repeated set-up replaces the whole
    // grid, so cells cleared earlier are clouded again.
    CreateCloudCellArrayAndFillItWithDefaultValues();
    CloudCurveDataGenerator::CalculateDataAtStart();

    // Dropped first, so that a repeated set-up in a scene with no cloud object leaves no old
    // generator behind; the redraw below then skips the drawing.
    cloudUVGeneratorScript = nullptr;
    if (engine::GameObject* cloudObject = NamesHolder::Get(&NamesHolder::battleScreenCloudObject)) {
        CloudMeshAndUVGenerator* generator = cloudObject->GetComponent<CloudMeshAndUVGenerator>();
        if (!generator) generator = cloudObject->AddComponent<CloudMeshAndUVGenerator>();
        cloudUVGeneratorScript = generator;
    } else {
        Log::Write("WARNING! no cloud object in the scene, clouds are not drawn; called by " +
                   methodThatCalledIt);
    }
    // The first redraw also builds the cloud mesh, because ShowCorrectSky initialises itself on
    // first use.
    RedrawCloudsAccordingToFilledCloudCellArray();
    isInitiated = true;
}

void CloudManager::CreateCloudCellArrayAndFillItWithDefaultValues() {
    cloudCellArray =
        engine::Grid2D<CloudCell>(numberOfCloudColumns, numberOfCloudRows, CloudCell(T::FULL, 0));
}

// The curves come first because ShowCorrectSky turns the types and rotations held in the grid at
// that moment into texture coordinates.
void CloudManager::RedrawCloudsAccordingToFilledCloudCellArray() {
    CloudCurveDataGenerator::GenerateCloudCurves(cloudCellArray);
    if (CloudMeshAndUVGenerator* generator = cloudUVGeneratorScript.get())
        generator->ShowCorrectSky(cloudCellArray);
}

CloudMeshAndUVGenerator* CloudManager::MeshGenerator() const {
    return cloudUVGeneratorScript.get();
}

// --- queries -------------------------------------------------------------------------------------

bool CloudManager::TrueIfThereIsACloudAtThisLocalCoordinate(Vec3 localPosition) {
    CloudManager* manager = BattleData::cloudManager.get();
    if (!manager) return false;
    return manager->ThereisACloudInThisCloudCoordinate(
        FieldGeometry::CloudCellOfLocalCoordinate(localPosition.x),
        FieldGeometry::CloudCellOfLocalCoordinate(localPosition.y));
}

// The word passed in "what" only starts the log text, so the log tells whether a check or a
// clearing went out of range.
bool CloudManager::CloudCellIsInGrid(int cloudColumn, int cloudRow, const char* what) const {
    if (cloudCellArray.InRange(cloudColumn, cloudRow)) return true;
    Log::Write(std::string("ERROR! ") + what + " outside the cloud grid: " + std::to_string(cloudColumn) +
               ", " + std::to_string(cloudRow));
    return false;
}

// Only FULL counts as cloud. A cell of an edge type such as ONE_SIDE answers false, just like an
// EMPTY one.
bool CloudManager::ThereisACloudInThisCloudCoordinate(int cloudColumn, int cloudRow) {
    if (cloudCellArray.Empty()) {
        Log::Write(std::string("ERROR! cloud cell array is checked while it is still not created ") +
                   (isInitiated ? "True" : "False"));
        return true;
    }
    // Nothing outside the field has been seen.
    if (!CloudCellIsInGrid(cloudColumn, cloudRow, "cloud checked")) return true;
    return cloudCellArray(cloudColumn, cloudRow).cloudType == T::FULL;
}

// --- clearing ------------------------------------------------------------------------------------

void CloudManager::ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(int cloudColumn,
                                                                                   int cloudRow) {
    if (cloudCellArray.Empty()) {
        Log::Write(std::string("ERROR! cloud cell array is cleared while it is still not created ") +
                   (isInitiated ? "True" : "False"));
        return;
    }
    if (!CloudCellIsInGrid(cloudColumn, cloudRow, "cloud cleared")) return;
    // A cell that is no longer FULL stops here, so calling again for the same cell gives no second
    // drop, puff effect or reveal.
    if (cloudCellArray(cloudColumn, cloudRow).cloudType != T::FULL) return;

    if (BattleData::playerInputState == PlayerInputState::MANUALLY_CONTROLLING_UNIT)
        CreatePickableObjectHereWithSomeLowChance(cloudColumn, cloudRow);
    // The grid has to change before the redraw, which reads it, and before the reveal steps,
    // during which a query should no longer find the cell FULL.
    cloudCellArray(cloudColumn, cloudRow) = CloudCell(T::EMPTY, 0);
    RedrawCloudsAccordingToFilledCloudCellArray();
    BattleData::MakeCellsVisibleToPlayer(cloudColumn, cloudRow);
    ShowCloudDisappearingParticleEffect(cloudColumn, cloudRow);
    if (FieldResources* field = BattleData::fieldResources.get())
        field->ChangeVisibilityForFieldResourcesAfterClearingCloud(cloudColumn, cloudRow);
    ChangeVisibleStatusForStationaryItemsAtThisCloudCoordinate(cloudColumn, cloudRow);
    CheckIfThereIsAnUndiscoveredContainerInThisBlock(cloudColumn, cloudRow);
}

// One clearing in five leaves a drop. For a robot player that is 0.2 * 0.4 = 8% ore and 12%
// energy; for an ant player it is water instead of ore; for any other faction the drop stays
// energy. The upper bound of Range is exclusive, so amounts are 1 to 3, but ore is rolled again as
// 1 or 2.
void CloudManager::CreatePickableObjectHereWithSomeLowChance(int cloudColumn, int cloudRow) {
    if (!(engine::Random::value() < 0.2f)) return;
    int value = engine::Random::Range(1, 4);
    ResourceType type = ResourceType::ENERGY;
    if (engine::Random::value() < 0.4f) {
        if (BattleData::humanPlayerFaction == Faction::ROBOT) {
            type = ResourceType::ORE;
            value = engine::Random::Range(1, 3);
        } else if (BattleData::humanPlayerFaction == Faction::ANT) {
            type = ResourceType::WATER;
        }
    }
    // A missing template is logged by the catalogue and there is no drop.
    ManuallyPickableResource::CreatePickableResourceFromItsTemplate(
        type, value,
        {FieldGeometry::CloudCellCentre(cloudColumn), FieldGeometry::CloudCellCentre(cloudRow), -0.5f},
        false);
}

void CloudManager::ShowCloudDisappearingParticleEffect(int cloudCol, int cloudRow) {
    if (!cloudParticlePrefab) return;  // the catalogue said so when it was fetched
    int layer = 0;
    // Puffs share the render layer of the cloud object, or use layer 0 when nothing draws the
    // clouds.
    if (CloudMeshAndUVGenerator* generator = cloudUVGeneratorScript.get())
        layer = generator->gameObject()->renderLayer();
    for (int i = 0; i < numberOfCloudParticlesPerClearedCell; ++i) {
        engine::GameObject* puff = engine::Templates::Instantiate(cloudParticlePrefab);
        // If one puff cannot be made the rest are given up too; the clearing itself goes on.
        if (!puff) return;
        puff->SetRenderLayer(layer);
        CloudParticle* particle = puff->GetComponent<CloudParticle>();
        if (!particle) particle = puff->AddComponent<CloudParticle>();
        // The exclusive upper bound gives sizes 0 to 5, the range of the puff sprites.
        particle->ShowCloud(cloudCol, cloudRow, engine::Random::Range(0, 6));
    }
}

void CloudManager::ChangeVisibleStatusForStationaryItemsAtThisCloudCoordinate(int cloudColumn, int cloudRow) {
    // One cloud cell spans 4 x 4 tiles: cloud cell (2, 5) covers tile columns 8 to 11 and rows 20
    // to 23. An object stored in several of these tiles is asked once for each of them.
    for (int c = 4 * cloudColumn; c <= 4 * cloudColumn + 3; ++c)
        for (int r = 4 * cloudRow; r <= 4 * cloudRow + 3; ++r) {
            if (!BattleData::itemsArray.InRange(c, r)) continue;
            engine::GameObject* object = BattleData::itemsArray(c, r).get();
            if (!object) continue;
            if (Item* item = object->GetComponent<Item>()) item->DesideIfItemShouldChangeVisibilityStatus();
        }
}

// Containers are looked up in their own lists and matched by position, not through the items
// array. Each clearing walks all four lists.
void CloudManager::CheckIfThereIsAnUndiscoveredContainerInThisBlock(int cloudColumn, int cloudRow) {
    for (const BattleData::ObjectList* list :
         {&BattleData::listOfRobotContainers, &BattleData::listOfLightContainers,
          &BattleData::listOfSpeedTimeContainers, &BattleData::listOfResourceContainers}) {
        // A container's discovery may change the lists.
        const BattleData::ObjectList copy = *list;
        for (const auto& ref : copy)
            if (engine::GameObject* container = ref.get())
                CheckIfThisContainerIsDiscovered(container, cloudColumn, cloudRow);
    }
}

void CloudManager::CheckIfThisContainerIsDiscovered(engine::GameObject* container, int cloudColumn,
                                                    int cloudRow) {
    Item* item = container ? container->GetComponent<Item>() : nullptr;
    // A container that is already visible is left alone, so its discovery code does not run again
    // when another call reaches it.
    if (!item || !item->itemData || item->itemData->isCurrentlyVisibleByPlayer) return;
    const Vec3 p = container->transform().localPosition();
    if (FieldGeometry::CloudCellOfLocalCoordinate(p.x) != cloudColumn ||
        FieldGeometry::CloudCellOfLocalCoordinate(p.y) != cloudRow)
        return;
    // Set before the call below, so that if discovery leads back here for the same container, the
    // check above ends it.
    item->itemData->isCurrentlyVisibleByPlayer = true;
    item->DoStuffWhenItemBecomesVisibleToPlayer();
}
