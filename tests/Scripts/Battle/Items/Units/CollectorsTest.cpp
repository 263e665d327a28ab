/*
 * Follows the units that carry resources, from the choice of a field cell through collecting and
 * carrying to the credit or the healing at a base. The tests stock cells, make bases and spawn
 * units with the fixture's helpers, then either let time run or call the state switches by hand,
 * and check state, target cell, load and the BattleData totals. Bases have to exist before the
 * units, because a collector gets its home when it is spawned and dies if its faction has none.
 * The delivery and repair tables clear the world after each pass, so that no base or unit reaches
 * the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Battle/Items/Units/Ants/AntLoader1.h"
#include "Battle/Items/Units/Ants/AntLoader2.h"
#include "Battle/Items/Units/Ants/AntWater1.h"
#include "Battle/Items/Units/Ants/AntWater2.h"
#include "Battle/Items/Units/Ants/RepairAnt1.h"
#include "Battle/Items/Units/Ants/RepairAnt2.h"
#include "Battle/Items/Units/Ants/RepairUnit.h"
#include "Battle/Items/Units/Ants/WaterUnit.h"
#include "Battle/Items/Units/Generic/EnergyCollector.h"
#include "Battle/Items/Units/Robots/LoaderRobot1.h"
#include "Battle/Items/Units/Robots/LoaderRobot2.h"
#include "Battle/Items/Units/Robots/MinerRobot1.h"
#include "Battle/Items/Units/Robots/MinerRobot2.h"
#include "Battle/Items/Units/Robots/MinerUnit.h"
#include "UnitKindsFixture.h"

namespace {
using US = UnitState;
using RT = ResourceType;
}  // namespace

class CollectorsTest : public UnitKindsFixture {
protected:
    // z is left out, so a difference in depth cannot upset the distance check of the idle
    // repairer.
    static float PlaneDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(CollectorsTest, ALoaderTakesWhatTheCellHoldsAndCarriesItHome) {
    // Cell (56, 56) begins at the origin and a centre lies half a tile further on, so column 62
    // gives 62 - 56 + 0.5 = 6.5.
    SetCell(62, 56, RT::ENERGY, 2);  // centre (6.5, 0.5)
    MakeBase(Faction::ANT, 56, 56);  // at the origin
    const int before = BattleData::GetResourceValue(RT::ENERGY, Faction::ANT);
    auto* loader = Spawn<EnergyCollector>(Faction::ANT, UnitType::ANT_LOADER, {1, -1, 0}, 0, true);
    // Room for 3 while the cell holds 2, so it is the cell that limits the load.
    loader->unitData->resourceStoredMax = 3;
    EXPECT_EQ(loader->itemData->resourceType, RT::ENERGY);
    EXPECT_EQ(State(loader), US::MOVING_TO_TARGET_RESOURCE);  // found at its first decision
    EXPECT_EQ(loader->TargetCell(), (FieldCell{62, 56}));
    // The cell counts the units heading for it. The count must rise with the choice and fall again
    // with the pick, which is checked after the trip.
    EXPECT_EQ(Field().numberOfUnitsTargetedAtThisCell(62, 56), 1);

    bool collected = false, carried = false;
    // Ends with the first credit, or after 40 simulated seconds so that a loader that never gets
    // home fails the checks instead of hanging the test.
    for (int i = 0; i < 40 * 60 && BattleData::GetResourceValue(RT::ENERGY, Faction::ANT) == before; ++i) {
        Seconds(1.f / 60.f);
        collected |= State(loader) == US::COLLECTING_RESOURCE;
        // Unlike collected, this flag is overwritten on each carrying frame, so the load must
        // still be 2 on the last one before the delivery.
        if (State(loader) == US::BRINGING_RESOURCE_TO_BUILDING)
            carried = loader->unitData->resourceStoredCurrently == 2;
    }
    EXPECT_TRUE(collected);
    EXPECT_TRUE(carried);
    EXPECT_EQ(BattleData::GetResourceValue(RT::ENERGY, Faction::ANT) - before, 2);
    EXPECT_EQ(Field().resourceValue(62, 56), 0);
    EXPECT_EQ(Field().numberOfUnitsTargetedAtThisCell(62, 56), 0);  // given back on the pick
    EXPECT_EQ(loader->unitData->resourceStoredCurrently, 0);
    // The one cell stocked by this test is empty now, so the loader is left without a target.
    EXPECT_EQ(loader->TargetCell(), FieldCell::None());
}

TEST_F(CollectorsTest, HumansAimOnlyForUncoveredCellsAndTheKindDecidesTheCell) {
    SetCell(58, 56, RT::ORE, 5, false);    // 2 from the base, under a cloud
    SetCell(60, 56, RT::ENERGY, 5, true);  // 4
    // The distances grow in the order ore, energy, water, so a failing filter shows up as a nearer
    // cell: the plain water carrier has to pass over energy at 4 to reach the water at 8.
    SetCell(64, 56, RT::WATER, 5, true);   // 8
    MakeBase(Faction::ANT, 56, 56);
    MakeBase(Faction::ROBOT, 54, 56);
    struct Case {
        const char* what;
        std::function<ResourceCollectorUnit*()> make;
        FieldCell expected;
    };
    const Case cases[] = {
        {"human water carrier",
         [&] {
             return Spawn<WaterUnit>(Faction::ANT, UnitType::ANT_WATER, {0, 0, 0});
         },
         {64, 56}},
        {"water carrier that also drinks plants",
         [&] {
             return Spawn<AntWater1>(Faction::ANT, UnitType::ANT_WATER, {0, 0, 0}, 1);
         },
         {60, 56}},
        {"computer miner, clouds or not",
         [&] {
             return Spawn<MinerUnit>(Faction::ROBOT, UnitType::ROBOT_MINER, {-2, 0, 0});
         },
         {58, 56}},
    };
    for (const Case& c : cases) {
        ResourceCollectorUnit* u = c.make();
        // Gives up whatever cell the unit has aimed at since its spawn, so that the next call is
        // judged on a new search.
        u->SetTargetCell(FieldCell::None());
        EXPECT_EQ(u->GetTargetResourceCell(), c.expected) << c.what;
    }
    // A human miner (if there were one) would find no uncovered ore at all.
    Field().resourceIsVisibleToPlayer(64, 56) = false;
    // The energy at (60, 56) is still uncovered, but a plain WaterUnit does not take it, so with
    // the water hidden there is nothing to aim at.
    auto* blind = Spawn<WaterUnit>(Faction::ANT, UnitType::ANT_WATER, {0, 0, 0});
    EXPECT_EQ(blind->GetTargetResourceCell(), FieldCell::None());
    EXPECT_EQ(State(blind), US::MOVING_TO_PATROLLING_WAYPOINT);  // keeps wandering
}

TEST_F(CollectorsTest, ACollectorWithoutAnyBaseOfItsFactionDies) {
    MakeBase(Faction::ROBOT, 56, 56);
    auto* lost = Spawn<EnergyCollector>(Faction::ANT, UnitType::ANT_LOADER, {0, 0, 0});
    EXPECT_TRUE(lost->IsDead());
    const auto& ants = BattleData::GetListOfUnitsOfThisFaction(Faction::ANT);
    // No frame is run between the spawn and this check: the unit has to leave its faction's list
    // when it dies, not later when its object is removed.
    EXPECT_EQ(std::count(ants.begin(), ants.end(), engine::Ref<engine::GameObject>(lost->gameObject())), 0);
}

TEST_F(CollectorsTest, AHitCollectorDropsItsLoadAndFleesUntilTheAttackerTurnsAway) {
    MakeBase(Faction::ANT, 56, 56);
    auto* loader = Spawn<EnergyCollector>(Faction::ANT, UnitType::ANT_LOADER, {5, 0, 0});
    StandingUnit* robot = Spawn<StandingUnit>(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {6, 0, 0});
    // The loader keeps fleeing as long as its attacker still aims at it, so the robot's target is
    // set by hand and taken away further down.
    robot->targetEnemyUnit = loader->gameObject();
    loader->unitData->resourceStoredCurrently = 2;
    loader->SetUnitStateToThis(US::BRINGING_RESOURCE_TO_BUILDING);
    loader->TryToTakeDamageAndReturnTrueIfDied(1, robot->gameObject(), {0, 0}, 0);
    EXPECT_EQ(loader->unitData->resourceStoredCurrently, 0);
    EXPECT_EQ(State(loader), US::RUNNING_AWAY_FROM_ENEMY_UNIT);
    ASSERT_TRUE(loader->movementInstructions);
    EXPECT_LT(loader->movementInstructions->targetLocalPosition.x, 5);  // away from the attacker
    // Arrivals and the timer share one pending re-evaluation.
    loader->SwitchStateWhenTheMovementIsFinished();
    loader->SwitchStateWhenTheMovementIsFinished();
    Frames(1);
    // Two calls must leave a single sequence; otherwise each arrival would start another
    // re-evaluation beside the one already waiting.
    EXPECT_EQ(loader->RunningSequenceCount(), 1u);
    // A second hit while fleeing changes nothing.
    loader->TryToTakeDamageAndReturnTrueIfDied(1, robot->gameObject(), {0, 0}, 0);
    EXPECT_EQ(State(loader), US::RUNNING_AWAY_FROM_ENEMY_UNIT);
    // Long enough for at least one re-evaluation, since 1.1 s are enough for it below. The robot
    // still aims at the loader, so the flight goes on.
    Seconds(2.1f);
    EXPECT_EQ(State(loader), US::RUNNING_AWAY_FROM_ENEMY_UNIT);

    robot->targetEnemyUnit = nullptr;
    Seconds(1.1f);
    // This test stocks no cell, so work means wandering between waypoints.
    EXPECT_EQ(State(loader), US::MOVING_TO_PATROLLING_WAYPOINT);  // back to work
}

TEST_F(CollectorsTest, DeliveriesAreCreditedWithTheBonusesOfTheMutations) {
    struct Case {
        const char* what;
        Faction faction;
        // A factory, because the unit may be spawned only after the pass has made its bases; it
        // takes its home from them.
        std::function<ResourceCollectorUnit*()> make;
        // Gets both bases, since some bonuses look at the unit's home and others at a base that is
        // not its home.
        std::function<void(BaseScript* home, BaseScript* other)> setUp;
        RT kind;
        int credited;  // for a load of 3
    };
    auto none = [](BaseScript*, BaseScript*) {};
    // Has to be a reference: each pass puts a new object into this pointer, and the lambdas below
    // must write to that one and not to the situation that was there when they were made.
    auto& situation = BattleData::currentGameSituation;
    // The counts of both sides go in together because the bonus of loader 1 compares them: 2
    // against 2 earns it, 1 against 2 does not.
    auto energyCollectors = [&](int ai, int human) {
        situation->enemyAIExistingUnitsNumberByPurposeDictionary[UnitPurpose::ENERGY_COLLECTOR] = ai;
        situation->humanExistingUnitsNumberByPurposeDictionary[UnitPurpose::ENERGY_COLLECTOR] = human;
    };
    auto chooses = [](BaseScript* b, UnitType t) { b->baseData->arrayOfChosenUnitTypes[0] = t; };
    // Fills all six slots with NULL_, so that the only unit type a base makes is the one its case
    // puts in slot 0.
    auto choosesNothing = [](BaseScript* b) {
        b->baseData->arrayOfChosenUnitTypes.assign(6, UnitType::NULL_);
    };
    auto hurt = [](BaseScript* b) { b->itemData->currentHealth -= 1; };
    // Apart from miner 1, each mutation appears twice, once with its condition met and once
    // without. A load of 3 is credited as 3 without a bonus and as 4 with one, or as 5 for robot
    // loader 1.
    const Case cases[] = {
        {"plain loader", Faction::ANT,
         [&] {
             return Spawn<EnergyCollector>(Faction::ANT, UnitType::ANT_LOADER, {0, 1, 0});
         },
         none, RT::ENERGY, 3},
        {"quiet base with the instructions", Faction::ANT,
         [&] {
             return Spawn<EnergyCollector>(Faction::ANT, UnitType::ANT_LOADER, {0, 1, 0});
         },
         [](BaseScript* h, BaseScript*) {
             h->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::INSTRUCTIONS_TO_GIVE_MORE_RESOURCE;
         },
         RT::ENERGY, 4},
        {"loader 1, collectors even", Faction::ANT,
         [&] {
             return Spawn<AntLoader1>(Faction::ANT, UnitType::ANT_LOADER, {0, 1, 0}, 1);
         },
         [&](BaseScript*, BaseScript*) { energyCollectors(2, 2); }, RT::ENERGY, 4},
        {"loader 1, human ahead", Faction::ANT,
         [&] {
             return Spawn<AntLoader1>(Faction::ANT, UnitType::ANT_LOADER, {0, 1, 0}, 1);
         },
         [&](BaseScript*, BaseScript*) { energyCollectors(1, 2); }, RT::ENERGY, 3},
        {"loader 2, home hurt", Faction::ANT,
         [&] {
             return Spawn<AntLoader2>(Faction::ANT, UnitType::ANT_LOADER, {0, 1, 0}, 2);
         },
         [&](BaseScript* h, BaseScript*) { hurt(h); }, RT::ENERGY, 4},
        {"loader 2, home whole", Faction::ANT,
         [&] {
             return Spawn<AntLoader2>(Faction::ANT, UnitType::ANT_LOADER, {0, 1, 0}, 2);
         },
         none, RT::ENERGY, 3},
        {"water 2, home makes only water carriers", Faction::ANT,
         [&] {
             return Spawn<AntWater2>(Faction::ANT, UnitType::ANT_WATER, {0, 1, 0}, 2);
         },
         [&](BaseScript* h, BaseScript*) { chooses(h, UnitType::ANT_WATER); }, RT::WATER, 4},
        {"water 2, home makes fighters too", Faction::ANT,
         [&] {
             return Spawn<AntWater2>(Faction::ANT, UnitType::ANT_WATER, {0, 1, 0}, 2);
         },
         [&](BaseScript* h, BaseScript*) { chooses(h, UnitType::ANT_FIGHTER); }, RT::WATER, 3},
        {"robot loader 1, human without second collectors", Faction::ROBOT,
         [&] {
             // Needs the new situation of this pass, which records no second collectors for the
             // human; the credit is then 3 + 2 = 5.
             return Spawn<LoaderRobot1>(Faction::ROBOT, UnitType::ROBOT_LOADER, {0, 1, 0}, 1);
         },
         none, RT::ENERGY, 5},
        {"robot loader 1, human with one", Faction::ROBOT,
         [&] {
             return Spawn<LoaderRobot1>(Faction::ROBOT, UnitType::ROBOT_LOADER, {0, 1, 0}, 1);
         },
         [&](BaseScript*, BaseScript*) {
             situation->humanExistingUnitsNumberByPurposeDictionary[UnitPurpose::SECOND_RESOURCE_COLLECTOR] =
                 1;
         },
         RT::ENERGY, 3},
        {"robot loader 2, home whole", Faction::ROBOT,
         [&] {
             // The reverse of ant loader 2: the robot earns its extra unit while its home is
             // whole, the ant while its home is hurt.
             return Spawn<LoaderRobot2>(Faction::ROBOT, UnitType::ROBOT_LOADER, {0, 1, 0}, 2);
         },
         none, RT::ENERGY, 4},
        {"robot loader 2, home hurt", Faction::ROBOT,
         [&] {
             return Spawn<LoaderRobot2>(Faction::ROBOT, UnitType::ROBOT_LOADER, {0, 1, 0}, 2);
         },
         [&](BaseScript* h, BaseScript*) { hurt(h); }, RT::ENERGY, 3},
        {"miner 1, home with a turret", Faction::ROBOT,
         [&] {
             return Spawn<MinerRobot1>(Faction::ROBOT, UnitType::ROBOT_MINER, {0, 1, 0}, 1);
         },
         [](BaseScript* h, BaseScript*) {
             h->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::TURRET_CANNON;
         },
         RT::ORE, 4},
        {"miner 2, another base makes miners", Faction::ROBOT,
         [&] {
             return Spawn<MinerRobot2>(Faction::ROBOT, UnitType::ROBOT_MINER, {0, 1, 0}, 2);
         },
         [&](BaseScript*, BaseScript* o) { chooses(o, UnitType::ROBOT_MINER); }, RT::ORE, 4},
        {"miner 2, only its home does", Faction::ROBOT,
         [&] {
             return Spawn<MinerRobot2>(Faction::ROBOT, UnitType::ROBOT_MINER, {0, 1, 0}, 2);
         },
         [&](BaseScript* h, BaseScript*) { chooses(h, UnitType::ROBOT_MINER); }, RT::ORE, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The situation belongs to BattleData and not to this test's units, so it is replaced for
        // each case. Otherwise the collector counts written by one case would still decide the
        // bonuses of later ones.
        situation = std::make_shared<CurrentGameSituation>();
        BaseScript* home = MakeBase(c.faction, 56, 56);
        // 34 cells away on both axes, so a unit spawned at (0, 1) takes the base at the origin.
        // The cases depend on which base is home, hence the assertion below.
        BaseScript* other = MakeBase(c.faction, 90, 90);
        ResourceCollectorUnit* u = c.make();
        ASSERT_EQ(u->homeBase.get(), home->gameObject());
        // Must come before the case's own setUp, or it would wipe the unit type the case has just
        // chosen.
        choosesNothing(home);
        choosesNothing(other);
        c.setUp(home, other);
        const int before = BattleData::GetResourceValue(c.kind, c.faction);
        u->unitData->resourceStoredCurrently = 3;
        // Load and state are set by hand with the unit one tile from the base, so the single call
        // below stands for its arrival and pays out without any walk.
        u->SetUnitStateToThis(US::BRINGING_RESOURCE_TO_BUILDING);
        u->SwitchStateBasedOnCurrentState();
        EXPECT_EQ(BattleData::GetResourceValue(c.kind, c.faction) - before, c.credited);
        EXPECT_EQ(u->unitData->resourceStoredCurrently, 0);
        // The human's bases show what came in.
        const BuildingData& d = *home->baseData;
        const int shown = c.kind == RT::WATER ? d.buildingShouldShowThatItHasReceivedThisMuchWater
                          : c.kind == RT::ORE ? d.buildingShouldShowThatItHasReceivedThisMuchOre
                                              : d.buildingShouldShowThatItHasReceivedThisMuchEnergy;
        // The base shows the credit with its bonus, for example 4 for a load of 3. A robot base
        // keeps 0 although its faction was credited.
        EXPECT_EQ(shown, c.faction == Faction::ANT ? c.credited : 0);
        // d refers to data of the home base, so it must not be read after this.
        engine::World::Clear();
    }
}

TEST_F(CollectorsTest, AnIdleRepairerLoitersNearTheOreClosestToHome) {
    SetCell(66, 56, RT::ORE, 5);
    MakeBase(Faction::ANT, 56, 56);
    auto* r = Spawn<RepairUnit>(Faction::ANT, UnitType::ANT_REPAIR, {0, 0, 0});
    EXPECT_EQ(State(r), US::MOVING_TO_PATROLLING_WAYPOINT);
    ASSERT_TRUE(r->movementInstructions);
    // The waypoint lies on a circle of radius 6 in whatever direction, so only its distance is
    // checked. The circle is drawn around (10, 0), the corner of cell (66, 56), and not around its
    // centre at (10.5, 0.5).
    EXPECT_NEAR(PlaneDistance(r->movementInstructions->targetLocalPosition, {10, 0, 0}), 6, 1e-4);
    EXPECT_FLOAT_EQ(r->movementInstructions->stoppingDistance, 2);
    // Nothing to repair: the timer's search leaves it loitering.
    Seconds(2);
    // The search timer runs at least once in 2 s; in the next test one second is enough for it to
    // find a broken base.
    EXPECT_NE(State(r), US::MOVING_TO_TARGET_RESOURCE);
}

TEST_F(CollectorsTest, RepairersFetchTheirUnitAndHealOnlyOnceTheFightingHasStopped) {
    struct Case {
        const char* what;
        std::function<RepairUnit*()> make;
        FieldCell source;
        int sourceLeft;    // of 5
        int energyCredit;  // to the ants
    };
    // The plain repairer takes one ore and leaves 4. Repair ant 1 gets its unit without using up
    // the ore, so 5 remain. Repair ant 2 goes for the energy instead and earns its faction 2
    // energy when it heals.
    const Case cases[] = {
        {"repair ant",
         [&] {
             return Spawn<RepairUnit>(Faction::ANT, UnitType::ANT_REPAIR, {0, 0, 0});
         },
         {66, 56},
         4,
         0},
        {"repair ant 1",
         [&] {
             return Spawn<RepairAnt1>(Faction::ANT, UnitType::ANT_REPAIR, {0, 0, 0}, 1);
         },
         {66, 56},
         5,
         0},
        {"repair ant 2",
         [&] {
             return Spawn<RepairAnt2>(Faction::ANT, UnitType::ANT_REPAIR, {0, 0, 0}, 2);
         },
         {56, 66},
         4,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A pass takes from the cells and leaves its marks on them, so each case starts on a new
        // field.
        NewField();
        SetCell(66, 56, RT::ORE, 5);
        SetCell(56, 66, RT::ENERGY, 5);
        BaseScript* home = MakeBase(Faction::ANT, 56, 56);
        BaseScript* broken = MakeBase(Faction::ANT, 30, 56);
        RepairUnit* r = c.make();
        ASSERT_EQ(r->homeBase.get(), home->gameObject());
        // The damage is done only after the spawn, so the unit's first decision finds nothing to
        // repair and the search timer has to discover the base.
        broken->itemData->currentHealth = broken->itemData->maxHealth - 100;
        const int energy = BattleData::GetResourceValue(RT::ENERGY, Faction::ANT);

        Seconds(1.f);  // the search timer finds the broken base and the nearest source
        ASSERT_EQ(State(r), US::MOVING_TO_TARGET_RESOURCE);
        EXPECT_EQ(r->brokenBaseToRepair.get(), broken->gameObject());
        EXPECT_EQ(r->TargetCell(), c.source);
        // Stands for the arrival: the handler is called directly, so the test does not depend on
        // how long the walk takes.
        r->SwitchStateWhenTheMovementIsFinished();
        EXPECT_EQ(State(r), US::COLLECTING_RESOURCE);
        Seconds(r->unitData->timeItTakesUnitToPickAResource + 0.1f);
        ASSERT_EQ(State(r), US::BRINGING_RESOURCE_TO_BUILDING);
        EXPECT_EQ(r->unitData->resourceStoredCurrently, 1);
        EXPECT_EQ(r->homeBase.get(), broken->gameObject());  // it now belongs there
        EXPECT_EQ(Field().resourceValue(c.source.column, c.source.row), c.sourceLeft);

        // Hit 20 seconds ago: it circles and comes back with its unit still in hand.
        broken->itemData->timeSinceLastAttackOnThisItem = 20;
        r->SwitchStateWhenTheMovementIsFinished();
        EXPECT_EQ(State(r), US::MOVING_TO_PATROLLING_WAYPOINT);
        EXPECT_EQ(Health(broken), broken->itemData->maxHealth - 100);
        // The end of the circle leads back to carrying. Without that step the unit in hand would
        // never get a second chance to be used.
        r->SwitchStateWhenTheMovementIsFinished();
        EXPECT_EQ(State(r), US::BRINGING_RESOURCE_TO_BUILDING);

        // 20 and 26 seconds lie on either side of the calm the base needs before it can be healed.
        // The values are written by hand, so no waiting is involved.
        broken->itemData->timeSinceLastAttackOnThisItem = 26;
        r->SwitchStateWhenTheMovementIsFinished();
        // With 100 health lost there is room for the whole repair, so a cap at the maximum cannot
        // hide how much was given.
        EXPECT_EQ(Health(broken), broken->itemData->maxHealth - 100 + r->unitData->resourceStoredMax);
        EXPECT_EQ(r->unitData->resourceStoredCurrently, 0);
        EXPECT_EQ(BattleData::GetResourceValue(RT::ENERGY, Faction::ANT) - energy, c.energyCredit);
        engine::World::Clear();
    }
}
