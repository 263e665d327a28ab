#pragma once
#include <string>

#include "Battle/UI/TopPanel/TopPanel.h"
#include "BattleHudLayout.h"
#include "Camera/CameraAspectScript.h"
#include "Camera/ScreenParameters.h"
#include "NamesHolder.h"
#include "Scripts/Data/BattleFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

// The game's own HUD layout on a 540 x 960 phone screen: the camera at (0, 0, -100) with the panels
// holder 100 in front of it, a battle screen object, and the top panel where level creation puts it.
inline TopPanel* BuildTheBattleHudForTests(engine::GameObject** battleScreen = nullptr) {
    engine::Screen::SetSize(540, 960);
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -100});
    cam->AddComponent<engine::Camera>()->orthographicSize =
        CameraAspectScript::HalfHeightForAspect(engine::Screen::aspect());
    NamesHolder* names = NamesHolder::Instance();
    engine::GameObject* panels = engine::GameObject::Create("BattleUIPanels", cam);
    panels->transform().SetLocalPosition({0, 0, 100});
    names->battleUIPanelsHolder = panels;
    engine::GameObject* screen = engine::GameObject::Create("BattleScreen");
    names->battleScreen = screen;
    scene::BuildBattleHud(names, screen);
    ScreenParameters::RefreshOnGameStartOrWhenTheScreenTurns();
    if (engine::GameObject* top = names->battleScreenTopPanel.get())
        top->transform().SetLocalPosition(
            {0, ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints() - 14.222f,
             top->transform().localPosition().z});
    if (battleScreen) *battleScreen = screen;
    return TopPanel::Current();
}

// A battle with the HUD and the input queue: taps reach the HUD's buttons as a finger's would.
class HudFixture : public BattleFixture {
protected:
    TopPanel* top = nullptr;
    engine::GameObject* battleScreen = nullptr;

    void SetUp() override {
        BattleFixture::SetUp();
        engine::Input::Reset();
        engine::Input::Install();
        top = BuildTheBattleHudForTests(&battleScreen);
        Frames(1);
    }
    void TearDown() override {
        engine::Input::Reset();
        BattleFixture::TearDown();
    }

    // Taps the centre of an object through the input queue.
    static void Tap(engine::GameObject* target) {
        ASSERT_NE(target, nullptr) << "nothing of that name is shown";
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const engine::Vec3 px = engine::Camera::main()->WorldToScreenPoint(target->transform().position());
        engine::Input::Queue({engine::Input::Kind::Down, 0, px.xy(), {}});
        Frames(1);
        engine::Input::Queue({engine::Input::Kind::Up, 0, px.xy(), {}});
        Frames(1);
    }
    // The first shown object of that name in the scene.
    static engine::GameObject* Find(const std::string& name) {
        engine::GameObject* found = nullptr;
        engine::World::ForEachObject([&](engine::GameObject& g) {
            if (!found && g.name() == name && !g.IsDestroyed() && g.activeInHierarchy()) found = &g;
        });
        return found;
    }
    static void Key(engine::Key key) {
        engine::Input::Queue({engine::Input::Kind::KeyDown, 0, {}, {}, key});
        engine::Input::Queue({engine::Input::Kind::KeyUp, 0, {}, {}, key});
        Frames(1);
    }
};
