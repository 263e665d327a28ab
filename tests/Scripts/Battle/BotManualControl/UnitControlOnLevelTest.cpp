// Level 0 played through the engine's input queue in screen pixels, as a finger would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/UI/ClickWaypoint.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
// Runs the battle clock, as the top panel does in play.
class Clock : public engine::Behaviour {
public:
    void Update() override { BattleData::UpdateCalledFromTopPanel(); }
};

// The first descendant of that name.
GameObject* Descendant(GameObject* g, const std::string& name) {
    // Searches depth first without testing g itself, so a match deep inside the first child wins
    // over a direct second child. Returns null when the name is nowhere below g.
    for (int i = 0; i < g->transform().childCount(); ++i) {
        GameObject* c = g->transform().GetChild(i)->gameObject();
        if (c->name() == name) return c;
        if (GameObject* d = Descendant(c, name)) return d;
    }
    return nullptr;
}

float PlaneDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

class UnitControlOnLevelTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Input::Reset();
        engine::Input::Install();
        engine::Screen::SetSize(1080, 1920);
        // The insets are 120 at the top and 60 at the bottom. Size and insets are set before the
        // scene is built, and the pixel limits in the test below count on them.
        engine::Screen::SetSafeInsets(120, 60);
        scene::RegisterTemplates();
        scene::BuildBattleScene();
        GameData::LoadedValues()->tutorialWasNotShownBefore = false;
        // Seeded before the level is created, so its random choices repeat from run to run.
        engine::Random::InitState(3);
        BattleLevelCreator::Instance()->CreateLevel(0, Faction::ANT, Difficulty::MEDIUM);
        GameObject::Create("Clock")->AddComponent<Clock>();
        names = NamesHolder::Instance();
    }
    // Input and screen settings are static and would leak into later tests, so they are put back
    // here.
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::SetSafeInsets(0, 0);
        engine::Screen::SetSize(540, 960);
        WorldFixture::TearDown();
    }

    static Vec2 PixelOf(GameObject* g) {
        const Vec3 p = engine::Camera::main()->WorldToScreenPoint(g->transform().position());
        return {p.x, p.y};
    }
    // Turns a point in field coordinates into a pixel by applying the map's shift and zoom by
    // hand. With the shift at (2, 1) and a zoom of 0.5, the field point (4, 6) lies at (4, 4) in
    // the world.
    static Vec2 PixelOfFieldPoint(Vec3 local) {
        GameObject* shift = NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift);
        const Vec3 s = shift->transform().position();
        const float zoom = BattleData::Zoom();
        const Vec3 p =
            engine::Camera::main()->WorldToScreenPoint({s.x + local.x * zoom, s.y + local.y * zoom, 0});
        return {p.x, p.y};
    }
    // A finger down in one frame and up in the next, at a pixel.
    static void Tap(Vec2 px) {
        // Down and up share one pixel, so the touch is not a drag. A tap costs two frames, during
        // which units keep moving.
        engine::Input::Queue({engine::Input::Kind::Down, 0, px, {}});
        Frames(1);
        engine::Input::Queue({engine::Input::Kind::Up, 0, px, {}});
        Frames(1);
    }
    // The player's unit farthest from every building, so a tap on it means the unit.
    static Unit* LoneOwnUnit() {
        // Scores a unit by its nearest building and keeps the highest score: one that is 2 from a
        // base and 10 from another scores 2 and loses to one that is 4 from both. References whose
        // object is gone are skipped.
        Unit* best = nullptr;
        float bestDistance = 0;
        for (const auto& ref : BattleData::GetListOfUnitsOfThisFaction(Faction::ANT)) {
            Unit* u = ref.get() ? ref->GetComponent<Unit>() : nullptr;
            if (!u) continue;
            float nearest = std::numeric_limits<float>::max();
            for (const auto& b : BattleData::GetBuildingList())
                if (b.get())
                    nearest =
                        std::min(nearest, PlaneDistance(u->LocalPosition(), b->transform().localPosition()));
            if (nearest > bestDistance) bestDistance = nearest, best = u;
        }
        // A best score of 3 or less gives null, which tells the caller to let the units walk on
        // and ask again.
        return bestDistance > 3 ? best : nullptr;
    }

    NamesHolder* names = nullptr;
};

TEST_F(UnitControlOnLevelTest, ATapSteersAnOwnUnitAndASecondSendsItToAPointWhereItWaits) {
    Unit* unit = nullptr;
    // Looks again every 30 frames, at most 20 times: 600 frames, or ten seconds at 60 frames a
    // second.
    for (int s = 0; s < 20 && !unit; ++s) {
        Frames(30);
        unit = LoneOwnUnit();
    }
    ASSERT_NE(unit, nullptr) << "no unit of the player walked away from the bases";
    // Bring it to the middle of the view, clear of the panels.
    const Vec3 start = unit->LocalPosition();
    names->battleScreenHolderForMapShift->transform().SetLocalPosition({-start.x, -start.y, 0});
    Tap(PixelOf(unit->gameObject()));
    ASSERT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), unit->gameObject());
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::MANUALLY_CONTROLLING_UNIT);
    ASSERT_TRUE(names->battleScreenUnitContolPanel->activeInHierarchy());
    UnitControlPanel* panel = names->battleScreenUnitContolPanelScript.get();
    EXPECT_EQ(panel->unitScript.get(), unit);
    EXPECT_FALSE(panel->nameText->text.empty());

    // Four tiles from the unit, away from the nearest building.
    const Vec3 here = unit->LocalPosition();
    // Becomes a direction of length 1 from the nearest building to the unit. With the unit at (3,
    // 4) and the building at (0, 0), nearest is 5, away is (0.6, 0.8) and the point is (5.4, 7.2),
    // 9 from the building.
    Vec3 away{here.x, here.y, 0};
    float nearest = std::numeric_limits<float>::max();
    for (const auto& b : BattleData::GetBuildingList())
        if (b.get() && PlaneDistance(here, b->transform().localPosition()) < nearest) {
            // Updated before the division below, which needs the distance to this building and not
            // to the one before it.
            nearest = PlaneDistance(here, b->transform().localPosition());
            const Vec3 p = b->transform().localPosition();
            away = {(here.x - p.x) / nearest, (here.y - p.y) / nearest, 0};
        }
    const Vec3 point{here.x + 4 * away.x, here.y + 4 * away.y, 0};
    const Vec2 px = PixelOfFieldPoint(point);
    // Above the panel and below the top of the safe area.
    ASSERT_GT(px.y, 60 + 6.5f * 67.5f);
    // Pixels count upward from the bottom, so the tap has to fall between 498.75 and 1600. Outside
    // that band it could hit the interface instead of the field.
    ASSERT_LT(px.y, 1920 - 120 - 200);
    Tap(px);
    EXPECT_EQ(unit->unitData->unitState(), UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED);
    ASSERT_NE(unit->movementInstructions, nullptr);
    // The point went to pixels and back, so a small rounding error is allowed.
    EXPECT_NEAR(PlaneDistance(unit->movementInstructions->targetLocalPosition, point), 0, 0.05f);
    bool marked = false;
    GameObject* misc = names->battleScreenMiscHolder.get();
    for (int i = 0; i < misc->transform().childCount(); ++i)
        marked |= misc->transform().GetChild(i)->gameObject()->GetComponent<ClickWaypoint>() != nullptr;
    EXPECT_TRUE(marked);

    // With the variable set, the test writes the picture to that path and returns, so the checks
    // on walking, waiting and closing run only without it.
    if (const char* path = std::getenv("QUORVEX_UNIT_CONTROL_PICTURE")) {
        // The picture: a promotion pickup in hand and the group of the unit's kind gathered.
        BattleData::SetResourceToThisValue(2, ResourceType::UNIT_SPEED, Faction::ANT);
        BattleData::SetResourceToThisValue(1, ResourceType::UNIT_DOUBLE, Faction::ANT);
        Tap(PixelOf(Descendant(names->battleScreenUnitContolPanel.get(), "AddUnitsButton")));
        Frames(12);
        engine::World::SetRenderingEnabled(true);
        auto picture = engine::Backend::RenderOffscreen(1080, 1920);
        ASSERT_TRUE(picture);
        std::string error;
        EXPECT_TRUE(picture->SavePng(path, &error)) << error;
        return;
    }

    // It walks there and waits for orders, still steered; after five seconds it goes its own way.
    int frames = 0;
    // The limit of 600 frames keeps a stuck unit from hanging the test; the state check after the
    // loop fails instead.
    while (unit->unitData->unitState() == UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED &&
           frames < 600)
        Frames(1), ++frames;
    EXPECT_EQ(unit->unitData->unitState(), UnitState::WAITING_FOR_THE_NEW_COMMANDS);
    // A point order stops the unit within 0.3 of its target, so 0.6 leaves some room.
    EXPECT_LT(PlaneDistance(unit->LocalPosition(), point), 0.6f);
    // 240 frames are four seconds, still inside the wait. The 75 further on make 315, or 5.25
    // seconds, just past its end.
    Frames(4 * 60);
    EXPECT_EQ(unit->unitData->unitState(), UnitState::WAITING_FOR_THE_NEW_COMMANDS);
    EXPECT_LT(PlaneDistance(unit->LocalPosition(), point), 0.6f);
    EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), unit->gameObject());
    Frames(75);
    // Only the end of the wait is checked, since what the unit turns to next depends on the
    // battle.
    EXPECT_NE(unit->unitData->unitState(), UnitState::WAITING_FOR_THE_NEW_COMMANDS);

    // The close button, tapped on screen, ends the control.
    Tap(PixelOf(Descendant(names->battleScreenUnitContolPanel.get(), "CloseButton")));
    EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), nullptr);
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    EXPECT_FALSE(names->battleScreenUnitContolPanel->activeInHierarchy());
}
