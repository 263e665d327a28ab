/*
 * Turns a distance below the safe area's top into a local y measured from the screen's centre.
 * PlaceElement records the screen size and top inset it worked with, and Update repeats the
 * placement only when one of them has changed since.
 */
#include "Menu/MenuUI/MenuUITopElement.h"

#include "Camera/ScreenParameters.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

void MenuUITopElement::OnEnable() {
    PlaceElement();
}

void MenuUITopElement::Update() {
    if (engine::Screen::width() != seenWidth_ || engine::Screen::height() != seenHeight_ ||
        engine::Screen::safeInsetTop() != seenInset_)
        PlaceElement();
}

void MenuUITopElement::PlaceElement() {
    if (!ScreenParameters::dataIsInitialized) ScreenParameters::RefreshOnGameStartOrWhenTheScreenTurns();
    seenWidth_ = engine::Screen::width();
    seenHeight_ = engine::Screen::height();
    seenInset_ = engine::Screen::safeInsetTop();
    engine::Vec3 p = transform().localPosition();
    // With the safe top 10 above the centre and a distance of 2, y becomes 8.
    p.y = ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints() -
          distanceInWorldPointsFromTop;
    transform().SetLocalPosition(p);
}
