#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Places a button beside another element, or sizes it to its text, one frame after it is enabled
// so that the other elements have their final sizes.
class ButtonPosition : public engine::Behaviour {
public:
    enum class Position : int32_t { left = 0, right = 1 };

    engine::Ref<engine::GameObject> objectToMoveFrom;
    float shift = 0;
    Position objectPosition = Position::left;
    engine::Ref<engine::GameObject> textOnAButton;
    float k = 1;
    float b = 0;

    void PlaceAndSize();

    // The drawn bounds of an object's own sprite or text; false when it draws neither.
    static bool DrawnBounds(engine::GameObject* object, engine::RectF& bounds);

protected:
    void OnEnable() override;
};
