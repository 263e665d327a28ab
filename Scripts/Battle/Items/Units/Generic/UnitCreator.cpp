/*
 * Turns a faction, a kind and a position into a running unit, or puts a loaded record back on the
 * field. New units go through one path: choose the mutation, instantiate the template, reset the
 * record, scatter the position, fill the stats, count the production in BattleData and start the
 * unit. The attached and exact-position variants run that path first and then adjust its result.
 * Loading shares only the instantiation and the start, so it neither rolls stats again nor raises
 * the production totals. On both paths the record has to be filled before InitiateWhenDataIsFilled
 * runs.
 */
#include "Battle/Items/Units/Generic/UnitCreator.h"

#include <algorithm>

#include "Battle/Items/Item.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/UnitMovement.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/UnitStaticData.h"
#include "HelperMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

using engine::Log;
using engine::Vec2;
using engine::Vec3;

namespace {
// A kind outside the table counts as mutation 0, and stored values are forced into 0 to 2. With
// the table {0, 5}, index 1 gives 2 and index 7 gives 0.
int MutationIn(const std::vector<int>& table, UnitType unitType) {
    const int i = ToIndex(unitType);
    return i >= 0 && i < static_cast<int>(table.size()) ? std::clamp(table[static_cast<std::size_t>(i)], 0, 2)
                                                        : 0;
}
}  // namespace

int UnitCreator::MutationForThisFactionAndType(Faction faction, UnitType unitType) {
    // Tested before the two sides, so bugs get 0 whatever the mutation tables hold.
    if (faction == Faction::BUG) return 0;
    if (faction == BattleData::humanPlayerFaction)
        return MutationIn(BattleData::playerUnitMutatuion, unitType);
    if (faction == BattleData::enemyAIFaction) return MutationIn(BattleData::enemyUnitMutatuion, unitType);
    return 0;
}

Unit* UnitCreator::InstantiateUnit(Faction faction, UnitType unitType, int mutation) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    // A missing catalogue is treated like a missing template, so both end in the same log line and
    // a null result.
    const engine::Template* t = catalogue ? catalogue->GetUnitPrefab(faction, unitType, mutation) : nullptr;
    if (!t) {
        Log::Write("ERROR! no unit template " +
                   PrefabsAndTextures::Paths::UnitPrefab(faction, unitType, mutation));
        return nullptr;
    }
    engine::GameObject* g = engine::Templates::Instantiate(t);
    if (!g) return nullptr;
    Unit* unit = g->GetComponent<Unit>();
    if (!unit) {
        Log::Write("ERROR! unit template has no unit behaviour: " +
                   PrefabsAndTextures::Paths::UnitPrefab(faction, unitType, mutation));
        // The object already exists at this point, so it is destroyed rather than left behind
        // without a Unit that could run it.
        engine::Destroy(g);
        return nullptr;
    }
    return unit;
}

engine::GameObject* UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction faction, UnitType unitType,
                                                                    Vec3 localPosition) {
    if (unitType == UnitType::NULL_) {
        Log::Write("ERROR! trying to produce unit of type NULL");
        return nullptr;
    }
    // The same mutation picks the template here and is later written to the record, which lets
    // LoadUnit find the same template again.
    const int mutation = MutationForThisFactionAndType(faction, unitType);
    Unit* unit = InstantiateUnit(faction, unitType, mutation);
    if (!unit) return nullptr;
    // Fresh defaults, keeping the unique number the object took when it was enabled.
    const int64_t number = unit->itemData ? unit->itemData->uniqueItemNumber : 0;
    unit->CreateItemDataAndSetItToDefaultValues();
    UnitData& d = *unit->unitData;
    d.uniqueItemNumber = number;
    d.faction = faction;  // the depth of the placement depends on it
    AssignRandomPositionAndRotationAroundThePosition(localPosition, d);
    AssignUnitDataAccordingToUnitType(d, unitType, faction, mutation);
    // Relies on unitPurpose, which AssignUnitDataAccordingToUnitType has just set; counting
    // earlier would book the unit under the default purpose.
    if (faction == BattleData::enemyAIFaction)
        BattleData::totalProducedEnemyUnitsByPurpose[d.unitPurpose] += 1;
    if (faction == BattleData::humanPlayerFaction)
        BattleData::totalProducedPlayerUnitsByPurpose[d.unitPurpose] += 1;
    engine::GameObject* g = unit->gameObject();
    unit->InitiateWhenDataIsFilled();
    return g;
}

void UnitCreator::CreateUnitOfThisTypeAttachedToThisBuilding(Faction faction, UnitType unitType,
                                                             engine::GameObject* building) {
    // Without a building the unit is created around the origin and its homeBase stays null.
    const Vec3 at = building ? building->transform().localPosition() : Vec3{};
    engine::GameObject* g = CreateUnitOfThisTypeAtThisPosition(faction, unitType, at);
    Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
    if (!unit) {
        Log::Write("ERROR! Cannot create unit and attach it to building because unit is null");
        return;
    }
    // The unit has already been started by now, so code run by that start cannot count on this
    // building being its home.
    unit->homeBase = building;
}

engine::GameObject* UnitCreator::CreateUnitAtExactPosition(Faction faction, UnitType unitType,
                                                           Vec3 localPosition) {
    engine::GameObject* g = CreateUnitOfThisTypeAtThisPosition(faction, unitType, localPosition);
    if (!g) {
        Log::Write("ERROR! cannot create unit at exact position because it is null");
        return nullptr;
    }
    // Only x and y are exact. The depth is read back from the placed unit, so the z passed in is
    // ignored and the drawing order by faction survives.
    const Vec3 p = g->transform().localPosition();
    g->transform().SetLocalPosition({localPosition.x, localPosition.y, p.z});
    // The record gets the same point as the transform, otherwise the two would disagree about
    // where the unit stands.
    if (Unit* unit = g->GetComponent<Unit>(); unit && unit->unitData)
        unit->unitData->SetCurrentLocalPos({localPosition.x, localPosition.y, p.z});
    return g;
}

engine::GameObject* UnitCreator::LoadUnit(std::shared_ptr<UnitData> unitData) {
    if (!unitData) return nullptr;
    Unit* unit = InstantiateUnit(unitData->faction, unitData->unitType, unitData->unitMutation);
    if (!unit) return nullptr;
    unit->CreateItemDataAndSetItToDefaultValues();
    // Both pointers must refer to the one loaded record: unitData is the unit's view of it and
    // itemData the item's. The defaults created just above are dropped, and the caller's record is
    // shared, not copied.
    unit->unitData = unitData;
    unit->itemData = unitData;
    engine::GameObject* g = unit->gameObject();
    unit->InitiateWhenDataIsFilled();
    // The movement takes the restored facing and speed from the record once more.
    if (unit->unitMovement) unit->unitMovement->Initiate();
    return g;
}

void UnitCreator::AssignRandomPositionAndRotationAroundThePosition(Vec3 localPosition, UnitData& d) {
    const Vec2 dir = GetNormalizedRandomVector2();
    const float angle = HelperMethods::TransformDirectionToDegreesClockWise(dir);
    // Ants and robots walk above bugs; each unit a little apart so overlaps draw steadily.
    const float z = (d.faction == Faction::BUG ? 0.5f : 0.3f) + engine::Random::value() / 50.f;
    // The unit lands two units away from the given point along dir: around (10, 5) with dir (1, 0)
    // it stands at (12, 5). A random value of 0.5 adds 0.01 to the depth, giving 0.51 for a bug
    // and 0.31 for others.
    d.currentLocalPosArray = {localPosition.x + 2 * dir.x, localPosition.y + 2 * dir.y, z};
    d.startingLocalPosArray = d.currentLocalPosArray;
    // The angle is negated because the helper measures clockwise; rotation and face direction both
    // come from the same dir, so they agree.
    d.currentLocalRotationEulerAnglesArray = {0, 0, -angle};
    d.currentFaceDirectionArray = {dir.x, dir.y, 0};
}

// Fills the record from the tables. The kind indexes them directly, so it must be one that has an
// entry. Purpose and kind are written before GetUnitLevel is called, because it reads both from
// the record.
void UnitCreator::AssignUnitDataAccordingToUnitType(UnitData& d, UnitType unitType, Faction unitFaction,
                                                    int mutation) {
    const int type = ToIndex(unitType);
    d.unitType = unitType;
    d.unitMutation = mutation;
    d.unitPurpose = UnitStaticData::GetUnitPurposeForThisUnitType(unitType);
    d.faction = unitFaction;
    d.isCurrentlyVisibleByPlayer = unitFaction == BattleData::humanPlayerFaction;
    d.itemLevel = GetUnitLevel(d, unitFaction);
    // Only the table index is clamped; itemLevel in the record keeps the value GetUnitLevel
    // returned.
    const int level = std::clamp(d.itemLevel, 0, UnitStaticData::numberOfUnitLevels - 1);
    d.visualScale = UnitStaticData::unitVisualScaleArray[type];
    d.changeToSwitchFromAttackingBuildingToAttackingUnit =
        UnitStaticData::changeToSwitchFromAttackingBuildingToAttackingUnit[type];
    d.unitAgroesToAttacker = UnitStaticData::unitAgroesAtAttacker[type];
    d.currentSpeed = 0;
    d.maxHealth = d.currentHealth = UnitStaticData::unitHealthArray(type, level);
    // Spreads the speed by up to a tenth either way, so units of one kind do not move in step: a
    // random 0 gives 0.9 of the table speed, 0.5 the exact value and 1 gives 1.1.
    d.maxSpeed =
        UnitStaticData::unitMovementSpeedArray(type, level) * (1 + (engine::Random::value() - 0.5f) / 5);
    d.resourceStoredMax = UnitStaticData::resourceCarryingCapacityArray(type, level);
    d.attack = UnitStaticData::unitAttackArray(type, level);
    d.waypointDistance = UnitStaticData::GetUnitWaypointDistance(unitType);
    d.maxTimeOfExistanceInSeconds = UnitStaticData::unitLifeTimeInSecondsArray[type];
    d.timeItTakesUnitToPickAResource = UnitStaticData::secondsToCollectResourceArray[type];
    d.agroRadius = UnitStaticData::GetArgoRadiusForThisUnitType(unitType);
}

// Bugs follow the battle level, troopers outside PLAYER_VS_AI are fixed at 4, and the rest take
// the level their faction has for the unit's purpose.
int UnitCreator::GetUnitLevel(const UnitData& d, Faction unitFaction) {
    if (unitFaction == Faction::BUG) return GetBugLevelDependingOnLevel();
    if (d.unitType == UnitType::ANT_TROOPER && BattleData::battleType != BattleType::PLAYER_VS_AI) return 4;
    return BattleData::GetUnitPurposeLevel(d.unitPurpose, unitFaction);
}

int UnitCreator::GetBugLevelDependingOnLevel() {
    const int id = BattleData::currentLevelID;
    if (id < 2) return 0;
    if (id > 20) return 4;
    // Integer division makes steps of five: levels 2 to 4 give 0, 5 to 9 give 1, 10 to 14 give 2.
    // Level 20 would give 4 but is held at 3, since 4 starts at level 21.
    return std::min(id / 5, 3);
}

Vec2 UnitCreator::GetNormalizedRandomVector2() {
    return Item::GetNormalizedRandomVector2();
}
