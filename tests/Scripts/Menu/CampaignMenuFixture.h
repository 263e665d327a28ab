/*
 * Prepares world, input and screen for tests that drive the menu. SetUp does not build the scene:
 * a test calls BuildMenu first, and the helpers that read screens, progress or objects work on
 * what it built. Taps travel through the input queue, so they take effect only as Frames advances
 * the world.
 */
#pragma once
// The whole menu scene, built as the program builds it, on a phone-sized screen.
#include <string>

#include "Data/SaveLoad/GameData.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "MenuLayout.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

class CampaignMenuFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Input::Install();
        engine::Platform::SetLinksEnabled(false);
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeInsets(120, 60);
    }
    void BuildMenu() {
        scene::RegisterTemplates();
        scene::BuildMenuScene();
        Frames(1);
    }
    static NamesHolder* Names() { return NamesHolder::Instance(); }
    static GameDataValues& Progress() { return *GameData::LoadedValues(); }
    // Takes a pointer to a member, so a test writes &NamesHolder::globalMapScreen and the field is
    // read at the time of the call.
    static bool Shown(NamesHolder::ObjectRef NamesHolder::*f) { return MenuManager::IsShown(Names()->*f); }
    static void Show(NamesHolder::ObjectRef NamesHolder::*f) {
        MenuManager::Instance()->SwitchScreenToThis((Names()->*f).get(), false);
    }
    // The shown object of that name, or none.
    static engine::GameObject* Find(const std::string& name) {
        engine::GameObject* found = nullptr;
        engine::World::ForEachObject([&](engine::GameObject& g) {
            if (!found && g.name() == name && g.activeInHierarchy()) found = &g;
        });
        return found;
    }
    // A finger's tap on the object's centre, through the input queue.
    void Tap(engine::GameObject* target) {
        // Ends only Tap itself; the calling test goes on after the failure.
        ASSERT_NE(target, nullptr);
        engine::Vec3 px = engine::Camera::main()->WorldToScreenPoint(target->transform().position());
        engine::Input::Queue({engine::Input::Kind::Down, 0, px.xy(), {}});
        // Press and release fall into separate frames, as with a real finger.
        Frames(1);
        engine::Input::Queue({engine::Input::Kind::Up, 0, px.xy(), {}});
        Frames(1);
    }
    // Long enough for a screen switch started by a tap to finish.
    void Fade() { Frames(40); }
};
