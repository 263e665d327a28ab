/*
 * Checks how CurrentGameSituation judges a battle: it counts units by purpose, weighs them into
 * strengths, derives the game stage from the clock and decides who is winning and why. Some tests
 * build units, bases and energy in BattleData and run the full refresh, while others write the
 * counts straight into the object and call a single decision method. Battle clock, level and
 * resources are shared static state, so each test sets the ones its result depends on. The last
 * tests cover the timer that limits refreshes and the fresh assessment each battle receives.
 */
#include <initializer_list>
#include <memory>

#include "../../Data/BattleFixture.h"
#include "Battle/AI/CurrentGameSituation.h"

namespace {
using P = UnitPurpose;

// The object under test is a member, separate from the shared one in BattleData, so a test can
// fill or reset it without touching the battle's own assessment.
class CurrentGameSituationTest : public BattleFixture {
protected:
    // The purpose is looked up from the type, because units are counted by purpose. A count of
    // zero adds nothing, which the refresh test uses for steps that only move the clock.
    void AddUnits(Faction faction, UnitType type, int count) {
        for (int i = 0; i < count; ++i) {
            Unit* u = MakeItem<Unit>({0, 0, 0}, 10, faction, "unit");
            u->unitData->unitType = type;
            u->unitData->unitPurpose = UnitStaticData::GetUnitPurposeForThisUnitType(type);
            BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(u->gameObject(), faction);
        }
    }
    // The chosen types fill the slots from 0 upwards and the rest stay empty. The queue holds slot
    // positions, not unit types, so it can also name an empty slot or one that does not exist.
    BaseScript* AddBase(Faction faction, std::initializer_list<UnitType> chosen = {},
                        std::initializer_list<int> queue = {}) {
        BaseScript* b = MakeItem<BaseScript>({0, 0, 0}, 100, faction, "base");
        int i = 0;
        for (UnitType t : chosen) b->baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(i++)] = t;
        b->baseData->listOfButtonPositionsThatAreQueuedForProduction = queue;
        BattleData::AddToBuildingsList(b->gameObject());
        return b;
    }
    CurrentGameSituation s;
};

// The human (ANT) against ROBOT, with a bug nest on the side.
TEST_F(CurrentGameSituationTest, CountsAndStrengthsOfASmallBattle) {
    AddUnits(Faction::ANT, UnitType::ANT_LOADER, 3);
    AddUnits(Faction::ANT, UnitType::ANT_WATER, 1);
    AddUnits(Faction::ANT, UnitType::ANT_DEFENDER, 2);
    AddUnits(Faction::ANT, UnitType::ANT_REPAIR, 1);
    // Slot 2 is empty: its queue entry is not a unit.
    AddBase(Faction::ANT, {UnitType::ANT_LOADER, UnitType::ANT_DEFENDER}, {0, 1, 1, 2});
    AddUnits(Faction::ROBOT, UnitType::ROBOT_DEFENDER, 10);
    AddBase(Faction::ROBOT, {UnitType::ROBOT_DEFENDER}, {0, 0});
    AddBase(Faction::ROBOT);
    AddUnits(Faction::BUG, UnitType::BUG_SMALL, 2);
    AddBase(Faction::BUG, {UnitType::BUG_SMALL}, {0});
    // 40 energy adds two to a side's strength, since only whole lots of 18 count.
    BattleData::SetResourceToThisValue(40, ResourceType::ENERGY, Faction::ANT);
    BattleData::SetResourceToThisValue(40, ResourceType::ENERGY, Faction::ROBOT);

    // The strengths expected below weigh a loader 0.8, a water collector 0.5, a fighter 1.5 and a
    // repair unit 1; queued units count half. For the human, 3 x 0.8 + 0.5 + 2 x 1.5 + 1 = 6.9
    // existing, 0.4 + 1.5 = 1.9 queued and 2 from energy make 10.8.
    s.UpdateCurrentSituationData();

    // The maps hold an entry for each purpose, even at zero, so a missing key would fail the
    // comparison.
    const std::map<P, int> humanExisting{{P::ENERGY_COLLECTOR, 3},
                                         {P::SECOND_RESOURCE_COLLECTOR, 1},
                                         {P::ATTACK_AND_DEFENCE, 2},
                                         {P::OTHER, 1}};
    // The queue {0, 1, 1, 2} gives one loader from slot 0 and two defenders from slot 1; the entry
    // for empty slot 2 is dropped.
    const std::map<P, int> humanQueued{{P::ENERGY_COLLECTOR, 1},
                                       {P::SECOND_RESOURCE_COLLECTOR, 0},
                                       {P::ATTACK_AND_DEFENCE, 2},
                                       {P::OTHER, 0}};
    const std::map<P, int> enemyExisting{{P::ENERGY_COLLECTOR, 0},
                                         {P::SECOND_RESOURCE_COLLECTOR, 0},
                                         {P::ATTACK_AND_DEFENCE, 10},
                                         {P::OTHER, 0}};
    const std::map<P, int> enemyQueued{{P::ENERGY_COLLECTOR, 0},
                                       {P::SECOND_RESOURCE_COLLECTOR, 0},
                                       {P::ATTACK_AND_DEFENCE, 2},
                                       {P::OTHER, 0}};
    EXPECT_EQ(s.humanExistingUnitsNumberByPurposeDictionary, humanExisting);
    EXPECT_EQ(s.humanQueuedUnitsNumberByPurposeDictionary, humanQueued);
    EXPECT_EQ(s.enemyAIExistingUnitsNumberByPurposeDictionary, enemyExisting);
    EXPECT_EQ(s.enemyAIQueuedUnitsNumberByPurposeDictionary, enemyQueued);
    // 3 + 1 + 2 + 1 existing units. Queued units affect the strength but not this total.
    EXPECT_EQ(s.totalNumberOfHumanUnits, 7);
    EXPECT_EQ(s.totalNumberOfEnemyAIUnits, 10);
    // 2.4 + 0.5 + 3 + 1 existing, 0.4 + 1.5 queued, 40 / 18 = 2 from energy.
    EXPECT_FLOAT_EQ(s.adjustedNumberOfHumanUnits, 10.8f);
    // 15 + 1.5 + 2.
    EXPECT_FLOAT_EQ(s.adjustedNumberOfEnemyAIUnits, 18.5f);
    // The bug nest counts in the total only.
    EXPECT_EQ(s.numberOfHumanBases, 1);
    EXPECT_EQ(s.numberOfAIEnemyBases, 2);
    EXPECT_EQ(s.totalNumberOfBases, 4);
    EXPECT_EQ(s.gameStage, GameStage::OPENING);
    // 19.5 / 11.8 >= 1.5.
    EXPECT_EQ(s.whoIsWinning, WhoIsWinning::ENEMY_AI_IS_WINNING);
    // One is added to each strength before dividing, so a side with no strength cannot cause a
    // division by zero: (18.5 + 1) / (10.8 + 1) is about 1.65.
    EXPECT_EQ(s.reasonOfWinning, ResaonOfWinning::MORE_ADJUSTED_UNITS);
    // Bugs are weighed too when asked for.
    EXPECT_FLOAT_EQ(s.GetNumberOfUnitsAdjustedByUnitWeight(Faction::BUG), 3.75f);
}

// A refresh recounts units and bases but must not touch the sums collected over the whole battle,
// as they cannot be worked out again from the field.
TEST_F(CurrentGameSituationTest, TheRunningTotalsSurviveARefresh) {
    s.numberOfTimesPlayerHasLostABase = 2;
    s.sumOfALLEnergyThatEnemyAIWasGivenAsHelp = 300;
    s.sumOfAllEnergyThatWasTakenFromEnemyAI = -120;
    s.UpdateCurrentSituationData();
    EXPECT_EQ(s.numberOfTimesPlayerHasLostABase, 2);
    EXPECT_EQ(s.sumOfALLEnergyThatEnemyAIWasGivenAsHelp, 300);
    EXPECT_EQ(s.sumOfAllEnergyThatWasTakenFromEnemyAI, -120);
}

TEST_F(CurrentGameSituationTest, NoUnitsLeavesTheEnergyTermsAndNobodyWinning) {
    BattleData::SetResourceToThisValue(100, ResourceType::ENERGY, Faction::ANT);
    BattleData::SetResourceToThisValue(100, ResourceType::ENERGY, Faction::ROBOT);
    s.UpdateCurrentSituationData();
    // 100 / 18 is cut to 5 for each side. The ratio is then 6 / 6 = 1, below the 1.5 needed to
    // lead.
    EXPECT_FLOAT_EQ(s.adjustedNumberOfHumanUnits, 5.f);
    EXPECT_FLOAT_EQ(s.adjustedNumberOfEnemyAIUnits, 5.f);
    EXPECT_EQ(s.whoIsWinning, WhoIsWinning::NOONE_IS_WINNING);
    EXPECT_EQ(s.reasonOfWinning, ResaonOfWinning::NULL_);
}

TEST_F(CurrentGameSituationTest, StoredEnergyCountsInWholeEighteensAndDebtAsNothing) {
    // Whole lots are counted, so 17 gives nothing and 18 gives one. Debt is held at zero instead
    // of lowering the strength.
    for (auto [energy, term] : {std::pair{-500, 0.f}, {0, 0.f}, {17, 0.f}, {18, 1.f}, {40, 2.f}, {-18, 0.f}})
        EXPECT_FLOAT_EQ(CurrentGameSituation::GetTheInfluenceOfStoredEnergyOnAdjustedNumberOfUnits(energy),
                        term)
            << energy;
    BattleData::SetResourceToThisValue(-90, ResourceType::ENERGY, Faction::ROBOT);
    AddUnits(Faction::ROBOT, UnitType::ROBOT_LOADER, 1);
    // One loader at 0.8. If debt counted, -90 would take five away and leave a negative strength.
    EXPECT_FLOAT_EQ(s.GetNumberOfUnitsAdjustedByUnitWeight(Faction::ROBOT), 0.8f);
}

// Slot 0 is queued twice and counts twice. Positions 9 and -1 lie outside the slots, so each is
// logged and skipped while the rest of the queue is still counted.
TEST_F(CurrentGameSituationTest, AQueueEntryWithoutASlotIsSkippedWithAnError) {
    BaseScript* b = AddBase(Faction::ROBOT, {UnitType::ROBOT_MINER}, {0, 9, -1, 0});
    engine::Log::Capture log;
    EXPECT_EQ(s.GetNumberOfUnitsQueuedInThisBase(b, P::SECOND_RESOURCE_COLLECTOR), 2);
    EXPECT_EQ(log.Count("ERROR! queued button position 9 has no chosen unit type"), 1u);
    EXPECT_EQ(log.Count("ERROR! queued button position -1 has no chosen unit type"), 1u);
    EXPECT_EQ(s.GetNumberOfUnitsQueuedInThisBase(nullptr, P::SECOND_RESOURCE_COLLECTOR), 0);
    // A building that is not a base has no queue.
    Building* plain = MakeItem<Building>({4, 0, 0}, 100, Faction::ROBOT, "building");
    EXPECT_EQ(s.GetNumberOfUnitsQueuedInThisBase(plain, P::SECOND_RESOURCE_COLLECTOR), 0);
}

TEST_F(CurrentGameSituationTest, StageFollowsTheBattleClockAndTheLevel) {
    struct Case {
        int level;
        float t;
        GameStage stage;
    };
    // The opening lasts 300 seconds at the levels tried. The endgame starts after 20 minutes plus
    // half a minute per level: 1200 seconds at level 0, 1500 at level 10 and 1830 at level 21.
    // Each limit belongs to the later stage, hence the pairs just below and exactly on it.
    for (const Case& c : {Case{0, 299.9f, GameStage::OPENING}, Case{0, 300.f, GameStage::MIDGAME},
                          Case{0, 1199.9f, GameStage::MIDGAME}, Case{0, 1200.f, GameStage::ENDGAME},
                          Case{10, 1499.9f, GameStage::MIDGAME}, Case{10, 1500.f, GameStage::ENDGAME},
                          Case{21, 1829.9f, GameStage::MIDGAME}, Case{21, 1830.f, GameStage::ENDGAME}}) {
        BattleData::currentLevelID = c.level;
        BattleData::timeSinceRoundStart = c.t;
        s.SetGameStageDependingOnTimeSinceBattleStart();
        EXPECT_EQ(s.gameStage, c.stage) << "level " << c.level << " t " << c.t;
    }
    BattleData::currentLevelID = 10;
    EXPECT_FLOAT_EQ(CurrentGameSituation::GetNumberOfMinutesOfEndgame(), 25.f);
}

// Tests each rule on both sides of its limit, and for either side as the winner, by writing the
// counts directly instead of building a battle.
TEST_F(CurrentGameSituationTest, WinnerAtEachThreshold) {
    struct Case {
        const char* name;
        int e, h;      // bases
        float aE, aH;  // weighted strengths
        int fE, fH;    // existing fighters
        int tE, tH;    // all units
        WhoIsWinning who;
        ResaonOfWinning reason;
    };
    constexpr auto E = WhoIsWinning::ENEMY_AI_IS_WINNING, H = WhoIsWinning::HUMAN_PLAYER_IS_WINNING,
                   N = WhoIsWinning::NOONE_IS_WINNING;
    constexpr auto B = ResaonOfWinning::MORE_BASES, U = ResaonOfWinning::MORE_ADJUSTED_UNITS,
                   M = ResaonOfWinning::MILITARY_PERCENT, Z = ResaonOfWinning::NULL_;
    // Ratios are taken after adding one to both strengths, so 7 against 9 is 8 / 10 = 0.8. A lead
    // of two bases wins with a ratio of at least 0.8 or with more than 15 extra fighters.
    // Otherwise a ratio of 1.5 decides. The fighter share comes last and needs 16 units on both
    // sides and more than a quarter of fighters: the enemy wins at 5 of 16 against 1 but not 2,
    // the human at 5 of 16 against 2 but not 3.
    const Case cases[] = {
        {"two more enemy bases, strength ratio 0.8", 3, 1, 7.f, 9.f, 0, 0, 0, 0, E, B},
        {"two more enemy bases, strength ratio 0.79", 3, 1, 6.9f, 9.f, 0, 0, 0, 0, N, Z},
        {"one more enemy base", 2, 1, 9.f, 9.f, 0, 0, 0, 0, N, Z},
        {"weak enemy with 3 bases, 15 more fighters", 3, 1, 0.f, 10.f, 15, 0, 0, 0, H, U},
        {"weak enemy with 3 bases, 16 more fighters", 3, 1, 0.f, 10.f, 16, 0, 0, 0, E, B},
        {"two more human bases, strength ratio 0.8", 1, 3, 9.f, 7.f, 0, 0, 0, 0, H, B},
        {"two more human bases, strength ratio 0.79", 1, 3, 9.f, 6.9f, 0, 0, 0, 0, N, Z},
        {"weak human with 3 bases, 15 more fighters", 1, 3, 10.f, 0.f, 0, 15, 0, 0, E, U},
        {"weak human with 3 bases, 16 more fighters", 1, 3, 10.f, 0.f, 0, 16, 0, 0, H, B},
        {"enemy strength ratio 1.5", 1, 1, 14.f, 9.f, 0, 0, 0, 0, E, U},
        {"enemy strength ratio 1.49", 1, 1, 13.9f, 9.f, 0, 0, 0, 0, N, Z},
        {"human strength ratio 1.5", 1, 1, 9.f, 14.f, 0, 0, 0, 0, H, U},
        {"human strength ratio 1.49", 1, 1, 9.f, 13.9f, 0, 0, 0, 0, N, Z},
        {"enemy 5 of 16 fighters, human 1 of 16", 1, 1, 0.f, 0.f, 5, 1, 16, 16, E, M},
        {"enemy 4 of 16 fighters, human 1 of 16", 1, 1, 0.f, 0.f, 4, 1, 16, 16, N, Z},
        {"enemy 5 of 16 fighters, human 2 of 16", 1, 1, 0.f, 0.f, 5, 2, 16, 16, N, Z},
        {"enemy 2 of 16 fighters, human 5 of 16", 1, 1, 0.f, 0.f, 2, 5, 16, 16, H, M},
        {"enemy 3 of 16 fighters, human 5 of 16", 1, 1, 0.f, 0.f, 3, 5, 16, 16, N, Z},
        {"enemy 2 of 16 fighters, human 4 of 16", 1, 1, 0.f, 0.f, 2, 4, 16, 16, N, Z},
        {"enemy 5 of 15 units", 1, 1, 0.f, 0.f, 5, 1, 15, 16, N, Z},
        {"human 5 of 15 units", 1, 1, 0.f, 0.f, 2, 5, 16, 15, N, Z},
    };
    // Any level but the first will do: at 5000 seconds the first level's quarter-hour rule would
    // override each case.
    BattleData::currentLevelID = 3;
    BattleData::timeSinceRoundStart = 5000;
    for (const Case& c : cases) {
        // Clears what the previous case left. The case's numbers must be written after this and
        // judged without a refresh, which would recount them from the empty battle.
        s.SetAndNullifyDataAtStart();
        s.reasonOfWinning = ResaonOfWinning::MORE_BASES;  // a stale reason must not survive
        s.numberOfAIEnemyBases = c.e;
        s.numberOfHumanBases = c.h;
        s.adjustedNumberOfEnemyAIUnits = c.aE;
        s.adjustedNumberOfHumanUnits = c.aH;
        s.enemyAIExistingUnitsNumberByPurposeDictionary[P::ATTACK_AND_DEFENCE] = c.fE;
        s.humanExistingUnitsNumberByPurposeDictionary[P::ATTACK_AND_DEFENCE] = c.fH;
        s.totalNumberOfEnemyAIUnits = c.tE;
        s.totalNumberOfHumanUnits = c.tH;
        EXPECT_EQ(s.DetermineWhoIsWinning(), c.who) << c.name;
        EXPECT_EQ(s.reasonOfWinning, c.reason) << c.name;
    }
}

// The shares are worked out when both armies are large enough. Otherwise the method reports no
// winner and leaves the shares from the last valid calculation.
TEST_F(CurrentGameSituationTest, SmallArmiesKeepTheLastFighterShares) {
    s.totalNumberOfEnemyAIUnits = s.totalNumberOfHumanUnits = 20;
    s.enemyAIExistingUnitsNumberByPurposeDictionary[P::ATTACK_AND_DEFENCE] = 5;
    s.humanExistingUnitsNumberByPurposeDictionary[P::ATTACK_AND_DEFENCE] = 10;
    s.DetermineWhoIsWinningByMilitaryPercent(false);
    EXPECT_FLOAT_EQ(s.enemyMilitaryPercent, 0.25f);
    EXPECT_FLOAT_EQ(s.playerMilitaryPercent, 0.5f);
    s.totalNumberOfHumanUnits = 15;
    s.humanExistingUnitsNumberByPurposeDictionary[P::ATTACK_AND_DEFENCE] = 15;
    // With 15 human units the check is skipped. Had the share been recalculated, 15 of 15 would
    // give 1 instead of the 0.5 expected below.
    EXPECT_EQ(s.DetermineWhoIsWinningByMilitaryPercent(false), WhoIsWinning::NOONE_IS_WINNING);
    EXPECT_FLOAT_EQ(s.enemyMilitaryPercent, 0.25f);
    EXPECT_FLOAT_EQ(s.playerMilitaryPercent, 0.5f);
}

// On level 0 the opponent is declared the winner once more than 900 seconds have passed, whatever
// the counts say. Exactly 900 is still judged normally, and so is level 1.
TEST_F(CurrentGameSituationTest, TheFirstLevelTurnsToTheOpponentAfterAQuarterHour) {
    struct Case {
        int level;
        float t;
        WhoIsWinning who;
    };
    // Counts that make the human win everywhere else.
    for (const Case& c : {Case{0, 901.f, WhoIsWinning::ENEMY_AI_IS_WINNING},
                          Case{0, 900.f, WhoIsWinning::HUMAN_PLAYER_IS_WINNING},
                          Case{1, 901.f, WhoIsWinning::HUMAN_PLAYER_IS_WINNING}}) {
        s.SetAndNullifyDataAtStart();
        // Three bases against one and a strength ratio of 51 to 1 satisfy two rules. The base rule
        // is tried first, so MORE_BASES is the normal reason.
        s.numberOfHumanBases = 3;
        s.numberOfAIEnemyBases = 1;
        s.adjustedNumberOfHumanUnits = 50;
        // An old reason that none of the normal results here would give, so it shows whether the
        // verdict wrote a reason at all.
        s.reasonOfWinning = ResaonOfWinning::MILITARY_PERCENT;
        BattleData::currentLevelID = c.level;
        BattleData::timeSinceRoundStart = c.t;
        EXPECT_EQ(s.DetermineWhoIsWinning(), c.who) << c.level << " " << c.t;
        // The quarter-hour verdict leaves the reason as it was.
        EXPECT_EQ(s.reasonOfWinning, c.who == WhoIsWinning::ENEMY_AI_IS_WINNING
                                         ? ResaonOfWinning::MILITARY_PERCENT
                                         : ResaonOfWinning::MORE_BASES);
    }
}

// A refresh runs when the clock is strictly past the stored time, which then becomes the current
// clock plus one second. At 10.3 nothing happens; at 10.31 it runs and stores 11.31, so 11.3 is
// too early and 11.32 is not.
TEST_F(CurrentGameSituationTest, RefreshesOnceASecondOfBattleClock) {
    // The next time lives in the caller's record: 10.3 as read from a save, the clock resumed at 10.
    float next = 10.3f;
    struct Step {
        float clock;
        int robotsAdded;
        bool runs;
        int counted;
    };
    for (const Step& st : {Step{10.f, 1, false, 0}, Step{10.3f, 0, false, 0}, Step{10.31f, 0, true, 1},
                           Step{11.3f, 1, false, 1}, Step{11.32f, 0, true, 2}, Step{15.f, 1, true, 3},
                           Step{15.5f, 0, false, 3}}) {
        // A robot added between refreshes stays uncounted until the next one runs. The first is
        // added at 10 but appears at 10.31.
        AddUnits(Faction::ROBOT, UnitType::ROBOT_LOADER, st.robotsAdded);
        BattleData::timeSinceRoundStart = st.clock;
        EXPECT_EQ(s.UpdateCurrentSituationDataIfTimer(next), st.runs) << st.clock;
        EXPECT_EQ(s.totalNumberOfEnemyAIUnits, st.counted) << st.clock;
    }
    // The last refresh ran at 15, so the next is due after 16. The time is set from the current
    // clock, not by stepping through the seconds skipped since 11.32.
    EXPECT_FLOAT_EQ(next, 16.f);
}

TEST_F(CurrentGameSituationTest, EveryBattleGetsAFreshAssessment) {
    BattleData::InitiateAndNullifyData();
    // Holding the old object keeps its memory in use, so the new one cannot land at the same
    // address and the inequality below is meaningful.
    std::shared_ptr<CurrentGameSituation> first = BattleData::currentGameSituation;
    ASSERT_NE(first, nullptr);
    // A running total, the stage, the verdict and a unit count are changed, so that anything
    // carried over into the next battle would be seen.
    first->numberOfTimesPlayerHasLostABase = 4;
    first->gameStage = GameStage::ENDGAME;
    first->whoIsWinning = WhoIsWinning::ENEMY_AI_IS_WINNING;
    first->humanExistingUnitsNumberByPurposeDictionary[P::OTHER] = 7;

    BattleData::InitiateAndNullifyData();
    const auto& fresh = BattleData::currentGameSituation;
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->numberOfTimesPlayerHasLostABase, 0);
    EXPECT_EQ(fresh->gameStage, GameStage::OPENING);
    EXPECT_EQ(fresh->whoIsWinning, WhoIsWinning::NOONE_IS_WINNING);
    EXPECT_EQ(fresh->reasonOfWinning, ResaonOfWinning::NULL_);
    for (const auto* map : {&fresh->enemyAIExistingUnitsNumberByPurposeDictionary,
                            &fresh->enemyAIQueuedUnitsNumberByPurposeDictionary,
                            &fresh->humanExistingUnitsNumberByPurposeDictionary,
                            &fresh->humanQueuedUnitsNumberByPurposeDictionary}) {
        // The size is checked first because the loop below would pass on an empty map. All four
        // purposes must be present at zero.
        ASSERT_EQ(map->size(), 4u);
        for (const auto& [purpose, n] : *map) EXPECT_EQ(n, 0);
    }
}
}  // namespace
