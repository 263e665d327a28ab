#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The battle from a keyboard and mouse, beside touch: a right- or middle-button drag or the arrows
// and WASD move the map, + and - zoom, Space pauses and plays on, 1, 2 and 3 pick the speeds, and
// Escape backs out of the open panel, then out of the battle. Keys other than Space and Escape do
// nothing while a panel pauses the game.
class BattleDesktopControls : public engine::Behaviour {
public:
    // World points per second of real time.
    static constexpr float keyPanSpeed = 18;
    // One press of + or - multiplies or divides the zoom by this.
    static constexpr float zoomFactorForOneKeyPress = 1.15f;

    // The back key in a battle: the preferences, the unit control panel, the pickup info, the pause
    // and the quit panels close in that order; with none open the quit button's action runs.
    static void BackOutOfTheOpenPanelOrTheBattle();

protected:
    void Update() override;
    void OnDisable() override { dragging_ = false; }

private:
    void PauseKey();
    void SpeedKeys();
    void ZoomKeys();
    void PanKeys();
    void DragWithTheOtherButtons();

    bool dragging_ = false;
    engine::Vec3 lastDragPixels_;
};
