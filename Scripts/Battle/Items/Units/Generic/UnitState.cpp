/*
 * Turns a unit state into readable text by using its numeric value as an index into a table of
 * names.
 */
#include "Battle/Items/Units/Generic/UnitState.h"

#include <array>
#include <string_view>

std::string ToString(UnitState state) {
    // The order must match the numbers in UnitState: value 3 reads the fourth entry,
    // MOVING_TO_TARGET_RESOURCE. A new state needs its name at the same position and a larger
    // array size; a size raised without a name would leave an empty entry.
    static constexpr std::array<std::string_view, 18> names{"STARTING",
                                                            "SLEEPING",
                                                            "MOVEMENT_TEST",
                                                            "MOVING_TO_TARGET_RESOURCE",
                                                            "COLLECTING_RESOURCE",
                                                            "BRINGING_RESOURCE_TO_BUILDING",
                                                            "MOVING_TO_PATROLLING_WAYPOINT",
                                                            "WAITING_AT_PATROLLING_WAYPOINT",
                                                            "MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED",
                                                            "WAITING_FOR_THE_NEW_COMMANDS",
                                                            "MOVING_TO_TARGET_ENEMY_UNIT",
                                                            "ATTACKING_ENEMY_UNIT",
                                                            "RUNNING_AWAY_FROM_ENEMY_UNIT",
                                                            "MOVING_TO_TARGET_ENEMY_BUILDING",
                                                            "ATTACKING_ENEMY_BUILDING",
                                                            "RUNNING_AWAY_FROM_ENEMY_BUILDING",
                                                            "EXPLODING",
                                                            "BEING_DEAD"};
    // A negative value becomes a huge unsigned one, so the single bound check below catches both
    // ends.
    const auto i = static_cast<std::size_t>(state);
    if (i < names.size()) return std::string(names[i]);
    // Values outside the table print as signed numbers: 18 gives "18" and -1 gives "-1".
    return std::to_string(static_cast<int32_t>(state));
}
