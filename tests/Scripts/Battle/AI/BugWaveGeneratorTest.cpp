/*
 * Exercises the bug wave generator through a fixture that paints spawn points into a grid, starts
 * a battle record and then either lets battle time run frame by frame or calls waves by hand.
 * Spawn points and battle settings go into BattleData's shared state, so a test writes them before
 * Start(), which builds the record from them. After each simulated frame the fixture samples the
 * top panel and the messages, and the tests compare that history as well as the bugs listed in
 * BattleData. Bugs are replaced by variants that do not change state, which keeps counts and
 * positions stable. A last test without the fixture checks that the record survives saving and
 * loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/Items/Units/Bugs/Bug.h"
#include "Battle/Items/Units/Bugs/BugMedium.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Data/UnitStaticData.h"
#include "HelperMethods.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/MessagePanel.h"
#include "Scripts/Battle/Items/Buildings/BuildingsFixture.h"
#include "Scripts/Battle/UI/HudFixture.h"
#include "engine/io/NrbfBinder.h"
#include "engine/render/TextLabel.h"

namespace {
// A wave bug that waits where it was made, so the tests count and read it undisturbed.
template <class Kind>
class StillBug : public Kind {
public:
    void SwitchStateWhenStarting() override {}
    void SwitchStateBasedOnCurrentState() override {}
};

// Counts the bugs registered in BattleData rather than the generator's own records, so a bug that
// was made but not registered would show up as missing.
int BugsOfType(UnitType type) {
    return static_cast<int>(BattleData::GetListOfAllUnitsOfThisTypeAndFaction(type, Faction::BUG).size());
}
}  // namespace

// A wave battle on the full field: the bug templates registered, spawn points where a test paints
// them, the top panel's wave texts and the messages noted.
class BugWaveGeneratorTest : public BuildingsFixture {
protected:
    // The base fixture is set up first and the bug templates are registered before any wave can
    // ask for them. Small, large and boss bugs share the Bug class here; the medium one has its
    // own.
    void SetUp() override {
        BuildingsFixture::SetUp();
        RegisterEmptyTemplate(PrefabsAndTextures::Paths::deadUnitSpritePrefab, "remains");
        RegisterBug<StillBug<Bug>>(UnitType::BUG_SMALL);
        RegisterBug<StillBug<BugMedium>>(UnitType::BUG_MEDIUM);
        RegisterBug<StillBug<Bug>>(UnitType::BUG_LARGE);
        RegisterBug<StillBug<Bug>>(UnitType::BUG_BOSS);
        RegisterEmptyTemplate(PrefabsAndTextures::Paths::bugSpawnPointPrefab, "spawn point");
        BattleData::battleType = BattleType::TURRET_DEFENCE;
        BattleData::difficulty = Difficulty::EASY;
        BattleData::currentLevelID = 5;
        // An all-zero grid means a map without spawn points. A test sets a cell to 1 before
        // Start(); a cell painted afterwards would miss the filling of the record.
        BattleData::tempArrayForBugCreators = engine::Grid2D<int>(112, 112, 0);
        top = BuildTheBattleHudForTests();
        waves = BugWaveGenerator::Instance();
    }
    template <class T>
    void RegisterBug(UnitType type) {
        RegisterTemplate<T>(PrefabsAndTextures::Paths::UnitPrefab(Faction::BUG, type, 0), "bug");
    }
    // A new battle's record with the spawn points painted so far, initiated.
    void Start() {
        // Filling makes a fresh record with its counters at zero, so tests that loop over cases
        // can call Start() again without carrying over the previous case. Initiating comes second
        // because it works on the filled record.
        waves->FillBugWaveGeneratorDataWhenCreatingNewLevel();
        waves->InitiateBugWaveGeneratorWhenDataIsFilled();
        if (top) top->ShowWaveGroupAndNewWaveButton(true);  // as level creation shows it
        // The state at the start is sampled before any frame runs, so the first entries of the
        // histories show what the player sees as the battle opens.
        Sample();
    }
    // Battle time passes as the top panel runs it; what the panel shows is noted after each frame.
    void Seconds(float s) {
        // Time runs in thirds of a second and the frame count is rounded: 2.5 seconds give
        // lround(7.5) = 8 frames, which is about 2.67 seconds of battle time. Checks close to a
        // wave boundary have to allow for this.
        const int n = static_cast<int>(std::lround(s * 3));
        for (int i = 0; i < n; ++i) {
            // Frames run one at a time with a sample after each, so a text that shows for a single
            // frame is still noted.
            Frames(1, 1.f / 3);
            Sample();
        }
    }
    // The top panel's wave texts and the message strip as the player would see them change.
    void Sample() {
        if (!top) return;
        const std::string number = top->waveNumberText ? top->waveNumberText->text : "";
        // A text is added when it differs from the last one noted, so the list holds changes, not
        // frames, and its size tells how often the text changed.
        if (!number.empty() && (waveNumberTexts.empty() || waveNumberTexts.back() != number))
            waveNumberTexts.push_back(number);
        const bool timeShown = top->waveTimeText && top->waveTimeText->gameObject()->activeSelf();
        // An empty text is treated like a hidden one, because std::stoi throws when it finds no
        // number.
        const int time =
            timeShown && !top->waveTimeText->text.empty() ? std::stoi(top->waveTimeText->text) : -1;
        if (waveTimes.empty() || waveTimes.back() != time) waveTimes.push_back(time);
        const bool buttonShown = top->newWaveButton.get() && top->newWaveButton.get()->activeSelf();
        // Counts the moments when the button goes from shown to hidden, not the frames it stays
        // hidden. As the flag starts false, a button hidden from the beginning adds nothing.
        if (newWaveButtonWasShown && !buttonShown) ++newWaveButtonHidden;
        newWaveButtonWasShown = buttonShown;
        // The messages are copied so that the text on the visible strip can be put in front of
        // them without altering the original list.
        std::vector<std::string> now(messages().begin(), messages().end());
        if (engine::GameObject* strip = NamesHolder::Get(&NamesHolder::messagePanel))
            if (auto* panel = strip->GetComponent<MessagePanel>();
                panel && panel->text && strip->activeInHierarchy())
                now.insert(now.begin(), panel->text->text);
        // Each distinct text is kept once, in order of first appearance. A repeated announcement
        // therefore adds nothing, and back() is the latest text that was new, not necessarily the
        // latest one shown.
        for (const std::string& m : now)
            if (!m.empty() && std::find(seenMessages.begin(), seenMessages.end(), m) == seenMessages.end())
                seenMessages.push_back(m);
    }
    // The panel upper-cases its texts.
    static std::string Upper(std::string t) {
        // The cast to unsigned char is needed because std::toupper has undefined behaviour for
        // negative values, which a plain char can hold for letters outside ASCII.
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    }
    // What the new-wave button does.
    void PressNewWave() {
        // A measured time of zero makes the previous wave look destroyed at once, so from the
        // fourth wave on a press asks for a harder wave. It must be set before the wave is
        // created, since the sizes are worked out there.
        waves->data->timeItTookToDestroyAllPreviousBugs = 0;
        waves->CreateNewWaveAndDoStuffAfterItIsCreated();
        // The countdown starts again from the press, so the next timed wave is a full interval
        // away.
        waves->data->waveTimer = 0;
    }
    int TotalBugs() const {
        return static_cast<int>(BattleData::GetListOfUnitsOfThisFaction(Faction::BUG).size());
    }

    // Points at the shared instance, which the fixture does not own.
    BugWaveGenerator* waves = nullptr;
    TopPanel* top = nullptr;
    bool newWaveButtonWasShown = false;
    std::vector<std::string> seenMessages;
    // Consecutive different texts, upper-cased as the panel shows them.
    std::vector<std::string> waveNumberTexts;
    std::vector<int> waveTimes;  // -1: hidden
    int newWaveButtonHidden = 0;
};

// Checks the plain wave sizes, before any adjustment to the player's performance. The mixed battle
// type scales the same table and truncates: on HARD the seventh wave of 32, 15 and 5 bugs is
// halved to 16, 7 and 2.
TEST_F(BugWaveGeneratorTest, WaveSizesFollowTheTableTheDifficultyAndTheBattleType) {
    struct Case {
        BattleType type;
        Difficulty difficulty;
        int wave;  // waves created before
        int small, medium, large, boss;
    };
    using BT = BattleType;
    using D = Difficulty;
    const BT both = BT::TURRET_DEFENCE_AND_FIGHT_VS_AI;
    for (const Case& c : {
             Case{BT::TURRET_DEFENCE, D::EASY, 0, 2, 0, 0, 0},
             Case{BT::TURRET_DEFENCE, D::MEDIUM, 3, 11, 5, 2, 0},
             Case{BT::TURRET_DEFENCE, D::HARD, 6, 32, 15, 5, 0},
             Case{BT::TURRET_DEFENCE, D::HARD, 7, 21, 9, 4, 1},
             Case{BT::TURRET_DEFENCE, D::VERY_HARD, 4, 16, 11, 4, 0},  // never offered: reads HARD
             Case{both, D::EASY, 0, 1, 0, 0, 0},  // trunc(0.3 x 2) = 0 raised to 1; a 0 stays 0
             Case{both, D::MEDIUM, 5, 6, 4, 1, 0}, Case{both, D::HARD, 6, 16, 7, 2, 0},
             Case{both, D::EASY, 7, 3, 1, 1, 1},  // the boss whole, on every type and difficulty
         }) {
        SCOPED_TRACE(ToString(c.type) + " " + ToString(c.difficulty) + " wave " + std::to_string(c.wave + 1));
        BattleData::battleType = c.type;
        BattleData::difficulty = c.difficulty;
        Start();
        // Set after Start(), which would put the counter back to zero. The value is the zero-based
        // index of the wave to come, so 7 asks for the eighth wave, the one with the boss.
        waves->data->numberOfCreatedWaves = c.wave;
        EXPECT_EQ(waves->GetNumberOfBugsOfThisType(UnitType::BUG_SMALL), c.small);
        EXPECT_EQ(waves->GetNumberOfBugsOfThisType(UnitType::BUG_MEDIUM), c.medium);
        EXPECT_EQ(waves->GetNumberOfBugsOfThisType(UnitType::BUG_LARGE), c.large);
        EXPECT_EQ(waves->GetNumberOfBugsOfThisType(UnitType::BUG_BOSS), c.boss);
    }
}

// Checks which rule changes a wave's size and what is counted for it. A measured time of 59 is
// fast, 100 is neither and 151 is slow. The rows about time on the fourth wave use three lost
// bases, so that a change cannot come from the rule that rewards keeping bases. That rule applies
// on the fifth wave with no base lost and on the eighth with at most one.
TEST_F(BugWaveGeneratorTest, TheAdjustmentFollowsTheMeasuredTimeTheLevelAndTheLostBases) {
    enum Result { SAME, HARDER, EASIER, BEGINNER };
    struct Case {
        const char* what;
        int wave;
        float measured;
        int levelID;
        Difficulty difficulty;
        int lostBases;
        UnitType type;
        Result result;
        int harderCounted, easierCounted;
    };
    using D = Difficulty;
    const UnitType S = UnitType::BUG_SMALL;
    for (const Case& c : {
             Case{"first three waves", 2, 0, 5, D::EASY, 0, S, SAME, 0, 0},
             Case{"the boss", 7, 0, 5, D::EASY, 0, UnitType::BUG_BOSS, SAME, 0, 0},
             Case{"fast", 3, 59, 5, D::EASY, 3, S, HARDER, 1, 0},
             Case{"in between", 3, 100, 5, D::EASY, 3, S, SAME, 0, 0},
             Case{"slow", 3, 151, 5, D::EASY, 3, S, EASIER, 0, 1},
             Case{"fast beginner", 3, 10, 1, D::MEDIUM, 0, S, BEGINNER, 1, 0},  // counted though replaced
             Case{"beginner on hard", 3, 100, 0, D::HARD, 0, S, SAME, 0, 0},
             Case{"beginner, fifth wave, no base lost", 4, 100, 1, D::EASY, 0, S, BEGINNER, 0,
                  0},  // skips the rest
             Case{"fifth wave, no base lost", 4, 100, 5, D::EASY, 0, S, HARDER, 1, 0},
             Case{"fifth wave, a base lost", 4, 100, 5, D::EASY, 1, S, SAME, 0, 0},
             Case{"fifth wave, slow, no base lost", 4, 200, 5, D::EASY, 0, S, HARDER, 1, 1},  // the last wins
             Case{"eighth wave, a base lost", 7, 100, 5, D::EASY, 1, S, HARDER, 1, 0},
             Case{"eighth wave, two bases lost", 7, 100, 5, D::EASY, 2, S, SAME, 0, 0},
         }) {
        SCOPED_TRACE(c.what);
        BattleData::currentLevelID = c.levelID;
        BattleData::difficulty = c.difficulty;
        // Lost bases are kept in the shared battle assessment, not in the wave record, so Start()
        // does not clear them and each case sets its own number.
        BattleData::currentGameSituation->numberOfTimesPlayerHasLostABase = c.lostBases;
        // A fresh record for each case matters twice: the counters are compared with absolute
        // values, and a battle allows just two increases, which the earlier rows would use up.
        Start();
        waves->data->numberOfCreatedWaves = c.wave;
        waves->data->timeItTookToDestroyAllPreviousBugs = c.measured;
        const int n = 20;
        // With 20 bugs the factors give whole limits: 23 to 30 for harder, 13 to 18 for easier and
        // exactly 12 for a beginner. The ranges do not overlap, so the result shows which rule
        // won. In the slow fifth wave it also shows that the increase starts from 20 again, as 13
        // x 1.15 would end below 23.
        const int got = waves->ModifyNumberOfBugsToAdjustDifficulty(n, c.type);
        switch (c.result) {
            case SAME:
                EXPECT_EQ(got, n);
                break;
            case HARDER:
                EXPECT_TRUE(got >= 23 && got <= 30) << got;
                break;  // x [1.15, 1.5]
            case EASIER:
                EXPECT_TRUE(got >= 13 && got <= 18) << got;
                break;  // x [0.65, 0.9]
            case BEGINNER:
                EXPECT_EQ(got, 12);
                break;  // x 0.6
        }
        EXPECT_EQ(waves->data->numberOfTimesTheWavesWereMadeHarder, c.harderCounted);
        EXPECT_EQ(waves->data->numberOfTimesTheWavesWereMadeEasier, c.easierCounted);
    }
    // Small numbers on the first two levels are spared.
    BattleData::currentLevelID = 0;
    BattleData::difficulty = D::EASY;
    EXPECT_EQ(waves->TryToDecreaseNumberOfBugsForBeginner(5), 5);
    // 6 x 0.6 = 3.6 is truncated to 3, while 5 is still small enough to be left alone.
    EXPECT_EQ(waves->TryToDecreaseNumberOfBugsForBeginner(6), 3);
}

TEST_F(BugWaveGeneratorTest, CallingWavesEarlyMakesThemHarderAtMostTwicePerBattle) {
    // The field is centred on the origin, so half of the 112 cells is taken off each index: cell
    // (10, 100) becomes the point (-46, 44) used below.
    BattleData::tempArrayForBugCreators(10, 100) = 1;
    MakeBase(Faction::ANT, 56, 56);
    Start();
    engine::Log::Capture log;
    PressNewWave();
    ASSERT_EQ(TotalBugs(), 2);
    for (const auto& ref : BattleData::GetListOfUnitsOfThisFaction(Faction::BUG)) {
        auto* bug = ref.get()->GetComponent<Unit>();
        const engine::Vec3 p = bug->LocalPosition();
        // Distance from the spawn point at (-46, 44). A first offset of 3 and a second of 2 in
        // another direction leave between 3 - 2 = 1 and 3 + 2 = 5; the extra thousandth absorbs
        // float rounding.
        const float d = std::hypot(p.x + 46, p.y - 44);
        EXPECT_TRUE(d >= 0.999f && d <= 5.001f) << d;  // 3 from the point, then 2 more by the creator
        // Facing the middle of the field.
        const float facing = -bug->unitData->currentLocalRotationEulerAnglesArray[2];
        // The engine's z angle grows counter-clockwise and the helper returns clockwise degrees,
        // hence the minus sign above. The vector (-p.x, -p.y) leads from the bug to the origin,
        // the middle of the field.
        EXPECT_NEAR(facing, HelperMethods::TransformDirectionToDegreesClockWise({-p.x, -p.y}), 1e-3);
        // The remainder folds the difference into -180 to 180, so angles a whole turn apart, such
        // as 350 and -10, count as equal.
        EXPECT_NEAR(std::remainder(bug->gameObject()->transform().localEulerAngles().z + facing, 360.f), 0,
                    1e-3);
    }
    // Starts with the two bugs of the first press; the loop adds waves two to six. Bugs of earlier
    // waves are still alive, so each size is the difference between the counts before and after a
    // press.
    std::vector<int> smallBugs{2};
    for (int w = 1; w < 6; ++w) {
        const int before = BugsOfType(UnitType::BUG_SMALL);
        PressNewWave();
        smallBugs.push_back(BugsOfType(UnitType::BUG_SMALL) - before);
    }
    // EASY: 2, 4, 6 untouched; then 8, 9 made harder; then 11 as the table has it.
    EXPECT_EQ(smallBugs[0], 2);
    EXPECT_EQ(smallBugs[1], 4);
    EXPECT_EQ(smallBugs[2], 6);
    EXPECT_GE(smallBugs[3], 9);  // trunc(8 x 1.15) and more
    // This press also reported a time of zero, but both increases are spent, so the table value
    // comes back. The fifth wave has no size check of its own; the counter and the log below cover
    // it.
    EXPECT_EQ(smallBugs[5], 11);
    EXPECT_EQ(waves->data->numberOfTimesTheWavesWereMadeHarder, 2);
    EXPECT_EQ(log.Count("Increasing number of bugs to make the wave harder"), 2u);
    EXPECT_EQ(waves->data->numberOfCreatedWaves, 6);
}

// Plays a whole battle on the clock, without pressing the button, and follows the countdown, the
// wave texts and the bugs to the last wave and past it.
TEST_F(BugWaveGeneratorTest, WavesComeEvery240SecondsOfBattleClockAndStopAfterTheEighth) {
    BattleData::tempArrayForBugCreators(100, 100) = 1;
    BattleData::tempArrayForBugCreators(10, 100) = 1;
    BaseScript* base = MakeBase(Faction::ANT, 56, 56);
    Start();
    // A battle starts with the coming wave named and announced.
    ASSERT_EQ(waveNumberTexts.size(), 1u);
    EXPECT_EQ(waveNumberTexts[0], Upper(TranslationData::GetTextBasedOnTextID("wave") + " 1/8"));
    ASSERT_EQ(seenMessages.size(), 1u);
    EXPECT_EQ(Upper(seenMessages[0]), Upper(TranslationData::GetTextBasedOnTextID("newWave")));
    ASSERT_EQ(waves->data->listOfPlacesToCreateBugs.size(), 2u);
    // The points come in ascending grid order, not in the order they were painted above: index 10
    // gives -46 and precedes index 100, which gives 44.
    EXPECT_EQ(waves->data->listOfPlacesToCreateBugs[0], (engine::Array<float>{-46, 44, 0.1f}));
    EXPECT_EQ(waves->data->listOfPlacesToCreateBugs[1], (engine::Array<float>{44, 44, 0.1f}));

    // Eight frames of a third of a second pass, about 2.67 seconds.
    Seconds(2.5f);
    // The countdown text, refreshed once a second.
    ASSERT_GE(waveTimes.size(), 2u);
    // The history may begin with -1 while the countdown is still hidden, so the first real number
    // is looked for. It has to be the full interval.
    EXPECT_EQ(*std::find_if(waveTimes.begin(), waveTimes.end(), [](int t) { return t >= 0; }), 240);
    // Two values are accepted because the text is refreshed once a second and can lag behind the
    // clock.
    EXPECT_TRUE(waveTimes.back() == 237 || waveTimes.back() == 238) << waveTimes.back();
    // Brings the battle to about 239.67 seconds, just short of the first wave. The further second
    // below carries it over 240.
    Seconds(237);
    EXPECT_EQ(TotalBugs(), 0);
    Seconds(1);
    EXPECT_EQ(waves->data->numberOfCreatedWaves, 1);
    EXPECT_EQ(TotalBugs(), 2);
    for (const auto& ref : BattleData::GetListOfUnitsOfThisFaction(Faction::BUG))
        EXPECT_EQ(ref.get()->GetComponent<Unit>()->targetEnemyBuilding.get(), base->gameObject());
    // The text names the wave to come, so it reads 2/8 as soon as the first wave is out.
    EXPECT_EQ(waveNumberTexts.back(), Upper(TranslationData::GetTextBasedOnTextID("wave") + " 2/8"));

    // One second more than the interval leaves room for frame steps that do not land exactly on
    // 240. The same margin is used for the six waves that follow.
    Seconds(241);
    EXPECT_EQ(waves->data->numberOfCreatedWaves, 2);
    Seconds(6 * 241);
    EXPECT_EQ(waves->data->numberOfCreatedWaves, 8);
    EXPECT_EQ(BugsOfType(UnitType::BUG_BOSS), 1);
    ASSERT_NE(waves->bossUnitScript.get(), nullptr);
    EXPECT_EQ(waves->bossUnitScript->unitData->unitType, UnitType::BUG_BOSS);
    // The button is hidden once in the whole battle; flickering would raise this count.
    EXPECT_EQ(newWaveButtonHidden, 1);
    EXPECT_EQ(waveNumberTexts.back(), Upper(TranslationData::GetTextBasedOnTextID("finalWave")));
    EXPECT_EQ(Upper(seenMessages.back()), Upper(TranslationData::GetTextBasedOnTextID("finalWave")));
    EXPECT_EQ(waves->bugsCreatedInEachWave.size(), 8u);

    // The timer cycles on without effect; the countdown text is hidden.
    const int bugs = TotalBugs();
    // Clearing makes the next sample record the current state as the first entry, whatever was
    // noted last.
    waveTimes.clear();
    // Long enough for two more full intervals, so a ninth or tenth wave would show in the counts.
    Seconds(500);
    EXPECT_EQ(waves->data->numberOfCreatedWaves, 8);
    EXPECT_EQ(TotalBugs(), bugs);
    ASSERT_FALSE(waveTimes.empty());
    EXPECT_EQ(waveTimes.back(), -1) << "the countdown is hidden";
    // One shown value may precede the -1. A countdown that came back would add further entries.
    EXPECT_LE(waveTimes.size(), 2u) << "and stays hidden";

    // Nothing runs once the battle is over.
    BattleData::battleIsActive = false;
    // The battle is inactive from here on, so ten more seconds of frames must leave the timer
    // exactly where it was.
    const float timer = waves->data->waveTimer;
    Seconds(10);
    EXPECT_FLOAT_EQ(waves->data->waveTimer, timer);
}

TEST_F(BugWaveGeneratorTest, TheBossComesWithTheEighthWaveAndItsDeathLeavesTheVictoryCheckItsState) {
    BattleData::tempArrayForBugCreators(50, 50) = 1;
    MakeBase(Faction::ANT, 80, 80);
    Start();
    // Seven waves come first to show that neither a boss nor the generator's reference to one
    // exists before the eighth.
    for (int w = 0; w < 7; ++w) PressNewWave();
    EXPECT_EQ(BugsOfType(UnitType::BUG_BOSS), 0);
    EXPECT_EQ(waves->bossUnitScript.get(), nullptr);
    PressNewWave();
    ASSERT_EQ(BugsOfType(UnitType::BUG_BOSS), 1);
    // A ninth call makes nothing: the tables end with the eighth wave.
    const int bugs = TotalBugs();
    // Calls the creation directly, without the timer and measured time that PressNewWave() resets.
    // The counter has to stay at 8, or the wave index would run on beyond the table.
    waves->CreateNewWaveAndDoStuffAfterItIsCreated();
    EXPECT_EQ(TotalBugs(), bugs);
    EXPECT_EQ(waves->data->numberOfCreatedWaves, 8);

    // The boss's death after the eighth wave decides a turret-defence battle.
    BattleData::battleIsActive = true;
    Unit* boss = waves->bossUnitScript.get();
    // The age of 77 and the old measurement of 3 differ on purpose: if the final check reads 77,
    // the value was taken from the boss at its death.
    boss->unitData->currentTimeOfExistanceInSeconds = 77;
    waves->data->timeItTookToDestroyAllPreviousBugs = 3;
    // Enough damage to kill in a single hit, which sets off the bookkeeping and the victory check
    // within this call.
    boss->TryToTakeDamageAndReturnTrueIfDied(1000000, nullptr, {0, 0}, 0);
    EXPECT_EQ(BugsOfType(UnitType::BUG_BOSS), 0);
    // Asserted rather than expected, because the next line dereferences the decision.
    ASSERT_TRUE(LevelCompleted::Decision());
    EXPECT_TRUE(LevelCompleted::Decision()->humanWon);
    EXPECT_FLOAT_EQ(waves->data->timeItTookToDestroyAllPreviousBugs, 77);  // the death is measured
}

TEST_F(BugWaveGeneratorTest, TheTargetIsTheMegaphoneBaseOrAnyButTheCamouflagedOne) {
    BattleData::tempArrayForBugCreators(50, 50) = 1;
    Start();
    // Callers must accept a null target, as the wave made below does.
    EXPECT_EQ(waves->GetTargetBase(), nullptr);  // no building: bugs come anyway, without a target
    PressNewWave();
    EXPECT_EQ(TotalBugs(), 2);

    BaseScript* plain = MakeBase(Faction::ANT, 20, 20);
    BaseScript* hidden = MakeBase(Faction::ANT, 90, 90);
    // A base of the computer side without a megaphone must not be chosen either, which leaves the
    // plain base as the sole candidate.
    MakeBase(Faction::ROBOT, 20, 90);
    hidden->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::CAMMO_TO_HIDE_BASE;
    // Repeated so that a choice which fell on one of the other bases now and then would be caught;
    // a single call could be right by luck.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(waves->GetTargetBase(), plain->gameObject());

    BaseScript* loud = MakeBase(Faction::ROBOT, 90, 20);  // any side's megaphone draws them
    loud->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE;
    EXPECT_EQ(waves->GetTargetBase(), loud->gameObject());

    // The camouflage hides only a base that has company.
    BattleData::RevomeFromBuildingList(plain->gameObject());
    engine::Destroy(plain->gameObject());
    engine::Destroy(loud->gameObject());
    engine::World::FlushDestroyed();
    // The camouflaged base is now the last one on the human side. The robot base still stands, but
    // it does not count as company.
    EXPECT_EQ(waves->GetTargetBase(), hidden->gameObject());
}

// Checks that a wave without places logs an error for each kind of bug it should contain, makes no
// bug and still counts as created.
TEST_F(BugWaveGeneratorTest, AMapWithoutSpawnPointsLogsEachKindOfEachWaveAndMakesNoBug) {
    Start();
    EXPECT_TRUE(waves->data->listOfPlacesToCreateBugs.empty());
    engine::Log::Capture log;
    PressNewWave();  // EASY wave 1: small bugs only
    EXPECT_EQ(log.Count("ERROR! empty list of bug generators"), 1u);
    BattleData::difficulty = Difficulty::HARD;
    // The new difficulty takes effect at once. Two kinds add two entries to the one already
    // logged, which makes three; kinds with a count of zero log nothing.
    PressNewWave();  // HARD wave 2: small and medium
    EXPECT_EQ(log.Count("ERROR! empty list of bug generators"), 3u);
    EXPECT_EQ(TotalBugs(), 0);
    EXPECT_EQ(waves->data->numberOfCreatedWaves, 2);
}

TEST_F(BugWaveGeneratorTest, SpawnPointsAreMarkedAndOtherBattleTypesRunNoWaves) {
    // The holder must exist before Start(), because the spawn point marks are placed under it.
    Holder(&NamesHolder::battleScreenMiscHolder, "Misc");
    engine::GameObject* misc = NamesHolder::Get(&NamesHolder::battleScreenMiscHolder);
    BattleData::tempArrayForBugCreators(3, 7) = 1;
    Start();
    ASSERT_EQ(misc->transform().childCount(), 1);
    // Cell (3, 7) less half the field of 56 gives (-53, -49).
    const engine::Vec3 mark = misc->transform().GetChild(0)->localPosition();
    EXPECT_FLOAT_EQ(mark.x, -53);
    EXPECT_FLOAT_EQ(mark.y, -49);
    EXPECT_FLOAT_EQ(mark.z, 0.99f);
    EXPECT_TRUE(waves->isInitiated);

    // The group is shown first, so that finding it hidden afterwards proves the call did it.
    top->ShowWaveGroupAndNewWaveButton(true);
    waves->TurnOffWavesForThisBattle();
    EXPECT_FALSE(top->waveGroup.get()->activeSelf());
    EXPECT_FALSE(waves->isInitiated);
    EXPECT_FALSE(waves->enabled());
    EXPECT_EQ(waves->data, nullptr);  // nothing to save
    // There is no record to write to now. The call has to return without creating one.
    waves->RecordAgeOfDeadBug(50);    // bugs of a battle without waves are not measured
    EXPECT_EQ(waves->data, nullptr);
}

TEST(BugWaveGeneratorDataTest, TheRecordComesBackWholeFromTheSaveFormat) {
    // The fields get distinct values, so a field that is lost or swapped on the way changes the
    // comparison at the end.
    BugWaveGeneratorData saved;
    saved.numberOfCreatedWaves = 5;
    saved.waveTimer = 123.5f;
    saved.listOfPlacesToCreateBugs = {{-46, 44, 0.1f}, {44, -3, 0.1f}};
    saved.timeToRefreshWaveTimer = 1001;
    saved.timeItTookToDestroyAllPreviousBugs = 61.25f;
    saved.numberOfTimesTheWavesWereMadeHarder = 2;
    saved.numberOfTimesTheWavesWereMadeEasier = 1;
    BugWaveGeneratorData loaded;
    std::string why;
    ASSERT_TRUE(engine::nrbf::Load(engine::nrbf::Save(saved), loaded, &why)) << why;
    // Compares the whole records exactly, floats included, so a value such as 0.1f has to return
    // without any rounding.
    EXPECT_EQ(loaded, saved);
}
