/*
 * Converts between pixels and world units and measures the screen and its safe area. Nearly
 * everything rests on CameraHalfHeight, half the view's height in world units, combined with the
 * screen's height or aspect. No result is cached, so the methods can be called in any order.
 */
#include "Camera/ScreenParameters.h"

#include <algorithm>

#include "Camera/CameraAspectScript.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using engine::Screen;

float ScreenParameters::CameraHalfHeight() {
    // A missing main camera, or one whose size is not yet positive, falls through to the aspect
    // rule, which keeps the divisions by this value valid.
    if (engine::Camera* cam = engine::Camera::main(); cam && cam->orthographicSize > 0)
        return cam->orthographicSize;
    return CameraAspectScript::HalfHeightForAspect(Screen::aspect());
}

bool ScreenParameters::Landscape() {
    return Screen::aspect() > 1.f;
}

float ScreenParameters::BattleHudScale() {
    if (!Landscape()) return 1.f;
    // With a half height of 14.2, aspect 16:9 gives a width of 50.6 and 50.6 / 34.8 = 1.45, cut to
    // 1.3; aspect 3:2 gives 42.7 / 34.8 = 1.23, which is used as it is.
    return std::min(battleHudLargestScale,
                    2 * distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder() / battleTopBarWidth);
}

float ScreenParameters::numberOfWorldPointsInOnePixel() {
    return 2.f * CameraHalfHeight() / Screen::height();
}
float ScreenParameters::numberOfPixelsInOneWorldPoint() {
    return Screen::height() / (2.f * CameraHalfHeight());
}

float ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfTheScreenInWorldPoints() {
    return CameraHalfHeight();
}
float ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfTheScreenInWorldPoints() {
    return CameraHalfHeight();
}
float ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder() {
    return CameraHalfHeight() * Screen::aspect();
}

engine::RectF ScreenParameters::safeArea() {
    return Screen::safeArea();
}

float ScreenParameters::howMuchTheSafeRectIsShiftedDownFromTheTopOfTheScreenInPixels() {
    return distanceFromTopOfTheScreenToTheTopOfSafeAreaInPixels();
}
float ScreenParameters::distanceFromTopOfTheScreenToTheTopOfSafeAreaInPixels() {
    engine::RectF s = Screen::safeArea();
    // The rectangle's y counts from the bottom, so y + h is its top edge: height 2000, y 60 and h
    // 1840 leave 100 pixels.
    return Screen::height() - (s.y + s.h);
}
float ScreenParameters::distanceFromTopOfTheScreenToTheTopOfSafeAreaInWorldPoints() {
    return distanceFromTopOfTheScreenToTheTopOfSafeAreaInPixels() / numberOfPixelsInOneWorldPoint();
}
float ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints() {
    return CameraHalfHeight() - distanceFromTopOfTheScreenToTheTopOfSafeAreaInWorldPoints();
}
float ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints() {
    return CameraHalfHeight();
}
float ScreenParameters::distanceFromBottomOfTheScreenToTheBottomOfSafeAreaInPixels() {
    // What is left after the safe height and the top inset: 2000 - 1840 - 100 = 60.
    return Screen::height() - Screen::safeArea().h - distanceFromTopOfTheScreenToTheTopOfSafeAreaInPixels();
}
