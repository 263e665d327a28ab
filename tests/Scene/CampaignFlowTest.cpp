// A new player's first minute, through scripted input as `--input` replays it, from an empty data
// folder: the main menu, the campaign map and its tutorial, level 1, a side and a difficulty, and
// the battle that starts with its tutorial.
#include <string>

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

}  // namespace
