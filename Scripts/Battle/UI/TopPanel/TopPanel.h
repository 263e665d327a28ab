#pragma once
#include <memory>
#include <string>
#include <vector>

#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// The strip at the top of the battle: level and difficulty, the player's resources, the pickups in
// hand, the frame counter, the bug waves, the game speed, and the pause, quit, preferences, new-wave
// and unit-upgrade buttons. Its per-frame step runs the battle clock.
class TopPanel : public BattlePanel {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::TextLabel* levelText = nullptr;
    engine::TextLabel* difficultyText = nullptr;
    engine::TextLabel* difficultyTextBottom = nullptr;
    ObjectRef energyIconAndTextGroup;
    engine::TextLabel* energyTextMesh = nullptr;
    ObjectRef waterIconAndTextGroup;
    engine::TextLabel* waterTextMesh = nullptr;
    ObjectRef oreIconAndTextGroup;
    engine::TextLabel* oreTextMesh = nullptr;
    ObjectRef gemIconAndTextGroup;
    engine::TextLabel* gemTextMesh = nullptr;
    // One per pickup slot.
    std::vector<ObjectRef> miscResourceGroupArray;
    std::vector<engine::SpriteRenderer*> miscResourceSpriteArray;
    std::vector<engine::TextLabel*> miscResourceValueArray;
    std::vector<engine::TextLabel*> miscResourceShadowValueArray;
    engine::TextLabel* fPSTextMesh = nullptr;
    ObjectRef waveGroup;
    engine::TextLabel* waveTimeText = nullptr;
    engine::TextLabel* waveNumberText = nullptr;
    ObjectRef speedButtonsGroup;
    ObjectRef timeSpeedContainerGroup;
    engine::TextLabel* timeSpeedContainerText = nullptr;
    engine::TextLabel* timeSpeedContainerTextShadow = nullptr;
    ObjectRef newWaveButton;
    engine::TextLabel* upgradeButtonText = nullptr;
    engine::SpriteRenderer* upgradeButtonUnitSprite = nullptr;
    ObjectRef miscResourcesInfoPanel;
    engine::SpriteRenderer* c2xSpeedSprite = nullptr;
    engine::SpriteRenderer* c3xSpeedSprite = nullptr;

    // The upgrade button's text when an upgrade can be paid, and when it cannot.
    static constexpr const char* upgradeTextBrightColor = "#fbf9b9";
    static constexpr float upgradeTextDimAlpha = 0.3f;
    // Losing the focus pauses only a battle older than this (battle-clock seconds).
    static constexpr float secondsBeforeFocusLossPauses = 100;

    void SetUpTopPanel();
    void RedrawPanel() override;
    void ShowFPS();
    void ShowProperUnitOnUpgradeButton();
    void ShowUpgradeButtonTextBrightIfThereAreEnoughResourcesToUpgrade();
    static bool EnoughResourcesToMakeUnitUpgrade();
    // "X" for EASY up to "XXXX" for VERY_HARD; "XXX" for anything else.
    static std::string GetStarsForDifficulty(Difficulty difficulty);
    // "level 3" (counted from 1), or "sandbox" for the sandbox level.
    static std::string LevelTextForThisLevel(int levelID);

    // --- what the battle state and the other parts show here -----------------------------------------
    // ENERGY, ORE and WATER fill their counters; GEM the gem counter, shown from its first text on.
    void ShowResourceText(ResourceType resourceType, const std::string& text);
    void HideAllMiscResourceGroups();
    void ShowMiscResourceGroup(int slot, std::shared_ptr<const engine::Sprite> sprite, int amount);
    void ShowTimeSpeedContainerGroup(bool shown, int seconds);
    bool TimeSpeedContainerGroupIsShown() const;
    // The bug waves: the group (with the new-wave button) in the wave battles only, the countdown, the
    // wave number, and the button gone once the last wave is out.
    void ShowWaveGroupAndNewWaveButton(bool shown);
    void ShowWaveTimeText(bool shown, int seconds);
    void SetWaveNumberText(const std::string& text);
    void HideNewWaveButton();

    // --- buttons -------------------------------------------------------------------------------------
    void ClickOnQuitButton();
    void ClickPauseButton();
    void ClickPreferencesButton();
    void ClickNewWaveButton();
    void ClickUpgradeButton();

    // The scene's top panel, or null when the scene has none.
    static TopPanel* Current();

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
};
