// Screen navigation through the real menu layout: start-up, switching behind the fade, the back key,
// buttons tapped through the pointer path, and the safe-area elements.
#include <cmath>
#include <string>

#include "Animations/BlackObjectForTransitions.h"
#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Camera/CameraAspectScript.h"
#include "Camera/ScreenParameters.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/CreditsPanel.h"
#include "Menu/ManMenuAndButtons/MainMenu.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "Menu/ManMenuAndButtons/MenuOutsideLinks.h"
#include "Menu/MenuUI/ButtonPosition.h"
#include "Menu/MenuUI/MenuUIBottomElement.h"
#include "Menu/MenuUI/MenuUITopElement.h"
#include "Menu/Messages/Messages.h"
#include "MenuLayout.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "TestSupport.h"
#include "Tutorial/GlobalMapTutorialScript.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

class NavigationTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        NamesHolder::ResetForTests();
        MenuManager::ResetForTests();
        MainMenu::ResetForTests();
        GameData::ResetForTests();
        SoundAndMusic::ResetForTests();
        CameraAspectScript::ResetForTests();
        AudioMixerGroup::ResetAll();
        Input::Reset();
        Input::Install();
        Platform::SetLinksEnabled(false);
        Platform::ClearQuitRequest();
        Screen::SetSize(540, 960);
        Screen::SetSafeInsets(0, 0);
    }
    void TearDown() override {
        Input::Reset();
        Platform::ClearQuitRequest();
        WorldFixture::TearDown();
        NamesHolder::ResetForTests();
        MenuManager::ResetForTests();
        MainMenu::ResetForTests();
        GameData::ResetForTests();
        SoundAndMusic::ResetForTests();
        CameraAspectScript::ResetForTests();
    }
    static NamesHolder* Names() { return NamesHolder::Instance(); }
    static bool Shown(NamesHolder::ObjectRef NamesHolder::*f) { return MenuManager::IsShown(Names()->*f); }

    // Taps the centre of a named object through the input queue, as a finger would.
    void Tap(const std::string& name) {
        GameObject* target = nullptr;
        World::ForEachObject([&](GameObject& g) {
            if (g.name() == name && g.activeInHierarchy()) target = &g;
        });
        ASSERT_NE(target, nullptr) << name << " is not shown";
        Vec3 px = Camera::main()->WorldToScreenPoint(target->transform().position());
        Input::Queue({Input::Kind::Down, 0, px.xy(), {}});
        Frames(1);
        Input::Queue({Input::Kind::Up, 0, px.xy(), {}});
        Frames(1);
    }
    void Back() {
        Input::Queue({Input::Kind::Back, 0, {}, {}});
        Frames(1);
    }
    // Long enough for the whole fade.
    void Fade() { Frames(40); }
};

TEST_F(NavigationTest, StartUpLoadsProgressAsksForSixtyFramesAppliesVolumesAndShowsOnlyTheMainMenu) {
    Platform::SetTargetFrameRate(30);
    // A stored silent music track must reach the mixer: the record is loaded before the volumes apply.
    GameData::Instance()->LoadOrCreateNewGameDataIfItWasNotLoaded();
    GameData::Instance()->gameDataValues->musicLevelFromZeroToOne = 0;
    scene::BuildMenuScene();
    EXPECT_EQ(Platform::targetFrameRate(), 60);
    EXPECT_TRUE(GameData::Instance()->gameDataValuesinitialized);
    EXPECT_FALSE(Shown(&NamesHolder::mainMenuScreen)) << "nothing is shown before the first frame";

    Frames(1);
    EXPECT_TRUE(Shown(&NamesHolder::mainMenuScreen)) << "at once, without the fade";
    EXPECT_EQ(MenuManager::Instance()->activeScreen, Names()->mainMenuScreen);
    for (auto f :
         {&NamesHolder::creditsScreen, &NamesHolder::globalMapScreen, &NamesHolder::SandboxMapEditor1Screen,
          &NamesHolder::preferencesPanel, &NamesHolder::rateGamePanel,
          &NamesHolder::battleScreenQuitGamePanel, &NamesHolder::cameraBlackObjectForTransitions})
        EXPECT_FALSE(Shown(f));
    EXPECT_FLOAT_EQ(SoundAndMusic::Instance()->musicAudioMixer->GainDb(), -80);
    EXPECT_TRUE(Shown(&NamesHolder::mainMenuScreen));
    // The main menu was refreshed on the way: version text and the no-music mark.
    EXPECT_EQ(MainMenu::Instance()->gameVersionText->text, "v." + Platform::Version());
    EXPECT_TRUE(MainMenu::Instance()->noMusicSprite->activeSelf());
}

TEST_F(NavigationTest, SwitchingResetsSpeedEmptiesMessagesAndChangesAtTheMiddleOfTheFade) {
    scene::BuildMenuScene();
    Frames(1);
    Messages* messages = Messages::Instance();
    messages->AddMessageToMessageQueue("left over");
    messages->currentMessageState = MessageState::MessageIsShowing;
    Time::SetTimeScale(0);  // a paused battle
    MenuManager* m = MenuManager::Instance();
    m->SwitchScreenToThis(Names()->creditsScreen.get(), true);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1);
    EXPECT_TRUE(messages->pendingMessageList.empty());
    EXPECT_EQ(messages->currentMessageState, MessageState::NoMessagesAreShowing);
    EXPECT_EQ(m->activeScreen, Names()->creditsScreen);
    EXPECT_TRUE(Shown(&NamesHolder::cameraBlackObjectForTransitions));

    Frames(5);  // the screen darkens; the old one still shows
    EXPECT_TRUE(Shown(&NamesHolder::mainMenuScreen));
    EXPECT_FALSE(Shown(&NamesHolder::creditsScreen));
    Frames(15);  // past the middle
    EXPECT_FALSE(Shown(&NamesHolder::mainMenuScreen));
    EXPECT_TRUE(Shown(&NamesHolder::creditsScreen));
    Fade();
    EXPECT_FALSE(Shown(&NamesHolder::cameraBlackObjectForTransitions)) << "the cover goes when the fade ends";

    // Without the fade the change is immediate, and a missing screen changes nothing.
    m->SwitchScreenToThis(Names()->mainMenuScreen.get(), false);
    EXPECT_TRUE(Shown(&NamesHolder::mainMenuScreen));
    EXPECT_FALSE(Shown(&NamesHolder::creditsScreen));
    Log::Capture log;
    m->SwitchScreenToThis(nullptr, true);
    EXPECT_TRUE(log.ContainsSubstring("ERROR!"));
    EXPECT_EQ(m->activeScreen, Names()->mainMenuScreen);
}

TEST_F(NavigationTest, CampaignMapTutorialOnlyTheFirstTimeAndNotOnceLevelTwoOrThreeIsDone) {
    scene::RegisterTemplates();
    scene::BuildMenuScene();
    Frames(1);
    auto tutorials = [] {
        int n = 0;
        World::ForEachObject(
            [&](GameObject& g) { n += g.GetComponent<GlobalMapTutorialScript>() != nullptr; });
        return n;
    };
    auto& data = *GameData::Instance()->gameDataValues;
    MenuManager* m = MenuManager::Instance();
    data.thisLevelIsCompleted[3] = true;
    m->SwitchScreenToThis(Names()->globalMapScreen.get(), false);
    EXPECT_EQ(tutorials(), 0);
    data.thisLevelIsCompleted[3] = false;
    m->SwitchScreenToThis(Names()->globalMapScreen.get(), false);
    m->SwitchScreenToThis(Names()->globalMapScreen.get(), false);
    EXPECT_EQ(tutorials(), 1);
    EXPECT_TRUE(data.generalBoolArray[1]);
    // The map is drawn every time: a fresh set of buttons, one per level.
    auto* map = Names()->globalMapScreen->GetComponent<GlobalMap>();
    Frames(1);
    EXPECT_EQ(map->buttonsHolder->transform().childCount(), LevelStaticData::numberOfLevels);
}

TEST_F(NavigationTest, BackKeyOnEachScreen) {
    scene::BuildMenuScene();
    Frames(1);
    // Main menu: twice shows and then hides the quit-game panel.
    Back();
    EXPECT_TRUE(Shown(&NamesHolder::battleScreenQuitGamePanel));
    Back();
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenQuitGamePanel));

    // Preferences over the main menu: back closes them, the quit panel stays away.
    MainMenu::Instance()->PreferencesButtonClicked();
    Back();
    EXPECT_FALSE(Shown(&NamesHolder::preferencesPanel));
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenQuitGamePanel));

    // Credits: back returns to the main menu through the fade.
    MenuManager::Instance()->SwitchScreenToThis(Names()->creditsScreen.get(), false);
    Back();
    Fade();
    EXPECT_TRUE(Shown(&NamesHolder::mainMenuScreen));
    EXPECT_FALSE(Shown(&NamesHolder::creditsScreen));

    // The campaign map and the sandbox go back to the main menu, as their back buttons do.
    for (auto screen : {&NamesHolder::globalMapScreen, &NamesHolder::SandboxMapEditor1Screen}) {
        MenuManager::Instance()->SwitchScreenToThis((Names()->*screen).get(), false);
        Back();
        Fade();
        EXPECT_FALSE(Shown(screen));
        EXPECT_TRUE(Shown(&NamesHolder::mainMenuScreen));
        EXPECT_FALSE(Shown(&NamesHolder::battleScreenQuitGamePanel));
    }

    // One modal panel at a time: over the rate panel the key closes it, and opens nothing else.
    MainMenu::Instance()->RateGameButtonClicked();
    Back();
    EXPECT_FALSE(Shown(&NamesHolder::rateGamePanel));
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenQuitGamePanel));
    MainMenu::Instance()->QuitGameButtonClicked();
    MainMenu::Instance()->RateGameButtonClicked();
    EXPECT_FALSE(Shown(&NamesHolder::battleScreenQuitGamePanel)) << "the newer panel replaces the older";
    Back();
    EXPECT_FALSE(Shown(&NamesHolder::rateGamePanel));

    // A battle: the unit control panel closes alone, then the quit-to-menu panel toggles.
    auto* battle = GameObject::Create("BattleScreen");
    auto* unitPanel = GameObject::Create("UnitControlPanel");
    auto* quitToMenu = GameObject::Create("QuitToMenuPanel");
    Names()->battleScreen = battle;
    Names()->battleScreenUnitContolPanel = unitPanel;
    Names()->battleScreenQuitToMenuPanel = quitToMenu;
    MenuManager::Instance()->SwitchScreenToThis(battle, false);
    Names()->battleScreenUnitContolPanelScript = unitPanel->AddComponent<UnitControlPanel>();
    unitPanel->SetActive(true);
    Back();
    EXPECT_FALSE(unitPanel->activeSelf());
    EXPECT_FALSE(quitToMenu->activeSelf());
    Back();
    EXPECT_TRUE(quitToMenu->activeSelf());
    Back();
    EXPECT_FALSE(quitToMenu->activeSelf());
    EXPECT_TRUE(battle->activeSelf());
}

TEST_F(NavigationTest, MainMenuButtonsReachTheirScreensThroughTaps) {
    scene::BuildMenuScene();
    Frames(1);
    struct Case {
        const char* button;
        NamesHolder::ObjectRef NamesHolder::*screen;
        const char* backButton;
        // The sandbox's first page leads back to the campaign map, whose back button is the way home.
        const char* thenBackButton = nullptr;
    } cases[] = {{"PlayButton", &NamesHolder::globalMapScreen, "BackButton"},
                 {"SandboxButton", &NamesHolder::SandboxMapEditor1Screen, "BackButton", "BackButton"},
                 {"CreditsButton", &NamesHolder::creditsScreen, "BackButton"},
                 {"PreferencesButton", &NamesHolder::preferencesPanel, "BackButton"},
                 {"RateButton", &NamesHolder::rateGamePanel, "NoButton"},
                 {"QuitButton", &NamesHolder::battleScreenQuitGamePanel, "CancelButton"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(c.button);
        Fade();
        EXPECT_TRUE(Shown(c.screen));
        Tap(c.backButton);
        Fade();
        EXPECT_FALSE(Shown(c.screen));
        if (c.thenBackButton) {
            EXPECT_TRUE(Shown(&NamesHolder::globalMapScreen));
            Tap(c.thenBackButton);
            Fade();
        }
        EXPECT_TRUE(Shown(&NamesHolder::mainMenuScreen));
    }
    // The no answer stops the question coming back.
    EXPECT_FALSE(GameData::Instance()->gameDataValues->shouldShowRateGame);

    // Music: off, then back on at the volume it had; off from the start, it comes back at half.
    auto& data = *GameData::Instance()->gameDataValues;
    data.musicLevelFromZeroToOne = 0.8f;
    Tap("MusicButton");
    EXPECT_FLOAT_EQ(data.musicLevelFromZeroToOne, 0);
    EXPECT_TRUE(MainMenu::Instance()->noMusicSprite->activeSelf());
    Tap("MusicButton");
    EXPECT_FLOAT_EQ(data.musicLevelFromZeroToOne, 0.8f);
    EXPECT_FALSE(MainMenu::Instance()->noMusicSprite->activeSelf());
    EXPECT_NEAR(SoundAndMusic::Instance()->musicAudioMixer->GainDb(), 20 * std::log10(0.8f), 1e-3);
    MainMenu::Instance()->musicLevelBeforeItWasSwitchedOff = 0;
    data.musicLevelFromZeroToOne = 0;
    Tap("MusicButton");
    EXPECT_FLOAT_EQ(data.musicLevelFromZeroToOne, 0.5f);

    // Quit's OK ends the program; a tap behind an open panel does not reach the menu.
    Tap("QuitButton");
    Tap("CreditsButton");
    Fade();
    EXPECT_FALSE(Shown(&NamesHolder::creditsScreen));
    Tap("OKButton");
    EXPECT_TRUE(Platform::QuitRequested());
}

TEST_F(NavigationTest, BugReportMailCarriesTheEscapedSubject) {
    EXPECT_EQ(CreditsPanel::EscapeURL("a b.c~d&é"), "a%20b.c~d%26%C3%A9");
    const std::string link = CreditsPanel::BugReportMailLink();
    EXPECT_EQ(link, "mailto:" + MenuOutsideLinks::supportEmailAddress +
                        "?subject=Bug%20report%20for%20Quorvex%20on%20Android%20v." +
                        CreditsPanel::EscapeURL(Platform::Version()));
}

TEST_F(NavigationTest, SafeAreaElementsFollowTheScreenShape) {
    struct Shape {
        int w, h;
        float insetTop, insetBottom;
    } shapes[] = {{1080, 1920, 0, 0}, {1170, 2532, 141, 102}, {1920, 1080, 0, 0}};
    auto* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 0, -100});
    auto* camera = cam->AddComponent<Camera>();
    auto* top = GameObject::Create("Top")->AddComponent<MenuUITopElement>();
    top->distanceInWorldPointsFromTop = 2;
    auto* bottom = GameObject::Create("Bottom")->AddComponent<MenuUIBottomElement>();
    bottom->distanceInWorldPointsFromBottom = 3;
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Screen::SetSize(s.w, s.h);
        Screen::SetSafeInsets(s.insetTop, s.insetBottom);
        camera->orthographicSize = CameraAspectScript::HalfHeightForAspect(Screen::aspect());
        Frames(1);
        const float unitsPerPixel = 2 * camera->orthographicSize / s.h;
        EXPECT_NEAR(top->transform().localPosition().y,
                    camera->orthographicSize - s.insetTop * unitsPerPixel - 2, 1e-3);
        // The screen parameters measure the bottom from the screen's own edge (the bottom inset is
        // not taken off), so a bottom element sits at the same place with or without it.
        EXPECT_NEAR(bottom->transform().localPosition().y, 3 - camera->orthographicSize, 1e-3);
    }
}

TEST_F(NavigationTest, ButtonPositionPlacesBesideAnElementAndSizesToItsTextOneFrameLater) {
    auto* text = GameObject::Create("Caption");
    auto* label = text->AddComponent<TextLabel>();
    label->text = "preferences";
    const RectF r = label->WorldBounds();
    ASSERT_GT(r.w, 0);
    struct Case {
        ButtonPosition::Position side;
        float expectedX;
    } cases[] = {{ButtonPosition::Position::left, r.x + r.w + 0.5f},
                 {ButtonPosition::Position::right, r.x - 0.5f}};
    for (const Case& c : cases) {
        auto* g = GameObject::Create("Button");
        g->SetActive(false);
        auto* bp = g->AddComponent<ButtonPosition>();
        bp->objectToMoveFrom = text;
        bp->objectPosition = c.side;
        bp->shift = 0.5f;
        bp->textOnAButton = text;
        bp->k = 2;
        bp->b = 1;
        g->SetActive(true);
        EXPECT_EQ(g->transform().position().x, 0) << "not in the frame it is enabled";
        Frames(2);
        EXPECT_NEAR(g->transform().position().x, c.expectedX, 1e-4);
        EXPECT_NEAR(g->transform().localScale().x, r.w * 2 + 1, 1e-4);
    }
}

}  // namespace
