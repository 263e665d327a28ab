#pragma once
#include "BattlePanel.h"

namespace engine {
class TextLabel;
}

// Over the paused battle: the level, the keys of the desktop, and the button that plays on.
class PausePanel : public BattlePanel {
public:
    engine::TextLabel* levelText = nullptr;

    void RedrawPanel() override;
    // The game runs again at the chosen speed.
    void PausePlayButtonPressed();
};
