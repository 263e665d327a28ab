/*
 * Tests the computer opponent piece by piece: its three timers, unit production, help for attacked
 * bases, resource cheating, upgrades and attack decisions. Most tests set the battle clock,
 * difficulty, resources and unit counts in the shared BattleData directly, call one static
 * function and compare the result with a table worked out by hand. A few go through
 * EnemyPlayerAI::Update or whole scene frames, to show that the schedule calls those functions in
 * the right order. Random choices are drawn many times and judged by the set of results or by
 * their rate.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/AI/EnemyAttackedBaseHelper.h"
#include "Battle/AI/EnemyCheating.h"
#include "Battle/AI/EnemyPlayerAI.h"
#include "Battle/AI/EnemyUnitProduction.h"
#include "Battle/AI/EnemyUnitSender.h"
#include "Battle/AI/EnemyUpgrades.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Data/BaseStaticData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/UnitStaticData.h"
#include "Scripts/Battle/Items/Buildings/BuildingsFixture.h"

namespace {
using P = UnitPurpose;
using D = Difficulty;
constexpr Faction kHuman = Faction::ANT;
constexpr Faction kEnemy = Faction::ROBOT;
// Index of the slot-count upgrade in levelOfBaseUpgradesArray. Its level decides how many
// production slots a base has opened.
constexpr std::size_t kSlots = static_cast<std::size_t>(BaseUpgradeType::BASE_NUMBER_OF_UNITS);

// The human (ANT) against the opponent (ROBOT). Bases made before 20 s of battle clock have three slots:
// defender, loader and miner for the opponent.
class EnemyPlayerAITest : public BuildingsFixture {
protected:
    void SetUp() override { BuildingsFixture::SetUp(); }
    // Gives a reference to the shared situation, so a test writes straight into what the
    // opponent's code reads.
    static CurrentGameSituation& S() { return *BattleData::currentGameSituation; }
    // Writes all four purposes, OTHER as 0, so that no count from an earlier table row is left
    // behind.
    static void Counts(std::map<P, int32_t>& map, int collectors, int second, int fighters) {
        map[P::ENERGY_COLLECTOR] = collectors;
        map[P::SECOND_RESOURCE_COLLECTOR] = second;
        map[P::ATTACK_AND_DEFENCE] = fighters;
        map[P::OTHER] = 0;
    }
    // Two overloads: with a value it sets the balance, without one it reads it. Both mean the
    // opponent unless a faction is passed.
    static void Resource(ResourceType r, int value, Faction f = kEnemy) {
        BattleData::SetResourceToThisValue(value, r, f);
    }
    static int Resource(ResourceType r, Faction f = kEnemy) { return BattleData::GetResourceValue(r, f); }
    // The live queue, so tests can also clear it. Its entries are slot positions, not unit types:
    // for an opponent's base with three slots, 0 is the defender, 1 the loader and 2 the miner.
    static std::vector<int>& Queue(BaseScript* b) {
        return b->baseData->listOfButtonPositionsThatAreQueuedForProduction;
    }
    // Passing nullptr as home makes a fighter that belongs to no base, which several rules below
    // treat differently from a homed one.
    Unit* Fighter(Faction f, BaseScript* home) {
        Unit* u = MakeUnit(f, P::ATTACK_AND_DEFENCE);
        u->homeBase = home ? home->gameObject() : nullptr;  // a new unit takes the nearest base
        return u;
    }
    // The same two calls, in this order, give a new level its opponent: first a new record, then
    // the start. Since the instance is shared, calling this again inside a loop also clears what
    // the previous case left in the record.
    static EnemyPlayerAI* NewAI() {
        EnemyPlayerAI* ai = EnemyPlayerAI::Instance();
        ai->SetNewDataAtNewLevelCreationAfterFillingBattleDataAndPlacingBases();
        ai->InitiateEnemyAIWhenDataIsFilled();
        return ai;
    }
    // Sets the clock by hand and calls Update directly, so no world time passes: units do not move
    // and bases do not build between two calls.
    static void UpdateAt(EnemyPlayerAI* ai, float clock) {
        BattleData::timeSinceRoundStart = clock;
        ai->Update();
    }
    // Fraction of n attack decisions that were not refused.
    static float AttackRate(int n) {
        int attacks = 0;
        // Each call is a separate random decision, so the result is an estimate that gets closer
        // to the true rate as n grows.
        for (int i = 0; i < n; ++i) attacks += EnemyUnitSender::EnemyRefusesToAttackThisTime() ? 0 : 1;
        return static_cast<float>(attacks) / static_cast<float>(n);
    }
};

// --- schedules --------------------------------------------------------------------------------------

TEST_F(EnemyPlayerAITest, ThreeSchedulesRunOnTheBattleClock) {
    MakeBase(kEnemy, 80, 80);
    MakeBase(kHuman, 30, 30);
    EnemyPlayerAI* ai = NewAI();
    // Each row gives the clock and the three due times expected after that update. The rows share
    // one opponent and build on each other. A step that runs is next due at the clock plus its
    // period: at 1.6 the first timer, due at 1.5, moves to 2.6, while at exactly 1.5 it stays.
    struct Step {
        float clock, t1, t10, t90;
    } steps[] = {
        {0, 0, 0, 10},  // a step runs once the clock has passed its time
        {0.5f, 1.5f, 10.5f, 10},
        {1.5f, 1.5f, 10.5f, 10},
        {1.6f, 2.6f, 10.5f, 10},
        {10.2f, 11.2f, 10.5f, 100.2f},  // the first attack decision at 10 s
        {10.6f, 11.2f, 20.6f, 100.2f},
        {250, 251, 260, 340},  // a long pause runs each step once, not once per missed period
    };
    for (const Step& s : steps) {
        UpdateAt(ai, s.clock);
        EXPECT_FLOAT_EQ(ai->enemyAIData->timer_1_seconds, s.t1) << s.clock;
        EXPECT_FLOAT_EQ(ai->enemyAIData->timer_10_seconds, s.t10) << s.clock;
        EXPECT_FLOAT_EQ(ai->enemyAIData->timer_90_seconds, s.t90) << s.clock;
    }
}

TEST_F(EnemyPlayerAITest, AResumedRecordKeepsItsRhythm) {
    // A record that was saved in mid-battle must go on from its own due times and not start again
    // from zero.
    MakeBase(kEnemy, 80, 80);
    EnemyPlayerAI* ai = EnemyPlayerAI::Instance();
    EnemyAIData saved;
    saved.timer_1_seconds = 300.5f;
    saved.timer_10_seconds = 305;
    saved.timer_90_seconds = 370;
    saved.secondResourceType = ResourceType::ORE;
    // The opponent gets its own copy, so `saved` stays unchanged and can be compared with it
    // afterwards.
    ai->enemyAIData = std::make_shared<EnemyAIData>(saved);
    // NewAI is not used here, because it would also set new data for a level and replace the
    // record under test.
    ai->InitiateEnemyAIWhenDataIsFilled();
    // 300.2 lies before the earliest due time, 300.5, so nothing in the record may change.
    UpdateAt(ai, 300.2f);
    EXPECT_EQ(*ai->enemyAIData, saved);
    UpdateAt(ai, 369.9f);
    EXPECT_FLOAT_EQ(ai->enemyAIData->timer_90_seconds, 370);
    // Now past 370, so the next attack decision is due at 370.1 + 90 = 460.1.
    UpdateAt(ai, 370.1f);
    EXPECT_FLOAT_EQ(ai->enemyAIData->timer_90_seconds, 460.1f);
}

TEST_F(EnemyPlayerAITest, NothingRunsUntilInitiatedInAnActiveBattleAgainstTheComputer) {
    MakeBase(kEnemy, 80, 80);
    // Each row breaks exactly one of the conditions for running and keeps the other three, so a
    // failure points to the condition that is not being checked.
    struct Case {
        const char* what;
        bool initiated, active, destroyed;
        BattleType type;
    } cases[] = {
        {"not initiated", false, true, false, BattleType::PLAYER_VS_AI},
        {"battle not active", true, false, false, BattleType::PLAYER_VS_AI},
        {"turret defence", true, true, false, BattleType::TURRET_DEFENCE},
        {"no base left", true, true, true, BattleType::PLAYER_VS_AI},
    };
    for (const Case& c : cases) {
        // Called for each row so that the flags changed by the previous row do not carry over.
        EnemyPlayerAI* ai = NewAI();
        ai->enemyAIIsInitiated = c.initiated;
        ai->enemyAIData->allAIBasesWereDestroied = c.destroyed;
        BattleData::battleIsActive = c.active;
        BattleData::battleType = c.type;
        Resource(ResourceType::ENERGY, 1000);
        const EnemyAIData before = *ai->enemyAIData;
        // 50 is past the starting due times of all three timers (0, 0 and 10), so any step that
        // got through would show in the record or in the energy.
        UpdateAt(ai, 50);
        EXPECT_EQ(*ai->enemyAIData, before) << c.what;
        EXPECT_EQ(Resource(ResourceType::ENERGY), 1000) << c.what;
    }
}

TEST_F(EnemyPlayerAITest, WithoutABaseItStopsAfterItsFirstSecond) {
    MakeBase(kHuman, 30, 30);
    BattleData::battleType = BattleType::NO_ENEMIES;
    EnemyPlayerAI* ai = NewAI();
    engine::Log::Capture log;
    // Past the first two timers, which start at 0, but not past the third, which starts at 10. The
    // one-second step finds no base and sets the flag; the flag only stops later updates.
    UpdateAt(ai, 0.5f);
    EXPECT_TRUE(ai->enemyAIData->allAIBasesWereDestroied);
    EXPECT_FLOAT_EQ(ai->enemyAIData->timer_10_seconds, 10.5f);  // the rest of that frame ran
    EXPECT_TRUE(log.Contains("Warning! list of bases is empty"));
    const EnemyAIData stopped = *ai->enemyAIData;
    MakeBase(kEnemy, 80, 80);  // a base regained later does not restart it
    // All three timers are long overdue at 200, so an unchanged record shows that Update does
    // nothing once the flag is set.
    UpdateAt(ai, 200);
    EXPECT_EQ(*ai->enemyAIData, stopped);
}

// The component in the scene queues units through the base's slots, paying as the player's tap pays,
// and the base then makes them; disabled, it does nothing.
TEST_F(EnemyPlayerAITest, TheSceneComponentProducesThroughTheBaseQueueAtThePlayersPrice) {
    BaseScript* base = MakeBase(kEnemy, 80, 80);
    MakeBase(kHuman, 30, 30);
    EnemyPlayerAI* ai = NewAI();
    // Enough for ten loaders, so the limit of ten taps ends the order and not the money.
    Resource(ResourceType::ENERGY, 1000);
    const int price = UnitStaticData::GetUnitProductionPrice(UnitType::ROBOT_LOADER, base);
    // Not 0, because a step runs only when the clock is strictly past its due time, and the first
    // two timers start at 0.
    BattleData::timeSinceRoundStart = 0.1f;
    Frames(1);
    // Fewer than five collectors: ten taps on the loader slot, in one second.
    EXPECT_EQ(Queue(base), std::vector<int>(10, 1));
    EXPECT_EQ(Resource(ResourceType::ENERGY), 1000 - 10 * price);
    // Twelve simulated seconds are enough for one loader but not for two, so nine orders stay in
    // the queue. The battle clock stays at 0.1, below the next due time of 1.1.
    for (int i = 0; i < 12 * 60; ++i) Frames(1);  // the clock stands: no new order
    EXPECT_EQ(produced, std::vector<UnitType>{UnitType::ROBOT_LOADER});
    EXPECT_EQ(Queue(base).size(), 9u);

    ai->SetEnabled(false);
    // The one-second timer is overdue at 5, so only the disabled component keeps new orders out.
    BattleData::timeSinceRoundStart = 5;
    Frames(1);
    EXPECT_EQ(Queue(base).size(), 9u);
    EXPECT_EQ(Resource(ResourceType::ENERGY), 1000 - 10 * price);
}

// --- wiring in level creation -----------------------------------------------------------------------

TEST_F(EnemyPlayerAITest, LevelCreationStartsItAndTeardownDisablesIt) {
    MakeBase(kEnemy, 80, 80);
    EnemyPlayerAI* ai = EnemyPlayerAI::Instance();
    BattleData::battleType = BattleType::TURRET_DEFENCE;
    // Set to true first, so that the false expected below must come from StartPlayerAI.
    ai->enemyAIIsInitiated = true;
    BattleLevelCreator::StartPlayerAI();
    EXPECT_FALSE(ai->enemyAIIsInitiated);
    EXPECT_FALSE(ai->enabled());

    for (BattleType type : {BattleType::PLAYER_VS_AI, BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI}) {
        BattleData::battleType = type;
        // An impossible leftover value: comparing with a fresh record then proves that the old one
        // was replaced, not just started again.
        ai->enemyAIData->timer_90_seconds = 999;
        BattleLevelCreator::StartPlayerAI();
        EXPECT_TRUE(ai->enemyAIIsInitiated);
        EXPECT_TRUE(ai->enabled());
        // A new level gives default values except for the second resource, which is ore because
        // the opponent plays the robots.
        EnemyAIData fresh;
        fresh.secondResourceType = ResourceType::ORE;
        EXPECT_EQ(*ai->enemyAIData, fresh);
    }
    BattleLevelCreator::Instance()->DestroyLevel();
    EXPECT_FALSE(ai->enabled());
}

// --- production -------------------------------------------------------------------------------------

TEST_F(EnemyPlayerAITest, DesiredNumbersFollowTheClockAndThePlayersCounts) {
    // The last two rows share a clock and differ only in the player's counts: 20 more collectors
    // raise the wish by 10, 9 more second collectors by 5, and the fighters stay at 43. The
    // fighters listed fit 3 plus one for each 25 seconds, as in 600 / 25 + 3 = 27.
    struct Case {
        float clock;
        int humanCollectors, humanSecond;
        int collectors, second, fighters;
    } cases[] = {
        {0, 0, 0, 1, 1, 3},      {100, 3, 0, 5, 1, 7},     {600, 4, 2, 15, 3, 27},
        {1000, 0, 0, 18, 2, 43}, {1000, 20, 9, 28, 7, 43},
    };
    for (const Case& c : cases) {
        BattleData::timeSinceRoundStart = c.clock;
        Counts(S().humanExistingUnitsNumberByPurposeDictionary, c.humanCollectors, c.humanSecond, 0);
        EXPECT_EQ(EnemyUnitProduction::GetDesiredNumberOfUnitsOfThisPurpose(P::ENERGY_COLLECTOR),
                  c.collectors)
            << c.clock;
        EXPECT_EQ(EnemyUnitProduction::GetDesiredNumberOfUnitsOfThisPurpose(P::SECOND_RESOURCE_COLLECTOR),
                  c.second)
            << c.clock;
        EXPECT_EQ(EnemyUnitProduction::GetDesiredNumberOfUnitsOfThisPurpose(P::ATTACK_AND_DEFENCE),
                  c.fighters)
            << c.clock;
        EXPECT_EQ(EnemyUnitProduction::GetDesiredNumberOfUnitsOfThisPurpose(P::OTHER), 0);
    }
}

TEST_F(EnemyPlayerAITest, ThePurposeNeededMost) {
    // Each purpose is rated by wanted units divided by existing ones, and the highest ratio wins.
    // In the fourth row 15, 3 and 27 are wanted against 20, 1 and 27, giving 0.75, 3 and 1. Having
    // none counts like having one, so 3 wanted fighters against 0 give 3 and not a division by
    // zero.
    struct Case {
        float clock;
        int collectors, second, fighters;
        P expected;
    } cases[] = {
        {600, 4, 0, 0, P::ENERGY_COLLECTOR},             // fewer than five collectors, whatever else lacks
        {0, 5, 0, 0, P::ATTACK_AND_DEFENCE},             // ratios 0.2, 1, 3
        {0, 5, 1, 3, P::SECOND_RESOURCE_COLLECTOR},      // 1 and 1: the earlier purpose keeps a tie
        {600, 20, 1, 27, P::SECOND_RESOURCE_COLLECTOR},  // 0.75, 3, 1
        {600, 5, 3, 27, P::ENERGY_COLLECTOR},            // 3, 1, 1
    };
    Counts(S().humanExistingUnitsNumberByPurposeDictionary, 4, 2, 0);
    for (const Case& c : cases) {
        BattleData::timeSinceRoundStart = c.clock;
        Counts(S().enemyAIExistingUnitsNumberByPurposeDictionary, c.collectors, c.second, c.fighters);
        EXPECT_EQ(EnemyUnitProduction::GetUnitPurposeThatIsNeededMost(), c.expected)
            << c.clock << " " << c.collectors << " " << c.second << " " << c.fighters;
    }
}

TEST_F(EnemyPlayerAITest, ALosingOpponentAsksForCollectorsSevenTimesInTen) {
    BattleData::timeSinceRoundStart = 600;
    Counts(S().humanExistingUnitsNumberByPurposeDictionary, 4, 2, 0);
    // Ten collectors keep the rule for fewer than five out of the way, so the ratios or the random
    // draw must decide.
    Counts(S().enemyAIExistingUnitsNumberByPurposeDictionary, 10, 3, 5);  // wants 15: 12 > 10
    int collectors = 0;
    // The order of the two values matters: the count starts again for each, and the check after
    // the loop reads the one left by the last value, HUMAN_PLAYER_IS_WINNING.
    for (WhoIsWinning w : {WhoIsWinning::NOONE_IS_WINNING, WhoIsWinning::HUMAN_PLAYER_IS_WINNING}) {
        S().whoIsWinning = w;
        collectors = 0;
        for (int i = 0; i < 2000; ++i)
            collectors +=
                EnemyUnitProduction::GetUnitPurposeThatIsNeededMost() == P::ENERGY_COLLECTOR ? 1 : 0;
        if (w == WhoIsWinning::NOONE_IS_WINNING) {
            EXPECT_EQ(collectors, 0);
        }  // fighters: 5.4 against 1.5
    }
    // Over 2000 draws the standard deviation of a 0.7 share is about 0.01, so 0.04 allows about
    // four of them.
    EXPECT_NEAR(collectors / 2000.f, 0.7f, 0.04f);
}

TEST_F(EnemyPlayerAITest, QueuingTapsTheFirstSlotOfThePurposeTenTimesWhileItCanPay) {
    BaseScript* base = MakeBase(kEnemy, 80, 80);
    const int loader = UnitStaticData::GetUnitProductionPrice(UnitType::ROBOT_LOADER, base);
    // The second row holds three and a half loader prices: three taps are paid, the fourth is
    // refused, and half a price stays unspent.
    struct Case {
        int energy;
        P purpose;
        std::vector<int> queue;
    } cases[] = {
        {1000, P::ENERGY_COLLECTOR, std::vector<int>(10, 1)},
        {3 * loader + loader / 2, P::ENERGY_COLLECTOR, {1, 1, 1}},
        {1000, P::OTHER, {}},  // no slot makes it
        {0, P::ATTACK_AND_DEFENCE, {}},
    };
    for (const Case& c : cases) {
        Queue(base).clear();
        Resource(ResourceType::ENERGY, c.energy);
        EnemyUnitProduction::ProduceUnitsOfThisPurposeInThisBase(base, c.purpose);
        EXPECT_EQ(Queue(base), c.queue) << c.energy << " " << ToString(c.purpose);
    }
    // Only slots the base has opened count: with one slot, the miner in slot 2 is out of reach.
    Queue(base).clear();
    // The level alone does not close the slots; the update call that follows works out the base's
    // parameters from it. Energy is filled up again so that a lack of money cannot explain the
    // empty queue.
    base->baseData->levelOfBaseUpgradesArray[kSlots] = 0;
    base->UpdateBaseParametersAccordingToUpgradeLevels();
    Resource(ResourceType::ENERGY, 1000);
    EnemyUnitProduction::ProduceUnitsOfThisPurposeInThisBase(base, P::SECOND_RESOURCE_COLLECTOR);
    EXPECT_TRUE(Queue(base).empty());

    engine::Log::Capture log;
    EnemyUnitProduction::ProduceUnitsOfThisPurposeInThisBase(nullptr, P::ENERGY_COLLECTOR);
    EXPECT_TRUE(log.Contains("ERROR! trying to produce unit in null base ENERGY_COLLECTOR"));
    BaseScript* human = MakeBase(kHuman, 30, 30);
    // The player could pay for the unit, so the empty queue and the untouched balance come from
    // the refusal of a base that is not the opponent's.
    Resource(ResourceType::ENERGY, 1000, kHuman);
    EnemyUnitProduction::ProduceUnitsOfThisPurposeInThisBase(human, P::ATTACK_AND_DEFENCE);
    EXPECT_TRUE(log.Contains("ERROR! trying to produce unit in a wrong base ATTACK_AND_DEFENCE"));
    EXPECT_TRUE(Queue(human).empty());
    EXPECT_EQ(Resource(ResourceType::ENERGY, kHuman), 1000);
}

TEST_F(EnemyPlayerAITest, ABesiegedBaseGetsFightersAfterTheFirstHalfMinute) {
    BaseScript* a = MakeBase(kEnemy, 80, 80);
    BaseScript* b = MakeBase(kEnemy, 90, 80);
    BaseScript* c = MakeBase(kEnemy, 100, 80);
    // An attack counts as recent below 15 seconds, so 14 is in and 15 is out. That is why c is
    // passed over although its health is by far the lowest.
    a->baseData->timeSinceLastAttackOnThisItem = 5;
    b->baseData->timeSinceLastAttackOnThisItem = 14;
    c->baseData->timeSinceLastAttackOnThisItem = 15;  // too long ago
    a->baseData->currentHealth = 100;
    b->baseData->currentHealth = 100;  // not strictly lower: a keeps it
    c->baseData->currentHealth = 10;
    EXPECT_EQ(EnemyUnitProduction::FindAttackedBaseWithLowestHealth(), a);
    b->baseData->currentHealth = 99;
    EXPECT_EQ(EnemyUnitProduction::FindAttackedBaseWithLowestHealth(), b);

    Resource(ResourceType::ENERGY, 1000);
    // The siege rule needs more than 30 seconds on the clock. At 31 it comes before the rule that
    // asks for collectors while there are fewer than five.
    BattleData::timeSinceRoundStart = 31;  // no collectors at all, still fighters
    EnemyUnitProduction::ProduceUnitsDependingOnCurrentSituation();
    EXPECT_EQ(Queue(b), std::vector<int>(10, 0));
    EXPECT_TRUE(Queue(a).empty() && Queue(c).empty());

    Queue(b).clear();
    BattleData::timeSinceRoundStart = 30;  // the needs rule: collectors, in one random base
    EnemyUnitProduction::ProduceUnitsDependingOnCurrentSituation();
    // The base is drawn at random, so the three queues are joined: ten loader orders in total,
    // whichever base received them.
    std::vector<int> all;
    for (BaseScript* x : {a, b, c}) all.insert(all.end(), Queue(x).begin(), Queue(x).end());
    EXPECT_EQ(all, std::vector<int>(10, 1));
}

// --- help for a base under attack -------------------------------------------------------------------

TEST_F(EnemyPlayerAITest, OnHardFightersAreCalledHomeToAHitBaseOnceInNinetySeconds) {
    BaseScript* a = MakeBase(kEnemy, 80, 80);
    BaseScript* b = MakeBase(kEnemy, 90, 80);
    // Two fighters should follow the call. The other three units must stay as they are: one has no
    // home, one is a collector and one belongs to the player.
    std::vector<Unit*> homed{Fighter(kEnemy, a), Fighter(kEnemy, a)};
    Unit* free = Fighter(kEnemy, nullptr);
    Unit* collector = MakeUnit(kEnemy, P::ENERGY_COLLECTOR);
    collector->homeBase = a->gameObject();
    Unit* human = Fighter(kHuman, a);
    auto homes = [&](BaseScript* expected) {
        for (Unit* u : homed) EXPECT_EQ(u->homeBase.get(), expected->gameObject());
    };
    a->baseData->timeSinceLastAttackOnThisItem = 100;
    b->baseData->timeSinceLastAttackOnThisItem = 2;

    // On medium nothing moves, although b was hit only 2 seconds ago.
    BattleData::difficulty = D::MEDIUM;
    BattleData::timeSinceRoundStart = 200;
    EnemyAttackedBaseHelper::SendUnitsToHelpAttackedBaseIfNeeded();
    homes(a);

    BattleData::difficulty = D::HARD;
    // Base a was last hit 100 seconds ago and b 2 seconds ago, so b is the one that gets help.
    EnemyAttackedBaseHelper::SendUnitsToHelpAttackedBaseIfNeeded();
    homes(b);
    EXPECT_EQ(free->homeBase.get(), nullptr);
    EXPECT_EQ(collector->homeBase.get(), a->gameObject());
    EXPECT_EQ(human->homeBase.get(), a->gameObject());
    EXPECT_FLOAT_EQ(EnemyAttackedBaseHelper::lastTimeTheUnitsWereSentToHelpSomeBase, 200);

    // Both hit now: the first in list order, but only once ninety seconds have passed.
    a->baseData->timeSinceLastAttackOnThisItem = 1;
    // 290 - 200 is exactly 90, which is not yet enough; at 290.5 the next call goes through.
    BattleData::timeSinceRoundStart = 290;
    EnemyAttackedBaseHelper::SendUnitsToHelpAttackedBaseIfNeeded();
    homes(b);
    BattleData::timeSinceRoundStart = 290.5f;
    EnemyAttackedBaseHelper::SendUnitsToHelpAttackedBaseIfNeeded();
    homes(a);
}

// --- cheating ---------------------------------------------------------------------------------------

TEST_F(EnemyPlayerAITest, CheatingLimitsAndAmounts) {
    using R = ResourceType;
    // Each row fixes difficulty, level and clock and lists both limits and all four amounts. On
    // level 0 the easy opponent may be slowed 60 times and helped 7 times, the hard one 9 and 30
    // times. In the first row the gift of 18 is multiplied by 600 / 180 and becomes 60; at 100
    // seconds it is still 18.
    struct Case {
        D difficulty;
        int level;
        float clock;
        int takeLimit, giveLimit;
        int takeEnergy, takeSecond, giveEnergy, giveSecond;
    } cases[] = {
        {D::MEDIUM, 0, 600, 30, 10, 75, 15, 60, 3},  // the gift of 18 grows by 600 / 180
        {D::VERY_HARD, 0, 100, 30, 10, 30, 6, 18, 1}, {D::EASY, 0, 300, 60, 7, 52, 10, 11, 0},
        {D::HARD, 0, 100, 9, 30, 21, 4, 45, 4},       {D::MEDIUM, 21, 100, 46, 16, 30, 6, 18, 1},
        {D::HARD, 22, 100, 13, 46, 14, 2, 165, 67},   {D::EASY, 99, 480, 216, 25, 56, 10, 69, 26},
    };
    for (const Case& c : cases) {
        BattleData::difficulty = c.difficulty;
        BattleData::currentLevelID = c.level;
        BattleData::timeSinceRoundStart = c.clock;
        const std::string at = ToString(c.difficulty) + " level " + std::to_string(c.level);
        EXPECT_EQ(EnemyCheating::GetMaxNumberOfTimesResourcesCanBeTakenAway(), c.takeLimit) << at;
        EXPECT_EQ(EnemyCheating::GetMaxNumberOfTimesResourcesCanBeGiven(), c.giveLimit) << at;
        EXPECT_EQ(EnemyCheating::GetAmountOfResourceToTakeAway(R::ENERGY), c.takeEnergy) << at;
        EXPECT_EQ(EnemyCheating::GetAmountOfResourceToTakeAway(R::ORE), c.takeSecond) << at;
        // Ore and water are the second resources of the two sides, so they share one amount. Gems
        // are never part of a gift.
        EXPECT_EQ(EnemyCheating::GetAmountOfResourceToTakeAway(R::WATER), c.takeSecond) << at;
        EXPECT_EQ(EnemyCheating::GetAmountOfResourceToGive(R::ENERGY), c.giveEnergy) << at;
        EXPECT_EQ(EnemyCheating::GetAmountOfResourceToGive(R::ORE), c.giveSecond) << at;
        EXPECT_EQ(EnemyCheating::GetAmountOfResourceToGive(R::GEM), 0) << at;
    }
}

TEST_F(EnemyPlayerAITest, CheatingTakesFromAWinnerAndGivesToALoserOnlyInTheMidgame) {
    using R = ResourceType;
    using W = WhoIsWinning;
    BattleData::difficulty = D::MEDIUM;
    BattleData::currentLevelID = 0;
    BattleData::timeSinceRoundStart = 600;  // take 75 and 15, give 60 and 3; limits 30 and 10
    // The rows sit on both sides of each border. Taking is allowed with more than -100 energy, so
    // -99 drops to -174 and -100 is left alone. Giving needs less energy than the gift itself: 59
    // becomes 119, while 60 gets nothing. Balances may go below zero, as in 10 - 15 = -5 ore.
    struct Case {
        const char* what;
        GameStage stage;
        W winner;
        int energy, ore, taken, given;
        int energyAfter, oreAfter, takenAfter, givenAfter;
    } cases[] = {
        {"winner", GameStage::MIDGAME, W::ENEMY_AI_IS_WINNING, 100, 10, 0, 0, 25, -5, 1, 0},
        {"winner at the limit", GameStage::MIDGAME, W::ENEMY_AI_IS_WINNING, 100, 10, 30, 0, 100, 10, 30, 0},
        {"winner at -99", GameStage::MIDGAME, W::ENEMY_AI_IS_WINNING, -99, 0, 0, 0, -174, -15, 1, 0},
        {"winner deep in debt", GameStage::MIDGAME, W::ENEMY_AI_IS_WINNING, -100, 0, 0, 0, -100, 0, 0, 0},
        {"winner in the opening", GameStage::OPENING, W::ENEMY_AI_IS_WINNING, 100, 10, 0, 0, 100, 10, 0, 0},
        {"loser", GameStage::MIDGAME, W::HUMAN_PLAYER_IS_WINNING, 59, 0, 0, 0, 119, 3, 0, 1},
        {"loser with 60", GameStage::MIDGAME, W::HUMAN_PLAYER_IS_WINNING, 60, 0, 0, 0, 60, 0, 0, 0},
        {"loser at the limit", GameStage::MIDGAME, W::HUMAN_PLAYER_IS_WINNING, 0, 0, 0, 10, 0, 0, 0, 10},
        {"loser in the endgame", GameStage::ENDGAME, W::HUMAN_PLAYER_IS_WINNING, 0, 0, 0, 0, 0, 0, 0, 0},
        {"nobody", GameStage::MIDGAME, W::NOONE_IS_WINNING, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Clears the running sums of the previous row; without it the totals checked below would
        // add up from row to row.
        S().SetAndNullifyDataAtStart();
        S().gameStage = c.stage;
        S().whoIsWinning = c.winner;
        Resource(R::ENERGY, c.energy);
        Resource(R::ORE, c.ore);
        EnemyAIData data;
        data.secondResourceType = R::ORE;
        data.numberOtTimesEnemyWasSlowedDownByTakingAwayResources = c.taken;
        data.numberOtTimesEnemyWasHelpedByResources = c.given;
        EnemyCheating::CheatDependingOnWhoIsWinning(data);
        EXPECT_EQ(Resource(R::ENERGY), c.energyAfter) << c.what;
        EXPECT_EQ(Resource(R::ORE), c.oreAfter) << c.what;
        EXPECT_EQ(data.numberOtTimesEnemyWasSlowedDownByTakingAwayResources, c.takenAfter) << c.what;
        EXPECT_EQ(data.numberOtTimesEnemyWasHelpedByResources, c.givenAfter) << c.what;
        const bool took = c.takenAfter > c.taken, gave = c.givenAfter > c.given;
        // Despite their names both sums include the second resource: 75 + 15 = 90, written as a
        // negative number, and 60 + 3 = 63.
        EXPECT_EQ(S().sumOfAllEnergyThatWasTakenFromEnemyAI, took ? -90 : 0) << c.what;
        EXPECT_EQ(S().sumOfALLEnergyThatEnemyAIWasGivenAsHelp, gave ? 63 : 0) << c.what;
        EXPECT_EQ(Resource(R::WATER), 0) << c.what;  // the robots' second resource only
    }
}

// Who is winning comes from the game situation the schedule refreshes: three bases against one is a
// winner by bases, and in the midgame the ten-second step takes from it.
TEST_F(EnemyPlayerAITest, TheScheduleCheatsByTheSituationItRefreshes) {
    for (int i = 0; i < 3; ++i) MakeBase(kEnemy, 70 + 10 * i, 80);
    MakeBase(kHuman, 30, 30);
    BattleData::difficulty = D::MEDIUM;
    EnemyPlayerAI* ai = NewAI();
    Resource(ResourceType::ENERGY, 0);  // nothing to spend on units or upgrades
    // One update at 400 runs all three steps. The situation must be refreshed before the cheating
    // step reads it, or that step would not yet know who is winning or that the midgame has begun.
    UpdateAt(ai, 400);
    EXPECT_EQ(S().whoIsWinning, WhoIsWinning::ENEMY_AI_IS_WINNING);
    EXPECT_EQ(S().gameStage, GameStage::MIDGAME);
    // Read at the same clock as the update, because the amount depends on the battle time.
    // Starting from 0 energy, the balance ends at minus this amount.
    const int taken = EnemyCheating::GetAmountOfResourceToTakeAway(ResourceType::ENERGY);
    EXPECT_EQ(Resource(ResourceType::ENERGY), -taken);
    EXPECT_EQ(ai->enemyAIData->numberOtTimesEnemyWasSlowedDownByTakingAwayResources, 1);
}

// --- upgrades ---------------------------------------------------------------------------------------

TEST_F(EnemyPlayerAITest, BaseUpgradesArePaidInTheSecondResourceAtTheTablePrice) {
    BaseScript* base = MakeBase(kEnemy, 80, 80);
    using K = BaseUpgradeType;
    // The rows test the top level of two upgrades and the exact price: 19 ore is too little for
    // the first speed level and 20 is enough.
    struct Case {
        K kind;
        int level, ore;
        bool bought;
    } cases[] = {
        {K::BASE_HP, 6, 1000, true},
        {K::BASE_HP, 7, 100000, false},  // at the top
        {K::BASE_PRODUCTION_SPEED, 0, 19, false},
        {K::BASE_PRODUCTION_SPEED, 0, 20, true},
        {K::BASE_NUMBER_OF_UNITS, 2, 120, true},
        {K::BASE_NUMBER_OF_UNITS, 3, 1000, false},
    };
    for (const Case& c : cases) {
        const auto k = static_cast<std::size_t>(c.kind);
        // All three levels go back to 0 before one is set, then the derived values are worked out
        // again, so no row depends on the one before it.
        base->baseData->levelOfBaseUpgradesArray = {0, 0, 0};
        base->baseData->levelOfBaseUpgradesArray[k] = c.level;
        base->UpdateBaseParametersAccordingToUpgradeLevels();
        Resource(ResourceType::ORE, c.ore);
        Resource(ResourceType::ENERGY, 100000);
        // Nothing is charged for a refused purchase. The price is looked up only for a purchase
        // that should succeed, so the table is not asked for a level above the top.
        const int price = c.bought ? BaseStaticData::currencyToUpgradeBaseUpgradeType(k, c.level) : 0;
        EXPECT_EQ(EnemyUpgrades::TryToUpgradeThisBase(base, c.kind), c.bought) << ToString(c.kind) << c.level;
        EXPECT_EQ(base->baseData->levelOfBaseUpgradesArray[k], c.level + (c.bought ? 1 : 0));
        EXPECT_EQ(Resource(ResourceType::ORE), c.ore - price);
        EXPECT_EQ(Resource(ResourceType::ENERGY), 100000);
        // Read again after the attempt. The checks below show that a purchase also updates the
        // value the base works with, not just the stored level.
        const int level = base->baseData->levelOfBaseUpgradesArray[k];
        const float value = BaseStaticData::BaseUpgradeCharacteristics(k, level);
        if (c.kind == K::BASE_HP) {
            EXPECT_EQ(base->baseData->maxHealth, static_cast<int>(value));
        }
        if (c.kind == K::BASE_PRODUCTION_SPEED) {
            EXPECT_FLOAT_EQ(base->unitsPerSecond, value);
        }
        if (c.kind == K::BASE_NUMBER_OF_UNITS) {
            EXPECT_EQ(base->baseData->maxNumberOfButtons, static_cast<int>(value));
        }
    }
}

TEST_F(EnemyPlayerAITest, BasesWithOneSlotBuyTheirSecondFirst) {
    // The clock must be set before the bases are made, because it decides how many slots a new
    // base starts with.
    BattleData::timeSinceRoundStart = 30;  // bases taken later start with one slot
    BaseScript* a = MakeBase(kEnemy, 80, 80);
    BaseScript* b = MakeBase(kEnemy, 90, 80);
    BaseScript* human = MakeBase(kHuman, 30, 30);
    Resource(ResourceType::ORE, 15);
    // The player has enough water for the same upgrade, so an unchanged level shows that the
    // player's bases are skipped.
    Resource(ResourceType::WATER, 100, kHuman);
    EnemyUpgrades::UpgradeNumberOfUnitsInBasesWithoutUpgrades();
    EXPECT_EQ(a->baseData->maxNumberOfButtons, 2);
    EXPECT_EQ(b->baseData->maxNumberOfButtons, 1);  // 5 left, the price is 10
    EXPECT_EQ(human->baseData->levelOfBaseUpgradesArray[kSlots], 0);
    EXPECT_EQ(Resource(ResourceType::ORE), 5);
    EXPECT_EQ(Resource(ResourceType::WATER, kHuman), 100);
}

TEST_F(EnemyPlayerAITest, PurposeUpgradesRaiseTheOpponentsLevelAndItsUnits) {
    BaseScript* base = MakeBase(kEnemy, 80, 80);
    Unit* fighter = Fighter(kEnemy, base);
    // Read before the purchase, to show that a unit already on the field changes at once and not
    // only units made later.
    const int health = fighter->unitData->maxHealth;
    Resource(ResourceType::ORE, 59);
    EXPECT_TRUE(EnemyUpgrades::TryToUpgradeThisUnitPurpose(P::ATTACK_AND_DEFENCE));   // 10
    EXPECT_FALSE(EnemyUpgrades::TryToUpgradeThisUnitPurpose(P::ATTACK_AND_DEFENCE));  // 50 > 49
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(P::ATTACK_AND_DEFENCE, kEnemy), 1);
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(P::ATTACK_AND_DEFENCE, kHuman), 0);
    EXPECT_EQ(Resource(ResourceType::ORE), 49);
    EXPECT_NE(fighter->unitData->maxHealth, health);

    // Written directly into the array to reach the top without buying. With plenty of ore left,
    // only the level limit can refuse.
    BattleData::enemyUnitPurposeLevel[static_cast<std::size_t>(P::ENERGY_COLLECTOR)] = 4;  // the top
    Resource(ResourceType::ORE, 100000);
    EXPECT_FALSE(EnemyUpgrades::TryToUpgradeThisUnitPurpose(P::ENERGY_COLLECTOR));
    EXPECT_EQ(Resource(ResourceType::ORE), 100000);
}

// Every ten seconds of a long battle with a rich opponent: what it spends is exactly the table prices of
// the levels it gained.
TEST_F(EnemyPlayerAITest, TheTenSecondStepSpendsTheTablePricesOfWhatItBuys) {
    BaseScript* a = MakeBase(kEnemy, 80, 80);
    BaseScript* b = MakeBase(kEnemy, 90, 80);
    EnemyPlayerAI* ai = NewAI();
    const int start = 100000;
    Resource(ResourceType::ORE, start);
    // Calls the step directly, forty times without moving the clock, so the purchases do not
    // depend on the timers.
    for (int i = 0; i < 40; ++i) ai->DoEveryTenSeconds();
    int spent = 0;
    for (BaseScript* base : {a, b})
        for (std::size_t k = 0; k < 3; ++k)
            for (int n = k == kSlots ? 2 : 0; n < base->baseData->levelOfBaseUpgradesArray[k]; ++n)
                spent += BaseStaticData::currencyToUpgradeBaseUpgradeType(k, n);
    int purposeLevels = 0;
    for (P p : {P::ENERGY_COLLECTOR, P::SECOND_RESOURCE_COLLECTOR, P::ATTACK_AND_DEFENCE})
        for (int n = 0; n < BattleData::GetUnitPurposeLevel(p, kEnemy); ++n, ++purposeLevels)
            spent += UnitStaticData::purposeUpgradePriceArray(static_cast<std::size_t>(p), n);
    EXPECT_EQ(start - Resource(ResourceType::ORE), spent);
    // Collectors stop at level 4 in the test above, so more than four levels in total means
    // another purpose was raised as well.
    EXPECT_GT(purposeLevels, 4);
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(P::OTHER, kEnemy), 0);
}

TEST_F(EnemyPlayerAITest, MutationsComeFromEarlierLevelsRewards) {
    const int defender = static_cast<int>(UnitType::ANT_DEFENDER);
    // Defenders have a set of their own because mutation 1 is not offered to them; on level 1 that
    // leaves them with 0 only.
    struct Case {
        int level;
        D difficulty;
        std::set<int> allowed, allowedForDefenders;
    } cases[] = {
        {0, D::MEDIUM, {0}, {0}},         // nothing rewarded before the first level
        {1, D::MEDIUM, {1}, {0}},         // level 0 rewards a first mutation; no berserker defenders
        {3, D::HARD, {1, 2}, {0, 2}},     // level 2 rewards a second one
        {99, D::MEDIUM, {1, 2}, {0, 2}},  // the sandbox comes after every level
        {3, D::EASY, {0}, {0}},
    };
    for (const Case& c : cases) {
        BattleData::currentLevelID = c.level;
        BattleData::difficulty = c.difficulty;
        std::set<int> seen;
        for (int draw = 0; draw < 20; ++draw) {
            EnemyUpgrades::ChooseAvailableUnitMutationsAtLevelStart();
            // ASSERT, because the loop below uses every unit type as an index into this list.
            ASSERT_EQ(BattleData::enemyUnitMutatuion.size(), static_cast<std::size_t>(EnumCount<UnitType>));
            for (int t = 0; t < EnumCount<UnitType>; ++t) {
                const int m = BattleData::enemyUnitMutatuion[static_cast<std::size_t>(t)];
                EXPECT_TRUE((t == defender ? c.allowedForDefenders : c.allowed).count(m))
                    << c.level << " " << t;
                // Defenders are left out so that their smaller set does not add a 0 to the values
                // compared below. That comparison also requires every allowed mutation to turn up,
                // which 20 draws over all unit types make practically certain.
                if (t != defender) seen.insert(m);
            }
        }
        EXPECT_EQ(seen, c.allowed) << c.level;
    }
}

// --- attacks ----------------------------------------------------------------------------------------

TEST_F(EnemyPlayerAITest, RefusalsByWhoIsWinningDifficultyAndLevel) {
    using W = WhoIsWinning;
    MakeBase(kHuman, 30, 30);
    BaseScript* second = MakeBase(kHuman, 30, 50);
    // One loss is stored for hard on level 5. It should count only while the player has a single
    // base left, so with two bases the same level still gives 0.8.
    GameData::LoadedValues()->numberOfTimesHumanPlayerLostAtThisDifficulty(static_cast<int>(D::HARD), 5) = 1;
    // Each reason to refuse is a separate draw, so the chances to attack are multiplied. Medium
    // while winning on level 5 gives 0.6 x 0.7 = 0.42, and easy while winning on level 0 gives 0.4
    // x 0.1 x 0.7 = 0.028.
    struct Case {
        D difficulty;
        int level;
        W winner;
        bool oneHumanBase;
        float attackRate;
    } cases[] = {
        {D::HARD, 5, W::NOONE_IS_WINNING, false, 1},  // hard refuses only while it is winning
        {D::HARD, 0, W::HUMAN_PLAYER_IS_WINNING, true, 1},
        {D::MEDIUM, 5, W::NOONE_IS_WINNING, false, 0.7f},
        {D::VERY_HARD, 5, W::HUMAN_PLAYER_IS_WINNING, false, 0.7f},
        {D::EASY, 5, W::ENEMY_AI_IS_WINNING, false, 0.4f * 0.7f},
        {D::MEDIUM, 5, W::ENEMY_AI_IS_WINNING, false, 0.6f * 0.7f},
        {D::HARD, 5, W::ENEMY_AI_IS_WINNING, false, 0.8f},
        {D::HARD, 5, W::ENEMY_AI_IS_WINNING, true, 0.8f * 0.3f},   // the player lost this level once
        {D::HARD, 0, W::ENEMY_AI_IS_WINNING, false, 0.8f * 0.1f},  // level 0: at most one in ten
        {D::EASY, 0, W::ENEMY_AI_IS_WINNING, false, 0.4f * 0.1f * 0.7f},
    };
    for (const Case& c : cases) {
        // Handing the second base to the bugs is what leaves the player with one; the other rows
        // give it back.
        second->baseData->faction = c.oneHumanBase ? Faction::BUG : kHuman;
        BattleData::difficulty = c.difficulty;
        BattleData::currentLevelID = c.level;
        BattleData::timeSinceRoundStart = 100;
        S().whoIsWinning = c.winner;
        const float rate = AttackRate(4000);
        // With 4000 draws the standard deviation is at most about 0.008, so 0.025 covers about
        // three of them. A rate of 1 has no spread and is checked exactly.
        EXPECT_NEAR(rate, c.attackRate, 0.025f)
            << ToString(c.difficulty) << " level " << c.level << " " << ToString(c.winner);
        if (c.attackRate == 1) {
            EXPECT_EQ(rate, 1.f);
        }
    }
}

TEST_F(EnemyPlayerAITest, TargetsByBattleTime) {
    BaseScript* human = MakeBase(kHuman, 30, 30);
    BaseScript* bugs = MakeBase(Faction::BUG, 50, 50);
    MakeBase(kEnemy, 80, 80);
    // A nullptr in the set means that no target was chosen. The opponent's own base is in none of
    // the sets.
    struct Case {
        float clock;
        D difficulty;
        std::set<BaseScript*> targets;
    } cases[] = {
        {60, D::VERY_HARD, {human}},
        {300, D::VERY_HARD, {human, bugs}},
        {480, D::VERY_HARD, {nullptr}},  // from eight minutes on the hardest level never attacks
        {480, D::EASY, {human, bugs}},   // bugs: the most defenders, all 0, is the last base
    };
    for (const Case& c : cases) {
        BattleData::timeSinceRoundStart = c.clock;
        BattleData::difficulty = c.difficulty;
        std::set<BaseScript*> seen;
        // Sixty draws, so that each possible target turns up; comparing whole sets then catches
        // both a missing and an unexpected one.
        for (int i = 0; i < 60; ++i) seen.insert(EnemyUnitSender::ChooseTargetBase());
        EXPECT_EQ(seen, c.targets) << c.clock;
    }
}

TEST_F(EnemyPlayerAITest, TheFourSearchesOverHostileBases) {
    BaseScript* a = MakeBase(kHuman, 30, 30);
    BaseScript* b = MakeBase(kHuman, 30, 50);
    BaseScript* bugs = MakeBase(Faction::BUG, 50, 50);
    MakeBase(kEnemy, 80, 80);
    // With 100 as full health the numbers set below read as percentages: the border of 0.6 for a
    // damaged base lies at 60.
    for (BaseScript* x : {a, b, bugs}) x->baseData->maxHealth = x->baseData->currentHealth = 100;
    EXPECT_EQ(EnemyUnitSender::GetHostileBaseWithMostDefenders(), bugs);  // all 0: the last
    EXPECT_EQ(EnemyUnitSender::GetHostileBaseWithFewestDefenders(), a);   // all 0: the first
    EXPECT_EQ(EnemyUnitSender::GetMostDamagedHostileBase(), nullptr);     // none below 0.6
    EXPECT_EQ(EnemyUnitSender::GetHostileBaseWithLeastHealth(), a);

    // Leaves two defenders each at a and b and one at the bugs' base, where the collector added
    // afterwards does not count.
    for (int i = 0; i < 2; ++i) {
        Fighter(kHuman, a);
        Fighter(kHuman, b);
    }
    Fighter(kHuman, bugs);
    MakeUnit(kHuman, P::ENERGY_COLLECTOR)->homeBase = bugs->gameObject();  // not a defender
    EXPECT_EQ(EnemyUnitSender::GetNumberOfDefendersOfThisBase(a), 2);
    EXPECT_EQ(EnemyUnitSender::GetHostileBaseWithMostDefenders(), b);  // a tie goes to the later
    EXPECT_EQ(EnemyUnitSender::GetHostileBaseWithFewestDefenders(), bugs);
    a->baseData->currentHealth = 50;
    b->baseData->currentHealth = 50;
    bugs->baseData->currentHealth = 59;
    EXPECT_EQ(EnemyUnitSender::GetMostDamagedHostileBase(), a);  // the earlier keeps a tie
    EXPECT_EQ(EnemyUnitSender::GetHostileBaseWithLeastHealth(), a);
    // 49 is strictly below the 50 of a and b, so the last base in the list now wins.
    bugs->baseData->currentHealth = 49;
    EXPECT_EQ(EnemyUnitSender::GetMostDamagedHostileBase(), bugs);

    // Enough fighters: the defenders x 1.3 below the opponent's fighters.
    Fighter(kEnemy, nullptr);
    Fighter(kEnemy, nullptr);
    EXPECT_FALSE(EnemyUnitSender::EnemyHasEnoughFightersToAttackThisBase(a));  // 2.6 against 2
    Fighter(kEnemy, nullptr);
    EXPECT_TRUE(EnemyUnitSender::EnemyHasEnoughFightersToAttackThisBase(a));  // against 3

    // The megaphone, on any base of any side, draws every search.
    BaseScript* own = BaseAt(80, 80);
    own->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE;
    // At 60 seconds the choice is normally limited to the player's bases, so getting the
    // opponent's own base shows that the megaphone comes first.
    BattleData::timeSinceRoundStart = 60;
    EXPECT_EQ(EnemyUnitSender::ChooseTargetBase(), own);
    EXPECT_EQ(EnemyUnitSender::GetHostileBaseWithMostDefenders(), own);
    EXPECT_EQ(EnemyUnitSender::GetMostDamagedHostileBase(), own);
    EXPECT_EQ(EnemyUnitSender::GetHostileBaseWithLeastHealth(), own);
    EXPECT_EQ(EnemyUnitSender::GetHostileBaseWithFewestDefenders(), own);
}

TEST_F(EnemyPlayerAITest, AFewerDefendedBaseIsAttackedOnHardOnlyWithEnoughFighters) {
    BaseScript* human = MakeBase(kHuman, 30, 30);
    MakeBase(kEnemy, 80, 80);
    BattleData::difficulty = D::HARD;
    BattleData::timeSinceRoundStart = 500;
    // Three defenders need more than 3 x 1.3 = 3.9 fighters. The opponent has none yet, so the
    // search for the fewest defenders ends in nullptr about half the time.
    for (int i = 0; i < 3; ++i) Fighter(kHuman, human);
    std::set<BaseScript*> seen;
    for (int i = 0; i < 200; ++i) seen.insert(EnemyUnitSender::ChooseTargetBaseDependingOnDifficulty());
    // No bug base: half the time the least health (the one base), half the fewest defenders, refused.
    EXPECT_EQ(seen, (std::set<BaseScript*>{human, nullptr}));
    // Four is just above 3.9, so both ways of choosing now end at the same base.
    for (int i = 0; i < 4; ++i) Fighter(kEnemy, nullptr);
    seen.clear();
    for (int i = 0; i < 200; ++i) seen.insert(EnemyUnitSender::ChooseTargetBaseDependingOnDifficulty());
    EXPECT_EQ(seen, std::set<BaseScript*>{human});
}

TEST_F(EnemyPlayerAITest, TheCamouflagedBaseHidesOnlyAmongOthers) {
    BaseScript* a = MakeBase(kHuman, 30, 30);
    // While this is the only base to choose from, the camouflage has no effect and the base is
    // still returned.
    a->baseData->arrayOfChosenArtifactTypes[1] = ArtifactType::CAMMO_TO_HIDE_BASE;
    std::set<BaseScript*> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(EnemyUnitSender::GetRandomBaseOfThisFactionsAccountingForArtifacts({kHuman}));
    EXPECT_EQ(seen, std::set<BaseScript*>{a});
    BaseScript* b = MakeBase(kHuman, 30, 50);
    BaseScript* bugs = MakeBase(Faction::BUG, 50, 50);
    seen.clear();
    for (int i = 0; i < 100; ++i)
        seen.insert(
            EnemyUnitSender::GetRandomBaseOfThisFactionsAccountingForArtifacts({kHuman, Faction::BUG}));
    EXPECT_EQ(seen, (std::set<BaseScript*>{b, bugs}));
    // A base past its used slots carries nothing.
    a->baseData->arrayOfChosenArtifactTypes[1] = ArtifactType::NULL_;
    // The same artifact in position 5, beyond the slots in use, is ignored, so this base can be
    // drawn again.
    a->baseData->arrayOfChosenArtifactTypes[5] = ArtifactType::CAMMO_TO_HIDE_BASE;
    seen.clear();
    for (int i = 0; i < 100; ++i)
        seen.insert(EnemyUnitSender::GetRandomBaseOfThisFactionsAccountingForArtifacts({kHuman}));
    EXPECT_EQ(seen, (std::set<BaseScript*>{a, b}));
}

TEST_F(EnemyPlayerAITest, AnAttackSendsHomedFightersThatHaveNoTargetYet) {
    BaseScript* human = MakeBase(kHuman, 30, 30);
    BaseScript* other = MakeBase(kHuman, 30, 50);
    BaseScript* home = MakeBase(kEnemy, 80, 80);
    Unit* idle = Fighter(kEnemy, home);
    Unit* busy = Fighter(kEnemy, home);
    // Already on its way to another base, so the new order must not turn it around.
    busy->targetEnemyBuilding = other->gameObject();
    Unit* free = Fighter(kEnemy, nullptr);
    Unit* collector = MakeUnit(kEnemy, P::ENERGY_COLLECTOR);
    collector->homeBase = home->gameObject();
    // Fixes the target: without the megaphone either of the player's two bases could be drawn.
    human->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE;
    BattleData::difficulty = D::HARD;  // never refuses while nobody is winning
    BattleData::timeSinceRoundStart = 100;
    EnemyUnitSender::DesideWhetherToAttackAndSendUnits();
    // Of the four units only this one has a home, is a fighter and has no target, so it alone gets
    // the target and the moving state. The checks after it cover one missing condition each.
    EXPECT_EQ(idle->targetEnemyBuilding.get(), human->gameObject());
    EXPECT_EQ(idle->unitData->unitState(), UnitState::MOVING_TO_TARGET_ENEMY_BUILDING);
    EXPECT_EQ(busy->targetEnemyBuilding.get(), other->gameObject());
    EXPECT_EQ(free->targetEnemyBuilding.get(), nullptr);
    EXPECT_EQ(collector->targetEnemyBuilding.get(), nullptr);
}

}  // namespace
