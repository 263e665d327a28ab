/*
 * Answers questions about unit kinds and factions with switches, fixed values and the constant
 * tables of the class. Nothing here changes state, so calls can come in any order. The answers
 * combine: a kind maps to its purpose, the purpose picks the row of upgrade prices, and the
 * faction picks the resource that price is paid in. Input that matches no case still yields a
 * value, and the purpose and sprite lookups log an error when they fall back.
 */
#include "Data/UnitStaticData.h"

#include "engine/core/Log.h"

std::string ToString(UnitSpriteType spriteType) {
    switch (spriteType) {
        case UnitSpriteType::WITHOUT_SHADOW:
            return "WITHOUT_SHADOW";
        case UnitSpriteType::IDLE_WITHOUT_RESOURCE:
            return "IDLE_WITHOUT_RESOURCE";
        case UnitSpriteType::IDLE_WITH_RESOURCE:
            return "IDLE_WITH_RESOURCE";
        case UnitSpriteType::ATTACKING:
            return "ATTACKING";
        case UnitSpriteType::BEING_DEAD:
            return "BEING_DEAD";
        case UnitSpriteType::STEP_1_WITHOUT_RESOURCE:
            return "STEP_1_WITHOUT_RESOURCE";
        case UnitSpriteType::STEP_2_WITHOUT_RESOURCE:
            return "STEP_2_WITHOUT_RESOURCE";
        case UnitSpriteType::STEP_1_WITH_RESOURCE:
            return "STEP_1_WITH_RESOURCE";
        case UnitSpriteType::STEP_2_WITH_RESOURCE:
            return "STEP_2_WITH_RESOURCE";
        case UnitSpriteType::IDLE_WITHOUT_RESOURCE_2:
            return "IDLE_WITHOUT_RESOURCE_2";
        case UnitSpriteType::IDLE_WITH_RESOURCE_2:
            return "IDLE_WITH_RESOURCE_2";
        case UnitSpriteType::LOCK_ON_TARGET_RESOURCE_OR_ENEMY:
            return "LOCK_ON_TARGET_RESOURCE_OR_ENEMY";
        case UnitSpriteType::LOCK_ON_TARGET_RESOURCE_OR_ENEMY_2:
            return "LOCK_ON_TARGET_RESOURCE_OR_ENEMY_2";
    }
    // Reached only by a value outside 0..12, for example one cast from a stored integer: 13 comes
    // out as the text 13.
    return std::to_string(static_cast<int32_t>(spriteType));
}

// Builds a new list on each call. ANT_TROOPER and ANT_FIGHTER are unit types too but are not in
// the ant list, so the two lists can't stand in for a walk over all of UnitType.
std::vector<UnitType> UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(Faction faction) {
    if (faction == Faction::ANT)
        return {UnitType::ANT_LOADER, UnitType::ANT_WATER, UnitType::ANT_REPAIR, UnitType::ANT_DEFENDER,
                UnitType::ANT_ATTACKER};
    return {UnitType::ROBOT_LOADER, UnitType::ROBOT_MINER, UnitType::ROBOT_DEFENDER, UnitType::ROBOT_ATTACKER,
            UnitType::ROBOT_PATROLLING};
}

UnitPurpose UnitStaticData::GetUnitPurposeForThisUnitType(UnitType unitType) {
    switch (unitType) {
        case UnitType::ANT_LOADER:
        case UnitType::ROBOT_LOADER:
            return UnitPurpose::ENERGY_COLLECTOR;
        case UnitType::ANT_WATER:
        case UnitType::ROBOT_MINER:
            return UnitPurpose::SECOND_RESOURCE_COLLECTOR;
        // NULL_ shares the repair ant's answer, so asking about no unit is not logged as an error.
        case UnitType::NULL_:
        case UnitType::ANT_REPAIR:
            return UnitPurpose::OTHER;
        case UnitType::ANT_DEFENDER:
        case UnitType::ANT_ATTACKER:
        case UnitType::ANT_TROOPER:
        case UnitType::ROBOT_DEFENDER:
        case UnitType::ROBOT_ATTACKER:
        case UnitType::ROBOT_PATROLLING:
        case UnitType::BUG_SMALL:
        case UnitType::BUG_MEDIUM:
        case UnitType::BUG_LARGE:
        case UnitType::BUG_BOSS:
        case UnitType::SPIDER:
            return UnitPurpose::ATTACK_AND_DEFENCE;
        case UnitType::ANT_FIGHTER:
            break;  // has no purpose of its own
    }
    // ANT_FIGHTER and numbers that match no enumerator end up here. They are logged, then treated
    // as fighting units.
    engine::Log::Error("UnitPurpose unknown unit type " + ToString(unitType));
    return UnitPurpose::ATTACK_AND_DEFENCE;
}

// Has to agree with unitBuildPriceArray, whose prices are in ENERGY.
ResourceType UnitStaticData::GetResourceTypeRequiredToProduceThisUnit(UnitType) {
    return ResourceType::ENERGY;
}

// The base does not affect the price. ANT_LOADER, index 1, costs 10; a type outside the table logs
// an error in operator[] and costs 0.
int UnitStaticData::GetUnitProductionPrice(UnitType unitType, const BaseScript*) {
    return unitBuildPriceArray[unitType];
}

// Names the currency for purposeUpgradePriceArray and priceToRemoveUnitArray, which hold bare
// numbers.
ResourceType UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(Faction faction) {
    switch (faction) {
        case Faction::ANT:
            return ResourceType::WATER;
        case Faction::ROBOT:
            return ResourceType::ORE;
        default:
            return ResourceType::ENERGY;
    }
}

float UnitStaticData::GetUnitWaypointDistance(UnitType) {
    return 4.0f;
}

float UnitStaticData::GetArgoRadiusForThisUnitType(UnitType) {
    return 10.0f;
}

// Turns a pose into a frame index, which is not the enum's own value: ATTACKING is 3 in
// UnitSpriteType but frame 9 for ants and bugs and frame 8 for robots.
int UnitStaticData::GetNumberOfSpriteInASpriteSheet(Faction faction, UnitSpriteType spriteType) {
    // Frame 0 is a real answer, so -1 marks that no case matched.
    constexpr int noFrame = -1;
    int frame = noFrame;
    if (faction == Faction::ANT || faction == Faction::BUG) {
        switch (spriteType) {
            case UnitSpriteType::WITHOUT_SHADOW:
                frame = 0;
                break;
            case UnitSpriteType::IDLE_WITHOUT_RESOURCE:
                frame = 2;
                break;
            case UnitSpriteType::IDLE_WITH_RESOURCE:
                frame = 6;
                break;
            case UnitSpriteType::ATTACKING:
                frame = 9;
                break;
            case UnitSpriteType::BEING_DEAD:
                frame = 1;
                break;
            case UnitSpriteType::STEP_1_WITHOUT_RESOURCE:
                frame = 3;
                break;
            case UnitSpriteType::STEP_2_WITHOUT_RESOURCE:
                frame = 4;
                break;
            case UnitSpriteType::STEP_1_WITH_RESOURCE:
                frame = 7;
                break;
            case UnitSpriteType::STEP_2_WITH_RESOURCE:
                frame = 8;
                break;
            default:
                break;
        }
    } else if (faction == Faction::ROBOT) {
        switch (spriteType) {
            case UnitSpriteType::WITHOUT_SHADOW:
                frame = 0;
                break;
            case UnitSpriteType::IDLE_WITHOUT_RESOURCE:
                frame = 2;
                break;
            case UnitSpriteType::IDLE_WITH_RESOURCE:
                frame = 6;
                break;
            case UnitSpriteType::ATTACKING:
                frame = 8;
                break;
            case UnitSpriteType::BEING_DEAD:
                frame = 1;
                break;
            // Frame 3 is the second idle pose here but STEP_1_WITHOUT_RESOURCE for ants and bugs,
            // so a frame index means nothing without its faction.
            case UnitSpriteType::IDLE_WITHOUT_RESOURCE_2:
                frame = 3;
                break;
            case UnitSpriteType::IDLE_WITH_RESOURCE_2:
                frame = 7;
                break;
            case UnitSpriteType::LOCK_ON_TARGET_RESOURCE_OR_ENEMY:
                frame = 4;
                break;
            case UnitSpriteType::LOCK_ON_TARGET_RESOURCE_OR_ENEMY_2:
                frame = 5;
                break;
            default:
                break;
        }
    }
    if (frame != noFrame) return frame;
    // Covers a pose the faction has no frame for, such as STEP_1_WITHOUT_RESOURCE for ROBOT, and a
    // faction handled by neither branch. The caller then gets frame 0, the WITHOUT_SHADOW one.
    engine::Log::Error("GetNumberOfSpriteInASpriteSheet with unknown sprite type " + ToString(spriteType));
    return 0;
}
