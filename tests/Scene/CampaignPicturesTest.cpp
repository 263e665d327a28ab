// The campaign's screens drawn at phone size (1080 x 1920, a notch of 120 px and 60 px at the
// bottom) through the game's renderer, each checked where it matters.
// QUORVEX_CAMPAIGN_PICTURES=docs writes them as docs/campaign-*.png.
#include <cstdlib>
#include <memory>
#include <string>

#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/GlobalMap/LevelButton.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"
#include "Scripts/Menu/CampaignMenuFixture.h"
#include "Tutorial/TutorialScript.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Backend.h"

using namespace engine;

namespace {

// Each test puts the progress or screen into a known state, steps a few frames, renders through
// Picture and compares single pixels. The checks use differences between colour channels, not
// exact colours, so small changes of shade don't break them.
class CampaignPictures : public CampaignMenuFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, and rendering is on before the menu is built. TearDown
        // goes the other way, with the base fixture last.
        CampaignMenuFixture::SetUp();
        World::SetRenderingEnabled(true);
        BuildMenu();
    }
    void TearDown() override {
        World::SetRenderingEnabled(false);
        Assets::ClearCache();
        CampaignMenuFixture::TearDown();
    }
    // Drawn, kept when asked for, and handed back for its checks.
    static Image Picture(const std::string& name) {
        auto picture = Backend::RenderOffscreen(1080, 1920);
        EXPECT_TRUE(picture);
        // ASSERT can't be used in a function that returns a value, so a failed render is recorded
        // and a 1 x 1 image lets the caller go on.
        if (!picture) return Image(1, 1);
        // The variable is a directory: with docs, the name map-fresh gives
        // docs/campaign-map-fresh.png.
        if (const char* dir = std::getenv("QUORVEX_CAMPAIGN_PICTURES")) {
            std::string error;
            EXPECT_TRUE(picture->SavePng(std::string(dir) + "/campaign-" + name + ".png", &error)) << error;
        }
        return *picture;
    }
    // The offset is in world units and is added before projection, so it moves the sample off the
    // object's centre, for example onto a button's face.
    static Rgba8 PixelAt(const Image& picture, GameObject* g, Vec2 offset = {}) {
        const Vec3 px =
            Camera::main()->WorldToScreenPoint(g->transform().position() + Vec3{offset.x, offset.y, 0});
        return picture.GetPixel(static_cast<int>(px.x), static_cast<int>(px.y));
    }
};

TEST_F(CampaignPictures, TheMapFreshAndMidCampaign) {
    // Marks the map's tutorial as seen, so its panels don't cover the buttons being sampled.
    Progress().generalBoolArray[1] = true;
    Show(&NamesHolder::globalMapScreen);
    Frames(2);
    GlobalMap* map = GlobalMap::Find();
    Image fresh = Picture("map-fresh");
    // Level 1 is open on grass (a green face), level 3 locked (grey), the sea deep blue.
    const Rgba8 open = PixelAt(fresh, map->GetButtonForThisLevel(0)->gameObject(), {0.7f, 0.5f});
    EXPECT_GT(open.g, open.r + 60);
    const Rgba8 locked = PixelAt(fresh, map->GetButtonForThisLevel(2)->gameObject(), {0.7f, 0.5f});
    // Grey means red and blue nearly equal: 120 and 140 pass, 120 and 150 don't.
    EXPECT_LT(std::abs(locked.r - locked.b), 30);
    EXPECT_GT(fresh.GetPixel(1000, 100).b, fresh.GetPixel(1000, 100).r);

    // Level ids count from 0, so id 6 is the player's level 7. Level 4 is completed without a
    // difficulty being set here.
    for (int level : {0, 1, 2, 3, 4, 6})
        Progress().thisLevelIsCompleted[static_cast<std::size_t>(level)] = true;
    Progress().ifPlayerCompletedLevelThisWasTheDifficulty[0] = Difficulty::HARD;
    Progress().ifPlayerCompletedLevelThisWasTheDifficulty[1] = Difficulty::MEDIUM;
    Progress().ifPlayerCompletedLevelThisWasTheDifficulty[2] = Difficulty::EASY;
    Progress().ifPlayerCompletedLevelThisWasTheDifficulty[3] = Difficulty::HARD;
    Progress().ifPlayerCompletedLevelThisWasTheDifficulty[6] = Difficulty::MEDIUM;
    Progress().hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[9] = true;
    // Shown again after the progress was changed, so the picture has the new state.
    Show(&NamesHolder::globalMapScreen);
    // Moves the map up by 4 units. The sample below starts from the button's own position, so it
    // moves along.
    Find("MapHolderForMovement")->transform().SetLocalPosition({0, 4, 0});
    Frames(2);
    Image mid = Picture("map-mid-campaign");
    const Rgba8 done = PixelAt(mid, map->GetButtonForThisLevel(6)->gameObject(), {-0.7f, -0.4f});
    EXPECT_GT(done.r, done.b + 80) << "a completed level wears its gold badge";
}

TEST_F(CampaignPictures, LevelSettingsContinueAndATutorialPanel) {
    Show(&NamesHolder::LevelSettingsScreen);
    LevelSettingsScreen::Find()->ShowLevelSettingsScreen(0);
    Frames(2);
    Image settings = Picture("level-settings");
    const Rgba8 play = PixelAt(settings, Find("PlayButton"), {2.5f, -0.5f});
    EXPECT_GT(play.g, play.r + 40);

    // The pointer really leads to an int, so the deleter casts it back before freeing. The screen
    // may hold it and test it for null, but nothing may read level data through it.
    auto save = std::shared_ptr<SerializedLevelData>(
        reinterpret_cast<SerializedLevelData*>(new int(1)),
        [](SerializedLevelData* p) { delete reinterpret_cast<int*>(p); });
    Show(&NamesHolder::LoadGameOrStartNewGameScreen);
    LoadGameOrStartNewScreen::Find()->ShowLoadOrStartNewGameScreen(save, 4);
    Frames(2);
    Image resume = Picture("continue");
    const Rgba8 cont = PixelAt(resume, Find("ContinueButton"), {2.5f, -0.5f});
    EXPECT_GT(cont.g, cont.r + 40);

    // The first battle, its first tutorial panel up.
    Show(&NamesHolder::LevelSettingsScreen);
    LevelSettingsScreen::Find()->ShowLevelSettingsScreen(0);
    // The battle is started through the screen's own button, so the tutorial panel comes up as it
    // does for a player.
    LevelSettingsScreen::Find()->ClickPlayButton();
    Frames(150);
    GameObject* panel = nullptr;
    // The panel is found by its component, among active objects only; with several, the last one
    // visited is kept.
    World::ForEachObject([&](GameObject& g) {
        if (g.GetComponent<TutorialScript>() && g.activeInHierarchy()) panel = &g;
    });
    ASSERT_NE(panel, nullptr);
    Image tutorial = Picture("tutorial");
    const Rgba8 card = PixelAt(tutorial, panel, {4.5f, -1.0f});
    EXPECT_GT(card.r, 200) << "the light card of the panel";
}

}  // namespace
