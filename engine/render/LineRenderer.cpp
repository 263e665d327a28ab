#include "engine/render/LineRenderer.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

float LineRenderer::SortZ() const {
    if (points.empty()) return transform().position().z;
    float z = 0;
    for (const Vec3& p : points) z += p.z;
    z /= static_cast<float>(points.size());
    return useWorldSpace ? z : transform().TransformPoint({0, 0, z}).z;
}

void LineRenderer::Draw(DrawContext& ctx) {
    if (points.size() < 2) return;
    std::vector<Vec2> w(points.size());
    Affine2D m = transform().WorldMatrix();
    for (std::size_t i = 0; i < points.size(); ++i)
        w[i] = useWorldSpace ? points[i].xy() : m.Apply(points[i]).xy();
    std::vector<float> along(w.size(), 0.f);
    for (std::size_t i = 1; i < w.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(w[i - 1], w[i]);
    float total = along.back() > 0 ? along.back() : 1.f;
    auto b = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255)); };
    auto& verts = ctx.vertices;
    auto& idx = ctx.indices;
    verts.clear();
    idx.clear();
    const float tile = texture && textureTileLength > 0 ? textureTileLength : 0;
    // Each point gets a left and a right vertex on the mean of its segments' normals; corners are
    // mitred, with the mitre capped so sharp turns stay short. A tiled strip is also cut where one
    // copy of the texture ends and the next begins (the renderer does not wrap coordinates).
    auto emit = [&](Vec2 at, Vec2 dPrev, Vec2 dNext, float distance, float u, bool join) {
        Vec2 dir = (dPrev + dNext).Normalized();
        if (dir.SqrMagnitude() == 0)
            dir = dNext.SqrMagnitude() > 0 ? dNext : (dPrev.SqrMagnitude() > 0 ? dPrev : Vec2{1, 0});
        Vec2 normal{-dir.y, dir.x};
        float t = distance / total;
        float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        Vec2 seg = dNext.SqrMagnitude() > 0 ? dNext : dPrev;
        float cosHalf = std::fabs(Vec2::Dot(normal, Vec2{-seg.y, seg.x}));
        if (cosHalf > 0.25f)
            half /= cosHalf;
        else
            half *= 4.f;
        Color c = useEndColor ? Color::Lerp(color, endColor, t) : color;
        SDL_Color sc{b(c.r), b(c.g), b(c.b), b(c.a)};
        Vec2 l = at + normal * half, r = at - normal * half;
        verts.push_back({ctx.ToPixel(l.x, l.y), sc, {u, 0}});
        verts.push_back({ctx.ToPixel(r.x, r.y), sc, {u, 1}});
        if (join) {
            int k = static_cast<int>(verts.size()) - 2;
            idx.insert(idx.end(), {k - 2, k - 1, k + 1, k - 2, k + 1, k});
        }
    };
    for (std::size_t i = 0; i < w.size(); ++i) {
        Vec2 dPrev = i > 0 ? (w[i] - w[i - 1]).Normalized() : Vec2{};
        Vec2 dNext = i + 1 < w.size() ? (w[i + 1] - w[i]).Normalized() : Vec2{};
        if (tile == 0) {
            emit(w[i], dPrev, dNext, along[i], along[i] / total, i > 0);
            continue;
        }
        // The cuts inside the segment that ends here, then the point itself.
        if (i > 0) {
            const float from = along[i - 1];
            for (auto k = static_cast<std::int64_t>(std::floor(from / tile)) + 1;; ++k) {
                const float cut = static_cast<float>(k) * tile;
                if (cut >= along[i]) break;
                const Vec2 at = w[i - 1] + dPrev * (cut - from);
                emit(at, dPrev, dPrev, cut, 1, true);
                emit(at, dPrev, dPrev, cut, 0, false);
            }
        }
        float u = along[i] / tile - std::floor(along[i] / tile);
        if (i > 0 && u == 0) {
            // A point on a cut ends the copy before it and, inside the strip, starts the next one.
            emit(w[i], dPrev, dNext, along[i], 1, true);
            if (i + 1 < w.size()) emit(w[i], dPrev, dNext, along[i], 0, false);
            continue;
        }
        emit(w[i], dPrev, dNext, along[i], u, i > 0);
    }
    SDL_Texture* tex = texture ? ctx.TextureOf(texture) : nullptr;
    ctx.Geometry(tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace engine
