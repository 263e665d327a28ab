/*
 * Checks how a base takes orders for units, charges and refunds energy, and turns its queue into
 * units over game time. An order names a button slot; the queue stores the slot numbers, and the
 * frames then work through them one by one at a rate set by upgrades, artifact, faction and battle
 * situation. Resources, difficulty and the situation are shared static state in BattleData, so the
 * tests set them before the call that reads them. The remaining tests cover health and slots after
 * upgrades and the spacing of the delivery texts.
 */
#include <gtest/gtest.h>

#include "Battle/AI/CurrentGameSituation.h"
#include "BuildingsFixture.h"
#include "Data/BaseStaticData.h"

class BaseScriptTest : public BuildingsFixture {
protected:
    BaseScript* HumanBase() {
        BaseScript* b = MakeBase(Faction::ANT, 20, 20);  // ANT_LOADER (10 energy) in slot 0
        return b;
    }
    // Reads the ants' energy, the side HumanBase() plays for, so it says nothing of an opponent's
    // purse.
    static int Energy() { return BattleData::GetResourceValue(ResourceType::ENERGY, Faction::ANT); }
};

TEST_F(BaseScriptTest, OrdersArePaidInEnergyAndRefusedWhenTooPoorOrOutOfSlots) {
    BaseScript* b = HumanBase();
    // One short of the price of 10, so the order must be refused and nothing taken.
    BattleData::SetResourceToThisValue(9, ResourceType::ENERGY, Faction::ANT);
    EXPECT_FALSE(b->TryToAddUnitFromThisButtonNumberToProductionQueue(0));
    EXPECT_EQ(Energy(), 9);
    BattleData::SetResourceToThisValue(100, ResourceType::ENERGY, Faction::ANT);
    // There is plenty of energy now, so this refusal can come from the slot number alone.
    EXPECT_FALSE(b->TryToAddUnitFromThisButtonNumberToProductionQueue(3));  // beyond the three slots
    // A slot within range but with no unit chosen must be refused too.
    b->baseData->arrayOfChosenUnitTypes[2] = UnitType::NULL_;
    EXPECT_FALSE(b->TryToAddUnitFromThisButtonNumberToProductionQueue(2));
    EXPECT_TRUE(b->TryToAddUnitFromThisButtonNumberToProductionQueue(0));
    EXPECT_TRUE(b->TryToAddUnitFromThisButtonNumberToProductionQueue(1));  // ANT_WATER, 50
    EXPECT_TRUE(b->TryToAddUnitFromThisButtonNumberToProductionQueue(0));
    EXPECT_EQ(Energy(), 100 - 10 - 50 - 10);
    // The queue keeps slot numbers in the order they were placed, and one slot may appear several
    // times.
    EXPECT_EQ(b->baseData->listOfButtonPositionsThatAreQueuedForProduction, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(b->GetNumberOfUnitsInAQueueForThisButtonID(0), 2);

    // Removing takes the last entry of the slot and refunds its full price.
    b->RemoveUnitFromQueue(0);
    EXPECT_EQ(b->baseData->listOfButtonPositionsThatAreQueuedForProduction, (std::vector<int>{0, 1}));
    EXPECT_EQ(Energy(), 40);
    engine::Log::Capture cap;
    // Slot 2 has no entry in the queue, so the call must log an error and refund nothing.
    b->RemoveUnitFromQueue(2);
    EXPECT_TRUE(cap.Contains(
        "ERROR! Trying to remove bot from the production queue that is not supported by this building"));
    EXPECT_EQ(Energy(), 40);
}

TEST_F(BaseScriptTest, RemovalsSuspendCashbackForAsManyOrders) {
    BaseScript* b = HumanBase();
    // 300 orders at 10 cost 3000, so none is refused for lack of energy and the number of cashback
    // draws is certain.
    BattleData::SetResourceToThisValue(1000000, ResourceType::ENERGY, Faction::ANT);
    for (int i = 0; i < 300; ++i) b->TryToAddUnitFromThisButtonNumberToProductionQueue(0);
    // About one order in ten leaves an energy pickable on the base, worth 20 % to 100 % of the price.
    const std::vector<Pickable> cashback = Pickables();
    // At one in ten, 300 orders give 30 on average with a spread of about 5, so the wide bounds
    // allow for chance.
    EXPECT_GT(cashback.size(), 15u);
    EXPECT_LT(cashback.size(), 50u);
    const engine::Vec3 at = b->gameObject()->transform().localPosition();
    for (const Pickable& p : cashback) {
        EXPECT_EQ(p.type, ResourceType::ENERGY);
        EXPECT_GE(p.value, 1);
        // The loader costs 10, so a cashback can never be worth more than the order that caused
        // it.
        EXPECT_LE(p.value, 10);
        EXPECT_EQ(p.position.x, at.x);
        EXPECT_EQ(p.position.y, at.y);
        EXPECT_TRUE(p.flies);
    }
    for (int i = 0; i < 300; ++i) b->RemoveUnitFromQueue(0);
    // A removal adds one order without cashback. Otherwise ordering and removing in turn would
    // cost nothing and still yield pickables.
    EXPECT_EQ(b->NumberOfOrdersWithoutCashbackLeft(), 300);
    // The field is cleared so that the next check sees just what the second round leaves.
    RemovePickables();
    for (int i = 0; i < 300; ++i) b->TryToAddUnitFromThisButtonNumberToProductionQueue(0);
    EXPECT_TRUE(Pickables().empty());
    // The second round of 300 orders used up the whole allowance, one for one.
    EXPECT_EQ(b->NumberOfOrdersWithoutCashbackLeft(), 0);

    // The opponent never gets cashback.
    BaseScript* enemy = MakeBase(Faction::ROBOT, 40, 40);
    BattleData::SetResourceToThisValue(1000000, ResourceType::ENERGY, Faction::ROBOT);
    enemy->baseData->arrayOfChosenUnitTypes[0] = UnitType::ROBOT_LOADER;
    for (int i = 0; i < 300; ++i) enemy->TryToAddUnitFromThisButtonNumberToProductionQueue(0);
    // With a one in ten chance, 300 orders without a single pickable would be all but impossible,
    // so an empty field shows that the chance is not given.
    EXPECT_TRUE(Pickables().empty());
}

TEST_F(BaseScriptTest, EachEntryTakesOneOverTheRateOfGameTime) {
    struct Case {
        Faction faction;
        int speedLevel;
        bool processor;
        float seconds;  // per unit
    };
    // The seconds are one over the product of the factors. The ants have an extra 1.2, so 0.09 x
    // 1.2 = 0.108 units a second or 9.26 s. In the last row the speed level gives 0.2 and the
    // processor 2.2, which makes 0.528 a second.
    for (const Case& c : {Case{Faction::ANT, 0, false, 1 / (0.09f * 1.2f)},          // 9.26 s
                          Case{Faction::ROBOT, 0, false, 1 / 0.09f},                 // 11.1 s
                          Case{Faction::ANT, 1, true, 1 / (0.2f * 2.2f * 1.2f)}}) {  // 1.89 s
        BaseScript* b = MakeBase(c.faction, 20, 20);
        b->baseData->levelOfBaseUpgradesArray[1] = c.speedLevel;
        if (c.processor)
            b->baseData->arrayOfChosenArtifactTypes[1] = ArtifactType::PROCESSOR_TO_MAKE_PRODUCTION_FASTER;
        b->baseData->arrayOfChosenUnitTypes[1] = UnitType::NULL_;
        // Has to follow the change of levels, since the rate is worked out from them here.
        b->UpdateBaseParametersAccordingToUpgradeLevels();
        BattleData::SetResourceToThisValue(1000, ResourceType::ENERGY, c.faction);
        ASSERT_TRUE(b->TryToAddUnitFromThisButtonNumberToProductionQueue(0));
        // Two entries, so that the start of the second one after the first can be timed as well.
        ASSERT_TRUE(b->TryToAddUnitFromThisButtonNumberToProductionQueue(0));
        produced.clear();
        const float dt = 0.01f;
        // Rounded down: 9.26 s at 0.01 s a frame gives 925. The checks stand a few frames to
        // either side, which absorbs this and the float sums.
        const int framesPerUnit = static_cast<int>(c.seconds / dt);
        Frames(framesPerUnit - 3, dt);
        EXPECT_TRUE(produced.empty()) << c.seconds;
        Frames(5, dt);
        EXPECT_EQ(produced.size(), 1u) << c.seconds;
        // The next entry starts on the next frame and takes as long again.
        Frames(framesPerUnit - 5, dt);
        EXPECT_EQ(produced.size(), 1u) << c.seconds;
        Frames(8, dt);
        EXPECT_EQ(produced.size(), 2u) << c.seconds;
        EXPECT_FALSE(b->baseData->buildingIsProducingUnit);
        // The next case starts on an empty field; the scene's services stay.
        engine::Destroy(b->gameObject());
        for (Faction f : {Faction::ANT, Faction::ROBOT})
            for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f))
                if (engine::GameObject* g = u.get()) engine::Destroy(g);
        // The destroyed objects are flushed before the battle data is reset, so nothing of this
        // case is left when the next base is made.
        engine::World::FlushDestroyed();
        BattleData::InitiateAndNullifyData();
        // The reset also covers these static values, so they are set again for the next case.
        BattleData::battleIsActive = true;
        BattleData::humanPlayerFaction = Faction::ANT;
        BattleData::enemyAIFaction = Faction::ROBOT;
    }
}

TEST_F(BaseScriptTest, AnOpponentBaseUnderAttackWhileTheHumanWinsInMidgameProducesFaster) {
    BaseScript* b = MakeBase(Faction::ROBOT, 20, 20);  // the opponent's
    // Taken before any case is applied, as the plain rate that the factors multiply.
    const float r = b->GetTempUnitsPerSecond();
    auto& situation = BattleData::currentGameSituation;
    ASSERT_TRUE(situation);
    struct Case {
        Difficulty difficulty;
        GameStage stage;
        WhoIsWinning winner;
        float sinceHit, factor;
    };
    // The first three rows meet all the conditions and differ in difficulty alone. The others
    // break one condition at a time: VERY_HARD has no bonus, nor does the opening, a winning
    // opponent or a hit 10 seconds ago.
    const Case cases[] = {
        {Difficulty::EASY, GameStage::MIDGAME, WhoIsWinning::HUMAN_PLAYER_IS_WINNING, 5, 2},
        {Difficulty::MEDIUM, GameStage::MIDGAME, WhoIsWinning::HUMAN_PLAYER_IS_WINNING, 5, 3},
        {Difficulty::HARD, GameStage::MIDGAME, WhoIsWinning::HUMAN_PLAYER_IS_WINNING, 5, 6},
        {Difficulty::VERY_HARD, GameStage::MIDGAME, WhoIsWinning::HUMAN_PLAYER_IS_WINNING, 5, 1},
        {Difficulty::HARD, GameStage::OPENING, WhoIsWinning::HUMAN_PLAYER_IS_WINNING, 5, 1},
        {Difficulty::HARD, GameStage::MIDGAME, WhoIsWinning::ENEMY_AI_IS_WINNING, 5, 1},
        {Difficulty::HARD, GameStage::MIDGAME, WhoIsWinning::HUMAN_PLAYER_IS_WINNING, 10, 1},
    };
    for (const Case& c : cases) {
        BattleData::difficulty = c.difficulty;
        situation->gameStage = c.stage;
        situation->whoIsWinning = c.winner;
        b->baseData->timeSinceLastAttackOnThisItem = c.sinceHit;
        // The rate is worked out anew on each call, so one base can serve all the cases without an
        // update in between.
        EXPECT_FLOAT_EQ(b->GetTempUnitsPerSecond(), r * c.factor)
            << ToString(c.difficulty) << " " << c.sinceHit;
    }
}

TEST_F(BaseScriptTest, UpgradesFollowTheTables) {
    BaseScript* b = HumanBase();
    b->baseData->currentHealth = 100;
    b->baseData->levelOfBaseUpgradesArray[0] = 1;
    b->UpdateBaseParametersAccordingToUpgradeLevels();
    // The upgrade adds 150 to the current health and does not fill it up to the new maximum of
    // 300.
    EXPECT_EQ(b->baseData->currentHealth, 250);
    EXPECT_EQ(b->baseData->maxHealth, 300);
    b->baseData->levelOfBaseUpgradesArray[2] = 3;
    b->UpdateBaseParametersAccordingToUpgradeLevels();
    EXPECT_EQ(b->baseData->maxNumberOfButtons, 4);
    // Still the level 0 speed, as the other two upgrades must not touch it. The ants' factor of
    // 1.2 is not part of this field.
    EXPECT_FLOAT_EQ(b->unitsPerSecond, 0.09f);
    // Prices of the next level come straight from the table.
    EXPECT_EQ(BaseStaticData::currencyToUpgradeBaseUpgradeType(0, 1), 20);
    EXPECT_EQ(BaseStaticData::currencyToUpgradeBaseUpgradeType(2, 2), 120);
}

TEST_F(BaseScriptTest, DeliveriesAreShownOneResourceAtATime) {
    scene::RegisterHudTemplates();
    BaseScript* b = HumanBase();
    // Both amounts wait at once, so the order and spacing of the texts can be seen: energy comes
    // first.
    b->baseData->buildingShouldShowThatItHasReceivedThisMuchEnergy = 5;
    b->baseData->buildingShouldShowThatItHasReceivedThisMuchWater = 3;
    BattleData::timeSinceRoundStart = 1;
    b->ShowReceivedEnergyAndOreAndIncreaseTimersIfBelongsToPlayer();
    ASSERT_EQ(RewardTexts().size(), 1u);
    EXPECT_EQ(RewardTexts()[0], (std::pair{ResourceType::ENERGY, std::string("5")}));
    // 0.4 s after the first text is too soon for the next, so the water stays waiting; at 1.6, 0.6
    // s after it, the water is shown.
    BattleData::timeSinceRoundStart = 1.4f;
    b->ShowReceivedEnergyAndOreAndIncreaseTimersIfBelongsToPlayer();
    EXPECT_EQ(RewardTexts().size(), 1u);
    BattleData::timeSinceRoundStart = 1.6f;
    b->ShowReceivedEnergyAndOreAndIncreaseTimersIfBelongsToPlayer();
    ASSERT_EQ(RewardTexts().size(), 2u);
    EXPECT_EQ(RewardTexts()[1], (std::pair{ResourceType::WATER, std::string("3")}));
}
