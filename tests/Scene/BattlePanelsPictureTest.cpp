// The upgrade, mutation, power and end-of-battle panels on the real battle screen, drawn off screen at
// phone sizes: every part inside the safe area and every text translated. QUORVEX_UPGRADES_PICTURE,
// QUORVEX_POWERS_PICTURE, QUORVEX_VICTORY_PICTURE and QUORVEX_DEFEAT_PICTURE keep copies for the docs.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/Menu/Buildings/UpgradeBasesPanel.h"
#include "Battle/Menu/GameOver/GameOverScript.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/Menu/GameOver/LevelCompletedArtifactReward.h"
#include "Battle/Menu/GameOver/LevelCompletedMutationReward.h"
#include "Battle/Menu/Units/UpgradeUnitMenuGroup.h"
#include "Battle/Menu/Units/UpgradeUnitPurposeGroup.h"
#include "Battle/Menu/Units/UpgradeUnitsPanel.h"
#include "Battle/Powers/PowersHolder.h"
#include "Battle/Powers/SelectPowerPanel.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/platform/Backend.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::RectF;
using engine::Screen;

namespace {

// A screen to test on, in pixels: top and bottom are the safe area's insets from those edges. For
// kPhone the safe rows run from y = 60 up to 1920 - 120 = 1800.
struct Size {
    int w, h;
    float top, bottom;
};
constexpr Size kPhone{1080, 1920, 120, 60};
// Half of kPhone in every value, so the shape is the same and only the pixel count changes.
constexpr Size kSmallPhone{540, 960, 60, 30};
// The one size wider than it is tall, which is how EndOfBattleDocsPictures recognises it (s.w >
// s.h).
constexpr Size kTurnedPhone{1920, 1080, 60, 60};

// Start builds a real battle at one screen size; the tests then open panels, step a few frames,
// and either measure what is drawn or save it with Keep. Tests that go through several sizes call
// ResetProcessStateForTests before the next Start, so that no battle is built on top of the last
// one.
class BattlePanelsPicture : public WorldFixture {
protected:
    // The order matters: screen size and insets are in place before the scene is built, templates
    // are registered before anything is built, and the tutorial flag is cleared before the level
    // is created. The 20 frames let the new level run a little before a panel is opened.
    void Start(Size s) {
        Screen::SetSize(s.w, s.h);
        Screen::SetSafeInsets(s.top, s.bottom);
        engine::World::SetRenderingEnabled(true);
        scene::RegisterTemplates();
        scene::BuildBattleScene();
        GameData::LoadedValues()->tutorialWasNotShownBefore = false;
        // The player is on the ants' side, so the tests' water, gems and upgrades go to
        // Faction::ANT, and losing the robots' bases is a win.
        BattleLevelCreator::Instance()->CreateLevel(0, Faction::ANT, Difficulty::MEDIUM);
        Frames(20);
    }
    // Gives the first ant base whose handle still leads to an object, or null when none does.
    static BaseScript* PlayerBase() {
        for (const auto& b :
             BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, Faction::ANT))
            if (GameObject* g = b.get()) return g->GetComponent<BaseScript>();
        return nullptr;
    }
    // Every drawn part under the object lies inside the safe area (pixels, y up), and no label is
    // empty or left showing its text id.
    static void ExpectInsideTheSafeAreaAndTranslated(GameObject* root, Size s, const std::string& what,
                                                     int minimumParts = 10) {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next step.
        ASSERT_TRUE(root);
        engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(cam);
        // Screen y grows upwards, so the bottom inset is itself the lower limit and the top one is
        // taken off the height: 960 - 60 = 900 on the small phone. The sides have no inset.
        const float left = 0, right = static_cast<float>(s.w), bottom = s.bottom, top = s.h - s.top;
        int parts = 0;
        // Held in a std::function because the lambda has to call itself for the children.
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            // Returning here leaves out the object's whole subtree, not just the object. Dimmer is
            // exempt from the safe area check, and so is anything placed under it.
            if (!g->activeInHierarchy() || g->name() == "Dimmer") return;
            RectF box{};
            bool drawn = false;
            // A sprite with an alpha of 0.01 or less counts as not drawn, yet its children are
            // still visited.
            if (auto* sr = g->GetComponent<engine::SpriteRenderer>();
                sr && sr->sprite && sr->color.a > 0.01f) {
                box = sr->WorldBounds();
                drawn = true;
            }
            // When an object has both a sprite and a label, the label's box replaces the sprite's,
            // and the object counts as one part.
            if (auto* t = g->GetComponent<engine::TextLabel>()) {
                EXPECT_FALSE(t->text.empty()) << what << ": " << g->name();
                // An underscore is taken as the mark of a raw text id, so a real translation
                // containing one would fail here too.
                EXPECT_EQ(t->text.find('_'), std::string::npos) << what << ": " << t->text;
                box = t->WorldBounds();
                drawn = true;
            }
            if (drawn) {
                ++parts;
                // The box starts at its low corner, and adding width and height gives the opposite
                // one. Both are projected to pixels, since the limits are in pixels and the bounds
                // in world units.
                const auto a = cam->WorldToScreenPoint({box.x, box.y, 0});
                const auto b = cam->WorldToScreenPoint({box.x + box.w, box.y + box.h, 0});
                // One pixel of slack on each side absorbs rounding: on kPhone, x may run from -1
                // to 1081 and y from 59 to 1801.
                EXPECT_GE(a.x, left - 1) << what << ": " << g->name();
                EXPECT_LE(b.x, right + 1) << what << ": " << g->name();
                EXPECT_GE(a.y, bottom - 1) << what << ": " << g->name();
                EXPECT_LE(b.y, top + 1) << what << ": " << g->name();
            }
            for (int i = 0; i < g->transform().childCount(); ++i)
                walk(g->transform().GetChild(i)->gameObject());
        };
        walk(root);
        // Without a minimum, a panel that drew nothing would pass, as there would be no part to
        // check.
        EXPECT_GE(parts, minimumParts) << what;
    }
    // Every base of the loser taken by a unit of the taker, as a fight would.
    static void TakeAllBasesOf(Faction loser, Faction taker) {
        // The first unit is passed as the attacker for every base, so the list must not be empty.
        const auto units = BattleData::GetListOfUnitsOfThisFaction(taker);
        ASSERT_FALSE(units.empty());
        for (const auto& b : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, loser))
            if (GameObject* g = b.get())
                g->GetComponent<BaseScript>()->TryToTakeDamageAndReturnTrueIfDied(1000000, units.front(),
                                                                                  {0, 0}, 0);
    }
    // To the path in the variable, or as name.png in QUORVEX_PICTURES_DIR.
    static void Keep(const char* variable, const char* name) {
        std::string path;
        if (const char* p = std::getenv(variable))
            path = p;
        else if (const char* dir = std::getenv("QUORVEX_PICTURES_DIR"))
            path = std::string(dir) + "/" + name + ".png";
        // With neither variable set there is no path, and the picture is not rendered at all.
        if (path.empty()) return;
        // Drawn at the size given to the last Start, so one helper serves portrait and landscape.
        auto picture = engine::Backend::RenderOffscreen(Screen::width(), Screen::height());
        ASSERT_TRUE(picture);
        std::string error;
        EXPECT_TRUE(picture->SavePng(path, &error)) << error;
    }
};

// Follows the player's route through the panels: base upgrades, unit upgrades, then the mutations
// reached from a unit's row. Each language repeats the route in the same battle; each size gets a
// new one.
TEST_F(BattlePanelsPicture, UpgradeAndMutationPanelsFitTheSafeAreaInEveryLanguage) {
    for (Size s : {kSmallPhone, kPhone}) {
        Start(s);
        for (int language : {1, 3, 13}) {  // English, Russian, Chinese
            SCOPED_TRACE(std::to_string(s.w) + " language " + std::to_string(language));
            // Set before the panels open, since the texts are checked as they stand after opening.
            GameData::LoadedValues()->languageID = language;
            // A new capture for each language, so an ERROR line is reported under the trace of the
            // language that logged it.
            engine::Log::Capture log;
            UpgradeBasesPanel::OpenForThisBase(PlayerBase());
            Frames(2);
            ExpectInsideTheSafeAreaAndTranslated(
                NamesHolder::Get(&NamesHolder::battleScreenUpgradeBasesPanel), s, "bases");
            UpgradeBasesPanel::HideBothUpgradePanelsAndResumeTheBattle();

            UpgradeUnitsPanel::Open();
            Frames(2);
            ExpectInsideTheSafeAreaAndTranslated(
                NamesHolder::Get(&NamesHolder::battleScreenUpgradeUnitsPanel), s, "units");
            UpgradeUnitsPanel* units = UpgradeUnitsPanel::OnScene();
            // The click below indexes the first group and its first row, so both must be there.
            ASSERT_TRUE(units && !units->groups.empty() && !units->groups[0]->rows.empty());
            units->groups[0]->rows[0]->ClickModifyButton();
            Frames(2);
            ExpectInsideTheSafeAreaAndTranslated(
                NamesHolder::Get(&NamesHolder::battleScreenSelectUnitMutationPanel), s, "mutations");
            // The mutation panel is switched off separately, before the call that closes the
            // upgrade panels, so that the next language starts with it closed.
            NamesHolder::Get(&NamesHolder::battleScreenSelectUnitMutationPanel)->SetActive(false);
            UpgradeBasesPanel::HideBothUpgradePanelsAndResumeTheBattle();
            for (const std::string& line : log.Lines())
                EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
        }
        ResetProcessStateForTests();
    }
}

// The test never opens the choice itself: it sets the gems, lets frames pass and expects the panel
// to be up. Two choices are then made, at 10 and at 60 gems, before the power buttons are
// measured.
TEST_F(BattlePanelsPicture, PowerButtonsAndTheChoiceFitTheSafeArea) {
    for (Size s : {kSmallPhone, kPhone}) {
        SCOPED_TRACE(std::to_string(s.w));
        Start(s);
        engine::Log::Capture log;
        BattleData::SetResourceToThisValue(10, ResourceType::GEM, Faction::ANT);
        Frames(2);
        ExpectInsideTheSafeAreaAndTranslated(NamesHolder::Get(&NamesHolder::selectPowerPanel), s, "choice");
        SelectPowerPanel::OnScene()->ClickButton0();
        BattleData::SetResourceToThisValue(60, ResourceType::GEM, Faction::ANT);
        SelectPowerPanel::OnScene()->ClickButton1();
        Frames(2);
        // The row of buttons has fewer parts than a full panel, so the minimum is 8 instead of 10.
        ExpectInsideTheSafeAreaAndTranslated(NamesHolder::Get(&NamesHolder::powersPanel), s, "buttons", 8);
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
        ResetProcessStateForTests();
    }
}

// The docs' pictures: the unit upgrades after a few purchases, and the power choice over a battle with
// a power held; with QUORVEX_PICTURES_DIR also the base upgrades, the mutations and the power buttons.
TEST_F(BattlePanelsPicture, DocsPictures) {
    if (!std::getenv("QUORVEX_UPGRADES_PICTURE") && !std::getenv("QUORVEX_POWERS_PICTURE") &&
        !std::getenv("QUORVEX_PICTURES_DIR"))
        GTEST_SKIP()
            << "set QUORVEX_UPGRADES_PICTURE, QUORVEX_POWERS_PICTURE or QUORVEX_PICTURES_DIR to draw them";
    Start(kPhone);
    BaseScript* base = PlayerBase();
    ASSERT_TRUE(base);
    // The levels are written straight into the base's data, so the update call is needed to carry
    // them over to the base's parameters before the panel opens.
    base->baseData->levelOfBaseUpgradesArray = {6, 1, 3};
    base->UpdateBaseParametersAccordingToUpgradeLevels();
    BattleData::SetResourceToThisValue(60, ResourceType::WATER, Faction::ANT);
    UpgradeBasesPanel::OpenForThisBase(base);
    Frames(3);
    Keep("", "battle-upgrade-bases");
    UpgradeBasesPanel::HideBothUpgradePanelsAndResumeTheBattle();

    BattleData::SetResourceToThisValue(240, ResourceType::WATER, Faction::ANT);
    // Energy collectors go up two levels and attack and defence one, so the picture shows purposes
    // at different levels.
    BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(UnitPurpose::ENERGY_COLLECTOR,
                                                                        Faction::ANT);
    BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(UnitPurpose::ENERGY_COLLECTOR,
                                                                        Faction::ANT);
    BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(UnitPurpose::ATTACK_AND_DEFENCE,
                                                                        Faction::ANT);
    // The completed level and the unlocked mutation are set before the panel opens, so that it is
    // filled from them.
    GameData::LoadedValues()->thisLevelIsCompleted[0] = true;
    BattleData::firstMutationIsUnlockedArray[static_cast<std::size_t>(UnitType::ANT_LOADER)] = true;
    UpgradeUnitsPanel::Open();
    Frames(3);
    Keep("QUORVEX_UPGRADES_PICTURE", "battle-upgrades");
    UpgradeUnitsPanel::OnScene()->groups[0]->rows[0]->ClickModifyButton();
    Frames(3);
    Keep("", "battle-mutations");
    NamesHolder::Get(&NamesHolder::battleScreenSelectUnitMutationPanel)->SetActive(false);
    UpgradeBasesPanel::HideBothUpgradePanelsAndResumeTheBattle();

    BattleData::SetResourceToThisValue(10, ResourceType::GEM, Faction::ANT);
    SelectPowerPanel::OnScene()->ClickButton0();
    BattleData::SetResourceToThisValue(60, ResourceType::GEM, Faction::ANT);
    SelectPowerPanel::OnScene()->ClickButton1();
    Frames(30);
    PowersHolder* powers = PowersHolder::OnPowersPanel();
    auto& slots = *powers->powersHolderData;
    // Puts the second slot at 40 percent of its charge: with a full time of 50 it would be set to
    // 20. The frames after it let the button follow.
    slots.timeThisPowerSlotWasCharging[1] = 0.4f * slots.timeToFullyChargeThisPowerArray[1];
    Frames(3);
    Keep("", "battle-power-buttons");
    // More gems bring up a further choice while powers are already held, which is the scene the
    // docs show.
    BattleData::SetResourceToThisValue(210, ResourceType::GEM, Faction::ANT);
    Frames(3);
    Keep("QUORVEX_POWERS_PICTURE", "battle-powers");
}

// Measures the win panel, both reward panels and the defeat panel in one battle, without fighting
// it: the screens are called up directly. Each panel must be left closed or replaced before the
// next is checked.
TEST_F(BattlePanelsPicture, EndOfBattlePanelsFitTheSafeAreaInEveryLanguage) {
    for (Size s : {kSmallPhone, kPhone, kTurnedPhone}) {
        Start(s);
        for (int language : {1, 3, 4, 13}) {  // English, Russian, French, Chinese
            SCOPED_TRACE(std::to_string(s.w) + " language " + std::to_string(language));
            GameData::LoadedValues()->languageID = language;
            engine::Log::Capture log;
            LevelCompleted* completed = LevelCompleted::OnScene();
            for (int level : {0, 21, 99}) {
                // The current level is kept equal to the level passed in, so code reading either
                // one sees the same level.
                BattleData::currentLevelID = level;
                completed->ShowScreenAndDoStuffIfLevelCompleted(level);
                Frames(2);
                ExpectInsideTheSafeAreaAndTranslated(completed->gameObject(), s,
                                                     "completed " + std::to_string(level));
            }
            // Back to level 0, which has both rewards, so that OK leads on to the artifact panel.
            BattleData::currentLevelID = 0;
            completed->ShowScreenAndDoStuffIfLevelCompleted(0);
            completed->OkButtonClicked();
            Frames(2);
            ExpectInsideTheSafeAreaAndTranslated(LevelCompletedArtifactReward::OnScene()->gameObject(), s,
                                                 "artifact");
            // Every artifact a level gives, for the longest names and descriptions.
            for (int level = 0; level < 21; ++level)
                if (LevelCompleted::LevelHasArtifactAsReward(level)) {
                    LevelCompletedArtifactReward::OnScene()->ShowPanel(level);
                    Frames(1);
                    ExpectInsideTheSafeAreaAndTranslated(
                        LevelCompletedArtifactReward::OnScene()->gameObject(), s,
                        "artifact " + std::to_string(level));
                }
            // The loop left the panel on the last level with an artifact. Showing level 0 again
            // makes OK go on to the mutation panel.
            LevelCompletedArtifactReward::OnScene()->ShowPanel(0);
            LevelCompletedArtifactReward::OnScene()->OKPressed();
            Frames(2);
            LevelCompletedMutationReward* mutation = LevelCompletedMutationReward::OnScene();
            ExpectInsideTheSafeAreaAndTranslated(mutation->gameObject(), s, "mutation");
            for (int level = 0; level < 21; ++level)
                if (LevelCompleted::LevelHasMutationReward(level)) {
                    mutation->ShowPanel(level);
                    Frames(1);
                    ExpectInsideTheSafeAreaAndTranslated(mutation->gameObject(), s,
                                                         "mutation " + std::to_string(level));
                }
            // Hidden directly, because this panel's OK leaves the battle, and the defeat panel
            // still has to be checked in it.
            mutation->gameObject()->SetActive(false);

            GameOverScript* over = GameOverScript::OnScene();
            over->gameObject()->SetActive(true);
            over->ShowPanel();
            Frames(2);
            ExpectInsideTheSafeAreaAndTranslated(over->gameObject(), s, "game over");
            over->gameObject()->SetActive(false);
            for (const std::string& line : log.Lines())
                EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
        }
        ResetProcessStateForTests();
    }
}

// The docs' pictures of the end of a battle: level 0 won (both its rewards on the panel) and lost;
// with QUORVEX_PICTURES_DIR also the two reward panels and the last level's panel, and all of them at
// 540 x 960.
TEST_F(BattlePanelsPicture, EndOfBattleDocsPictures) {
    const bool all = std::getenv("QUORVEX_PICTURES_DIR") != nullptr;
    const char* variables[] = {"QUORVEX_VICTORY_PICTURE", "QUORVEX_DEFEAT_PICTURE",
                               "QUORVEX_VICTORY_LANDSCAPE_PICTURE", "QUORVEX_DEFEAT_LANDSCAPE_PICTURE"};
    // The test is skipped only if no variable is set; getenv's pointer serves as the yes or no,
    // null meaning unset.
    if (!all && std::none_of(std::begin(variables), std::end(variables),
                             [](const char* v) { return std::getenv(v); }))
        GTEST_SKIP() << "set QUORVEX_VICTORY_PICTURE, QUORVEX_DEFEAT_PICTURE (and _LANDSCAPE_PICTURE) or "
                        "QUORVEX_PICTURES_DIR to draw them";
    for (Size s : {kPhone, kSmallPhone, kTurnedPhone}) {
        // The three widths 1080, 540 and 1920 differ, so comparing the width is enough to
        // recognise kPhone.
        const bool phone = s.w == kPhone.w, turned = s.w > s.h;
        // The small phone has no variable of its own and is drawn only with the directory set.
        if (!phone && !turned && !all) continue;
        // Gives names such as battle-victory, battle-victory-landscape and battle-victory-540, so
        // the sizes don't overwrite each other.
        const std::string size = phone ? "" : turned ? "-landscape" : "-540";
        const std::string victory = "battle-victory" + size, defeat = "battle-defeat" + size;
        Start(s);
        // Here the win comes from the bases really falling, so the panel must open by itself
        // within the next frames.
        TakeAllBasesOf(Faction::ROBOT, Faction::ANT);
        Frames(3);
        ASSERT_TRUE(LevelCompleted::OnScene()->gameObject()->activeInHierarchy());
        Keep(phone ? variables[0] : turned ? variables[2] : "", victory.c_str());
        if (all) {
            // The reward panels are reached through the OK buttons, in the player's order:
            // artifact, then mutation.
            LevelCompleted::OnScene()->OkButtonClicked();
            Frames(2);
            Keep("", ("battle-reward-artifact" + size).c_str());
            LevelCompletedArtifactReward::OnScene()->OKPressed();
            Frames(2);
            Keep("", ("battle-reward-mutation" + size).c_str());
            LevelCompletedMutationReward::OnScene()->gameObject()->SetActive(false);
            BattleData::currentLevelID = 21;
            LevelCompleted::OnScene()->ShowScreenAndDoStuffIfLevelCompleted(21);
            Frames(2);
            Keep("", ("battle-victory-last-level" + size).c_str());
        }
        // The battle is already decided, so the defeat needs a new one built from a clean state.
        ResetProcessStateForTests();

        Start(s);
        TakeAllBasesOf(Faction::ANT, Faction::ROBOT);
        Frames(30);
        ASSERT_TRUE(GameOverScript::OnScene()->gameObject()->activeInHierarchy());
        Keep(phone ? variables[1] : turned ? variables[3] : "", defeat.c_str());
        ResetProcessStateForTests();
    }
}

}  // namespace
