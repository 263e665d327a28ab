#pragma once
#include "Singleton/SingletonMono.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

// Sits on the main camera: keeps at least _widthInWorldPoints world units visible across.
class CameraAspectScript : public SingletonMono<CameraAspectScript> {
public:
    engine::Ref<engine::Camera> camera1;
    engine::Ref<engine::GameObject> cameraHolderTransform;  // the camera's parent
    static inline float _widthInWorldPoints = 16;

    // Half height for a screen of this aspect (width / height): exactly 16 across on screens
    // narrower than 9:16, 16 / 0.5625 high on wider ones.
    static float HalfHeightForAspect(float aspect);
    void SetCorrectCameraSize();

protected:
    void Awake() override;
};
