#pragma once
#include <SDL.h>

#include <string>

#include "engine/io/Image.h"

namespace engine {

// Which renderer draws a frame off screen.
enum class OffscreenPath {
    Gl,        // the accelerated renderer a window gets, on a hidden window (EGL when no display)
    Software,  // SDL's software renderer on a surface; needs no GL at all
};

// A w x h picture to draw into without showing it. Asked for Gl, it is Gl when a GL context can be
// had, the software renderer otherwise; path() says which one it is. The GL context is made once
// a process and shared by every target; the first attempt logs one line saying which path is used.
class OffscreenTarget {
public:
    OffscreenTarget(int w, int h, OffscreenPath want = OffscreenPath::Gl);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Null if not even the software renderer could be made.
    SDL_Renderer* renderer() const { return renderer_; }
    OffscreenPath path() const { return path_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Copies what was drawn into out (resized to w x h). Waits for the GL to finish.
    bool Read(Image& out, std::string* error = nullptr);

    // Makes the shared GL context now if it was not tried yet; true when there is one.
    static bool PrepareGl();
    // "opengl", "opengles2", ... once the GL context exists; empty when there is none.
    static std::string GlRendererName();

private:
    int w_ = 0, h_ = 0;
    OffscreenPath path_ = OffscreenPath::Software;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;  // Gl: the render target
    SDL_Surface* surface_ = nullptr;  // Software: the pixels
};

}  // namespace engine
