#pragma once
#include <functional>
#include <optional>
#include <string>

#include "Data/Enums.h"

// How a battle was decided: who won, when on the battle clock, and why.
struct BattleDecision {
    Faction winner = Faction::BUG;
    bool humanWon = false;
    float battleClock = 0;
    std::string reason;
    // The decisive blow took a base: the winner gets it right after the decision.
    bool aBaseChangesHands = false;
};

// The victory side of the end of a battle: the test, and the completion written into the progress
// record. The level-completed panel and the reward panels that follow it come with the campaign
// screens; until then a win is logged and the battle stops where it stands.
class LevelCompleted {
public:
    // Called when a base falls and the human still has one (aBaseFalls), and when a bug dies.
    static void CheckIfTheBattleIsWon(bool aBaseFalls = false);
    // No living boss among the bugs (also when none was ever made).
    static bool BossBugIsDead();
    // The battle is over: it stops, the completion is recorded and the progress saved.
    static void ShowScreenAndDoStuffIfLevelCompleted(int levelID);
    static void WriteDataAboutTheCompletionOfTheLevel();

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
};
