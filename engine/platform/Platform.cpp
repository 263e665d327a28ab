/*
 * Answers what the game asks of the device: version, language, opening a link, frame rate and
 * orientation. SDL and environment variables supply much of this, and the requested settings are
 * kept in static fields shared by the whole process. A link has to pass the on/off switch and a
 * check for a usable browser before SDL is asked to open it.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

std::string Platform::Version() {
#ifdef QUORVEX_VERSION
    return QUORVEX_VERSION;
#else
    return "0.0.0";
#endif
}

std::string Platform::SystemLocale() {
    if (const char* env = std::getenv("QUORVEX_LOCALE"); env && *env) return env;
    std::string result;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        if (list[0].language) {
            result = list[0].language;
            // SDL gives language and country apart: "en" and "US" become "en-US", and without a
            // country the result stays "en".
            if (list[0].country) result += std::string("-") + list[0].country;
        }
        SDL_free(list);
    }
    return result;
}

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// SDL hands a link to xdg-open in a child process and reports success whatever becomes of it, so
// what would make it fail for certain is looked at first. Empty when a browser can be asked.
std::string WhyNoBrowserCanBeOpened() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) return "no display to open a browser on";
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    // Walks PATH entry by entry: "/usr/bin:/bin" tries /usr/bin and leaves "/bin", which has no
    // colon, so rest becomes empty and the loop ends. A folder that cannot be looked into counts
    // as having no xdg-open, since this form of exists reports through ec instead of throwing.
    while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        std::error_code ec;
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / "xdg-open", ec)) return "";
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    return "no xdg-open to hand the link to";
}
#else
std::string WhyNoBrowserCanBeOpened() {
    return "";
}
#endif

}  // namespace

bool Platform::OpenURL(std::string_view url) {
    // SDL_OpenURL needs terminated text, which a string_view does not promise.
    std::string u(url);
    if (!linksEnabled_) {
        Log::Write("links are off, not opening " + u);
        return false;
    }
    if (std::string why = WhyNoBrowserCanBeOpened(); !why.empty()) {
        Log::Warning("could not open " + u + ": " + why);
        return false;
    }
    if (SDL_OpenURL(u.c_str()) != 0) {
        Log::Warning("could not open " + u + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Platform::SetTargetFrameRate(int fps) {
    targetFrameRate_ = fps <= 0 ? 60 : fps;
}

void Platform::RequestOrientation(Orientation o) {
    orientation_ = o;
    switch (o) {
        case Orientation::Portrait:
            SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
            break;
        case Orientation::LandscapeLeft:
            SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft");
            break;
        case Orientation::LandscapeRight:
            SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeRight");
            break;
        case Orientation::Auto:
            SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait LandscapeLeft LandscapeRight");
            break;
    }
    // Called last, so a handler that reads requestedOrientation already gets the new value.
    if (orientationHandler_) orientationHandler_(o);
}

}  // namespace engine
