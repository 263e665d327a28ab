/*
 * Turns queued raw events into the pointer, button and key state that game code polls, and sends
 * pointer callbacks to the object under the primary pointer. Queue only stores events;
 * ProcessFrame, run from the World's input phase, clears the marks that last one frame, adds the
 * script's events for this frame and passes the whole batch in order to Apply. All of it shares
 * one State object behind S(). SetScript parses text into events keyed by frame number, which then
 * take the same path as queued ones.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// A touch plus what the frame step needs. One that ended stays listed for the rest of the frame,
// so game code can still see its Ended or Canceled phase through GetTouch.
struct Pointer {
    Touch touch;
    // Where the touch stood when the frame began, or where it went down if that was this frame;
    // deltaPosition is measured from here.
    Vec2 lastFramePos;
    bool ending = false;  // ended this frame; removed at the start of the next
};

struct State {
    bool installed = false;
    std::vector<Input::RawEvent> queue;
    std::vector<Pointer> pointers;  // in the order they went down
    int primary = -1;               // id of the primary pointer, -1 none
    Ref<GameObject> pressed;        // object that took the primary pointer's down
    Vec2 mousePos;
    bool buttonDown = false, buttonUp = false;
    Vec2 wheel;
    bool back = false;
    std::set<Key> keysHeld, keysDown, keysUp;
    bool buttonHeld[3] = {}, buttonWentDown[3] = {}, buttonWentUp[3] = {};  // [0] unused: touch 0
    // Keyed by frame number. Equal keys keep their insertion order, so the events of one frame run
    // in the order they were added.
    std::multimap<std::int64_t, Input::RawEvent> script;
};
State& S() {
    static State s;
    return s;
}

// Skips ending pointers, so an id lifted and pressed again within one frame gets a second entry
// instead of being taken for a repeated down.
Pointer* Find(int id) {
    for (Pointer& p : S().pointers)
        if (p.touch.fingerId == id && !p.ending) return &p;
    return nullptr;
}

// Without a main camera nothing is hit and world keeps the caller's value. With one, world is
// filled in even when no collider lies there.
GameObject* HitObject(Vec2 screen, Vec3& world) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    world = cam->ScreenToWorldPoint(Vec3(screen, 0));
    Collider2D* c = Collider2D::FrontMostAt(world.xy());
    return c ? c->gameObject() : nullptr;
}

enum class Callback { Down, Up, Click };
void Send(GameObject* g, Callback which, const PointerEventData& data) {
    if (!g) return;
    // The targets are collected first because a callback may destroy or disable other behaviours;
    // each is checked again just before its turn. If one throws a standard exception, it is logged
    // and the rest still get the event.
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : g->GetComponents<Behaviour>()) targets.emplace_back(b);
    for (auto& r : targets) {
        Behaviour* b = r.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            if (which == Callback::Down)
                b->OnPointerDown(data);
            else if (which == Callback::Up)
                b->OnPointerUp(data);
            else
                b->OnPointerClick(data);
        } catch (const std::exception& e) {
            Log::Error("pointer event on " + g->name() + " failed: " + e.what());
        }
    }
}

void Apply(const Input::RawEvent& e) {
    State& s = S();
    switch (e.kind) {
        case Input::Kind::Wheel:
            s.wheel += e.wheel;
            return;
        case Input::Kind::Back:
            s.back = true;
            return;
        case Input::Kind::KeyDown:
            // insert reports false for a key already held, so a repeated down sets no new keysDown
            // mark.
            if (e.key == Key::None || !s.keysHeld.insert(e.key).second) return;  // held already
            s.keysDown.insert(e.key);
            return;
        case Input::Kind::KeyUp:
            // An up without a matching down is dropped. A key pressed and let go within one frame
            // is in both keysDown and keysUp, while GetKey gives false.
            if (s.keysHeld.erase(e.key) == 0) return;
            s.keysUp.insert(e.key);
            return;
        case Input::Kind::ButtonDown:
        case Input::Kind::ButtonUp: {
            // The id indexes the three-element button arrays below, so it must be in range; the
            // left button comes in as touch 0 instead.
            if (e.id < 1 || e.id > 2) return;
            const bool down = e.kind == Input::Kind::ButtonDown;
            // While a finger is primary it owns mousePos, and a mouse button must not move it.
            if (s.primary < 0 || s.primary == 0) s.mousePos = e.position;
            if (s.buttonHeld[e.id] == down) return;
            s.buttonHeld[e.id] = down;
            (down ? s.buttonWentDown : s.buttonWentUp)[e.id] = true;
            return;
        }
        case Input::Kind::Down: {
            if (Find(e.id)) return;  // a second down without an up: ignore
            Pointer p;
            p.touch = {e.id, e.position, {}, TouchPhase::Began};
            p.lastFramePos = e.position;
            s.pointers.push_back(p);
            bool anyHeld = s.primary >= 0;
            // Further pointers are tracked as touches but send no callbacks. When the primary
            // lifts, a finger still held does not take its place; the next down does.
            if (!anyHeld) {
                s.primary = e.id;
                s.mousePos = e.position;
                s.buttonDown = true;
                PointerEventData d{e.id, e.position, {}};
                GameObject* g = HitObject(e.position, d.worldPosition);
                s.pressed = g;
                Send(g, Callback::Down, d);
            }
            return;
        }
        case Input::Kind::Move: {
            if (e.id == 0 || e.id == s.primary) s.mousePos = e.position;
            if (Pointer* p = Find(e.id)) {
                p->touch.position = e.position;
                // Began outlasts moves in the same frame: a down at (10, 10) and a move to (14,
                // 10) read as Began with deltaPosition (4, 0).
                if (p->touch.phase != TouchPhase::Began) p->touch.phase = TouchPhase::Moved;
            }
            return;
        }
        case Input::Kind::Up:
        case Input::Kind::Cancel: {
            Pointer* p = Find(e.id);
            if (!p) return;
            p->touch.position = e.position;
            p->touch.phase = e.kind == Input::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            p->ending = true;
            if (e.id == s.primary) {
                // Cleared before the callbacks run, so their handlers already read
                // GetMouseButton(0) as false.
                s.primary = -1;
                s.mousePos = e.position;
                s.buttonUp = true;
                PointerEventData d{e.id, e.position, {}};
                // Looked up before the up callback, which could move or disable the object and so
                // change the hit.
                GameObject* over = HitObject(e.position, d.worldPosition);
                GameObject* pressed = s.pressed.get();
                s.pressed = nullptr;
                // The object that took the down hears the up wherever the pointer is now.
                Send(pressed, Callback::Up, d);
                // A click needs the release to land on the object that took the down, and a Cancel
                // gives none. The up handler may have destroyed the object, hence the last test.
                if (pressed && over == pressed && e.kind == Input::Kind::Up && !pressed->IsDestroyed())
                    Send(pressed, Callback::Click, d);
            }
            return;
        }
    }
}

}  // namespace

int Input::touchCount() {
    // Counts touches that ended this frame too; they drop out in the next ProcessFrame.
    return static_cast<int>(S().pointers.size());
}

Touch Input::GetTouch(int index) {
    auto& v = S().pointers;
    if (index < 0 || index >= static_cast<int>(v.size())) {
        Log::Error("Input.GetTouch index " + std::to_string(index) + " out of range");
        return {};
    }
    return v[static_cast<std::size_t>(index)].touch;
}

Vec3 Input::mousePosition() {
    return Vec3(S().mousePos, 0);
}
bool Input::GetMouseButton(int button) {
    if (button == 1 || button == 2) return S().buttonHeld[button];
    return button == 0 && S().primary >= 0;
}
bool Input::GetMouseButtonDown(int button) {
    if (button == 1 || button == 2) return S().buttonWentDown[button];
    return button == 0 && S().buttonDown;
}
bool Input::GetMouseButtonUp(int button) {
    if (button == 1 || button == 2) return S().buttonWentUp[button];
    return button == 0 && S().buttonUp;
}
bool Input::GetKey(Key key) {
    return S().keysHeld.count(key) > 0;
}
bool Input::GetKeyDown(Key key) {
    return S().keysDown.count(key) > 0;
}
bool Input::GetKeyUp(Key key) {
    return S().keysUp.count(key) > 0;
}

Key Input::KeyFromName(const std::string& name) {
    std::string n;
    // tolower is only defined for unsigned char values (and EOF), so a negative char must be
    // converted first.
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n.size() == 1) {
        const char c = n[0];
        // These characters are their own Key values: "A" is lowered to 'a' and casts straight to
        // Key::A.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-')
            return static_cast<Key>(c);
        if (c == '=') return Key::Plus;
        return Key::None;
    }
    static const std::map<std::string, Key> named = {{"space", Key::Space}, {"plus", Key::Plus},
                                                     {"minus", Key::Minus}, {"left", Key::Left},
                                                     {"right", Key::Right}, {"up", Key::Up},
                                                     {"down", Key::Down},   {"enter", Key::Enter},
                                                     {"tab", Key::Tab},     {"backspace", Key::Backspace}};
    auto it = named.find(n);
    return it == named.end() ? Key::None : it->second;
}
Vec2 Input::mouseScrollDelta() {
    return S().wheel;
}
bool Input::backKeyPressed() {
    return S().back;
}

void Input::Queue(const RawEvent& e) {
    // Without the hook the queue would never be drained, so the first event brings it along.
    Install();
    S().queue.push_back(e);
}

void Input::Install() {
    State& s = S();
    if (s.installed) return;
    // A second hook would run ProcessFrame twice in a frame, and the second run would wipe the
    // marks set by the first.
    s.installed = true;
    World::AddHook(World::Phase::Input, [] { ProcessFrame(); });
}

void Input::ProcessFrame() {
    State& s = S();
    // Last frame's ended touches go; the rest stand still until moved.
    s.pointers.erase(
        std::remove_if(s.pointers.begin(), s.pointers.end(), [](const Pointer& p) { return p.ending; }),
        s.pointers.end());
    for (Pointer& p : s.pointers) {
        p.touch.phase = TouchPhase::Stationary;
        p.lastFramePos = p.touch.position;
    }
    // These marks last one frame, so they go before any new event is applied. Held keys, held
    // buttons and mousePos carry over.
    s.wheel = {};
    s.back = false;
    s.buttonDown = s.buttonUp = false;
    s.keysDown.clear();
    s.keysUp.clear();
    for (int b = 0; b < 3; ++b) s.buttonWentDown[b] = s.buttonWentUp[b] = false;

    // Script frame 0 is played when frameCount is 1. Its events join the queue behind those
    // already waiting.
    std::int64_t frame = Time::frameCount - 1;
    auto range = s.script.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it) s.queue.push_back(it->second);
    // Removes the entries just queued and also those of frames already gone by, so they cannot
    // play late.
    s.script.erase(s.script.begin(), s.script.upper_bound(frame));

    std::vector<RawEvent> events;
    // Swapping the queue out makes an event queued by a callback wait for the next frame, and
    // keeps it from invalidating this loop.
    events.swap(s.queue);
    for (const RawEvent& e : events) Apply(e);
    // Taken after the whole batch, so several moves add up: from x 100 to 110 and then to 125
    // gives 25.
    for (Pointer& p : s.pointers) p.touch.deltaPosition = p.touch.position - p.lastFramePos;
}

void Input::Reset() {
    // The installed flag is left alone, so a later Install does not add a second hook.
    State& s = S();
    s.queue.clear();
    s.pointers.clear();
    s.primary = -1;
    s.pressed = nullptr;
    s.mousePos = {};
    s.wheel = {};
    s.back = s.buttonDown = s.buttonUp = false;
    s.keysHeld.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    for (int b = 0; b < 3; ++b) s.buttonHeld[b] = s.buttonWentDown[b] = s.buttonWentUp[b] = false;
    s.script.clear();
}

bool Input::SetScript(const std::string& text, std::string* error) {
    // Filled apart from the running script, which is replaced only once every line has parsed;
    // after an error the old script goes on.
    std::multimap<std::int64_t, RawEvent> parsed;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        long long frame = 0;
        std::string verb;
        if (!(ls >> frame)) {
            // Blank lines and those holding only a comment are skipped; other text without a
            // leading number is an error.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            if (error) *error = "line " + std::to_string(lineNo) + ": no frame number";
            return false;
        }
        // A line with nothing but a frame number leaves verb empty and is refused by the last
        // branch.
        ls >> verb;
        RawEvent e;
        bool ok = frame >= 0;
        if (verb == "down" || verb == "move" || verb == "up") {
            e.kind = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : Kind::Up;
            ok = ok && static_cast<bool>(ls >> e.position.x >> e.position.y);
            int id = 0;
            // The id is optional: if none can be read, the event keeps 0, the mouse.
            if (ls >> id) e.id = id;
            ok = ok && e.id >= 0;
        } else if (verb == "wheel") {
            e.kind = Kind::Wheel;
            ok = ok && static_cast<bool>(ls >> e.wheel.y);
        } else if (verb == "back") {
            e.kind = Kind::Back;
        } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
            std::string name;
            ok = ok && static_cast<bool>(ls >> name);
            e.key = KeyFromName(name);
            ok = ok && e.key != Key::None;
            e.kind = verb == "keyup" ? Kind::KeyUp : Kind::KeyDown;
            if (ok && verb == "key") {
                RawEvent up = e;
                up.kind = Kind::KeyUp;
                // "5 key a" gives a KeyDown on frame 5 and this KeyUp on frame 6. The map sorts by
                // frame, so adding the up first does no harm.
                parsed.emplace(frame + 1, up);
            }
        } else if (verb == "buttondown" || verb == "buttonup") {
            e.kind = verb == "buttondown" ? Kind::ButtonDown : Kind::ButtonUp;
            ok = ok && static_cast<bool>(ls >> e.id >> e.position.x >> e.position.y) &&
                 (e.id == 1 || e.id == 2);
        } else {
            ok = false;
        }
        if (!ok) {
            if (error) *error = "line " + std::to_string(lineNo) + ": cannot read \"" + line + "\"";
            return false;
        }
        parsed.emplace(frame, e);
    }
    Install();
    S().script = std::move(parsed);
    return true;
}

bool Input::LoadScript(const std::filesystem::path& path, std::string* error) {
    auto text = Files::ReadText(path, error);
    if (!text) return false;
    return SetScript(*text, error);
}

void Input::ClearScript() {
    S().script.clear();
}

}  // namespace engine
