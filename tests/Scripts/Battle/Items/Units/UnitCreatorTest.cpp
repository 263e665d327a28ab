/*
 * Exercises unit creation, promotion and reloading with bare template objects that carry just a
 * unit and its movement. The fixture registers a template for each path the creator may ask for
 * and removes them after the test. Tests call the static functions of UnitCreator and
 * UnitPromotionWithResources, then read the outcome from the unit's unitData record and from
 * static lists and totals in BattleData. Exact totals, such as one unit produced, hold only if the
 * battle starts with its counters at zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/Items/Units/Generic/UnitPromotionWithResources.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/AntMovement.h"
#include "Data/UnitStaticData.h"
#include "Scripts/Battle/Items/Buildings/BuildingsFixture.h"

namespace {
// Waits where it was put, so placement and records can be read.
class IdleUnit : public Unit {
public:
    void SwitchStateWhenStarting() override {}
    // Doubling puts copies into this manual-control state. With an empty body the state still
    // shows in the record, but this hook starts no movement.
    void SwitchStateWhenMovingToWaypointWhenManuallyControlled() override {}
};
}  // namespace

class UnitCreatorTest : public BuildingsFixture {
protected:
    void SetUp() override {
        BuildingsFixture::SetUp();
        RegisterEmptyTemplate(PrefabsAndTextures::Paths::deadUnitSpritePrefab, "remains");
        // Type indices start at 1, so index 0 gets no template here. Mutations 0 to 2 are all
        // registered because the mutation test asks for a loader with mutation 2.
        for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
            for (int t = 1; t < UnitStaticData::numberOfUnitTypes; ++t)
                for (int m = 0; m < 3; ++m) {
                    const std::string path =
                        PrefabsAndTextures::Paths::UnitPrefab(f, static_cast<UnitType>(t), m);
                    // The builder captures nothing: every path yields the same object, so faction,
                    // type and mutation in the record must come from the creator, not from the
                    // template.
                    engine::Templates::Register(path, [](engine::GameObject* parent) {
                        auto* g = engine::GameObject::Create("unit", parent);
                        g->AddComponent<IdleUnit>();
                        g->AddComponent<AntMovement>();
                        return g;
                    });
                    paths.push_back(path);
                }
    }
    void TearDown() override {
        // The registry is reached through static calls and is not part of the fixture object, so
        // the recorded paths are what lets each test take its own entries out again.
        for (const auto& p : paths) engine::Templates::Unregister(p);
        BuildingsFixture::TearDown();
    }
    // Null passes through, so a failed creation reaches the test's own null check instead of
    // crashing here. The lookup by Unit also finds the derived IdleUnit.
    static Unit* U(engine::GameObject* g) { return g ? g->GetComponent<Unit>() : nullptr; }
    std::vector<std::string> paths;
};

TEST_F(UnitCreatorTest, PlacedTwoTilesAwayFacingAwayWithATableRecord) {
    // Repeated because direction and depth may differ from call to call; only the distance and the
    // depth band are fixed.
    for (int i = 0; i < 20; ++i) {
        Unit* u = U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::ANT, UnitType::ANT_DEFENDER,
                                                                    {10, 10, 0}));
        ASSERT_NE(u, nullptr);
        const engine::Vec3 p = u->LocalPosition();
        EXPECT_NEAR(std::hypot(p.x - 10, p.y - 10), 2, 1e-4);
        EXPECT_GE(p.z, 0.3f);
        EXPECT_LE(p.z, 0.32f);
        // The facing is a vector of length 1, so twice the facing equals the offset. A unit at
        // (11.2, 11.6) is hypot(1.2, 1.6) = 2 away and must face (0.6, 0.8).
        const auto& face = u->unitData->currentFaceDirectionArray;
        EXPECT_NEAR(face[0] * 2, p.x - 10, 1e-4);  // facing away from the point
        EXPECT_NEAR(face[1] * 2, p.y - 10, 1e-4);
    }
    Unit* u =
        U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::ANT, UnitType::ANT_LOADER, {0, 0, 0}));
    const UnitData& d = *u->unitData;
    const int type = ToIndex(UnitType::ANT_LOADER);
    EXPECT_EQ(d.unitPurpose, UnitPurpose::ENERGY_COLLECTOR);
    EXPECT_EQ(d.maxHealth, UnitStaticData::unitHealthArray(type, 0));
    EXPECT_EQ(d.currentHealth, d.maxHealth);
    // Speed may stray ten percent either way from the table: a table value of 2 allows 1.8 to 2.2.
    // The extra 1e-4 absorbs float rounding.
    const float table = UnitStaticData::unitMovementSpeedArray(type, 0);
    EXPECT_GE(d.maxSpeed, table * 0.9f - 1e-4f);
    EXPECT_LE(d.maxSpeed, table * 1.1f + 1e-4f);
    EXPECT_TRUE(d.isCurrentlyVisibleByPlayer);
    EXPECT_NE(d.uniqueItemNumber, 0) << "every unit keeps its own number";
    // The front of the list is one of the defenders made in the loop above, not the loader itself.
    EXPECT_NE(d.uniqueItemNumber, U(BattleData::listOfAnts.front().get())->unitData->uniqueItemNumber);
    // Totals are kept per purpose, so the twenty defenders do not add to this one.
    EXPECT_EQ(BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::ENERGY_COLLECTOR], 1);
    Unit* b =
        U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::BUG, UnitType::BUG_SMALL, {0, 0, 0}));
    // Bugs stand deeper than the 0.3 to 0.32 band checked for ants above.
    EXPECT_GE(b->LocalPosition().z, 0.5f);
}

TEST_F(UnitCreatorTest, LevelsOfBugsAndTroopers) {
    // The pairs pin the steps between 4 and 5 and between 20 and 21, and level 99 shows that the
    // bug level stops at 4. Where level 2 and level 3 begin is only bracketed, by 5 to 12 and 12
    // to 15.
    struct Case {
        int levelID;
        int bugLevel;
    } cases[] = {{0, 0}, {1, 0}, {4, 0}, {5, 1}, {12, 2}, {15, 3}, {20, 3}, {21, 4}, {25, 4}, {99, 4}};
    for (const Case& c : cases) {
        // Set before the call, since the creator takes the level from this static at creation.
        BattleData::currentLevelID = c.levelID;
        EXPECT_EQ(U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::BUG, UnitType::BUG_MEDIUM, {}))
                      ->unitData->itemLevel,
                  c.bugLevel)
            << "level " << c.levelID;
    }
    // currentLevelID is still 99 from the last case. The trooper gets 4 here and 0 in the next
    // battle type with that same 99, so the battle type decides its level.
    BattleData::battleType = BattleType::TURRET_DEFENCE;
    EXPECT_EQ(U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::ANT, UnitType::ANT_TROOPER, {}))
                  ->unitData->itemLevel,
              4);
    BattleData::battleType = BattleType::PLAYER_VS_AI;
    EXPECT_EQ(U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::ANT, UnitType::ANT_TROOPER, {}))
                  ->unitData->itemLevel,
              0);
}

TEST_F(UnitCreatorTest, MutationsFollowTheSide) {
    // Sized to the number of types first, so that indexing by type stays in range, and zeroed so
    // that only the two entries below differ.
    BattleData::playerUnitMutatuion.assign(UnitStaticData::numberOfUnitTypes, 0);
    BattleData::enemyUnitMutatuion.assign(UnitStaticData::numberOfUnitTypes, 0);
    BattleData::playerUnitMutatuion[ToIndex(UnitType::ANT_LOADER)] = 2;
    BattleData::enemyUnitMutatuion[ToIndex(UnitType::ROBOT_MINER)] = 1;
    // The loader has 2 in the player's list and 0 in the enemy's, so reading the wrong side would
    // show as 0.
    EXPECT_EQ(U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::ANT, UnitType::ANT_LOADER, {}))
                  ->unitData->unitMutation,
              2);
    EXPECT_EQ(U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::ROBOT, UnitType::ROBOT_MINER, {}))
                  ->unitData->unitMutation,
              1);
    EXPECT_EQ(BattleData::totalProducedEnemyUnitsByPurpose[UnitPurpose::SECOND_RESOURCE_COLLECTOR], 1);
}

TEST_F(UnitCreatorTest, FailuresLogAndGiveNothing) {
    // Has to exist before the calls whose lines it collects. Lines add up over the test, which
    // works because each check looks for a different text.
    engine::Log::Capture log;
    EXPECT_EQ(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::ANT, UnitType::NULL_, {}), nullptr);
    EXPECT_TRUE(log.Contains("ERROR! trying to produce unit of type NULL"));
    UnitCreator::CreateUnitOfThisTypeAttachedToThisBuilding(Faction::ANT, UnitType::NULL_, nullptr);
    EXPECT_TRUE(log.Contains("ERROR! Cannot create unit and attach it to building because unit is null"));
    EXPECT_EQ(UnitCreator::CreateUnitAtExactPosition(Faction::ANT, UnitType::NULL_, {}), nullptr);
    EXPECT_TRUE(log.Contains("ERROR! cannot create unit at exact position because it is null"));
}

TEST_F(UnitCreatorTest, AttachedAndExactPositions) {
    BaseScript* base = MakeBase(Faction::ANT, 60, 60);
    ASSERT_NE(base, nullptr);
    UnitCreator::CreateUnitOfThisTypeAttachedToThisBuilding(Faction::ANT, UnitType::ANT_WATER,
                                                            base->gameObject());
    // Calling back() on an empty list is undefined, so the test stops here if nothing was added.
    ASSERT_FALSE(BattleData::listOfAnts.empty());
    Unit* u = U(BattleData::listOfAnts.back().get());
    EXPECT_EQ(u->homeBase.get(), base->gameObject());
    Unit* exact =
        U(UnitCreator::CreateUnitAtExactPosition(Faction::ROBOT, UnitType::ROBOT_ATTACKER, {7, -3, 0}));
    // x and y are kept exactly, while the given depth of 0 is replaced by one of at least 0.3.
    EXPECT_FLOAT_EQ(exact->LocalPosition().x, 7);
    EXPECT_FLOAT_EQ(exact->LocalPosition().y, -3);
    EXPECT_GE(exact->LocalPosition().z, 0.3f);
}

TEST_F(UnitCreatorTest, PromotionsAndDoubling) {
    Unit* u = U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::ANT, UnitType::ANT_DEFENDER, {}));
    const int table = UnitStaticData::unitHealthArray(ToIndex(UnitType::ANT_DEFENDER), 0);
    UnitPromotionWithResources::PromoteThisUnitWithThisResource(u->gameObject(),
                                                                ResourceType::UNIT_PROMOTION);
    // The second identical promotion must change nothing. One promotion multiplies health by 4, so
    // a table value of 100 gives 400, where a repeat would give 1600.
    UnitPromotionWithResources::PromoteThisUnitWithThisResource(u->gameObject(),
                                                                ResourceType::UNIT_PROMOTION);
    EXPECT_EQ(u->unitData->listOfPromotionsCurrentlyInEffectForThisUnit.size(), 1u) << "promoted twice";
    EXPECT_EQ(u->unitData->maxHealth, 4 * table);

    const std::size_t before = BattleData::listOfAnts.size();
    UnitPromotionWithResources::PromoteThisUnitWithThisResource(u->gameObject(), ResourceType::UNIT_DOUBLE);
    UnitPromotionWithResources::PromoteThisUnitWithThisResource(u->gameObject(), ResourceType::UNIT_DOUBLE);
    EXPECT_EQ(BattleData::listOfAnts.size(), before + 2) << "doubling is never refused";
    // The newest copy carries the earlier promotion's health, and both copies follow the original,
    // which leads them under manual control.
    Unit* copy = U(BattleData::listOfAnts.back().get());
    EXPECT_EQ(copy->unitData->maxHealth, 4 * table);
    EXPECT_EQ(copy->unitData->unitState(), UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED);
    EXPECT_EQ(u->listOfUnitsThatFollowThisUnitThatIsUnderManualControl.size(), 2u);
    // Doubling leaves no mark on the copy, and asking about a null unit answers false.
    EXPECT_FALSE(UnitPromotionWithResources::UnitHasThisPromotion(copy, ResourceType::UNIT_DOUBLE));
    EXPECT_FALSE(UnitPromotionWithResources::UnitHasThisPromotion(nullptr, ResourceType::UNIT_SPEED));
}

TEST_F(UnitCreatorTest, LoadUnitTrustsTheSavedRecord) {
    Unit* u =
        U(UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::ROBOT, UnitType::ROBOT_MINER, {5, 5, 0}));
    // A separate copy of the record, so the edits below leave the first unit as it was.
    auto saved = std::make_shared<UnitData>(*u->unitData);
    saved->currentHealth = 3;
    saved->itemLevel = 3;
    saved->resourceStoredCurrently = 2;
    saved->listOfPromotionsCurrentlyInEffectForThisUnit = {ResourceType::UNIT_SPEED};
    // Read after the first miner was made, so that one is already counted; loading must not count
    // as production.
    const int produced = BattleData::totalProducedEnemyUnitsByPurpose[UnitPurpose::SECOND_RESOURCE_COLLECTOR];
    Unit* loaded = U(UnitCreator::LoadUnit(saved));
    ASSERT_NE(loaded, nullptr);
    // Compares pointers: the loaded unit adopts the very record it was given, so later changes to
    // the unit show in saved too.
    EXPECT_EQ(loaded->unitData, saved);
    EXPECT_EQ(loaded->unitData->currentHealth, 3);
    EXPECT_EQ(loaded->unitData->itemLevel, 3);
    EXPECT_EQ(loaded->unitData->resourceStoredCurrently, 2);
    EXPECT_EQ(BattleData::totalProducedEnemyUnitsByPurpose[UnitPurpose::SECOND_RESOURCE_COLLECTOR], produced);
}
