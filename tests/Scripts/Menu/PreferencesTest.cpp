// The preferences and language panels through the real menu layout and the pointer path.
#include <string>

#include "Animations/BlackObjectForTransitions.h"
#include "Camera/CameraAspectScript.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/LanguageScreen/LanguagePanel.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/MainMenu.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "Menu/MenuUI/PreferencesPanel.h"
#include "MenuLayout.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "TestSupport.h"
#include "Text/TextController111.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

// Every test starts with the preferences panel already open, reached by tapping the main menu's
// own button. The helpers turn an object's name into pointer events, so the tests press what is on
// screen and then read the stored values and the objects themselves.
class PreferencesTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Reset also clears Input, so it has to come before Install. The screen size and insets
        // are in place before the scene is built.
        Reset();
        Input::Install();
        Platform::SetLinksEnabled(false);
        Screen::SetSize(540, 960);
        Screen::SetSafeInsets(0, 0);
        scene::BuildMenuScene();
        Frames(1);
        // A fixed language gives the text checks a known starting point: the titles are compared
        // with language 2 before another is chosen.
        Data()->languageID = 2;
        Tap(nullptr, "PreferencesButton");
        // A fatal check inside Tap leaves only Tap, so this second one stops the set-up before the
        // panel is fetched.
        ASSERT_TRUE(MenuManager::IsShown(Names()->preferencesPanel));
        panel = Names()->preferencesPanel->GetComponent<PreferencesPanel>();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Reset();
        // Reset has no call for the requested orientation, so it is put back here and the next
        // test does not inherit it.
        Platform::RequestOrientation(Platform::Orientation::Portrait);
    }
    // Runs before and after each test, because these singletons and static fields outlive the
    // world of a single test.
    static void Reset() {
        NamesHolder::ResetForTests();
        MenuManager::ResetForTests();
        MainMenu::ResetForTests();
        PreferencesPanel::ResetForTests();
        LanguagePanel::ResetForTests();
        GameData::ResetForTests();
        SoundAndMusic::ResetForTests();
        CameraAspectScript::ResetForTests();
        AudioMixerGroup::ResetAll();
        Input::Reset();
    }
    static NamesHolder* Names() { return NamesHolder::Instance(); }
    // Looked up on each call instead of being kept, so a test reads the current values even after
    // a save has been loaded.
    static GameDataValues* Data() { return GameData::Instance()->gameDataValues.get(); }

    // The shown object of that name, under root when given.
    static GameObject* Find(GameObject* root, const std::string& name) {
        GameObject* found = nullptr;
        // The returns leave the lambda for one object only; the walk goes on, so with several
        // matches the last one visited wins. Names such as Title and BackButton occur in more than
        // one panel, which is why callers pass a root.
        World::ForEachObject([&](GameObject& g) {
            if (g.name() != name || !g.activeInHierarchy()) return;
            // The climb starts at the object itself, so root can also be the result. With no root
            // the first step already matches.
            for (Transform* t = &g.transform(); t; t = t->parent())
                if (!root || t->gameObject() == root) {
                    found = &g;
                    return;
                }
        });
        return found;
    }
    static Vec2 Pixel(Vec3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }
    // Press and release go into separate frames, as a real tap does. The pixel is worked out once,
    // before the press, so the release lands on the same spot even if the press moves or hides the
    // object.
    void Tap(GameObject* root, const std::string& name) {
        GameObject* g = Find(root, name);
        ASSERT_NE(g, nullptr) << name << " is not shown";
        Vec2 px = Pixel(g->transform().position());
        Input::Queue({Input::Kind::Down, 0, px, {}});
        Frames(1);
        Input::Queue({Input::Kind::Up, 0, px, {}});
        Frames(1);
    }
    // The object must exist and carry a TextLabel; neither is checked here.
    static std::string TextOf(GameObject* g) { return g->GetComponent<TextLabel>()->text; }

    PreferencesPanel* panel = nullptr;
};

// The knob travels from x = -6 to x = 6, so level = (x + 6) / 12. Each step checks the stored
// level together with the mixer gain, the knob or the percent text that follow from it.
TEST_F(PreferencesTest, DraggingASliderStoresTheVolumeSetsTheGainAndStopsAtTheEnds) {
    struct Case {
        const char* slider;
        // Pointers to members let one loop body serve both sliders.
        float GameDataValues::*level;
        AudioMixerGroup* SoundAndMusic::*mixer;
    } cases[] = {{"SoundSlider", &GameDataValues::soundLevelFromZeroToOne, &SoundAndMusic::soundAudioMixer},
                 {"MusicSlider", &GameDataValues::musicLevelFromZeroToOne, &SoundAndMusic::musicAudioMixer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        GameObject* knob = Find(nullptr, c.slider);
        ASSERT_NE(knob, nullptr);
        AudioMixerGroup* mixer = SoundAndMusic::Instance()->*c.mixer;
        TextLabel* percent =
            knob == panel->soundSlider.get() ? panel->soundPercentTextObject : panel->musicPercentTextObject;
        float y = knob->transform().position().y;

        Input::Queue({Input::Kind::Down, 0, Pixel(knob->transform().position()), {}});
        Frames(1);
        // x = 3 gives (3 + 6) / 12 = 0.75. The level arrives through a pixel position, hence the
        // wide tolerance, while gain and knob are compared with the stored level itself and may be
        // tighter.
        Input::Queue({Input::Kind::Move, 0, Pixel({3, y, 0}), {}});
        Frames(1);
        EXPECT_NEAR(Data()->*c.level, 0.75f, 0.01f);
        EXPECT_NEAR(mixer->GainDb(), SoundAndMusic::ConvertVolumeToDecibels(Data()->*c.level), 1e-4f);
        EXPECT_NEAR(knob->transform().localPosition().x, (Data()->*c.level) * 12 - 6, 1e-4f);
        EXPECT_EQ(percent->text, PreferencesPanel::PercentText(Data()->*c.level));

        // Past the right end, then past the left one, still held.
        Input::Queue({Input::Kind::Move, 0, Pixel({7.5f, y, 0}), {}});
        Frames(1);
        // Unclamped, x = 7.5 would give 13.5 / 12 = 1.125.
        EXPECT_FLOAT_EQ(Data()->*c.level, 1.f);
        EXPECT_EQ(percent->text, "100%");
        EXPECT_FLOAT_EQ(mixer->GainDb(), 0.f);
        Input::Queue({Input::Kind::Move, 0, Pixel({-7.5f, y, 0}), {}});
        Frames(1);
        EXPECT_FLOAT_EQ(Data()->*c.level, 0.f);
        EXPECT_EQ(percent->text, "0%");
        // Level 0 is expected as a finite floor of -80 dB, since the logarithm of zero has no
        // finite value.
        EXPECT_FLOAT_EQ(mixer->GainDb(), -80.f);
        EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -6.f);

        // Released: moving the pointer no longer changes anything.
        Input::Queue({Input::Kind::Up, 0, Pixel({-7.5f, y, 0}), {}});
        Frames(1);
        // A knob still held would go to (2 + 6) / 12, about 0.67, so the level staying at 0 shows
        // that the release was noticed.
        Input::Queue({Input::Kind::Move, 0, Pixel({2, y, 0}), {}});
        Frames(2);
        EXPECT_FLOAT_EQ(Data()->*c.level, 0.f);
        EXPECT_FALSE(panel->soundIsChanging || panel->musicIsChanging);
    }
    // The percentage is cut, not rounded: 57.9 becomes 57.
    EXPECT_EQ(PreferencesPanel::PercentText(0.579f), "57%");
}

TEST_F(PreferencesTest, OrientationButtonsStoreTheirValueMoveTheMarkerAndAskThePlatform) {
    struct Case {
        const char* button;
        ScreenOrient stored;
        Platform::Orientation asked;
    } cases[] = {
        {"LandscapeOrientationLeft", ScreenOrient::LANDSCAPE_TO_LEFT, Platform::Orientation::LandscapeLeft},
        {"FreeOrientation", ScreenOrient::AUTO_ROTATION, Platform::Orientation::Auto},
        {"LandscapeOrientationRight", ScreenOrient::LANDSCAPE_TO_RIGHT,
         Platform::Orientation::LandscapeRight},
        {"PortraitOrientation", ScreenOrient::PORTRAIT, Platform::Orientation::Portrait}};
    // Neighbouring cases differ in every value, so from the second case on a tap that did nothing
    // would leave the previous orientation behind and fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(nullptr, c.button);
        GameObject* b = Find(nullptr, c.button);
        EXPECT_EQ(Data()->screenOrientation, c.stored);
        EXPECT_EQ(Platform::requestedOrientation(), c.asked);
        Vec3 marker = panel->orientationBackground->transform().position();
        Vec3 at = b->transform().position();
        EXPECT_FLOAT_EQ(marker.x, at.x);
        EXPECT_FLOAT_EQ(marker.y, at.y);
        // The marker shares the button's x and y but lies 0.1 lower in z, so the two never sit at
        // the same depth.
        EXPECT_NEAR(marker.z, at.z - 0.1f, 1e-5f);
    }
    // Reopening shows the stored choice.
    Data()->screenOrientation = ScreenOrient::AUTO_ROTATION;
    // The marker was left on the portrait button by the last case, so finding it on the free one
    // shows that the refresh reads the stored value.
    panel->RefreshScreen();
    EXPECT_FLOAT_EQ(panel->orientationBackground->transform().position().x,
                    panel->freeOrientation->transform().position().x);
}

TEST_F(PreferencesTest, ChoosingALanguageStoresAndSavesItAndRetranslatesTheTexts) {
    GameObject* languages = Names()->languagesPanel.get();
    GameObject* prefs = Names()->preferencesPanel.get();
    Tap(prefs, "LanguageButton");
    ASSERT_TRUE(MenuManager::IsShown(Names()->languagesPanel));
    auto* list = languages->GetComponent<LanguagePanel>();
    // Builds the expected title: the translation for that language, put in capitals by the same
    // language's rules.
    auto upper = [](const std::string& key, int id) {
        return TextController111::ToUpperForLanguage(
            TranslationData::GetTextBasedOnTextIDForLanguage(key, id), id);
    };
    // If both languages had the same word, the title checks below would prove nothing.
    ASSERT_NE(upper("language", 2), upper("language", 5));
    EXPECT_EQ(TextOf(Find(languages, "Title")), upper("language", 2));

    Tap(languages, "LanguageButton5");
    EXPECT_EQ(Data()->languageID, 5);
    EXPECT_TRUE(Data()->languageWasChangedInMenuBefore);
    EXPECT_EQ(TextOf(Find(languages, "Title")), upper("language", 5));
    // Language 5 has its text at index 3, so the language number is not an index into
    // arrayOfTexts.
    Vec3 mark = list->selectionSprite->transform().position();
    EXPECT_FLOAT_EQ(mark.x, list->arrayOfTexts[3]->transform().position().x);
    EXPECT_FLOAT_EQ(mark.y, list->arrayOfTexts[3]->transform().position().y);

    // Both saves hold the choice.
    for (const std::string& path : {GameData::Instance()->pathToSave1, GameData::Instance()->pathToSave2}) {
        // A wrong value is put in before each load, so a load that reports success but changes
        // nothing is caught.
        Data()->languageID = 9;
        ASSERT_TRUE(GameData::Instance()->TryToLoadDataAndReturnTrueIfSuccess(path)) << path;
        EXPECT_EQ(Data()->languageID, 5) << path;
    }

    // Its back button brings back the preferences, now in German.
    Tap(languages, "BackButton");
    EXPECT_FALSE(languages->activeSelf());
    EXPECT_TRUE(prefs->activeSelf());
    EXPECT_EQ(TextOf(Find(prefs, "Title")), upper("preferences", 5));

    // Numbers without a button of their own put the mark on the first text.
    languages->SetActive(true);
    Data()->languageID = 1;
    list->RefreshPanel();
    EXPECT_FLOAT_EQ(list->selectionSprite->transform().position().y,
                    list->arrayOfTexts[0]->transform().position().y);
}

TEST_F(PreferencesTest, LeavingReturnsToTheMainMenuOrToTheBattle) {
    // The back key closes the language list first, then the preferences.
    Tap(Names()->preferencesPanel.get(), "LanguageButton");
    Input::Queue({Input::Kind::Back, 0, {}, {}});
    Frames(1);
    EXPECT_FALSE(MenuManager::IsShown(Names()->languagesPanel));
    EXPECT_TRUE(MenuManager::IsShown(Names()->preferencesPanel));

    // The clock is stopped first, so the 1 expected below must come from leaving the panel.
    Time::SetTimeScale(0);
    Tap(Names()->preferencesPanel.get(), "BackButton");
    EXPECT_FALSE(MenuManager::IsShown(Names()->preferencesPanel));
    EXPECT_TRUE(MenuManager::IsShown(Names()->mainMenuScreen));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1.f);

    // Over a battle: the battle stays, at its own speed, and its top panel is shown anew.
    auto* battle = GameObject::Create("BattleScreen");
    auto* top = GameObject::Create("TopPanel", battle);
    int enabled = 0;
    // Counts how often the top panel is enabled. The pointer is set only once AddComponent has
    // returned, so an OnEnable during the adding finds null and is not counted.
    struct Counter : Behaviour {
        int* n = nullptr;
        void OnEnable() override {
            if (n) ++*n;
        }
    };
    top->AddComponent<Counter>()->n = &enabled;
    Names()->battleScreen = battle;
    Names()->battleScreenTopPanel = top;
    // The battle becomes the current screen and the preferences are then laid over it, so the back
    // key has a battle to return to.
    MenuManager::Instance()->SwitchScreenToThis(battle, false);
    Names()->preferencesPanel->SetActive(true);
    BattleData::timeScale = 2;
    // Read after the set-up, as showing the battle may already have enabled the panel.
    int before = enabled;
    Input::Queue({Input::Kind::Back, 0, {}, {}});
    Frames(1);
    // Put back before the checks, because Reset does not cover BattleData. The last check reads
    // the engine's clock, which was already set when the panel closed.
    BattleData::timeScale = 1;
    EXPECT_FALSE(MenuManager::IsShown(Names()->preferencesPanel));
    EXPECT_TRUE(battle->activeSelf());
    EXPECT_EQ(enabled, before + 1);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 2.f);
}

}  // namespace
