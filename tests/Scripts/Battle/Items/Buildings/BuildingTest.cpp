/*
 * Runs bases through a simulated battle: placement on cells, starting slots, repair, capture, the
 * decision that ends a level, automatic selection and the sending of units. Tests build their
 * field with the fixture's MakeBase and MakeUnit, step time with Frames or strike with Kill where
 * they need to, then read the outcome from the cell grid, the building list or the message queue.
 * The battle state lives in statics of BattleData, so a test with several cases wipes and re-arms
 * it between them. Kill destroys the struck base, so later looks at its cells go through BaseAt or
 * a Ref.
 */
#include <gtest/gtest.h>

#include "Battle/Items/Buildings/BuildingAutoSelectionManager.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "BuildingsFixture.h"

using engine::GameObject;

class BuildingTest : public BuildingsFixture {};

TEST_F(BuildingTest, AMapBaseAnchorsOnEvenCellsAndRegistersItsBlock) {
    // The name is built from this counter, so fixing it at 17 makes BASE_17 predictable.
    BattleData::counterToAssignEachItemUniqueNumber = 17;
    BaseScript* base = MakeBase(Faction::ROBOT, 7, 10);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->gameObject()->name(), "BASE_17");
    // The odd column 7 moves up to 8, while row 10 is even and stays. Cell 56 lies at the origin,
    // so the base stands at (-48, -46).
    EXPECT_EQ(base->gameObject()->transform().localPosition(), (engine::Vec3{8 - 56, 10 - 56, 0}));
    // A base fills two by two cells from its anchor towards higher columns and rows, and the four
    // cells share one object. Column 7, the one asked for, and column 10, the first one past the
    // base, hold no base.
    for (auto [c, r] : {std::pair{8, 10}, {9, 10}, {8, 11}, {9, 11}})
        EXPECT_EQ(BaseAt(c, r), base) << c << "," << r;
    EXPECT_EQ(BaseAt(7, 10), nullptr);
    EXPECT_EQ(BaseAt(10, 10), nullptr);
    EXPECT_EQ(BattleData::GetBuildingList().size(), 1u);
    EXPECT_TRUE(base->baseData->isBuilt);
    EXPECT_EQ(base->baseData->currentHealth, 150);
    EXPECT_EQ(base->baseData->maxHealth, 150);
    EXPECT_EQ(base->baseData->maxNumberOfButtons, 3);  // present at the start
    EXPECT_TRUE(base->holderForSignsToAndFromOtherBuildings.get());
}

// The slots follow from the owner and from the clock at the moment the base is made, so the clock
// is set before MakeBase. For the human's faction the units are filled in at 0 s and left empty at
// 15 s, though both give three slots; at 30 s a single slot is left. A BUG base at 0 s gets three
// empty slots.
TEST_F(BuildingTest, StartingSlotsDependOnOwnerAndBattleClock) {
    struct Case {
        Faction faction;
        float clock;
        UnitType first, second, third;
        int slots;
    };
    for (const Case& c :
         {Case{Faction::ANT, 0, UnitType::ANT_LOADER, UnitType::ANT_WATER, UnitType::ANT_DEFENDER, 3},
          Case{Faction::ANT, 15, UnitType::NULL_, UnitType::NULL_, UnitType::NULL_, 3},
          Case{Faction::ANT, 30, UnitType::NULL_, UnitType::NULL_, UnitType::NULL_, 1},
          Case{Faction::BUG, 0, UnitType::NULL_, UnitType::NULL_, UnitType::NULL_, 3}}) {
        BattleData::timeSinceRoundStart = c.clock;
        BaseScript* b = MakeBase(c.faction, 20, 20);
        const auto& u = b->baseData->arrayOfChosenUnitTypes;
        EXPECT_EQ(u[0], c.first) << c.clock;
        EXPECT_EQ(u[1], c.second) << c.clock;
        EXPECT_EQ(u[2], c.third) << c.clock;
        EXPECT_EQ(b->baseData->maxNumberOfButtons, c.slots) << c.clock;
        // The next case builds on the same cells, so the world and the battle data are emptied
        // first, and the active flag and the human's faction are set again after that. The pointer
        // b and the reference u must not be used from here on.
        engine::World::Clear();
        BattleData::InitiateAndNullifyData();
        BattleData::battleIsActive = true;
        BattleData::humanPlayerFaction = Faction::ANT;
    }
    // The opponent's first slot becomes an attacker about half the time once the battle is under way.
    int attackers = 0;
    BattleData::timeSinceRoundStart = 30;
    // Bases are two cells wide and high, so steps of two keep the 200 apart in four rows of 50: i
    // = 137 goes to column 74, row 4.
    for (int i = 0; i < 200; ++i) {
        BaseScript* b = MakeBase(Faction::ROBOT, 2 * (i % 50), 2 * (i / 50));
        const UnitType first = b->baseData->arrayOfChosenUnitTypes[0];
        EXPECT_TRUE(first == UnitType::ROBOT_DEFENDER || first == UnitType::ROBOT_ATTACKER);
        EXPECT_EQ(b->baseData->arrayOfChosenUnitTypes[2], UnitType::ROBOT_MINER);
        attackers += first == UnitType::ROBOT_ATTACKER;
    }
    // At even odds 200 draws give about 100 attackers with a standard deviation near 7, so limits
    // of 60 and 140 lie more than five deviations out and chance alone hardly trips them.
    EXPECT_GT(attackers, 60);
    EXPECT_LT(attackers, 140);
}

TEST_F(BuildingTest, OnlyRobotBuildingsRepairThemselvesAfterFifteenQuietSeconds) {
    struct Case {
        Faction faction;
        float quietFor;
        int after10s;
    };
    // 600 / 300 = 2 health per second of game time.
    for (const Case& c : {Case{Faction::ROBOT, 16, 320}, Case{Faction::ROBOT, 5, 300},
                          Case{Faction::ANT, 16, 300}, Case{Faction::BUG, 16, 300}}) {
        BaseScript* b = MakeBase(c.faction, 40, 40);
        // Raised from the 150 of a new base, so that ten seconds of repair from 300 stay far below
        // the maximum.
        b->baseData->maxHealth = 600;
        b->baseData->currentHealth = 300;
        b->baseData->timeSinceLastAttackOnThisItem = c.quietFor;
        // A hundred frames of 0.1 s make 10 s, which takes the quiet robot base from 300 to 320.
        // The one that starts at 5 s of quiet reaches 15 s just as the run ends, hence the
        // allowance of 2 points.
        Frames(100, 0.1f);
        // A repair starting mid-way (at 15 s) still gains at most the full rate.
        if (c.quietFor < 15)
            EXPECT_LE(b->baseData->currentHealth, 300 + 2) << ToString(c.faction);
        else
            EXPECT_NEAR(b->baseData->currentHealth, c.after10s, 1) << ToString(c.faction);
        engine::World::Clear();
        BattleData::InitiateAndNullifyData();
        BattleData::battleIsActive = true;
        BattleData::humanPlayerFaction = Faction::ANT;
    }
    // Repair stops at the maximum.
    BaseScript* b = MakeBase(Faction::ROBOT, 40, 40);
    b->baseData->maxHealth = 600;
    // Five points at 2 per second take 2.5 s, so the rest of the 10 s would carry the value past
    // 600 if it were not held there.
    b->baseData->currentHealth = 595;
    b->baseData->timeSinceLastAttackOnThisItem = 16;
    Frames(100, 0.1f);
    EXPECT_EQ(b->baseData->currentHealth, 600);
    EXPECT_FALSE(b->baseData->buildingIsBeingReparedRightNow);
}

// A capture does not change the owner in place: the old object goes and a new one stands on the
// same cells, so units that pointed at the old one have to be repointed. A ROBOT unit aiming at it
// gets the new base as its home and loses its target, an ANT unit aiming at it now aims at the new
// one, and a unit with no link to it stays without one.
TEST_F(BuildingTest, ABaseAtZeroHealthBecomesTheAttackersOnTheSameCells) {
    BattleData::timeSinceRoundStart = 100;
    BaseScript* old = MakeBase(Faction::ANT, 8, 10);
    // A Ref reads as null once its object is destroyed, so it can still be asked after the
    // capture, when the plain pointer can't be used.
    const engine::Ref<GameObject> oldRef(old->gameObject());
    BattleData::timeSinceRoundStart = 100;
    Unit* killer = MakeUnit(Faction::ROBOT);
    Unit* robotAttacker = MakeUnit(Faction::ROBOT);
    Unit* antAttacker = MakeUnit(Faction::ANT);
    Unit* bystander = MakeUnit(Faction::ANT);
    robotAttacker->targetEnemyBuilding = oldRef;
    antAttacker->targetEnemyBuilding = oldRef;  // took it back from a robot raid, say

    Kill(old, killer);

    EXPECT_FALSE(oldRef.get());
    BaseScript* now = BaseAt(8, 10);
    ASSERT_NE(now, nullptr);
    for (auto [c, r] : {std::pair{9, 10}, {8, 11}, {9, 11}}) EXPECT_EQ(BaseAt(c, r), now);
    EXPECT_EQ(now->baseData->faction, Faction::ROBOT);
    EXPECT_EQ(now->baseData->currentHealth, 150);
    EXPECT_EQ(now->baseData->maxHealth, 150);
    // At 100 s the captor's base starts with one slot, like the base made at 30 s in the slot
    // test.
    EXPECT_EQ(now->baseData->maxNumberOfButtons, 1);
    // A single entry shows that the old base left the list when the new one joined it.
    ASSERT_EQ(BattleData::GetBuildingList().size(), 1u);
    EXPECT_EQ(BattleData::GetBuildingList()[0].get(), now->gameObject());

    const engine::Ref<GameObject> nowRef(now->gameObject());
    EXPECT_EQ(robotAttacker->homeBase, nowRef);
    EXPECT_FALSE(robotAttacker->targetEnemyBuilding.get());
    EXPECT_EQ(antAttacker->targetEnemyBuilding, nowRef);
    EXPECT_FALSE(bystander->targetEnemyBuilding.get());
    EXPECT_FALSE(bystander->homeBase.get());
}

// The order of the kills keeps each side's bases known. ANT takes (30, 30) and holds two, ROBOT
// strikes its own base at (50, 30), then ROBOT takes (10, 10) and last (30, 30), which leaves ANT
// with none. A decision is due after that fourth kill and not before it.
TEST_F(BuildingTest, TheHumansLastBaseLostCountsALossAndShowsGameOver) {
    BattleData::currentLevelID = 5;
    BattleData::difficulty = Difficulty::MEDIUM;
    BattleData::battleType = BattleType::PLAYER_VS_AI;
    BattleData::humanPlayerFaction = Faction::ANT;
    BattleData::enemyAIFaction = Faction::ROBOT;
    BattleData::battleIsActive = true;
    BaseScript* mine = MakeBase(Faction::ANT, 10, 10);
    BaseScript* theirs = MakeBase(Faction::ROBOT, 30, 30);
    BaseScript* other = MakeBase(Faction::ROBOT, 50, 30);
    MakeBase(Faction::ROBOT, 70, 70);  // the opponent keeps one base throughout
    Unit* robot = MakeUnit(Faction::ROBOT);
    Unit* ant = MakeUnit(Faction::ANT);

    // Copied before the kill, because theirs is destroyed by it and the rewards are compared with
    // this place.
    const engine::Vec3 theirsAt = theirs->gameObject()->transform().localPosition();
    Kill(theirs, ant);  // the opponent still has a base: no decision
    EXPECT_FALSE(LevelCompleted::Decision());
    // 7 or 8 resource pickables and one promotion lie where the base stood.
    const std::vector<Pickable> rewards = Pickables();
    ASSERT_EQ(rewards.size() >= 8 && rewards.size() <= 9, true) << rewards.size();
    // Pickables sorts by creation number, so the last entry is the one dropped after the others.
    EXPECT_EQ(rewards.back().type, ResourceType::UNIT_PROMOTION);
    EXPECT_EQ(rewards.back().value, 1);
    // Leaves out the promotion at the end. Written as i + 1 < size, since size - 1 would wrap
    // round on an empty list.
    for (std::size_t i = 0; i + 1 < rewards.size(); ++i) {
        const Pickable& p = rewards[i];
        if (p.type == ResourceType::GEM)
            EXPECT_TRUE(p.value >= 7 && p.value <= 11);
        else if (p.type == ResourceType::WATER)
            EXPECT_TRUE(p.value >= 7 && p.value <= 19);
        else if (p.type == ResourceType::ENERGY)
            EXPECT_TRUE(p.value >= 9 && p.value <= 29);
        else
            ADD_FAILURE() << "unexpected pickable";
    }
    for (const Pickable& p : rewards) {
        EXPECT_EQ(p.position.x, theirsAt.x);
        EXPECT_EQ(p.position.y, theirsAt.y);
    }

    // Cleared first, so that whatever lies on the field after the next kill must come from that
    // kill.
    RemovePickables();
    Kill(other, robot);  // a robot hit: no rewards for the human
    EXPECT_TRUE(Pickables().empty());

    // The loss is counted under the indexes (1, 5) for this difficulty and level, and is checked
    // as a difference from the value read here.
    const int lossesBefore =
        GameData::Instance()->gameDataValues->numberOfTimesHumanPlayerLostAtThisDifficulty(1, 5);
    Kill(mine, robot);  // the human still holds the base captured above
    EXPECT_FALSE(LevelCompleted::Decision());
    // The pointer theirs died with the first capture, so the base that replaced it is looked up by
    // its cells.
    Kill(BaseAt(30, 30), robot);
    // An ASSERT, because the lines below dereference the decision.
    ASSERT_TRUE(LevelCompleted::Decision());
    EXPECT_FALSE(LevelCompleted::Decision()->humanWon);
    EXPECT_EQ(LevelCompleted::Decision()->winner, Faction::ROBOT);
    EXPECT_FALSE(BattleData::battleIsActive);
    EXPECT_EQ(GameData::Instance()->gameDataValues->numberOfTimesHumanPlayerLostAtThisDifficulty(1, 5),
              lossesBefore + 1);
    ASSERT_NE(BaseAt(30, 30), nullptr);  // the attacker still gets the base
    EXPECT_EQ(BaseAt(30, 30)->baseData->faction, Faction::ROBOT);
}

TEST_F(BuildingTest, AutoSelectionPicksTheHumansBaseNearestTheViewCentre) {
    GameObject* shift = Holder(&NamesHolder::battleScreenHolderForMapShift, "shift");
    BaseScript* near = MakeBase(Faction::ANT, 56, 56);     // at (0, 0)
    BaseScript* far = MakeBase(Faction::ANT, 62, 56);      // at (6, 0)
    BaseScript* enemy = MakeBase(Faction::ROBOT, 60, 56);  // at (4, 0), not the human's
    (void)enemy;
    auto* manager = BuildingAutoSelectionManager::Instance();
    manager->Initiate();
    // At a shift of -5 the view is at 5, which is 1 from far and 5 from near; the enemy at 4 is
    // just as close as far but does not count. At -2.9 near is 2.9 away and far 3.1. With 9.9
    // upwards near is still picked and with 10.1 nothing is, so the reach ends at about 10.
    struct Case {
        engine::Vec3 shift;
        BaseScript* expected;
    };
    // The map moves opposite to the view: a shift of (-5, 0) looks at (5, 0).
    for (const Case& c :
         {Case{{0, 0, 0}, near}, Case{{-5, 0, 0}, far}, Case{{-2.9f, 0, 0}, near}, Case{{-30, 0, 0}, nullptr},
          Case{{0, -9.9f, 0}, near}, Case{{0, -10.1f, 0}, nullptr}}) {
        shift->transform().SetLocalPosition(c.shift);
        Frames(1);
        EXPECT_EQ(BattleData::selectedBuilding.get(), c.expected ? c.expected->gameObject() : nullptr)
            << c.shift.x << "," << c.shift.y;
    }
    // Goes back to a view that has a selection, so that the null after the state change comes from
    // manual control and not from distance.
    shift->transform().SetLocalPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(BattleData::selectedBuilding.get(), near->gameObject());
    BattleData::playerInputState = PlayerInputState::MANUALLY_CONTROLLING_UNIT;
    Frames(1);
    EXPECT_FALSE(BattleData::selectedBuilding.get());
}

TEST_F(BuildingTest, DiscoveryNumbersFillTheFirstGap) {
    BaseScript* a = MakeBase(Faction::ANT, 10, 10);
    BaseScript* b = MakeBase(Faction::ROBOT, 20, 10);
    BaseScript* c = MakeBase(Faction::ROBOT, 30, 10);
    EXPECT_EQ(a->baseData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer, 1);
    EXPECT_EQ(b->baseData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer, 2);
    // Leaves 1, 2 and 4 in use. The next base takes 3, the lowest free number, and not 5, the one
    // after the highest.
    c->baseData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer = 4;
    EXPECT_EQ(MakeBase(Faction::BUG, 40, 10)
                  ->baseData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer,
              3);
}

TEST_F(BuildingTest, SendingUnitsRetargetsFightersAndReportsTheCount) {
    BaseScript* mine = MakeBase(Faction::ANT, 10, 10);
    BaseScript* mine2 = MakeBase(Faction::ANT, 20, 10);
    BaseScript* theirs = MakeBase(Faction::ROBOT, 30, 10);
    // No unit has this base as its home yet, so there is nobody to send and the order answers with
    // a message.
    mine->SendAttackAndDefenceUnitsToThisBuilding(theirs->gameObject());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "no fighting units at this base");

    Unit* f1 = MakeUnit(Faction::ANT);
    Unit* f2 = MakeUnit(Faction::ANT);
    Unit* collector = MakeUnit(Faction::ANT, UnitPurpose::ENERGY_COLLECTOR);
    // Units belong to a base through homeBase, which MakeUnit leaves empty. The collector has the
    // same home but not the fighting purpose, so the count stays at 2.
    for (Unit* u : {f1, f2, collector}) u->homeBase = mine->gameObject();
    mine->SendAttackAndDefenceUnitsToThisBuilding(theirs->gameObject());
    EXPECT_EQ(messages().back(), "units sent to attack: 2");
    EXPECT_EQ(f1->targetEnemyBuilding.get(), theirs->gameObject());
    EXPECT_FALSE(collector->targetEnemyBuilding.get());

    // For a target of the same faction the fighters' homeBase moves to it. Both are still found
    // here, because the attack order set their target and left their home alone.
    mine->SendAttackAndDefenceUnitsToThisBuilding(mine2->gameObject());
    EXPECT_EQ(messages().back(), "units sent to help: 2");
    EXPECT_EQ(f2->homeBase.get(), mine2->gameObject());

    // Has to exist before the call, since it collects what is logged while it lives.
    engine::Log::Capture cap;
    mine->SendAttackAndDefenceUnitsToThisBuilding(nullptr);
    EXPECT_TRUE(cap.Contains("ERROR! target building = null"));
}
