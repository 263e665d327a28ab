/*
 * Runs the size slider, the painting strokes and the undo stack for a page that supplies its grid
 * through PaintedGrid and its painting through DrawAtThisPosition. Press and release calls set
 * flags and manage the undo copies; Update then moves the slider or paints, never both in one
 * frame. One coefficient from 0 to 1 drives the knob, the preview and the painted radius. A page
 * loads its grid first and then calls StartBrushAndSlider, which resets this state.
 */
#include "Menu/GlobalMap/Sandbox/SandboxMapEditorBrush.h"

#include <algorithm>
#include <cmath>

#include "Menu/GlobalMap/Sandbox/SandboxCanvasZoom.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr int kCells = 112;
}

float SandboxMapEditorBrush::BrushCoefficientForTrackX(float x) {
    // Maps the track from end to end onto 0 to 1, with the middle at 0.5; a pointer beyond an end
    // counts as that end.
    const float k =
        (std::clamp(x, -sliderHalfLength, sliderHalfLength) + sliderHalfLength) / (2 * sliderHalfLength);
    return std::clamp(k, 0.f, 1.f);
}

float SandboxMapEditorBrush::BrushRadiusInCells(float coefficient) {
    // Gives 0.1 cells at 0, 4.6 at 0.5 and 9.1 at 1. The extra 0.1 lets the smallest brush still
    // paint its centre, since distances must be strictly below the radius.
    return coefficient * 9 + 0.1f;
}

std::vector<FieldCell> SandboxMapEditorBrush::CellsUnderTheBrush(FieldCell centre, float coefficient) {
    const float radius = BrushRadiusInCells(coefficient);
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<FieldCell> cells;
    // Clipping to the field lets callers index their grids unchecked; a centre far outside gives
    // an empty list.
    for (int c = std::max(0, centre.column - reach); c <= std::min(kCells - 1, centre.column + reach); ++c)
        for (int r = std::max(0, centre.row - reach); r <= std::min(kCells - 1, centre.row + reach); ++r) {
            const auto dc = static_cast<float>(c - centre.column), dr = static_cast<float>(r - centre.row);
            if (std::sqrt(dc * dc + dr * dr) < radius) cells.push_back({c, r});
        }
    return cells;
}

void SandboxMapEditorBrush::StartBrushAndSlider() {
    brushSizeIsChanging = false;
    drawingIsHappening = false;
    brushSizeCoefFromZeroToOne = 0.5f;
    MoveSliderAccordingToData();
    ChangeBrushSizeAccordingToData();
    undoStack.clear();
    RefreshUndoButton();
    if (canvas) canvas->ResetZoom();
}

void SandboxMapEditorBrush::Update() {
    // The layout may have moved or scaled the picture or the preview since.
    ChangeBrushSizeAccordingToData();
    if (brushSizeIsChanging)
        ConvertMousePositionToDataAndMoveSlider();
    else if (drawingIsHappening)
        ConvertMousePositionToCanvasPositionAndDrawAtThatPosition();
}

void SandboxMapEditorBrush::MoveSliderAccordingToData() {
    engine::GameObject* knob = brushSizeSlider.get();
    if (!knob) return;
    engine::Vec3 p = brushSizeSliderInitialLocalPosV3;
    p.x = brushSizeCoefFromZeroToOne * 2 * sliderHalfLength - sliderHalfLength;
    knob->transform().SetLocalPosition(p);
}

void SandboxMapEditorBrush::ChangeBrushSizeAccordingToData() {
    engine::GameObject* brush = brushObject.get();
    if (!brush) return;
    // The size the brush paints on the picture at zoom 1, in the preview's own units.
    float s = 0.3f + 2.1f * std::clamp(brushSizeCoefFromZeroToOne, 0.f, 1.f);
    if (canvas) s *= canvas->RestWorldScale();
    // The parent's scale is divided out so that the preview keeps its world size: with coefficient
    // 0.5, rest scale 2 and parent scale 1.5 the result is 1.35 * 2 / 1.5 = 1.8.
    if (const engine::Transform* parent = brush->transform().parent())
        if (const float p = parent->lossyScale().x; p > 0) s /= p;
    if (brush->transform().localScale().x != s) brush->transform().SetLocalScale({s, s, 1});
}

void SandboxMapEditorBrush::LandBrushSizeSliderClicked() {
    brushSizeIsChanging = true;
    // Grabbing the slider ends a running stroke, so its undo step is settled before the size
    // changes.
    DrawingAreaUnClicked();
}

void SandboxMapEditorBrush::LandBrushSizeSliderUnClicked() {
    brushSizeIsChanging = false;
}

void SandboxMapEditorBrush::DrawingAreaClicked() {
    brushSizeIsChanging = false;
    // A repeated press during a stroke must not store a second copy, or one stroke would need
    // several undos.
    if (drawingIsHappening) return;
    drawingIsHappening = true;
    undoStack.push_back(PaintedGrid());
    if (static_cast<int>(undoStack.size()) > undoDepth) undoStack.erase(undoStack.begin());
}

void SandboxMapEditorBrush::DrawingAreaUnClicked() {
    // With no stroke open, the newest copy belongs to an earlier stroke and must stay.
    if (!drawingIsHappening) return;
    drawingIsHappening = false;
    // A stroke that changed nothing (a sprinkle that missed) is not worth an undo step.
    if (!undoStack.empty() && undoStack.back() == PaintedGrid()) undoStack.pop_back();
    RefreshUndoButton();
}

void SandboxMapEditorBrush::ConvertMousePositionToDataAndMoveSlider() {
    const engine::Vec2 w = SandboxCanvasZoom::PointerWorldPoint();
    // Along the track, wherever the layout put its row.
    float x = w.x - sliderCentreX;
    if (engine::GameObject* knob = brushSizeSlider.get())
        if (const engine::Transform* row = knob->transform().parent())
            x = row->InverseTransformPoint({w.x, w.y, 0}).x;
    brushSizeCoefFromZeroToOne = BrushCoefficientForTrackX(x);
    MoveSliderAccordingToData();
    ChangeBrushSizeAccordingToData();
}

void SandboxMapEditorBrush::ConvertMousePositionToCanvasPositionAndDrawAtThatPosition() {
    if (!canvas) return;
    brushFieldCoordinate = canvas->CellAtWorldPoint(SandboxCanvasZoom::PointerWorldPoint());
    DrawAtThisPosition(brushFieldCoordinate);
}

void SandboxMapEditorBrush::ClickOnUndo() {
    // During a stroke the newest copy is that stroke's own starting point, still needed when it
    // ends.
    if (undoStack.empty() || drawingIsHappening) return;
    PaintedGrid() = std::move(undoStack.back());
    undoStack.pop_back();
    RedrawAfterUndo();
    RefreshUndoButton();
}

void SandboxMapEditorBrush::RefreshUndoButton() {
    if (engine::GameObject* b = undoButton.get())
        if (auto* r = b->GetComponent<engine::SpriteRenderer>()) r->color.a = CanUndo() ? 1.f : 0.4f;
}
