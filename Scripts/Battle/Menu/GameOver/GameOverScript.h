#pragma once
#include "Data/Enums.h"

// The defeat side of the end of a battle. The bases find the defeat (the human's last base lost) and
// count it; this stops the battle and keeps the progress. The game-over panel with its try-again and
// back-to-map buttons comes with the campaign screens.
class GameOverScript {
public:
    // winner: the faction that took the human's last base.
    static void ShowPanel(Faction winner);
};
