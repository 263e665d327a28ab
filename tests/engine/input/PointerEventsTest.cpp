/*
 * Checks that presses, from the mouse, fingers or a script, reach the right collider as down, up
 * and click events. Recorder components write each event they hear into one log, and tests compare
 * its lines. Input is queued in pixels from the bottom left and hit-tested when the next frame
 * runs, so scene changes made after queueing still count. The log pointer, the Input state and the
 * screen size are shared, so SetUp and TearDown have to run as a pair.
 */
#include <SDL.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
std::vector<std::string>* g_log = nullptr;

// Writes every pointer event it hears into the shared log.
class Recorder : public Behaviour {
public:
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }

private:
    // The line holds frame number, object name, event, pointer id, pixel position and world
    // position. The frame number makes the comparison of two runs sensitive to timing as well as
    // to place.
    void Note(const char* what, const PointerEventData& e) {
        if (!g_log) return;
        char buf[160];
        std::snprintf(buf, sizeof buf, "%lld %s %s %d (%.1f,%.1f) (%.3f,%.3f)",
                      static_cast<long long>(Time::frameCount), gameObject()->name().c_str(), what,
                      e.pointerId, e.screenPosition.x, e.screenPosition.y, e.worldPosition.x,
                      e.worldPosition.y);
        g_log->push_back(buf);
    }
};

class PointerEventsTest : public WorldFixture {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        WorldFixture::SetUp();
        Input::Reset();
        Input::Install();
        g_log = &log;
        Screen::SetSize(400, 800);  // camera half height 10: 40 pixels per world unit, centre (200, 400)
        GameObject* cam = GameObject::Create("Camera");
        cam->transform().SetPosition({0, 0, -100});
        cam->AddComponent<Camera>()->orthographicSize = 10;
    }
    void TearDown() override {
        // Cleared first, so events sent while the world is taken down are not logged.
        g_log = nullptr;
        Input::Reset();
        WorldFixture::TearDown();
    }
    // The collider and the Recorder sit on the same object, so the object that is hit is also the
    // one that logs.
    GameObject* Box(const char* name, Vec3 pos, Vec2 size) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(pos);
        g->AddComponent<BoxCollider2D>()->size = size;
        g->AddComponent<Recorder>();
        return g;
    }
    GameObject* Circle(const char* name, Vec3 pos, float r) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(pos);
        g->AddComponent<CircleCollider2D>()->radius = r;
        g->AddComponent<Recorder>();
        return g;
    }
    // Queues an event directly, without SDL's window coordinates and flipped y. Pixels turn into
    // world units as (x - 200) / 40 and (y - 400) / 40.
    static void Raw(Input::Kind k, float x, float y, int id = 0) { Input::Queue({k, id, {x, y}, {}}); }
};

TEST_F(PointerEventsTest, FrontMostColliderTakesTheTapAndTheOneBehindHearsNothing) {
    Box("Field", {0, 0, 1}, {20, 20});
    // Created first but nearer the viewer: z decides, not creation order.
    GameObject* button = Circle("Button", {0, 0, -9}, 1);
    Box("Panel", {0, 0, -8}, {6, 6});
    Frames(1);
    Raw(Input::Kind::Down, 200, 400);  // world (0, 0): all three overlap
    Frames(1);
    // 10 pixels are 0.25 units, still inside the circle of radius 1, so the release counts as a
    // click.
    Raw(Input::Kind::Up, 210, 400);
    Frames(1);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("Button down"), std::string::npos);
    EXPECT_NE(log[1].find("Button up"), std::string::npos);
    EXPECT_NE(log[2].find("Button click"), std::string::npos);

    // A tap off the button but on the panel goes to the panel; with the button switched off its
    // area belongs to the panel too.
    log.clear();
    // Outside the button's radius of 1 but inside the panel, which reaches 3 units from its
    // centre.
    Raw(Input::Kind::Down, 200 + 2 * 40, 400);  // world (2, 0)
    Raw(Input::Kind::Up, 200 + 2 * 40, 400);
    // The taps are queued but not yet handled, so this applies to both of them, wherever it stands
    // before Frames.
    button->GetComponent<CircleCollider2D>()->SetEnabled(false);
    Raw(Input::Kind::Down, 200, 400);
    Raw(Input::Kind::Up, 200, 400);
    Frames(1);
    // Two taps, with down, up and click for each, all handled in one frame.
    ASSERT_EQ(log.size(), 6u);
    for (const auto& l : log) EXPECT_NE(l.find("Panel"), std::string::npos) << l;

    // Outside the panel only the field is left.
    log.clear();
    // World (5, 5) lies beyond the panel's 3 units and within the field's 10.
    Raw(Input::Kind::Down, 200 + 5 * 40, 400 + 5 * 40);
    Raw(Input::Kind::Up, 200 + 5 * 40, 400 + 5 * 40);
    Frames(1);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("Field down"), std::string::npos);
}

TEST_F(PointerEventsTest, ReleaseElsewhereSendsUpToThePressedObjectButNoClick) {
    Box("A", {-3, 0, 0}, {2, 2});
    Box("B", {3, 0, 0}, {2, 2});
    Frames(1);
    // Pixel 80 is world x -3, the centre of A, and pixel 320 is x 3, the centre of B.
    Raw(Input::Kind::Down, 200 - 3 * 40, 400);
    Raw(Input::Kind::Move, 200 + 3 * 40, 400);
    Raw(Input::Kind::Up, 200 + 3 * 40, 400);
    Frames(1);
    // The press ties the pointer to A, so A hears the release although it happens over B, and B
    // hears nothing.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("A down"), std::string::npos);
    EXPECT_NE(log[1].find("A up"), std::string::npos);
}

TEST_F(PointerEventsTest, TurnedAndScaledCollidersFollowTheirObject) {
    // Scaled to 8 x 0.5 and then turned, the bar spans 0.25 units either way in x and 4 in y.
    GameObject* g = Box("Bar", {0, 0, 0}, {4, 0.5f});
    g->transform().SetLocalEulerAngles({0, 0, 90});  // now tall and thin
    g->transform().SetLocalScale({2, 1, 1});         // 8 tall after the turn
    Frames(1);
    Raw(Input::Kind::Down, 200 + 2 * 40, 400);  // world (2, 0): outside after turning
    Raw(Input::Kind::Up, 200 + 2 * 40, 400);
    Raw(Input::Kind::Down, 200, 400 + 3.5f * 40);  // world (0, 3.5): inside
    Raw(Input::Kind::Up, 200, 400 + 3.5f * 40);
    Frames(1);
    // Three lines come from the second tap alone. The first one hits no collider and leaves no
    // trace.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("Bar down 0 (200.0,540.0) (0.000,3.500)"), std::string::npos) << log[0];
}

TEST_F(PointerEventsTest, ScriptedInputGivesTheSameEventsAsTheMouse) {
    Box("Field", {0, 0, 1}, {20, 20});
    Circle("Button", {1, 2, -5}, 1);
    Frames(1);
    // The mouse through SDL's own events: window coordinates, y down, a window at half the pixels
    // (high DPI) so that the scaling is exercised too.
    auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button data are different members of SDL's event union, so the type decides
        // which one to fill.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        EXPECT_TRUE(TranslateSdlInputEvent(e, 200, 400, 400, 800));
    };
    // Pixels (240, 480) = window (120, 160): the button. Then a press on the field, dragged.
    mouse(SDL_MOUSEBUTTONDOWN, 120, 160);
    Frames(1);
    mouse(SDL_MOUSEBUTTONUP, 120, 160);
    Frames(1);
    // Window (50, 300) becomes pixel (50 * 2, 800 - 300 * 2) = (100, 200). The next two positions
    // become (120, 180) and (140, 160), the numbers used in the script below.
    mouse(SDL_MOUSEBUTTONDOWN, 50, 300);
    Frames(1);
    mouse(SDL_MOUSEMOTION, 60, 310);
    Frames(1);
    mouse(SDL_MOUSEBUTTONUP, 70, 320);
    Frames(1);
    // Copied because the same log member is emptied and filled again by the second run.
    std::vector<std::string> fromMouse = log;
    Vec3 lastMouse = Input::mousePosition();

    // Restarts the fixture by hand so that both runs begin from the same state. The log is a
    // member and survives this, so it is cleared separately.
    TearDown();
    SetUp();
    log.clear();
    Box("Field", {0, 0, 1}, {20, 20});
    Circle("Button", {1, 2, -5}, 1);
    std::string err;
    ASSERT_TRUE(
        Input::SetScript("# same gestures, in pixels from the bottom left\n"
                         "1 down 240 480\n2 up 240 480\n3 down 100 200 0\n4 move 120 180\n5 up 140 160\n",
                         &err))
        << err;
    // The script's entries start at 1, so the frame for 0 stays idle, like the Frames(1) before
    // the first mouse press. Frames 1 to 5 then match the five mouse steps.
    Frames(6);
    EXPECT_EQ(log, fromMouse);
    EXPECT_EQ(Input::mousePosition(), lastMouse);
    ASSERT_EQ(fromMouse.size(), 6u);
    EXPECT_NE(fromMouse[0].find("Button down"), std::string::npos);
    EXPECT_NE(fromMouse[2].find("Button click"), std::string::npos);
    EXPECT_NE(fromMouse[4].find("Field up 0 (140.0,160.0)"), std::string::npos) << fromMouse[4];
    EXPECT_NE(fromMouse[5].find("Field click"), std::string::npos);
}

TEST_F(PointerEventsTest, BadScriptLinesAreRefusedWithTheirLineNumber) {
    std::string err;
    EXPECT_FALSE(Input::SetScript("0 down 1 2\n1 jump 3 4\n", &err));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(err.rfind("line 2:", 0), 0u) << err;
    // In turn: a frame that is not a number, a y coordinate left out, and a negative frame.
    EXPECT_FALSE(Input::SetScript("x down 1 2\n", &err));
    EXPECT_FALSE(Input::SetScript("3 down 1\n", &err));
    EXPECT_FALSE(Input::SetScript("-1 down 1 2\n", &err));
    // Empty lines and comment lines are accepted, as are commands without a position.
    EXPECT_TRUE(Input::SetScript("\n# nothing\n7 back\n8 wheel -2\n", &err)) << err;
}

TEST_F(PointerEventsTest, TwoFingersMakeTouchesAndOnlyTheFirstSendsEvents) {
    Box("Field", {0, 0, 1}, {20, 20});
    Frames(1);
    // SDL gives finger positions as fractions of the window with y pointing down, so y = 0.25 on
    // 800 pixels is 600 from the bottom.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        EXPECT_TRUE(TranslateSdlInputEvent(e, 400, 800, 400, 800));
    };
    finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 9002, 0.75f, 0.5f);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 400}));
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{300, 400}));
    // The first finger also counts as the left mouse button.
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Moves from (300, 400) to (350, 600), which gives the delta of (50, 200) checked below.
    finger(SDL_FINGERMOTION, 9002, 0.875f, 0.25f);  // spread: a pinch
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vec2{50, 200}));
    // The second finger lifts first, yet both touches must still be listed in this frame.
    finger(SDL_FINGERUP, 9002, 0.875f, 0.25f);
    finger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);  // ended touches are seen for one frame
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(log.size(), 3u);  // down, up, click of the first finger only
    for (const auto& l : log) EXPECT_NE(l.find("Field"), std::string::npos);
    // Fingers get small ids of the game's own, starting at 1, and not SDL's 9001. The mouse is
    // logged as pointer 0.
    EXPECT_NE(log[0].find("down 1 (100.0,400.0)"), std::string::npos) << log[0];
}

TEST_F(PointerEventsTest, BackKeyAndWheelCountForOneFrame) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        EXPECT_TRUE(TranslateSdlInputEvent(e, 400, 800, 400, 800));
        // No key release is sent: the flag has to clear by itself after one frame.
        Frames(1);
        EXPECT_TRUE(Input::backKeyPressed());
        Frames(1);
        EXPECT_FALSE(Input::backKeyPressed());
    }
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    other.key.keysym.sym = SDLK_F5;  // a key the game does not read
    EXPECT_FALSE(TranslateSdlInputEvent(other, 400, 800, 400, 800));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // Both notches fall into one frame and add up: 1.5 + 1.5 = 3. The sum starts again from 0 in
    // the next frame.
    TranslateSdlInputEvent(wheel, 400, 800, 400, 800);
    TranslateSdlInputEvent(wheel, 400, 800, 400, 800);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 3.f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0.f);
}

}  // namespace
