// What the menus say, in every language: captions that fit their buttons, each language's name as
// it writes itself, the translated credits and dialog titles, the notice of a link that did not
// open, and the battle's top panel rewritten after the preferences.
#include <string>
#include <vector>

#include "Battle/UI/TopPanel/TopPanel.h"
#include "Data/BattleData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/MainMenu.h"
#include "Menu/ManMenuAndButtons/MenuButton.h"
#include "Menu/ManMenuAndButtons/MenuOutsideLinks.h"
#include "Menu/MenuUI/PreferencesPanel.h"
#include "Scripts/Menu/CampaignMenuFixture.h"
#include "engine/input/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

// Checks menu wording by storing a language id in the progress record, having the labels written
// again, and reading or measuring the TextLabel components. Setting the id is not enough by
// itself: the translation tests follow it with ShowEverythingAgain, and the battle test relies on
// the preferences' back button to do the rewriting. The record is shared, so the id stays in force
// until it is set again.
class MenuTextsTest : public CampaignMenuFixture {
protected:
    void SetUp() override {
        CampaignMenuFixture::SetUp();
        BuildMenu();
    }
    static void UseLanguage(int id) { Progress().languageID = id; }
    // Every screen and panel of the menus switched off and on, so their labels read the language.
    static void ShowEverythingAgain() {
        for (auto f :
             {&NamesHolder::mainMenuScreen, &NamesHolder::globalMapScreen, &NamesHolder::LevelSettingsScreen,
              &NamesHolder::LoadGameOrStartNewGameScreen, &NamesHolder::creditsScreen,
              &NamesHolder::preferencesPanel, &NamesHolder::languagesPanel, &NamesHolder::rateGamePanel,
              &NamesHolder::battleScreenQuitGamePanel, &NamesHolder::SandboxMapEditor1Screen}) {
            GameObject* g = (Names()->*f).get();
            // A failed assertion returns from this helper only, and the calling test carries on.
            ASSERT_NE(g, nullptr);
            // Off comes first, because for a screen that already shows, switching on alone would
            // change nothing. All are left on, so one walk over the world can reach buttons of
            // several screens.
            g->SetActive(false);
            g->SetActive(true);
        }
    }
    // With a label name, the text comes from a child of that name, or from the object itself if no
    // child has it. A missing object or label gives a text in angle brackets, so the failed
    // comparison prints the cause.
    static std::string Text(const std::string& objectName, const std::string& labelName = "") {
        GameObject* g = Find(objectName);
        if (!g) return "<" + objectName + " not shown>";
        if (!labelName.empty())
            for (int i = 0; i < g->transform().childCount(); ++i)
                if (GameObject* c = g->transform().GetChild(i)->gameObject(); c->name() == labelName) g = c;
        auto* t = g->GetComponent<TextLabel>();
        return t ? t->text : "<no label>";
    }
};

TEST_F(MenuTextsTest, EveryButtonCaptionFitsItsButtonInEveryLanguage) {
    int checked = 0;
    // Language ids start at 1, and numberOfLanguages is one past the last id tried.
    for (int language = 1; language < TranslationData::numberOfLanguages; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        UseLanguage(language);
        ShowEverythingAgain();
        World::ForEachObject([&](GameObject& button) {
            if (!button.activeInHierarchy() || !button.GetComponent<MenuButton>()) return;
            // The button's face: its picture, else its tap area.
            float width = 0;
            // Label bounds are in world units, so the width is scaled to match. A renderer without
            // a sprite falls through to the tap area.
            if (auto* face = button.GetComponent<SpriteRenderer>(); face && face->sprite)
                width = face->sprite->SizeInUnits().x * button.transform().lossyScale().x;
            else if (auto* area = button.GetComponent<BoxCollider2D>())
                width = area->size.x * button.transform().lossyScale().x;
            if (width <= 0) return;
            for (int i = 0; i < button.transform().childCount(); ++i) {
                GameObject* child = button.transform().GetChild(i)->gameObject();
                auto* label = child->GetComponent<TextLabel>();
                if (!label || label->text.empty() || !child->activeInHierarchy()) continue;
                ++checked;
                // The margin scales with the button: a picture 4 units wide at scale 0.5 gives a
                // width of 2, less 0.175, so the caption may take up to 1.825.
                EXPECT_LE(label->WorldBounds().w, width - 0.35f * button.transform().lossyScale().x)
                    << button.name() << ": \"" << label->text << "\"";
            }
        });
    }
    // Guards against passing with little or nothing measured: more than 360 captions must have
    // been compared over all languages.
    EXPECT_GT(checked, 18 * 20);
}

TEST_F(MenuTextsTest, EachLanguageIsNamedAsItsOwnLanguageWritesIt) {
    UseLanguage(17);  // Turkish: its own I has no dot, Italian's has one
    ShowEverythingAgain();
    EXPECT_EQ(Text("LanguageButton7", "Text"), "italiano");
    EXPECT_EQ(Text("LanguageButton17", "Text"), "türkçe");
    EXPECT_EQ(Text("LanguageButton3", "Text"), "русский");
    // The same name is expected with another language in use, so it must not depend on the current
    // one.
    UseLanguage(2);
    ShowEverythingAgain();
    EXPECT_EQ(Text("LanguageButton17", "Text"), "türkçe");
}

TEST_F(MenuTextsTest, TheCreditsLineAndTheDialogTitlesAreTranslated) {
    UseLanguage(5);
    ShowEverythingAgain();
    // The first check ties the label to the translation table, the second pins the wording itself.
    EXPECT_EQ(Text("Team"), TranslationData::GetTextBasedOnTextIDForLanguage("madeBy", 5));
    EXPECT_EQ(Text("Team"), "gemacht vom quorvex-team");
    // The header band of each dialog carries its title.
    auto title = [](GameObject* panel) {
        for (int i = 0; i < panel->transform().childCount(); ++i)
            if (GameObject* c = panel->transform().GetChild(i)->gameObject(); c->name() == "Title")
                return c->GetComponent<TextLabel>()->text;
        return std::string("<no title>");
    };
    EXPECT_EQ(title(Names()->battleScreenQuitGamePanel.get()), "BEENDEN");
    EXPECT_EQ(title(Names()->rateGamePanel.get()), "SPIEL BEWERTEN");
}

TEST_F(MenuTextsTest, ALinkThatCannotBeOpenedSaysSoWithTheAddressForAWhile) {
    Show(&NamesHolder::creditsScreen);
    // The capture has to exist before the tap, or the logged line would be missed.
    Log::Capture log;
    Tap(Find("PrivacyPolicyButton"));
    GameObject* notice = Find("LinkNotOpened");
    ASSERT_NE(notice, nullptr);
    const std::string text = notice->GetComponent<TextLabel>()->text;
    EXPECT_NE(text.find(MenuOutsideLinks::privacyPolicyPage), std::string::npos) << text;
    EXPECT_NE(text.find(TranslationData::GetTextBasedOnTextID("linkNotOpened")), std::string::npos);
    EXPECT_TRUE(log.ContainsSubstring(MenuOutsideLinks::privacyPolicyPage)) << "and the log says which";
    // That is 360 frames, or six seconds at sixty frames a second. The notice is then read through
    // the same pointer, so it must be switched off and not destroyed.
    Frames(6 * 60);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(MenuTextsTest, LeavingThePreferencesInABattleRewritesTheTopPanelInTheNewLanguage) {
    // The battle's values are in place before SetUpTopPanel writes the panel from them.
    BattleData::difficulty = Difficulty::HARD;
    BattleData::currentLevelID = 4;
    BattleData::humanPlayerFaction = Faction::ROBOT;
    Show(&NamesHolder::battleScreen);
    TopPanel* top = TopPanel::Current();
    ASSERT_NE(top, nullptr);
    top->SetUpTopPanel();
    BattleData::SetResourceToThisValue(120, ResourceType::ENERGY, Faction::ROBOT);
    BattleData::SetResourceToThisValue(7, ResourceType::ORE, Faction::ROBOT);
    // A copy of the text, since the label itself is about to be rewritten.
    const std::string englishLevel = top->levelText->text;
    Names()->preferencesPanel->SetActive(true);
    UseLanguage(3);  // chosen in the language list meanwhile
    Names()->preferencesPanel->GetComponent<PreferencesPanel>()->BackButtonPressed();
    EXPECT_NE(top->levelText->text, englishLevel) << "the level text is written again in the new language";
    // Level id 4 is shown as 5, and the number must survive the translation.
    EXPECT_NE(top->levelText->text.find('5'), std::string::npos) << top->levelText->text;
    EXPECT_EQ(top->energyTextMesh->text, "энергия: 120");
    EXPECT_EQ(top->oreTextMesh->text, "руда: 7");
    EXPECT_FALSE(Shown(&NamesHolder::preferencesPanel));
    EXPECT_TRUE(Shown(&NamesHolder::battleScreen));
}

}  // namespace
