#pragma once
#include <array>

#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// Between the campaign map (or the sandbox editor) and a battle: the level's number and battle type,
// the side and, where there is an opponent, the difficulty; play creates the battle.
class LevelSettingsScreen : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using SpriteRef = engine::Ref<engine::SpriteRenderer>;

    engine::Ref<engine::TextLabel> levelText, levelShadowText, levelTypeText, levelTypeShadowText;
    std::array<SpriteRef, 3> difficultyButtonsSpriteRendererArray;  // EASY, MEDIUM, HARD
    ObjectRef playerVsAiHolder;
    ObjectRef playerVsAiSelectionFrame;
    ObjectRef towerDefenceHolder;
    std::array<ObjectRef, 2> towerDefenceAntsOrRobotsGroup;  // index 0 ANT, 1 ROBOT
    std::array<SpriteRef, 2> towerDefenceBackground;
    ObjectRef playerVsAiAndBugsHolder;
    std::array<ObjectRef, 2> playerVsAiAndBugsAntsOrRobotsGroup;
    std::array<SpriteRef, 2> playerVsAiAndBugsBackground;
    ObjectRef noEnemiesHolder;
    std::array<ObjectRef, 2> noEnemiesAntsOrRobotsGroup;
    std::array<SpriteRef, 2> noEnemiesAntsOrRobotsBackground;
    ObjectRef difficultySelectionGroup;
    ObjectRef normalBackgroundHolder;
    ObjectRef sandboxBackgroundHolder;

    int levelID = 0;
    Difficulty difficultySelected = Difficulty::MEDIUM;
    Faction factionSelected = Faction::ANT;
    BattleType thisLevelBattleType = BattleType::PLAYER_VS_AI;

    void ShowLevelSettingsScreen(int levelID);
    void RefreshScreen();
    void RefreshDifficultyButtons();
    void RefreshFactionButtonsAndTitleText();
    void ShowPlayerVsAiGroup();
    void ShowTurretDefenceGroup();
    void ShowTurretDefenceAndFightVsAiGroup();
    void ShowNoEnemyGroup();

    void ClickOnEasy() { ClickOnThisDifficulty(Difficulty::EASY); }
    void ClickOnMedium() { ClickOnThisDifficulty(Difficulty::MEDIUM); }
    void ClickOnHard() { ClickOnThisDifficulty(Difficulty::HARD); }
    void ClickOnThisDifficulty(Difficulty difficulty);
    void ClickOnAnts() { ClickOnFaction(Faction::ANT); }
    void ClickOnRobots() { ClickOnFaction(Faction::ROBOT); }
    void ClickOnFaction(Faction faction);
    void ClickPlayButton();
    void ClickOnBackButton();

    // The screen of the scene, if it has one.
    static LevelSettingsScreen* Find();

private:
    void ShowFactionChoiceOfGroup(const std::array<ObjectRef, 2>& groups,
                                  const std::array<SpriteRef, 2>& backgrounds);
};
