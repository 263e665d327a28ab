#pragma once
// The sandbox editor as the menu scene lays it out, driven through the pointer path as a finger or
// the mouse would: taps and drags in screen pixels, the wheel, and the files the pages write.
#include <filesystem>
#include <string>

#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor2.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor3.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapPaths.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "MenuLayout.h"
#include "NamesHolder.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

class SandboxEditorFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Input::Install();
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeInsets(120, 60);
        scene::BuildMenuScene();
        Frames(1);
    }

    static NamesHolder* Names() { return NamesHolder::Instance(); }
    static bool Shown(NamesHolder::ObjectRef NamesHolder::*f) { return MenuManager::IsShown(Names()->*f); }
    static SandboxMapEditor1* Page1() { return SandboxMapEditor1::OfTheScene(); }
    static SandboxMapEditor2* Page2() { return SandboxMapEditor2::OfTheScene(); }
    static SandboxMapEditor3* Page3() { return SandboxMapEditor3::OfTheScene(); }

    static engine::Vec2 Px(engine::Vec3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world).xy();
    }
    // The middle of a cell of the picture at zoom 1.
    static engine::Vec3 CellWorld(int column, int row) {
        return {(column + 0.5f) / 112 * 14 - 7, (row + 0.5f) / 112 * 14 - 7 - 2.83f, 0};
    }
    static void Raw(engine::Input::Kind k, engine::Vec2 px) { engine::Input::Queue({k, 0, px, {}}); }
    static void Down(engine::Vec3 w) { Raw(engine::Input::Kind::Down, Px(w)), Frames(1); }
    static void Move(engine::Vec3 w) { Raw(engine::Input::Kind::Move, Px(w)), Frames(1); }
    static void Up(engine::Vec3 w) { Raw(engine::Input::Kind::Up, Px(w)), Frames(1); }
    static void TapWorld(engine::Vec3 w) { Down(w), Up(w); }
    static void TapCell(int column, int row) { TapWorld(CellWorld(column, row)); }
    static void Wheel(engine::Vec3 over, float steps) {
        Raw(engine::Input::Kind::Move, Px(over));
        engine::Input::Queue({engine::Input::Kind::Wheel, 0, {}, {0, steps}});
        Frames(1);
    }
    // The shown object of that name, or null.
    static engine::GameObject* Find(const std::string& name) {
        engine::GameObject* found = nullptr;
        engine::World::ForEachObject([&](engine::GameObject& g) {
            if (g.name() == name && g.activeInHierarchy()) found = &g;
        });
        return found;
    }
    void Tap(const std::string& name) {
        engine::GameObject* g = Find(name);
        ASSERT_NE(g, nullptr) << name << " is not shown";
        TapWorld(g->transform().position());
    }
    // Long enough for the black fade.
    static void Fade() { Frames(40); }
    // Through the main menu's sandbox button, as the player comes in.
    void OpenPage1() {
        Tap("SandboxButton");
        Fade();
        ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor1Screen));
    }
    void OpenPage2() {
        OpenPage1();
        Tap("ForwardButton");
        Fade();
        ASSERT_TRUE(Shown(&NamesHolder::SandboxMapEditor2Screen));
    }

    static engine::Image ReadBack(const std::filesystem::path& p) {
        std::string error;
        auto img = engine::Image::LoadPng(p, &error);
        EXPECT_TRUE(img.has_value()) << p << ": " << error;
        return img ? *img : engine::Image();
    }
    static int Count(const engine::Grid2D<int>& g, int value) {
        int n = 0;
        for (int v : g.Data()) n += v == value;
        return n;
    }
};
