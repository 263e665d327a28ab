/*
 * Gives the text of the shared enumerations' values. Each ToString overload passes its value, with
 * a table of names in numeric order, to NameOf, which picks by index or falls back to the number.
 * Only the position ties a name to its value, so a new enumerator needs its string at the matching
 * place.
 */
#include "Data/Enums.h"

#include <array>
#include <string_view>

namespace {
// N comes from the table passed in, not from EnumCount, so the bound fits that table. Faction 1
// gives "ROBOT", 7 gives "7" and -1 gives "-1".
template <class E, std::size_t N>
std::string NameOf(E v, const std::array<std::string_view, N>& names) {
    const int i = static_cast<int>(v);
    // The sign is tested before the cast, which would turn -1 into a huge index. The returned
    // string owns its text, so it outlives the temporary table.
    if (i >= 0 && static_cast<std::size_t>(i) < N) return std::string(names[static_cast<std::size_t>(i)]);
    return std::to_string(i);
}
}  // namespace

std::string ToString(Faction v) {
    return NameOf(v, std::array<std::string_view, 3>{"ANT", "ROBOT", "BUG"});
}

std::string ToString(ResourceType v) {
    return NameOf(v, std::array<std::string_view, 8>{"NULL", "ENERGY", "ORE", "WATER", "GEM",
                                                     "UNIT_PROMOTION", "UNIT_SPEED", "UNIT_DOUBLE"});
}

// The length must match the strings: with too few of them std::array still compiles, and the
// remaining values would get an empty name.
std::string ToString(UnitType v) {
    return NameOf(
        v, std::array<std::string_view, 18>{
               "NULL", "ANT_LOADER", "ANT_WATER", "ANT_REPAIR", "ANT_FIGHTER", "ANT_DEFENDER", "ANT_ATTACKER",
               "ANT_TROOPER", "ROBOT_LOADER", "ROBOT_MINER", "ROBOT_DEFENDER", "ROBOT_ATTACKER",
               "ROBOT_PATROLLING", "BUG_SMALL", "BUG_MEDIUM", "BUG_LARGE", "BUG_BOSS", "SPIDER"});
}

std::string ToString(UnitPurpose v) {
    return NameOf(v, std::array<std::string_view, 4>{"ENERGY_COLLECTOR", "SECOND_RESOURCE_COLLECTOR",
                                                     "ATTACK_AND_DEFENCE", "OTHER"});
}

std::string ToString(BuildingType v) {
    return NameOf(v, std::array<std::string_view, 3>{"BASE", "WASP_NEST", "TURRET_CANNON"});
}

std::string ToString(BattleType v) {
    return NameOf(v, std::array<std::string_view, 4>{"PLAYER_VS_AI", "TURRET_DEFENCE",
                                                     "TURRET_DEFENCE_AND_FIGHT_VS_AI", "NO_ENEMIES"});
}

std::string ToString(Difficulty v) {
    return NameOf(v, std::array<std::string_view, 4>{"EASY", "MEDIUM", "HARD", "VERY_HARD"});
}

std::string ToString(LandType v) {
    return NameOf(v, std::array<std::string_view, 4>{"SAND", "GRASS", "STONE", "SNOW"});
}

std::string ToString(PlayerInputState v) {
    return NameOf(v, std::array<std::string_view, 4>{"NORMAL", "MANUALLY_CONTROLLING_UNIT",
                                                     "WAITING_TO_EXECUTE_SELECTED_POWER",
                                                     "WAITING_TO_APPLY_SANDBOX_BONUS"});
}

std::string ToString(PowerType v) {
    return NameOf(
        v, std::array<std::string_view, 7>{"BASE_HEALING", "ANT_TROOPERS", "POWER_FREEZE", "BASE_DAMAGE",
                                           "ORBIT_STRIKE", "POWER_FIRE", "POWER_RESOURCE_REGROWING"});
}

// TURRET_CANNON is 1 here but 2 in BuildingType, so the two enumerations share the name and not
// the number.
std::string ToString(ArtifactType v) {
    return NameOf(
        v, std::array<std::string_view, 14>{
               "NULL", "TURRET_CANNON", "TURRET_ROCKET_LAUNCHER", "LIGHTNING_FIELD",
               "BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED", "SECOND_RESOURCE_DRILL", "CAMMO_TO_HIDE_BASE",
               "GEM_MULTIPLIER", "PROCESSOR_TO_MAKE_PRODUCTION_FASTER", "GEM_TO_ENERGY", "ENERGY_REACTOR",
               "MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE", "INSTRUCTIONS_TO_GIVE_MORE_RESOURCE", "WRENCH"});
}
