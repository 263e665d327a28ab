#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "Battle/Items/Resources/FieldCell.h"
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Grid2D.h"
#include "engine/io/Image.h"

namespace engine {
class TextLabel;
}
class SandboxCanvasZoom;
class SandboxMapUV;

// Page 2 of the sandbox editor: ant, robot and neutral bases and bug spawn points, one tap each, into
// "Buildings.png" and "TurretDefenceBugSpawn.png", written after every tap. A base goes on the even
// 2 x 2 block the level loader makes of it; markers keep at least 9 cells apart.
class SandboxMapEditor2 : public engine::Behaviour {
public:
    enum class SelectionOptions : int32_t { FACTION = 0, BUG_SPAWN = 1, DELETE_BUTTON = 2 };
    static constexpr float minimumDistanceBetweenMarkers = 9;
    static constexpr float deleteRadius = 12;
    static constexpr int undoDepth = 16;

    engine::Image map99LandTypeTexture;
    engine::Image map99BuildingsTexture;
    engine::Image map99BugSpawnTexture;
    SandboxMapUV* sandboxMapUV = nullptr;
    SandboxCanvasZoom* canvas = nullptr;
    std::array<engine::Ref<engine::GameObject>, 5> buttonsArray;  // ant, robot, neutral, spawn, delete
    engine::Ref<engine::GameObject> selectionFrame;
    engine::Ref<engine::GameObject> buildingAndBugSpawnObjectsHolder;
    engine::TextLabel* battleTypeTextMesh = nullptr;
    engine::Ref<engine::GameObject> undoButton;
    engine::Grid2D<int> landTypeArray{112, 112, 0};
    engine::Grid2D<int> buildingFactionArray{112, 112, 99};
    engine::Grid2D<int> bugSpawnArray{112, 112, 99};
    Faction factionSelected = Faction::ANT;
    SelectionOptions whatIsSelected = SelectionOptions::FACTION;
    BattleType thisLevelBattleType = BattleType::NO_ENEMIES;

    void Initiate();
    void FillLayerArraysForTheMap();
    void DrawCurrentVersionOfLandArray();
    void RedrawAllBuildingsAndSpawnPointsAccordingToDataArrays();
    void ClickOnAnts();
    void ClickOnRobots();
    void ClickOnNeutralBase();
    void ClickOnBugSpawn();
    void ClickOnDeleteButton();
    void ClickOnButton(int buttonNumber);
    void DrawingAreaClicked();
    void ConvertMousePositionToCanvasPositionAndPlaceItem();
    void FillDataArrayAfterClickOnTheMap(FieldCell coordinate);
    bool ThisCoordinateIsCloseToExistingBuildingsOrSpawns(FieldCell coordinate) const;
    void ClearArraysAtThisPoint(FieldCell coordinate);
    void PlaceThisBuilding(Faction faction, int column, int row);
    void PlaceBugSpawn(int column, int row);
    void SaveChangesToFile();
    void CalculateBattleTypeByAnalyzingNumberOfBasesAndShowMessage();
    void ClickForward();
    void ClickBack();
    // Puts back the bases and spawn points as they were before the last tap that changed them.
    void ClickOnUndo();
    bool CanUndo() const { return !undoStack.empty(); }

    // The cell of a base's block for a tapped cell: the even anchor the loader rounds a pixel to,
    // kept on the field.
    static FieldCell BaseAnchorForTappedCell(FieldCell tapped);
    static int GridValueOfFaction(Faction faction);
    // 1 where the pixel is the spawn colour, 99 elsewhere.
    static void ReadSpawnGrid(engine::Grid2D<int>& bugSpawnArray, const engine::Image& fileTexture);

    static SandboxMapEditor2* OfTheScene();

private:
    std::vector<std::pair<engine::Grid2D<int>, engine::Grid2D<int>>> undoStack;
    void RefreshUndoButton();
};
