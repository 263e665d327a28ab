#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// Keyboard keys the games read. Letters and digits keep their lower-case character as their value.
enum class Key : int32_t {
    None = 0,
    Space = ' ',
    Plus = '+',   // also '=' (the same key unshifted) and the keypad's
    Minus = '-',  // also the keypad's
    Digit0 = '0',
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Left = 256,
    Right,
    Up,
    Down,
    Enter,
    Tab,
    Backspace,
};

struct Touch {
    int fingerId = 0;    // 0 is the mouse
    Vec2 position;       // pixels, origin bottom left, y up
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Pointers, touches, the wheel, the keyboard and the back key, read by game code; fed by the backends,
// by scripted input and by tests through Queue. The mouse's left button is touch 0; fingers follow in
// the order they went down. The first pointer down while none is held is the primary one: it alone
// sends pointer down, up and click to colliders, and it is what mousePosition and GetMouseButton(0)
// report. The right (1) and middle (2) buttons are no touches: they send nothing to colliders and are
// read with GetMouseButton(1 or 2) at mousePosition, which follows the mouse while no finger leads.
class Input {
public:
    // ---- for game code ----
    static int touchCount();
    static Touch GetTouch(int index);            // index in [0, touchCount)
    static Vec3 mousePosition();                 // z = 0
    static bool GetMouseButton(int button);      // 0 left (or the primary touch), 1 right, 2 middle
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static bool GetKey(Key key);                 // held
    static bool GetKeyDown(Key key);             // went down this frame
    static bool GetKeyUp(Key key);               // went up this frame
    // "space", "left", "a", "1", "+", "-", "enter"...; Key::None for a name it does not know.
    static Key KeyFromName(const std::string& name);
    static Vec2 mouseScrollDelta();  // wheel steps this frame, y up = away from the user
    static bool backKeyPressed();    // Escape or the phone's back key, this frame

    // ---- for backends, scripts and tests ----
    enum class Kind { Down, Move, Up, Cancel, Wheel, Back, KeyDown, KeyUp, ButtonDown, ButtonUp };
    struct RawEvent {
        Kind kind = Kind::Move;
        int id = 0;  // 0 the mouse, 1 and up fingers; for ButtonDown/Up the button, 1 right or 2 middle
        Vec2 position;
        Vec2 wheel;
        Key key = Key::None;  // KeyDown and KeyUp
    };
    static void Queue(const RawEvent& e);
    // Puts the Input hook in place (once); the queue is processed at the start of every frame.
    static void Install();
    static void ProcessFrame();
    static void Reset();  // forgets every pointer and queued event

    // Scripted input: lines "FRAME down|move|up X Y [ID]", "FRAME wheel DY", "FRAME back",
    // "FRAME keydown|keyup KEY", "FRAME key KEY" (down, and up the next frame) or
    // "FRAME buttondown|buttonup B X Y" (B 1 right, 2 middle), where FRAME counts from 0 for the first
    // frame, X and Y are screen pixels (origin bottom left), ID is 0 (the mouse, the default) or a
    // finger number and KEY a name KeyFromName reads. '#' starts a comment.
    static bool LoadScript(const std::filesystem::path& path, std::string* error = nullptr);
    static bool SetScript(const std::string& text, std::string* error = nullptr);
    static void ClearScript();
};

}  // namespace engine
