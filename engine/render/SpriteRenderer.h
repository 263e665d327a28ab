#pragma once
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/render/Drawable.h"

namespace engine {

// Draws a sprite around the object's position with its world rotation and scale (a negative x
// scale mirrors), tinted by color (alpha included).
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // World-space bounding box of the drawn quad; empty when there is no sprite.
    RectF WorldBounds() const;
    void Draw(DrawContext& ctx) override;
};

}  // namespace engine
