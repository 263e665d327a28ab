#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Battle/Menu/GameOver/EndOfBattlePanel.h"
#include "Data/Enums.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// How a battle was decided: who won, when on the battle clock, and why.
struct BattleDecision {
    Faction winner = Faction::BUG;
    bool humanWon = false;
    float battleClock = 0;
    std::string reason;
    // The decisive blow took a base: the winner gets it right after the decision.
    bool aBaseChangesHands = false;
};

// The victory side of the end of a battle: the test, the completion written into the progress record,
// and the level-completed panel (NamesHolder::levelCompletedPanel) whose OK button leads through the
// reward panels back to the campaign map.
class LevelCompleted : public EndOfBattlePanel<LevelCompleted, &NamesHolder::levelCompletedPanel> {
public:
    enum class LevelType { NORMAL_LEVEL = 0, SANDBOX = 1, LAST_LEVEL = 2 };

    engine::Ref<engine::TextLabel> levelText;
    engine::Ref<engine::TextLabel> levelDifficultyText;
    int levelID = 0;
    engine::Ref<engine::GameObject> rewardTextObject;
    // Its x centres the shown sprites: they stand at -1 and +1 inside it.
    engine::Ref<engine::GameObject> rewardSpritesHolder;
    engine::Ref<engine::SpriteRenderer> artifactRewardSprite;
    engine::Ref<engine::SpriteRenderer> mutationRewardSprite;
    engine::Ref<engine::TextLabel> lastLevelText;
    LevelType levelType = LevelType::NORMAL_LEVEL;
    // The longer side of a reward sprite, in the holder's units.
    float rewardSpriteSize = 1.7f;
    // The width the last-level text may take before it is drawn smaller, and its line length.
    float lastLevelTextRoom = 12;
    int lastLevelTextSymbolsInALine = 24;

    // The panel's script, or null when the scene has none (headless runs of the battle alone).

    // Called when a base falls and the human still has one (aBaseFalls), and when a bug dies.
    static void CheckIfTheBattleIsWon(bool aBaseFalls = false);
    // No living boss among the bugs (also when none was ever made).
    static bool BossBugIsDead();
    // Fills the panel for the level, records the completion and shows the panel.
    void ShowScreenAndDoStuffIfLevelCompleted(int levelID);
    static void WriteDataAboutTheCompletionOfTheLevel();
    void ShowLevelText();
    void ShowRewards();
    void DeterminLevelType();
    void ShowRewardsForNormalLevel();
    void ShowRewardsForFinalLevel();
    void ShowRewardsForSandboxLevel();
    static bool LevelHasArtifactAsReward(int levelID);
    static bool LevelHasMutationReward(int levelID);
    void OkButtonClicked();
    // The end of the reward sequence: the campaign map, and the rate question when it is still due.
    static void ShowRateGameOrShowAdsAndSwitchScreenWhenAllTheLevelCompletedPanelsAreSho();

    // The faction whose pictures show a reward unit kind: robots' when they make it, ants' otherwise.
    static Faction FactionThatMakes(UnitType unitType);
    // The first picture of the kind with that mutation.
    static std::shared_ptr<const engine::Sprite> RewardUnitPicture(UnitType unitType, int mutation);
    // "difficulty: <the difficulty's name>", translated.
    static std::string DifficultyText(Difficulty difficulty);

    // The decision of the battle in progress, once there is one (a win here, a loss by GameOverScript).
    static const std::optional<BattleDecision>& Decision() { return decision_; }
    // Records the decision and writes its one log line; the first decision of a battle stands.
    static void RecordDecision(Faction winner, bool humanWon, const std::string& reason,
                               bool aBaseChangesHands);
    // Told of the decision at once, before the field's items stop (the command-line run's summary).
    static inline std::function<void(const BattleDecision&)> whenDecided;
    // A new battle starts undecided.
    static void ForgetDecision() { decision_.reset(); }

private:
    static inline std::optional<BattleDecision> decision_;
    void ShowLastLevelText(const std::string& textID);
    // The field is torn down once the frame that decided it is over: the blow that won may still be
    // placing what it leaves behind (the captured base's new owner, a dead bug's remains).
    static engine::Sequence EndTheBattleAfterThisFrame(int levelID);
    static void EndTheWonBattle(int levelID);
};
