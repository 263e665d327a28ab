// The end of a battle in the program's whole scene: the level-completed panel and the reward panels
// after it, the way back to the campaign map and the rate question, and the game-over panel's try
// again and back to the map. Taps go through the input queue.
#include <string>
#include <vector>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/Menu/GameOver/GameOverScript.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/Menu/GameOver/LevelCompletedArtifactReward.h"
#include "Battle/Menu/GameOver/LevelCompletedMutationReward.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/GlobalMap/LevelButton.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Scripts/Menu/CampaignMenuFixture.h"
#include "Text/TextController111.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

// Each test runs the whole menu scene from CampaignMenuFixture and drives it frame by frame. The
// helpers below start a real level, force its end by taking bases, and read the result back from
// the screen or the save file.
class EndOfBattlePanelsTest : public CampaignMenuFixture {
protected:
    // The progress flags are set after BuildMenu, once the scene is there. Both keep tutorials out
    // of the way, so the taps reach the panels under test.
    void SetUp() override {
        CampaignMenuFixture::SetUp();
        BuildMenu();
        GameDataValues& p = Progress();
        p.tutorialWasNotShownBefore = false;
        p.generalBoolArray[1] = true;  // the map's own tutorial was seen
    }
    // The level made on the battle screen, as the level settings' play button makes it.
    void Play(int level, Faction faction = Faction::ANT, Difficulty difficulty = Difficulty::MEDIUM) {
        // The level is made inside the callback handed to the screen switch. The lambda captures
        // its arguments by value, so it stays valid even if it runs after Play's own parameters
        // are gone. The two frames that follow give the switch and the new level time to settle.
        MenuManager::Instance()->SwitchScreenToThis(
            Names()->battleScreen.get(), false, [level, faction, difficulty] {
                BattleLevelCreator::Instance()->CreateLevel(level, faction, difficulty);
            });
        Frames(2);
    }
    static std::vector<BaseScript*> BasesOf(Faction f) {
        std::vector<BaseScript*> bases;
        // List entries are references that can outlive their object, so a null get() is skipped,
        // and so is an object without a BaseScript.
        for (const auto& b : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, f))
            if (GameObject* g = b.get())
                if (auto* base = g->GetComponent<BaseScript>()) bases.push_back(base);
        return bases;
    }
    // Every base of the loser taken by a unit of the taker, as a fight would.
    static void TakeAllBasesOf(Faction loser, Faction taker) {
        // The list is copied and BasesOf builds its own vector before the first hit, so lists that
        // change while bases change hands do not disturb this loop. A failed ASSERT leaves only
        // this helper, not the calling test, which is why the tests check the decision afterwards.
        const auto units = BattleData::GetListOfUnitsOfThisFaction(taker);
        ASSERT_FALSE(units.empty());
        for (BaseScript* base : BasesOf(loser))
            base->TryToTakeDamageAndReturnTrueIfDied(1000000, units.front(), {0, 0}, 0);
    }
    // Only references that still point at an object count, each adding 1. The result can therefore
    // be 0 while the lists themselves still hold entries.
    static int UnitsOnTheField() {
        int n = 0;
        for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
            for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f)) n += u.get() != nullptr;
        return n;
    }
    // Reads the record from disk, not from memory, so it proves that the game has really written
    // it. A missing or unreadable file marks the test as failed but still returns a record, and
    // the && keeps an empty result from being dereferenced.
    static GameDataValues FirstFile() {
        GameDataValues v;
        auto bytes = Files::ReadAll(GameData::Instance()->pathToSave1);
        EXPECT_TRUE(bytes && nrbf::Load(*bytes, v));
        return v;
    }
    static std::string T(const std::string& id) { return TranslationData::GetTextBasedOnTextID(id); }
    // As the panels' headlines show it.
    static std::string Up(const std::string& text) { return TextController111::ToUpperForLanguage(text, 1); }
    static LevelCompleted* Completed() { return LevelCompleted::OnScene(); }
    static std::string Text(const Ref<TextLabel>& t) { return t ? t->text : std::string("<none>"); }
    // A null component counts as not shown, and so does one whose parent is inactive.
    static bool On(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Which end-of-battle panel shows, if any.
    static std::string ShownPanel() {
        // The first match wins and the map is asked last, so "map" means that none of the three
        // panels is showing.
        if (Shown(&NamesHolder::levelCompletedPanel)) return "completed";
        if (Shown(&NamesHolder::levelCompletedArtifactReward)) return "artifact";
        if (Shown(&NamesHolder::levelCompletedMutationReward)) return "mutation";
        if (Shown(&NamesHolder::globalMapScreen)) return "map";
        return "none";
    }
};

TEST_F(EndOfBattlePanelsTest, TakingTheLastBaseTearsTheFieldDownAndLeadsThroughBothRewardsToTheMap) {
    // Both flags start as true so that the victory has something to change: the save marker must
    // be cleared by the win, the rate flag by the way back to the map.
    Progress().hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[0] = true;
    Progress().shouldShowRateGame = true;
    Play(0, Faction::ANT, Difficulty::HARD);
    // Taking the last base wins only in a battle type that counts the opponent's bases, so the
    // rest of the test rests on this one.
    ASSERT_EQ(BattleData::battleType, BattleType::PLAYER_VS_AI);
    // Without units at the start, the later check for an empty field would pass for nothing.
    ASSERT_GT(UnitsOnTheField(), 0);
    // Capturing starts once the level is made, so the check for ERROR lines at the end covers the
    // victory and the panels but not the making of the level.
    Log::Capture log;

    TakeAllBasesOf(Faction::ROBOT, Faction::ANT);
    ASSERT_TRUE(LevelCompleted::Decision());
    EXPECT_TRUE(LevelCompleted::Decision()->humanWon);
    EXPECT_FALSE(BattleData::battleIsActive);
    Frames(1);

    // The field is gone once the deciding frame is over, the panel is up and the clock runs again.
    EXPECT_EQ(UnitsOnTheField(), 0);
    // The tear-down may leave the list empty or leave entries whose object is gone; either is
    // accepted.
    EXPECT_TRUE(BattleData::GetBuildingList().empty() ||
                BattleData::GetBuildingList().front().get() == nullptr);
    EXPECT_EQ(ShownPanel(), "completed");
    // Two separate scales are at work: the engine's runs at 1 again for the panels, while the
    // battle's own stays at 0.
    EXPECT_EQ(Time::GetTimeScale(), 1);
    EXPECT_EQ(BattleData::timeScale, 0);
    // Level ids count from 0 and the headline from 1, so level 0 reads "LEVEL 1", just as level 21
    // reads "LEVEL 22" further down.
    EXPECT_EQ(Text(Completed()->levelText), "LEVEL 1");
    EXPECT_EQ(Text(Completed()->levelDifficultyText), "DIFFICULTY: HARD");
    EXPECT_EQ(Completed()->levelType, LevelCompleted::LevelType::NORMAL_LEVEL);

    // The desktop keys leave the battle that is over alone: no pause, no quit question, no speed.
    for (Key key : {Key::Space, Key::Digit3}) {
        // Press and release are queued together and then given one frame, so no key is still held
        // when the next one comes.
        Input::Queue({Input::Kind::KeyDown, 0, {}, {}, key});
        Input::Queue({Input::Kind::KeyUp, 0, {}, {}, key});
        Frames(1);
    }
    Input::Queue({Input::Kind::Back, 0, {}, {}});
    Frames(1);
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenPausePanel));
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenQuitToMenuPanel));
    EXPECT_EQ(Time::GetTimeScale(), 1);
    EXPECT_EQ(ShownPanel(), "completed");

    // Completed on this difficulty, its save no longer offered, in the first file at once.
    const GameDataValues stored = FirstFile();
    EXPECT_TRUE(stored.thisLevelIsCompleted[0]);
    EXPECT_EQ(stored.ifPlayerCompletedLevelThisWasTheDifficulty[0], Difficulty::HARD);
    EXPECT_FALSE(stored.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[0]);

    // The button is looked up anew before each tap, because the panel on screen changes from one
    // tap to the next.
    Tap(Find("OKButton"));
    ASSERT_EQ(ShownPanel(), "artifact");
    auto* artifact = LevelCompletedArtifactReward::OnScene();
    EXPECT_EQ(Text(artifact->rewardTitleText), Up(T("reward") + ": " + T("LIGHTNING_FIELD")));
    EXPECT_NE(Text(artifact->rewardDescriptionText), "");
    // Text ids such as LIGHTNING_FIELD contain underscores, so an underscore in the description
    // would hint at an id shown in place of its translation.
    EXPECT_EQ(Text(artifact->rewardDescriptionText).find('_'), std::string::npos);
    EXPECT_TRUE(artifact->artifactSprite->sprite);

    Tap(Find("OKButton"));
    ASSERT_EQ(ShownPanel(), "mutation");
    auto* mutation = LevelCompletedMutationReward::OnScene();
    EXPECT_EQ(Text(mutation->rewardTitleText), Up(T("reward") + ": " + T("ANT_LOADER_1")));
    EXPECT_EQ(Text(mutation->rewardDescriptionText).find('_'), std::string::npos);
    // Both sprites must exist before they are compared, since one missing sprite would also count
    // as different from the other.
    ASSERT_TRUE(mutation->initialUnitSprite->sprite && mutation->mutationUnitSprite->sprite);
    EXPECT_NE(mutation->initialUnitSprite->sprite, mutation->mutationUnitSprite->sprite);

    // The end: the map at once, and the rate question asked this one time.
    Tap(Find("OKButton"));
    EXPECT_EQ(ShownPanel(), "map");
    EXPECT_FALSE(Shown(&NamesHolder::battleScreen));
    EXPECT_TRUE(Shown(&NamesHolder::rateGamePanel));
    // The way back after a victory clears the flag, while the way back from the game-over panel
    // leaves it as it was; the last test in this file checks that side.
    EXPECT_FALSE(Progress().shouldShowRateGame);
    // The level's button on the map shows it completed, without its save marker.
    LevelButton* button = GlobalMap::Find()->GetButtonForThisLevel(0);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->ThisLevelIsCompleted());
    // A button that has no save icon at all also passes as showing no marker.
    EXPECT_FALSE(button->saveIcon && button->saveIcon->activeSelf());
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

TEST_F(EndOfBattlePanelsTest, TheRewardsShownAndTheSequenceTheyMakeByLevel) {
    struct Case {
        int level;
        bool artifact, mutation;
        float holderX;
        std::vector<std::string> panels;  // shown after each OK, up to the map
    };
    // The four rows cover each combination of rewards. With both, the holder stays at x 0; an
    // artifact alone puts it at 1 and a mutation alone at -1. Level 21 is above 20, so its holderX
    // is never compared.
    const Case cases[] = {
        {0, true, true, 0, {"artifact", "mutation", "map"}},
        {17, true, false, 1, {"artifact", "map"}},
        {5, false, true, -1, {"mutation", "map"}},
        {21, false, false, 0, {"map"}},
    };
    Show(&NamesHolder::battleScreen);
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Cleared for each case, so that reaching the map must not bring up the rate question.
        Progress().shouldShowRateGame = false;
        // The case before ended on the map, so the battle screen has to be brought back before the
        // panel can show on it.
        Show(&NamesHolder::battleScreen);
        BattleData::currentLevelID = c.level;
        // No battle is fought here: the panel is called directly, with currentLevelID set to the
        // same level first.
        Completed()->ShowScreenAndDoStuffIfLevelCompleted(c.level);
        Frames(1);
        ASSERT_EQ(ShownPanel(), "completed");
        EXPECT_EQ(On(Completed()->artifactRewardSprite.get()), c.artifact);
        EXPECT_EQ(On(Completed()->mutationRewardSprite.get()), c.mutation);
        // Only a normal level's rewards move the holder.
        if (c.level <= 20)
            EXPECT_FLOAT_EQ(Completed()->rewardSpritesHolder->transform().localPosition().x, c.holderX);
        // One OK is tapped per entry. Level 17, for example, goes from "completed" to "artifact"
        // on the first tap and to "map" on the second, never passing the mutation panel.
        for (const std::string& next : c.panels) {
            Tap(Find("OKButton"));
            EXPECT_EQ(ShownPanel(), next);
        }
        EXPECT_FALSE(Shown(&NamesHolder::rateGamePanel));
    }
}

TEST_F(EndOfBattlePanelsTest, TheLastLevelAndTheSandboxShowTheirOwnTextsAndNoRewards) {
    Show(&NamesHolder::battleScreen);
    // The label may hold line breaks where the translated text has spaces, so breaks are turned
    // into spaces before comparing. The string is taken by value, leaving the caller's text alone.
    auto flat = [](std::string s) {
        for (char& ch : s)
            if (ch == '\n') ch = ' ';
        return s;
    };
    BattleData::currentLevelID = 21;
    Completed()->ShowScreenAndDoStuffIfLevelCompleted(21);
    EXPECT_EQ(Completed()->levelType, LevelCompleted::LevelType::LAST_LEVEL);
    EXPECT_TRUE(On(Completed()->lastLevelText.get()));
    EXPECT_EQ(flat(Text(Completed()->lastLevelText)), Up(T("lastLevelText")));
    EXPECT_EQ(Text(Completed()->levelText), "LEVEL 22");
    EXPECT_FALSE(On(Completed()->rewardTextObject->GetComponent<TextLabel>()));

    BattleData::currentLevelID = 99;
    // The panel is still up from the last level, so this also shows that a second call replaces
    // the earlier texts and type.
    Completed()->ShowScreenAndDoStuffIfLevelCompleted(99);
    EXPECT_EQ(Completed()->levelType, LevelCompleted::LevelType::SANDBOX);
    EXPECT_EQ(flat(Text(Completed()->lastLevelText)), Up(T("sandboxLevelCompleted")));
    EXPECT_EQ(Text(Completed()->levelText), "SANDBOX");
    EXPECT_FALSE(On(Completed()->artifactRewardSprite.get()));
    EXPECT_FALSE(On(Completed()->mutationRewardSprite.get()));

    // A number of neither kind keeps the type last set; a normal level hides the text again.
    Completed()->levelID = 50;
    Completed()->DeterminLevelType();
    EXPECT_EQ(Completed()->levelType, LevelCompleted::LevelType::SANDBOX);
    // Going from the sandbox to an ordinary level must undo both changes: the special text is
    // hidden and the reward heading, hidden for the last level, returns.
    BattleData::currentLevelID = 3;
    Completed()->ShowScreenAndDoStuffIfLevelCompleted(3);
    EXPECT_EQ(Completed()->levelType, LevelCompleted::LevelType::NORMAL_LEVEL);
    EXPECT_FALSE(On(Completed()->lastLevelText.get()));
    EXPECT_TRUE(On(Completed()->rewardTextObject->GetComponent<TextLabel>()));
}

TEST_F(EndOfBattlePanelsTest, AnArtifactPanelForALevelWithoutOneSaysSoAndGoesOn) {
    Show(&NamesHolder::battleScreen);
    Log::Capture log;
    // The artifact panel passes control on to the mutation panel by itself, without a tap, so the
    // sequence does not stall on a reward that is not there.
    LevelCompletedArtifactReward::OnScene()->ShowPanel(5);  // level 5 gives a mutation only
    EXPECT_TRUE(log.Contains("ERROR! artifact reward panel shown without artifact"));
    EXPECT_EQ(ShownPanel(), "mutation");
    // And the mutation panel for a level without one stays hidden.
    NamesHolder::Get(&NamesHolder::levelCompletedMutationReward)->SetActive(false);
    // Level 17 gives an artifact only. The panel was just switched off by hand, so it could be
    // active here only if this call had shown it.
    LevelCompletedMutationReward::OnScene()->ShowPanel(17);
    EXPECT_FALSE(Shown(&NamesHolder::levelCompletedMutationReward));
}

TEST_F(EndOfBattlePanelsTest, DefeatKeepsTheLevelsSaveAndTryAgainMakesTheSameLevelAnew) {
    // Neither the faction nor the difficulty is Play's default, so finding them again after the
    // retry shows that they were carried over.
    Play(0, Faction::ROBOT, Difficulty::EASY);
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    Progress().hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[0] = true;
    const auto savePath = BattleLevelSaver::PathOfThisLevelSave(0);
    ASSERT_TRUE(Files::Exists(savePath));
    // The bytes are kept so that the file can be compared whole after the defeat, not just checked
    // for being there.
    const auto saveBytes = Files::ReadAll(savePath);

    TakeAllBasesOf(Faction::ROBOT, Faction::ANT);
    ASSERT_TRUE(LevelCompleted::Decision());
    EXPECT_FALSE(LevelCompleted::Decision()->humanWon);
    ASSERT_TRUE(Shown(&NamesHolder::gameOverScreen));
    GameOverScript* over = GameOverScript::OnScene();
    // Defeat stops the engine's clock, unlike victory, which leaves it running at 1 behind the
    // panel.
    EXPECT_EQ(Time::GetTimeScale(), 0);
    EXPECT_FALSE(BattleData::battleIsActive);
    EXPECT_TRUE(over->buttonAnimation->IsPlaying(GameOverScript::buttonAnimationName));
    EXPECT_EQ(Text(over->difficultyText), "DIFFICULTY: EASY");
    // The pulse goes on while the game stands still.
    GameObject* pulse = over->buttonAnimation->gameObject();
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        largest = std::max(largest, pulse->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.05f);

    const GameDataValues stored = FirstFile();
    // The difficulty comes first and the level second: one defeat on EASY at level 0.
    EXPECT_EQ(stored.numberOfTimesHumanPlayerLostAtThisDifficulty(static_cast<int>(Difficulty::EASY), 0), 1);
    EXPECT_TRUE(stored.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[0]);
    EXPECT_FALSE(stored.thisLevelIsCompleted[0]);
    EXPECT_EQ(Files::ReadAll(savePath), saveBytes);

    Tap(Find("YesButton"));
    Frames(2);
    EXPECT_FALSE(Shown(&NamesHolder::gameOverScreen));
    EXPECT_TRUE(Shown(&NamesHolder::battleScreen));
    EXPECT_TRUE(BattleData::battleIsActive);
    // The old decision must be gone, because a battle with a standing decision is not decided
    // again.
    EXPECT_FALSE(LevelCompleted::Decision());
    EXPECT_EQ(BattleData::currentLevelID, 0);
    EXPECT_EQ(BattleData::humanPlayerFaction, Faction::ROBOT);
    EXPECT_EQ(BattleData::difficulty, Difficulty::EASY);
    // All of these bases were taken before, so finding some again shows that the field was made
    // anew.
    EXPECT_FALSE(BasesOf(Faction::ROBOT).empty());
    EXPECT_EQ(Time::GetTimeScale(), 1);
}

TEST_F(EndOfBattlePanelsTest, BackToTheMapAsksTheRateQuestionWithoutClearingItAndTearsTheFieldDown) {
    // Both values are run, since the question must follow the flag and the flag must come out
    // unchanged either way.
    for (bool rate : {true, false}) {
        SCOPED_TRACE(rate);
        Progress().shouldShowRateGame = rate;
        Play(0);
        TakeAllBasesOf(Faction::ANT, Faction::ROBOT);
        ASSERT_TRUE(Shown(&NamesHolder::gameOverScreen));
        Tap(Find("NoButton"));
        EXPECT_EQ(ShownPanel(), "map");
        EXPECT_FALSE(Shown(&NamesHolder::gameOverScreen));
        EXPECT_EQ(Shown(&NamesHolder::rateGamePanel), rate);
        EXPECT_EQ(Progress().shouldShowRateGame, rate);
        EXPECT_EQ(Time::GetTimeScale(), 1);
        // The map shows at once, but the field's objects are checked only after one more frame has
        // cleared them away.
        Frames(1);
        EXPECT_EQ(UnitsOnTheField(), 0);
        EXPECT_FALSE(BattleData::battleIsActive);
        // The panel from the first pass is closed by hand, otherwise it would still be up when the
        // second pass expects no question.
        if (Shown(&NamesHolder::rateGamePanel))
            NamesHolder::Get(&NamesHolder::rateGamePanel)->SetActive(false);
    }
}

}  // namespace
