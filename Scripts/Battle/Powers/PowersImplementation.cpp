/*
 * Carries out the powers once a field tap has come through PowersHolder. The entry points share a
 * pattern: play a sound, check the target if the power needs one, apply the effect, then call Used
 * to empty the slot. Healing, base damage and troopers can return false before Used, which leaves
 * the slot charged; the other four run through to the end. Enemy units, the bases for troopers and
 * the resource field come from BattleData, while the base to heal or damage is the tapped item.
 */
#include "Battle/Powers/PowersImplementation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/Turrets/Bullets/Rocket.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/MovementInstructions.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/Powers/PowerStaticData.h"
#include "Battle/Powers/PowersHolder.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/FieldGeometry.h"
#include "Data/PrefabsAndTextures.h"
#include "Graphics/Graphics1.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "ZPositions.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"

using engine::Vec2;
using engine::Vec3;
using Paths = PrefabsAndTextures::Paths;

namespace {

// Takes a pointer to member, so the sound is looked up on the current instance at the time of the
// call; without an instance or with the sound unset, nothing plays.
void Play(SoundObject* SoundAndMusic::*sound) {
    if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->*sound) (s->*sound)->PlayAttachedSound(1, 1);
}

int Level(PowerType p) {
    const auto i = static_cast<std::size_t>(ToIndex(p));
    return i < BattleData::playerPowerLevel.size() ? BattleData::playerPowerLevel[i] : 0;
}

int Strength(PowerType p) {
    return PowerStaticData::PowerStrength[p][Level(p)];
}

// The slot to empty is the one SelectPower stored in BattleData, so selectedPowerID must not
// change between arming and use.
void Used(PowersHolder* powersPanel) {
    if (powersPanel) powersPanel->DoThisAfterPowerWasUsed(BattleData::selectedPowerID);
}

// The base behind a tapped item that the player can see, or null.
BaseScript* VisibleBase(engine::GameObject* item) {
    BaseScript* base = item ? item->GetComponent<BaseScript>() : nullptr;
    // Requiring itemData here lets the callers read health and faction from the result without a
    // null test of their own.
    if (!base || !base->itemData || !base->itemData->isCurrentlyVisibleByPlayer) return nullptr;
    return base;
}

// Returns a list by value, so the loops over it do not walk the battle's own unit list while their
// damage may be killing units.
BattleData::ObjectList EnemyUnitsNear(Vec3 p, float radius) {
    return HelperMethods::GetlistOfItemsThatAreWithinCertainRadiusFromTarget(
        BattleData::GetListOfEnemyUnits(BattleData::humanPlayerFaction), p, radius);
}

Unit* UnitOf(const BattleData::ObjectRef& r) {
    engine::GameObject* g = r.get();
    return g ? g->GetComponent<Unit>() : nullptr;
}

}  // namespace

// Takes 70 percent, capped so that low health is not used up. Health 95 gives min(66, 85) = 66;
// health 20 gives min(14, 10) = 10; health 5 gives min(3, 1) = 1; health 1 gives min(0, 1) = 0.
int PowersImplementation::BaseDamageForHealth(int health) {
    return std::min(static_cast<int>(std::trunc(static_cast<float>(health) * baseDamageShare)),
                    std::max(health - 10, 1));
}

bool PowersImplementation::ClickHereIfHealingBasePower(engine::GameObject* item, PowersHolder* powersPanel) {
    Play(&SoundAndMusic::PowerUsed);
    BaseScript* base = VisibleBase(item);
    if (!base) return false;
    // The share is of maximum health, not of what is missing, and the fraction is dropped: a
    // maximum of 55 gives 38.5, so 38.
    base->TryToTakeHealing(
        static_cast<int>(std::trunc(static_cast<float>(base->itemData->maxHealth) * healingShare)), nullptr);
    Used(powersPanel);
    return true;
}

bool PowersImplementation::CreateTroopersHere(Vec3 localPos, PowersHolder* powersPanel) {
    Play(&SoundAndMusic::PowerUsed);
    // Troopers land only where the player can see.
    if (CloudManager::TrueIfThereIsACloudAtThisLocalCoordinate(localPos)) return false;
    const Faction human = BattleData::humanPlayerFaction;
    const auto bases = BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, human);
    // The radius of 1e9 makes the search practically unlimited. The base found is only a
    // condition, that the player still owns one; the troopers drop around the tap, not around it.
    engine::GameObject* nearest =
        HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(bases, localPos,
                                                                                             1e9f)
            .get();
    if (!nearest) {
        engine::Log::Write("ERROR! null base");
        return false;
    }
    if (!nearest->GetComponent<BaseScript>()) {
        engine::Log::Write("ERROR! building is not a base");
        return false;
    }
    const int n = Strength(PowerType::ANT_TROOPERS);
    for (int i = 0; i < n; ++i) {
        const Vec2 d = HelperMethods::GetRandomVector2Normalized();
        const Vec3 at{localPos.x + d.x * trooperDropDistance, localPos.y + d.y * trooperDropDistance,
                      ZPositions::truckAndWheelRobotsZ};
        engine::GameObject* g = UnitCreator::CreateUnitAtExactPosition(human, UnitType::ANT_TROOPER, at);
        Unit* trooper = g ? g->GetComponent<Unit>() : nullptr;
        // A trooper that could not be created is skipped, and the power still counts as used.
        if (!trooper) continue;
        // Transform and unit data both get the drop point before the target search below, which
        // measures from the transform's local position.
        g->transform().SetLocalPosition(at);
        if (trooper->unitData) trooper->unitData->SetCurrentLocalPos(at);
        AgroThisTrooperToEnemyBaseIfThereIsAnEnemyBaseNearby(trooper);
    }
    Used(powersPanel);
    return true;
}

// Looks only at the single nearest base of any faction. With an own base 4 away and an enemy base
// 6 away, the own one is found and no target is set; the enemy base has to be the nearest and
// closer than 10.
void PowersImplementation::AgroThisTrooperToEnemyBaseIfThereIsAnEnemyBaseNearby(Unit* trooperUnit) {
    if (!trooperUnit || !trooperUnit->itemData) return;
    const auto bases = BattleData::GetListOfBuildingsOfThisType(BuildingType::BASE);
    const Vec3 p = trooperUnit->transform().localPosition();
    engine::GameObject* nearest =
        HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(bases, p, 1e9f)
            .get();
    const Item* base = nearest ? nearest->GetComponent<Item>() : nullptr;
    if (!base || !base->itemData || base->itemData->faction == trooperUnit->itemData->faction) return;
    if (HelperMethods::GetDistanceBetweenTwoVector3(p, nearest->transform().localPosition()) >=
        trooperAgroDistance)
        return;
    trooperUnit->TryToSetThisBuildingAsTarget(nearest, true);
}

bool PowersImplementation::ClickHereIfFreeze(Vec3 localPos, PowersHolder* powersPanel) {
    Play(&SoundAndMusic::FreezePower);
    const int level = Level(PowerType::POWER_FREEZE);
    const float seconds = PowerStaticData::PowerDurationTime[PowerType::POWER_FREEZE][level];
    const int damage = PowerStaticData::PowerStrength[PowerType::POWER_FREEZE][level];
    for (const auto& r : EnemyUnitsNear(localPos, freezeAndFireRadius)) {
        Unit* unit = UnitOf(r);
        if (!unit) continue;
        // Comes before the damage, since that call may kill the unit.
        unit->ApplyFrozenEffect(0.9f, seconds);
        unit->TryToTakeDamageAndReturnTrueIfDied(damage, nullptr, {0, 0}, 0);
    }
    ShowCircleEffect(Paths::freezePowerCirclePrefab, localPos, freezeAndFireRadius);
    Used(powersPanel);
    return true;
}

bool PowersImplementation::ClickHereIfDamageBasePower(engine::GameObject* item, PowersHolder* powersPanel) {
    Play(&SoundAndMusic::BaseDamagePower);
    BaseScript* base = VisibleBase(item);
    if (!base) return false;
    base->TryToTakeDamageAndReturnTrueIfDied(BaseDamageForHealth(base->itemData->currentHealth), nullptr,
                                             {0, 0}, 0);
    Used(powersPanel);
    if (Graphics1* g = Graphics1::Instance())
        g->ShowExplosionEffectBigWithoutSoundAndWithoutCameraEffect(
            item->transform().localPosition(),
            ColorStaticData::GetBuildingDamageColor(base->itemData->faction));
    return true;
}

bool PowersImplementation::ShootRocketHere(Vec3 localPos, PowersHolder* powersPanel) {
    Play(&SoundAndMusic::RocketLaunch);
    // From high up and to the right, down onto the tap.
    Rocket::LaunchAtThisPoint({localPos.x + 12, localPos.y + 12, -1},
                              -HelperMethods::TransformDirectionToDegreesClockWise({-1, -1}), localPos, 12,
                              BattleData::humanPlayerFaction, Strength(PowerType::ORBIT_STRIKE), 0.3f);
    Used(powersPanel);
    return true;
}

bool PowersImplementation::ClickHereIfFire(Vec3 tapPos, PowersHolder* powersPanel) {
    Play(&SoundAndMusic::FirePower);
    const int damage = Strength(PowerType::POWER_FIRE);
    for (const auto& r : EnemyUnitsNear(tapPos, freezeAndFireRadius)) {
        Unit* unit = UnitOf(r);
        if (!unit || !unit->unitData) continue;
        // Units caught in the fire lose the load they carry, then flee and take damage.
        unit->unitData->resourceStoredCurrently = 0;
        unit->SetUnitStateToThis(UnitState::RUNNING_AWAY_FROM_ENEMY_UNIT, "ClickHereIfFire");
        const Vec3 p = unit->transform().localPosition();
        Vec2 away{p.x - tapPos.x, p.y - tapPos.y};
        // A unit right on the tap has no direction to flee, and normalizing a zero vector would
        // divide by zero, so its goal is its own position. Otherwise it runs 16 units straight
        // away: tap (0, 0) and unit (3, 4) give direction (0.6, 0.8) and goal (12.6, 16.8).
        away = away.Magnitude() < 0.00001f ? Vec2{0, 0} : away.Normalized();
        unit->SetNewMovementInstructios(std::make_shared<MovementInstructions>(
                                            Vec3{p.x + away.x * 16, p.y + away.y * 16, p.z}, nullptr, 0.3f),
                                        "ClickHereIfFire");
        unit->TryToTakeDamageAndReturnTrueIfDied(damage, nullptr, {0, 0}, 0);
    }
    ShowCircleEffect(Paths::firePowerCirclePrefab, tapPos, freezeAndFireRadius);
    Used(powersPanel);
    return true;
}

bool PowersImplementation::ThereIsAResourceHereThatWIllBeRegrown(int col, int row) {
    FieldResources* field = BattleData::fieldResources.get();
    if (!field || !field->fieldResourcesData) return false;
    const auto& types = field->fieldResourcesData->resourceTypeArray;
    if (!types.InRange(col, row)) return false;
    // Other resource types, gems included, are left out and do not regrow from this power.
    const ResourceType t = types(col, row);
    return t == ResourceType::ENERGY || t == ResourceType::WATER || t == ResourceType::ORE;
}

bool PowersImplementation::ClickHereIfResourceRegrowing(Vec3 tapPos, PowersHolder* powersPanel) {
    Play(&SoundAndMusic::PowerUsed);
    FieldResources* field = BattleData::fieldResources.get();
    const int half = FieldGeometry::numberOfColumns / 2;
    // Only the cells whose corner can lie within the radius.
    const int c0 = std::max(0, static_cast<int>(std::floor(tapPos.x - regrowingRadius)) + half);
    // Cell c has its corner at c - half. For a tap at x 2.3 the corners run from floor(-2.7) = -3
    // to ceil(7.3) = 8 before clamping to the grid. Rows use the same half, so the field is taken
    // to be square.
    const int c1 = std::min(FieldGeometry::numberOfColumns - 1,
                            static_cast<int>(std::ceil(tapPos.x + regrowingRadius)) + half);
    const int r0 = std::max(0, static_cast<int>(std::floor(tapPos.y - regrowingRadius)) + half);
    const int r1 = std::min(FieldGeometry::numberOfRows - 1,
                            static_cast<int>(std::ceil(tapPos.y + regrowingRadius)) + half);
    for (int c = c0; c <= c1; ++c)
        for (int r = r0; r <= r1; ++r) {
            const float dx = static_cast<float>(c - half) - tapPos.x,
                        dy = static_cast<float>(r - half) - tapPos.y;
            // Cuts the square of cells down to a circle. A corner exactly 5 away, such as dx 3 and
            // dy 4, is left out.
            if (std::sqrt(dx * dx + dy * dy) >= regrowingRadius) continue;
            if (!ThereIsAResourceHereThatWIllBeRegrown(c, r)) continue;
            // Shown before the regrow call, because the effect takes its colour from the type the
            // cell holds at this moment.
            ShowResourceEffectHere(c, r, Paths::resourceRestoreEffectPrefab);
            if (field) field->TryToRegrowResourceHere(c, r);
        }
    ShowCircleEffect(Paths::resourceRestoreCirclePrefab, tapPos, regrowingRadius);
    Used(powersPanel);
    return true;
}

engine::GameObject* PowersImplementation::ShowResourceEffectHere(int column, int row,
                                                                 const std::string& effectTemplate) {
    FieldResources* field = BattleData::fieldResources.get();
    if (!field || !field->fieldResourcesData ||
        !field->fieldResourcesData->resourceTypeArray.InRange(column, row))
        return nullptr;
    const ResourceType type = field->fieldResourcesData->resourceTypeArray(column, row);
    // Turns cell indices into local coordinates: column 60, row 50 lands at (4.5, -5.5). The
    // offset is fixed rather than taken from FieldGeometry, so a change of field size has to be
    // carried over here.
    const Vec3 at{static_cast<float>(column) - 55.5f, static_cast<float>(row) - 55.5f, -3};
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetThisPrefab(effectTemplate) : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* effect = engine::Templates::Instantiate(
        prefab, at, engine::Quaternion::Identity(), NamesHolder::Get(&NamesHolder::battleScreenMiscHolder));
    if (!effect) return nullptr;
    // Makes the position count relative to the holder object, wherever that parent stands.
    effect->transform().SetLocalPosition(at);
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true))
        particles->startColor = ColorStaticData::GetResourceUIColor(type);
    return effect;
}

engine::GameObject* PowersImplementation::ShowCircleEffect(const std::string& effectTemplate, Vec3 at,
                                                           float scale) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetThisPrefab(effectTemplate) : nullptr;
    if (!prefab) return nullptr;
    // The tap's own z is dropped, so circles lie at one depth whatever point is passed in.
    const Vec3 p{at.x, at.y, 0.99f};
    engine::GameObject* effect = engine::Templates::Instantiate(
        prefab, p, engine::Quaternion::Identity(), NamesHolder::Get(&NamesHolder::battleScreenMiscHolder));
    if (!effect) return nullptr;
    effect->transform().SetLocalPosition(p);
    // The callers pass the power's radius as the scale, so the ring matches the affected area when
    // the prefab's own circle has a radius of 1.
    effect->transform().SetLocalScale({scale, scale, 1});
    return effect;
}
