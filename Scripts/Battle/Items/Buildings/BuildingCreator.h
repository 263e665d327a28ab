#pragma once
#include <memory>

#include "Data/Enums.h"
#include "engine/core/GameObject.h"

struct BaseData;

// Makes buildings from their templates, on the level map at creation and at every change of hands.
class BuildingCreator {
public:
    // The new building's object, anchored on the even cell at or above (column, row); null when the
    // template is missing.
    static engine::GameObject* CreateBuilding(int buildingLevel, BuildingType buildingType,
                                              Faction buildingFaction, int column, int row);
    static void FillUnitTypesForBase(Faction buildingFaction, engine::GameObject* baseObject);
    // A base restored from its saved record.
    static engine::GameObject* LoadBase(std::shared_ptr<BaseData> baseData);

    // Anchor of a map cell: 2 * ceil(v / 2).
    static int AnchorOf(int v) { return 2 * ((v + 1) / 2); }
};
