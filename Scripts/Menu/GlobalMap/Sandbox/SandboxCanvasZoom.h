#pragma once
#include "Battle/Items/Resources/FieldCell.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The editor's picture inside its 14 x 14 frame: the mouse wheel over the frame zooms it about the
// pointer (the picture always fills the frame), and a pointer's world point gives the map cell
// under it. At zoom 1 the picture fills the frame exactly and a pointer beyond its edge gives the
// nearest edge cell. The frame is measured in the parent's space, which a layout may move and scale.
class SandboxCanvasZoom : public engine::Behaviour {
public:
    static constexpr float pictureHalfSize = 7.f;
    static constexpr float minZoom = 1.f;
    static constexpr float maxZoom = 4.f;
    static constexpr float zoomFactorForOneWheelStep = 1.25f;

    engine::Vec3 restLocalPosition{0, 0, 0};  // the frame's centre in the parent's space
    float zoom = 1;

    void ResetZoom();
    // Zooms by the factor about a world point, held so that the picture covers the frame.
    void ZoomAboutWorldPoint(float factor, engine::Vec2 worldPoint);
    FieldCell CellAtWorldPoint(engine::Vec2 worldPoint) const;
    bool FrameContainsWorldPoint(engine::Vec2 worldPoint) const;
    // World units per picture unit at zoom 1: the scale the layout gave the frame.
    float RestWorldScale() const;
    // The world point of the pointer, through the main camera.
    static engine::Vec2 PointerWorldPoint();

protected:
    void Update() override;
};
