/*
 * Turns a mesh in local space into one batch of pixel-space triangles for the draw context.
 * Vertices are first moved, coloured and given texture coordinates, then atlas quads have their
 * coordinates pulled inward, and last the triangles are filtered against the view. The batch is
 * built in the context's shared scratch buffers, so it holds good only until the next drawable
 * fills them.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void MeshRenderer::Draw(DrawContext& ctx) {
    if (!mesh || mesh->vertices.empty() || mesh->triangles.size() < 3) return;
    SDL_Texture* tex = texture ? ctx.TextureOf(texture) : nullptr;
    const Mesh& m = *mesh;
    const std::size_t n = m.vertices.size();
    // Texture coordinates and colours count only when there is exactly one per vertex; otherwise
    // that array is ignored as a whole.
    const bool hasUv = m.uv.size() == n;
    const bool hasColors = m.colors.size() == n;
    auto b = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255)); };
    SDL_Color base{b(color.r), b(color.g), b(color.b), b(color.a)};
    if (base.a == 0) return;

    Affine2D w = transform().WorldMatrix();
    // World to pixels folded into one affine map.
    const float k = ctx.ppu;
    // With ppu 100, an 800 by 600 view and the camera at the origin, an object at world (1, 1) has
    // its local origin at pixel (500, 200). The y terms are negated because pixels count downward.
    const float ax = w.a * k, cx = w.c * k, tx = (w.tx - ctx.cameraCenter.x) * k + ctx.width * 0.5f;
    const float by = -w.b * k, dy = -w.d * k, ty = ctx.height * 0.5f - (w.ty - ctx.cameraCenter.y) * k;

    auto& verts = ctx.vertices;
    verts.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3& p = m.vertices[i];
        SDL_Vertex& v = verts[i];
        v.position = {ax * p.x + cx * p.y + tx, by * p.x + dy * p.y + ty};
        if (hasColors) {
            const Color& c = m.colors[i];
            v.color = {static_cast<Uint8>(base.r * math::Clamp01(c.r)),
                       static_cast<Uint8>(base.g * math::Clamp01(c.g)),
                       static_cast<Uint8>(base.b * math::Clamp01(c.b)),
                       static_cast<Uint8>(base.a * math::Clamp01(c.a))};
        } else {
            v.color = base;
        }
        // Coordinates outside the texture take its edge; SDL's y runs down.
        if (hasUv)
            v.tex_coord = {math::Clamp01(m.uv[i].x), 1.f - math::Clamp01(m.uv[i].y)};
        else
            v.tex_coord = {0, 0};
    }
    if (hasUv && quadUvInsetTexels > 0 && texture && n % 4 == 0 && texture->width() > 0 &&
        texture->height() > 0) {
        // An inset of 0.5 texels in a texture 256 wide is about 0.002, so a tile from 0.25 to 0.5
        // is sampled from 0.252 to 0.498.
        const float du = quadUvInsetTexels / static_cast<float>(texture->width());
        const float dv = quadUvInsetTexels / static_cast<float>(texture->height());
        for (std::size_t q = 0; q < n; q += 4) {
            float minU = verts[q].tex_coord.x, maxU = minU, minV = verts[q].tex_coord.y, maxV = minV;
            for (std::size_t i = q + 1; i < q + 4; ++i) {
                minU = std::min(minU, verts[i].tex_coord.x);
                maxU = std::max(maxU, verts[i].tex_coord.x);
                minV = std::min(minV, verts[i].tex_coord.y);
                maxV = std::max(maxV, verts[i].tex_coord.y);
            }
            // A rectangle no larger than both insets together would collapse or turn inside out,
            // so it keeps its full size.
            if (maxU - minU <= 2 * du || maxV - minV <= 2 * dv) continue;
            for (std::size_t i = q; i < q + 4; ++i) {
                SDL_FPoint& t = verts[i].tex_coord;
                // Exact comparison works because the minimum and maximum are copies of these same
                // values.
                t.x = t.x == minU ? t.x + du : (t.x == maxU ? t.x - du : t.x);
                t.y = t.y == minV ? t.y + dv : (t.y == maxV ? t.y - dv : t.y);
            }
        }
    }
    // Only triangles that touch the view are handed on; the land is mostly off screen when zoomed.
    auto& idx = ctx.indices;
    idx.clear();
    const float W = static_cast<float>(ctx.width), H = static_cast<float>(ctx.height);
    const std::size_t triCount = m.triangles.size() / 3;
    for (std::size_t t = 0; t < triCount; ++t) {
        std::int32_t i0 = m.triangles[3 * t], i1 = m.triangles[3 * t + 1], i2 = m.triangles[3 * t + 2];
        // The largest index alone would not reveal a negative one, so both ends of the range are
        // checked before verts is read.
        if (i0 < 0 || i1 < 0 || i2 < 0 || static_cast<std::size_t>(std::max({i0, i1, i2})) >= n) continue;
        const SDL_FPoint& a = verts[i0].position;
        const SDL_FPoint& b2 = verts[i1].position;
        const SDL_FPoint& c = verts[i2].position;
        if (hasColors && verts[i0].color.a == 0 && verts[i1].color.a == 0 && verts[i2].color.a == 0) continue;
        // Tests the bounding box only: a triangle is dropped when it lies wholly beyond one edge,
        // so one near a corner may pass without being visible.
        if (std::max({a.x, b2.x, c.x}) < 0 || std::min({a.x, b2.x, c.x}) > W ||
            std::max({a.y, b2.y, c.y}) < 0 || std::min({a.y, b2.y, c.y}) > H)
            continue;
        idx.push_back(i0);
        idx.push_back(i1);
        idx.push_back(i2);
    }
    if (idx.empty()) return;
    ctx.Geometry(tex, verts.data(), static_cast<int>(n), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace engine
