/*
 * Sends the repair trip to energy cells, and on delivery pays the faction a fixed credit before
 * the shared hand-in heals the building.
 */
#include "Battle/Items/Units/Ants/RepairAnt2.h"

#include "Battle/Items/Buildings/BuildingData.h"
#include "Data/BattleData.h"
#include "engine/core/Log.h"

FieldCell RepairAnt2::GetTargetResourceCell() {
    if (!homeBase.get()) FindAndAssignClosestHomeBase();
    if (!homeBase.get()) {
        engine::Log::Write("ERROR! no home building");
        return FieldCell::None();
    }
    return ClosestCellOfThisKindNearHome(ResourceType::ENERGY);
}

void RepairAnt2::HandInTheLoad(Item* base) {
    BattleData::ChangeResourceByThisAmount(energyCreditedPerRepair, itemData->resourceType,
                                           unitData->faction);
    // The load is read here because the shared hand-in below sets it to zero.
    if (auto* d = dynamic_cast<BuildingData*>(base->itemData.get()))
        d->buildingShouldShowThatItHasReceivedThisMuchEnergy += unitData->resourceStoredCurrently;
    RepairUnit::HandInTheLoad(base);
}
