#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// An outline of eight copies of the label around it, slightly behind, in outlineColor. The copies
// take the text the label has when they are made.
class TextOutline : public engine::Behaviour {
public:
    float shift = 0.05f;  // set per label
    engine::Color outlineColor = engine::Color::Black();

    static constexpr float depthBehindLabel = 0.1f;  // larger z is further back

    void Createoutline();
    void CreateOutlineWithThisShift(float xShift, float yShift);

protected:
    // After the first showing, so a translated label is copied with its translation.
    void Start() override;
};
