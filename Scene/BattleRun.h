#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Data/Enums.h"

struct SerializedLevelData;

namespace scene {

// A battle opened straight from the command line: the battle scene, the level created, the clock
// running, and at the end one summary line per faction.
struct BattleRunRequest {
    int levelID = 0;
    Faction faction = Faction::ANT;
    Difficulty difficulty = Difficulty::MEDIUM;
    BattleRunRequest() = default;
    BattleRunRequest(int level, Faction side, Difficulty chosen)
        : levelID(level), faction(side), difficulty(chosen) {}

    // The computer plays the human's side as well.
    bool autoplay = false;
    // The run quits at the battle's decision, or once the battle clock reaches the cap.
    bool untilEnd = false;
    double maxMinutes = 90;
    // The progress of a player who has completed every level leading to this one, for this run only.
    bool campaignProgress = false;
    // A battle save to resume instead of creating the level (--continue).
    std::shared_ptr<SerializedLevelData> save;
    // Save at this battle-clock time as the pause button does, then stop (--save-at); negative: never.
    double saveAtSeconds = -1;
};

// The level's battle save for --continue; none, with the reason, when it has none or it cannot be
// read (which clears the level's flag, as a level button's read does).
std::shared_ptr<SerializedLevelData> ReadBattleSaveToContinue(int levelID, std::string& error);
// False once a --save-at run ended without writing its save.
bool SaveAtSucceeded();

// Reads the names the command line takes ("ant", "very_hard"); false with a message when unknown.
bool ParseFactionName(const std::string& name, Faction& out, std::string& error);
bool ParseDifficultyName(const std::string& name, Difficulty& out, std::string& error);
bool BattleLevelExists(int levelID);

// Builds the scene and creates the level; call from the backend's scene builder.
void BuildBattleAndCreateLevel(const BattleRunRequest& request);

// The levels a player completes on the way to this one: its parents, theirs, and so on.
std::vector<int> LevelsLeadingTo(int levelID);

// The per-faction lines the run prints when it ends (also what tests compare): the decision, the
// units made and lost, the bases taken, the accounts and the clock.
std::string BattleSummaryText();

}  // namespace scene
