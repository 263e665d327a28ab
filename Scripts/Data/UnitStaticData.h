#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Data/Enums.h"
#include "Data/StaticDataGrid.h"

class BaseScript;

// Frames of a unit's sprite sheet; stored as its integer value.
enum class UnitSpriteType : int32_t {
    WITHOUT_SHADOW = 0,
    IDLE_WITHOUT_RESOURCE = 1,
    IDLE_WITH_RESOURCE = 2,
    ATTACKING = 3,
    BEING_DEAD = 4,
    STEP_1_WITHOUT_RESOURCE = 5,
    STEP_2_WITHOUT_RESOURCE = 6,
    STEP_1_WITH_RESOURCE = 7,
    STEP_2_WITH_RESOURCE = 8,
    IDLE_WITHOUT_RESOURCE_2 = 9,
    IDLE_WITH_RESOURCE_2 = 10,
    LOCK_ON_TARGET_RESOURCE_OR_ENEMY = 11,
    LOCK_ON_TARGET_RESOURCE_OR_ENEMY_2 = 12,
};

// The value's name, or its number when it has none.
std::string ToString(UnitSpriteType spriteType);

// Balance of every unit kind. Per-kind tables have one entry per UnitType (index 0 is no unit);
// per-level tables are [UnitType, level] with levels 0..4.
class UnitStaticData {
public:
    static constexpr int numberOfUnitTypes = EnumCount<UnitType>;
    static constexpr int numberOfUnitLevels = 5;
    static constexpr int numberOfPurposeUpgradeRows = 9;

    template <class T>
    using PerKind = StaticDataArray<T, numberOfUnitTypes>;
    template <class T>
    using PerKindAndLevel = StaticDataGrid<T, numberOfUnitTypes, numberOfUnitLevels>;

    // Price in ENERGY, the only production resource.
    static constexpr PerKind<int> unitBuildPriceArray{
        {999, 10, 50, 30, 20, 20, 20, 999, 10, 50, 20, 20, 20, 1, 1, 1, 1, 1}};
    // Price, in the faction's second resource, of taking a kind out of a base's production slots.
    static constexpr PerKind<int> priceToRemoveUnitArray{
        {10, 10, 10, 10, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0}};
    // Seconds a collector needs to pick up one load.
    static constexpr PerKind<float> secondsToCollectResourceArray{
        {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1}};
    // 999999 means the unit lives until killed.
    static constexpr PerKind<float> unitLifeTimeInSecondsArray{
        {999999, 999999, 999999, 180, 999999, 999999, 999999, 15, 999999, 999999, 999999, 999999, 999999,
         999999, 999999, 999999, 999999, 999999}};
    static constexpr PerKind<float> unitRotationSpeedArray{
        {3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 3, 2, 2, 2.5f}};
    static constexpr PerKind<float> unitVisualScaleArray{{1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f,
                                                          1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 0.7f, 1.0f, 1.3f,
                                                          2.5f, 1.8f}};
    // Chance, tested at each check, that a unit striking a building turns to a unit instead.
    static constexpr PerKind<float> changeToSwitchFromAttackingBuildingToAttackingUnit{
        {0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f,
         0.04f, 0.02f, 0.0f, 0.0f}};
    // Whether the unit turns on whoever hits it.
    static constexpr PerKind<bool> unitAgroesAtAttacker{{true, true, true, true, true, true, true, true, true,
                                                         true, true, true, true, true, true, false, false,
                                                         true}};

    static constexpr PerKindAndLevel<int> unitHealthArray = [] {
        PerKindAndLevel<int> grid;
        for (std::size_t type = 0; type <= 12; ++type) grid.SetRow(type, {12, 16, 18, 22, 26});
        grid.SetRow(1, {6, 8, 10, 12, 14});  // ANT_LOADER
        grid.SetRow(8, {6, 8, 10, 12, 14});  // ROBOT_LOADER
        grid.SetRow(13, {18, 21, 24, 27, 30});
        grid.SetRow(14, {90, 108, 126, 144, 162});
        grid.SetRow(15, {650, 780, 910, 1040, 1170});
        grid.SetRow(16, {2800, 3640, 4480, 5320, 6160});
        grid.FillRow(17, 1500);
        return grid;
    }();

    // Damage per hit.
    static constexpr PerKindAndLevel<int> unitAttackArray = [] {
        PerKindAndLevel<int> grid;
        for (std::size_t type = 0; type <= 12; ++type) grid.SetRow(type, {2, 2, 3, 3, 3});
        grid.SetRow(13, {2, 2, 2, 2, 2});
        grid.SetRow(14, {2, 2, 2, 2, 3});
        grid.SetRow(15, {2, 2, 2, 3, 3});
        grid.FillRow(16, 10);
        grid.FillRow(17, 4);
        return grid;
    }();

    // Base speed; a unit's own maximum is this times a small random factor. Level 2 of collectors and
    // fighters really is slower than level 1.
    static constexpr PerKindAndLevel<float> unitMovementSpeedArray = [] {
        PerKindAndLevel<float> grid;
        grid.SetRow(0, {1.7f, 1.8f, 1.9f, 2.1f, 2.3f});
        for (std::size_t type : {1, 2, 8, 9}) grid.SetRow(type, {1.7f, 1.9f, 1.8f, 2.1f, 2.3f});
        grid.SetRow(3, {2.6f, 2.7f, 2.8f, 3.0f, 3.2f});
        for (std::size_t type : {4, 5, 6, 7, 10, 11, 12}) grid.SetRow(type, {1.6f, 1.8f, 1.7f, 2.0f, 2.2f});
        grid.SetRow(13, {1.8f, 1.9f, 2.0f, 2.2f, 2.4f});
        grid.SetRow(14, {1.4f, 1.5f, 1.6f, 1.7f, 1.8f});
        grid.SetRow(15, {1.2f, 1.3f, 1.4f, 1.5f, 1.6f});
        grid.SetRow(16, {1.0f, 1.1f, 1.2f, 1.3f, 1.4f});
        grid.FillRow(17, 2.0f);
        return grid;
    }();

    // Load carried per trip; for the repair ant, health restored.
    static constexpr PerKindAndLevel<int> resourceCarryingCapacityArray = [] {
        PerKindAndLevel<int> grid;
        for (std::size_t type = 0; type <= 12; ++type) grid.SetRow(type, {2, 2, 3, 3, 4});
        grid.SetRow(3, {15, 20, 25, 35, 40});
        for (std::size_t type = 13; type <= 17; ++type) grid.FillRow(type, 1);
        return grid;
    }();

    // Strength of the unit's death blast; 0 for kinds that do not explode.
    static constexpr PerKindAndLevel<int> unitExplosionStrengthArray = [] {
        PerKindAndLevel<int> grid;
        grid.SetRow(12, {4, 5, 6, 7, 8});
        grid.SetRow(14, {10, 12, 14, 16, 18});
        grid.SetRow(15, {6, 7, 8, 9, 10});
        return grid;
    }();

    // [UnitPurpose, current level 0..3]: price in the faction's second resource of the next level.
    // Rows past the four purposes are padding.
    static constexpr StaticDataGrid<int, numberOfPurposeUpgradeRows, numberOfUnitLevels - 1>
        purposeUpgradePriceArray = [] {
            StaticDataGrid<int, numberOfPurposeUpgradeRows, numberOfUnitLevels - 1> grid;
            for (std::size_t row = 0; row < numberOfPurposeUpgradeRows; ++row) grid.FillRow(row, 1);
            for (std::size_t row = 0; row <= 2; ++row) grid.SetRow(row, {10, 50, 150, 300});
            grid.SetRow(3, {15, 60, 50, 400});
            return grid;
        }();

    // Producible kinds in the order every production and upgrade list shows them. Any faction other
    // than ANT gets the robot list.
    static std::vector<UnitType> GetListOfUnitTypesThatThisFactionCanProduce(Faction faction);
    static UnitPurpose GetUnitPurposeForThisUnitType(UnitType unitType);
    static ResourceType GetResourceTypeRequiredToProduceThisUnit(UnitType unitType);
    static int GetUnitProductionPrice(UnitType unitType, const BaseScript* baseScript);
    // The faction's second resource: WATER for ANT, ORE for ROBOT, ENERGY otherwise.
    static ResourceType GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(Faction faction);
    static float GetUnitWaypointDistance(UnitType unitType);
    static float GetArgoRadiusForThisUnitType(UnitType unitType);
    static int GetNumberOfSpriteInASpriteSheet(Faction faction, UnitSpriteType spriteType);
};
