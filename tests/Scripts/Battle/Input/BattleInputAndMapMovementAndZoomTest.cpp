/*
 * Drives the battle map by queueing raw finger and wheel events through InputFixture, then reads
 * back the shift holder's position, the zoom and the powers panel's recorded taps. Positions are
 * converted at 40 pixels to a world unit, so the expected values are plain arithmetic on the pixel
 * distances. The shift holder is a child of the scale holder, so its world position grows with the
 * zoom, which the tests rely on for the tap point and the field limits. Later tests run the camera
 * glide frame by frame and check how a local point turns into a column and row.
 */
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Battle/ZoomButton.h"
#include "InputFixture.h"

using engine::GameObject;
using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {
// A power waits for its target: every tap reaches the powers panel, so taps can be counted.
struct PowerTaps {
    // Installing replaces the scene's powers panel, so a new PowerTaps starts with an empty list
    // of taps.
    RecordingPowersHolder* holder = RecordingPowersHolder::Install();
    // Members are initialised in declaration order, so this reference must stay below holder,
    // whose list it binds to.
    std::vector<std::pair<Vec3, GameObject*>>& taps = holder->taps;
    PowerTaps() {
        // There is no destructor to undo this state, so the tests that make a PowerTaps in a loop
        // go back to NORMAL themselves.
        InputStatesChanger::ChageInputStateToThis(PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
    }
};
}  // namespace

class BattleInputTest : public InputFixture {};

TEST_F(BattleInputTest, ADragFollowsTheFingerAndOnlyAShortOneIsATap) {
    struct Case {
        float dxPx, dyPx;
        bool isTap;
    };
    // 0.025 world points per pixel: 26 pixels is 0.65 (on the edge in floats, so left out).
    for (const Case& c : {Case{0, 0, true}, Case{25, 0, true}, Case{0, -25.9f, true}, Case{15, -20, true},
                          Case{27, 0, false}, Case{20, 20, false}, Case{-120, 80, false}}) {
        PowerTaps power;
        shift->transform().SetPosition({1, -2, 0});
        Down(Px(0, 0));
        // The move runs in a frame of its own, so the map has already followed the finger when it
        // is lifted at the same place.
        Move(Px(0, 0) + Vec2{c.dxPx, c.dyPx});
        Up(Px(0, 0) + Vec2{c.dxPx, c.dyPx});
        EXPECT_NEAR(ShiftWorld().x, 1 + c.dxPx / kPx, 1e-4f) << c.dxPx;
        EXPECT_NEAR(ShiftWorld().y, -2 + c.dyPx / kPx, 1e-4f) << c.dyPx;
        // The length is measured in a straight line: (15, -20) is 25 pixels or 0.625 units and is
        // a tap, while (20, 20) is 28.3 pixels or 0.707 units and is not, although neither axis
        // alone passes the limit.
        ASSERT_EQ(power.taps.size(), c.isTap ? 1u : 0u) << c.dxPx << " " << c.dyPx;
        if (c.isTap) {
            // The map followed the finger, so the field point under it is the one pressed: (0, 0) - shift.
            EXPECT_NEAR(power.taps[0].first.x, -1, 1e-4f);
            EXPECT_NEAR(power.taps[0].first.y, 2, 1e-4f);
        }
        InputStatesChanger::ChageInputStateToThis(PlayerInputState::NORMAL);
    }
}

TEST_F(BattleInputTest, TheTapPointAccountsForZoomAndShift) {
    PowerTaps power;
    BattleData::SetZoom(2);
    // The zoom has to be set first: this is a world position, and scaling the parent afterwards
    // would move the holder again.
    shift->transform().SetPosition({4, 2, 0});  // local (2, 1)
    // The field point is the world point minus the shift, divided by the zoom: (6 - 4) / 2 = 1 and
    // (-2 - 2) / 2 = -2.
    Tap(Px(6, -2));
    ASSERT_EQ(power.taps.size(), 1u);
    EXPECT_NEAR(power.taps[0].first.x, 1, 1e-4f);
    EXPECT_NEAR(power.taps[0].first.y, -2, 1e-4f);
    // Zooming keeps the field point under the view centre.
    EXPECT_NEAR(BattleInputAndMapMovementAndZoom::GetFieldPointAtTheViewCentre().x, -2, 1e-4f);
    // The local shift of 2 now puts the holder at world x 6, and -6 / 3 is still -2.
    BattleData::SetZoom(3);
    EXPECT_NEAR(BattleInputAndMapMovementAndZoom::GetFieldPointAtTheViewCentre().x, -2, 1e-4f);
}

TEST_F(BattleInputTest, DraggingStopsWithTheFieldEdgeAtTheViewCentreAtAnyZoom) {
    for (float zoom : {0.5f, 1.f, 2.f, 4.f}) {
        BattleData::SetZoom(zoom);
        // 12000 pixels are 300 units and 9000 are 225, both beyond the widest limit of 56 x 4 =
        // 224. The last drag has just 1 unit of y, which shows that the axes are limited
        // separately.
        for (Vec2 drag : {Vec2{12000, 9000}, Vec2{-12000, -9000}, Vec2{-12000, 40}}) {
            shift->transform().SetPosition({0, 0, 0});
            Down(Px(0, 0));
            Move(Px(0, 0) + drag);
            const Vec3 s = ShiftWorld();
            EXPECT_NEAR(std::fabs(s.x), 56 * zoom, 1e-3f) << zoom;
            // Tells the drags that hit the limit in y from the 40 pixel one, which must be
            // followed exactly.
            if (std::fabs(drag.y) > 1000)
                EXPECT_NEAR(s.y, std::copysign(56 * zoom, drag.y), 1e-3f) << zoom;
            else
                EXPECT_NEAR(s.y, drag.y / kPx, 1e-3f) << zoom;
            // The field point at the centre is the field's edge, whatever the zoom.
            EXPECT_NEAR(std::fabs(BattleInputAndMapMovementAndZoom::GetFieldPointAtTheViewCentre().x), 56,
                        1e-3f);
            // Lifting the finger ends the gesture, so the next drag starts from its own press.
            Up(Px(0, 0) + drag);
        }
    }
}

// The expected zoom is the new finger distance over the starting 200 pixels, held between 0.5 and
// 4. Ending at 500 gives 400 / 200 = 2, ending at 150 gives 0.25 and is raised to 0.5, and ending
// at 2000 gives 9.5 and is cut to 4.
TEST_F(BattleInputTest, PinchScalesTheZoomByTheFingerDistanceWithinItsBounds) {
    struct Case {
        float secondFingerEndX;
        float zoom;
    };
    // Fingers start 200 pixels apart at (100, 400) and (300, 400).
    for (const Case& c :
         {Case{500, 2.f}, Case{200, 0.5f}, Case{150, 0.5f}, Case{2000, 4.f}, Case{300, 1.f}}) {
        PowerTaps power;
        BattleData::SetZoom(1);
        // The ids keep the two fingers apart; finger 1 stays still, so the distance depends on
        // finger 2 alone.
        Down({100, 400}, 1);
        Down({300, 400}, 2);
        Move({c.secondFingerEndX, 400}, 2);
        EXPECT_FLOAT_EQ(BattleData::Zoom(), c.zoom) << c.secondFingerEndX;
        EXPECT_FLOAT_EQ(scale->transform().localScale().x, c.zoom);
        EXPECT_EQ(zoomButton->activeSelf(), c.zoom != 1.f) << c.secondFingerEndX;
        EXPECT_FALSE(input->isPanning);
        Up({c.secondFingerEndX, 400}, 2);
        // This finger never moved, so without the pinch its press and release would count as a
        // tap.
        Up({100, 400}, 1);
        EXPECT_FALSE(input->isPinching);
        EXPECT_TRUE(power.taps.empty()) << "a pinch is never a tap";
        InputStatesChanger::ChageInputStateToThis(PlayerInputState::NORMAL);
    }
}

TEST_F(BattleInputTest, TwoFingersDoNotZoomWhileTheTutorialIsPending) {
    // Set after SetUp, which clears the flag. The same gesture gives zoom 2 in the pinch test.
    GameData::Instance()->gameDataValues->tutorialWasNotShownBefore = true;
    Down({100, 400}, 1);
    Down({300, 400}, 2);
    Move({500, 400}, 2);
    EXPECT_FLOAT_EQ(BattleData::Zoom(), 1);
    EXPECT_FALSE(input->isPinching);
}

TEST_F(BattleInputTest, TheWheelZoomsInStepsKeepingTheFieldPointUnderThePointer) {
    shift->transform().SetPosition({1, 1, 0});
    const Vec2 pointer = Px(3, -2);
    // The wheel event is queued without a position, so the pointer must be moved into place
    // beforehand.
    Move(pointer);
    Vec3 before;
    ASSERT_TRUE(
        BattleInputAndMapMovementAndZoom::TryToConvertScreenPixelToLocalFieldPoint(Vec3{pointer}, before));
    struct Step {
        float steps, zoom;
    };
    // The zoom carries over from one row to the next, so the order matters. A step multiplies by
    // 1.15: 1 + 2 steps give 1.15 cubed, 3 back return to 1, and the last two rows run into the
    // bounds 0.5 and 4.
    for (const Step& s :
         {Step{1, 1.15f}, Step{2, 1.15f * 1.15f * 1.15f}, Step{-3, 1.f}, Step{-20, 0.5f}, Step{40, 4.f}}) {
        Wheel(s.steps);
        EXPECT_NEAR(BattleData::Zoom(), s.zoom, 1e-4f) << s.steps;
        Vec3 after;
        ASSERT_TRUE(
            BattleInputAndMapMovementAndZoom::TryToConvertScreenPixelToLocalFieldPoint(Vec3{pointer}, after));
        // With the shift at (1, 1) and zoom 1, the pointer at (3, -2) lies over field point (2,
        // -3), which must stay there through all the rows.
        EXPECT_NEAR(after.x, before.x, 1e-3f) << s.steps;
        EXPECT_NEAR(after.y, before.y, 1e-3f) << s.steps;
    }
}

TEST_F(BattleInputTest, TheWheelKeepsTheFieldLimitsAndLeavesPanelsAlone) {
    // Zooming out with the pointer far from the centre would carry the view past the field's edge.
    BattleData::SetZoom(4);
    // 224 is 56 x 4, the farthest shift allowed at this zoom.
    shift->transform().SetPosition({224, 0, 0});
    Move(Px(-4, 0));
    Wheel(-20);
    EXPECT_FLOAT_EQ(BattleData::Zoom(), 0.5f);
    // The limit shrinks with the zoom: 56 x 0.5 = 28.
    EXPECT_LE(std::fabs(ShiftWorld().x), 28.f + 1e-3f);

    // A panel in front of the field takes the wheel.
    BattleData::SetZoom(1);
    GameObject* panel = GameObject::Create("Panel");
    // The camera is at z -100 and the land at z 1, so z -50 puts the panel between them.
    panel->transform().SetPosition({0, 0, -50});
    panel->AddComponent<engine::BoxCollider2D>()->size = {4, 4};
    Move(Px(0, 0));
    Wheel(3);
    // Three steps on the open field would have given about 1.52.
    EXPECT_FLOAT_EQ(BattleData::Zoom(), 1);
}

TEST_F(BattleInputTest, TheZoomButtonResetsTheZoomAndHidesItself) {
    BattleData::SetZoom(2.5f);
    ASSERT_TRUE(zoomButton->activeSelf());
    zoomButton->AddComponent<ZoomButton>()->ClickOnTheButton();
    EXPECT_FLOAT_EQ(BattleData::Zoom(), 1);
    EXPECT_FALSE(zoomButton->activeSelf());
}

// --- glide ---------------------------------------------------------------------------------------

TEST_F(BattleInputTest, TheGlideAcceleratesAndStopsOnceTheTargetPassesTheCentre) {
    GameObject* target = GameObject::Create("target", shift);
    // A 3-4-5 triangle: the target starts exactly 50 units from the centre.
    target->transform().SetLocalPosition({30, -40, 0});
    input->StartMovingCameraToThisTargetObject(target);
    const float dt = 1.f / 60.f;
    Frames(1, dt);
    // The speed grows by 200 units per second in a second, so one frame of 1/60 s gives about
    // 3.33.
    EXPECT_NEAR(input->moveSpeed, 200 * dt, 1e-4f);
    // 50 units away, first step of speed x dt, towards the centre.
    EXPECT_NEAR((Vec3{30, -40, 0} - target->transform().position()).Magnitude(), 200 * dt * dt, 1e-4f);
    // A second glide is ignored while this one runs.
    GameObject* other = GameObject::Create("other", shift);
    other->transform().SetLocalPosition({-10, 0, 0});
    input->StartMovingCameraToThisTargetObject(other);
    float lastSpeed = input->moveSpeed;
    int frames = 1;
    // The frame cap makes a glide that never ends fail the checks below instead of hanging the
    // test.
    while (input->isMovingToTarget && frames < 600) {
        Frames(1, dt);
        ++frames;
        if (input->isMovingToTarget) {
            EXPECT_GE(input->moveSpeed, lastSpeed);
            EXPECT_LE(input->moveSpeed, 100.f);
            lastSpeed = input->moveSpeed;
        }
    }
    EXPECT_FALSE(input->isMovingToTarget);
    // Full speed takes 30 frames and about 26 units; the other 24 units take some 15 frames more,
    // well below the 120 checked below.
    EXPECT_FLOAT_EQ(lastSpeed, 100.f);
    // It stops within one frame's step past the centre.
    EXPECT_LT(target->transform().position().Magnitude(), 100 * dt + 1e-3f);
    EXPECT_LT(frames, 120);
}

TEST_F(BattleInputTest, TheGlideWaitsWhilePausedOrSlowAndEndsWhenItsTargetGoesOrTimeRunsOut) {
    // The panel starts out shown, so the glide is accepted but must not move the map yet.
    GameObject* pause = Holder(&NamesHolder::battleScreenPausePanel, "PausePanel");
    GameObject* target = GameObject::Create("target", shift);
    target->transform().SetLocalPosition({30, 0, 0});
    input->StartMovingCameraToThisTargetObject(target);
    Frames(10);
    EXPECT_NEAR(target->transform().position().x, 30, 1e-5f) << "the pause panel is shown";
    pause->SetActive(false);
    BattleData::timeScale = 0.5f;
    Frames(10);
    EXPECT_NEAR(target->transform().position().x, 30, 1e-5f) << "slower than speed 1";
    BattleData::timeScale = 1;
    Frames(2);
    EXPECT_LT(target->transform().position().x, 30);
    engine::Destroy(target);
    Frames(2);
    EXPECT_FALSE(input->isMovingToTarget);

    // A target that the map does not carry is never passed: 30 seconds and the glide gives up.
    GameObject* fixed = GameObject::Create("fixed");
    fixed->transform().SetPosition({500, 0, 0});
    input->StartMovingCameraToThisTargetObject(fixed);
    // 580 frames of 0.05 s are 29 seconds, just short of the limit; the 40 frames after the check
    // bring the total to 31.
    Frames(29 * 20, 0.05f);
    EXPECT_TRUE(input->isMovingToTarget);
    Frames(2 * 20, 0.05f);
    EXPECT_FALSE(input->isMovingToTarget);
}

TEST_F(BattleInputTest, DuringAGlideTouchesNeitherPanNorTap) {
    PowerTaps power;
    GameObject* target = GameObject::Create("target", shift);
    target->transform().SetLocalPosition({40, 0, 0});
    input->StartMovingCameraToThisTargetObject(target);
    // A press and release on one spot would otherwise be a tap and reach the powers panel.
    Down(Px(0, 0));
    EXPECT_FALSE(input->isPanning);
    Up(Px(0, 0));
    EXPECT_TRUE(power.taps.empty());
}

// --- column and row ------------------------------------------------------------------------------

TEST_F(BattleInputTest, ColumnAndRowOfALocalPoint) {
    struct Case {
        float v;
        int cell;
    };
    // The cell is v + 56 rounded down and held within 0 to 111: -0.3 gives 55.7 and so 55, while
    // 70 gives 126 and so 111. The values of 3e9 do not fit a 32-bit int, so the limits must apply
    // before the conversion.
    for (const Case& c :
         {Case{0, 56}, Case{0.7f, 56}, Case{-0.3f, 55}, Case{-55.5f, 0}, Case{-56, 0}, Case{-80, 0},
          Case{55.9f, 111}, Case{70, 111}, Case{-2.5f, 53}, Case{3e9f, 111}, Case{-3e9f, 0}}) {
        int column = -1, row = -1;
        BattleInputAndMapMovementAndZoom::CalculateColumnAndRowFromInputPoint({c.v, -c.v, 0}, column, row);
        EXPECT_EQ(column, c.cell) << c.v;
        int expectRow = -1, unused = 0;
        // The row is checked by passing the same number as x and taking its column, so both axes
        // must follow one rule.
        BattleInputAndMapMovementAndZoom::CalculateColumnAndRowFromInputPoint({-c.v, 0, 0}, expectRow,
                                                                              unused);
        EXPECT_EQ(row, expectRow) << c.v;
    }
}
