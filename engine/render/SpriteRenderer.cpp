/*
 * Draws a sprite as one textured quad. Corners places it around its pivot in local space;
 * WorldBounds and Draw both start from those corners and the object's world matrix, so the box
 * matches what is drawn. Draw then goes on to pixels and texture coordinates and hands the quad to
 * the context.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
// Local corners: bottom left, bottom right, top right, top left.
void Corners(const Sprite& s, Vec3 out[4]) {
    // The pivot is a fraction of the size: pivot (0.5, 0) on a 2 by 1 sprite gives x from -1 to 1
    // and y from 0 to 1.
    Vec2 size = s.SizeInUnits();
    float l = -s.pivot.x * size.x, b = -s.pivot.y * size.y;
    out[0] = {l, b, 0};
    out[1] = {l + size.x, b, 0};
    out[2] = {l + size.x, b + size.y, 0};
    out[3] = {l, b + size.y, 0};
}
}  // namespace

RectF SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    Vec3 c[4];
    Corners(*sprite, c);
    Affine2D m = transform().WorldMatrix();
    // Starts inside out so that the first corner sets all four limits. All corners are needed,
    // since rotation or mirroring can make any of them the extreme.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : c) {
        Vec3 w = m.Apply(p);
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    SDL_Texture* tex = ctx.TextureOf(sprite->texture);
    if (!tex) return;
    Vec3 c[4];
    Corners(*sprite, c);
    Affine2D m = transform().WorldMatrix();
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        Vec3 w = m.Apply(c[i]);
        p[i] = ctx.ToPixel(w.x, w.y);
    }
    float tw = static_cast<float>(sprite->texture->width()),
          th = static_cast<float>(sprite->texture->height());
    // A rectangle starting at 32 and 32 wide in a texture of 128 gives 0.25 to 0.5.
    float u0 = sprite->rect.x / tw, u1 = (sprite->rect.x + sprite->rect.w) / tw;
    float vt = sprite->rect.y / th, vb = (sprite->rect.y + sprite->rect.h) / th;  // SDL: 0 at the top
    // Flipping swaps only texture coordinates, so the quad and its bounds stay in place even with
    // an off-centre pivot.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vt, vb);
    SDL_FPoint uv[4] = {{u0, vb}, {u1, vb}, {u1, vt}, {u0, vt}};
    ctx.Quad(tex, p, uv, ToSdl(color));
}

}  // namespace engine
