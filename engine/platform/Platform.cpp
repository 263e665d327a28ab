#include "engine/platform/Platform.h"

#include <SDL.h>

#include <cstdlib>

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
            if (list[0].country) result += std::string("-") + list[0].country;
        }
        SDL_free(list);
    }
    return result;
}

bool Platform::OpenURL(std::string_view url) {
    std::string u(url);
    if (!linksEnabled_) {
        Log::Write("links are off, not opening " + u);
        return false;
    }
    if (SDL_OpenURL(u.c_str()) != 0) {
        Log::Warning("could not open " + u + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Platform::SetTargetFrameRate(int fps) { targetFrameRate_ = fps <= 0 ? 60 : fps; }

void Platform::RequestOrientation(Orientation o) {
    orientation_ = o;
    switch (o) {
        case Orientation::Portrait: SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait"); break;
        case Orientation::LandscapeLeft: SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft"); break;
        case Orientation::LandscapeRight: SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeRight"); break;
        case Orientation::Auto:
            SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait LandscapeLeft LandscapeRight");
            break;
    }
    if (orientationHandler_) orientationHandler_(o);
}

}  // namespace engine
