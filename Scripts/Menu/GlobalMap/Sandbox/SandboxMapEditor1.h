#pragma once
#include <array>

#include "Menu/GlobalMap/Sandbox/SandboxMapEditorBrush.h"
#include "engine/io/Image.h"

// Page 1 of the sandbox editor: the land, painted with four kinds of ground into "LandType.png".
class SandboxMapEditor1 : public SandboxMapEditorBrush {
public:
    engine::Image map99LandTypeTexture;
    std::array<engine::Ref<engine::GameObject>, 4> buttonsArray;
    engine::Ref<engine::GameObject> selectionFrame;
    engine::Grid2D<int> landTypeArray{112, 112, 0};
    int selectedLandType = 1;

    void Initiate();
    // Cells whose pixel is none of the four land colours read as 0.
    static void FillLayerArraysForTheMap(engine::Grid2D<int>& landTypeArray,
                                         const engine::Image& fileTexture);
    void DrawCurrentVersionOfLandArray();
    void ClickOnLand0() { ClickOnThisLandType(0); }
    void ClickOnLand1() { ClickOnThisLandType(1); }
    void ClickOnLand2() { ClickOnThisLandType(2); }
    void ClickOnLand3() { ClickOnThisLandType(3); }
    void ClickOnThisLandType(int landID);
    void DrawAtThisPosition(FieldCell brushFieldCoordinate) override;
    void SaveMapTextureToFile();
    void ClickForward();
    void ClickBack();

    static SandboxMapEditor1* OfTheScene();

protected:
    engine::Grid2D<int>& PaintedGrid() override { return landTypeArray; }
    void RedrawAfterUndo() override { DrawCurrentVersionOfLandArray(); }
};
