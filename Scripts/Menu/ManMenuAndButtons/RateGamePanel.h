#pragma once
#include "engine/core/Component.h"

// "Rate the game?": both answers stop the question coming back; yes opens the store page.
class RateGamePanel : public engine::Behaviour {
public:
    void RatePanelYesButton();
    void RatePanelNoButton();

private:
    static void StopAskingAgain();
};
