/*
 * Draws a string as a textured quad in the world and reports its size and bounds. Measured ems
 * times the em in world units give the block's size, and the bounds and the drawing place that
 * block by the same anchor arithmetic. Drawing derives a pixel size from the scale on screen,
 * looks the image up in the draw context under a key, and rasterises it when the lookup finds
 * nothing. The image is white and tinted by the quad's colour, so a colour change needs no new
 * texture.
 */
#include "engine/render/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRaster.h"

namespace engine {
namespace {
// Bottom-left corner of a block of size (w, h) placed by the anchor on the origin.
Vec2 BlockOrigin(TextAnchor a, float w, float h) {
    // Relies on the enum's order, three columns to a row from the top down. MiddleRight is 5, so
    // col 2 and row 1, which gives (-w, -h / 2).
    int i = static_cast<int>(a);
    int col = i % 3, row = i / 3;
    float x = col == 0 ? 0 : (col == 1 ? -w * 0.5f : -w);
    float y = row == 0 ? -h : (row == 1 ? -h * 0.5f : 0);
    return {x, y};
}
}  // namespace

float TextLabel::EmInWorldUnits() const {
    float em = static_cast<float>(fontSize > 0 ? fontSize : 16) * characterSize * 0.1f;
    if (maxWidth > 0 && !text.empty()) {
        float widthInEms = Ems().x;
        // A text 5 ems wide at em 1.6 spans 8 units; with maxWidth 4 the em becomes 0.8. A zero
        // width never gets here, so the division is sound.
        if (widthInEms * em > maxWidth) em = maxWidth / widthInEms;
    }
    return em;
}

Vec2 TextLabel::Ems() const {
    // Ems do not depend on fontSize, characterSize or maxWidth, so changing those keeps the cached
    // measurement.
    if (!measured_ || measuredText_ != text || measuredSpacing_ != lineSpacing ||
        measuredStyle_ != fontStyle) {
        measuredEms_ = TextRaster::MeasureEms(text, lineSpacing, fontStyle);
        measuredText_ = text;
        measuredSpacing_ = lineSpacing;
        measuredStyle_ = fontStyle;
        measured_ = true;
    }
    return measuredEms_;
}

Vec2 TextLabel::LocalSize() const {
    if (text.empty()) return {};
    return Ems() * EmInWorldUnits();
}

RectF TextLabel::WorldBounds() const {
    Vec2 size = LocalSize();
    Vec2 o = BlockOrigin(anchor, size.x, size.y);
    Affine2D m = transform().WorldMatrix();
    Vec3 c[4] = {
        {o.x, o.y, 0}, {o.x + size.x, o.y, 0}, {o.x + size.x, o.y + size.y, 0}, {o.x, o.y + size.y, 0}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : c) {
        Vec3 w = m.Apply(p);
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float TextLabel::SortZ() const {
    return transform().position().z + offsetZ;
}

void TextLabel::Draw(DrawContext& ctx) {
    if (text.empty() || (color.a <= 0 && outlineColor.a <= 0)) return;
    Affine2D m = transform().WorldMatrix();
    float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    float emWorld = EmInWorldUnits();
    // Rasterised at the size it shows on screen, so it is sharp at any zoom; nearby sizes share.
    int emPx = static_cast<int>(std::lround(emWorld * scaleY * ctx.ppu));
    if (emPx < 3) return;
    // Larger sizes snap to steps of about a sixteenth, so a slow zoom does not make a texture per
    // pixel size: 100 has step 6 and becomes 102.
    if (emPx > 24) {
        int step = std::max(1, emPx / 16);
        emPx = (emPx + step / 2) / step * step;
    }
    emPx = std::min(emPx, 256);
    bool outlined = outlineColor.a > 0 && outlineWidth > 0;
    int outlinePx = outlined ? std::max(1, static_cast<int>(std::lround(outlineWidth * emPx))) : 0;
    int align = static_cast<int>(alignment);
    std::string key = text;
    key += '\x1f' + std::to_string(emPx) + ',' + std::to_string(outlinePx) + ',' + std::to_string(align) +
           ',' + std::to_string(fontStyle) + ',' + std::to_string(lineSpacing);
    DrawContext::TextEntry* e = ctx.TextTexture(key);
    if (!e) {
        SDL_Surface* fill = TextRaster::Render(text, emPx, lineSpacing, align, fontStyle, outlinePx, false);
        SDL_Surface* ring =
            outlined ? TextRaster::Render(text, emPx, lineSpacing, align, fontStyle, outlinePx, true)
                     : nullptr;
        e = ctx.MakeTextTexture(key, fill, ring, emPx, outlinePx);
        if (fill) SDL_FreeSurface(fill);
        if (ring) SDL_FreeSurface(ring);
    }
    if (!e || !e->fill) return;
    // Dividing by the snapped size cancels the snapping, so the text keeps its exact world size.
    float s = emWorld / static_cast<float>(emPx);  // world units per texture pixel
    // The anchor applies to the block without its outline padding, so turning an outline on does
    // not move the letters.
    float contentW = (e->w - 2 * e->outlinePx) * s, contentH = (e->h - 2 * e->outlinePx) * s;
    Vec2 o = BlockOrigin(anchor, contentW, contentH);
    float pad = e->outlinePx * s;
    float l = o.x - pad, b = o.y - pad, r = l + e->w * s, t = b + e->h * s;
    Vec3 c[4] = {{l, b, 0}, {r, b, 0}, {r, t, 0}, {l, t, 0}};
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        Vec3 w = m.Apply(c[i]);
        p[i] = ctx.ToPixel(w.x, w.y);
    }
    static const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto b8 = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255)); };
    // The ring goes first so that the fill covers its inner edge.
    if (outlined && e->outline)
        ctx.Quad(e->outline, p, uv,
                 {b8(outlineColor.r), b8(outlineColor.g), b8(outlineColor.b), b8(outlineColor.a)});
    if (color.a > 0) ctx.Quad(e->fill, p, uv, {b8(color.r), b8(color.g), b8(color.b), b8(color.a)});
}

}  // namespace engine
