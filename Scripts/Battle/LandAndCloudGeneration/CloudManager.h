#pragma once
#include <string>

#include "Battle/LandAndCloudGeneration/CloudCell.h"
#include "engine/core/Component.h"
#include "engine/core/Grid2D.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

class CloudMeshAndUVGenerator;

// The fog of war: 28 x 28 cloud cells of 4 x 4 tiles. A cell is cleared for good when one of the
// human's items reaches it, which reveals what stands under it. The battle reaches it through
// BattleData::cloudManager.
class CloudManager : public engine::Behaviour {
public:
    bool isInitiated = false;

private:
    const engine::Template* cloudParticlePrefab = nullptr;
    engine::Ref<CloudMeshAndUVGenerator> cloudUVGeneratorScript;

public:
    engine::Grid2D<CloudCell> cloudCellArray;  // [cloud column, cloud row]
    int numberOfCloudColumns = 28;
    int numberOfCloudRows = 28;

    static constexpr int numberOfCloudParticlesPerClearedCell = 12;

    void InitiateAndCreateInitialClouds(const std::string& methodThatCalledIt);
    void CreateCloudCellArrayAndFillItWithDefaultValues();
    void RedrawCloudsAccordingToFilledCloudCellArray();

    // False when there is no cloud manager; otherwise whether the position's cloud cell is clouded.
    static bool TrueIfThereIsACloudAtThisLocalCoordinate(engine::Vec3 localPosition);
    bool ThereisACloudInThisCloudCoordinate(int cloudColumn, int cloudRow);
    void ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(int cloudColumn, int cloudRow);

    void CreatePickableObjectHereWithSomeLowChance(int cloudColumn, int cloudRow);
    void ShowCloudDisappearingParticleEffect(int cloudCol, int cloudRow);
    void ChangeVisibleStatusForStationaryItemsAtThisCloudCoordinate(int cloudColumn, int cloudRow);
    void CheckIfThereIsAnUndiscoveredContainerInThisBlock(int cloudColumn, int cloudRow);
    void CheckIfThisContainerIsDiscovered(engine::GameObject* container, int cloudColumn, int cloudRow);

    CloudMeshAndUVGenerator* MeshGenerator() const;

private:
    bool CloudCellIsInGrid(int cloudColumn, int cloudRow, const char* what) const;
};
