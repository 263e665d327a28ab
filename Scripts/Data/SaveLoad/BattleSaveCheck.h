#pragma once
#include <string>

struct SerializedLevelData;

// What a battle save must hold before the loader may tear the running battle down for it. The file
// format checks only shapes; every number here ends up as an index, a count, a position or a divisor
// somewhere in the battle, so a damaged or foreign file is refused whole, never half loaded.
class BattleSaveCheck {
public:
    // Empty when the graph can be rebuilt; otherwise the first thing wrong, for the log.
    static std::string ReasonWhyItCannotBeLoaded(const SerializedLevelData& levelData);

    // Layer values, positions and the like stay within these.
    static constexpr int smallestLayerValue = -1;
    static constexpr int largestLayerValue = 99;
    static constexpr float fieldReach = 60.f;  // |x|, |y| of anything on the field (the field is +-56)
};
