#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The orthographic camera. orthographicSize is half the visible height in world units; the view is
// centred on the camera's world x and y. Screen pixels count from the bottom left, y up.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.08f, 0.09f, 0.11f, 1};

    // The camera that draws: the most recently enabled live one.
    static Camera* main();

    float aspect() const;
    float pixelsPerWorldUnit() const;
    // z of the result is the camera's own z.
    Vec3 ScreenToWorldPoint(Vec3 screenPx) const;
    // z of the result is the distance in front of the camera (world z minus camera z).
    Vec3 WorldToScreenPoint(Vec3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
