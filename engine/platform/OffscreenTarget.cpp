#include "engine/platform/OffscreenTarget.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One hidden window and its accelerated renderer, made on first use and kept to the end of the
// process: a GL context costs far more than a frame, and Mesa does not free all it holds when its
// driver is unloaded.
struct SharedGl {
    bool tried = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_RendererInfo info{};
};
SharedGl& G() {
    static SharedGl g;
    return g;
}

void DropGl(SharedGl& g) {
    if (g.renderer) SDL_DestroyRenderer(g.renderer);
    if (g.window) SDL_DestroyWindow(g.window);
    g.renderer = nullptr;
    g.window = nullptr;
}

SDL_Renderer* Gl() {
    SharedGl& g = G();
    if (g.tried) return g.renderer;
    g.tried = true;
    std::string why;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Without a window open, the offscreen video driver gives GL through EGL and needs no
        // display. SDL's signal handlers would swallow Ctrl-C in a run that polls no events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            why = std::string("no offscreen video driver: ") + SDL_GetError();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (why.empty()) {
        // The same request as the window's, so the same renderer draws.
        g.window = SDL_CreateWindow("Quorvex off screen", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        if (g.window)
            g.renderer =
                SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!g.renderer)
            why = SDL_GetError();
        else if (SDL_GetRendererInfo(g.renderer, &g.info) != 0 ||
                 !(g.info.flags & SDL_RENDERER_ACCELERATED) || !(g.info.flags & SDL_RENDERER_TARGETTEXTURE))
            why = std::string("renderer ") + (g.info.name ? g.info.name : "?") + " is not accelerated";
    }
    if (!why.empty()) {
        DropGl(g);
        Log::Write("off-screen renderer: software (no GL context: " + why + ")");
        return nullptr;
    }
    Log::Write(std::string("off-screen renderer: ") + g.info.name + " (video driver " +
               SDL_GetCurrentVideoDriver() + ")");
    return g.renderer;
}

}  // namespace

OffscreenTarget::OffscreenTarget(int w, int h, OffscreenPath want) : w_(w), h_(h) {
    if (w <= 0 || h <= 0) return;
    if (want == OffscreenPath::Gl) {
        if (SDL_Renderer* r = Gl()) {
            const SDL_RendererInfo& info = G().info;
            bool fits = (info.max_texture_width == 0 || w <= info.max_texture_width) &&
                        (info.max_texture_height == 0 || h <= info.max_texture_height);
            if (fits)
                texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (texture_ && SDL_SetRenderTarget(r, texture_) == 0) {
                renderer_ = r;
                path_ = OffscreenPath::Gl;
                return;
            }
            Log::Warning("off-screen picture of " + std::to_string(w) + "x" + std::to_string(h) +
                         " drawn in software: " + (fits ? SDL_GetError() : "larger than the GL textures"));
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = nullptr;
        }
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface_) {
        Log::Error(std::string("cannot make a picture surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::Error(std::string("cannot make the software renderer: ") + SDL_GetError());
    path_ = OffscreenPath::Software;
}

OffscreenTarget::~OffscreenTarget() {
    if (path_ == OffscreenPath::Gl) {
        // The shared renderer stays; only this picture goes.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(texture_);
        return;
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::Read(Image& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!renderer_) return fail("no renderer");
    if (out.width() != w_ || out.height() != h_) out = Image(w_, h_);
    std::uint8_t* dst = out.RawTopDown().data();
    const std::size_t row = static_cast<std::size_t>(w_) * 4;
    if (path_ == OffscreenPath::Gl) {
        // ABGR8888 is R, G, B, A in memory: the image's own byte order, rows from the top.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, dst, static_cast<int>(row)) !=
            0)
            return fail(std::string("cannot read the picture back: ") + SDL_GetError());
        return true;
    }
    SDL_RenderFlush(renderer_);
    SDL_LockSurface(surface_);
    for (int y = 0; y < h_; ++y)
        std::memcpy(dst + y * row,
                    static_cast<const std::uint8_t*>(surface_->pixels) +
                        static_cast<std::size_t>(y) * surface_->pitch,
                    row);
    SDL_UnlockSurface(surface_);
    return true;
}

bool OffscreenTarget::PrepareGl() {
    return Gl() != nullptr;
}

std::string OffscreenTarget::GlRendererName() {
    const SharedGl& g = G();
    return g.renderer && g.info.name ? g.info.name : "";
}

}  // namespace engine
