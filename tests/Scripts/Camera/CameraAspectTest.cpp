/*
 * Checks how the camera script picks the view's half height from the screen's aspect, and how
 * ScreenParameters turns that view and the safe insets into pixel and world distances. At least 16
 * units must fit across, and the half height does not drop below 14.2222. The screen size has to
 * be set before the camera is made, because the script sizes the camera at that moment.
 */
#include <cmath>

#include "Camera/CameraAspectScript.h"
#include "Camera/ScreenParameters.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraAspectTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        CameraAspectScript::ResetForTests();
        Screen::SetSafeInsets(0, 0);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // Screen size and insets are global and outlive the world, so they are put back for later
        // tests.
        Screen::SetSize(540, 960);
        Screen::SetSafeInsets(0, 0);
    }
    Camera* MakeCamera() {
        GameObject* holder = GameObject::Create("CameraHolder");
        // An odd starting place, so that the script's move of the holder to (0, 0, -100) can be
        // seen.
        holder->transform().SetPosition({3, 4, 5});
        GameObject* g = GameObject::Create("Main Camera", holder);
        Camera* cam = g->AddComponent<Camera>();
        g->AddComponent<CameraAspectScript>();
        return cam;
    }
};

TEST_F(CameraAspectTest, HalfHeightForTabletsAndPhones) {
    // Half height is 8 / aspect, but at least 14.2222. The phone gives 8 / 0.4615 = 17.3333; the
    // tablet would give 8 / 0.75 = 10.67 and is raised to 14.2222, which shows 21.33 units across.
    struct Case {
        int w, h;
        float half;
    } cases[] = {
        {1536, 2048, 14.2222f},  // 3:4 tablet in portrait
        {900, 1950, 17.3333f},   // 9:19.5 phone
        {1080, 1920, 14.2222f},  // exactly 9:16
        {1920, 1080, 14.2222f},  // landscape: wider than 16 across
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        // The camera and the script's static state of the last case must go, or its size could
        // carry over.
        World::Clear();
        CameraAspectScript::ResetForTests();
        Camera* cam = MakeCamera();
        EXPECT_NEAR(cam->orthographicSize, c.half, 1e-3f) << c.w << "x" << c.h;
        float across = 2 * cam->orthographicSize * Screen::aspect();
        EXPECT_GE(across, 16.f - 1e-3f);
        if (Screen::aspect() <= 0.5625f) {
            EXPECT_NEAR(across, 16.f, 1e-3f);
        }
        // Its holder is put at (0, 0, -100) when the camera is made.
        EXPECT_EQ(cam->transform().parent()->position(), (Vec3{0, 0, -100}));
    }
}

TEST_F(CameraAspectTest, SafeAreaDistancesFromInsets) {
    Screen::SetSize(900, 1950);
    Screen::SetSafeInsets(90, 60);  // a notch at the top, a gesture bar at the bottom
    MakeCamera();
    const float h = 8.f / (9.f / 19.5f);
    // h is 17.333, so a unit is 1950 / 34.667 = 56.25 pixels, and the 90 pixel notch takes 1.6
    // units.
    const float ppu = 1950.f / (2 * h);
    EXPECT_NEAR(ScreenParameters::numberOfPixelsInOneWorldPoint(), ppu, 1e-3f);
    EXPECT_NEAR(ScreenParameters::numberOfWorldPointsInOnePixel(), 1 / ppu, 1e-6f);
    EXPECT_NEAR(ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder(), 8.f, 1e-3f);
    EXPECT_FLOAT_EQ(ScreenParameters::distanceFromTopOfTheScreenToTheTopOfSafeAreaInPixels(), 90);
    EXPECT_FLOAT_EQ(ScreenParameters::howMuchTheSafeRectIsShiftedDownFromTheTopOfTheScreenInPixels(), 90);
    EXPECT_NEAR(ScreenParameters::distanceFromTopOfTheScreenToTheTopOfSafeAreaInWorldPoints(), 90 / ppu,
                1e-4f);
    EXPECT_NEAR(ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints(),
                h - 90 / ppu, 1e-4f);
    EXPECT_FLOAT_EQ(ScreenParameters::distanceFromBottomOfTheScreenToTheBottomOfSafeAreaInPixels(), 60);
    RectF safe = ScreenParameters::safeArea();
    // The safe rectangle is measured from the bottom edge, so y is the lower inset and the height
    // loses both insets.
    EXPECT_FLOAT_EQ(safe.y, 60);
    EXPECT_FLOAT_EQ(safe.h, 1950 - 150);
    // A turned screen is seen at once.
    Screen::SetSize(1950, 900);
    // The half height stays as it was and only the aspect changes: 17.333 * 1950 / 900 = 37.56.
    EXPECT_NEAR(ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder(), h * 1950 / 900,
                1e-3f);
}

}  // namespace
