/*
 * Runs the frame: it clears the target, maps the main camera to pixels, then sorts the enabled
 * drawables and lets each one draw through a shared DrawContext. That context caches uploaded
 * textures, text textures and a soft dot, all owned here and tied to the attached SDL renderer.
 * Attach has to come first, and Detach has to run while that renderer still exists, because it
 * destroys the cached textures. At the end of each frame, cache entries whose source is gone or
 * that have lain idle are released.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Drawable.h"

namespace engine {
namespace {
struct RState {
    SDL_Renderer* sdl = nullptr;
    int hook = 0;
    DrawContext ctx;
    std::size_t lastDraws = 0;
};
// Built on first use and shared by all the static Renderer methods, so there is one renderer and
// one cache at a time.
RState& R() {
    static RState r;
    return r;
}
// The clip's rectangle in pixels, grown to whole pixels so that nothing inside it is lost.
void SetClip(const DrawContext& ctx, const ClipArea* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(ctx.sdl, nullptr);
        return;
    }
    const RectF w = clip->WorldRect();
    // World y runs up and pixel y down, so the rectangle's top left pixel comes from its world y
    // plus height.
    const SDL_FPoint a = ctx.ToPixel(w.x, w.y + w.h), b = ctx.ToPixel(w.x + w.w, w.y);
    const int x0 = static_cast<int>(std::floor(a.x)), y0 = static_cast<int>(std::floor(a.y));
    // Rounds outward: pixel edges 10.3 and 20.2 become 10 and 21, a width of 11.
    const SDL_Rect r{x0, y0, std::max(0, static_cast<int>(std::ceil(b.x)) - x0),
                     std::max(0, static_cast<int>(std::ceil(b.y)) - y0)};
    // An empty rectangle would mean no clip at all to SDL: one outside the view draws nothing.
    const SDL_Rect nothing{-2, -2, 1, 1};
    SDL_RenderSetClipRect(ctx.sdl, r.w > 0 && r.h > 0 ? &r : &nothing);
}
}  // namespace

// The inverse of ToPixel's scale: 600 pixels at ppu 100 are 6 units, 3 on each side of the camera.
RectF DrawContext::ViewRect() const {
    float hw = width * 0.5f / ppu, hh = height * 0.5f / ppu;
    return {cameraCenter.x - hw, cameraCenter.y - hh, 2 * hw, 2 * hh};
}

// Uploads a texture on first use and finds it by address afterwards. The weak reference does not
// keep the source alive, so ReleaseUnused can tell when to free the upload. A failed upload is
// stored as null too, so it is neither retried nor logged on every draw.
SDL_Texture* DrawContext::TextureOf(const std::shared_ptr<const Texture>& tex) {
    if (!tex || tex->image.Empty() || !sdl) return nullptr;
    auto it = textures_.find(tex.get());
    if (it != textures_.end()) {
        // The same address may belong to a new texture once the old one is gone.
        if (it->second.owner.lock() == tex) return it->second.sdl;
        // The handle leaves the opaque set before it is destroyed; otherwise a later texture given
        // the same address would be taken for opaque.
        opaqueTextures_.erase(it->second.sdl);
        if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
        textures_.erase(it);
    }
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, tex->width(),
                                       tex->height());
    if (!t) {
        Log::Error("cannot upload texture " + tex->path + ": " + SDL_GetError());
    } else {
        const auto& px = tex->image.RawTopDown();
        SDL_UpdateTexture(t, nullptr, px.data(), tex->width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Fully opaque textures (the land) drawn opaque need no blending; far faster in software.
        bool opaque = true;
        // Alpha is every fourth byte from index 3, and the scan stops at the first pixel that is
        // not fully opaque.
        for (std::size_t i = 3; i < px.size() && opaque; i += 4) opaque = px[i] == 255;
        if (opaque) opaqueTextures_.insert(t);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    textures_[tex.get()] = {tex, t};
    return t;
}

// Builds a white round dot once and keeps it; being white, it takes on the vertex colour when
// drawn.
SDL_Texture* DrawContext::SoftDot() {
    if (softDot_ || !sdl) return softDot_;
    const int n = 64;
    std::vector<std::uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples at pixel centres, mapped to -1..1 so that the dot's centre falls between the
            // middle pixels.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            // Fully opaque out to 0.6 of the radius, then fading to nothing at the rim; at 0.8 it
            // is half. The cubic below smooths both ends of the fade.
            float a = math::Clamp01((1.f - d) * 2.5f);
            a = a * a * (3 - 2 * a);
            std::uint8_t* p = &px[(y * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    softDot_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, n, n);
    if (softDot_) {
        SDL_UpdateTexture(softDot_, nullptr, px.data(), n * 4);
        SDL_SetTextureBlendMode(softDot_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(softDot_, SDL_ScaleModeLinear);
    }
    return softDot_;
}

void DrawContext::Geometry(SDL_Texture* tex, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    if (!sdl || nv <= 0) return;
    if (tex && opaqueTextures_.count(tex)) {
        bool solid = true;
        for (int i = 0; i < nv && solid; ++i) solid = v[i].color.a == 255;
        // The blend mode is stored in the texture, so it is set on each call: the same texture may
        // be drawn solid once and faded the next time. One vertex with alpha below 255 is enough
        // to need blending.
        SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (SDL_RenderGeometry(sdl, tex, v, nv, idx, ni) != 0) {
        // A failure would usually repeat on each draw, so only the first is logged.
        static bool once = false;
        if (!once) Log::Error(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
        once = true;
    }
}

void DrawContext::Quad(SDL_Texture* tex, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {p[i], c, uv[i]};
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must go round
    // the quad in order.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    Geometry(tex, v, 4, idx, 6);
}

// Looking an entry up also marks it as used in this frame, which keeps ReleaseUnused from dropping
// it. The pointer stays valid until the entry is erased, so it should not be kept across frames.
DrawContext::TextEntry* DrawContext::TextTexture(const std::string& key) {
    auto it = texts_.find(key);
    if (it == texts_.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second;
}

// Uploads the surfaces and stores them under the key, replacing an earlier entry. The surfaces are
// only read and stay the caller's to free; a null one leaves its texture null, and the size comes
// from fill alone.
DrawContext::TextEntry* DrawContext::MakeTextTexture(const std::string& key, SDL_Surface* fill,
                                                     SDL_Surface* outline, int emPx, int outlinePx) {
    TextEntry e;
    auto up = [&](SDL_Surface* s) -> SDL_Texture* {
        if (!s) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        return t;
    };
    e.fill = up(fill);
    e.outline = up(outline);
    e.w = fill ? fill->w : 0;
    e.h = fill ? fill->h : 0;
    e.emPx = emPx;
    e.outlinePx = outlinePx;
    e.lastUsed = frame;
    auto& slot = texts_[key];
    // A new key gives an empty slot; an existing one still holds textures that would leak if
    // overwritten.
    if (slot.fill) SDL_DestroyTexture(slot.fill);
    if (slot.outline) SDL_DestroyTexture(slot.outline);
    slot = e;
    return &slot;
}

void DrawContext::ReleaseUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            opaqueTextures_.erase(it->second.sdl);
            if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // Texts not drawn for two seconds' worth of frames go; changing numbers would pile up otherwise.
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last used in frame 100 is kept through frame 220 and freed in 221. The unsigned
        // difference cannot wrap, since lastUsed is copied from a counter that only rises.
        if (frame - it->second.lastUsed > 120) {
            if (it->second.fill) SDL_DestroyTexture(it->second.fill);
            if (it->second.outline) SDL_DestroyTexture(it->second.outline);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void DrawContext::ReleaseAll() {
    for (auto& [k, e] : textures_)
        if (e.sdl) SDL_DestroyTexture(e.sdl);
    textures_.clear();
    opaqueTextures_.clear();
    for (auto& [k, e] : texts_) {
        if (e.fill) SDL_DestroyTexture(e.fill);
        if (e.outline) SDL_DestroyTexture(e.outline);
    }
    texts_.clear();
    if (softDot_) SDL_DestroyTexture(softDot_);
    // Cleared so that SoftDot builds a new dot for the next renderer.
    softDot_ = nullptr;
}

void Renderer::Attach(SDL_Renderer* r) {
    // Detaching first keeps the render hook from being installed twice and drops textures that
    // belong to the previous renderer.
    Detach();
    RState& s = R();
    s.sdl = r;
    s.ctx.sdl = r;
    s.hook = World::AddHook(World::Phase::Render, [] { RenderFrame(); });
}

// Can be called repeatedly: a hook of 0 means none is installed, and the caches are simply empty
// the second time.
void Renderer::Detach() {
    RState& s = R();
    if (s.hook) World::RemoveHook(s.hook);
    s.hook = 0;
    s.ctx.ReleaseAll();
    s.ctx.sdl = nullptr;
    s.sdl = nullptr;
}

SDL_Renderer* Renderer::sdl() {
    return R().sdl;
}
std::size_t Renderer::lastDrawCount() {
    return R().lastDraws;
}
std::size_t Renderer::TextureCount() {
    return R().ctx.textures_.size();
}
std::size_t Renderer::TextTextureCount() {
    return R().ctx.texts_.size();
}

void Renderer::RenderFrame() {
    RState& s = R();
    if (!s.sdl) return;
    DrawContext& ctx = s.ctx;
    // Raised before drawing, so text entries used in this frame carry its number when
    // ReleaseUnused compares them.
    ++ctx.frame;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.sdl, &w, &h);
    ctx.width = w > 0 ? w : Screen::width();
    ctx.height = h > 0 ? h : Screen::height();
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color::Black();
    auto b8 = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255)); };
    SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.sdl, b8(bg.r), b8(bg.g), b8(bg.b), b8(bg.a));
    SDL_RenderClear(s.sdl);
    s.lastDraws = 0;
    if (cam) {
        Vec3 c = cam->transform().position();
        ctx.cameraCenter = {c.x, c.y};
        // The lower bound keeps the division finite. A half height of 3 units on 600 pixels gives
        // 100 pixels per unit.
        float half = cam->orthographicSize > 1e-6f ? cam->orthographicSize : 1e-6f;
        ctx.ppu = ctx.height / (2.f * half);

        struct Item {
            int layer;
            float z;
            std::uint64_t order;
            Drawable* d;
            const ClipArea* clip;
        };
        std::vector<Item> items;
        items.reserve(Drawable::LiveDrawables().size());
        // Asked once per frame, so that without clip areas no drawable has to search for an
        // enclosing one.
        const bool clips = ClipArea::AnyLive();
        for (Drawable* d : Drawable::LiveDrawables())
            if (d->isActiveAndEnabled())
                items.push_back({d->gameObject()->renderLayer(), d->SortZ(), d->creationOrder(), d,
                                 clips ? ClipArea::Enclosing(*d->gameObject()) : nullptr});
        // Lower layers come first, then larger z, so smaller z ends up on top. Creation order
        // settles ties; without it std::sort could swap equal items between frames and make them
        // flicker.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.z != b.z) return a.z > b.z;
            return a.order < b.order;
        });
        const ClipArea* clipInUse = nullptr;
        for (const Item& it : items) {
            // The clip is changed only when it differs from the previous item's, which saves calls
            // for neighbours in the same area.
            if (it.clip != clipInUse) {
                clipInUse = it.clip;
                SetClip(ctx, clipInUse);
            }
            it.d->Draw(ctx);
            ++s.lastDraws;
        }
        // The next frame starts out assuming that no clip is set, so the last one must not be left
        // behind.
        if (clipInUse) SetClip(ctx, nullptr);
    }
    ctx.ReleaseUnused();
}

}  // namespace engine
