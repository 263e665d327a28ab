#pragma once
#include <cstdint>

#include "Data/Enums.h"
#include "engine/core/Component.h"

class GlobalMap;

// Where a level's button goes on the campaign map, with the level's number and land. The reward
// fields are scene data the buttons do not read: rewards come from the level table.
class LevelButtonPlaceholder : public engine::Behaviour {
public:
    int levelID = 0;
    LandType landType = LandType::GRASS;
    ArtifactType rewardArtifactType = ArtifactType::NULL_;
    UnitType rewardUnitType = UnitType::NULL_;
    int32_t rewardUnitModule = 0;

    // A button from the level-button template under the map's button holder, at this place.
    void CreateLevelButtonAndHideThisPlaceholder(GlobalMap* globalMapScript);
};
