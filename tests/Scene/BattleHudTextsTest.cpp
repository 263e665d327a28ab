// The battle HUD's texts in every language: the counters stay on their band, clear of the next
// counter, and the unit-upgrade caption on its button, clear of the unit's icon, upright and turned;
// a language chosen in the battle's preferences reaches what the battle writes itself (the coming
// wave, the slots' names), not only the labels that translate themselves.
#include <functional>
#include <string>
#include <vector>

#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/Menu/BotProductionMenu/BotProductionButton/UnitProductionButton.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/MenuButton.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "Text/TextController111.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::RectF;
using engine::Vec3;

namespace {

// Grows the outer box by slack on each side: a text may pass an edge by 0.02 world units, so
// rounding does not fail the test.
bool Inside(const RectF& inner, const RectF& outer, float slack = 0.02f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack && inner.y + inner.h <= outer.y + outer.h + slack;
}

// Apart but for a text's outline, which may touch.
bool Apart(const RectF& a, const RectF& b, float slack = 0.06f) {
    // One separated axis is enough. Slack is the overlap still allowed: a right edge at 1.05
    // against a left edge at 1.0 passes, one at 1.10 does not.
    return a.x + a.w <= b.x + slack || b.x + b.w <= a.x + slack || a.y + a.h <= b.y + slack ||
           b.y + b.h <= a.y + slack;
}

// A label is measured by its text, anything else by its sprite. An object with neither would crash
// here, so pass objects known to have one.
RectF Drawn(GameObject* g) {
    if (auto* t = g->GetComponent<engine::TextLabel>()) return t->WorldBounds();
    return g->GetComponent<engine::SpriteRenderer>()->WorldBounds();
}

// Start builds a battle at a given screen size with long counter values; the other helpers act on
// that running scene, so a test calls Start first.
class BattleHudTexts : public TapFixture {
protected:
    void Start(int w, int h) {
        engine::Screen::SetSize(w, h);
        scene::RegisterTemplates();
        scene::BuildBattleScene();
        GameData::LoadedValues()->tutorialWasNotShownBefore = false;
        BattleLevelCreator::Instance()->CreateLevel(3, Faction::ANT, Difficulty::MEDIUM);
        Frames(20);
        // The gems' counter shows from the first gem on; the long numbers of a late battle.
        BattleData::SetResourceToThisValue(5, ResourceType::GEM, Faction::ANT);
        BattleData::SetResourceToThisValue(12345, ResourceType::ENERGY, Faction::ANT);
        BattleData::SetResourceToThisValue(9999, ResourceType::WATER, Faction::ANT);
        // The new amounts get a frame to reach the counters before a test measures them.
        Frames(1);
    }
    // Presses and releases at the object's place on screen, with a frame after each so that the
    // game sees two separate events. A failed assertion leaves this helper but not the calling
    // test, so the taps after it still run.
    static void Tap(GameObject* g) {
        ASSERT_TRUE(g && g->activeInHierarchy());
        const Vec3 px = engine::Camera::main()->WorldToScreenPoint(g->transform().position());
        engine::Input::Queue({engine::Input::Kind::Down, 0, px.xy(), {}});
        Frames(1);
        engine::Input::Queue({engine::Input::Kind::Up, 0, px.xy(), {}});
        Frames(1);
    }
    static void ExpectTheTopPanelsTextsInTheirRooms(const std::string& what) {
        GameObject* top = NamesHolder::Get(&NamesHolder::battleScreenTopPanel);
        const RectF band = Drawn(FindShown(top, "CounterBand"));
        const char* counters[] = {"EnergyGroup", "WaterGroup", "GemGroup"};
        for (int i = 0; i < 3; ++i) {
            GameObject* group = FindShown(top, counters[i]);
            ASSERT_NE(group, nullptr) << what << ": " << counters[i];
            // Each counter's text is held against the band and then against the icon of the next
            // counter in the array, so the array's order has to follow the panel's.
            const RectF text = Drawn(FindShown(group, "Text"));
            EXPECT_TRUE(Inside(text, band)) << what << ": " << counters[i] << " runs off its band";
            // The last counter has no neighbour to run into.
            if (i < 2)
                EXPECT_TRUE(Apart(text, Drawn(FindShown(FindShown(top, counters[i + 1]), "Icon"))))
                    << what << ": " << counters[i] << " runs into the next counter";
        }
        GameObject* upgrade = FindShown(top, "UpgradeButton");
        ASSERT_NE(upgrade, nullptr) << what;
        const RectF caption = Drawn(FindShown(upgrade, "Text"));
        EXPECT_TRUE(Inside(caption, Drawn(FindShown(upgrade, "Face")))) << what << ": the upgrade caption";
        EXPECT_TRUE(Apart(caption, Drawn(FindShown(upgrade, "UnitSprite"))))
            << what << ": the upgrade caption";
    }
};

TEST_F(BattleHudTexts, TheTopPanelsTextsStayInTheirRoomsInEveryLanguage) {
    // A tall, a nearly square and a wide screen.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 1024}, std::pair{1920, 1080}}) {
        Start(w, h);
        for (int language = 1; language < TranslationData::numberOfLanguages; ++language) {
            GameData::LoadedValues()->languageID = language;
            GameObject* top = NamesHolder::Get(&NamesHolder::battleScreenTopPanel);
            // The language is written straight into the values instead of being chosen in the
            // menu, so the panel is switched off and on and set up again before its texts are
            // measured.
            top->SetActive(false);
            top->SetActive(true);
            TopPanel::Current()->SetUpTopPanel();
            Frames(1);
            ExpectTheTopPanelsTextsInTheirRooms("language " + std::to_string(language) + " at " +
                                                std::to_string(w) + "x" + std::to_string(h));
        }
        // Start builds a whole scene, so the process state is cleared before the next size and
        // input is installed again afterwards.
        ResetProcessStateForTests();
        engine::Input::Install();
    }
}

// Goes through the real menus, from the top panel to the preferences and the language list and
// back out, and does not set up any panel by hand. What it reads afterwards was therefore brought
// up to date by the game's own language change.
TEST_F(BattleHudTexts, ALanguageChosenInTheBattleReachesTheWaveAndTheSlots) {
    Start(1080, 1920);
    constexpr int kGerman = 5;
    NamesHolder* names = NamesHolder::Instance();
    // Each tap needs the panel opened by the one before, so the order cannot change.
    Tap(FindShown(names->battleScreenTopPanel.get(), "PreferencesButton"));
    Tap(FindShown(names->preferencesPanel.get(), "LanguageButton"));
    Tap(FindShown(names->languagesPanel.get(), "LanguageButton" + std::to_string(kGerman)));
    EXPECT_EQ(GameData::LoadedValues()->languageID, kGerman);
    Tap(FindShown(names->languagesPanel.get(), "BackButton"));
    Tap(FindShown(names->preferencesPanel.get(), "BackButton"));
    ASSERT_FALSE(names->preferencesPanel->activeInHierarchy());

    TopPanel* top = TopPanel::Current();
    const std::string wave = TranslationData::GetTextBasedOnTextIDForLanguage("wave", kGerman);
    // Without this difference the next check could pass on a text that was never translated again.
    ASSERT_NE(wave, TranslationData::GetTextBasedOnTextIDForLanguage("wave", 1))
        << "German says it otherwise";
    // The expected text is upper-cased by the rules of the language, as the panel shows it, with
    // the first of eight waves.
    EXPECT_EQ(top->waveNumberText->text, TextController111::ToUpperForLanguage(wave + " 1/8", kGerman));
    BuildingUIPanel* strip = BuildingUIPanel::OfScene();
    ASSERT_TRUE(strip && strip->panelIsShown);
    int slots = 0;
    // Children without a production button are passed over, as are buttons already destroyed that
    // still hang under the holder.
    for (int i = 0; i < strip->contentHolder->transform().childCount(); ++i)
        if (auto* b = strip->contentHolder->transform()
                          .GetChild(i)
                          ->gameObject()
                          ->GetComponent<UnitProductionButton>();
            b && !b->gameObject()->IsDestroyed()) {
            ++slots;
            EXPECT_EQ(b->unitNameTextObject->text, TranslationData::GetTextBasedOnTextIDForLanguage(
                                                       ToString(b->unitType) + "_0", kGerman));
        }
    // Guards against a strip without buttons, where the loop would check nothing and still pass.
    EXPECT_GT(slots, 0);
}

}  // namespace
