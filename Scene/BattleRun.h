#pragma once
#include <string>

#include "Data/Enums.h"

namespace scene {

// A battle opened straight from the command line: the battle scene, the level created, the clock
// running, and at the end one summary line per faction.
struct BattleRunRequest {
    int levelID = 0;
    Faction faction = Faction::ANT;
    Difficulty difficulty = Difficulty::MEDIUM;
};

// Reads the names the command line takes ("ant", "very_hard"); false with a message when unknown.
bool ParseFactionName(const std::string& name, Faction& out, std::string& error);
bool ParseDifficultyName(const std::string& name, Difficulty& out, std::string& error);
bool BattleLevelExists(int levelID);

// Builds the scene and creates the level; call from the backend's scene builder.
void BuildBattleAndCreateLevel(const BattleRunRequest& request);

// The per-faction lines the run prints when it ends (also what tests compare).
std::string BattleSummaryText();

}  // namespace scene
