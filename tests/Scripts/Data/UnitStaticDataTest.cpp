/*
 * Pins the unit rules tables and the lookups around them by comparing them with literal values.
 * Constants per kind are checked from KindRow rows, and tables per level go cell by cell through
 * ExpectLevels, which takes a reader function so that tables of different element types share one
 * loop. The other tests cover the lookups by kind, faction and sprite type, including what they
 * return and log for input they do not know. The fixture silences the log's echo, and tests that
 * care about messages gather them with Log::Capture.
 */
#include <gtest/gtest.h>

#include "Data/UnitStaticData.h"
#include "engine/core/Log.h"

namespace {

using U = UnitType;

class UnitStaticDataTest : public ::testing::Test {
protected:
    // Several tests provoke errors on purpose, and without the echo these do not fill the test
    // output. Log::Capture still receives them, which the comparisons of log.Lines() depend on.
    void SetUp() override { engine::Log::SetEcho(false); }
};

// One kind's expected value in each of eight tables. The rows below are filled by position, so a
// member added in the middle shifts the values after it.
struct KindRow {
    UnitType type;
    int buildPrice, removePrice;
    float collectSeconds, lifetime, rotation, scale, switchChance;
    bool agroes;
};

// Rows where a neighbour differs, so a shifted or swapped row shows.
TEST_F(UnitStaticDataTest, PerKindConstants) {
    // Read across for one kind: ANT_REPAIR costs 30 to build and 10 to remove, collects in 3
    // seconds and lives 180 seconds. That lifetime and ANT_TROOPER's 15 are the only ones in these
    // rows that differ from 999999.
    const KindRow rows[] = {
        {U::NULL_, 999, 10, 3, 999999, 3, 1.2f, 0.09f, true},
        {U::ANT_WATER, 50, 10, 3, 999999, 3, 1.2f, 0.09f, true},
        {U::ANT_REPAIR, 30, 10, 3, 180, 3, 1.2f, 0.09f, true},
        {U::ANT_FIGHTER, 20, 0, 3, 999999, 3, 1.2f, 0.09f, true},
        {U::ANT_TROOPER, 999, 0, 3, 15, 3, 1.2f, 0.09f, true},
        {U::ROBOT_LOADER, 10, 10, 3, 999999, 4, 1.2f, 0.09f, true},
        {U::ROBOT_MINER, 50, 10, 3, 999999, 4, 1.2f, 0.09f, true},
        {U::ROBOT_PATROLLING, 20, 0, 3, 999999, 4, 1.2f, 0.09f, true},
        {U::BUG_SMALL, 1, 0, 1, 999999, 4, 0.7f, 0.09f, true},
        {U::BUG_MEDIUM, 1, 0, 1, 999999, 3, 1.0f, 0.04f, true},
        {U::BUG_LARGE, 1, 0, 1, 999999, 2, 1.3f, 0.02f, false},
        {U::BUG_BOSS, 1, 0, 1, 999999, 2, 2.5f, 0.0f, false},
        {U::SPIDER, 1, 0, 1, 999999, 2.5f, 1.8f, 0.0f, true},
    };
    for (const KindRow& r : rows) {
        // Puts the kind into the failure message. The checks below do not stop the test, so one
        // wrong cell does not hide the others.
        SCOPED_TRACE(ToString(r.type));
        EXPECT_EQ(UnitStaticData::unitBuildPriceArray[r.type], r.buildPrice);
        EXPECT_EQ(UnitStaticData::priceToRemoveUnitArray[r.type], r.removePrice);
        EXPECT_FLOAT_EQ(UnitStaticData::secondsToCollectResourceArray[r.type], r.collectSeconds);
        EXPECT_FLOAT_EQ(UnitStaticData::unitLifeTimeInSecondsArray[r.type], r.lifetime);
        EXPECT_FLOAT_EQ(UnitStaticData::unitRotationSpeedArray[r.type], r.rotation);
        EXPECT_FLOAT_EQ(UnitStaticData::unitVisualScaleArray[r.type], r.scale);
        // Among the bugs this value falls with size: 0.09 for small, 0.04 for medium, 0.02 for
        // large and 0 for the boss. Two swapped bug rows therefore show up here.
        EXPECT_FLOAT_EQ(UnitStaticData::changeToSwitchFromAttackingBuildingToAttackingUnit[r.type],
                        r.switchChance);
        // Of the rows above, only BUG_LARGE and BUG_BOSS expect false.
        EXPECT_EQ(UnitStaticData::unitAgroesAtAttacker[r.type], r.agroes);
    }
}

// One cell of a table per level. Levels count from 0, so 4 is the last of the five.
struct LevelCase {
    UnitType type;
    int level;
    float expected;
};

// Reads each listed cell through read and compares it as a float. A plain function pointer will do
// because the readers capture nothing; a reader that captured a variable would not convert to it.
// Readers of whole-number tables cast to float to fit the one signature, and numbers of this size,
// up to 6160, convert exactly. The table's name goes into the trace because a failure in any table
// is reported at the same line.
void ExpectLevels(const char* table, float (*read)(UnitType, int), std::initializer_list<LevelCase> cases) {
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::string(table) + " " + ToString(c.type) + " level " + std::to_string(c.level));
        EXPECT_FLOAT_EQ(read(c.type, c.level), c.expected);
    }
}

TEST_F(UnitStaticDataTest, PerLevelTables) {
    // Where both ends of a row are listed, they pin its slope: ANT_LOADER rises from 6 at level 0
    // to 14 at level 4, while SPIDER stays at 1500.
    ExpectLevels("health", [](UnitType t, int l) { return float(UnitStaticData::unitHealthArray[t][l]); },
                 {{U::NULL_, 4, 26},
                  {U::ANT_LOADER, 0, 6},
                  {U::ANT_LOADER, 4, 14},
                  {U::ANT_WATER, 1, 16},
                  {U::ROBOT_LOADER, 2, 10},
                  {U::ROBOT_MINER, 3, 22},
                  {U::ROBOT_PATROLLING, 2, 18},
                  {U::BUG_SMALL, 1, 21},
                  {U::BUG_MEDIUM, 3, 144},
                  {U::BUG_LARGE, 4, 1170},
                  {U::BUG_BOSS, 1, 3640},
                  {U::BUG_BOSS, 4, 6160},
                  {U::SPIDER, 0, 1500},
                  {U::SPIDER, 4, 1500}});
    // This table is read with one call taking kind and level, where the other tables are indexed
    // twice. Neighbouring levels pin the step itself: BUG_MEDIUM goes from 2 to 3 between levels 3
    // and 4, BUG_LARGE already between levels 2 and 3.
    ExpectLevels("attack", [](UnitType t, int l) { return float(UnitStaticData::unitAttackArray(t, l)); },
                 {{U::NULL_, 1, 2},
                  {U::ANT_ATTACKER, 2, 3},
                  {U::ROBOT_PATROLLING, 4, 3},
                  {U::BUG_SMALL, 4, 2},
                  {U::BUG_MEDIUM, 3, 2},
                  {U::BUG_MEDIUM, 4, 3},
                  {U::BUG_LARGE, 2, 2},
                  {U::BUG_LARGE, 3, 3},
                  {U::BUG_BOSS, 0, 10},
                  {U::SPIDER, 4, 4}});
    // Speed does not have to rise with level. From level 1 to 2, NULL_ goes from 1.8 to 1.9 and
    // ANT_LOADER from 1.9 to 1.8, so mixing up these two rows fails on both levels.
    ExpectLevels("speed", [](UnitType t, int l) { return UnitStaticData::unitMovementSpeedArray[t][l]; },
                 {{U::NULL_, 1, 1.8f},
                  {U::NULL_, 2, 1.9f},
                  {U::ANT_LOADER, 1, 1.9f},
                  {U::ANT_LOADER, 2, 1.8f},
                  {U::ROBOT_MINER, 4, 2.3f},
                  {U::ANT_REPAIR, 3, 3.0f},
                  {U::ANT_FIGHTER, 0, 1.6f},
                  {U::ANT_TROOPER, 2, 1.7f},
                  {U::ROBOT_PATROLLING, 4, 2.2f},
                  {U::BUG_SMALL, 3, 2.2f},
                  {U::BUG_MEDIUM, 0, 1.4f},
                  {U::BUG_LARGE, 4, 1.6f},
                  {U::BUG_BOSS, 1, 1.1f},
                  {U::SPIDER, 3, 2.0f}});
    // The ANT_REPAIR row is on a scale of its own, 15 and 35 where the other cells listed lie
    // between 1 and 4, so a table shifted by one row stands out.
    ExpectLevels("carrying",
                 [](UnitType t, int l) { return float(UnitStaticData::resourceCarryingCapacityArray[t][l]); },
                 {{U::NULL_, 2, 3},
                  {U::ANT_LOADER, 4, 4},
                  {U::ANT_REPAIR, 0, 15},
                  {U::ANT_REPAIR, 3, 35},
                  {U::ROBOT_MINER, 1, 2},
                  {U::BUG_BOSS, 4, 1},
                  {U::SPIDER, 0, 1}});
    // Zeros are checked beside rows that are not zero, so a shift shows: at level 4 ROBOT_ATTACKER
    // has 0 and ROBOT_PATROLLING 8, BUG_MEDIUM has 18 and BUG_BOSS 0.
    ExpectLevels("explosion",
                 [](UnitType t, int l) { return float(UnitStaticData::unitExplosionStrengthArray[t][l]); },
                 {{U::ROBOT_PATROLLING, 0, 4},
                  {U::ROBOT_PATROLLING, 4, 8},
                  {U::ROBOT_ATTACKER, 4, 0},
                  {U::BUG_SMALL, 2, 0},
                  {U::BUG_MEDIUM, 4, 18},
                  {U::BUG_LARGE, 1, 7},
                  {U::BUG_BOSS, 4, 0},
                  {U::SPIDER, 4, 0}});
}

TEST_F(UnitStaticDataTest, PurposeUpgradePrices) {
    // A row is a purpose and a column is a step up in level: column 0 is the step from level 0 to
    // 1, column 3 the step from level 3 to 4.
    const auto& prices = UnitStaticData::purposeUpgradePriceArray;
    EXPECT_EQ(UnitStaticData::unitHealthArray.GetLength(1), 5);  // five levels, so four steps up
    EXPECT_EQ(prices.GetLength(0), 9);
    EXPECT_EQ(prices.GetLength(1), 4);
    EXPECT_EQ(prices[UnitPurpose::ENERGY_COLLECTOR][0], 10);
    EXPECT_EQ(prices[UnitPurpose::SECOND_RESOURCE_COLLECTOR][2], 150);
    EXPECT_EQ(prices[UnitPurpose::ATTACK_AND_DEFENCE][3], 300);
    EXPECT_EQ(prices[UnitPurpose::OTHER][0], 15);
    EXPECT_EQ(prices[UnitPurpose::OTHER][1], 60);
    EXPECT_EQ(prices[UnitPurpose::OTHER][2], 50);  // cheaper than the step before it
    EXPECT_EQ(prices[UnitPurpose::OTHER][3], 400);
    // Rows 4 to 8 are read by plain number, not by purpose, and only their last step is pinned.
    for (int row = 4; row < 9; ++row) EXPECT_EQ(prices[row][3], 1);
}

TEST_F(UnitStaticDataTest, PurposeOfEveryKind) {
    // Holds every kind but ANT_FIGHTER, which has no purpose assigned and is tested next together
    // with the message it causes.
    const std::pair<UnitType, UnitPurpose> cases[] = {
        {U::NULL_, UnitPurpose::OTHER},
        {U::ANT_LOADER, UnitPurpose::ENERGY_COLLECTOR},
        {U::ANT_WATER, UnitPurpose::SECOND_RESOURCE_COLLECTOR},
        {U::ANT_REPAIR, UnitPurpose::OTHER},
        {U::ANT_DEFENDER, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::ANT_ATTACKER, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::ANT_TROOPER, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::ROBOT_LOADER, UnitPurpose::ENERGY_COLLECTOR},
        {U::ROBOT_MINER, UnitPurpose::SECOND_RESOURCE_COLLECTOR},
        {U::ROBOT_DEFENDER, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::ROBOT_ATTACKER, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::ROBOT_PATROLLING, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::BUG_SMALL, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::BUG_MEDIUM, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::BUG_LARGE, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::BUG_BOSS, UnitPurpose::ATTACK_AND_DEFENCE},
        {U::SPIDER, UnitPurpose::ATTACK_AND_DEFENCE},
    };
    // Starts before the loop, so the check after it covers all the lookups at once: a listed kind
    // must not reach the fallback that logs.
    engine::Log::Capture log;
    for (const auto& [type, purpose] : cases)
        EXPECT_EQ(UnitStaticData::GetUnitPurposeForThisUnitType(type), purpose) << ToString(type);
    EXPECT_TRUE(log.Lines().empty());
}

// A kind without a purpose still gets a usable answer, ATTACK_AND_DEFENCE, and leaves one message
// per call. ANT_FIGHTER takes this path even though it is a named kind.
TEST_F(UnitStaticDataTest, KindsWithoutPurposeLogAndCountAsFighters) {
    engine::Log::Capture log;
    EXPECT_EQ(UnitStaticData::GetUnitPurposeForThisUnitType(U::ANT_FIGHTER), UnitPurpose::ATTACK_AND_DEFENCE);
    // The cast makes a value that no kind has. The message then shows the bare number where a name
    // would stand.
    EXPECT_EQ(UnitStaticData::GetUnitPurposeForThisUnitType(static_cast<UnitType>(42)),
              UnitPurpose::ATTACK_AND_DEFENCE);
    // Compares the whole log in order, so a second message from either call would fail as well.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR! UnitPurpose unknown unit type ANT_FIGHTER",
                                                     "ERROR! UnitPurpose unknown unit type 42"}));
}

TEST_F(UnitStaticDataTest, ProducibleKindsByFaction) {
    // Vectors compare element by element, so the order of the kinds is pinned too. ANT_FIGHTER and
    // ANT_TROOPER are ants that are not offered for production.
    const std::vector<UnitType> ants{U::ANT_LOADER, U::ANT_WATER, U::ANT_REPAIR, U::ANT_DEFENDER,
                                     U::ANT_ATTACKER};
    const std::vector<UnitType> robots{U::ROBOT_LOADER, U::ROBOT_MINER, U::ROBOT_DEFENDER, U::ROBOT_ATTACKER,
                                       U::ROBOT_PATROLLING};
    EXPECT_EQ(UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(Faction::ANT), ants);
    EXPECT_EQ(UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(Faction::ROBOT), robots);
    // Of the factions tried, only ANT gets the ant list. BUG and the unnamed value 9 both end up
    // with the robots' list, without a special answer for an unknown faction.
    EXPECT_EQ(UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(Faction::BUG), robots);
    EXPECT_EQ(UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(static_cast<Faction>(9)), robots);
}

TEST_F(UnitStaticDataTest, ResourcesPricesAndDistances) {
    EXPECT_EQ(UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(Faction::ANT),
              ResourceType::WATER);
    EXPECT_EQ(UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(Faction::ROBOT),
              ResourceType::ORE);
    EXPECT_EQ(UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(Faction::BUG),
              ResourceType::ENERGY);
    // The sample mixes ants, a robot and the spider, and all four expect the same resource,
    // waypoint distance and radius. Only the price differs, so it is compared with the table entry
    // of the kind.
    for (UnitType type : {U::ANT_LOADER, U::ROBOT_MINER, U::ANT_TROOPER, U::SPIDER}) {
        SCOPED_TRACE(ToString(type));
        EXPECT_EQ(UnitStaticData::GetResourceTypeRequiredToProduceThisUnit(type), ResourceType::ENERGY);
        EXPECT_EQ(UnitStaticData::GetUnitProductionPrice(type, nullptr),
                  UnitStaticData::unitBuildPriceArray[type]);
        EXPECT_FLOAT_EQ(UnitStaticData::GetUnitWaypointDistance(type), 4.0f);
        EXPECT_FLOAT_EQ(UnitStaticData::GetArgoRadiusForThisUnitType(type), 10.0f);
    }
    // Ties the price to a literal. The loop compares the function with the table, so both could
    // change together unnoticed; 50 is also the build price in the ROBOT_MINER row of
    // PerKindConstants.
    EXPECT_EQ(UnitStaticData::GetUnitProductionPrice(U::ROBOT_MINER, nullptr), 50);
}

TEST_F(UnitStaticDataTest, SpriteFramesByFaction) {
    using S = UnitSpriteType;
    // Marks a sprite type the faction has no frame for. It cannot be 0, because 0 is a real frame
    // (WITHOUT_SHADOW) and also what the lookup returns after an error; only the log tells the two
    // apart.
    constexpr int dash = -1;
    struct Row {
        S type;
        int antAndBug, robot;
    };
    // Both sheets agree on frames 0, 1, 2 and 6. Ants and bugs use 3, 4, 7 and 8 for steps, while
    // robots use 3 and 7 for a second idle picture and 4 and 5 for the lock on a target, which
    // leaves ATTACKING at 9 for the first group and at 8 for robots.
    const Row rows[] = {
        {S::WITHOUT_SHADOW, 0, 0},
        {S::IDLE_WITHOUT_RESOURCE, 2, 2},
        {S::IDLE_WITH_RESOURCE, 6, 6},
        {S::ATTACKING, 9, 8},
        {S::BEING_DEAD, 1, 1},
        {S::STEP_1_WITHOUT_RESOURCE, 3, dash},
        {S::STEP_2_WITHOUT_RESOURCE, 4, dash},
        {S::STEP_1_WITH_RESOURCE, 7, dash},
        {S::STEP_2_WITH_RESOURCE, 8, dash},
        {S::IDLE_WITHOUT_RESOURCE_2, dash, 3},
        {S::IDLE_WITH_RESOURCE_2, dash, 7},
        {S::LOCK_ON_TARGET_RESOURCE_OR_ENEMY, dash, 4},
        {S::LOCK_ON_TARGET_RESOURCE_OR_ENEMY_2, dash, 5},
    };
    for (const Row& r : rows) {
        for (auto [faction, expected] :
             {std::pair{Faction::ANT, r.antAndBug}, std::pair{Faction::BUG, r.antAndBug},
              std::pair{Faction::ROBOT, r.robot}}) {
            SCOPED_TRACE(ToString(faction) + " " + ToString(r.type));
            // A new capture for each faction and row, so the check for an empty log sees the
            // messages of this one lookup only.
            engine::Log::Capture log;
            // For STEP_1_WITHOUT_RESOURCE, ANT expects 3 and a silent log; ROBOT expects dash,
            // which means a result of 0 and a message naming the type.
            EXPECT_EQ(UnitStaticData::GetNumberOfSpriteInASpriteSheet(faction, r.type),
                      expected == dash ? 0 : expected);
            if (expected == dash)
                EXPECT_TRUE(log.Contains("ERROR! GetNumberOfSpriteInASpriteSheet with unknown sprite type " +
                                         ToString(r.type)));
            else
                EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST_F(UnitStaticDataTest, SpriteFrameOfUnknownFactionOrTypeLogsAndIsFirstFrame) {
    // ATTACKING has a frame for each of the three named factions, so the first call fails on the
    // faction alone and the second on the type alone. Both messages name just the sprite type, so
    // an unknown faction cannot be read from the log.
    engine::Log::Capture log;
    EXPECT_EQ(
        UnitStaticData::GetNumberOfSpriteInASpriteSheet(static_cast<Faction>(5), UnitSpriteType::ATTACKING),
        0);
    EXPECT_EQ(UnitStaticData::GetNumberOfSpriteInASpriteSheet(Faction::ANT, static_cast<UnitSpriteType>(40)),
              0);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "ERROR! GetNumberOfSpriteInASpriteSheet with unknown sprite type ATTACKING",
                               "ERROR! GetNumberOfSpriteInASpriteSheet with unknown sprite type 40"}));
}

TEST_F(UnitStaticDataTest, IndexOutsideATableLogsAndReadsZero) {
    // Reading outside a table is defined behaviour here: the result is 0 and the message gives the
    // index and the valid range. Callers therefore cannot tell a missing entry from a real 0
    // without the log.
    engine::Log::Capture log;
    EXPECT_EQ(UnitStaticData::unitBuildPriceArray[static_cast<UnitType>(18)], 0);
    // One past the last level. The kind is valid, so the message gives the range of the second
    // index, 0..4.
    EXPECT_EQ(UnitStaticData::unitHealthArray[U::BUG_BOSS][5], 0);
    // The row itself is missing here. Just one message is expected, so the [0] that follows must
    // stay silent.
    EXPECT_EQ(UnitStaticData::unitHealthArray[-1][0], 0);
    // The kind goes on to the price table, so the message is the table's own and matches the
    // others.
    EXPECT_EQ(UnitStaticData::GetUnitProductionPrice(static_cast<UnitType>(99), nullptr), 0);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR! Rules table index 18 is outside 0..17",
                                                     "ERROR! Rules table index 5 is outside 0..4",
                                                     "ERROR! Rules table index -1 is outside 0..17",
                                                     "ERROR! Rules table index 99 is outside 0..17"}));
}

}  // namespace
