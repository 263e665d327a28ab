#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;    // 0 is the mouse
    Vec2 position;       // pixels, origin bottom left, y up
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Pointers, touches, the wheel and the back key, read by game code; fed by the backends, by scripted
// input and by tests through Queue. The mouse's left button is touch 0; fingers follow in the order
// they went down. The first pointer down while none is held is the primary one: it alone sends
// pointer down, up and click to colliders, and it is what mousePosition and GetMouseButton(0) report.
class Input {
public:
    // ---- for game code ----
    static int touchCount();
    static Touch GetTouch(int index);  // index in [0, touchCount)
    static Vec3 mousePosition();       // z = 0
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static Vec2 mouseScrollDelta();              // wheel steps this frame, y up = away from the user
    static bool backKeyPressed();                // Escape or the phone's back key, this frame

    // ---- for backends, scripts and tests ----
    enum class Kind { Down, Move, Up, Cancel, Wheel, Back };
    struct RawEvent {
        Kind kind = Kind::Move;
        int id = 0;  // 0 the mouse, 1 and up fingers
        Vec2 position;
        Vec2 wheel;
    };
    static void Queue(const RawEvent& e);
    // Puts the Input hook in place (once); the queue is processed at the start of every frame.
    static void Install();
    static void ProcessFrame();
    static void Reset();  // forgets every pointer and queued event

    // Scripted input: lines "FRAME down|move|up X Y [ID]", "FRAME wheel DY" or "FRAME back", where
    // FRAME counts from 0 for the first frame, X and Y are screen pixels (origin bottom left) and
    // ID is 0 (the mouse, the default) or a finger number. '#' starts a comment.
    static bool LoadScript(const std::filesystem::path& path, std::string* error = nullptr);
    static bool SetScript(const std::string& text, std::string* error = nullptr);
    static void ClearScript();
};

}  // namespace engine
