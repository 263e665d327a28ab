#pragma once
#include <string>

#include "engine/render/Drawable.h"

namespace engine {

enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
enum class TextAlignment : int32_t { Left = 0, Center = 1, Right = 2 };

// A text in the world. One em of the font is fontSize x characterSize / 10 world units (before the
// object's scale); lines are lineSpacing times the font's line height apart. The anchor is the
// point of the text block that sits on the object's position; alignment places the lines inside
// the block. Glyphs missing from the Latin font come from the CJK one. The outline is drawn when
// outlineColor has alpha above 0.
class TextLabel : public Drawable {
public:
    std::string text;  // UTF-8, "\n" breaks lines
    int fontSize = 0;  // 0: the default of 16
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;
    float tabSize = 4;
    int fontStyle = 0;      // 0 normal, 1 bold (synthesised)
    bool richText = false;  // kept for copies; no markup is interpreted
    float offsetZ = 0;      // depth offset added to the sort z
    Color color = Color::White();
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.08f;  // in ems
    // Above 0: a text wider than this (world units, before the object's scale) is drawn smaller, so
    // that it fits; LocalSize and WorldBounds give the fitted size.
    float maxWidth = 0;

    // The em as drawn: characterSize's, or smaller where maxWidth asks for it.
    float EmInWorldUnits() const;
    // Size of the text block in world units, before the object's scale.
    Vec2 LocalSize() const;
    // World-space bounding box; works without any display.
    RectF WorldBounds() const;
    float SortZ() const override;
    void Draw(DrawContext& ctx) override;

private:
    Vec2 Ems() const;
    mutable bool measured_ = false;
    mutable std::string measuredText_;
    mutable float measuredSpacing_ = 0;
    mutable int measuredStyle_ = 0;
    mutable Vec2 measuredEms_;
};

}  // namespace engine
