#pragma once
#include <cstdint>
#include <string>

// The enumerations the whole game shares. Their numbers are stored in saves and used as array
// indices, so they never change. ToString gives the value's name as asset paths and text ids use it
// ("ANT", "ROBOT_MINER"); a value outside the enumeration gives its number, as the saves would show it.
//
// `NULL` is a macro in C++, so the "no value" entries are spelled NULL_; their name is still "NULL".
//
// NrbfName gives the .NET name a save writes an enumeration with (see engine/io/NrbfBinder.h).

enum class Faction : int32_t { ANT = 0, ROBOT = 1, BUG = 2 };
constexpr const char* NrbfName(Faction*) {
    return "Faction";
}

enum class ResourceType : int32_t {
    NULL_ = 0,
    ENERGY = 1,
    ORE = 2,
    WATER = 3,
    GEM = 4,
    UNIT_PROMOTION = 5,
    UNIT_SPEED = 6,
    UNIT_DOUBLE = 7
};
constexpr const char* NrbfName(ResourceType*) {
    return "ResourceType";
}

enum class UnitType : int32_t {
    NULL_ = 0,
    ANT_LOADER = 1,
    ANT_WATER = 2,
    ANT_REPAIR = 3,
    ANT_FIGHTER = 4,
    ANT_DEFENDER = 5,
    ANT_ATTACKER = 6,
    ANT_TROOPER = 7,
    ROBOT_LOADER = 8,
    ROBOT_MINER = 9,
    ROBOT_DEFENDER = 10,
    ROBOT_ATTACKER = 11,
    ROBOT_PATROLLING = 12,
    BUG_SMALL = 13,
    BUG_MEDIUM = 14,
    BUG_LARGE = 15,
    BUG_BOSS = 16,
    SPIDER = 17
};
constexpr const char* NrbfName(UnitType*) {
    return "UnitType";
}

enum class UnitPurpose : int32_t {
    ENERGY_COLLECTOR = 0,
    SECOND_RESOURCE_COLLECTOR = 1,
    ATTACK_AND_DEFENCE = 2,
    OTHER = 3
};
constexpr const char* NrbfName(UnitPurpose*) {
    return "UnitPurpose";
}

enum class BuildingType : int32_t { BASE = 0, WASP_NEST = 1, TURRET_CANNON = 2 };
constexpr const char* NrbfName(BuildingType*) {
    return "BuildingType";
}

enum class BattleType : int32_t {
    PLAYER_VS_AI = 0,
    TURRET_DEFENCE = 1,
    TURRET_DEFENCE_AND_FIGHT_VS_AI = 2,
    NO_ENEMIES = 3
};
constexpr const char* NrbfName(BattleType*) {
    return "BattleType";
}

enum class Difficulty : int32_t { EASY = 0, MEDIUM = 1, HARD = 2, VERY_HARD = 3 };
constexpr const char* NrbfName(Difficulty*) {
    return "Difficulty";
}

enum class LandType : int32_t { SAND = 0, GRASS = 1, STONE = 2, SNOW = 3 };
constexpr const char* NrbfName(LandType*) {
    return "LandType";
}

enum class PlayerInputState : int32_t {
    NORMAL = 0,
    MANUALLY_CONTROLLING_UNIT = 1,
    WAITING_TO_EXECUTE_SELECTED_POWER = 2,
    WAITING_TO_APPLY_SANDBOX_BONUS = 3
};
constexpr const char* NrbfName(PlayerInputState*) {
    return "PlayerInputState";
}

enum class PowerType : int32_t {
    BASE_HEALING = 0,
    ANT_TROOPERS = 1,
    POWER_FREEZE = 2,
    BASE_DAMAGE = 3,
    ORBIT_STRIKE = 4,
    POWER_FIRE = 5,
    POWER_RESOURCE_REGROWING = 6
};
constexpr const char* NrbfName(PowerType*) {
    return "PowerType";
}

enum class ArtifactType : int32_t {
    NULL_ = 0,
    TURRET_CANNON = 1,
    TURRET_ROCKET_LAUNCHER = 2,
    LIGHTNING_FIELD = 3,
    BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED = 4,
    SECOND_RESOURCE_DRILL = 5,
    CAMMO_TO_HIDE_BASE = 6,
    GEM_MULTIPLIER = 7,
    PROCESSOR_TO_MAKE_PRODUCTION_FASTER = 8,
    GEM_TO_ENERGY = 9,
    ENERGY_REACTOR = 10,
    MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE = 11,
    INSTRUCTIONS_TO_GIVE_MORE_RESOURCE = 12,
    WRENCH = 13
};
constexpr const char* NrbfName(ArtifactType*) {
    return "ArtifactType";
}

// Number of values of each enumeration: the lengths of the arrays indexed by it.
template <class E>
inline constexpr int EnumCount = 0;
template <>
inline constexpr int EnumCount<Faction> = 3;
template <>
inline constexpr int EnumCount<ResourceType> = 8;
template <>
inline constexpr int EnumCount<UnitType> = 18;
template <>
inline constexpr int EnumCount<UnitPurpose> = 4;
template <>
inline constexpr int EnumCount<BuildingType> = 3;
template <>
inline constexpr int EnumCount<BattleType> = 4;
template <>
inline constexpr int EnumCount<Difficulty> = 4;
template <>
inline constexpr int EnumCount<LandType> = 4;
template <>
inline constexpr int EnumCount<PlayerInputState> = 4;
template <>
inline constexpr int EnumCount<PowerType> = 7;
template <>
inline constexpr int EnumCount<ArtifactType> = 14;

// The value as an index, and true when it is one of the enumeration's values.
template <class E>
constexpr int ToIndex(E e) {
    return static_cast<int>(e);
}
template <class E>
constexpr bool IsValidEnumValue(E e) {
    return static_cast<int>(e) >= 0 && static_cast<int>(e) < EnumCount<E>;
}

std::string ToString(Faction v);
std::string ToString(ResourceType v);
std::string ToString(UnitType v);
std::string ToString(UnitPurpose v);
std::string ToString(BuildingType v);
std::string ToString(BattleType v);
std::string ToString(Difficulty v);
std::string ToString(LandType v);
std::string ToString(PlayerInputState v);
std::string ToString(PowerType v);
std::string ToString(ArtifactType v);
