#pragma once
#include <cmath>
#include <limits>
#include <type_traits>

#include "Battle/AI/CurrentGameSituation.h"
#include "Data/BattleState.h"
#include "engine/io/NrbfArray.h"

namespace engine::nrbf {
class Reader;
}

// The scalar battle state and the map layers, as the battle save writes them. The fields are the
// battle state's own (one BattleState value): the list below names which of them are saved, under
// which name and in which order, and the copies both ways walk the same list.
struct SerializedBattleData {
    BattleState battle;

    // f(name in the file, pointer to the BattleState member) for every saved field, in file order.
    template <class F>
    static void ForEachSavedField(F&& f) {
        using S = BattleState;
        f("battleIsActive", &S::battleIsActive);
        f("battleState", &S::playerInputState);
        f("battleType", &S::battleType);
        f("currentLevelID", &S::currentLevelID);
        f("humanPlayerFaction", &S::humanPlayerFaction);
        f("enemyControlledByAIFaction", &S::enemyAIFaction);
        f("difficulty", &S::difficulty);
        f("levelLandType", &S::levelLandType);
        f("zoom", &S::zoom);
        f("numberOfColumns", &S::numberOfColumns);
        f("numberOfRows", &S::numberOfRows);
        f("sizeOfOneTileInGameUnits", &S::sizeOfOneTileInGameUnits);
        f("coefficientForPingTime", &S::coefficientForPingTime);
        f("timeSinceRoundStart", &S::timeSinceRoundStart);
        f("timeScale", &S::timeScale);
        f("currentResource", &S::currentResource);
        f("sumOfResourceSinceBattleStart", &S::sumOfResourceSinceBattleStart);
        f("playerUnitPurposeLevel", &S::playerUnitPurposeLevel);
        f("enemyUnitPurposeLevel", &S::enemyUnitPurposeLevel);
        f("playerPowerLevel", &S::playerPowerLevel);
        f("playerUnitMutatuion", &S::playerUnitMutatuion);
        f("enemyUnitMutatuion", &S::enemyUnitMutatuion);
        f("timeSpeedContainerTimer", &S::timeSpeedContainerTimer);
        f("timeSpeedContainerIsWorkding", &S::timeSpeedContainerIsWorkding);
        f("windDIrection", &S::windDIrection);
        f("windStrength", &S::windStrength);
        f("biomeTypeArray", &S::biomeTypeArray);
        f("landLightOrDarkVariationArray", &S::landLightOrDarkVariationArray);
        f("landLightOrDarkArrayInAChessPattern", &S::landLightOrDarkArrayInAChessPattern);
        f("landVisualStyle", &S::landVisualStyle);
        f("landFunctionArray", &S::landFunctionArray);
        f("tempPositionArrayForBuildingIDs", &S::tempBuildingTypeArray);
        f("tempArrayForBuildingFactions", &S::tempArrayForBuildingFactions);
        f("tempArrayForPlantAndOreIDs", &S::tempArrayForPlantAndOreIDs);
        f("tempResourcesArray", &S::tempResourcesArray);
        f("tempArrayForPavement", &S::tempArrayForPavement);
        f("tempArrayForBugCreators", &S::tempArrayForBugCreators);
        f("totalProducedPlayerUnitsByPurpose", &S::totalProducedPlayerUnitsByPurpose);
        f("totalProducedEnemyUnitsByPurpose", &S::totalProducedEnemyUnitsByPurpose);
        f("cellsVisibleToPlayerArray", &S::cellsVisibleToPlayerArray);
        f("thisArtifactIsUnlockedArray", &S::thisArtifactIsUnlockedArray);
        f("firstMutationIsUnlockedArray", &S::firstMutationIsUnlockedArray);
        f("secondMutationIsUnlockedArray", &S::secondMutationIsUnlockedArray);
        f("currentGameSituation", &S::currentGameSituation);
        f("counterToAssignEachItemUniqueNumber", &S::counterToAssignEachItemUniqueNumber);
    }

    // Every saved field from the battle state (the game situation is shared, not copied).
    void CopyDataFromBattleDataToSerializedData();
    // Every saved field back into the battle state, except the input state, which becomes NORMAL.
    void CopyDataFromSerializedDataToBattleData() const;
};

constexpr const char* NrbfName(SerializedBattleData*) {
    return "SerializedBattleData";
}

template <class Ar>
void Bind(Ar& ar, SerializedBattleData& v) {
    SerializedBattleData::ForEachSavedField([&](const char* name, auto member) {
        auto& field = v.battle.*member;
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, engine::Vec2>) {
            // A 2-vector is a float[2] in the file; anything else reads as no number, which the
            // save check refuses.
            engine::Array<float> xy{field.x, field.y};
            ar(name, xy);
            if constexpr (std::is_same_v<Ar, engine::nrbf::Reader>) {
                const float nan = std::numeric_limits<float>::quiet_NaN();
                field = xy.size() == 2 ? engine::Vec2{xy[0], xy[1]} : engine::Vec2{nan, nan};
            }
        } else {
            ar(name, field);
        }
    });
}
