/*
 * Checks the two finders a base carries: one lists nearby enemy units, the other the closest
 * usable resource cells. The unit finder works in two stages, a timed refresh that rebuilds its
 * lists and a query that picks from them, so tests either refresh by hand or play the clock up to
 * the next refresh. Lists are kept per faction that is looking, which lets one finder answer for
 * several sides. The resource finder fixes its order of cells when the base is made and checks
 * amount, visibility and crowding at each query.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Battle/Items/Units/Bugs/SpiderPatrolling.h"
#include "UnitKindsFixture.h"

namespace {
using Ref = engine::Ref<engine::GameObject>;

// Compares object references, so a unit is found by identity and not by type or position.
bool Holds(const std::vector<Ref>& list, const Unit* u) {
    return std::find(list.begin(), list.end(), Ref(u->gameObject())) != list.end();
}
}  // namespace

class ProximityFindersTest : public UnitKindsFixture {
protected:
    // The index is the faction that looks, not the faction of the units in the list. The result is
    // a reference into the finder, so it shows later refreshes too.
    const std::vector<Ref>& Fighters(ClosestUnitsFinder* f, Faction seenBy) {
        return f->arrayOfListsOfEnemyFighterUnitsThatAreClose[static_cast<std::size_t>(seenBy)];
    }
    const std::vector<Ref>& Civilians(ClosestUnitsFinder* f, Faction seenBy) {
        return f->arrayOfListsOfEnemyCivilianUnitsThatAreClose[static_cast<std::size_t>(seenBy)];
    }
};

TEST_F(ProximityFindersTest, NearListsKeepToTheirRadiusVisibilityAndEnmity) {
    BaseScript* base = MakeBase(Faction::ANT, 56, 56);  // at the origin
    ClosestUnitsFinder* finder = base->closestUnits.get();
    ASSERT_NE(finder, nullptr);
    ASSERT_TRUE(finder->initiated);
    struct Case {
        const char* what;
        Faction faction;
        UnitType type;
        engine::Vec3 pos;
        bool visible;
        Faction seenBy;
        bool fighterList;  // else the civilian list
        bool listed;
    };
    // Both radii exclude their edge: a fighter at 14.9 is listed and one at 15 is not, and for
    // civilians 13.9 and 14 do the same. These units stand on the field together and a list holds
    // at most four. The ant side already has four visible enemy fighters within 15, the one at
    // 14.9 being the farthest, so another nearer one would push it out and fail the first row.
    const Case cases[] = {
        {"enemy fighter inside 15",
         Faction::ROBOT,
         UnitType::ROBOT_DEFENDER,
         {14.9f, 0, 0},
         true,
         Faction::ANT,
         true,
         true},
        {"enemy fighter at 15",
         Faction::ROBOT,
         UnitType::ROBOT_DEFENDER,
         {0, 15, 0},
         true,
         Faction::ANT,
         true,
         false},
        {"enemy civilian inside 14",
         Faction::ROBOT,
         UnitType::ROBOT_LOADER,
         {-13.9f, 0, 0},
         true,
         Faction::ANT,
         false,
         true},
        {"enemy civilian at 14",
         Faction::ROBOT,
         UnitType::ROBOT_MINER,
         {0, -14, 0},
         true,
         Faction::ANT,
         false,
         false},
        {"bug fighter, enemy of the human",
         Faction::BUG,
         UnitType::BUG_SMALL,
         {5, 5, 0},
         true,
         Faction::ANT,
         true,
         true},
        {"enemy fighter under a cloud",
         Faction::ROBOT,
         UnitType::ROBOT_ATTACKER,
         {1, 0, 0},
         false,
         Faction::ANT,
         true,
         false},
        {"human fighter, enemy of the robots",
         Faction::ANT,
         UnitType::ANT_FIGHTER,
         {3, 3, 0},
         true,
         Faction::ROBOT,
         true,
         true},
        {"human fighter, enemy of the bugs",
         Faction::ANT,
         UnitType::ANT_DEFENDER,
         {-3, 3, 0},
         true,
         Faction::BUG,
         true,
         true},
        {"robot fighter is no enemy of the bugs",
         Faction::ROBOT,
         UnitType::ROBOT_PATROLLING,
         {2, -2, 0},
         true,
         Faction::BUG,
         true,
         false},
        {"bug is no enemy of the robots",
         Faction::BUG,
         UnitType::BUG_MEDIUM,
         {-2, -2, 0},
         true,
         Faction::ROBOT,
         true,
         false},
        {"own fighter is no enemy",
         Faction::ANT,
         UnitType::ANT_ATTACKER,
         {4, 0, 0},
         true,
         Faction::ANT,
         true,
         false},
    };
    std::vector<StandingUnit*> units;
    for (const Case& c : cases) {
        StandingUnit* u = Spawn<StandingUnit>(c.faction, c.type, c.pos);
        // Visibility is set between spawning and the refresh, because the lists are built from its
        // value at that moment.
        u->unitData->isCurrentlyVisibleByPlayer = c.visible;
        units.push_back(u);
    }
    RefreshFinders();
    // Units were pushed in table order, so index i names the same row in both.
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Case& c = cases[i];
        const auto& list = c.fighterList ? Fighters(finder, c.seenBy) : Civilians(finder, c.seenBy);
        EXPECT_EQ(Holds(list, units[i]), c.listed) << c.what;
    }
}

TEST_F(ProximityFindersTest, OnlyTheFourNearestAreListedAndAnyOfThemIsGiven) {
    BaseScript* base = MakeBase(Faction::ANT, 56, 56);
    std::vector<StandingUnit*> robots;
    // Counting down puts robots[0] at x = 12 and robots[5] at x = 2. Spawn order is thus the
    // reverse of distance order, and a list that merely kept spawn order would fail.
    for (int i = 6; i >= 1; --i)  // listed out of distance order
        robots.push_back(
            Spawn<StandingUnit>(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {static_cast<float>(i) * 2, 0, 0}));
    RefreshFinders();
    ClosestUnitsFinder* finder = base->closestUnits.get();
    const auto& list = Fighters(finder, Faction::ANT);
    ASSERT_EQ(list.size(), 4u);
    // Nearest first: list[0] is robots[5] at x = 2 and list[3] is robots[2] at x = 8. Those at 10
    // and 12 are within the radius but beyond the limit of four.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list[static_cast<std::size_t>(i)].get(),
                  robots[5 - static_cast<std::size_t>(i)]->gameObject());
    std::set<engine::GameObject*> given;
    // The query may give any of the four, so it is repeated until missing one by chance is
    // practically impossible. The exact set comparison also shows that the two farthest are never
    // given.
    for (int i = 0; i < 200; ++i)
        given.insert(
            finder->GetMilitaryUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(Faction::ANT).get());
    EXPECT_EQ(given, (std::set<engine::GameObject*>{robots[2]->gameObject(), robots[3]->gameObject(),
                                                    robots[4]->gameObject(), robots[5]->gameObject()}));
    // Nothing near the robots' side of things: no answer.
    EXPECT_EQ(finder->GetCivilianUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(Faction::ANT).get(),
              nullptr);
}

TEST_F(ProximityFindersTest, RefreshesOnceASecondPlusItsShiftAndSkipsUnitsThatDiedSince) {
    BaseScript* a = MakeBase(Faction::ANT, 56, 56);
    BaseScript* b = MakeBase(Faction::ANT, 20, 20);
    ClosestUnitsFinder* finder = a->closestUnits.get();
    // Two bases must not share a shift, so that their refreshes fall at different times. The
    // second base is here for this comparison.
    ASSERT_NE(finder->uniqueTimerShift, b->closestUnits->uniqueTimerShift);
    // With the clock at 10, the refresh in the next frame sets the following one to 10 + 1 +
    // shift; a shift of 0.2 gives 11.2.
    BattleData::timeSinceRoundStart = 10;
    Frames(1);
    const float next = 11 + finder->uniqueTimerShift;
    EXPECT_FLOAT_EQ(finder->timeToUpdateUnitsDictionary, next);

    // A newcomer is seen at the next refresh, not before.
    StandingUnit* robot = Spawn<StandingUnit>(Faction::ROBOT, UnitType::ROBOT_ATTACKER, {5, 0, 0});
    StandingUnit* second = Spawn<StandingUnit>(Faction::ROBOT, UnitType::ROBOT_ATTACKER, {6, 0, 0});
    auto given = [&] {
        return finder->GetMilitaryUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(Faction::ANT)
            .get();
    };
    EXPECT_EQ(given(), nullptr);
    // Stops 0.05 s short of the refresh, and the 0.1 s below carries the clock past it. For a
    // shift of 0.2 the two checks fall at about 11.15 and 11.25.
    Seconds(next - 10 - 0.05f);
    EXPECT_EQ(given(), nullptr);
    Seconds(0.1f);
    EXPECT_NE(given(), nullptr);

    // One dies between refreshes: the stale list still holds it, the answer never is it.
    robot->DoThisWhenHealthIsZero();
    // Both entries are still there because no refresh has run since the death; the query itself
    // has to pass over the dead one. Fifty draws make a lucky pick of the living one unlikely to
    // hide a failure.
    EXPECT_EQ(Fighters(finder, Faction::ANT).size(), 2u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(given(), second->gameObject());
    second->DoThisWhenHealthIsZero();
    // The list is not empty here, yet with nobody in it alive the answer is null.
    EXPECT_EQ(given(), nullptr);

    // Twenty seconds at 60 frames a second cost one sort per 1 + shift seconds, not one per frame.
    int refreshes = 0;
    float seen = finder->timeToUpdateUnitsDictionary;
    for (int i = 0; i < 1200; ++i) {
        Seconds(1.f / 60.f);
        // A refresh moves the deadline on, so a changed deadline counts as one refresh.
        if (finder->timeToUpdateUnitsDictionary != seen)
            ++refreshes, seen = finder->timeToUpdateUnitsDictionary;
    }
    const float period = 1 + finder->uniqueTimerShift;
    // A shift of 0.25 gives a period of 1.25 s and 16 refreshes in 20 s. One more or less is
    // allowed, since the count starts partway through a period.
    EXPECT_NEAR(refreshes, 20 / period, 1.0);
}

TEST_F(ProximityFindersTest, ASpiderSeesOnlyWhatIsNearerToItsPostThanItselfAndBerserkersSeeEveryone) {
    SpiderPatrolling* spider = Spawn<SpiderPatrolling>(Faction::BUG, UnitType::SPIDER, {30, 30, 0});
    ASSERT_NE(spider->closestUnitFinder.get(), nullptr);
    // The post is where the spider was spawned, and moving the spider afterwards leaves it there.
    EXPECT_EQ(spider->coordinateOfPatrollingPoint, engine::Vec3(30, 30, 0));
    // The spider now stands 5 from its post. The unit at (33, 30) is 3 from the post and gets
    // listed; the one at (30, 37) is 7 from it and does not.
    spider->gameObject()->transform().SetLocalPosition({35, 30, 0});
    spider->SetNewMovementInstructios(nullptr);
    StandingUnit* near = Spawn<StandingUnit>(Faction::ANT, UnitType::ANT_FIGHTER, {33, 30, 0});
    StandingUnit* beyond = Spawn<StandingUnit>(Faction::ANT, UnitType::ANT_FIGHTER, {30, 37, 0});
    ClosestUnitsFinder* f = spider->closestUnitFinder.get();
    // Called by hand because both ants were spawned after the spider: the dictionary has to take
    // them in before the near lists are worked out from it.
    f->UpdateUnitDictionary();
    f->CalculateListOfCloseEnemyFighterAndCivilianUnits();
    EXPECT_TRUE(Holds(Fighters(f, Faction::ROBOT), near));
    EXPECT_FALSE(Holds(Fighters(f, Faction::ROBOT), beyond));

    // Berserker prey: any faction, own units too, never a berserker; one shared list of at most four.
    BaseScript* home = MakeBase(Faction::ANT, 56, 56);
    StandingUnit* ownLoader = Spawn<StandingUnit>(Faction::ANT, UnitType::ANT_LOADER, {2, 0, 0});
    // The last argument, 1, is what makes this defender a berserker for the finder.
    StandingUnit* berserker = Spawn<StandingUnit>(Faction::ANT, UnitType::ANT_DEFENDER, {3, 0, 0}, 1);
    StandingUnit* robot = Spawn<StandingUnit>(Faction::ROBOT, UnitType::ROBOT_LOADER, {4, 0, 0});
    RefreshFinders();
    const auto& prey = home->closestUnits->listOfUnitsThatBerserkerAntsConsiderEnemies;
    // Just two of the prey stand close to the base; the rest of the four come from the group
    // around the spider, more than 40 away. The radius of the near lists therefore does not apply
    // here.
    EXPECT_EQ(prey.size(), 4u);
    EXPECT_TRUE(Holds(prey, ownLoader));
    EXPECT_TRUE(Holds(prey, robot));
    EXPECT_FALSE(Holds(prey, berserker));
    EXPECT_NE(home->closestUnits->GetBerserkerEnemy().get(), nullptr);

    engine::Log::Capture cap;
    // Added to a bare object, this finder has never been initiated. The query must answer null and
    // log the reason.
    ClosestUnitsFinder* fresh = engine::GameObject::Create("finder")->AddComponent<ClosestUnitsFinder>();
    EXPECT_EQ(fresh->GetBerserkerEnemy().get(), nullptr);
    EXPECT_TRUE(cap.Contains("closest unit finder not initiated"));
}

TEST_F(ProximityFindersTest, ResourceFinderGivesTheNearestCellThatHoldsSomethingAndIsNotCrowded) {
    // Base cell (60, 60). Cells of each kind in rising distance.
    SetCell(61, 60, ResourceType::ENERGY, 0);        // 1: empty
    SetCell(62, 60, ResourceType::ENERGY, 1);        // 2: one unit left
    SetCell(60, 63, ResourceType::WATER, 5, false);  // 3: under a cloud
    SetCell(60, 64, ResourceType::WATER, 5);         // 4
    SetCell(65, 60, ResourceType::ORE, 5);           // 5: five aimed at it
    SetCell(66, 60, ResourceType::ORE, 5);           // 6: four aimed at it
    Field().numberOfUnitsTargetedAtThisCell(65, 60) = 5;
    Field().numberOfUnitsTargetedAtThisCell(66, 60) = 4;
    // Made after the cells above, because the finder collects and orders them when the base is
    // created. Crowding is read at query time instead.
    BaseScript* base = MakeBase(Faction::ANT, 60, 60);
    ClosestResourcesFinder* f = base->closestResources.get();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->basePosV2Int, (FieldCell{60, 60}));
    // At distance 1 this would beat every other energy cell if the finder picked up new cells.
    SetCell(60, 61, ResourceType::ENERGY, 9);  // appeared after the base: never offered

    struct Case {
        ResourceType type;
        bool visibleOnly;
        FieldCell expected;
    };
    // Energy skips the empty cell at 1 and takes 2. Water gives 4 when visibility is asked for and
    // 3 when it is not. Ore skips the cell with five units aimed at it and takes the one with
    // four. No gem cell exists, so that answer is None.
    for (const Case& c :
         {Case{ResourceType::ENERGY, true, {62, 60}}, Case{ResourceType::WATER, true, {60, 64}},
          Case{ResourceType::WATER, false, {60, 63}}, Case{ResourceType::ORE, false, {66, 60}},
          Case{ResourceType::GEM, false, FieldCell::None()}}) {
        EXPECT_EQ(f->GetClosestResourceWithNotTooManyUnitsTargetedAtIt(c.type, c.visibleOnly), c.expected)
            << ToString(c.type) << " " << c.visibleOnly;
    }
    // From a list of kinds the nearer answer wins; kinds without an answer never do.
    EXPECT_EQ(f->GetClosestResourceFromListOfResources({ResourceType::ORE, ResourceType::ENERGY}, true),
              (FieldCell{62, 60}));
    EXPECT_EQ(f->GetClosestResourceFromListOfResources({ResourceType::GEM, ResourceType::WATER}, true),
              (FieldCell{60, 64}));
    EXPECT_EQ(f->GetClosestResourceFromListOfResources({ResourceType::GEM}, true), FieldCell::None());
    // Cells that run out stay in the order and are passed over.
    Field().resourceValue(62, 60) = 0;
    // None also confirms that the late cell at (60, 61), which still holds 9, remains unknown to
    // the finder.
    EXPECT_EQ(f->GetClosestResourceWithNotTooManyUnitsTargetedAtIt(ResourceType::ENERGY, true),
              FieldCell::None());
}
