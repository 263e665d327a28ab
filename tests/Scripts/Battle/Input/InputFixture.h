#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Battle/BattleInputAndMapMovementAndZoom.h"
#include "Battle/InputStatesChanger.h"
#include "Battle/Powers/PowersHolder.h"
#include "Data/SaveLoad/GameData.h"
#include "Scripts/Data/BattleFixture.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

// An item that notes what the input asked of it instead of showing panels or dying.
class TapTarget : public Unit {
public:
    int selected = 0, deselected = 0, died = 0;
    void SelectItemAfterTap() override {
        ++selected;
        BattleData::itemOntheFieldThatIsCurrentlySelectedByTap = gameObject();
    }
    void DeselectItem() override {
        ++deselected;
        BattleData::itemOntheFieldThatIsCurrentlySelectedByTap = nullptr;
    }
    void DoThisWhenHealthIsZero() override { ++died; }
    // Manual orders are the kinds' business; the target notes where it was sent.
    std::vector<engine::Vec3> orders;
    void ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(engine::Vec3 localPosOfTapPoint) override {
        orders.push_back(localPosOfTapPoint);
    }
    // A stand-in for tap routing only: the unit core's own per-frame decisions stay out of it.
    void Update() override {}
};

// A powers panel that notes what the input asks of it instead of applying powers.
class RecordingPowersHolder : public PowersHolder {
public:
    std::vector<std::pair<engine::Vec3, engine::GameObject*>> taps;
    std::function<void()> onDeselect;
    int deselected = 0;
    void ClickHereWhenPowerIsSelected(engine::Vec3 p, engine::GameObject* item) override {
        taps.push_back({p, item});
    }
    void DeselectPower(int) override {
        ++deselected;
        if (onDeselect) onDeselect();
    }
    // Made the scene's powers panel.
    static RecordingPowersHolder* Install() {
        auto* g = engine::GameObject::Create("PowersPanel");
        NamesHolder::Instance()->powersPanel = g;
        return g->AddComponent<RecordingPowersHolder>();
    }
};

// The battle screen as the scene lays it out: the camera at the origin, 40 pixels to a world unit on a
// 400 x 800 screen (centre pixel (200, 400)), the scale holder at the view centre, the shift holder in
// it, and the land with its tap area and the input behaviour inside the shift holder.
class InputFixture : public BattleFixture {
protected:
    static constexpr float kPx = 40;  // pixels per world unit
    BattleInputAndMapMovementAndZoom* input = nullptr;
    engine::GameObject* scale = nullptr;
    engine::GameObject* shift = nullptr;
    engine::GameObject* zoomButton = nullptr;

    void SetUp() override {
        BattleFixture::SetUp();
        engine::Input::Reset();
        engine::Input::Install();
        engine::Screen::SetSize(400, 800);
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->transform().SetPosition({0, 0, -100});
        cam->AddComponent<engine::Camera>()->orthographicSize = 10;

        scale = Holder(&NamesHolder::battleScreenHolderForMapScale, "MapScale");
        shift = Holder(&NamesHolder::battleScreenHolderForMapShift, "MapShift");
        shift->transform().SetParent(scale, false);
        zoomButton = Holder(&NamesHolder::battleScreenZoomButton, "ZoomButton");
        BattleData::SetZoom(1);

        engine::GameObject* land = engine::GameObject::Create("Land", shift);
        land->transform().SetLocalPosition({0, 0, 1});
        land->AddComponent<engine::BoxCollider2D>()->size = {145.6f, 145.6f};
        input = land->AddComponent<BattleInputAndMapMovementAndZoom>();
        NamesHolder::Instance()->LandMeshObject = land;
        NamesHolder::Instance()->battleInputAndMapMovementAndZoom = input;

        GameData* gd = GameData::Instance();
        gd->LoadOrCreateNewGameDataIfItWasNotLoaded();
        gd->gameDataValues->tutorialWasNotShownBefore = false;
        Frames(1);
    }
    void TearDown() override {
        engine::Input::Reset();
        GameData::ResetForTests();
        BattleFixture::TearDown();
    }

    // Screen pixels of a world point.
    static engine::Vec2 Px(float wx, float wy) { return {200 + wx * kPx, 400 + wy * kPx}; }
    static void Raw(engine::Input::Kind k, engine::Vec2 px, int id = 0) {
        engine::Input::Queue({k, id, px, {}});
    }
    static void Down(engine::Vec2 px, int id = 0) { Raw(engine::Input::Kind::Down, px, id), Frames(1); }
    static void Move(engine::Vec2 px, int id = 0) { Raw(engine::Input::Kind::Move, px, id), Frames(1); }
    static void Up(engine::Vec2 px, int id = 0) { Raw(engine::Input::Kind::Up, px, id), Frames(1); }
    static void Tap(engine::Vec2 px) { Down(px), Up(px); }
    static void Wheel(float steps) {
        engine::Input::Queue({engine::Input::Kind::Wheel, 0, {}, {0, steps}});
        Frames(1);
    }

    engine::Vec3 ShiftWorld() const { return shift->transform().position(); }

    // A visible tap target in a list of the battle state, at a local field position.
    TapTarget* Target(BattleData::ObjectList& list, engine::Vec3 pos, Faction faction = Faction::ROBOT) {
        TapTarget* t = MakeItem<TapTarget>(pos, 100, faction, "target");
        t->itemData->isCurrentlyVisibleByPlayer = true;
        list.push_back(t->gameObject());
        return t;
    }
};
