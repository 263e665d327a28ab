/*
 * Pins sample entries of the balance tables for base upgrades, building health and plants, so that
 * an accidental edit of a number shows up. The tables are indexed by type and then level, and the
 * lookup functions are also tried with a faction or plant kind that needs a fallback. Nothing here
 * needs a running battle.
 */
#include <gtest/gtest.h>

#include "Data/BaseStaticData.h"
#include "Data/BuildingStaticData.h"
#include "Data/PlantStaticData.h"
#include "Data/ResourceStaticData.h"
#include "engine/core/Log.h"

namespace {

using B = BaseUpgradeType;

TEST(BaseStaticDataTest, UpgradeLevelsValuesAndPrices) {
    // The highest reachable level, counted from 0: seven upgrades for health and three for the
    // other two.
    EXPECT_EQ(BaseStaticData::BaseUpgradeTypeMaxLevel[B::BASE_HP], 7);
    EXPECT_EQ(BaseStaticData::BaseUpgradeTypeMaxLevel[B::BASE_PRODUCTION_SPEED], 3);
    EXPECT_EQ(BaseStaticData::BaseUpgradeTypeMaxLevel[B::BASE_NUMBER_OF_UNITS], 3);

    struct Case {
        B type;
        int level;
        float value;
        // The price for leaving this level, so it stands in the same column as the value the base
        // has before paying.
        int priceFromHere;  // -1: no price column at this level
    };
    // The table is as wide as the longest upgrade. Types that stop at level 3 are padded with 999
    // in later columns, as the rows for levels 4 and 7 show.
    const Case cases[] = {
        {B::BASE_HP, 0, 150, 10},
        {B::BASE_HP, 3, 1000, 100},
        {B::BASE_HP, 6, 2500, 1000},
        {B::BASE_HP, 7, 3000, -1},
        {B::BASE_PRODUCTION_SPEED, 0, 0.09f, 20},
        {B::BASE_PRODUCTION_SPEED, 1, 0.2f, 40},
        {B::BASE_PRODUCTION_SPEED, 2, 0.5f, 100},
        {B::BASE_PRODUCTION_SPEED, 3, 1.0f, 500},
        {B::BASE_PRODUCTION_SPEED, 4, 999, 999},
        {B::BASE_NUMBER_OF_UNITS, 0, 1, 10},
        {B::BASE_NUMBER_OF_UNITS, 2, 3, 120},
        {B::BASE_NUMBER_OF_UNITS, 3, 4, 999},
        {B::BASE_NUMBER_OF_UNITS, 7, 999, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type) + " level " + std::to_string(c.level));
        EXPECT_FLOAT_EQ(BaseStaticData::BaseUpgradeCharacteristics[c.type][c.level], c.value);
        // The price table has no column for these levels, so the lookup must be skipped and not
        // merely left unchecked.
        if (c.priceFromHere >= 0) {
            EXPECT_EQ(BaseStaticData::currencyToUpgradeBaseUpgradeType[c.type][c.level], c.priceFromHere);
        }
    }
    // The base panel reads the top level from the width of the characteristics.
    EXPECT_EQ(BaseStaticData::BaseUpgradeCharacteristics.GetLength(1) - 1, 7);
}

TEST(BaseStaticDataTest, EveryBaseUpgradeIsPaidInTheSecondResource) {
    for (B type : {B::BASE_HP, B::BASE_PRODUCTION_SPEED, B::BASE_NUMBER_OF_UNITS}) {
        SCOPED_TRACE(ToString(type));
        // False means the faction's second resource: water for ants and ore for robots.
        EXPECT_FALSE(BaseStaticData::TrueIfUpgradeCostsEnergyFalseIfSecondResource[type]);
        EXPECT_EQ(BaseStaticData::GetResourceTypeToMakeThisBaseUpgrade(type, Faction::ANT),
                  ResourceType::WATER);
        EXPECT_EQ(BaseStaticData::GetResourceTypeToMakeThisBaseUpgrade(type, Faction::ROBOT),
                  ResourceType::ORE);
        // Bugs pay in energy here even though the flag says second resource, so callers should ask
        // this function and not read the flag alone.
        EXPECT_EQ(BaseStaticData::GetResourceTypeToMakeThisBaseUpgrade(type, Faction::BUG),
                  ResourceType::ENERGY);
    }
}

TEST(BuildingStaticDataTest, HealthByTypeAndLevel) {
    // The three types share one health scale; levels 0, 3, 4 and 7 are sampled.
    for (BuildingType type : {BuildingType::BASE, BuildingType::WASP_NEST, BuildingType::TURRET_CANNON}) {
        SCOPED_TRACE(ToString(type));
        EXPECT_EQ(BuildingStaticData::buildingHealthArray[type][0], 300);
        EXPECT_EQ(BuildingStaticData::buildingHealthArray[type][3], 2400);
        EXPECT_EQ(BuildingStaticData::buildingHealthArray[type][4], 4000);
        EXPECT_EQ(BuildingStaticData::buildingHealthArray[type][7], 10000);
    }
}

TEST(FieldResourceStaticDataTest, CellCapacitiesAndPlants) {
    EXPECT_EQ(ResourceStaticData::maxOreValue, 15);
    EXPECT_EQ(ResourceStaticData::maxWaterValue, 15);

    // The richer plant has more health and also half the recharge time, 350 against 700.
    EXPECT_EQ(PlantStaticData::GetStartingHealthDefendingOnPlantType(PlantType::LowEnergy), 8);
    EXPECT_FLOAT_EQ(PlantStaticData::GetTimeToRechargePlantType(PlantType::LowEnergy), 700);
    EXPECT_EQ(PlantStaticData::GetStartingHealthDefendingOnPlantType(PlantType::HighEnergy), 20);
    EXPECT_FLOAT_EQ(PlantStaticData::GetTimeToRechargePlantType(PlantType::HighEnergy), 350);
    // A value that is neither kind gives 1 from both functions, whether it lies above or below the
    // known ones.
    EXPECT_EQ(PlantStaticData::GetStartingHealthDefendingOnPlantType(static_cast<PlantType>(2)), 1);
    EXPECT_FLOAT_EQ(PlantStaticData::GetTimeToRechargePlantType(static_cast<PlantType>(-1)), 1);
}

}  // namespace
