#pragma once
#include <vector>

#include "BattlePanel.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

// Asks before the player and the computer opponent swap sides; from then on the opponent plays the
// player's former faction.
class SandboxChangeSidesPanel : public BattlePanel {
public:
    engine::Ref<engine::GameObject> sandboxBattlePanel;
    engine::SpriteRenderer* panelBackground = nullptr;  // drawn in the player's colours

    void ClickYes();
    void ClickNo();
    void ClosePanel();
    void TryToChangeFactions();
    static void ChangeFactionValue();
    static void SetAllNewItemsAsVisible();
    static void MakeMembersOfThisListVisibleIfTheyAreOfANewPlayerFaction(
        const std::vector<engine::Ref<engine::GameObject>>& listOfItems);
    static void RedrawPanels();
    static void MoveCameraToANewBase();
    static void ShowMessage();
    void RedrawPanel() override;
};
