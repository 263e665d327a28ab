/*
 * Keeps the land as a grid of type numbers and turns it into an image only for saving. Opening the
 * page loads the image into the grid; while a stroke lasts, the base brush calls
 * DrawAtThisPosition, which writes the selected type and redraws the mesh. Leaving in either
 * direction ends the stroke, saves, and then switches screens. Page 2 is initiated last because it
 * reads the land back from the file.
 */
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"

#include "Data/ColorStaticData.h"
#include "Menu/GlobalMap/Sandbox/SandboxEditorPages.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor2.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapPaths.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapUV.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

SandboxMapEditor1* SandboxMapEditor1::OfTheScene() {
    return SandboxEditorPages::On<SandboxMapEditor1>(&NamesHolder::SandboxMapEditor1Screen);
}

void SandboxMapEditor1::Initiate() {
    // StartBrushAndSlider takes the knob's y and z from this stored position and replaces only x,
    // so it has to be recorded first.
    if (engine::GameObject* knob = brushSizeSlider.get())
        brushSizeSliderInitialLocalPosV3 = knob->transform().localPosition();
    SandboxMapPaths::LoadMapOrCreateNewOne(map99LandTypeTexture, SandboxMapPaths::GetPathToLandTypeTexture());
    FillLayerArraysForTheMap(landTypeArray, map99LandTypeTexture);
    DrawCurrentVersionOfLandArray();
    StartBrushAndSlider();
    ClickOnThisLandType(1);
}

void SandboxMapEditor1::FillLayerArraysForTheMap(engine::Grid2D<int>& landTypeArray,
                                                 const engine::Image& fileTexture) {
    SandboxMapPaths::FillGridFromImage(landTypeArray, fileTexture,
                                       ColorStaticData::GetLevelMapColorFromLandType, 4, 0);
}

void SandboxMapEditor1::DrawCurrentVersionOfLandArray() {
    if (sandboxMapUV) sandboxMapUV->DrawMesh(landTypeArray, true);
}

void SandboxMapEditor1::ClickOnThisLandType(int landID) {
    selectedLandType = landID;
    if (brushSprite)
        brushSprite->color =
            SandboxEditorPages::ColorOf(ColorStaticData::GetLevelMapColorFromLandType(landID));
    // Only the frame depends on this range check; the selection and the brush colour are already
    // set.
    if (landID >= 0 && landID < static_cast<int>(buttonsArray.size()))
        SandboxEditorPages::PutSelectionFrameOn(selectionFrame.get(),
                                                buttonsArray[static_cast<std::size_t>(landID)].get());
}

void SandboxMapEditor1::DrawAtThisPosition(FieldCell cell) {
    // The brush returns only cells inside the field, so the grid can be written without a range
    // check.
    for (FieldCell c : CellsUnderTheBrush(cell, brushSizeCoefFromZeroToOne))
        landTypeArray(c.column, c.row) = selectedLandType;
    DrawCurrentVersionOfLandArray();
}

void SandboxMapEditor1::SaveMapTextureToFile() {
    map99LandTypeTexture =
        SandboxMapPaths::ImageFromGrid(landTypeArray, ColorStaticData::GetLevelMapColorFromLandType);
    std::string error;
    if (!SandboxMapPaths::SaveLayer(map99LandTypeTexture, SandboxMapPaths::GetPathToLandTypeTexture(),
                                    &error))
        engine::Log::Write("Error saving texture data on the sandbox 1 page: " + error);
}

void SandboxMapEditor1::ClickForward() {
    // Ends the stroke first, so that Update does not go on painting after the save.
    DrawingAreaUnClicked();
    SaveMapTextureToFile();
    SandboxEditorPages::SwitchTo(&NamesHolder::SandboxMapEditor2Screen);
    if (SandboxMapEditor2* next = SandboxMapEditor2::OfTheScene()) next->Initiate();
}

void SandboxMapEditor1::ClickBack() {
    DrawingAreaUnClicked();
    SaveMapTextureToFile();
    SandboxEditorPages::SwitchTo(&NamesHolder::globalMapScreen);
}
