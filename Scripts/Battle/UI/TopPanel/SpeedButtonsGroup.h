#pragma once
#include <vector>

#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"

class GameSpeedButton;

// The three speed buttons of the top panel and the frame that marks the chosen one. The chosen speed
// is BattleData::timeScale; the engine's time scale follows it except while a panel pauses the game.
class SpeedButtonsGroup : public SingletonMono<SpeedButtonsGroup> {
public:
    std::vector<engine::Ref<GameSpeedButton>> buttonArray;  // speeds 1, 2, 3
    engine::Ref<engine::GameObject> selectionGroup;

    // Speed 1 and 3 end a running speed-crate effect; speed 2 is the crate's own and keeps it.
    void pressSpeedX1Button();
    void pressSpeedX2Button();
    void pressSpeedX3Button();
    // The frame onto the button of the engine's current speed (1, 2 or 3; other speeds leave it).
    void ShowCorrectSelection();
    void Refresh();

protected:
    void OnEnable() override { ShowCorrectSelection(); }

private:
    static void SetSpeed(float speed);
    static void EndTheSpeedCrateEffect();
};
