/*
 * Paints resources over a map whose land, bases and spawn points are loaded for display and
 * distance checks but not written here. Initiate reads the four layers, lists the marker cells,
 * clears resources around bases and then starts the brush, which passes the cell under the pointer
 * to DrawAtThisPosition. That method erases, fills or sprinkles, depending on the selected tool
 * and the brush size. The resource grid stays in memory until the page is left forward or back,
 * when it is saved before the next screen opens.
 */
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor3.h"

#include <algorithm>
#include <cmath>

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/ColorStaticData.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/Sandbox/SandboxEditorPages.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor2.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapMarkers.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapPaths.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapUV.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

using V = SandboxGridValues;

SandboxMapEditor3* SandboxMapEditor3::OfTheScene() {
    return SandboxEditorPages::On<SandboxMapEditor3>(&NamesHolder::SandboxMapEditor3Screen);
}

void SandboxMapEditor3::Initiate() {
    if (engine::GameObject* knob = brushSizeSlider.get())
        brushSizeSliderInitialLocalPosV3 = knob->transform().localPosition();
    SandboxMapPaths::LoadMapOrCreateNewOne(map99LandTypeTexture, SandboxMapPaths::GetPathToLandTypeTexture());
    SandboxMapPaths::LoadMapOrCreateNewOne(map99BuildingsTexture,
                                           SandboxMapPaths::GetPathToBuildingsTexture());
    SandboxMapPaths::LoadMapOrCreateNewOne(map99BugSpawnTexture, SandboxMapPaths::GetPathToBugSpawnTexture());
    SandboxMapPaths::LoadMapOrCreateNewOne(map99ResourcesTexture,
                                           SandboxMapPaths::GetPathToResourcesTexture());
    SandboxMapEditor1::FillLayerArraysForTheMap(landTypeArray, map99LandTypeTexture);
    SandboxMapPaths::FillGridFromImage(buildingFactionArray, map99BuildingsTexture,
                                       ColorStaticData::GetLevelMapColorFromFaction, 3, V::noBase);
    SandboxMapEditor2::ReadSpawnGrid(bugSpawnArray, map99BugSpawnTexture);
    SandboxMapPaths::FillGridFromImage(resourcesArray, map99ResourcesTexture,
                                       ColorStaticData::GetLevelMapColorFromResource, 4, V::noResource);
    // Rebuilt on each opening, since page 2 may have changed the markers. The list stays valid
    // while the page is open because nothing here edits the marker grids afterwards.
    markerCells.clear();
    for (int c = 0; c < buildingFactionArray.Columns(); ++c)
        for (int r = 0; r < buildingFactionArray.Rows(); ++r)
            if (buildingFactionArray(c, r) != V::noBase || bugSpawnArray(c, r) != V::noSpawn)
                markerCells.push_back({c, r});
    DeleteResourcesNearBuildings();
    DrawCurrentVersionOfLandArray();
    DrawAllBuildingsAndSpawnPointsAccordingToDataArrays();
    ClickOnLightEnergy();
    DrawCurrentVersionOfResourcesArray();
    // Comes after the clearing and empties the undo stack, so undo goes back no further than the
    // cleared map.
    StartBrushAndSlider();
}

void SandboxMapEditor3::DeleteResourcesNearBuildings() {
    // The clearing uses the brush at its opening size; the rest of Initiate sets the brush again.
    brushSizeCoefFromZeroToOne = 0.5f;
    // At 0.5 the radius is 0.5 * 9 + 0.1 = 4.6 cells, so an offset of (4, 2), about 4.47, is
    // cleared and (4, 3), exactly 5, is kept. Only bases are handled; resources already near a
    // spawn point stay.
    for (int c = 0; c < buildingFactionArray.Columns(); ++c)
        for (int r = 0; r < buildingFactionArray.Rows(); ++r)
            if (buildingFactionArray(c, r) != V::noBase) DeleteResourcesNearThisCoordinate(c, r);
}

void SandboxMapEditor3::DeleteResourcesNearThisCoordinate(int column, int row) {
    ClearResourceArraysAtThisPoint({column, row});
}

void SandboxMapEditor3::ClearResourceArraysAtThisPoint(FieldCell coordinate) {
    // The width follows the current brush coefficient, so the caller has to set it first.
    for (FieldCell c : CellsUnderTheBrush(coordinate, brushSizeCoefFromZeroToOne))
        resourcesArray(c.column, c.row) = V::erasedResource;
}

void SandboxMapEditor3::DrawCurrentVersionOfLandArray() {
    if (sandboxMapUV) sandboxMapUV->DrawMesh(landTypeArray, true);
}

void SandboxMapEditor3::DrawCurrentVersionOfResourcesArray() {
    if (sandboxResourcesUV) sandboxResourcesUV->DrawMesh(resourcesArray, false);
}

void SandboxMapEditor3::DrawAllBuildingsAndSpawnPointsAccordingToDataArrays() {
    SandboxMapMarkers::Redraw(buildingAndBugSpawnObjectsHolder.get(), buildingFactionArray, bugSpawnArray);
}

void SandboxMapEditor3::ClickOnLightEnergy() {
    whatIsSelected = SelectionOptions::RESOURCE;
    mapResourceIDSelected = V::lightEnergy;
    ClickOnButton(0);
}

void SandboxMapEditor3::ClickOnDarkEnergy() {
    whatIsSelected = SelectionOptions::RESOURCE;
    mapResourceIDSelected = V::darkEnergy;
    ClickOnButton(1);
}

void SandboxMapEditor3::ClickOnWater() {
    whatIsSelected = SelectionOptions::RESOURCE;
    mapResourceIDSelected = V::water;
    ClickOnButton(2);
}

void SandboxMapEditor3::ClickOnOre() {
    whatIsSelected = SelectionOptions::RESOURCE;
    mapResourceIDSelected = V::ore;
    ClickOnButton(3);
}

void SandboxMapEditor3::ClickOnDeleteButton() {
    whatIsSelected = SelectionOptions::DELETE_BUTTON;
    ClickOnButton(4);
}

void SandboxMapEditor3::ClickOnButton(int buttonNumber) {
    // The colour is looked up by button number, so the resource ids must follow the button order
    // for preview and paint to agree. Delete, number 4, borrows the colour of 3.
    if (brushSprite)
        brushSprite->color = SandboxEditorPages::ColorOf(
            ColorStaticData::GetLevelMapColorFromResource(std::min(buttonNumber, 3)));
    if (buttonNumber >= 0 && buttonNumber < static_cast<int>(buttonsArray.size()))
        SandboxEditorPages::PutSelectionFrameOn(selectionFrame.get(),
                                                buttonsArray[static_cast<std::size_t>(buttonNumber)].get());
    DrawAllBuildingsAndSpawnPointsAccordingToDataArrays();
}

// Measures from a point half a cell lower than the marker on both axes. For a marker at (10, 10)
// that is (9.5, 9.5): in row 10, columns 6 to 13 are too close, at most about 3.54 away, while 5
// and 14, about 4.53 away, may be painted.
bool SandboxMapEditor3::ThisCoordinateIsCloseToExistingBuildingsOrSpawns(FieldCell coordinate) const {
    for (FieldCell m : markerCells) {
        const float dx = static_cast<float>(m.column) - 0.5f - static_cast<float>(coordinate.column);
        const float dy = static_cast<float>(m.row) - 0.5f - static_cast<float>(coordinate.row);
        if (std::sqrt(dx * dx + dy * dy) < distanceKeptFromMarkers) return true;
    }
    return false;
}

void SandboxMapEditor3::DrawAtThisPosition(FieldCell cell) {
    // Below 0.13 the radius stays under 1.27 cells, so a solid brush covers at most the centre and
    // its four direct neighbours.
    const bool solid = brushSizeCoefFromZeroToOne < solidBrushBelowCoefficient;
    for (FieldCell c : CellsUnderTheBrush(cell, brushSizeCoefFromZeroToOne)) {
        // Erasing ignores both chance and markers: every cell under the brush is emptied on each
        // call.
        if (whatIsSelected == SelectionOptions::DELETE_BUTTON) {
            resourcesArray(c.column, c.row) = V::erasedResource;
            continue;
        }
        // One draw per cell whatever the brush: the sprinkle's rhythm does not hang on its size.
        const bool hit = engine::Random::value() < sprinkleChancePerFrame;
        // The chance is tested first, so the walk over the markers runs only for cells about to be
        // painted. A cell kept under a large brush for 60 frames is hit with probability 1 -
        // 0.97^60, about 84 %.
        if ((hit || solid) && !ThisCoordinateIsCloseToExistingBuildingsOrSpawns(c))
            resourcesArray(c.column, c.row) = mapResourceIDSelected;
    }
    DrawCurrentVersionOfResourcesArray();
}

void SandboxMapEditor3::SaveChangesToFile() {
    // Only the resource layer is written; the other three are just read on this page, so their
    // files keep what pages 1 and 2 saved.
    map99ResourcesTexture =
        SandboxMapPaths::ImageFromGrid(resourcesArray, ColorStaticData::GetLevelMapColorFromResource);
    std::string error;
    if (!SandboxMapPaths::SaveLayer(map99ResourcesTexture, SandboxMapPaths::GetPathToResourcesTexture(),
                                    &error))
        engine::Log::Write("Error saving texture data on the sandbox 3 page: " + error);
}

void SandboxMapEditor3::ClickForward() {
    // Closes the stroke before saving, as Update could otherwise keep painting into a grid already
    // written.
    DrawingAreaUnClicked();
    SaveChangesToFile();
    SandboxEditorPages::SwitchTo(&NamesHolder::LevelSettingsScreen);
    if (LevelSettingsScreen* settings = LevelSettingsScreen::Find())
        settings->ShowLevelSettingsScreen(MapDataArraysLoaderFromMapTexture::sandboxLevelID);
}

void SandboxMapEditor3::ClickBack() {
    DrawingAreaUnClicked();
    SaveChangesToFile();
    SandboxEditorPages::SwitchTo(&NamesHolder::SandboxMapEditor2Screen);
    if (SandboxMapEditor2* previous = SandboxMapEditor2::OfTheScene()) previous->Initiate();
}
