/*
 * Pans the map holder by dragging. A press stores the pointer and holder positions, and each frame
 * of the drag works out the holder's place afresh from that pair, so no rounding error builds up.
 */
#include "Menu/GlobalMap/GlobalMapInput.h"

#include <algorithm>

#include "Camera/ScreenParameters.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

void GlobalMapInput::Start() {
    SetThisZoom(1);
    const int h = engine::Screen::height();
    // The full camera height spread over the screen's pixels: a half height of 10 on 1000 pixels
    // gives 0.02 units per pixel.
    if (h > 0)
        numberOfWorldPointsInOnePixel = 2 * ScreenParameters::CameraHalfHeight() / static_cast<float>(h);
}

void GlobalMapInput::SetThisZoom(float zoom) {
    currentZoom = zoom;
    if (engine::GameObject* g = mapHolderForScaleTransform.get())
        g->transform().SetLocalScale({zoom, zoom, 1});
}

void GlobalMapInput::PointerDown1() {
    engine::GameObject* holder = mapHolderForMovementTransform.get();
    if (!holder) return;
    isPanning = true;
    startinInputInPixels = engine::Input::mousePosition();
    startinMapHolderPos = holder->transform().localPosition();
}

void GlobalMapInput::PointerUp1() {
    isPanning = false;
}

void GlobalMapInput::Update() {
    if (!isPanning) return;
    // A release over a level button reaches the button, not the map.
    if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) {
        isPanning = false;
        return;
    }
    engine::GameObject* holder = mapHolderForMovementTransform.get();
    if (!holder) return;
    currentInputInWorldPixels = engine::Input::mousePosition();
    // At zoom 1 the holder stays within -20 to 20 on each axis, at zoom 2 within -40 to 40.
    const float limit = maxShift * currentZoom;
    engine::Vec3 p = startinMapHolderPos +
                     (currentInputInWorldPixels - startinInputInPixels) * numberOfWorldPointsInOnePixel;
    p.x = std::clamp(p.x, -limit, limit);
    p.y = std::clamp(p.y, -limit, limit);
    // Depth comes from the start position, so a drag cannot change the drawing order.
    p.z = startinMapHolderPos.z;
    holder->transform().SetLocalPosition(p);
}
