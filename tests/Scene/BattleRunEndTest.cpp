// The end of a battle in the scene of the battle alone, as a --battle run builds it: no menus and no
// campaign map behind the end-of-battle panels.
#include <string>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Menu/GameOver/GameOverScript.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/Menu/GameOver/LevelCompletedArtifactReward.h"
#include "Battle/Menu/GameOver/LevelCompletedMutationReward.h"
#include "BattleRun.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/platform/Platform.h"

namespace {

// Builds the battle without menus and ends it by taking one side's bases. It then presses the
// panels' buttons and watches the platform's quit request, which stands in for the way back to the
// map.
class BattleRunEndTest : public WorldFixture {
protected:
    // The quit request belongs to the process, so it is cleared both before and after each test;
    // one left over would break the checks that no quit was asked for. Game data is loaded before
    // the flag in it is changed.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Platform::ClearQuitRequest();
        scene::RegisterTemplates();
        GameData::Instance()->LoadOrCreateNewGameDataIfItWasNotLoaded();
        GameData::LoadedValues()->tutorialWasNotShownBefore = false;
    }
    void TearDown() override {
        engine::Platform::ClearQuitRequest();
        WorldFixture::TearDown();
    }
    static void TakeAllBasesOf(Faction loser, Faction taker) {
        const auto units = BattleData::GetListOfUnitsOfThisFaction(taker);
        ASSERT_FALSE(units.empty());
        for (const auto& b : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, loser))
            if (engine::GameObject* g = b.get())
                g->GetComponent<BaseScript>()->TryToTakeDamageAndReturnTrueIfDied(1000000, units.front(),
                                                                                  {0, 0}, 0);
    }
    // Counts only handles that still lead to an object, so a destroyed unit left in the list adds
    // nothing.
    static int Units(Faction f) {
        int n = 0;
        for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f)) n += u.get() != nullptr;
        return n;
    }
};

TEST_F(BattleRunEndTest, AWinIsSummarisedOnTheStandingFieldAndTheLastOkEndsTheRun) {
    scene::BuildBattleAndCreateLevel({0, Faction::ANT, Difficulty::MEDIUM});
    Frames(2);
    // The run's own listener first, then ours: what the summary sees at the decision.
    std::string atDecision;
    int antsAtDecision = -1;
    // Copied out because the assignment below replaces the listener. The new one calls the copy
    // first, so the run still gets its decision.
    auto runs = LevelCompleted::whenDecided;
    ASSERT_TRUE(runs);
    LevelCompleted::whenDecided = [&, runs](const BattleDecision& d) {
        runs(d);
        atDecision = scene::BattleSummaryText();
        antsAtDecision = Units(Faction::ANT);
    };
    const int ants = Units(Faction::ANT);
    ASSERT_GT(ants, 0);

    TakeAllBasesOf(Faction::ROBOT, Faction::ANT);
    // No ant may be gone when the decision is announced, or the summary would count an emptied
    // field. One frame later the field is cleared and the count is 0.
    EXPECT_EQ(antsAtDecision, ants);
    EXPECT_NE(atDecision.find("result: ANT wins at"), std::string::npos) << atDecision;
    Frames(1);
    EXPECT_EQ(Units(Faction::ANT), 0);
    EXPECT_TRUE(LevelCompleted::OnScene()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(engine::Platform::QuitRequested());

    // Three OKs in a row: win panel, artifact, mutation. The quit request must still be absent
    // after the second and appear with the third.
    LevelCompleted::OnScene()->OkButtonClicked();
    LevelCompletedArtifactReward::OnScene()->OKPressed();
    EXPECT_FALSE(engine::Platform::QuitRequested());
    LevelCompletedMutationReward::OnScene()->OKPressed();
    // No map to go back to: the run ends.
    EXPECT_TRUE(engine::Platform::QuitRequested());
}

// The player is the robots' side here, so the robots losing their bases is a defeat and opens the
// game over panel.
TEST_F(BattleRunEndTest, TryAgainWithoutMenusMakesTheLevelAgainOnTheShownBattleScreen) {
    scene::BuildBattleAndCreateLevel({0, Faction::ROBOT, Difficulty::HARD});
    Frames(2);
    TakeAllBasesOf(Faction::ROBOT, Faction::ANT);
    GameOverScript* over = GameOverScript::OnScene();
    ASSERT_TRUE(over->gameObject()->activeInHierarchy());
    over->YesButtonClicked();
    Frames(2);
    EXPECT_FALSE(over->gameObject()->activeInHierarchy());
    EXPECT_TRUE(BattleData::battleIsActive);
    // Side and difficulty differ from the other test's ANT and MEDIUM, so a restart that fell back
    // to those would show up here.
    EXPECT_EQ(BattleData::humanPlayerFaction, Faction::ROBOT);
    EXPECT_EQ(BattleData::difficulty, Difficulty::HARD);
    EXPECT_GT(Units(Faction::ROBOT), 0);
    EXPECT_FALSE(engine::Platform::QuitRequested());

    // Back to the map, where there is none, ends the run.
    TakeAllBasesOf(Faction::ROBOT, Faction::ANT);
    // The same panel object is used again after the restart, so the second defeat must switch it
    // back on.
    ASSERT_TRUE(over->gameObject()->activeInHierarchy());
    over->NoButtonClicked();
    EXPECT_TRUE(engine::Platform::QuitRequested());
}

}  // namespace
