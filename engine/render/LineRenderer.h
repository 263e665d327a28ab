#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Drawable.h"

namespace engine {

// A strip of segments through the points, its width going linearly from startWidth to endWidth
// along its length. Points are in world space unless useWorldSpace is false.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::White();
    Color endColor = Color::White();
    bool useEndColor = false;  // otherwise color along the whole strip
    bool useWorldSpace = true;
    std::shared_ptr<const Texture> texture;  // stretched along the strip; none: plain colour
    // Above 0: the texture repeats every this many world units along the strip instead.
    float textureTileLength = 0;

    void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
    int positionCount() const { return static_cast<int>(points.size()); }
    float SortZ() const override;
    void Draw(DrawContext& ctx) override;
};

}  // namespace engine
