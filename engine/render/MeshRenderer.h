#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Drawable.h"

namespace engine {

// Vertex, triangle and texture-coordinate arrays in the object's local space. Texture coordinates
// have v growing upward (v = 0 is the bottom row of the texture); values outside [0, 1] sample
// the nearest edge.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<std::int32_t> triangles;  // three indices per triangle
    std::vector<Vec2> uv;
    std::vector<Color> colors;  // optional, one per vertex
};

class MeshRenderer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const Texture> texture;  // none: plain colour
    Color color = Color::White();
    // For meshes of quads (4 vertices each) that show tiles of an atlas: pulls each quad's texture
    // rectangle in by this many texels on every side, so filtering never reads the neighbouring tile.
    float quadUvInsetTexels = 0;

    void Draw(DrawContext& ctx) override;
};

}  // namespace engine
