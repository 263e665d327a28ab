/*
 * Gathers the parts of one battle save under a single root and names each of them for the archive
 * in Bind. The nested battle state and the enemy AI data start as default objects, while the other
 * single records start null and the item lists empty, so a save has to assign those before Bind
 * runs for them to reach the file.
 */
#pragma once
#include <memory>
#include <vector>

#include "Battle/AI/BugWaveGeneratorData.h"
#include "Battle/AI/EnemyAIData.h"
#include "Battle/Items/Buildings/Base/BaseData.h"
#include "Battle/Items/ItemData.h"
#include "Battle/Items/Resources/FieldResourcesData.h"
#include "Battle/Items/Units/Generic/UnitData.h"
#include "Battle/LandAndCloudGeneration/CloudCell.h"
#include "Battle/Powers/PowersHolderData.h"
#include "Data/Enums.h"
#include "Data/SaveLoad/SerializedBattleData.h"
#include "engine/core/Grid2D.h"
#include "engine/io/NrbfArray.h"

// The root of a battle save: the battle state and every record of the field. The records are the
// live ones of the battle when saving, and become the live ones when loading.
struct SerializedLevelData {
    using ItemDataList = std::vector<std::shared_ptr<ItemData>>;

    std::shared_ptr<SerializedBattleData> serializedBattleData = std::make_shared<SerializedBattleData>();
    std::shared_ptr<FieldResourcesData> fieldResourcesData;
    engine::Grid2D<CloudCell> cloudCellArray;  // [cloud column, cloud row]
    std::shared_ptr<PowersHolderData> powersHolderData;
    engine::Array<float> mapShiftLocalPos;  // x, y, 0
    std::vector<std::shared_ptr<BaseData>> baseBuildingsDataList;
    std::vector<std::shared_ptr<UnitData>> unitDataList;
    // Sized up front so that a list exists for each ResourceType and the enum value can serve as
    // the index. Reading can replace the array, so its length after a load comes from the file and
    // needs checking before it is indexed.
    engine::Array<ItemDataList> arrayOfListOfFieldResourceItemData =
        engine::Array<ItemDataList>(EnumCount<ResourceType>);  // by ResourceType
    ItemDataList resourceContainerItemDataList;
    ItemDataList unitContainerItemDataList;
    ItemDataList lightContainerItemDataList;
    ItemDataList speedTimeContainerItemDataList;
    std::shared_ptr<EnemyAIData> enemyAIData = std::make_shared<EnemyAIData>();
    std::shared_ptr<BugWaveGeneratorData> bugWaveGeneratorData;
};

// The pointer argument only selects the overload by type; it is unnamed and never read.
constexpr const char* NrbfName(SerializedLevelData*) {
    return "SerializedLevelData";
}

// Members are passed by reference, which lets one list serve both saving and loading. A part left
// out here would be neither written nor restored.
template <class Ar>
void Bind(Ar& ar, SerializedLevelData& v) {
    ar("serializedBattleData", v.serializedBattleData);
    ar("fieldResourcesData", v.fieldResourcesData);
    ar("cloudCellArray", v.cloudCellArray);
    ar("powersHolderData", v.powersHolderData);
    ar("mapShiftLocalPos", v.mapShiftLocalPos);
    ar("baseBuildingsDataList", v.baseBuildingsDataList);
    ar("unitDataList", v.unitDataList);
    ar("arrayOfListOfFieldResourceItemData", v.arrayOfListOfFieldResourceItemData);
    ar("resourceContainerItemDataList", v.resourceContainerItemDataList);
    ar("unitContainerItemDataList", v.unitContainerItemDataList);
    ar("lightContainerItemDataList", v.lightContainerItemDataList);
    ar("speedTimeContainerItemDataList", v.speedTimeContainerItemDataList);
    ar("enemyAIData", v.enemyAIData);
    ar("bugWaveGeneratorData", v.bugWaveGeneratorData);
}
