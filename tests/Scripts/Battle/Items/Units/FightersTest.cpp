/*
 * Checks how fighting units pick targets, strike, give up a chase, and change their damage or die
 * by the rules of their kind, for ants, robots, bugs and the patrolling spider. A test makes bases
 * and units, puts a fighter into a state through Engage or direct calls, and then lets simulated
 * seconds pass or calls the decision and status methods itself. Targets may come from finders that
 * refresh about once a second, so the waits leave time for a refresh and a search. Several tables
 * clear the world between passes to keep earlier units out of the next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/Items/Units/Ants/AttackerAnt.h"
#include "Battle/Items/Units/Ants/AttackerAnt1.h"
#include "Battle/Items/Units/Ants/AttackerAnt2.h"
#include "Battle/Items/Units/Ants/DefenderAnt.h"
#include "Battle/Items/Units/Ants/DefenderAnt1.h"
#include "Battle/Items/Units/Ants/DefenderAnt2.h"
#include "Battle/Items/Units/Ants/FighterAnt.h"
#include "Battle/Items/Units/Bugs/Bug.h"
#include "Battle/Items/Units/Bugs/BugMedium.h"
#include "Battle/Items/Units/Bugs/SpiderPatrolling.h"
#include "Battle/Items/Units/Robots/AttackerRobot1.h"
#include "Battle/Items/Units/Robots/AttackerRobot2.h"
#include "Battle/Items/Units/Robots/DefenderRobot1.h"
#include "Battle/Items/Units/Robots/DefenderRobot2.h"
#include "Battle/Items/Units/Robots/PatrollingRobot1.h"
#include "Battle/Items/Units/Robots/PatrollingRobot2.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "FieldResourceTemplates.h"
#include "UnitKindsFixture.h"

namespace {
using US = UnitState;
using Ref = engine::Ref<engine::GameObject>;
}  // namespace

class FightersTest : public UnitKindsFixture {
protected:
    // Puts the fighter on the target unit in a state and lets it decide.
    static void Engage(FighterUnit* f, Unit* target, UnitState state) {
        // The order matters: the decision in the last line acts on both the target and the state,
        // so they have to be in place before it.
        f->targetEnemyUnit = target->gameObject();
        f->SetUnitStateToThis(state);
        f->SwitchStateBasedOnCurrentState();
    }
    // Current and maximum health are set together, so the target starts whole. The default of 1000
    // lets it survive a long fight, and the strikes can be counted from what it has lost.
    StandingUnit* Target(Faction faction, UnitType type, engine::Vec3 pos, int health = 1000) {
        StandingUnit* t = Spawn<StandingUnit>(faction, type, pos);
        t->unitData->currentHealth = t->unitData->maxHealth = health;
        return t;
    }
};

TEST_F(FightersTest, StrikesOnlyWithinReachOncePerSecondAndNeverWhileFrozen) {
    struct Case {
        float distance;
        float frozenFor;  // seconds of freezing from the start; 0: none
        int strikes;      // in 3.5 seconds
        UnitState after;
    };
    // The first strike falls at once and the others a second apart: at 0, 1, 2 and 3 s, four in
    // 3.5 s. A freeze of 1.5 s swallows those at 0 and 1 and leaves two. The reach is exclusive,
    // so 1.59 strikes and 1.6 does not.
    for (const Case c :
         {Case{1.59f, 0, 4, US::ATTACKING_ENEMY_UNIT}, Case{1.6f, 0, 0, US::MOVING_TO_TARGET_ENEMY_UNIT},
          Case{1.0f, 1.5f, 2, US::ATTACKING_ENEMY_UNIT}}) {
        SCOPED_TRACE(std::to_string(c.distance) + " frozen " + std::to_string(c.frozenFor));
        auto* f = Spawn<FighterAnt>(Faction::ANT, UnitType::ANT_FIGHTER, {0, 0, 0});
        StandingUnit* t = Target(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {c.distance, 0, 0});
        // Applied before Engage, because the decision made there may already strike.
        if (c.frozenFor > 0) f->ApplyFrozenEffect(0.5f, c.frozenFor);
        Engage(f, t, US::ATTACKING_ENEMY_UNIT);
        if (c.distance >= 1.6f) {
            EXPECT_EQ(Following(f), t->gameObject());  // walks up instead
        }
        Seconds(3.5f);
        // Dividing the lost health by the attack gives the number of strikes, whatever the attack
        // value is.
        EXPECT_EQ((1000 - Health(t)) / f->unitData->attack, c.strikes);
        EXPECT_EQ(State(f), c.after);
        engine::World::Clear();
    }
}

TEST_F(FightersTest, AHitTurnsAFreeFighterOnItsAttacker) {
    struct Case {
        const char* what;
        UnitType type;
        bool alreadyFighting;
        bool attackerIsAUnit;
        bool turns;
    };
    // Only the first row meets all the conditions for turning; each of the others breaks just one
    // of them.
    for (const Case& c : {Case{"patrolling", UnitType::ANT_FIGHTER, false, true, true},
                          Case{"fighting another unit", UnitType::ANT_FIGHTER, true, true, false},
                          Case{"hit by a building", UnitType::ANT_FIGHTER, false, false, false},
                          Case{"a kind that never aggroes", UnitType::BUG_LARGE, false, true, false}}) {
        SCOPED_TRACE(c.what);
        // The faction stays ANT even for BUG_LARGE, so the type alone can be what keeps that unit
        // from turning.
        auto* f = Spawn<FighterUnit>(Faction::ANT, c.type, {0, 0, 0});
        StandingUnit* first = Target(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {5, 0, 0});
        if (c.alreadyFighting) Engage(f, first, US::MOVING_TO_TARGET_ENEMY_UNIT);
        const US before = State(f);
        // The cast gives both branches of the conditional one type, Item*. The base stands far off
        // at (24, 24) and is there only to be named as the source of the hit.
        Item* attacker = c.attackerIsAUnit
                             ? static_cast<Item*>(Target(Faction::ROBOT, UnitType::ROBOT_ATTACKER, {0, 5, 0}))
                             : MakeBase(Faction::ROBOT, 80, 80);
        f->TryToTakeDamageAndReturnTrueIfDied(1, attacker->gameObject(), {0, 0}, 0);
        if (c.turns) {
            EXPECT_EQ(f->targetEnemyUnit.get(), attacker->gameObject());
            EXPECT_EQ(State(f), US::MOVING_TO_TARGET_ENEMY_UNIT);
            EXPECT_EQ(Following(f), attacker->gameObject());
        } else {
            EXPECT_EQ(State(f), before);
            EXPECT_NE(f->targetEnemyUnit.get(), attacker->gameObject());
        }
        engine::World::Clear();
    }
}

TEST_F(FightersTest, PatrolSearchPrefersTheTargetBuildingThenFightersThenCiviliansNearHome) {
    struct Case {
        const char* what;
        bool targetBuilding, enemyFighter, enemyCivilian;
        US state;
        int follows;  // 0 none, 1 the robot base, 2 the fighter, 3 the civilian
    };
    // Each row takes away the best choice of the row before, so the next one in the order of
    // preference has to show.
    for (const Case& c : {Case{"target building", true, true, true, US::MOVING_TO_TARGET_ENEMY_BUILDING, 1},
                          Case{"fighter near home", false, true, true, US::MOVING_TO_TARGET_ENEMY_UNIT, 2},
                          Case{"civilian near home", false, false, true, US::MOVING_TO_TARGET_ENEMY_UNIT, 3},
                          Case{"nothing", false, false, false, US::MOVING_TO_PATROLLING_WAYPOINT, 0}}) {
        SCOPED_TRACE(c.what);
        MakeBase(Faction::ANT, 56, 56);
        BaseScript* robots = MakeBase(Faction::ROBOT, 100, 56);
        auto* f = Spawn<FighterAnt>(Faction::ANT, UnitType::ANT_FIGHTER, {2, 0, 0});
        ASSERT_EQ(State(f), US::MOVING_TO_PATROLLING_WAYPOINT);
        // This enemy and the civilian below both stand 6 from home, so their distance from the
        // base cannot explain why the fighter is preferred.
        StandingUnit* fighter =
            c.enemyFighter ? Target(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {6, 0, 0}) : nullptr;
        StandingUnit* civilian =
            c.enemyCivilian ? Target(Faction::ROBOT, UnitType::ROBOT_LOADER, {0, 6, 0}) : nullptr;
        // Named only after the fighter has begun to patrol, so its next search has to send it
        // there.
        if (c.targetBuilding) f->targetEnemyBuilding = robots->gameObject();
        // The base's finder refreshes within its second; the fighter searches every two pings.
        Seconds(2.5f);
        EXPECT_EQ(State(f), c.state);
        engine::GameObject* expected[] = {nullptr, robots->gameObject(),
                                          fighter ? fighter->gameObject() : nullptr,
                                          civilian ? civilian->gameObject() : nullptr};
        // A null expectation means that the movement leads to a point and not to an object, as it
        // does on patrol.
        EXPECT_EQ(Following(f), expected[c.follows]);
        engine::World::Clear();
    }
}

TEST_F(FightersTest, CollectorsAreChasedOnlyNearHomeFightersAnywhere) {
    struct Case {
        UnitType target;
        float distanceFromHome;
        bool kept;
    };
    // The leash for collectors is 20 from home: the loader at 20.5 is dropped and the miner at
    // 19.5 is kept. The attacker is kept even at 30.
    for (const Case c : {Case{UnitType::ROBOT_LOADER, 20.5f, false}, Case{UnitType::ROBOT_MINER, 19.5f, true},
                         Case{UnitType::ROBOT_ATTACKER, 30, true}}) {
        SCOPED_TRACE(ToString(c.target) + " at " + std::to_string(c.distanceFromHome));
        MakeBase(Faction::ANT, 56, 56);
        // Spawned right at home, so the distance given in the table is at first also the distance
        // to the target.
        auto* f = Spawn<FighterAnt>(Faction::ANT, UnitType::ANT_FIGHTER, {0, 0, 0});
        StandingUnit* t = Target(Faction::ROBOT, c.target, {0, c.distanceFromHome, 0});
        Engage(f, t, US::MOVING_TO_TARGET_ENEMY_UNIT);
        Seconds(1.2f);  // one ping
        // Target and state must agree: a dropped target may not leave the unit still walking
        // towards it.
        EXPECT_EQ(f->targetEnemyUnit.get() != nullptr, c.kept);
        EXPECT_EQ(State(f) == US::MOVING_TO_TARGET_ENEMY_UNIT, c.kept);
        engine::World::Clear();
    }
}

TEST_F(FightersTest, TheSwitchChanceDecidesWhetherADefenderDrawsAnAttackerOffABuilding) {
    // Chances of 0 and 1 settle the random draw, so neither pass depends on luck.
    for (const float chance : {0.f, 1.f}) {
        SCOPED_TRACE(chance);
        BaseScript* robots = MakeBase(Faction::ROBOT, 70, 56);  // at (14, 0)
        auto* f = Spawn<FighterAnt>(Faction::ANT, UnitType::ANT_FIGHTER, {14, 2, 0});
        StandingUnit* defender = Target(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {14, 6, 0});
        // Lets the finders list the defender before the decision. Without it the fighter might not
        // know of any unit to switch to, and the pass with chance 1 would start with a strike on
        // the base.
        RefreshFinders();
        f->unitData->changeToSwitchFromAttackingBuildingToAttackingUnit = chance;
        f->targetEnemyBuilding = robots->gameObject();
        // Read before the decision, because the first strike can fall inside that call.
        const int health = Health(robots);
        f->SetUnitStateToThis(US::ATTACKING_ENEMY_BUILDING);
        f->SwitchStateBasedOnCurrentState();
        Seconds(2.5f);
        if (chance == 0) {
            EXPECT_EQ(State(f), US::ATTACKING_ENEMY_BUILDING);
            // Strikes at 0, 1 and 2 s make three within 2.5 s.
            EXPECT_EQ(health - Health(robots), 3 * f->unitData->attack);
        } else {
            EXPECT_EQ(State(f), US::MOVING_TO_TARGET_ENEMY_UNIT);
            EXPECT_EQ(f->targetEnemyUnit.get(), defender->gameObject());
            // The switch comes before the first strike, so the base has lost nothing.
            EXPECT_EQ(Health(robots), health);
        }
        engine::World::Clear();
    }
}

TEST_F(FightersTest, PatrollingRobotsShuttleBetweenBasesOrGuardTheirOnlyOne) {
    BaseScript* home = MakeBase(Faction::ROBOT, 80, 80);  // at (24, 24)
    auto* alone = Spawn<PatrollingUnit>(Faction::ROBOT, UnitType::ROBOT_PATROLLING, {24, 25, 0});
    EXPECT_EQ(alone->homeBase.get(), home->gameObject());
    EXPECT_EQ(alone->secondBase.get(), nullptr);
    ASSERT_TRUE(alone->movementInstructions);
    EXPECT_EQ(Following(alone), nullptr);  // the defender waypoint around home
    EXPECT_EQ(State(alone), US::MOVING_TO_PATROLLING_WAYPOINT);

    // Added after the robot's first look around, so it is taken as the second base only when the
    // next waypoint is chosen.
    BaseScript* other = MakeBase(Faction::ROBOT, 30, 80);
    engine::Log::Capture cap;
    alone->FindWaypointAndSetWaypointInstruction();
    EXPECT_EQ(alone->secondBase.get(), other->gameObject());
    EXPECT_EQ(Following(alone), other->gameObject());
    EXPECT_TRUE(cap.Contains("going to second base"));
    // Here it is 24 tiles from home and 26 from the second base, so it is at neither when the next
    // call turns it back towards home.
    alone->gameObject()->transform().SetLocalPosition({0, 24, 0});
    alone->FindWaypointAndSetWaypointInstruction();
    EXPECT_EQ(Following(alone), home->gameObject());
    EXPECT_TRUE(cap.Contains("going to home base"));

    // One more damage while a base of the route is hurt.
    const int attack = alone->unitData->attack;
    // Recomputes the conditions that GetModifiedDamage reads. It has to be called again after the
    // base is hurt, or the check could read the result from before the damage.
    alone->SetUnitSpecialStatusConditionModsTrueOrFalse();
    EXPECT_EQ(alone->GetModifiedDamage(), attack);
    other->itemData->currentHealth -= 1;
    alone->SetUnitSpecialStatusConditionModsTrueOrFalse();
    EXPECT_EQ(alone->GetModifiedDamage(), attack + 1);
}

TEST_F(FightersTest, BugsHeadForTheClosestHumanBaseOrTheFieldCentre) {
    auto* lost = Spawn<Bug>(Faction::BUG, UnitType::BUG_SMALL, {30, 30, 0});
    EXPECT_EQ(State(lost), US::MOVING_TO_TARGET_ENEMY_BUILDING);
    ASSERT_TRUE(lost->movementInstructions);
    EXPECT_EQ(Following(lost), nullptr);
    EXPECT_FLOAT_EQ(lost->movementInstructions->targetLocalPosition.x, 0);
    EXPECT_FLOAT_EQ(lost->movementInstructions->targetLocalPosition.y, 0);

    // Seen from the bug at (30, 30), this base at (-36, -36) is about 93 tiles away and the one at
    // (24, 24) about 8.5. The robot base stands exactly where the bug is, so a search that ignored
    // factions would choose it.
    MakeBase(Faction::ANT, 20, 20);
    BaseScript* near = MakeBase(Faction::ANT, 80, 80);
    MakeBase(Faction::ROBOT, 86, 86);  // nearer still, but not the human's
    auto* bug = Spawn<Bug>(Faction::BUG, UnitType::BUG_LARGE, {30, 30, 0});
    EXPECT_EQ(bug->targetEnemyBuilding.get(), near->gameObject());
    EXPECT_EQ(Following(bug), near->gameObject());
    // The bug halts 2.5 tiles short of the position it follows, not on top of it.
    EXPECT_FLOAT_EQ(bug->movementInstructions->stoppingDistance, 2.5f);
}

TEST_F(FightersTest, ABugsDeathIsMeasuredAndMayWinTheBattleAndTheMediumOneBursts) {
    BugWaveGenerator* waves = BugWaveGenerator::Instance();
    waves->data = std::make_shared<BugWaveGeneratorData>();
    // Any value other than the 42 set below would do; it shows that the death really writes the
    // measured time.
    waves->data->timeItTookToDestroyAllPreviousBugs = 10;
    // All eight waves are out: the last bug's death wins a turret-defence battle.
    waves->data->numberOfCreatedWaves = 8;
    BattleData::battleType = BattleType::TURRET_DEFENCE;
    BattleData::battleIsActive = true;
    auto* bug = Spawn<BugMedium>(Faction::BUG, UnitType::BUG_MEDIUM, {0, 0, 0});
    StandingUnit* near = Target(Faction::ANT, UnitType::ANT_FIGHTER, {3, 0, 0}, 100);
    StandingUnit* far = Target(Faction::ANT, UnitType::ANT_FIGHTER, {7, 0, 0}, 100);
    // Well inside the radius of 6 and closer than the fighter that gets hurt, so its full health
    // can only come from its type being left out.
    StandingUnit* civilian = Target(Faction::ANT, UnitType::ANT_LOADER, {1, 0, 0}, 100);
    // The bug's age is set by hand and has to turn up as the time it took to destroy the bugs.
    bug->unitData->currentTimeOfExistanceInSeconds = 42;
    bug->TryToTakeDamageAndReturnTrueIfDied(100000, near->gameObject(), {0, 0}, 0);
    bug->DoThisWhenHealthIsZero();  // a second death in the same frame changes nothing
    EXPECT_FLOAT_EQ(waves->data->timeItTookToDestroyAllPreviousBugs, 42);
    ASSERT_TRUE(LevelCompleted::Decision());
    EXPECT_TRUE(LevelCompleted::Decision()->humanWon);
    // 3 is half of the radius 6, so 10 * (1 - 3/6) = 5. A second burst from the repeated death
    // would leave 90.
    EXPECT_EQ(Health(near), 100 - 5);  // strength 10, half-way out of radius 6
    EXPECT_EQ(Health(far), 100);
    EXPECT_EQ(Health(civilian), 100);  // the blast is for fighters
}

TEST_F(FightersTest, GemDropsFollowTheBugsSize) {
    struct Case {
        UnitType type;
        int low, high;
    };
    for (const Case c : {Case{UnitType::BUG_SMALL, 3, 9}, Case{UnitType::BUG_MEDIUM, 10, 29},
                         Case{UnitType::BUG_LARGE, 50, 149}, Case{UnitType::BUG_BOSS, 10, 27},
                         Case{UnitType::ANT_FIGHTER, 1, 8}}) {
        SCOPED_TRACE(ToString(c.type));
        auto* bug = Spawn<Bug>(Faction::BUG, c.type, {0, 0, 0});
        engine::Log::Capture cap;
        // Starting values outside all the ranges in the table, so the first draw replaces both.
        int low = 1000, high = -1;
        // Both ends of a range have to come up. The widest, 50 to 149, has 100 values; with even
        // odds one given end would be missed in 3000 draws with a chance of 0.99^3000, about
        // 8e-14.
        for (int i = 0; i < 3000; ++i) {
            const int n = bug->GetPickableGemsNumberForThisUnit();
            low = std::min(low, n), high = std::max(high, n);
        }
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        // The warning is expected for the ant type alone, which still gets a drop of 1 to 8.
        EXPECT_EQ(cap.Contains("Warning! non-bug unit type"), c.type == UnitType::ANT_FIGHTER);
    }
}

TEST_F(FightersTest, ASpiderGuardsItsGroundAndLeavesRichLoot) {
    MakeBase(Faction::ANT, 56, 56);
    auto* spider = Spawn<SpiderPatrolling>(Faction::BUG, UnitType::SPIDER, {30, 30, 0});
    EXPECT_EQ(spider->homeBase.get(), nullptr);
    EXPECT_EQ(spider->targetEnemyBuilding.get(), nullptr);
    // Moves it 4 tiles from where it was spawned, so its post at (30, 30) and its own position are
    // no longer the same point.
    spider->gameObject()->transform().SetLocalPosition({34, 30, 0});
    StandingUnit* ant = Target(Faction::ANT, UnitType::ANT_FIGHTER, {31, 30, 0});
    Seconds(2.5f);  // the spider's finder refreshes, then it searches
    ASSERT_EQ(spider->targetEnemyUnit.get(), ant->gameObject());
    EXPECT_EQ(State(spider), US::MOVING_TO_TARGET_ENEMY_UNIT);
    ant->gameObject()->transform().SetLocalPosition({30, 50.5f, 0});  // 20.5 from the post
    Seconds(1.2f);
    EXPECT_EQ(spider->targetEnemyUnit.get(), nullptr);
    EXPECT_NE(State(spider), US::MOVING_TO_TARGET_ENEMY_UNIT);

    scene::RegisterFieldResourceTemplates();
    // Sets keep what turned up over all the deaths, however often. Both 9 and 10 must appear; with
    // even odds, 20 deaths would miss one of them about twice in a million runs.
    std::set<int> counts;
    std::set<ResourceType> kinds;
    for (int i = 0; i < 20; ++i) {
        // Empties the lists so that the count below belongs to one spider. The piles of earlier
        // spiders are not destroyed by this.
        for (auto& list : BattleData::arrayOfListsOfManuallyPickableResources) list.clear();
        auto* s = Spawn<SpiderPatrolling>(Faction::BUG, UnitType::SPIDER, {-30, -30, 0});
        s->DoThisWhenHealthIsZero();
        // Counted straight after the death with no frame in between, so the piles have had no time
        // to merge.
        int n = 0;
        // Goes through every resource type and not just the expected ones, so a wrong kind such as
        // ore would show up in the set.
        for (int t = 0; t < EnumCount<ResourceType>; ++t) {
            const auto size =
                BattleData::arrayOfListsOfManuallyPickableResources[static_cast<std::size_t>(t)].size();
            if (size) kinds.insert(static_cast<ResourceType>(t));
            n += static_cast<int>(size);
        }
        counts.insert(n);
    }
    EXPECT_EQ(counts, (std::set<int>{9, 10}));
    // The human plays ANT: water, never ore.
    EXPECT_EQ(kinds, (std::set<ResourceType>{ResourceType::ENERGY, ResourceType::WATER, ResourceType::GEM}));
    // Templates are registered through static calls and not held by this test, so it takes out the
    // ones it needed for the loot.
    for (const char* k : {"ENERGY", "ORE", "WATER", "GEM", "UNIT_PROMOTION", "UNIT_SPEED", "UNIT_DOUBLE"})
        engine::Templates::Unregister(std::string("Prefabs/PickableResources/") + k);
    engine::Templates::Unregister(PrefabsAndTextures::Paths::plantPrefab);
}

TEST_F(FightersTest, MutationsAndRolesChangeTheDamageUnderTheirConditions) {
    // Base attack 2 for every kind here; x1.5 of 2 is 3.
    BaseScript* antHome = MakeBase(Faction::ANT, 56, 56);
    BaseScript* robotHome = MakeBase(Faction::ROBOT, 100, 100);  // at (44, 44)
    // One base each is the even state that the cases start from. It also makes the robots' base
    // their last one, which the case of defender robot 1 needs.
    BattleData::currentGameSituation->numberOfHumanBases = 1;
    BattleData::currentGameSituation->numberOfAIEnemyBases = 1;
    struct Case {
        const char* what;
        std::function<FighterUnit*()> make;
        std::function<void(FighterUnit*)> setUp;
        int damage;
    };
    auto none = [](FighterUnit*) {};
    // The unit is spawned at the origin, far from the target, and only then moved to within 14
    // tiles of the base at (44, 44).
    auto nearRobotBase = [&](FighterUnit* u) {
        u->targetEnemyBuilding = robotHome->gameObject();
        u->gameObject()->transform().SetLocalPosition({44, 30, 0});
    };
    const Case cases[] = {
        {"attacker ant far from its target",
         [&] {
             return Spawn<AttackerAnt>(Faction::ANT, UnitType::ANT_ATTACKER, {0, 0, 0});
         },
         none, 2},
        {"attacker ant near its target",
         [&] {
             return Spawn<AttackerAnt>(Faction::ANT, UnitType::ANT_ATTACKER, {0, 0, 0});
         },
         nearRobotBase, 3},
        {"defender ant near home",
         [&] {
             // 19 from home earns the bonus and 21 in the next case does not, so the limit lies
             // between the two.
             return Spawn<DefenderAnt>(Faction::ANT, UnitType::ANT_DEFENDER, {0, 19, 0});
         },
         none, 3},
        {"defender ant away from home",
         [&] {
             return Spawn<DefenderAnt>(Faction::ANT, UnitType::ANT_DEFENDER, {0, 21, 0});
         },
         none, 2},
        {"berserker near home",
         [&] {
             return Spawn<DefenderAnt1>(Faction::ANT, UnitType::ANT_DEFENDER, {0, 5, 0}, 1);
         },
         none, 5},
        {"attacker robot 1, bases even",
         [&] {
             return Spawn<AttackerRobot1>(Faction::ROBOT, UnitType::ROBOT_ATTACKER, {0, 0, 0}, 1);
         },
         none, 2},
        {"attacker robot 1, human behind",
         [&] {
             // With two robot bases against one human base the condition holds and the damage goes
             // from 2 to 3.
             return Spawn<AttackerRobot1>(Faction::ROBOT, UnitType::ROBOT_ATTACKER, {0, 0, 0}, 1);
         },
         [](FighterUnit*) { BattleData::currentGameSituation->numberOfAIEnemyBases = 2; }, 3},
        {"attacker robot 2 before a kill",
         [&] {
             // This bonus is there from the start and is lost with the first kill, which the next
             // test checks.
             return Spawn<AttackerRobot2>(Faction::ROBOT, UnitType::ROBOT_ATTACKER, {0, 0, 0}, 2);
         },
         none, 3},
        {"defender robot 1 on its last base",
         [&] {
             // It stands 4 tiles from the robots' single base, as numberOfAIEnemyBases is 1 in
             // this pass.
             return Spawn<DefenderRobot1>(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {44, 40, 0}, 1);
         },
         none, 4},
        {"defender robot 2 away from home",
         [&] {
             return Spawn<DefenderRobot2>(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {0, 0, 0}, 2);
         },
         none, 4},
        {"patrol robot 2 after four visits",
         [&] {
             // The visits are set by hand through a static_cast, which is valid because this
             // factory makes a PatrollingRobot2.
             return Spawn<PatrollingRobot2>(Faction::ROBOT, UnitType::ROBOT_PATROLLING, {44, 44, 0}, 2);
         },
         [](FighterUnit* u) { static_cast<PatrollingRobot2*>(u)->numberOfVisitedBases = 4; }, 3},
    };
    for (const Case& c : cases) {
        // The world is not cleared here. No time passes inside the loop, so units left from
        // earlier cases do not act on this one.
        FighterUnit* u = c.make();
        c.setUp(u);
        // The setup may have moved the unit or changed the situation since its spawn, so the
        // conditions have to be worked out again before the damage is read.
        u->SetUnitSpecialStatusConditionModsTrueOrFalse();
        EXPECT_EQ(u->GetModifiedDamage(), c.damage) << c.what;
        // Undoes the case that gives the robots a second base; the last-base case further down
        // would otherwise fail.
        BattleData::currentGameSituation->numberOfAIEnemyBases = 1;
    }
    EXPECT_EQ(FighterUnit::OneAndAHalfTimes(1), 2);  // 1.5 truncated is no better: one more instead
    // 4.5 is cut to 4, which is already more than 3, so nothing is added.
    EXPECT_EQ(FighterUnit::OneAndAHalfTimes(3), 4);
    (void)antHome;
}

TEST_F(FightersTest, KillCountersOfTheSecondRobotMutations) {
    auto* attacker = Spawn<AttackerRobot2>(Faction::ROBOT, UnitType::ROBOT_ATTACKER, {0, 0, 0}, 2);
    auto* defender = Spawn<DefenderRobot2>(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {10, 0, 0}, 2);
    // With 1 health left the loader falls to a single strike, so one call makes one kill.
    attacker->DealDamageToTargetUnitOrBuilding(
        Target(Faction::ANT, UnitType::ANT_LOADER, {1, 0, 0}, 1)->gameObject());
    EXPECT_EQ(attacker->numberOfKilledUnits, 1);
    EXPECT_FALSE(attacker->specialConditionForMutatedUnitIsActive);
    // Back to the base attack of 2 after the kill; before it the same kind deals 3.
    EXPECT_EQ(attacker->GetModifiedDamage(), 2);

    defender->DealDamageToTargetUnitOrBuilding(
        Target(Faction::ANT, UnitType::ANT_LOADER, {11, 0, 0}, 1)->gameObject());
    // Survives the strike with its 100 health, so the next check shows that hits without a kill do
    // not count towards the two.
    StandingUnit* tough = Target(Faction::ANT, UnitType::ANT_FIGHTER, {11, 1, 0}, 100);
    defender->DealDamageToTargetUnitOrBuilding(tough->gameObject());
    EXPECT_FALSE(defender->IsDead());
    defender->DealDamageToTargetUnitOrBuilding(
        Target(Faction::ANT, UnitType::ANT_LOADER, {11, 2, 0}, 1)->gameObject());
    EXPECT_TRUE(defender->IsDead());  // right after its second kill
}

TEST_F(FightersTest, TheAntMutationsLiveByTheirOwnRules) {
    MakeBase(Faction::ANT, 56, 56);
    BaseScript* robots = MakeBase(Faction::ROBOT, 90, 56);
    // Read from the tables and not written out, so the checks below still hold if the values there
    // are changed.
    const int table = UnitStaticData::unitHealthArray(ToIndex(UnitType::ANT_ATTACKER), 0);

    // Attacker 1: lives for its target; its level updates add 10 health and 1 attack to the tables.
    auto* loyal = Spawn<AttackerAnt1>(Faction::ANT, UnitType::ANT_ATTACKER, {0, 0, 0}, 1);
    loyal->UpdateUnitLevelAndUnitParameters();
    EXPECT_EQ(loyal->unitData->maxHealth, table + 10);
    EXPECT_EQ(loyal->unitData->attack,
              UnitStaticData::unitAttackArray(ToIndex(UnitType::ANT_ATTACKER), 0) + 1);
    // As long as it has this target it stays alive; the two frames give the rule a chance to act
    // wrongly.
    loyal->targetEnemyBuilding = robots->gameObject();
    Frames(2);
    EXPECT_FALSE(loyal->IsDead());
    loyal->targetEnemyBuilding = nullptr;
    // A unit that dies leaves the field: its object is gone by the end of the frame.
    const Ref loyalObject(loyal->gameObject());
    // The Ref is used after this frame because loyal would point to an object that no longer
    // exists.
    Frames(1);
    EXPECT_FALSE(loyalObject.get());

    // Attacker 2: big and doubly healthy for 120 s; losing the bonus can kill it.
    auto* young = Spawn<AttackerAnt2>(Faction::ANT, UnitType::ANT_ATTACKER, {0, 0, 0}, 2);
    EXPECT_EQ(young->unitData->maxHealth, 2 * table);
    EXPECT_EQ(young->unitData->currentHealth, 2 * table);
    EXPECT_FLOAT_EQ(young->gameObject()->transform().localScale().x, 1.4f);
    auto* wounded = Spawn<AttackerAnt2>(Faction::ANT, UnitType::ANT_ATTACKER, {0, 0, 0}, 2);
    wounded->unitData->currentHealth = table - 1;  // less left than the bonus
    // At 121 s the bonus ends and one table value is taken off both maximum and current health.
    // The young ant goes from 2 * table to table and lives; the wounded one goes from table - 1 to
    // -1 and dies.
    for (AttackerAnt2* u : {young, wounded}) {
        u->unitData->currentTimeOfExistanceInSeconds = 121;
        u->SetUnitSpecialStatusConditionModsTrueOrFalse();
    }
    EXPECT_EQ(young->unitData->maxHealth, table);
    EXPECT_EQ(young->unitData->currentHealth, table);
    EXPECT_FLOAT_EQ(young->gameObject()->transform().localScale().x, 0.9f);
    const Ref woundedObject(wounded->gameObject());
    Frames(1);
    EXPECT_FALSE(young->IsDead());
    EXPECT_FALSE(woundedObject.get());

    // Defender 2: small, then for good half as healthy again after 120 s.
    const int defenderTable = UnitStaticData::unitHealthArray(ToIndex(UnitType::ANT_DEFENDER), 0);
    auto* late = Spawn<DefenderAnt2>(Faction::ANT, UnitType::ANT_DEFENDER, {0, 3, 0}, 2);
    EXPECT_FLOAT_EQ(late->gameObject()->transform().localScale().x, 0.7f);
    late->unitData->currentTimeOfExistanceInSeconds = 121;
    late->SetUnitSpecialStatusConditionModsTrueOrFalse();
    // Multiplied before it is divided, so an odd value is cut only once: 75 gives 112, while 75 /
    // 2 * 3 would give 111.
    EXPECT_EQ(late->unitData->maxHealth, defenderTable * 3 / 2);
    EXPECT_FLOAT_EQ(late->gameObject()->transform().localScale().x, 1.4f);
    EXPECT_TRUE(late->specialConditionForMutatedUnitIsActive);
    late->UpdateUnitLevelAndUnitParameters();  // an upgrade keeps the bonus without stacking it
    // Stacked, the bonus would give about 9/4 of the table value.
    EXPECT_EQ(late->unitData->maxHealth, defenderTable * 3 / 2);
}

TEST_F(FightersTest, ABerserkerPicksAnyoneNearHomeButLetsThemGoBeyondFifteen) {
    MakeBase(Faction::ANT, 56, 56);
    auto* berserker = Spawn<DefenderAnt1>(Faction::ANT, UnitType::ANT_DEFENDER, {0, 0, 0}, 1);
    // An ant of its own faction and a civilian, so being chosen shows that neither protects it
    // from the berserker.
    StandingUnit* own = Target(Faction::ANT, UnitType::ANT_LOADER, {4, 0, 0});
    Seconds(2.5f);
    ASSERT_EQ(berserker->targetEnemyUnit.get(), own->gameObject());
    EXPECT_EQ(State(berserker), US::MOVING_TO_TARGET_ENEMY_UNIT);
    // Home is at the origin, so this is half a tile past the limit of 15.
    own->gameObject()->transform().SetLocalPosition({15.5f, 0, 0});
    // Dropped at a leash check; a finder list up to a second old may hand it back once more.
    Seconds(3.5f);
    // The 3.5 s leave room for one drop, one return from the old list and a second drop, so by now
    // the target must be gone for good.
    EXPECT_EQ(berserker->targetEnemyUnit.get(), nullptr);
    EXPECT_NE(State(berserker), US::MOVING_TO_TARGET_ENEMY_UNIT);
}

TEST_F(FightersTest, APrimedPatrolRobotBlastsTheFightersAroundWhenItDies) {
    for (const bool primed : {false, true}) {
        BaseScript* home = MakeBase(Faction::ROBOT, 56, 56);
        BaseScript* other = MakeBase(Faction::ROBOT, 90, 56);
        auto* p = Spawn<PatrollingRobot1>(Faction::ROBOT, UnitType::ROBOT_PATROLLING, {0, 1, 0}, 1);
        // Assigned directly, so the test does not have to wait for the robot to choose its route.
        p->secondBase = other->gameObject();
        // One hurt base is not enough to prime the robot. Both ends of its route have to be
        // damaged, which the second pass adds.
        home->itemData->currentHealth -= 1;
        if (primed) other->itemData->currentHealth -= 1;
        p->SetUnitSpecialStatusConditionModsTrueOrFalse();
        EXPECT_EQ(p->specialConditionForMutatedUnitIsActive, primed);
        StandingUnit* ant = Target(Faction::ANT, UnitType::ANT_FIGHTER, {1, 1, 0}, 100);
        p->DoThisWhenHealthIsZero();
        // The ant stands one tile from the robot in both passes, so its health depends only on
        // whether the robot was primed.
        EXPECT_EQ(Health(ant) < 100, primed);
        engine::World::Clear();
    }
}
