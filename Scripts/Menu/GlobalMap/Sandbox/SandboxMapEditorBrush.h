#pragma once
#include <vector>

#include "Battle/Items/Resources/FieldCell.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Grid2D.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}
class SandboxCanvasZoom;
class SandboxMapUV;

// What the two painting pages (land and resources) share: the brush with its size slider, painting
// while the picture is held, and undo of the last strokes.
class SandboxMapEditorBrush : public engine::Behaviour {
public:
    // Where the portrait layout centres the slider's track; the track spans its row's local x from
    // -sliderHalfLength to sliderHalfLength wherever the row stands.
    static constexpr float sliderCentreX = -3.58f;
    static constexpr float sliderHalfLength = 3.f;
    static constexpr int undoDepth = 16;

    engine::Ref<engine::GameObject> brushObject;  // the brush preview, as large as on the picture
    engine::SpriteRenderer* brushSprite = nullptr;
    SandboxMapUV* sandboxMapUV = nullptr;
    SandboxCanvasZoom* canvas = nullptr;
    bool brushSizeIsChanging = false;
    engine::Ref<engine::GameObject> brushSizeSlider;  // the knob
    float brushSizeCoefFromZeroToOne = 0.5f;
    engine::Vec3 brushSizeSliderInitialLocalPosV3;
    bool drawingIsHappening = false;
    FieldCell brushFieldCoordinate{0, 0};
    engine::Ref<engine::GameObject> undoButton;

    void MoveSliderAccordingToData();
    void ChangeBrushSizeAccordingToData();
    void LandBrushSizeSliderClicked();
    void LandBrushSizeSliderUnClicked();
    void DrawingAreaClicked();
    void DrawingAreaUnClicked();
    void ConvertMousePositionToDataAndMoveSlider();
    void ConvertMousePositionToCanvasPositionAndDrawAtThatPosition();
    virtual void DrawAtThisPosition(FieldCell brushFieldCoordinate) = 0;
    // Puts back the grid as it was before the last stroke.
    void ClickOnUndo();
    bool CanUndo() const { return !undoStack.empty(); }

    // The coefficient for a pointer at x along the slider's track, in its row's units.
    static float BrushCoefficientForTrackX(float x);
    // Radius in cells, compared strictly with the distance between cell indices.
    static float BrushRadiusInCells(float coefficient);
    // Every cell of the field within the brush around the centre.
    static std::vector<FieldCell> CellsUnderTheBrush(FieldCell centre, float coefficient);

protected:
    void Update() override;
    // The grid a stroke paints, and what to do once undo has put an older one back.
    virtual engine::Grid2D<int>& PaintedGrid() = 0;
    virtual void RedrawAfterUndo() = 0;
    // The opening state every Initiate starts from: coefficient 0.5, nothing held, no undo.
    void StartBrushAndSlider();
    void RefreshUndoButton();

private:
    std::vector<engine::Grid2D<int>> undoStack;
};
