#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "Menu/GlobalMap/Sandbox/SandboxMapEditorBrush.h"
#include "engine/io/Image.h"

// Page 3 of the sandbox editor: plants, water and ore painted into "Resources.png", never within 4
// cells of a base or spawn point; opening it clears the ground around the bases.
class SandboxMapEditor3 : public SandboxMapEditorBrush {
public:
    enum class SelectionOptions : int32_t { RESOURCE = 0, DELETE_BUTTON = 1 };
    // Below this brush coefficient every cell under the brush is painted at once; above, about 3 %
    // of them each frame.
    static constexpr float solidBrushBelowCoefficient = 0.13f;
    static constexpr float sprinkleChancePerFrame = 0.03f;
    static constexpr float distanceKeptFromMarkers = 4;

    engine::Image map99LandTypeTexture;
    engine::Image map99BuildingsTexture;
    engine::Image map99BugSpawnTexture;
    engine::Image map99ResourcesTexture;
    SandboxMapUV* sandboxResourcesUV = nullptr;
    // light energy, dark energy, water, ore, delete
    std::array<engine::Ref<engine::GameObject>, 5> buttonsArray;
    engine::Ref<engine::GameObject> selectionFrame;
    engine::Ref<engine::GameObject> buildingAndBugSpawnObjectsHolder;
    engine::Grid2D<int> landTypeArray{112, 112, 0};
    engine::Grid2D<int> buildingFactionArray{112, 112, 99};
    engine::Grid2D<int> bugSpawnArray{112, 112, 99};
    engine::Grid2D<int> resourcesArray{112, 112, 4};
    int mapResourceIDSelected = 0;
    SelectionOptions whatIsSelected = SelectionOptions::RESOURCE;

    void Initiate();
    void DeleteResourcesNearBuildings();
    void DeleteResourcesNearThisCoordinate(int column, int row);
    void ClearResourceArraysAtThisPoint(FieldCell coordinate);
    void DrawCurrentVersionOfLandArray();
    void DrawCurrentVersionOfResourcesArray();
    void DrawAllBuildingsAndSpawnPointsAccordingToDataArrays();
    void ClickOnLightEnergy();
    void ClickOnDarkEnergy();
    void ClickOnWater();
    void ClickOnOre();
    void ClickOnDeleteButton();
    void ClickOnButton(int buttonNumber);
    void DrawAtThisPosition(FieldCell brushFieldCoordinate) override;
    bool ThisCoordinateIsCloseToExistingBuildingsOrSpawns(FieldCell coordinate) const;
    void SaveChangesToFile();
    void ClickForward();
    void ClickBack();

    static SandboxMapEditor3* OfTheScene();

protected:
    engine::Grid2D<int>& PaintedGrid() override { return resourcesArray; }
    void RedrawAfterUndo() override { DrawCurrentVersionOfResourcesArray(); }

private:
    // The cells holding a base or a spawn point, gathered when the page opens.
    std::vector<FieldCell> markerCells;
};
