/*
 * Translates SDL mouse, finger and key events into raw events and hands them to Input::Queue,
 * where they wait for the next input step. Positions become drawable pixels with the origin at the
 * bottom left. A map shared between calls ties each SDL finger id to a small number from its down
 * to its up, so events must be passed in the order SDL delivers them.
 */
#include "engine/input/SdlInput.h"

#include <map>

#include "engine/input/Input.h"

namespace engine {
namespace {
// SDL finger ids are large numbers; the game sees 1, 2, 3... in the order fingers went down.
std::map<SDL_FingerID, int>& Fingers() {
    static std::map<SDL_FingerID, int> m;
    return m;
}
int FingerNumber(SDL_FingerID f, bool create) {
    auto& m = Fingers();
    if (auto it = m.find(f); it != m.end()) return it->second;
    // A motion or up for a finger whose down was not seen gives -1, and the caller drops the
    // event.
    if (!create) return -1;
    int n = 1;
    // Finds the lowest number no held finger uses. With 1 and 3 taken, n = 1 is in use and n = 2
    // is free; the break leaves before ++n could step past it. Starting at 1 keeps 0 for the
    // mouse.
    for (bool taken = true; taken; ++n) {
        taken = false;
        for (auto& [k, v] : m)
            if (v == n) taken = true;
        if (!taken) break;
    }
    m[f] = n;
    return n;
}
Key KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>('a' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>('0' + (k - SDLK_0));
    // SDL orders the keypad 1 to 9 and then 0, so 0 has its own case below. Keypad 7 gives '1' +
    // 6, the same Key as the digit 7.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<Key>('1' + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_KP_0:
            return Key::Digit0;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::Minus;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        default:
            return Key::None;
    }
}
}  // namespace

bool TranslateSdlInputEvent(const SDL_Event& e, int windowW, int windowH, int pixelW, int pixelH) {
    // A window size of zero would mean a division by zero, so the scale falls back to 1.
    float sx = windowW > 0 ? static_cast<float>(pixelW) / windowW : 1.f;
    float sy = windowH > 0 ? static_cast<float>(pixelH) / windowH : 1.f;
    // With an 800x600 window and 1600x1200 pixels, SDL's (100, 50) becomes (200, 1100): doubled,
    // then y flipped.
    auto mousePx = [&](int x, int y) { return Vec2{x * sx, pixelH - y * sy}; };
    Input::RawEvent r;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can report a touch as a mouse event too, under this id. The finger events
            // already cover it, and taking both would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
                r.kind = e.type == SDL_MOUSEBUTTONDOWN ? Input::Kind::ButtonDown : Input::Kind::ButtonUp;
                r.id = e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                r.position = mousePx(e.button.x, e.button.y);
                Input::Queue(r);
                return true;
            }
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            r.kind = e.type == SDL_MOUSEBUTTONDOWN ? Input::Kind::Down : Input::Kind::Up;
            r.id = 0;
            r.position = mousePx(e.button.x, e.button.y);
            Input::Queue(r);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            r.kind = Input::Kind::Move;
            r.id = 0;
            r.position = mousePx(e.motion.x, e.motion.y);
            Input::Queue(r);
            return true;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            r.kind = Input::Kind::Wheel;
            r.wheel = {e.wheel.preciseX, e.wheel.preciseY};
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) r.wheel = -r.wheel;
            Input::Queue(r);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = FingerNumber(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            r.kind = e.type == SDL_FINGERDOWN ? Input::Kind::Down
                     : e.type == SDL_FINGERUP ? Input::Kind::Up
                                              : Input::Kind::Move;
            r.id = id;
            // Finger coordinates run from 0 to 1 with y down: (0.25, 0.25) on 1080x1920 pixels
            // becomes (270, 1440).
            r.position = {e.tfinger.x * pixelW, (1.f - e.tfinger.y) * pixelH};
            // Frees the number for a later finger; id was read above, before the entry goes.
            if (e.type == SDL_FINGERUP) Fingers().erase(e.tfinger.fingerId);
            Input::Queue(r);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return false;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // Back has no release kind, so only the press is passed on.
                if (e.type == SDL_KEYUP) return false;
                r.kind = Input::Kind::Back;
                Input::Queue(r);
                return true;
            }
            r.key = KeyOf(e.key.keysym.sym);
            if (r.key == Key::None) return false;
            r.kind = e.type == SDL_KEYDOWN ? Input::Kind::KeyDown : Input::Kind::KeyUp;
            Input::Queue(r);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
