/*
 * Defines the states a unit can be in, with fixed numbers that ToString uses as table indexes.
 */
#pragma once
#include <cstdint>
#include <string>

enum class UnitState : int32_t {
    STARTING = 0,
    SLEEPING = 1,
    MOVEMENT_TEST = 2,
    MOVING_TO_TARGET_RESOURCE = 3,
    COLLECTING_RESOURCE = 4,
    BRINGING_RESOURCE_TO_BUILDING = 5,
    MOVING_TO_PATROLLING_WAYPOINT = 6,
    WAITING_AT_PATROLLING_WAYPOINT = 7,
    MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED = 8,
    WAITING_FOR_THE_NEW_COMMANDS = 9,
    MOVING_TO_TARGET_ENEMY_UNIT = 10,
    ATTACKING_ENEMY_UNIT = 11,
    RUNNING_AWAY_FROM_ENEMY_UNIT = 12,
    MOVING_TO_TARGET_ENEMY_BUILDING = 13,
    ATTACKING_ENEMY_BUILDING = 14,
    RUNNING_AWAY_FROM_ENEMY_BUILDING = 15,
    EXPLODING = 16,
    BEING_DEAD = 17
};
// The pointer only selects the overload by type and is not read, so a null pointer of type
// UnitState* will do.
constexpr const char* NrbfName(UnitState*) {
    return "UnitState";
}

// The value's name, or its number when it has none.
std::string ToString(UnitState state);
