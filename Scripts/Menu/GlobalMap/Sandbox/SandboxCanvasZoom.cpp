/*
 * Zooms and pans the map picture by changing its local scale and position, and turns world points
 * into map cells. Update reads the wheel, ignores it unless the pointer is over the frame, and
 * passes a factor to ZoomAboutWorldPoint. The frame stays fixed around restLocalPosition in the
 * parent's space, while the picture moves and grows within that space.
 */
#include "Menu/GlobalMap/Sandbox/SandboxCanvasZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {
constexpr int kCells = 112;

// Maps -7..7 onto cells 0..111, each 0.125 wide: 0 gives 56, and 7 gives 112, which the last clamp
// brings back to 111.
int CellOfPictureCoordinate(float v) {
    const float half = SandboxCanvasZoom::pictureHalfSize;
    const auto cell = static_cast<int>(std::trunc((std::clamp(v, -half, half) + half) / (2 * half) * kCells));
    return std::clamp(cell, 0, kCells - 1);
}
}  // namespace

void SandboxCanvasZoom::ResetZoom() {
    zoom = 1;
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition(restLocalPosition);
}

engine::Vec2 SandboxCanvasZoom::PointerWorldPoint() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    return cam->ScreenToWorldPoint(engine::Input::mousePosition()).xy();
}

bool SandboxCanvasZoom::FrameContainsWorldPoint(engine::Vec2 worldPoint) const {
    // Measured in the page's space, so that a layout may move and scale the frame.
    const engine::Transform* parent = transform().parent();
    const engine::Vec3 p = parent ? parent->InverseTransformPoint({worldPoint.x, worldPoint.y, 0})
                                  : engine::Vec3{worldPoint.x, worldPoint.y, 0};
    return std::fabs(p.x - restLocalPosition.x) <= pictureHalfSize &&
           std::fabs(p.y - restLocalPosition.y) <= pictureHalfSize;
}

float SandboxCanvasZoom::RestWorldScale() const {
    const engine::Transform* parent = transform().parent();
    return parent ? parent->lossyScale().x : 1.f;
}

FieldCell SandboxCanvasZoom::CellAtWorldPoint(engine::Vec2 worldPoint) const {
    // The inverse transform undoes zoom and pan, so the same picture point gives the same cell at
    // any zoom.
    const engine::Vec3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    return {CellOfPictureCoordinate(local.x), CellOfPictureCoordinate(local.y)};
}

void SandboxCanvasZoom::ZoomAboutWorldPoint(float factor, engine::Vec2 worldPoint) {
    const float newZoom = std::clamp(zoom * factor, minZoom, maxZoom);
    if (newZoom == zoom) return;
    // In the page's space: the pointer stays over the same map point.
    const engine::Transform* parent = transform().parent();
    const engine::Vec3 p3 = parent ? parent->InverseTransformPoint({worldPoint.x, worldPoint.y, 0})
                                   : engine::Vec3{worldPoint.x, worldPoint.y, 0};
    const engine::Vec3 old = transform().localPosition();
    const float k = newZoom / zoom;
    // With the picture at 0, the pointer at 2 and k 1.25, the picture moves to -0.5; the point
    // under the pointer is then at -0.5 + 2 * 1.25 = 2 again.
    engine::Vec3 moved{p3.x - (p3.x - old.x) * k, p3.y - (p3.y - old.y) * k, old.z};
    // The picture's edges never come inside the frame.
    const float slack = pictureHalfSize * (newZoom - 1);
    // At zoom 1.25 the slack is 1.75 each way; at zoom 1 it is 0, which brings the picture back to
    // its rest position.
    moved.x = std::clamp(moved.x, restLocalPosition.x - slack, restLocalPosition.x + slack);
    moved.y = std::clamp(moved.y, restLocalPosition.y - slack, restLocalPosition.y + slack);
    zoom = newZoom;
    transform().SetLocalScale({zoom, zoom, 1});
    transform().SetLocalPosition(moved);
}

void SandboxCanvasZoom::Update() {
    const float steps = engine::Input::mouseScrollDelta().y;
    if (steps == 0) return;
    const engine::Vec2 w = PointerWorldPoint();
    if (!FrameContainsWorldPoint(w)) return;
    // Steps multiply: two give 1.5625 and one step back gives 0.8, which undoes one step forward.
    ZoomAboutWorldPoint(std::pow(zoomFactorForOneWheelStep, steps), w);
}
