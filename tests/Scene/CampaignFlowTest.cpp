// A new player's first minute, through scripted input as `--input` replays it, from an empty data
// folder: the main menu, the campaign map and its tutorial, level 1, a side and a difficulty, and
// the battle that starts with its tutorial.
#include <cstdio>
#include <string>

#include "Battle/AI/AutoPlayer.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/GlobalMap/LevelButton.h"
#include "Scripts/Menu/CampaignMenuFixture.h"
#include "Tutorial/GlobalMapTutorialScript.h"
#include "Tutorial/TutorialScript.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

using namespace engine;

namespace {

class CampaignFlowTest : public CampaignMenuFixture {
protected:
    // A tap on the shown object as a script line pair, from the next frame on.
    void ScriptedTap(GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const Vec3 px = Camera::main()->WorldToScreenPoint(target->transform().position());
        const std::int64_t f = Time::frameCount;
        const std::string at =
            " " + std::to_string(static_cast<int>(px.x)) + " " + std::to_string(static_cast<int>(px.y));
        std::string error;
        ASSERT_TRUE(Input::SetScript(
            std::to_string(f) + " down" + at + "\n" + std::to_string(f + 1) + " up" + at + "\n", &error))
            << error;
        Frames(3);
    }
    template <class T>
    static T* ShownOne() {
        T* found = nullptr;
        World::ForEachObject([&](GameObject& g) {
            if (g.activeInHierarchy() && !g.IsDestroyed())
                if (T* t = g.GetComponent<T>()) found = t;
        });
        return found;
    }
};

TEST_F(CampaignFlowTest, FromTheMainMenuToTheFirstBattle) {
    ASSERT_FALSE(Files::Exists(Files::PersistentDataPath() / "gameSave.dat"));
    Log::Capture log;
    BuildMenu();
    ASSERT_TRUE(Shown(&NamesHolder::mainMenuScreen));

    ScriptedTap(Find("PlayButton"));
    Fade();
    ASSERT_TRUE(Shown(&NamesHolder::globalMapScreen));
    // The map's tutorial, the first time: three panels, each OK after its delay.
    for (int k = 0; k < GlobalMapTutorialScript::numberOfPanels; ++k) {
        SCOPED_TRACE("map tutorial " + std::to_string(k));
        GlobalMapTutorialScript* panel = ShownOne<GlobalMapTutorialScript>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->panelNumberID, k);
        Frames(70);
        ScriptedTap(panel->okButton->transform().GetChild(0)->gameObject());
    }
    EXPECT_EQ(ShownOne<GlobalMapTutorialScript>(), nullptr);

    ScriptedTap(GlobalMap::Find()->GetButtonForThisLevel(0)->gameObject());
    Fade();
    ASSERT_TRUE(Shown(&NamesHolder::LevelSettingsScreen));
    ScriptedTap(Find("RobotsCard"));
    ScriptedTap(Find("EASYButton"));
    ScriptedTap(Find("PlayButton"));
    Fade();

    ASSERT_TRUE(Shown(&NamesHolder::battleScreen));
    EXPECT_FALSE(Shown(&NamesHolder::LevelSettingsScreen));
    EXPECT_TRUE(BattleData::battleIsActive);
    EXPECT_EQ(BattleData::currentLevelID, 0);
    EXPECT_EQ(BattleData::humanPlayerFaction, Faction::ROBOT);
    EXPECT_EQ(BattleData::difficulty, Difficulty::EASY);
    EXPECT_FALSE(BattleData::GetListOfUnitsOfThisFaction(Faction::ROBOT).empty());
    EXPECT_FALSE(BattleData::GetListOfUnitsOfThisFaction(Faction::ANT).empty());
    // The battle's own tutorial starts over it; the clock runs (slowed while the panel shows).
    Frames(90);
    TutorialScript* tutorial = ShownOne<TutorialScript>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->tutorialPanelNumber, 1);
    EXPECT_TRUE(tutorial->panel->activeInHierarchy());
    EXPECT_GT(BattleData::timeSinceRoundStart, 0);

    // The choices are in the first progress file.
    GameDataValues stored;
    auto bytes = Files::ReadAll(GameData::Instance()->pathToSave1);
    ASSERT_TRUE(bytes && nrbf::Load(*bytes, stored));
    EXPECT_EQ(stored.lastFactionThatPlayerSelectedHimself, Faction::ROBOT);
    EXPECT_EQ(stored.lastDifficultyThatPlayerSelectedHimself, Difficulty::EASY);
    EXPECT_TRUE(stored.tutorialWasNotShownBefore);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

// A fresh folder's player wins level 1 with the autoplayer on its side, takes both rewards and finds
// the levels after it open on the map; the progress file says so to our reader and to the Mono peer.
TEST_F(CampaignFlowTest, ALevelWonLeadsThroughItsRewardsBackToTheMapWithTheNextLevelOpen) {
    ASSERT_FALSE(Files::Exists(Files::PersistentDataPath() / "gameSave.dat"));
    Log::Capture log;
    BuildMenu();
    // The tutorials are the first test's; this player has seen them.
    Progress().generalBoolArray[1] = true;
    Progress().tutorialWasNotShownBefore = false;
    ScriptedTap(Find("PlayButton"));
    Fade();
    ASSERT_TRUE(Shown(&NamesHolder::globalMapScreen));
    // Levels 1 and 2 are open from the start; those after level 1 wait for it.
    EXPECT_TRUE(GlobalMap::Find()->GetButtonForThisLevel(1)->ThisLevelShouldBeUnlocked());
    EXPECT_FALSE(GlobalMap::Find()->GetButtonForThisLevel(2)->ThisLevelShouldBeUnlocked());
    EXPECT_FALSE(GlobalMap::Find()->GetButtonForThisLevel(4)->ThisLevelShouldBeUnlocked());
    ScriptedTap(GlobalMap::Find()->GetButtonForThisLevel(0)->gameObject());
    Fade();
    ScriptedTap(Find("AntsCard"));
    ScriptedTap(Find("MEDIUMButton"));
    ScriptedTap(Find("PlayButton"));
    Fade();
    ASSERT_TRUE(Shown(&NamesHolder::battleScreen));
    ASSERT_EQ(BattleData::humanPlayerFaction, Faction::ANT);

    // The autoplayer takes the player's side, as `--autoplay` has it.
    GameObject::Create("AutoPlay")->AddComponent<AutoPlayer>();
    for (long frame = 0; BattleData::battleIsActive && frame < 60L * 60 * 90; ++frame) Frames(1);
    const auto& decision = LevelCompleted::Decision();
    ASSERT_TRUE(decision.has_value());
    ASSERT_TRUE(decision->humanWon) << decision->reason;
    Frames(2);
    ASSERT_TRUE(Shown(&NamesHolder::levelCompletedPanel));

    // Level 1 gives an artifact and a mutation: two reward panels after the OK, then the map.
    for (const char* panel :
         {"LevelCompletedPanel", "LevelCompletedArtifactReward", "LevelCompletedMutationReward"}) {
        SCOPED_TRACE(panel);
        GameObject* shown = Find(panel);
        ASSERT_NE(shown, nullptr);
        GameObject* ok = nullptr;
        World::ForEachObject([&](GameObject& g) {
            for (Transform* t = &g.transform(); t && !ok; t = t->parent())
                if (t == &shown->transform() && g.name() == "OKButton" && g.activeInHierarchy()) ok = &g;
        });
        ScriptedTap(ok);
    }
    Fade();
    ASSERT_TRUE(Shown(&NamesHolder::globalMapScreen));
    EXPECT_TRUE(GlobalMap::Find()->GetButtonForThisLevel(0)->ThisLevelIsCompleted());
    EXPECT_TRUE(GlobalMap::Find()->GetButtonForThisLevel(2)->ThisLevelShouldBeUnlocked());
    EXPECT_TRUE(GlobalMap::Find()->GetButtonForThisLevel(4)->ThisLevelShouldBeUnlocked());
    EXPECT_FALSE(GlobalMap::Find()->GetButtonForThisLevel(3)->ThisLevelShouldBeUnlocked());

    GameDataValues stored;
    auto bytes = Files::ReadAll(GameData::Instance()->pathToSave1);
    ASSERT_TRUE(bytes && nrbf::Load(*bytes, stored));
    EXPECT_TRUE(stored.thisLevelIsCompleted[0]);
    EXPECT_EQ(stored.ifPlayerCompletedLevelThisWasTheDifficulty[0], Difficulty::MEDIUM);
    EXPECT_FALSE(stored.thisLevelIsCompleted[1]);
#ifdef QUORVEX_PEER_EXE
    const std::string command = std::string(QUORVEX_MONO) + " " + QUORVEX_PEER_EXE + " progress '" +
                                GameData::Instance()->pathToSave1 + "' 2>&1";
    std::string said;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) said += buf;
        EXPECT_EQ(::pclose(p), 0) << said;
    }
    EXPECT_EQ(said, "completed 0:MEDIUM; saved \n");
#endif
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

}  // namespace
