// The battle HUD through the scene's own layout: the message queue and its timers, the top panel's
// set-up, the speed buttons, pausing and quitting, the lost focus, the new-wave and upgrade buttons,
// the pickup slots and the desktop keys.
#include <cmath>
#include <filesystem>
#include <string>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/BattleDesktopControls.h"
#include "Battle/BattleInputAndMapMovementAndZoom.h"
#include "Battle/InputStatesChanger.h"
#include "Battle/UI/TopPanel/GameSpeedButton.h"
#include "Battle/UI/TopPanel/MiscResourcesInfoPanel.h"
#include "Battle/UI/TopPanel/PausePanel.h"
#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "Data/ColorStaticData.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Data/SaveLoad/GameData.h"
#include "HudFixture.h"
#include "Menu/Messages/MessagePanel.h"
#include "Menu/Messages/Messages.h"
#include "PreferencesLayout.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::Key;
using engine::Time;
using engine::Vec3;

namespace {
// One step of real time, 1/60 s. The waits below are counted in these steps, so a tolerance of
// 2.5f * kFrame allows about 0.042 s of rounding.
constexpr float kFrame = 1.f / 60.f;

// How far the arrow keys move the map in so many frames.
float KeyPanDistance(int frames) {
    // The time scale is left out on purpose: 30 frames are half a second of real time and give
    // keyPanSpeed / 2 at speed 1 and at speed 3 alike.
    return static_cast<float>(frames) * kFrame * BattleDesktopControls::keyPanSpeed;
}

// The tests share global state: BattleData, the time scale, NamesHolder and the saved game data.
// Each test therefore sets the values it depends on before it acts, and the set-up and tear-down
// here handle what would otherwise carry over from one test to the next.
class BattleHudTest : public HudFixture {
protected:
    // The base set-up runs first. The game data has to be loaded before gameDataValues is written,
    // because the tutorial flag lives inside it.
    void SetUp() override {
        HudFixture::SetUp();
        GameData* gd = GameData::Instance();
        gd->LoadOrCreateNewGameDataIfItWasNotLoaded();
        gd->gameDataValues->tutorialWasNotShownBefore = false;
        BattleData::SetResourceToThisValue(50, ResourceType::ENERGY, Faction::ANT);
        // The quit request is held by the platform and not by the scene, so it is cleared before
        // and after each test. Otherwise the test that really quits would leave it set for the
        // next one.
        engine::Platform::ClearQuitRequest();
    }
    // Undoes the steps of this class before the base class takes down its own, the reverse of the
    // order in SetUp.
    void TearDown() override {
        engine::Platform::ClearQuitRequest();
        GameData::ResetForTests();
        HudFixture::TearDown();
    }

    static MessagePanel* Strip() {
        return NamesHolder::Instance()->messagePanel->GetComponent<MessagePanel>();
    }
    static GameObject* StripPart() { return NamesHolder::Instance()->messagePanelObjectForAnimation.get(); }
    // A hidden strip reads as an empty string even though its label may still hold the last
    // message. That is why the tests can compare with "" to see that the strip has gone.
    static std::string StripText() {
        return StripPart()->activeInHierarchy() ? Strip()->text->text : std::string();
    }
    // Real seconds until the strip's text differs from what it shows now (at most limit).
    static float RealSecondsUntilTheStripChanges(float limit = 20) {
        // The text is remembered at the call, so the message to be timed must already be showing.
        // At least one frame always runs, and the result is a whole number of kFrame steps. If
        // nothing changes, the loop ends at the limit and the caller's comparison fails instead of
        // the test hanging.
        const std::string now = StripText();
        float t = 0;
        while (StripText() == now && t < limit) {
            Frames(1, kFrame);
            t += kFrame;
        }
        return t;
    }
    // Takes a pointer to a NamesHolder member so that one helper serves every panel. An object
    // that was never registered counts as not shown, and so does one whose parent is inactive.
    static bool Shown(NamesHolder::ObjectRef NamesHolder::*field) {
        GameObject* g = NamesHolder::Get(field);
        return g && g->activeInHierarchy();
    }
    SpeedButtonsGroup* Speeds() const { return top->speedButtonsGroup->GetComponent<SpeedButtonsGroup>(); }
    float SelectionX() const { return Speeds()->selectionGroup->transform().localPosition().x; }
    // The buttons are stored in order of speed, x1 at index 0, so the button for speed s is at
    // index s - 1.
    float ButtonX(int i) const {
        return Speeds()->buttonArray[static_cast<std::size_t>(i)]->transform().localPosition().x;
    }

    // The field with its tap area and the battle input, as the battle layout makes them.
    BattleInputAndMapMovementAndZoom* Field() {
        // The nesting is scale, then shift, then land. A scale on the outer holder thus also acts
        // on the shift and on the field below it.
        GameObject* scale = Holder(&NamesHolder::battleScreenHolderForMapScale, "MapScale");
        GameObject* shift = Holder(&NamesHolder::battleScreenHolderForMapShift, "MapShift");
        shift->transform().SetParent(scale, false);
        GameObject* land = GameObject::Create("Land", shift);
        land->transform().SetLocalPosition({0, 0, 1});
        // Without a collider the field could not be hit by the pointer, and the drag test needs a
        // press on the field to be told apart from one on the top panel.
        land->AddComponent<engine::BoxCollider2D>()->size = {145.6f, 145.6f};
        auto* input = land->AddComponent<BattleInputAndMapMovementAndZoom>();
        // Registered by hand because the component is created here in code; other code finds the
        // battle input through NamesHolder.
        NamesHolder::Instance()->battleInputAndMapMovementAndZoom = input;
        // Zoom is global, so it is put back to 1 here. The zoom test counts its steps of 1.15 from
        // this value.
        BattleData::SetZoom(1);
        return input;
    }
    // World position, not local, so that the differences can be compared directly with pan
    // distances and with pointer movement converted to world units.
    static Vec3 ShiftWorld() {
        return NamesHolder::Instance()->battleScreenHolderForMapShift->transform().position();
    }
};
}  // namespace

// --- the message strip -----------------------------------------------------------------------------

TEST_F(BattleHudTest, QueuedMessagesShowOneAfterTheOtherForTwoRealSecondsAtEverySpeed) {
    // The clip's length is read from the animation itself, so the expected times follow the clip
    // if it is changed.
    const float hideClip =
        NamesHolder::Instance()->messagePanelObjectForAnimation->GetComponent<engine::Animation>()->length(
            "hide");
    // The display time must be real time. If the timer ran on game time, the two seconds would be
    // over after about 0.67 s at speed 3 and the second round would fail.
    for (float speed : {1.f, 3.f}) {
        SCOPED_TRACE(speed);
        // The speed is kept in two places: BattleData::timeScale is the one the player chose,
        // Time's scale is the one now running. They differ while the game is paused, so both are
        // set here.
        BattleData::timeScale = speed;
        Time::SetTimeScale(speed);
        Messages* messages = Messages::Instance();
        messages->AddMessageToMessageQueue("first");
        messages->AddMessageToMessageQueue("second");
        Frames(1, kFrame);
        EXPECT_EQ(StripText(), "FIRST");
        EXPECT_EQ(messages->currentMessageState, MessageState::MessageIsShowing);
        // The first message has left the list by the time it shows; only "second" is still
        // waiting.
        EXPECT_EQ(messages->pendingMessageList.size(), 1u);
        // Two seconds on screen, then the hide clip, then the next one in the next frame.
        EXPECT_NEAR(RealSecondsUntilTheStripChanges(), 2 + hideClip, 2.5f * kFrame);
        EXPECT_EQ(StripText(), "");
        Frames(1, kFrame);
        EXPECT_EQ(StripText(), "SECOND");
        EXPECT_NEAR(RealSecondsUntilTheStripChanges(), 2 + hideClip, 2.5f * kFrame);
        EXPECT_EQ(StripText(), "");
        // Checks the strip's own flag, since StripText would also be empty if only a parent were
        // inactive.
        EXPECT_FALSE(StripPart()->activeSelf());
        EXPECT_EQ(messages->currentMessageState, MessageState::NoMessagesAreShowing);
        EXPECT_TRUE(messages->pendingMessageList.empty());
    }
}

// The second argument of ShowMessageImmediately says whether the message is timed. An untimed one
// holds the strip, and the queue behind it, until the input state goes back to NORMAL.
TEST_F(BattleHudTest, AMessageWithoutTimerStaysUntilTheInputStateReturnsToNormal) {
    // The waiting state has to be set before the message is shown, as the later change to NORMAL
    // is what takes the message away.
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
    Messages* messages = Messages::Instance();
    messages->ShowMessageImmediately("tap a base", false);
    messages->AddMessageToMessageQueue("queued");
    // 600 frames are ten seconds, five times as long as a timed message stays, so a timer started
    // by mistake would show up here.
    Frames(600, kFrame);
    EXPECT_EQ(StripText(), "TAP A BASE");
    EXPECT_EQ(messages->pendingMessageList.size(), 1u);
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::NORMAL);
    EXPECT_LT(RealSecondsUntilTheStripChanges(), 0.5f);  // the hide clip, then the queue goes on
    Frames(1, kFrame);
    EXPECT_EQ(StripText(), "QUEUED");

    // A message shown at once over a timed one is not cut short by the old timer.
    Frames(60, kFrame);
    // "queued" has used up about one of its two seconds by now. Were its timer still running,
    // "now" would vanish after about one second. The expected 2.2 s are the full two seconds plus
    // the hide clip.
    messages->ShowMessageImmediately("now", true);
    EXPECT_NEAR(RealSecondsUntilTheStripChanges(), 2.2f, 2.5f * kFrame);
}

// The background is sized from the measured text, so the size is read only after the message has
// been set and broken into lines.
TEST_F(BattleHudTest, TheStripFitsItsBackgroundToTheTextAndAScreenChangeEmptiesTheQueue) {
    Messages* messages = Messages::Instance();
    messages->ShowMessageImmediately("a rather long message that takes two lines on a phone", true);
    MessagePanel* strip = Strip();
    const engine::Vec2 size = strip->text->LocalSize();
    EXPECT_NE(strip->text->text.find('\n'), std::string::npos);
    // The padding is a fixed sum on top of the text size, 1.7 across and 1.3 down. The dark
    // outline adds 1.9 across, which makes it 0.2 wider than the background.
    EXPECT_NEAR(strip->background->transform().localScale().x, size.x + 1.7f, 1e-4f);
    EXPECT_NEAR(strip->background->transform().localScale().y, size.y + 1.3f, 1e-4f);
    EXPECT_NEAR(strip->backgroundDarkOutline->transform().localScale().x, size.x + 1.9f, 1e-4f);
    messages->AddMessageToMessageQueue("later");
    // The reset has to do two things: drop the waiting message and also end the one on screen, or
    // the state would still say that a message is showing.
    messages->ResetMessageQueue();
    EXPECT_TRUE(messages->pendingMessageList.empty());
    EXPECT_EQ(messages->currentMessageState, MessageState::NoMessagesAreShowing);
}

// --- top panel set-up --------------------------------------------------------------------------------

TEST_F(BattleHudTest, SetUpWritesLevelDifficultyAndTheFactionsCounters) {
    // Level ids count from zero while the text counts from one, so id 6 reads "LEVEL 7"; id 99 is
    // the sandbox and has no number. The difficulty is written as one X per step.
    struct Case {
        int level;
        Difficulty difficulty;
        Faction faction;
        const char* levelText;
        const char* difficultyText;
    };
    // The last case passes a difficulty outside the four used above it. The text then falls back
    // to three X, the same as HARD.
    for (const Case& c : {Case{0, Difficulty::EASY, Faction::ANT, "LEVEL 1", "DIFFICULTY: X"},
                          Case{6, Difficulty::MEDIUM, Faction::ROBOT, "LEVEL 7", "DIFFICULTY: XX"},
                          Case{99, Difficulty::HARD, Faction::ANT, "SANDBOX", "DIFFICULTY: XXX"},
                          Case{21, Difficulty::VERY_HARD, Faction::ROBOT, "LEVEL 22", "DIFFICULTY: XXXX"},
                          Case{3, static_cast<Difficulty>(9), Faction::ANT, "LEVEL 4", "DIFFICULTY: XXX"}}) {
        SCOPED_TRACE(c.levelText);
        BattleData::currentLevelID = c.level;
        BattleData::difficulty = c.difficulty;
        BattleData::humanPlayerFaction = c.faction;
        // Written straight into the array, resource index first and faction second. This goes past
        // SetResourceToThisValue, so no label can have been refreshed before SetUpTopPanel runs.
        BattleData::currentResource(ToIndex(ResourceType::ORE), ToIndex(c.faction)) = 12;
        BattleData::currentResource(ToIndex(ResourceType::WATER), ToIndex(c.faction)) = 13;
        // Opened beforehand so that the check at the end of the loop proves that the set-up closes
        // it.
        top->miscResourcesInfoPanel->SetActive(true);
        top->SetUpTopPanel();
        EXPECT_EQ(top->levelText->text, c.levelText);
        EXPECT_EQ(top->difficultyText->text, c.difficultyText);
        EXPECT_EQ(top->difficultyTextBottom->text, "DIFFICULTY: XXX");
        // Ants are shown water and robots ore. Only the icon groups are switched: both counters
        // are written in every case, as the two checks below them show.
        EXPECT_EQ(top->waterIconAndTextGroup->activeSelf(), c.faction == Faction::ANT);
        EXPECT_EQ(top->oreIconAndTextGroup->activeSelf(), c.faction == Faction::ROBOT);
        // The accounts were set behind the panel's back: the set-up writes them again.
        EXPECT_EQ(top->oreTextMesh->text, "ore: 12");
        EXPECT_EQ(top->waterTextMesh->text, "water: 13");
        EXPECT_FALSE(top->miscResourcesInfoPanel->activeSelf());
    }
    // Shown again, it takes the player's colours and unit icon.
    BattleData::humanPlayerFaction = Faction::ROBOT;
    // Switching the panel off and on is the only trigger here. SetUpTopPanel is not called again,
    // so the new faction must be picked up when the panel is enabled.
    top->gameObject()->SetActive(false);
    top->gameObject()->SetActive(true);
    EXPECT_EQ(top->upgradeButtonUnitSprite->sprite,
              PrefabsAndTextures::Instance()->GetThisSprite(
                  PrefabsAndTextures::Paths::FactionIcon(Faction::ROBOT)));
    EXPECT_EQ(top->levelText->color, ColorStaticData::GetBuildingUITextColor(Faction::ROBOT));
    EXPECT_EQ(top->c2xSpeedSprite->color, engine::Color::White());
}

// --- speed ---------------------------------------------------------------------------------------------

TEST_F(BattleHudTest, SpeedButtonsSetBothSpeedsMoveTheFrameAndEndTheCrateOnlyAtOneAndThree) {
    struct Case {
        const char* button;
        float speed;
        bool crateKeepsRunning;
    };
    // Going down from 3 to 1 means that the last two taps must really change the speed. With x1
    // first, the test could pass on a speed that was already set.
    for (const Case& c :
         {Case{"SpeedX3Button", 3, false}, Case{"SpeedX2Button", 2, true}, Case{"SpeedX1Button", 1, false}}) {
        SCOPED_TRACE(c.button);
        // The crate is started afresh in each round, because the x3 tap has already ended it when
        // x2 is tried.
        BattleData::timeSpeedContainerIsWorkding = true;
        BattleData::timeSpeedContainerTimer = 30;
        Tap(Find(c.button));
        EXPECT_FLOAT_EQ(BattleData::timeScale, c.speed);
        EXPECT_FLOAT_EQ(Time::GetTimeScale(), c.speed);
        // The speed minus one is the button's index: at speed 3 the frame must sit on index 2.
        EXPECT_FLOAT_EQ(SelectionX(), ButtonX(static_cast<int>(c.speed) - 1));
        EXPECT_LT(Speeds()->selectionGroup->transform().localPosition().z,
                  Speeds()->buttonArray[0]->transform().localPosition().z);
        EXPECT_EQ(BattleData::timeSpeedContainerIsWorkding, c.crateKeepsRunning);
    }
    // Paused, the frame stays where it was; shown again, it finds the speed.
    Speeds()->pressSpeedX3Button();
    // No button stands for a scale of 0, so ShowCorrectSelection has to leave the frame on x3
    // rather than pick one.
    Time::SetTimeScale(0);
    Speeds()->ShowCorrectSelection();
    EXPECT_FLOAT_EQ(SelectionX(), ButtonX(2));
    // Only the running scale is changed to 2, while the chosen speed stays at 3. The frame landing
    // on index 1 shows that the group reads Time's scale when it is enabled.
    Time::SetTimeScale(2);
    top->speedButtonsGroup->SetActive(false);
    top->speedButtonsGroup->SetActive(true);
    EXPECT_FLOAT_EQ(SelectionX(), ButtonX(1));
}

// --- pause, quit and preferences -----------------------------------------------------------------------

TEST_F(BattleHudTest, PauseAndQuitStopTheGameSaveAndGiveBackTheChosenSpeed) {
    BattleData::currentLevelID = 2;
    Speeds()->pressSpeedX3Button();
    const auto progress = engine::Files::PersistentDataPath() / "gameSave.dat";
    const auto battleSave = BattleLevelSaver::PathOfThisLevelSave(2);
    // Both files are removed first, so finding them later proves that the pause wrote them and not
    // an earlier run.
    std::filesystem::remove(progress);
    std::filesystem::remove(battleSave);

    Tap(Find("PauseButton"));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0);
    EXPECT_TRUE(Shown(&NamesHolder::battleScreenPausePanel));
    EXPECT_EQ(NamesHolder::Instance()->battleScreenPausePanel->GetComponent<PausePanel>()->levelText->text,
              "LEVEL 3");
    EXPECT_TRUE(std::filesystem::exists(battleSave)) << "pausing saves the battle";
    EXPECT_TRUE(std::filesystem::exists(progress));
    // The saved-progress list is indexed by level id, hence 2 for the level that the panel calls
    // "LEVEL 3".
    EXPECT_TRUE(
        GameData::LoadedValues()->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[2]);
    // Removed again so that the quit question further down has to write its own save to pass.
    std::filesystem::remove(battleSave);
    // The panel swallows taps meant for the buttons behind it.
    const float clock = BattleData::timeSinceRoundStart;
    Tap(Find("SpeedX1Button"));
    // The chosen speed must still be 3, not only the running one, since it is the value the game
    // returns to after the pause.
    EXPECT_FLOAT_EQ(BattleData::timeScale, 3);
    Frames(30);
    EXPECT_FLOAT_EQ(BattleData::timeSinceRoundStart, clock);  // the battle clock stands still
    Tap(Find("PlayButton"));
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenPausePanel));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 3);
    Frames(1);
    // One frame of 1/60 s at speed 3 moves the battle clock by 0.05 s. This shows that the clock
    // runs on game time, unlike the message timer.
    EXPECT_NEAR(BattleData::timeSinceRoundStart - clock, 3.f / 60.f, 1e-4f);

    Tap(Find("QuitButton"));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0);
    EXPECT_TRUE(Shown(&NamesHolder::battleScreenQuitToMenuPanel));
    EXPECT_TRUE(std::filesystem::exists(battleSave)) << "asking to quit saves the battle";
    Tap(Find("CancelButton"));
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenQuitToMenuPanel));
    // The running scale was 0 while the question was open, so the 3 can only come from the
    // remembered choice.
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 3);

    // Without the menus in the scene, leaving the battle ends the program.
    Tap(Find("QuitButton"));
    Tap(Find("OKButton"));
    // Quitting leaves a request that can be read here, and the test goes on running; TearDown
    // clears it.
    EXPECT_FALSE(BattleData::battleIsActive);
    EXPECT_TRUE(engine::Platform::QuitRequested());
}

TEST_F(BattleHudTest, PreferencesOpenOverThePausedBattleAndGiveTheSpeedBack) {
    // The panels have to be in the scene before the tap, since the button opens what NamesHolder
    // points to.
    scene::BuildPreferencesAndLanguagePanels(NamesHolder::Instance());
    Speeds()->pressSpeedX2Button();
    Tap(Find("PreferencesButton"));
    EXPECT_TRUE(Shown(&NamesHolder::preferencesPanel));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0);
    Tap(Find("BackButton"));
    EXPECT_FALSE(Shown(&NamesHolder::preferencesPanel));
    // Speed 2 is used because it differs from normal speed: a panel that simply put the scale back
    // to 1 would fail here.
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 2);
}

// Losing the focus pauses and saves under the same condition, so one expected value, paused,
// serves for the panel and for the save file.
TEST_F(BattleHudTest, LosingTheFocusPausesOnlyABattleOlderThanAHundredSeconds) {
    BattleData::currentLevelID = 2;
    const auto battleSave = BattleLevelSaver::PathOfThisLevelSave(2);
    struct Case {
        float clock;
        bool active;
        bool paused;
    };
    // The case that pauses comes last, because the panel then stays open and the cases before it
    // expect it closed. A clock of exactly 100 does not pause, so the limit itself is excluded; at
    // 150 a battle that is not active is left alone as well.
    for (const Case& c :
         {Case{50, true, false}, Case{100, true, false}, Case{150, false, false}, Case{150, true, true}}) {
        SCOPED_TRACE(c.clock);
        BattleData::timeSinceRoundStart = c.clock;
        BattleData::battleIsActive = c.active;
        // Without this, a save left by an earlier run would look like one made by this case.
        std::filesystem::remove(battleSave);
        engine::World::BroadcastFocus(false);
        EXPECT_EQ(Shown(&NamesHolder::battleScreenPausePanel), c.paused);
        EXPECT_EQ(std::filesystem::exists(battleSave), c.paused);
    }
    std::filesystem::remove(battleSave);
    engine::World::BroadcastFocus(false);  // already paused: not saved again
    EXPECT_FALSE(std::filesystem::exists(battleSave));
    engine::World::BroadcastFocus(true);  // coming back does not play on by itself
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0);
}

// --- new wave, upgrades and pickups --------------------------------------------------------------------

TEST_F(BattleHudTest, TheNewWaveButtonCallsAWaveOnlyInWaveBattlesAndInTheTappingStates) {
    // The level's wave generator; the map has no spawn points, so a wave is counted but brings no bug.
    BugWaveGenerator* generator = BugWaveGenerator::Instance();
    // The generator's data must be filled before waves can be counted; the helper below reads zero
    // as long as there is none.
    generator->FillBugWaveGeneratorDataWhenCreatingNewLevel();
    const auto wavesMade = [generator] {
        return generator->data ? generator->data->numberOfCreatedWaves : 0;
    };
    top->ShowWaveGroupAndNewWaveButton(true);
    // waves is the expected growth of the count for this one click, not the total. buttonStays is
    // checked after the click.
    struct Case {
        BattleType type;
        PlayerInputState state;
        int waves;
        bool buttonStays;
    };
    // Both battle types with turret defence accept the click, in the normal state and while a unit
    // is controlled by hand. Waiting to use a power ignores the click but keeps the button. A
    // plain battle against the AI makes no wave and has no button.
    for (const Case& c :
         {Case{BattleType::TURRET_DEFENCE, PlayerInputState::NORMAL, 1, true},
          Case{BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI, PlayerInputState::MANUALLY_CONTROLLING_UNIT, 1,
               true},
          Case{BattleType::TURRET_DEFENCE, PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER, 0, true},
          Case{BattleType::PLAYER_VS_AI, PlayerInputState::NORMAL, 0, false}}) {
        BattleData::battleType = c.type;
        BattleData::playerInputState = c.state;
        // The counter runs on through all the cases, so each one is measured from its own start.
        const int before = wavesMade();
        top->ShowWaveGroupAndNewWaveButton(true);
        top->ClickNewWaveButton();
        EXPECT_EQ(wavesMade() - before, c.waves) << int(c.type) << " " << int(c.state);
        EXPECT_EQ(top->newWaveButton->activeSelf(), c.buttonStays) << int(c.type) << " " << int(c.state);
    }
    // What the wave generator shows here.
    top->ShowWaveTimeText(true, 217);
    // Passed in lower case and expected in capitals: the panel converts the text itself.
    top->SetWaveNumberText("wave 3/8");
    EXPECT_EQ(top->waveTimeText->text, "217");
    EXPECT_EQ(top->waveNumberText->text, "WAVE 3/8");
    top->ShowWaveTimeText(false, 0);
    EXPECT_FALSE(top->waveTimeText->gameObject()->activeSelf());
    top->HideNewWaveButton();
    EXPECT_FALSE(top->newWaveButton->activeSelf());
    top->ShowWaveGroupAndNewWaveButton(false);
    EXPECT_FALSE(top->waveGroup->activeSelf());
}

TEST_F(BattleHudTest, TheUpgradeButtonOpensTheUnitUpgradePanelOnlyInTheTappingStates) {
    // Only the switching on is tested, so a plain object registered under the panel's name is
    // enough. It starts inactive, and the first tap, in a state that does not allow it, must leave
    // it so.
    GameObject* upgrades = Holder(&NamesHolder::battleScreenUpgradeUnitsPanel, "UpgradeUnitsPanel");
    upgrades->SetActive(false);
    BattleData::playerInputState = PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS;
    Tap(Find("UpgradeButton"));
    EXPECT_FALSE(upgrades->activeSelf());
    BattleData::playerInputState = PlayerInputState::NORMAL;
    Tap(Find("UpgradeButton"));
    EXPECT_TRUE(upgrades->activeSelf());
}

TEST_F(BattleHudTest, APickupSlotShowsTheInfoPanelAtItsHeight) {
    // Two kinds of pickup are owned so that the second slot is filled as well. Testing index 1
    // shows that the info panel follows the slot and does not just open at a fixed height.
    BattleData::SetResourceToThisValue(1, ResourceType::UNIT_SPEED, Faction::ANT);
    BattleData::SetResourceToThisValue(2, ResourceType::UNIT_DOUBLE, Faction::ANT);
    GameObject* second = top->miscResourceGroupArray[1].get();
    // An assertion that ends the test, since a tap on a hidden slot would make the checks after it
    // meaningless.
    ASSERT_TRUE(second->activeSelf());
    Tap(top->miscResourceSpriteArray[1]->gameObject());
    GameObject* info = top->miscResourcesInfoPanel.get();
    ASSERT_TRUE(info->activeSelf());
    EXPECT_NEAR(info->transform().position().y, top->miscResourceSpriteArray[1]->transform().position().y,
                1e-4f);
    // Searched among the panel's own children because the quit panel has an "OKButton" too, and a
    // search by name through the scene could return that one.
    GameObject* ok = nullptr;
    for (int i = 0; i < info->transform().childCount(); ++i)
        if (info->transform().GetChild(i)->gameObject()->name() == "OKButton")
            ok = info->transform().GetChild(i)->gameObject();
    Tap(ok);
    EXPECT_FALSE(info->activeSelf());
}

// --- desktop keys ------------------------------------------------------------------------------------

TEST_F(BattleHudTest, SpaceAndTheDigitsPauseAndPickTheSpeed) {
    Key(Key::Digit3);
    EXPECT_FLOAT_EQ(BattleData::timeScale, 3);
    EXPECT_FLOAT_EQ(SelectionX(), ButtonX(2));
    Key(Key::Space);
    EXPECT_TRUE(Shown(&NamesHolder::battleScreenPausePanel));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0);
    Key(Key::Digit1);  // paused: the speed keys wait
    // Checks the chosen speed and not the running one, which is 0 during the pause. Had the key
    // been stored, Space would resume at 1 instead of 3.
    EXPECT_FLOAT_EQ(BattleData::timeScale, 3);
    Key(Key::Space);
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenPausePanel));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 3);
    Key(Key::Digit2);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 2);
    Key(Key::Digit1);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1);
}

// Back closes one thing at a time. Each step below checks what closed and, where it matters, that
// the next panel has not opened in the same press.
TEST_F(BattleHudTest, EscapeBacksOutOfTheOpenPanelThenOutOfTheBattle) {
    auto back = [] {
        // The event is only queued here; the frame that follows is what handles it.
        engine::Input::Queue({engine::Input::Kind::Back, 0, {}, {}});
        Frames(1);
    };
    Speeds()->pressSpeedX2Button();
    Key(Key::Space);
    back();  // the pause panel closes and the game plays on
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenPausePanel));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 2);
    BattleData::SetResourceToThisValue(1, ResourceType::UNIT_PROMOTION, Faction::ANT);
    // Opened through the component's Click rather than a tap, as this test is about closing the
    // panel.
    top->miscResourceSpriteArray[0]->gameObject()->GetComponent<MiscResourceSpriteOnTheLeft>()->Click();
    back();  // the pickup info goes first
    EXPECT_FALSE(top->miscResourcesInfoPanel->activeSelf());
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenQuitToMenuPanel));
    back();  // nothing open: the quit question, over the paused battle
    EXPECT_TRUE(Shown(&NamesHolder::battleScreenQuitToMenuPanel));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0);
    back();  // and away again, at the chosen speed
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenQuitToMenuPanel));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 2);
}

TEST_F(BattleHudTest, KeysAndTheOtherMouseButtonsMoveAndZoomTheMap) {
    Field();
    const Vec3 start = ShiftWorld();
    // Right arrow, held for half a second of real time at speed 3: the view goes right, the map left.
    Speeds()->pressSpeedX3Button();
    // A key counts as held from KeyDown until KeyUp, so one event is enough for all thirty frames.
    engine::Input::Queue({engine::Input::Kind::KeyDown, 0, {}, {}, Key::Right});
    Frames(30, kFrame);
    engine::Input::Queue({engine::Input::Kind::KeyUp, 0, {}, {}, Key::Right});
    Frames(1, kFrame);
    // The sign is negative because the map moves against the view. A pan that followed the time
    // scale would go three times as far at speed 3.
    EXPECT_NEAR(ShiftWorld().x - start.x, -KeyPanDistance(30), 0.05f);
    EXPECT_NEAR(ShiftWorld().y, start.y, 1e-4f);
    // W and Up together count once.
    const Vec3 before = ShiftWorld();
    // If each key added its own movement, the map would go twice the distance.
    engine::Input::Queue({engine::Input::Kind::KeyDown, 0, {}, {}, Key::W});
    engine::Input::Queue({engine::Input::Kind::KeyDown, 0, {}, {}, Key::Up});
    Frames(30, kFrame);
    EXPECT_NEAR(ShiftWorld().y - before.y, -KeyPanDistance(30), 0.05f);
    engine::Input::Queue({engine::Input::Kind::KeyUp, 0, {}, {}, Key::W});
    engine::Input::Queue({engine::Input::Kind::KeyUp, 0, {}, {}, Key::Up});
    Frames(1, kFrame);

    // + and - zoom around the view centre: the field point there stays.
    const Vec3 centre = BattleInputAndMapMovementAndZoom::GetFieldPointAtTheViewCentre();
    Key(Key::Plus);
    EXPECT_NEAR(BattleData::Zoom(), 1.15f, 1e-4f);
    Key(Key::Minus);
    Key(Key::Minus);
    // One step up and two down leave 1.15 / 1.15 / 1.15, about 0.87: the steps multiply, so one
    // minus exactly undoes one plus.
    EXPECT_NEAR(BattleData::Zoom(), 1 / 1.15f, 1e-4f);
    EXPECT_NEAR((BattleInputAndMapMovementAndZoom::GetFieldPointAtTheViewCentre() - centre).Magnitude(), 0,
                1e-4f);

    // A right-button drag on the field moves the map with the pointer; one that starts on the top
    // panel moves nothing.
    const float px = ScreenParameters::numberOfPixelsInOneWorldPoint();
    // Press, move and release each get a frame of their own, so that the drag is seen as it goes
    // on. Moving 2 * px pixels right and px down must shift the map by 2 and -1 world units,
    // although the zoom is about 0.87 here.
    for (int button : {1, 2}) {
        const Vec3 s = ShiftWorld();
        engine::Input::Queue({engine::Input::Kind::ButtonDown, button, {270, 300}, {}});
        Frames(1);
        engine::Input::Queue({engine::Input::Kind::Move, 0, {270 + 2 * px, 300 - px}, {}});
        Frames(1);
        engine::Input::Queue({engine::Input::Kind::ButtonUp, button, {270 + 2 * px, 300 - px}, {}});
        Frames(1);
        EXPECT_NEAR(ShiftWorld().x - s.x, 2, 1e-3f) << button;
        EXPECT_NEAR(ShiftWorld().y - s.y, -1, 1e-3f) << button;
    }
    const Vec3 s = ShiftWorld();
    // The level text lies on the top panel, so its screen position gives a press that starts there
    // and not on the field.
    const Vec3 overPanel = engine::Camera::main()->WorldToScreenPoint(top->levelText->transform().position());
    engine::Input::Queue({engine::Input::Kind::ButtonDown, 1, overPanel.xy(), {}});
    Frames(1);
    engine::Input::Queue({engine::Input::Kind::Move, 0, overPanel.xy() + engine::Vec2{100, 0}, {}});
    Frames(1);
    engine::Input::Queue({engine::Input::Kind::ButtonUp, 1, overPanel.xy() + engine::Vec2{100, 0}, {}});
    Frames(1);
    // Compared exactly, without a tolerance, since a drag that began on the panel must not move
    // the map at all.
    EXPECT_EQ(ShiftWorld(), s);

    // Paused, the keys leave the map alone.
    Key(Key::Space);
    engine::Input::Queue({engine::Input::Kind::KeyDown, 0, {}, {}, Key::A});
    Frames(30, kFrame);
    EXPECT_EQ(ShiftWorld(), s);
    Key(Key::Plus);
    // The zoom must still be what the earlier steps left, 1 / 1.15, and not the 1 that another
    // plus would give.
    EXPECT_NEAR(BattleData::Zoom(), 1 / 1.15f, 1e-4f);
}
