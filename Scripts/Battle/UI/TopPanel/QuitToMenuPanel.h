#pragma once
#include "BattlePanel.h"

// "Leave the battle?" over the paused battle.
class QuitToMenuPanel : public BattlePanel {
public:
    // The level goes and the main menu comes, at once; a battle opened without the menus ends the
    // program instead.
    void OKClicked();
    void CancelClicked();
};
