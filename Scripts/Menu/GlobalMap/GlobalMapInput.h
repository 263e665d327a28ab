#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Dragging the campaign map: the map follows the pointer while it is held, at most 20 units (times
// the zoom) off centre on each axis. No pinch zoom.
class GlobalMapInput : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mapHolderForScaleTransform;
    engine::Ref<engine::GameObject> mapHolderForMovementTransform;
    bool isPanning = false;
    engine::Vec3 startinInputInPixels;
    engine::Vec3 startinMapHolderPos;
    engine::Vec3 currentInputInWorldPixels;
    float numberOfWorldPointsInOnePixel = 0.01f;
    float currentZoom = 1;

    static constexpr float maxShift = 20;

    void PointerDown1();
    void PointerUp1();
    void SetThisZoom(float zoom);

protected:
    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEventData&) override { PointerDown1(); }
    void OnPointerUp(const engine::PointerEventData&) override { PointerUp1(); }
    void OnDisable() override { isPanning = false; }
};
