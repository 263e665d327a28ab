#pragma once
#include <vector>

#include "Data/Enums.h"

// The campaign table: parents on the campaign map, land style and rewards of each level.
// The sandbox (99) has no entry and gets every default.
class LevelStaticData {
public:
    static constexpr int numberOfLevels = 22;

    static std::vector<int> listOfParentLevelsForThisLevelID(int levelID);
    static LandType GetLandTypeForThisLevel(int levelID);
    static ArtifactType GetArtifactRewardForThisLevel(int levelID);
    static UnitType GetUnitRewardForThisLevel(int levelID);
    static int GetUnitRewardMutationForThisLevel(int levelID);
};
