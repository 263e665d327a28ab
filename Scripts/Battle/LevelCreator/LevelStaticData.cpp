/*
 * Answers questions about a level's fixed properties: its parent levels, land type and rewards.
 * The public getters go through one range-checked lookup into a constant table and return a
 * neutral default for an unknown ID, so callers need no check of their own.
 */
#include "Battle/LevelCreator/LevelStaticData.h"

#include <array>

namespace {

// The mutation belongs to the unit reward; rows whose unit is NULL_ carry 0.
struct LevelEntry {
    std::vector<int> parents;
    LandType land;
    ArtifactType artifact;
    UnitType unit;
    int mutation;
};

using A = ArtifactType;
using U = UnitType;
using L = LandType;

// The row's position is the level ID, so inserting or reordering rows shifts the IDs and breaks
// the parent lists. Each parent has a lower ID than its child, which rules out loops. The table is
// built on the first call and lives until the program ends.
const std::array<LevelEntry, LevelStaticData::numberOfLevels>& Table() {
    static const std::array<LevelEntry, LevelStaticData::numberOfLevels> table{{
        {{}, L::GRASS, A::LIGHTNING_FIELD, U::ANT_LOADER, 1},
        {{0}, L::GRASS, A::SECOND_RESOURCE_DRILL, U::ROBOT_DEFENDER, 1},
        {{0}, L::SAND, A::BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED, U::ANT_WATER, 2},
        {{1}, L::STONE, A::CAMMO_TO_HIDE_BASE, U::ROBOT_PATROLLING, 1},
        {{0}, L::STONE, A::GEM_MULTIPLIER, U::ANT_DEFENDER, 2},
        {{1}, L::SNOW, A::NULL_, U::ANT_LOADER, 2},
        {{2}, L::GRASS, A::PROCESSOR_TO_MAKE_PRODUCTION_FASTER, U::ROBOT_LOADER, 1},
        {{3}, L::STONE, A::GEM_TO_ENERGY, U::ANT_REPAIR, 1},
        {{4}, L::SNOW, A::NULL_, U::ROBOT_DEFENDER, 2},
        {{3}, L::GRASS, A::NULL_, U::ROBOT_PATROLLING, 2},
        {{6}, L::STONE, A::NULL_, U::ANT_REPAIR, 2},
        {{9}, L::GRASS, A::ENERGY_REACTOR, U::ANT_ATTACKER, 1},
        {{6}, L::GRASS, A::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE, U::ROBOT_MINER, 1},
        {{7}, L::SAND, A::NULL_, U::ROBOT_ATTACKER, 2},
        {{12}, L::SAND, A::TURRET_ROCKET_LAUNCHER, U::ANT_WATER, 1},
        {{11, 13}, L::SAND, A::NULL_, U::ANT_DEFENDER, 1},
        {{14, 10}, L::SNOW, A::NULL_, U::ANT_ATTACKER, 2},
        {{5, 7}, L::GRASS, A::INSTRUCTIONS_TO_GIVE_MORE_RESOURCE, U::NULL_, 0},
        {{8, 10}, L::GRASS, A::WRENCH, U::ROBOT_MINER, 2},
        {{15, 17}, L::STONE, A::NULL_, U::ROBOT_ATTACKER, 1},
        {{16, 18}, L::GRASS, A::NULL_, U::ROBOT_LOADER, 2},
        {{19, 20}, L::GRASS, A::NULL_, U::NULL_, 0},
    }};
    return table;
}

// Returns nullptr outside 0 to numberOfLevels - 1. The pointer stays valid, as the table is
// static.
const LevelEntry* Entry(int levelID) {
    if (levelID < 0 || levelID >= LevelStaticData::numberOfLevels) return nullptr;
    return &Table()[static_cast<std::size_t>(levelID)];
}

}  // namespace

// An empty list means either a starting level, such as 0, or an unknown ID.
std::vector<int> LevelStaticData::listOfParentLevelsForThisLevelID(int levelID) {
    const LevelEntry* e = Entry(levelID);
    return e ? e->parents : std::vector<int>{};
}

// Unknown IDs get GRASS, so a level outside the table still has a land type.
LandType LevelStaticData::GetLandTypeForThisLevel(int levelID) {
    const LevelEntry* e = Entry(levelID);
    return e ? e->land : LandType::GRASS;
}

ArtifactType LevelStaticData::GetArtifactRewardForThisLevel(int levelID) {
    const LevelEntry* e = Entry(levelID);
    return e ? e->artifact : ArtifactType::NULL_;
}

UnitType LevelStaticData::GetUnitRewardForThisLevel(int levelID) {
    const LevelEntry* e = Entry(levelID);
    return e ? e->unit : UnitType::NULL_;
}

int LevelStaticData::GetUnitRewardMutationForThisLevel(int levelID) {
    const LevelEntry* e = Entry(levelID);
    return e ? e->mutation : 0;
}
