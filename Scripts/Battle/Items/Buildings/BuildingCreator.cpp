/*
 * Builds map buildings from templates and gives each a filled data record before starting it. New
 * buildings and restored bases share one path: find the template, instantiate it, check for the
 * expected script, give it a record, then call InitiateWhenDataIsFilled. That call comes last
 * because everything it may read has to be in the record by then. A new base also gets its
 * starting unit types, which depend on the faction, on whether the human owns it and on the time
 * since the round began.
 */
#include "Battle/Items/Buildings/BuildingCreator.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Data/BattleData.h"
#include "Data/BuildingStaticData.h"
#include "Data/FieldGeometry.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

using engine::Log;

namespace {
// The catalogue's answer is final when a catalogue exists, even if it is null; the global template
// lookup is used only when there is no catalogue instance.
const engine::Template* TemplateOf(BuildingType buildingType) {
    const std::string path = PrefabsAndTextures::Paths::BuildingPrefab(buildingType);
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance()) return catalogue->GetThisPrefab(path);
    return engine::Templates::Find(path);
}

// Before 10 seconds into the round the human's base gets a ready set of three types for its
// faction; from 10 seconds on, all three entries are cleared to NULL_.
void FillUnitTypesForPlayer(BaseData& d) {
    auto& u = d.arrayOfChosenUnitTypes;
    if (BattleData::timeSinceRoundStart < 10.f) {
        if (d.faction == Faction::ANT)
            u[0] = UnitType::ANT_LOADER, u[1] = UnitType::ANT_WATER, u[2] = UnitType::ANT_DEFENDER;
        if (d.faction == Faction::ROBOT)
            u[0] = UnitType::ROBOT_LOADER, u[1] = UnitType::ROBOT_MINER, u[2] = UnitType::ROBOT_DEFENDER;
    } else {
        u[0] = u[1] = u[2] = UnitType::NULL_;
    }
}

// A BUG base keeps whatever its array already holds. The others start with defender, loader and
// gatherer, and the first entry may then be swapped for an attacker.
void FillUnitTypesForEnemy(BaseData& d) {
    auto& u = d.arrayOfChosenUnitTypes;
    if (d.faction == Faction::BUG) return;
    const bool ant = d.faction == Faction::ANT;
    u[0] = ant ? UnitType::ANT_DEFENDER : UnitType::ROBOT_DEFENDER;
    u[1] = ant ? UnitType::ANT_LOADER : UnitType::ROBOT_LOADER;
    u[2] = ant ? UnitType::ANT_WATER : UnitType::ROBOT_MINER;
    // The swap has an even chance, but only after 10 seconds or on HARD; an opening base on
    // another difficulty keeps its defender.
    if (BattleData::timeSinceRoundStart > 10.f || BattleData::difficulty == Difficulty::HARD)
        if (engine::Random::value() < 0.5f) u[0] = ant ? UnitType::ANT_ATTACKER : UnitType::ROBOT_ATTACKER;
}
}  // namespace

// Returns null, after logging, when the template or its Building component is missing; a half-made
// object is destroyed first so that it does not stay on the map.
engine::GameObject* BuildingCreator::CreateBuilding(int buildingLevel, BuildingType buildingType,
                                                    Faction buildingFaction, int column, int row) {
    const engine::Template* t = TemplateOf(buildingType);
    engine::GameObject* g = t ? engine::Templates::Instantiate(t) : nullptr;
    Building* building = g ? g->GetComponent<Building>() : nullptr;
    if (!building) {
        Log::Write("ERROR! no building template for " + ToString(buildingType));
        if (g) engine::Destroy(g);
        return nullptr;
    }
    // Fresh defaults, keeping the unique number the object took when it was enabled.
    const int64_t number = building->itemData ? building->itemData->uniqueItemNumber : 0;
    building->CreateItemDataAndSetItToDefaultValues();
    BuildingData& d = *building->buildingData;
    d.uniqueItemNumber = number;
    // Positions snap up to even cells: column 5 gives 2 * (6 / 2) = 6, while column 4 gives 2 * (5
    // / 2) = 4 and stays put.
    const int c = AnchorOf(column), r = AnchorOf(row);
    d.SetCurrentLocalPos({FieldGeometry::CellCorner(c), FieldGeometry::CellCorner(r), building->GetZPos()});
    d.faction = buildingFaction;
    d.buildingType = buildingType;
    d.itemLevel = buildingLevel;
    // Only the health lookup uses the clamped level, which keeps the table index in range;
    // itemLevel above stores the level exactly as it was passed.
    const int level = std::clamp(buildingLevel, 0, BuildingStaticData::numberOfBuildingLevels - 1);
    d.maxHealth = d.currentHealth = BuildingStaticData::buildingHealthArray(
        static_cast<std::size_t>(buildingType), static_cast<std::size_t>(level));
    d.isBuilt = true;
    d.isCurrentlyVisibleByPlayer = true;
    if (auto* base = g->GetComponent<BaseScript>()) {
        FillUnitTypesForBase(buildingFaction, g);
        // Bases present at the start get three slots; a base that changed hands starts with one.
        base->baseData
            ->levelOfBaseUpgradesArray[static_cast<std::size_t>(BaseUpgradeType::BASE_NUMBER_OF_UNITS)] =
            BattleData::timeSinceRoundStart < 20.f ? 2 : 0;
    }
    building->InitiateWhenDataIsFilled();
    return g;
}

// Also sets the base's faction, so a caller need not have done it. A null object or a base without
// its record is logged and left alone.
void BuildingCreator::FillUnitTypesForBase(Faction buildingFaction, engine::GameObject* baseObject) {
    if (!baseObject) {
        Log::Write("ERROR! starting base is null");
        return;
    }
    auto* base = baseObject->GetComponent<BaseScript>();
    if (!base || !base->baseData) {
        Log::Write("ERROR! starting base does not have a base script");
        return;
    }
    // Both fill helpers pick types from the record's faction, so it must be written before either
    // of them runs.
    base->baseData->faction = buildingFaction;
    if (buildingFaction == BattleData::humanPlayerFaction)
        FillUnitTypesForPlayer(*base->baseData);
    else
        FillUnitTypesForEnemy(*base->baseData);
}

// Unlike CreateBuilding, this sets no position, health or unit types: they come from the saved
// record as it stands.
engine::GameObject* BuildingCreator::LoadBase(std::shared_ptr<BaseData> baseData) {
    if (!baseData) {
        Log::Write("ERROR! saved base data is null");
        return nullptr;
    }
    const engine::Template* t = TemplateOf(BuildingType::BASE);
    engine::GameObject* g = t ? engine::Templates::Instantiate(t) : nullptr;
    auto* base = g ? g->GetComponent<BaseScript>() : nullptr;
    if (!base) {
        Log::Write("ERROR! no building template for BASE");
        if (g) engine::Destroy(g);
        return nullptr;
    }
    base->CreateItemDataAndSetItToDefaultValues();
    // All three pointers must refer to the one saved record, replacing the defaults just created.
    // If one were missed, code reading through it would see different data from code reading
    // through the others.
    base->baseData = baseData;
    base->buildingData = baseData;
    base->itemData = baseData;
    base->InitiateWhenDataIsFilled();
    return g;
}
