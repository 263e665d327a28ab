// The battle tutorial, the campaign map's tutorial and the battle hints, built from their real
// templates; every delay runs on real time.
#include <algorithm>
#include <string>

#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Camera/ScreenParameters.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "Tutorial/GlobalMapTutorialScript.h"
#include "Tutorial/InfoMessage.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

// Registers the scene's templates and loads the progress before each test, then offers lookups
// over the objects in the world. The tests use Count to make sure there is one panel, The to fetch
// it and On to see which of its parts are visible.
class TutorialTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The panels and hints are built from templates, so these must be registered before a test
        // asks for one.
        scene::RegisterTemplates();
        GameData::LoadedValues();
    }
    template <class T>
    static int Count() {
        int n = 0;
        // Objects marked as destroyed can still be visited, so they are filtered out. The
        // condition is a bool and adds 1 or 0.
        World::ForEachObject([&](GameObject& g) { n += g.GetComponent<T>() && !g.IsDestroyed(); });
        return n;
    }
    template <class T>
    static T* The() {
        // Stays null without a match, and with several the last one visited wins; the tests
        // therefore assert a count of 1 first.
        T* found = nullptr;
        World::ForEachObject([&](GameObject& g) {
            if (!g.IsDestroyed())
                if (T* t = g.GetComponent<T>()) found = t;
        });
        return found;
    }
    // An empty reference reads as off, and so does an object whose parent is inactive.
    static bool On(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    // Real seconds, in frames of 1/60 s; the game's own clock runs at its time scale.
    static void RealSeconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(TutorialTest, SevenPanelsOneAfterAnotherEachAfterItsRealTimeDelaysWithTheGameAtAHundredthOfItsSpeed) {
    BattleData::humanPlayerFaction = Faction::ANT;
    TutorialManager* manager = TutorialManager::Instance();
    manager->ShowTutorial();
    // Each round starts with panel n freshly made: ShowTutorial made the first, and the ClickOK
    // that ends a round brings the next. The frame after the click lets the old panel go, so the
    // count is 1 again.
    for (int n = 1; n <= TutorialManager::numberOfPanels; ++n) {
        SCOPED_TRACE("panel " + std::to_string(n));
        ASSERT_EQ(Count<TutorialScript>(), 1);
        TutorialScript* panel = The<TutorialScript>();
        EXPECT_EQ(manager->number, n);
        EXPECT_EQ(panel->tutorialPanelNumber, n);
        EXPECT_EQ(panel->gameObject()->name(), "Tutorial0" + std::to_string(n));
        EXPECT_FALSE(On(panel->panel));
        EXPECT_FALSE(On(panel->okButton));
        // Stops 0.1 s short of the delay, where the black object is on but the panel is not. The
        // 0.15 s below then end 0.05 s past it.
        RealSeconds(panel->delayBeforePanel - 0.1f);
        EXPECT_TRUE(On(panel->blackObject));
        EXPECT_FALSE(On(panel->panel));
        RealSeconds(0.15f);
        EXPECT_TRUE(On(panel->panel));
        EXPECT_FLOAT_EQ(Time::GetTimeScale(), TutorialScript::speedWhileShown) << "slowed, not stopped";
        std::string shown = panel->tutorialMessageText->text;  // wrapped into lines
        // Wrapping by words replaced single blanks with line breaks, so turning these back into
        // blanks restores the text to compare with the translation.
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown, TranslationData::GetTextBasedOnTextID("tutorial_0" + std::to_string(n) + "_ant"));
        EXPECT_FALSE(On(panel->okButton));
        // Both delays count from the creation of the panel, so the difference is what is left to
        // wait. The 0.05 s already passed carry over and put the check just behind the second
        // delay.
        RealSeconds(panel->DelayBeforeOkButton - panel->delayBeforePanel);
        EXPECT_TRUE(On(panel->okButton));
        if (n >= 3 && n <= 6) {
            // Over the building panel, where level creation places it.
            const float bottom =
                ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints();
            // The safe area's bottom edge lies at y = -bottom, so the building panel is at
            // buildingPanelY - bottom and the tutorial panel 40 units above that.
            EXPECT_NEAR(panel->transform().localPosition().y,
                        BattleLevelCreator::buildingPanelY - bottom + 40, 1e-4);
        }
        // Checked before every click, the seventh included: the progress changes with the last OK
        // and not when the tutorial starts.
        EXPECT_TRUE(GameData::LoadedValues()->tutorialWasNotShownBefore);
        panel->ClickOK();
        Frames(1);
    }
    EXPECT_EQ(Count<TutorialScript>(), 0);
    EXPECT_FALSE(GameData::LoadedValues()->tutorialWasNotShownBefore);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1);
    // The loop went through the ant texts, so this checks the ID for another faction.
    EXPECT_EQ(TutorialScript::TextIdForPanel(3, Faction::ROBOT), "tutorial_03_robot");
}

TEST_F(TutorialTest, TheCampaignMapTutorialIsAChainOfThreePanelsWithTheirOKAfterADelay) {
    // Only the first panel is made here; the others must come from the OK of the one before.
    GlobalMapTutorialScript::CreatePanel(0);
    for (int k = 0; k < GlobalMapTutorialScript::numberOfPanels; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(Count<GlobalMapTutorialScript>(), 1);
        GlobalMapTutorialScript* panel = The<GlobalMapTutorialScript>();
        EXPECT_EQ(panel->panelNumberID, k);
        EXPECT_FALSE(On(panel->okButton));
        // Set again in each round, so the wait runs on a stopped game whatever the last click or
        // the new panel did to the scale.
        Time::SetTimeScale(0);  // real time: the button comes even with the game stopped
        RealSeconds(panel->delayBeforeOkButton + 0.05f);
        EXPECT_TRUE(On(panel->okButton));
        panel->ClickOKButton();
        Frames(1);
    }
    EXPECT_EQ(Count<GlobalMapTutorialScript>(), 0) << "the chain ends after the third";
    // The panels are numbered 0 to 2, so 3 is the first number past the end and yields null.
    EXPECT_EQ(GlobalMapTutorialScript::CreatePanel(3), nullptr);
}

TEST_F(TutorialTest, AHintStopsTheGameUntilItsOKGivesTheBattleItsSpeedBack) {
    // The battle's own speed is 2 and not the usual 1, so the last check can tell a return to the
    // battle's speed from a plain reset to 1.
    BattleData::timeScale = 2;
    Time::SetTimeScale(2);
    GameObject* g = Templates::Instantiate("Prefabs/Tutorial/InfoMessages/SendUnitsByTappingBaseInfoMessage");
    auto* hint = g->GetComponent<InfoMessage>();
    ASSERT_NE(hint, nullptr);
    hint->ShowThisInfoMessage();
    EXPECT_FALSE(On(hint->panel));
    RealSeconds(hint->delayBeforePanel + 0.05f);
    EXPECT_TRUE(On(hint->blackObject));
    EXPECT_TRUE(On(hint->panel));
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0);
    EXPECT_FALSE(On(hint->okButton));
    // As both delays start with ShowThisInfoMessage, the difference is enough, and the 0.05 s from
    // before keep the check just past the button's delay.
    RealSeconds(hint->delayBeforeOkButton - hint->delayBeforePanel);
    EXPECT_TRUE(On(hint->okButton));
    hint->ClickOK();
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 2);
    // Holds right after the click, with no frame in between.
    EXPECT_TRUE(g->IsDestroyed());
}

TEST_F(TutorialTest, TheBattlesHintIsShownOnceFromItsTemplateAfterTheTutorialWasDone) {
    GameDataValues* progress = GameData::LoadedValues();
    // The hint is due in a running battle once the tutorial is done, so both conditions are set up
    // by hand.
    progress->tutorialWasNotShownBefore = false;
    BattleData::battleIsActive = true;
    // 3000 steps of 1/60 s make 50 s of battle. The clock moves before each update, so every
    // update sees a new time.
    for (int i = 0; i < 60 * 50; ++i) {
        Time::Advance(1.f / 60);
        BattleData::UpdateCalledFromTopPanel();
    }
    ASSERT_EQ(Count<InfoMessage>(), 1);
    EXPECT_EQ(The<InfoMessage>()->gameObject()->name(), "UnitControlInfoMessage");
    // Already cleared while the hint is still on screen, without waiting for its OK. The 20 s that
    // follow would bring up a second hint if the first were not remembered.
    EXPECT_FALSE(progress->shouldTeachPlayerThatHeCanControlUnitsManually);
    for (int i = 0; i < 60 * 20; ++i) {
        Time::Advance(1.f / 60);
        BattleData::UpdateCalledFromTopPanel();
    }
    EXPECT_EQ(Count<InfoMessage>(), 1) << "shown once";
}

}  // namespace
