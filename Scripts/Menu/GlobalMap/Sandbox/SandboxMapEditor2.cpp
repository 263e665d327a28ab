/*
 * Places bases and spawn points with single taps on two marker grids, over a land picture that is
 * only shown here. A tap becomes a cell through the canvas, then FillDataArrayAfterClickOnTheMap
 * deletes or places, records an undo step if a grid changed, redraws, saves and recomputes the
 * battle type. The battle type is asked for by level id and not from the grids, so saving has to
 * come before it. The neighbouring pages get the result through the saved files, not from this
 * object.
 */
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor2.h"

#include <algorithm>
#include <cmath>

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/ColorStaticData.h"
#include "Menu/GlobalMap/Sandbox/SandboxCanvasZoom.h"
#include "Menu/GlobalMap/Sandbox/SandboxEditorPages.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor3.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapMarkers.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapPaths.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapUV.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using V = SandboxGridValues;

namespace {
// Must equal the width and height of the grids in the class, since the loops below clip to it
// instead of asking the grids.
constexpr int kCells = 112;
}

void SandboxMapEditor2::ReadSpawnGrid(engine::Grid2D<int>& bugSpawnArray, const engine::Image& fileTexture) {
    // One colour means a spawn point; every other pixel, whatever its transparent colour, none.
    SandboxMapPaths::FillGridFromImage(
        bugSpawnArray, fileTexture,
        [](int) { return ColorStaticData::GetLevelMapColorFromBugSpawnData(V::spawn); }, 1, V::noSpawn);
    // With a single colour to try, a match comes back as index 0, while the rest of the code
    // expects V::spawn; cells without a spawn point pass through unchanged.
    for (int& v : bugSpawnArray.Data())
        if (v == 0) v = V::spawn;
}

SandboxMapEditor2* SandboxMapEditor2::OfTheScene() {
    return SandboxEditorPages::On<SandboxMapEditor2>(&NamesHolder::SandboxMapEditor2Screen);
}

int SandboxMapEditor2::GridValueOfFaction(Faction faction) {
    switch (faction) {
        case Faction::ANT:
            return V::antBase;
        case Faction::ROBOT:
            return V::robotBase;
        // Faction::BUG ends up here: ClickOnNeutralBase selects it to stand for a neutral base.
        default:
            return V::neutralBase;
    }
}

FieldCell SandboxMapEditor2::BaseAnchorForTappedCell(FieldCell tapped) {
    // Rounds up to an even number and stops at 110, which keeps the anchor off the last column and
    // row: 4 stays 4, 5 becomes 6, and 111 would give 112 but becomes 110.
    auto anchor = [](int v) { return std::min(2 * ((v + 1) / 2), kCells - 2); };
    return {anchor(tapped.column), anchor(tapped.row)};
}

void SandboxMapEditor2::Initiate() {
    SandboxMapPaths::LoadMapOrCreateNewOne(map99LandTypeTexture, SandboxMapPaths::GetPathToLandTypeTexture());
    SandboxMapPaths::LoadMapOrCreateNewOne(map99BuildingsTexture,
                                           SandboxMapPaths::GetPathToBuildingsTexture());
    SandboxMapPaths::LoadMapOrCreateNewOne(map99BugSpawnTexture, SandboxMapPaths::GetPathToBugSpawnTexture());
    FillLayerArraysForTheMap();
    DrawCurrentVersionOfLandArray();
    // Old steps hold grids from before this reload; undoing one would overwrite the freshly read
    // map.
    undoStack.clear();
    RefreshUndoButton();
    if (canvas) canvas->ResetZoom();
    // Also draws the markers, through ClickOnButton, so no separate redraw is needed here.
    ClickOnAnts();
    CalculateBattleTypeByAnalyzingNumberOfBasesAndShowMessage();
}

void SandboxMapEditor2::FillLayerArraysForTheMap() {
    SandboxMapEditor1::FillLayerArraysForTheMap(landTypeArray, map99LandTypeTexture);
    SandboxMapPaths::FillGridFromImage(buildingFactionArray, map99BuildingsTexture,
                                       ColorStaticData::GetLevelMapColorFromFaction, 3, V::noBase);
    ReadSpawnGrid(bugSpawnArray, map99BugSpawnTexture);
}

void SandboxMapEditor2::DrawCurrentVersionOfLandArray() {
    if (sandboxMapUV) sandboxMapUV->DrawMesh(landTypeArray, true);
}

void SandboxMapEditor2::RedrawAllBuildingsAndSpawnPointsAccordingToDataArrays() {
    SandboxMapMarkers::Redraw(buildingAndBugSpawnObjectsHolder.get(), buildingFactionArray, bugSpawnArray);
}

void SandboxMapEditor2::ClickOnAnts() {
    whatIsSelected = SelectionOptions::FACTION;
    factionSelected = Faction::ANT;
    ClickOnButton(0);
}

void SandboxMapEditor2::ClickOnRobots() {
    whatIsSelected = SelectionOptions::FACTION;
    factionSelected = Faction::ROBOT;
    ClickOnButton(1);
}

void SandboxMapEditor2::ClickOnNeutralBase() {
    whatIsSelected = SelectionOptions::FACTION;
    factionSelected = Faction::BUG;
    ClickOnButton(2);
}

void SandboxMapEditor2::ClickOnBugSpawn() {
    whatIsSelected = SelectionOptions::BUG_SPAWN;
    ClickOnButton(3);
}

void SandboxMapEditor2::ClickOnDeleteButton() {
    whatIsSelected = SelectionOptions::DELETE_BUTTON;
    ClickOnButton(4);
}

void SandboxMapEditor2::ClickOnButton(int buttonNumber) {
    if (buttonNumber >= 0 && buttonNumber < static_cast<int>(buttonsArray.size()))
        SandboxEditorPages::PutSelectionFrameOn(selectionFrame.get(),
                                                buttonsArray[static_cast<std::size_t>(buttonNumber)].get());
    RedrawAllBuildingsAndSpawnPointsAccordingToDataArrays();
}

void SandboxMapEditor2::DrawingAreaClicked() {
    ConvertMousePositionToCanvasPositionAndPlaceItem();
}

void SandboxMapEditor2::ConvertMousePositionToCanvasPositionAndPlaceItem() {
    if (!canvas) return;
    FillDataArrayAfterClickOnTheMap(canvas->CellAtWorldPoint(SandboxCanvasZoom::PointerWorldPoint()));
}

void SandboxMapEditor2::FillDataArrayAfterClickOnTheMap(FieldCell coordinate) {
    // Both grids are copied before the tap is handled, as a deletion can change both and undo has
    // to restore them together.
    auto before = std::make_pair(buildingFactionArray, bugSpawnArray);
    if (whatIsSelected == SelectionOptions::DELETE_BUTTON) {
        // Deleting skips the distance test, which would refuse the very taps that hit a marker.
        ClearArraysAtThisPoint(coordinate);
    } else if (!ThisCoordinateIsCloseToExistingBuildingsOrSpawns(coordinate)) {
        if (whatIsSelected == SelectionOptions::BUG_SPAWN)
            PlaceBugSpawn(coordinate.column, coordinate.row);
        else
            PlaceThisBuilding(factionSelected, coordinate.column, coordinate.row);
    }
    // A refused tap, or a deletion on empty ground, leaves the grids equal and takes no undo step.
    // The comparison must come before the move, which gives the copy away.
    if (before.first != buildingFactionArray || before.second != bugSpawnArray) {
        undoStack.push_back(std::move(before));
        if (static_cast<int>(undoStack.size()) > undoDepth) undoStack.erase(undoStack.begin());
    }
    RefreshUndoButton();
    RedrawAllBuildingsAndSpawnPointsAccordingToDataArrays();
    SaveChangesToFile();
    CalculateBattleTypeByAnalyzingNumberOfBasesAndShowMessage();
}

// Scans a square around the tap, cut to the field, and measures the true distance, so the corners
// of the square do not count. The comparison is strict: a marker 9 columns away in the same row
// allows the tap, while one 6 columns and 6 rows away, at about 8.49, blocks it.
bool SandboxMapEditor2::ThisCoordinateIsCloseToExistingBuildingsOrSpawns(FieldCell coordinate) const {
    const int reach = static_cast<int>(minimumDistanceBetweenMarkers);
    for (int c = std::max(0, coordinate.column - reach); c <= std::min(kCells - 1, coordinate.column + reach);
         ++c)
        for (int r = std::max(0, coordinate.row - reach); r <= std::min(kCells - 1, coordinate.row + reach);
             ++r) {
            // Skips cells that hold neither kind of marker; real bases and spawn points have
            // values below the empty ones.
            if (buildingFactionArray(c, r) > 98 && bugSpawnArray(c, r) >= V::noSpawn) continue;
            const int dc = c - coordinate.column, dr = r - coordinate.row;
            if (std::sqrt(static_cast<float>(dc * dc + dr * dr)) < minimumDistanceBetweenMarkers) return true;
        }
    return false;
}

// Clears bases and spawn points alike, whatever stands less than 12 cells away. The radius exceeds
// the marker spacing of 9, so one tap can remove several markers.
void SandboxMapEditor2::ClearArraysAtThisPoint(FieldCell coordinate) {
    const int reach = static_cast<int>(deleteRadius);
    for (int c = std::max(0, coordinate.column - reach); c <= std::min(kCells - 1, coordinate.column + reach);
         ++c)
        for (int r = std::max(0, coordinate.row - reach); r <= std::min(kCells - 1, coordinate.row + reach);
             ++r) {
            const int dc = c - coordinate.column, dr = r - coordinate.row;
            if (std::sqrt(static_cast<float>(dc * dc + dr * dr)) >= deleteRadius) continue;
            buildingFactionArray(c, r) = V::noBase;
            bugSpawnArray(c, r) = V::noSpawn;
        }
}

void SandboxMapEditor2::PlaceThisBuilding(Faction faction, int column, int row) {
    // The loader rounds a base pixel up to even cells and ignores one on the last column or row: the
    // file gets the anchor itself, so the battle has its base where the picture shows it.
    const FieldCell a = BaseAnchorForTappedCell({column, row});
    // After the distance test the anchor is free, being at most one cell from the tap on each
    // axis; this check protects existing markers when the method is called directly.
    if (buildingFactionArray(a.column, a.row) != V::noBase || bugSpawnArray(a.column, a.row) != V::noSpawn)
        return;
    buildingFactionArray(a.column, a.row) = GridValueOfFaction(faction);
}

void SandboxMapEditor2::PlaceBugSpawn(int column, int row) {
    if (!bugSpawnArray.InRange(column, row)) return;
    // A spawn point keeps the tapped cell itself, without the rounding a base gets.
    bugSpawnArray(column, row) = V::spawn;
}

void SandboxMapEditor2::SaveChangesToFile() {
    map99BuildingsTexture =
        SandboxMapPaths::ImageFromGrid(buildingFactionArray, ColorStaticData::GetLevelMapColorFromFaction);
    map99BugSpawnTexture =
        SandboxMapPaths::ImageFromGrid(bugSpawnArray, ColorStaticData::GetLevelMapColorFromBugSpawnData);
    // A failed write is only logged; the grids keep the edits, and the next tap tries to write
    // them again.
    std::string error;
    if (!SandboxMapPaths::SaveLayer(map99BuildingsTexture, SandboxMapPaths::GetPathToBuildingsTexture(),
                                    &error) ||
        !SandboxMapPaths::SaveLayer(map99BugSpawnTexture, SandboxMapPaths::GetPathToBugSpawnTexture(),
                                    &error))
        engine::Log::Write("Error saving texture data on the sandbox 2 page: " + error);
}

void SandboxMapEditor2::CalculateBattleTypeByAnalyzingNumberOfBasesAndShowMessage() {
    thisLevelBattleType = MapDataArraysLoaderFromMapTexture::ReturnBattleTypeByAnalyzingTheMapFile(
        MapDataArraysLoaderFromMapTexture::sandboxLevelID);
    if (battleTypeTextMesh)
        battleTypeTextMesh->text = TranslationData::GetTextBasedOnTextID(ToString(thisLevelBattleType));
}

void SandboxMapEditor2::ClickForward() {
    SaveChangesToFile();
    CalculateBattleTypeByAnalyzingNumberOfBasesAndShowMessage();
    // Without enemies the page stays open and shows the warning panel, so page 3 cannot be reached
    // yet.
    if (thisLevelBattleType == BattleType::NO_ENEMIES) {
        if (engine::GameObject* warning =
                NamesHolder::Get(&NamesHolder::SandboxMapEditorNoEnemiesWarningPanel))
            warning->SetActive(true);
        return;
    }
    SandboxEditorPages::SwitchTo(&NamesHolder::SandboxMapEditor3Screen);
    if (SandboxMapEditor3* next = SandboxMapEditor3::OfTheScene()) next->Initiate();
}

void SandboxMapEditor2::ClickBack() {
    SaveChangesToFile();
    SandboxEditorPages::SwitchTo(&NamesHolder::SandboxMapEditor1Screen);
    if (SandboxMapEditor1* previous = SandboxMapEditor1::OfTheScene()) previous->Initiate();
}

void SandboxMapEditor2::ClickOnUndo() {
    if (undoStack.empty()) return;
    // Both grids are moved out before pop_back destroys the pair. The files are then rewritten so
    // that the battle type reflects the restored grids.
    buildingFactionArray = std::move(undoStack.back().first);
    bugSpawnArray = std::move(undoStack.back().second);
    undoStack.pop_back();
    RefreshUndoButton();
    RedrawAllBuildingsAndSpawnPointsAccordingToDataArrays();
    SaveChangesToFile();
    CalculateBattleTypeByAnalyzingNumberOfBasesAndShowMessage();
}

// Only the opacity shows whether undo is possible; the button stays active, so ClickOnUndo tests
// for an empty stack itself.
void SandboxMapEditor2::RefreshUndoButton() {
    if (engine::GameObject* b = undoButton.get())
        if (auto* r = b->GetComponent<engine::SpriteRenderer>()) r->color.a = CanUndo() ? 1.f : 0.4f;
}
