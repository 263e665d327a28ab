/*
 * Checks keyboard and extra mouse button input along its three routes: events queued directly, a
 * text script, and SDL events passed through TranslateSdlInputEvent. Whatever the route, a test
 * supplies input first, then runs a frame, and only then reads the state. Down and up flags last
 * for one frame, while held state lasts until the release. The Input state is static, so the
 * fixture resets it before and after each test.
 */
#include <SDL.h>

#include <string>

#include "TestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
// Counts the pointer events that reach its object. The test using it expects none.
class ClickCounter : public Behaviour {
public:
    int downs = 0, clicks = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

class KeysAndButtonsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Input::Reset();
        Input::Install();
        // With an orthographic half height of 10, this 400 x 800 screen shows 10 x 20 world units.
        Screen::SetSize(400, 800);
        GameObject* cam = GameObject::Create("Camera");
        cam->transform().SetPosition({0, 0, -100});
        cam->AddComponent<Camera>()->orthographicSize = 10;
    }
    void TearDown() override {
        Input::Reset();
        WorldFixture::TearDown();
    }
    // The braces fill the event in member order: kind, button or pointer number, position, one
    // more value left empty, and the key.
    static void Key(Input::Kind kind, engine::Key key) { Input::Queue({kind, 0, {}, {}, key}); }
    static void Button(Input::Kind kind, int button, Vec2 px) { Input::Queue({kind, button, px, {}}); }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        // Zeroed first, because SDL_Event is a union and the translator may read fields that are
        // not set here.
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
};
}  // namespace

TEST_F(KeysAndButtonsTest, AKeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    Key(Input::Kind::KeyDown, engine::Key::Space);
    Key(Input::Kind::KeyDown, engine::Key::Space);  // a second down while held changes nothing
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::Space));
    EXPECT_TRUE(Input::GetKey(engine::Key::Space));
    EXPECT_FALSE(Input::GetKey(engine::Key::A));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(engine::Key::Space));
    EXPECT_TRUE(Input::GetKey(engine::Key::Space));
    Key(Input::Kind::KeyUp, engine::Key::Space);
    // The release is seen in the frame after it is queued: GetKeyUp turns true in the same frame
    // in which GetKey turns false.
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(engine::Key::Space));
    EXPECT_FALSE(Input::GetKey(engine::Key::Space));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(engine::Key::Space));

    // Down and up within one frame: both seen, nothing held afterwards.
    Key(Input::Kind::KeyDown, engine::Key::Digit2);
    Key(Input::Kind::KeyUp, engine::Key::Digit2);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::Digit2));
    EXPECT_TRUE(Input::GetKeyUp(engine::Key::Digit2));
    EXPECT_FALSE(Input::GetKey(engine::Key::Digit2));
}

TEST_F(KeysAndButtonsTest, RightAndMiddleButtonsAreReadAtTheMouseAndNeverClickColliders) {
    GameObject* box = GameObject::Create("Box");
    // At 20 x 20 units the box covers the whole view, so any press that was sent to colliders
    // would be counted.
    box->AddComponent<BoxCollider2D>()->size = {20, 20};
    auto* counter = box->AddComponent<ClickCounter>();
    Button(Input::Kind::ButtonDown, 1, {120, 300});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(2));
    EXPECT_EQ(Input::mousePosition(), Vec3(120, 300, 0));
    // Buttons other than the left one do not pose as a touch.
    EXPECT_EQ(Input::touchCount(), 0);
    // A move carries no change of button: the position follows, and button 1 stays held from the
    // frame before.
    Input::Queue({Input::Kind::Move, 0, {150, 320}, {}});
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vec3(150, 320, 0));
    // One button is released and another pressed within a frame, so each needs its own state.
    Button(Input::Kind::ButtonUp, 1, {150, 320});
    Button(Input::Kind::ButtonDown, 2, {150, 320});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButton(2));
    // Neither count can go below zero, so a sum of 0 means both are 0.
    EXPECT_EQ(counter->downs + counter->clicks, 0);
    Button(Input::Kind::ButtonDown, 3, {150, 320});  // no such button
    Frames(1);
    // The press of button 3 is ignored and leaves the held button 2 as it was.
    EXPECT_TRUE(Input::GetMouseButton(2));
}

TEST_F(KeysAndButtonsTest, KeyNamesAndScriptLines) {
    struct Case {
        const char* name;
        engine::Key key;
    };
    // The first entry names its type so that the list's type can be deduced. Letters match in
    // either case, "+" and "=" share one key, and a name that is not known, or is empty, gives
    // None.
    for (const Case& c : {Case{"space", engine::Key::Space},
                          {"A", engine::Key::A},
                          {"w", engine::Key::W},
                          {"3", engine::Key::Digit3},
                          {"+", engine::Key::Plus},
                          {"=", engine::Key::Plus},
                          {"minus", engine::Key::Minus},
                          {"left", engine::Key::Left},
                          {"escape", engine::Key::None},
                          {"?", engine::Key::None},
                          {"", engine::Key::None}})
        EXPECT_EQ(Input::KeyFromName(c.name), c.key) << c.name;

    std::string error;
    // In turn: no key name, a name that maps to None, a button number out of range, and a y
    // coordinate left out.
    for (const char* bad : {"0 key", "0 key escape", "0 buttondown 3 10 10", "0 buttondown 1 10"}) {
        EXPECT_FALSE(Input::SetScript(bad, &error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    // "key" presses for one frame; a held key lasts from keydown to keyup.
    ASSERT_TRUE(Input::SetScript("0 key 1\n0 keydown d\n2 keyup d\n1 buttondown 2 40 50\n", &error)) << error;
    // The leading numbers count frames from SetScript, so this frame plays the lines for 0. "key
    // 1" presses the digit 1 now and releases it in the next frame, while d stays down until the
    // line for 2.
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::Digit1));
    EXPECT_TRUE(Input::GetKey(engine::Key::D));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(engine::Key::Digit1));
    EXPECT_TRUE(Input::GetKey(engine::Key::D));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    // Script positions are already pixels from the bottom left, so they arrive unchanged.
    EXPECT_EQ(Input::mousePosition(), Vec3(40, 50, 0));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(engine::Key::D));
    EXPECT_FALSE(Input::GetKey(engine::Key::D));
}

TEST_F(KeysAndButtonsTest, SdlKeysAndButtonsBecomeTheGamesEvents) {
    struct Case {
        SDL_Keycode sym;
        engine::Key key;
    };
    for (const Case& c : {Case{SDLK_EQUALS, engine::Key::Plus},
                          {SDLK_KP_PLUS, engine::Key::Plus},
                          {SDLK_KP_MINUS, engine::Key::Minus},
                          {SDLK_KP_3, engine::Key::Digit3},
                          {SDLK_s, engine::Key::S},
                          {SDLK_UP, engine::Key::Up},
                          {SDLK_SPACE, engine::Key::Space}}) {
        EXPECT_TRUE(TranslateSdlInputEvent(KeyEvent(SDL_KEYDOWN, c.sym), 200, 400, 400, 800));
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.sym);
        // The release matters for the next round too: the first two entries share Plus, and a
        // second down on a held key would not raise GetKeyDown.
        EXPECT_TRUE(TranslateSdlInputEvent(KeyEvent(SDL_KEYUP, c.sym), 200, 400, 400, 800));
        Frames(1);
        EXPECT_FALSE(Input::GetKey(c.key)) << SDL_GetKeyName(c.sym);
    }
    // False tells the caller that the event was not turned into game input, here because F5 has no
    // key in the game.
    EXPECT_FALSE(TranslateSdlInputEvent(KeyEvent(SDL_KEYDOWN, SDLK_F5), 200, 400, 400, 800));
    EXPECT_FALSE(TranslateSdlInputEvent(KeyEvent(SDL_KEYDOWN, SDLK_a, true), 200, 400, 400, 800));  // repeats
    EXPECT_TRUE(TranslateSdlInputEvent(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), 200, 400, 400, 800));
    // Escape acts as the back key on its press, so its release has nothing to report.
    EXPECT_FALSE(TranslateSdlInputEvent(KeyEvent(SDL_KEYUP, SDLK_ESCAPE), 200, 400, 400, 800));
    Frames(1);
    EXPECT_TRUE(Input::backKeyPressed());

    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the right button 3, while the game's index for it is 1.
    b.button.button = SDL_BUTTON_RIGHT;
    b.button.x = 50;
    b.button.y = 100;  // window 200 x 400 on 400 x 800 pixels: (100, 600) from the bottom left
    EXPECT_TRUE(TranslateSdlInputEvent(b, 200, 400, 400, 800));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vec3(100, 600, 0));
}
