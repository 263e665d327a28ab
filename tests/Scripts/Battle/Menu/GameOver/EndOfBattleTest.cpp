/*
 * Checks how a battle is decided and what a decision records, on a small field of hand-made bases
 * and units. A test either asks LevelCompleted directly or kills a base and lets the capture lead
 * to the decision. The outcome is then read from the shared decision, the battle state in
 * BattleData, the log, and the progress record in memory and on disk. A decision stays once made,
 * so cases that share one test must clear the world, reset the battle data and forget the
 * decision, in that order, before setting up their own field.
 */
#include <gtest/gtest.h>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Scripts/Battle/Items/Buildings/BuildingsFixture.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

namespace {

class EndOfBattleTest : public BuildingsFixture {
protected:
    // The level's wave generator, as far as the victory test reads it.
    static void SetCreatedWaves(int waves) {
        // A case that cleared the world made the generator go: a fresh one for the next.
        if (BugWaveGenerator::IsShuttingDown()) BugWaveGenerator::ResetForTests();
        BugWaveGenerator* generator = BugWaveGenerator::Instance();
        // A generator without data gets an empty record; one that has data keeps it, and only the
        // wave count changes.
        if (!generator->data) generator->data = std::make_shared<BugWaveGeneratorData>();
        generator->data->numberOfCreatedWaves = waves;
    }

protected:
    void SetUp() override {
        BuildingsFixture::SetUp();
        // Set after the base fixture's own set-up. The tests below rely on both: 4 is the index
        // into the progress arrays, and HARD selects the counter of lost battles.
        BattleData::currentLevelID = 4;
        BattleData::difficulty = Difficulty::HARD;
    }
    // The boss is an ordinary bug unit whose type is changed afterwards; here the type alone makes
    // it the boss.
    Unit* MakeBoss() {
        Unit* boss = MakeUnit(Faction::BUG);
        boss->unitData->unitType = UnitType::BUG_BOSS;
        return boss;
    }
    // The progress record as the first file holds it now.
    static GameDataValues SavedProgress() {
        GameDataValues values;
        auto bytes = engine::Files::ReadAll(GameData::Instance()->pathToSave1);
        EXPECT_TRUE(bytes && engine::nrbf::Load(*bytes, values));
        return values;
    }
};

TEST_F(EndOfBattleTest, TheVictoryTestByBattleType) {
    struct Case {
        BattleType type;
        bool opponentHasABase;
        int waves;
        bool bossAlive;
        bool won;
    };
    using T = BattleType;
    // PLAYER_VS_AI looks only at the opponent's bases. TURRET_DEFENCE needs eight waves and no
    // living boss, and wins even with a ROBOT base standing. The combined type needs all three, so
    // 7 waves, a boss or a base each prevent the win. NO_ENEMIES is not won even with no base and
    // eight waves.
    for (const Case c :
         {Case{T::PLAYER_VS_AI, false, 0, false, true}, Case{T::PLAYER_VS_AI, true, 8, false, false},
          Case{T::TURRET_DEFENCE, true, 8, false, true}, Case{T::TURRET_DEFENCE, false, 8, true, false},
          Case{T::TURRET_DEFENCE, false, 7, false, false},
          Case{T::TURRET_DEFENCE_AND_FIGHT_VS_AI, false, 8, false, true},
          Case{T::TURRET_DEFENCE_AND_FIGHT_VS_AI, true, 8, false, false},
          Case{T::TURRET_DEFENCE_AND_FIGHT_VS_AI, false, 7, false, false},
          Case{T::TURRET_DEFENCE_AND_FIGHT_VS_AI, false, 8, true, false},
          Case{T::NO_ENEMIES, false, 8, false, false}}) {
        SCOPED_TRACE(ToString(c.type) + " base " + std::to_string(c.opponentHasABase) + " waves " +
                     std::to_string(c.waves) + " boss " + std::to_string(c.bossAlive));
        engine::World::Clear();
        BattleData::InitiateAndNullifyData();
        LevelCompleted::ForgetDecision();
        // These values follow the reset of the battle data, which would otherwise wipe them.
        BattleData::battleIsActive = true;
        BattleData::humanPlayerFaction = Faction::ANT;
        BattleData::enemyAIFaction = Faction::ROBOT;
        BattleData::battleType = c.type;
        MakeBase(Faction::ANT, 10, 10);
        MakeBase(Faction::BUG, 60, 60);  // neutral bases never count
        if (c.opponentHasABase) MakeBase(Faction::ROBOT, 30, 30);
        if (c.bossAlive) MakeBoss();
        SetCreatedWaves(c.waves);
        // A new capture for each case keeps an earlier win's log line from counting for this one.
        engine::Log::Capture log;

        LevelCompleted::CheckIfTheBattleIsWon();

        ASSERT_EQ(LevelCompleted::Decision().has_value(), c.won);
        // An undecided check must leave the battle running, so the flag is the exact opposite of
        // the expected win.
        EXPECT_EQ(BattleData::battleIsActive, !c.won);
        EXPECT_EQ(log.ContainsSubstring("battle decided: ANT wins at"), c.won);
        if (c.won) {
            EXPECT_TRUE(LevelCompleted::Decision()->humanWon);
        }
    }
}

TEST_F(EndOfBattleTest, TakingTheOpponentsLastBaseWinsAtOnceAndRecordsTheCompletion) {
    BattleData::battleType = BattleType::PLAYER_VS_AI;
    BattleData::timeSinceRoundStart = 754.25f;
    GameDataValues& progress = *GameData::LoadedValues();
    progress.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[4] = true;
    MakeBase(Faction::ANT, 10, 10);
    BaseScript* first = MakeBase(Faction::ROBOT, 30, 30);
    // Two bases are needed to show that losing the first decides nothing and only the last one
    // does.
    BaseScript* last = MakeBase(Faction::ROBOT, 50, 50);
    Unit* ant = MakeUnit(Faction::ANT);
    engine::Log::Capture log;

    Kill(first, ant);
    EXPECT_FALSE(LevelCompleted::Decision());
    EXPECT_FALSE(progress.thisLevelIsCompleted[4]);
    Kill(last, ant);

    ASSERT_TRUE(LevelCompleted::Decision());
    const BattleDecision& d = *LevelCompleted::Decision();
    EXPECT_TRUE(d.humanWon);
    EXPECT_EQ(d.winner, Faction::ANT);
    EXPECT_TRUE(d.aBaseChangesHands);
    EXPECT_FLOAT_EQ(d.battleClock, 754.25f);
    // 754.25 is exact in binary, so rounding it to one decimal is a tie, and the tie goes to the
    // even digit: 754.2, not 754.3.
    EXPECT_TRUE(log.Contains("battle decided: ANT wins at 754.2 s (the opponent's last base taken)"));
    EXPECT_FALSE(BattleData::battleIsActive);
    EXPECT_EQ(BattleData::timeScale, 0);
    // The capture itself still happens: the human holds the base.
    ASSERT_NE(BaseAt(50, 50), nullptr);
    // The base is found by its place, so the check does not lean on the pointer from before it
    // changed hands.
    EXPECT_EQ(BaseAt(50, 50)->baseData->faction, Faction::ANT);

    // Completed on this difficulty, its save no longer offered, and in the first file at once.
    EXPECT_TRUE(progress.thisLevelIsCompleted[4]);
    EXPECT_EQ(progress.ifPlayerCompletedLevelThisWasTheDifficulty[4], Difficulty::HARD);
    EXPECT_FALSE(progress.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[4]);
    const GameDataValues saved = SavedProgress();
    EXPECT_TRUE(saved.thisLevelIsCompleted[4]);
    EXPECT_EQ(saved.ifPlayerCompletedLevelThisWasTheDifficulty[4], Difficulty::HARD);

    // The field's items stop; nothing decides the battle a second time.
    Frames(2);
    // The flag is switched back on so that an inactive battle cannot be what stops the check. The
    // opponent still has no base, so only the standing decision keeps a new one from being made.
    BattleData::battleIsActive = true;
    LevelCompleted::CheckIfTheBattleIsWon();
    EXPECT_FLOAT_EQ(LevelCompleted::Decision()->battleClock, 754.25f);
}

TEST_F(EndOfBattleTest, LosingTheLastBaseStopsTheBattleAndKeepsTheLevelsSave) {
    BattleData::battleType = BattleType::TURRET_DEFENCE;
    GameDataValues& progress = *GameData::LoadedValues();
    progress.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[4] = true;
    BaseScript* mine = MakeBase(Faction::ANT, 10, 10);
    Unit* bug = MakeUnit(Faction::BUG);
    engine::Log::Capture log;

    // The last base decides a defeat in turret defence too, whatever the waves. The battle clock
    // was never set here, hence the 0.0 s in the log.
    Kill(mine, bug);

    ASSERT_TRUE(LevelCompleted::Decision());
    EXPECT_FALSE(LevelCompleted::Decision()->humanWon);
    EXPECT_EQ(LevelCompleted::Decision()->winner, Faction::BUG);
    EXPECT_TRUE(log.ContainsSubstring("battle decided: BUG wins at 0.0 s (ANT lost its last base)"));
    EXPECT_FALSE(BattleData::battleIsActive);
    EXPECT_EQ(engine::Time::GetTimeScale(), 0);
    EXPECT_FALSE(progress.thisLevelIsCompleted[4]);
    const GameDataValues saved = SavedProgress();
    EXPECT_EQ(saved.numberOfTimesHumanPlayerLostAtThisDifficulty(static_cast<int>(Difficulty::HARD), 4), 1);
    EXPECT_TRUE(saved.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[4]);
}

TEST_F(EndOfBattleTest, TheBossDyingAfterTheEighthWaveWinsThoughBugsRemain) {
    BattleData::battleType = BattleType::TURRET_DEFENCE;
    MakeBase(Faction::ANT, 10, 10);
    int waves = 7;
    SetCreatedWaves(waves);
    Unit* boss = MakeBoss();
    // This small bug stays alive to the end, to show that only the boss has to die.
    MakeUnit(Faction::BUG)->unitData->unitType = UnitType::BUG_SMALL;
    EXPECT_FALSE(LevelCompleted::BossBugIsDead());
    waves = 8;
    SetCreatedWaves(waves);
    // Eight waves are out now, so the living boss alone holds back the victory.
    LevelCompleted::CheckIfTheBattleIsWon();
    EXPECT_FALSE(LevelCompleted::Decision());

    boss->TryToTakeDamageAndReturnTrueIfDied(100000, nullptr, {0, 0}, 0);
    // The dead boss is taken off the list by hand, leaving the small bug as the one entry counted
    // at the end.
    BattleData::RemoveFromListOfUnitsOfThisFaction(boss->gameObject(), Faction::BUG);
    EXPECT_TRUE(LevelCompleted::BossBugIsDead());
    LevelCompleted::CheckIfTheBattleIsWon();
    ASSERT_TRUE(LevelCompleted::Decision());
    EXPECT_EQ(LevelCompleted::Decision()->reason, "the eighth wave out and the boss dead");
    EXPECT_EQ(BattleData::GetListOfUnitsOfThisFaction(Faction::BUG).size(), 1u);
}

}  // namespace
