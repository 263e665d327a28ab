#pragma once
#include "Battle/Menu/GameOver/EndOfBattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animation;
class TextLabel;
}  // namespace engine

// The defeat panel (NamesHolder::gameOverScreen): try the same level again, or back to the map. The
// bases find the defeat (the human's last base lost) and count it; the level's battle save is kept.
class GameOverScript : public EndOfBattlePanel<GameOverScript, &NamesHolder::gameOverScreen> {
public:
    static constexpr const char* buttonAnimationName = "YesButtonGetingBiggerAndSmaller";

    // The pulsing of the try-again button.
    engine::Ref<engine::Animation> buttonAnimation;
    engine::Ref<engine::TextLabel> difficultyText;

    // The panel's script, or null when the scene has none (headless runs of the battle alone).

    // The bases' call: the decision is recorded, the game-over screen shown and filled. winner: the
    // faction that took the human's last base.
    static void ShowPanel(Faction winner);
    // Stops the battle, keeps the progress and fills the shown panel.
    void ShowPanel();
    void YesButtonClicked();
    void NoButtonClicked();
    // The rate question when it is still due (the flag stays: the question itself clears it).
    static void ShowRateGameIfConditions();

private:
    // What ShowPanel does with or without the panel: the battle and the game time stop, the
    // progress is saved.
    static void StopTheBattle();
};
