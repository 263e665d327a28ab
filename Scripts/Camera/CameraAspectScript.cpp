/*
 * Sizes the camera so that the view keeps its minimum width whatever the screen's shape, once on
 * Awake and again whenever SetCorrectCameraSize is called.
 */
#include "Camera/CameraAspectScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

float CameraAspectScript::HalfHeightForAspect(float aspect) {
    // Width is 2 * half height * aspect. At aspect 0.5 this gives 8 / 0.5 = 16, so 16 units
    // across; at aspect 2 the cap gives 8 / 0.5625 = 14.2, about 57 across.
    return _widthInWorldPoints * 0.5f / std::min(aspect, 0.5625f);
}

void CameraAspectScript::Awake() {
    // References that are already set are kept; only empty ones are looked up.
    if (!camera1) camera1 = gameObject()->GetComponent<engine::Camera>();
    if (!cameraHolderTransform)
        if (engine::Transform* p = transform().parent()) cameraHolderTransform = p->gameObject();
    if (engine::GameObject* holder = cameraHolderTransform.get())
        holder->transform().SetPosition({0, 0, -100});
    SetCorrectCameraSize();
}

void CameraAspectScript::SetCorrectCameraSize() {
    engine::Camera* cam = camera1.get();
    if (!cam) {
        engine::Log::Error("CameraAspectScript has no camera");
        return;
    }
    cam->orthographicSize = HalfHeightForAspect(engine::Screen::aspect());
}
