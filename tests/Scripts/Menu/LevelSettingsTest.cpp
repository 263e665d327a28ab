// The level settings and continue-or-new screens through the real layout.
#include <filesystem>
#include <memory>
#include <string>

#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/GlobalMap/LevelButton.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor3.h"
#include "Scripts/Menu/CampaignMenuFixture.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

// Each test builds the menu, opens a screen, and acts on it by tapping named objects or calling
// its methods. It then reads the screen's public fields, the active flags of its objects and,
// where saving matters, the files on disk. A tap that leads to another screen needs a Fade before
// the new screen is checked, because the change happens behind the black. Progress and BattleData
// are shared state that a test may set by hand first.
class LevelSettingsTest : public CampaignMenuFixture {
protected:
    void SetUp() override {
        CampaignMenuFixture::SetUp();
        BuildMenu();
    }
    static LevelSettingsScreen* Settings() { return LevelSettingsScreen::Find(); }
    // A null reference counts as off, and only the object's own switch is read, not those of its
    // parents.
    static bool On(const Ref<GameObject>& g) { return g && g->activeSelf(); }
    // Reads the save back from disk into a fresh record, so a test compares what was written and
    // not what is in memory. The check on bytes comes first, so an unreadable file fails the
    // expectation without being dereferenced.
    static GameDataValues FirstFile() {
        GameDataValues v;
        auto bytes = Files::ReadAll(GameData::Instance()->pathToSave1);
        EXPECT_TRUE(bytes && nrbf::Load(*bytes, v));
        return v;
    }
};

TEST_F(LevelSettingsTest, AFreshRecordPreselectsMediumAndAntsAndAPickIsKeptForTheNextLevel) {
    Show(&NamesHolder::LevelSettingsScreen);
    // Level ids count from zero and titles from one, so id 2 must read "LEVEL 3".
    Settings()->ShowLevelSettingsScreen(2);
    EXPECT_EQ(Settings()->difficultySelected, Difficulty::MEDIUM);
    EXPECT_EQ(Settings()->factionSelected, Faction::ANT);
    EXPECT_EQ(Settings()->levelText->text, "LEVEL 3");
    EXPECT_EQ(Settings()->levelShadowText->text, "LEVEL 3");
    EXPECT_EQ(Settings()->thisLevelBattleType, BattleType::PLAYER_VS_AI);
    EXPECT_TRUE(On(Settings()->normalBackgroundHolder));
    EXPECT_FALSE(On(Settings()->sandboxBackgroundHolder));
    // The ant shade marks an unselected difficulty whichever faction is picked: the same value is
    // expected again below, after the robots are chosen.
    const Color dim = ColorStaticData::GetDarkOurlineColor(Faction::ANT);
    EXPECT_EQ(Settings()->difficultyButtonsSpriteRendererArray[1]->color, Color::White());
    EXPECT_EQ(Settings()->difficultyButtonsSpriteRendererArray[0]->color, dim);
    EXPECT_NEAR(Settings()->playerVsAiSelectionFrame->transform().localPosition().x, -3.91f, 1e-5);

    // Picked through taps; both are written to the first file at once.
    Tap(Find("RobotsCard"));
    Tap(Find("HARDButton"));
    // The frame sits at the same distance on either side of the centre, so only the sign of x
    // changes, from -3.91 for ants to 3.91 for robots.
    EXPECT_NEAR(Settings()->playerVsAiSelectionFrame->transform().localPosition().x, 3.91f, 1e-5);
    EXPECT_NEAR(Settings()->playerVsAiSelectionFrame->transform().localPosition().y, 7.83f, 1e-5);
    EXPECT_EQ(Settings()->difficultyButtonsSpriteRendererArray[2]->color, Color::White());
    EXPECT_EQ(Settings()->difficultyButtonsSpriteRendererArray[1]->color, dim);
    // The chosen one's label in the dark, the others' in white, so that each reads on its button.
    const auto label = [](int i) {
        return Settings()
            ->difficultyButtonsSpriteRendererArray[i]
            ->gameObject()
            ->GetComponentInChildren<TextLabel>(true);
    };
    EXPECT_EQ(label(2)->color, dim);
    EXPECT_EQ(label(1)->color, Color::White());
    const GameDataValues stored = FirstFile();
    EXPECT_EQ(stored.lastFactionThatPlayerSelectedHimself, Faction::ROBOT);
    EXPECT_EQ(stored.lastDifficultyThatPlayerSelectedHimself, Difficulty::HARD);

    Settings()->ShowLevelSettingsScreen(3);
    EXPECT_EQ(Settings()->factionSelected, Faction::ROBOT);
    EXPECT_EQ(Settings()->difficultySelected, Difficulty::HARD);
}

TEST_F(LevelSettingsTest, EachBattleTypeShowsItsOwnSideChoiceAndOnlyAnOpponentBringsTheDifficulty) {
    Show(&NamesHolder::LevelSettingsScreen);
    LevelSettingsScreen* s = Settings();
    // With robots picked, index 1 of each pair below is the chosen side and index 0 the other one.
    s->factionSelected = Faction::ROBOT;
    // Holds pointers to the screen's own members, so each check reads their state after the
    // refresh. Null groups mark a type without a pair to compare, for which the faction checks are
    // skipped.
    struct Case {
        BattleType type;
        const Ref<GameObject>* holder;
        const std::array<Ref<GameObject>, 2>* groups;
        const std::array<Ref<SpriteRenderer>, 2>* backgrounds;
        bool difficulty;
    } cases[] = {
        {BattleType::PLAYER_VS_AI, &s->playerVsAiHolder, nullptr, nullptr, true},
        {BattleType::TURRET_DEFENCE, &s->towerDefenceHolder, &s->towerDefenceAntsOrRobotsGroup,
         &s->towerDefenceBackground, true},
        {BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI, &s->playerVsAiAndBugsHolder,
         &s->playerVsAiAndBugsAntsOrRobotsGroup, &s->playerVsAiAndBugsBackground, true},
        {BattleType::NO_ENEMIES, &s->noEnemiesHolder, &s->noEnemiesAntsOrRobotsGroup,
         &s->noEnemiesAntsOrRobotsBackground, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // The type is set by hand and the refresh called directly, so every layout is tried
        // without needing a level of each type.
        s->thisLevelBattleType = c.type;
        s->RefreshFactionButtonsAndTitleText();
        // Comparing addresses demands exactly one visible holder: for TURRET_DEFENCE the second
        // must be on and the other three off, which also catches a holder left over from the
        // previous case.
        for (const Case& other : cases) EXPECT_EQ(On(*other.holder), other.holder == c.holder);
        EXPECT_EQ(On(s->difficultySelectionGroup), c.difficulty);
        EXPECT_EQ(s->levelTypeText->text, s->levelTypeShadowText->text);
        EXPECT_FALSE(s->levelTypeText->text.empty());
        if (!c.groups) continue;
        EXPECT_FALSE(On((*c.groups)[0]));
        EXPECT_TRUE(On((*c.groups)[1]));
        EXPECT_EQ((*c.backgrounds)[1]->color, Color::White());
        EXPECT_EQ((*c.backgrounds)[0]->color, ColorStaticData::GetDarkOurlineColor(Faction::ANT));
    }
    // The sandbox level has its own title and background.
    s->ShowLevelSettingsScreen(99);
    EXPECT_EQ(s->levelText->text, "SANDBOX");
    EXPECT_TRUE(On(s->sandboxBackgroundHolder));
    EXPECT_FALSE(On(s->normalBackgroundHolder));
}

TEST_F(LevelSettingsTest, BackLeadsToTheMapOrForTheSandboxToItsLastEditorPage) {
    Show(&NamesHolder::LevelSettingsScreen);
    Settings()->ShowLevelSettingsScreen(0);
    Tap(Find("BackButton"));
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::globalMapScreen));
    EXPECT_FALSE(Shown(&NamesHolder::SandboxMapEditor3Screen));
    // Back has left the settings, so they are opened again before the sandbox id is tried.
    Show(&NamesHolder::LevelSettingsScreen);
    Settings()->ShowLevelSettingsScreen(99);
    Tap(Find("BackButton"));
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::SandboxMapEditor3Screen));
    EXPECT_FALSE(Shown(&NamesHolder::LevelSettingsScreen));
    // The page opened from its files: a blank land, sized for the field.
    ASSERT_NE(SandboxMapEditor3::OfTheScene(), nullptr);
    EXPECT_EQ(SandboxMapEditor3::OfTheScene()->landTypeArray.Columns(), 112);
}

// A battle left through the quit panel is saved; its level then offers to continue it, and the
// continued battle stands where it was left. A new game leaves the save alone.
TEST_F(LevelSettingsTest, ABattleQuitMidwayIsOfferedToContinueAndResumesWhereItStood) {
    Progress().tutorialWasNotShownBefore = false;
    Progress().generalBoolArray[1] = true;  // the map's own tutorial is tested elsewhere
    const auto saveFile = BattleLevelSaver::PathOfThisLevelSave(0);
    // A save from an earlier run would satisfy the existence check below by itself. Removing a
    // file that is not there is no error.
    std::filesystem::remove(saveFile);
    Show(&NamesHolder::LevelSettingsScreen);
    Settings()->ShowLevelSettingsScreen(0);
    Tap(Find("PlayButton"));
    Fade();
    ASSERT_TRUE(Shown(&NamesHolder::battleScreen));
    ASSERT_TRUE(BattleData::battleIsActive);
    Frames(180);
    Tap(Find("QuitButton"));
    // Taken while the quit panel is open, before OK leaves the battle; the continued battle is
    // compared with this value.
    const float clock = BattleData::timeSinceRoundStart;
    // Above one second, a clock still at zero after continuing would miss the 0.5 tolerance used
    // at the end.
    EXPECT_GT(clock, 1.f);
    Tap(Find("OKButton"));
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::mainMenuScreen));
    EXPECT_TRUE(std::filesystem::exists(saveFile));
    EXPECT_TRUE(Progress().hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[0]);
    // Receives the reason when loading fails, so that the failure message can print it.
    std::string why;
    EXPECT_NE(BattleLevelSaver::GetThisLevelSerializedSaveData(0, &why), nullptr) << why;

    Show(&NamesHolder::globalMapScreen);
    Frames(1);
    // The map draws its buttons afresh when it opens, so the button is looked up only now. Going
    // through it also tests that a level with a save leads to the continue screen and not to the
    // settings.
    Tap(Names()->globalMapScreen->GetComponent<GlobalMap>()->GetButtonForThisLevel(0)->gameObject());
    Fade();
    ASSERT_TRUE(Shown(&NamesHolder::LoadGameOrStartNewGameScreen));
    auto* screen = LoadGameOrStartNewScreen::Find();
    ASSERT_NE(screen->serializedLevelData, nullptr);
    EXPECT_EQ(screen->levelTitleText->text, "LEVEL 1");
    EXPECT_TRUE(On(screen->normalBackgroundHolder));

    Tap(Find("NewButton"));
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::LevelSettingsScreen));
    // The new game must carry the level id over from the continue screen.
    EXPECT_EQ(Settings()->levelID, 0);
    EXPECT_TRUE(std::filesystem::exists(saveFile)) << "a new battle leaves the save alone";

    Show(&NamesHolder::LoadGameOrStartNewGameScreen);
    // Cleared by hand, so that the true expected after the fade can only come from the resumed
    // battle.
    BattleData::battleIsActive = false;
    Tap(Find("ContinueButton"));
    EXPECT_FALSE(BattleData::battleIsActive) << "rebuilt behind the black, not at the tap";
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::battleScreen));
    EXPECT_TRUE(BattleData::battleIsActive);
    EXPECT_EQ(BattleData::currentLevelID, 0);
    EXPECT_NEAR(BattleData::timeSinceRoundStart, clock, 0.5f);

    Show(&NamesHolder::LoadGameOrStartNewGameScreen);
    // The data of level 0 is reused under the sandbox id, which tests the title without needing a
    // sandbox save.
    screen->ShowLoadOrStartNewGameScreen(screen->serializedLevelData, 99);
    EXPECT_EQ(screen->levelTitleText->text, "SANDBOX");
    // Here back leads to the map even for the sandbox, unlike on the settings screen, where it
    // leads to the editor page.
    Tap(Find("BackButton"));
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::globalMapScreen));
}

}  // namespace
