/*
 * Runs the engine's world either in an SDL window or with no window at all, and draws single
 * frames into an image. Both run loops set the screen size, install input, load an optional input
 * script and build the scene before the first World::Step, then end through Finish. The window
 * loop also polls events, presents and paces each frame; the headless loop feeds a fixed time step
 * and can save a screenshot at the end. They share the static state of Screen, Renderer, World,
 * Input and Platform, so one run at a time owns it.
 */
#include "engine/platform/Backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/io/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowFit.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Frame times in milliseconds, kept in the order they were recorded. Print sorts a copy because
// the "after the first" figure needs that order: it skips the first entry, whose cost would
// otherwise hide later spikes.
struct FrameStats {
    std::vector<double> ms;
    void Print(const char* what) const {
        if (ms.empty()) return;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        // With an even count this takes the upper of the two middle values: of 4 samples, index 2.
        double median = s[s.size() / 2];
        double worst = s.back();
        // For 200 samples the index is 198, the second slowest; for 100 or fewer it is the last
        // one, so the figure equals the worst.
        double p99 = s[std::min(s.size() - 1, s.size() * 99 / 100)];
        double worstAfterFirst = ms.size() > 1 ? *std::max_element(ms.begin() + 1, ms.end()) : worst;
        std::printf(
            "frame-stats (%s): frames %zu, median %.3f ms, 99th %.3f ms, worst %.3f ms, worst after the "
            "first %.3f ms\n",
            what, ms.size(), median, p99, worst, worstAfterFirst);
    }
};

// An empty path means no script was asked for and counts as success.
bool LoadScript(const RunOptions& o) {
    if (o.inputScript.empty()) return true;
    std::string err;
    if (!Input::LoadScript(o.inputScript, &err)) {
        Log::Error("cannot read input script " + o.inputScript + ": " + err);
        return false;
    }
    return true;
}

// Quit is broadcast while the world still holds its contents, then the world is cleared, and the
// renderer is detached last. After a headless run nothing is attached by this point, so Detach has
// to accept being called with no renderer.
void Finish() {
    World::BroadcastQuit();
    World::Clear();
    Renderer::Detach();
}

// Lets TurnWindow, which is handed only an orientation, reach the window RunWindow opened. While
// it is null, turning does nothing.
SDL_Window* g_window = nullptr;

// Gives the window a drawing area of w x h, or the largest of that shape its display has room for,
// centred there: a turned window must not grow off the screen from its top-left corner.
// A fullscreen window keeps the fitted size for when it leaves fullscreen; a maximised one is
// restored first, or the new shape would not show.
void PlaceWindowOnItsDisplay(SDL_Window* window, int w, int h) {
    // Read once, before the restore below; the fullscreen test further down uses this same
    // snapshot.
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window);
    int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable{};
    // With no known display area there is nothing to fit against, so the size is applied as asked
    // and the position is left alone.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        SDL_SetWindowSize(window, w, h);
        return;
    }
    WindowBorders borders;
    // Unknown before the window manager has framed the window; then the frame is not counted.
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
        borders = {};
    // SDL window sizes leave out the title bar and frame, so the borders are passed separately to
    // be counted against the usable area.
    const DesktopRect fit = FitWindowOnDisplay(w, h, {usable.x, usable.y, usable.w, usable.h}, borders);
    SDL_SetWindowSize(window, fit.w, fit.h);
    if (!(flags & SDL_WINDOW_FULLSCREEN)) SDL_SetWindowPosition(window, fit.x, fit.y);
    if (fit.w != w || fit.h != h)
        Log::Write("window: " + std::to_string(w) + "x" + std::to_string(h) + " does not fit the display's " +
                   std::to_string(usable.w) + "x" + std::to_string(usable.h) + "; drawn at " +
                   std::to_string(fit.w) + "x" + std::to_string(fit.h));
}

// A desktop window turns by swapping its sides.
void TurnWindow(Platform::Orientation o) {
    if (!g_window || o == Platform::Orientation::Auto) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(g_window, &w, &h);
    bool wantPortrait = o == Platform::Orientation::Portrait;
    // A square window counts as portrait. Example: 1280x720 gives h >= w false, so asking for
    // portrait places it at 720x1280, while asking for landscape changes nothing.
    if ((h >= w) != wantPortrait) PlaceWindowOnItsDisplay(g_window, h, w);
}

}  // namespace

void Backend::UsePlatformDataFolders() {
    const char* env = std::getenv("QUORVEX_DATA_DIR");
    // A non-empty variable takes precedence: the persistent path is not touched here.
    if (env && *env) return;
    if (char* pref = SDL_GetPrefPath("", "Quorvex")) {
        Files::SetPersistentDataPath(pref);
        // SDL allocates the returned string, so it has to be released with SDL_free.
        SDL_free(pref);
    }
}

// Borrows the global screen size and renderer for one frame, then puts both back, also when
// reading the pixels fails. If the target has no renderer it returns before changing either.
// drawnWith is filled in before that check and reports the path really used, which may differ from
// the one asked for.
std::optional<Image> Backend::RenderOffscreen(int w, int h, OffscreenPath path, OffscreenPath* drawnWith) {
    OffscreenTarget target(w, h, path);
    if (drawnWith) *drawnWith = target.path();
    if (!target.renderer()) return std::nullopt;
    int oldW = Screen::width(), oldH = Screen::height();
    Screen::SetSize(w, h);
    SDL_Renderer* previous = Renderer::sdl();
    Renderer::Attach(target.renderer());
    Renderer::RenderFrame();
    Image img;
    std::string error;
    // The pixels are read while the target's renderer is still attached, straight after the frame
    // is drawn.
    bool read = target.Read(img, &error);
    Renderer::Detach();
    // In a headless run there was no earlier renderer, so the Renderer simply stays detached.
    if (previous) Renderer::Attach(previous);
    Screen::SetSize(oldW, oldH);
    if (!read) {
        Log::Error(error);
        return std::nullopt;
    }
    return img;
}

// Steps the world without a window and returns 0, or 1 if the script cannot be loaded or the
// screenshot cannot be made. The drawing for the screenshot happens once, in RenderOffscreen,
// after the stepping is over.
int Backend::RunHeadless(const RunOptions& o, const SceneBuilder& buildScene) {
    Screen::SetSize(o.width, o.height);
    Screen::SetSafeInsets(o.safeInsetTop, o.safeInsetBottom);
    Platform::SetLinksEnabled(false);
    World::SetRenderingEnabled(false);
    Input::Install();
    if (!LoadScript(o)) return 1;
    if (buildScene) buildScene();
    // --until-end: the scene asks to quit when its battle is decided.
    long frames = o.frames >= 0 ? o.frames : o.untilEnd ? std::numeric_limits<long>::max() : 600;
    FrameStats stats;
    auto t0 = std::chrono::steady_clock::now();
    for (long f = 0; f < frames && !Platform::QuitRequested(); ++f) {
        auto a = std::chrono::steady_clock::now();
        // Every step advances by the same amount, however long the previous one took to compute.
        World::Step(Time::fixedHeadlessStep);
        if (o.frameStats)
            stats.ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("frames: %lld, time: %.3f ms\n", static_cast<long long>(Time::frameCount), ms);
    if (o.frameStats) stats.Print("headless steps");
    int rc = 0;
    if (!o.screenshot.empty()) {
        // The GL context is made before the clock starts: the time is the frame's own.
        OffscreenTarget::PrepareGl();
        OffscreenPath used = OffscreenPath::Software;
        auto a = std::chrono::steady_clock::now();
        auto img = RenderOffscreen(o.width, o.height, OffscreenPath::Gl, &used);
        // Stopped before the PNG is written, so the figure covers target setup, drawing and
        // reading back, but not encoding.
        double drawMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
        std::string via = used == OffscreenPath::Gl ? OffscreenTarget::GlRendererName() : "software";
        std::string err;
        // A failure here only changes the exit code; Finish still runs.
        if (!img || !img->SavePng(o.screenshot, &err)) {
            Log::Error("cannot write the screenshot " + o.screenshot + ": " + err);
            rc = 1;
        } else {
            std::printf("screenshot: %s (%dx%d, %s, drawn in %.1f ms)\n", o.screenshot.c_str(), o.width,
                        o.height, via.c_str(), drawMs);
        }
    }
    Finish();
    return rc;
}

int Backend::RunWindow(const RunOptions& o, const SceneBuilder& buildScene) {
    // Touches and the mouse stay apart: SDL must not fake one from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as a key event instead of leaving the app; the loop below
    // passes it on as input.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "no display (%s); try: quorvex --headless --frames 600\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Quorvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window) {
        std::fprintf(stderr, "cannot open a window (%s); try: quorvex --headless --frames 600\n",
                     SDL_GetError());
        SDL_Quit();
        return 1;
    }
    g_window = window;
    // A size asked for on the command line may be larger than this display.
    if (!o.fullscreen) PlaceWindowOnItsDisplay(window, o.width, o.height);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync, which leaves the frame pacer to hold the rate.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    Log::Write(std::string("window renderer: ") + (info.name ? info.name : "?"));
    // Uses the renderer's output in pixels, not the window size: on a high-DPI display a 1280x720
    // window may have 2560x1440 pixels.
    auto refreshSize = [&] {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(r, &pw, &ph);
        Screen::SetSize(pw, ph);
    };
    refreshSize();
    Screen::SetSafeInsets(o.safeInsetTop, o.safeInsetBottom);
    Platform::SetOrientationHandler(TurnWindow);
    Renderer::Attach(r);
    Input::Install();
    if (!LoadScript(o)) return 1;
    if (buildScene) buildScene();

    // stats holds the time from one frame's start to the next, including any sleep; busy holds
    // only the step and the present, including a vsync wait inside the present.
    FrameStats stats, busy;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    auto Seconds = [freq](Uint64 counter) {
        return static_cast<double>(counter) / static_cast<double>(freq);
    };
    FramePacer pacer(Seconds(last));
    long frame = 0;
    bool running = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    // Leaves only the switch: the remaining events are still drained, and the
                    // check after the poll loop then skips the step.
                    running = false;
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    World::BroadcastFocus(false);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    World::BroadcastFocus(true);
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                        World::BroadcastFocus(false);
                    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                        World::BroadcastFocus(true);
                    break;
                case SDL_KEYDOWN:
                    // Ignoring key repeats keeps a held F11 from flipping the mode over and over.
                    // The press that toggles is not passed on as input.
                    if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                        bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                        break;
                    }
                    [[fallthrough]];
                default: {
                    int ww = 0, wh = 0;
                    // SDL gives mouse positions in window units while Screen holds pixels, so the
                    // translation gets both sizes. They are read per event because a resize can
                    // fall within the same batch.
                    SDL_GetWindowSize(window, &ww, &wh);
                    TranslateSdlInputEvent(e, ww, wh, Screen::width(), Screen::height());
                }
            }
        }
        if (!running) break;
        // Comes after the events, so a resize handled above already applies to this frame.
        refreshSize();
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq));
        if (frame > 0 && o.frameStats) stats.ms.push_back(dt * 1000.0);
        last = now;
        // The first frame has no earlier frame to measure from, so it gets the fixed step; its
        // interval is left out of stats too.
        World::Step(frame == 0 ? Time::fixedHeadlessStep : dt);
        SDL_RenderPresent(r);
        if (o.frameStats)
            busy.ms.push_back(static_cast<double>(SDL_GetPerformanceCounter() - now) * 1000.0 /
                              static_cast<double>(freq));
        ++frame;
        if (Platform::QuitRequested()) running = false;
        // Checked after the step, so a limit of 0 still shows one frame here, whereas the headless
        // loop runs none. A negative limit means run until asked to quit.
        if (o.frames >= 0 && frame >= o.frames) running = false;
        // Vsync paces most displays; where it does nothing (virtual displays, some drivers) the
        // pacer sleeps to the asked frame rate.
        int sleepMs =
            pacer.MillisecondsToSleep(Seconds(SDL_GetPerformanceCounter()), Platform::targetFrameRate());
        if (sleepMs > 0) SDL_Delay(static_cast<Uint32>(sleepMs));
    }
    if (o.frameStats) {
        stats.Print("window frames");
        busy.Print("step and present");
    }
    // Finish detaches the renderer, so it must come before SDL_DestroyRenderer; the renderer in
    // turn goes before its window, and SDL_Quit comes last.
    Finish();
    g_window = nullptr;
    Platform::SetOrientationHandler(nullptr);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace engine
