/*
 * Turns a distance above the safe area's bottom into a local y measured from the screen's centre.
 * Enabling places the element; after that, Update compares the screen size and inset with those of
 * the last placement and places it again only when one differs.
 */
#include "Menu/MenuUI/MenuUIBottomElement.h"

#include "Camera/ScreenParameters.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

void MenuUIBottomElement::OnEnable() {
    PlaceElement();
}

void MenuUIBottomElement::Update() {
    if (engine::Screen::width() != seenWidth_ || engine::Screen::height() != seenHeight_ ||
        engine::Screen::safeInsetBottom() != seenInset_)
        PlaceElement();
}

void MenuUIBottomElement::PlaceElement() {
    if (!ScreenParameters::dataIsInitialized) ScreenParameters::RefreshOnGameStartOrWhenTheScreenTurns();
    seenWidth_ = engine::Screen::width();
    seenHeight_ = engine::Screen::height();
    seenInset_ = engine::Screen::safeInsetBottom();
    engine::Vec3 p = transform().localPosition();
    // With the safe bottom 10 below the centre and a distance of 2, y becomes -8.
    p.y = distanceInWorldPointsFromBottom -
          ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints();
    transform().SetLocalPosition(p);
}
