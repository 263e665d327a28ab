#pragma once
#include "engine/core/Math.h"

// Screen measures in pixels and world units for placing things inside the safe area. Every value
// is worked out from the current camera and screen each time it is asked for, so a turned screen
// is seen at once. Pixels count from the bottom left; the safe area is reported through its top
// and bottom insets, so the top distances below are measured from the top edge as their names say.
class ScreenParameters {
public:
    static inline bool dataIsInitialized = false;

    static void RefreshOnGameStartOrWhenTheScreenTurns() { dataIsInitialized = true; }

    static float numberOfPixelsInOneWorldPoint();
    static float numberOfWorldPointsInOnePixel();
    static float distanceFromTheCenterOfTheScreenToTheTopOfTheScreenInWorldPoints();
    static float distanceFromTheCenterOfTheScreenToTheBottomOfTheScreenInWorldPoints();
    static float howMuchTheSafeRectIsShiftedDownFromTheTopOfTheScreenInPixels();
    static engine::RectF safeArea();
    static float distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints();
    static float distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints();
    static float distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder();
    static float distanceFromTopOfTheScreenToTheTopOfSafeAreaInPixels();
    static float distanceFromTopOfTheScreenToTheTopOfSafeAreaInWorldPoints();
    static float distanceFromBottomOfTheScreenToTheBottomOfSafeAreaInPixels();

    // The camera's half height in world units: the main camera's, or what the aspect rule gives.
    static float CameraHalfHeight();

    // The screen is wider than it is tall: the menus and the battle take their landscape layouts.
    static bool Landscape();

    // On a landscape screen the battle spreads its HUD over the width. The view is as tall in world
    // units as a portrait one, so a turned phone shows the HUD's parts smaller; the landscape HUD is
    // drawn larger by BattleHudScale: 1.3 where the top bar has the room, less on a screen too narrow
    // for the bar at that size (it needs this many units at scale 1), 1 in portrait.
    static constexpr float battleHudLargestScale = 1.3f;
    static constexpr float battleTopBarWidth = 34.8f;
    static float BattleHudScale();
};
