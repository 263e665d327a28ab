#pragma once
#include <SDL.h>

namespace engine {

// Turns one SDL event into Input's raw events. windowW/H are in SDL's window coordinates and
// pixelW/H the drawable size, so high-DPI windows map correctly. Returns true when the event was
// an input event.
bool TranslateSdlInputEvent(const SDL_Event& e, int windowW, int windowH, int pixelW, int pixelH);

}  // namespace engine
