/*
 * Sets up a battle in which tests work the building panel as a player would. A tap turns an
 * object's position into screen pixels through the main camera, queues a press, runs a frame, then
 * queues the release and runs another. The tests afterwards read the results from the base's data,
 * the stock in BattleData and the buttons in the slots. Panel buttons get replaced while a test
 * runs, so the helpers look them up anew on each call.
 */
#pragma once
#include <vector>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/Menu/BotProductionMenu/BotProductionButton/UnitProductionButton.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/Buildings/SelectUnitOrArtifactForBase.h"
#include "Battle/Menu/Buildings/UnitOrArtifactButtonForSelection.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

// Level 0 as the game lays it out on a 1080 x 1920 phone with a notch, the human playing ANT: the
// starting base in view and selected, its three slots on the building panel. Taps go through the
// engine's input queue at the screen pixels of what they aim at.
class BuildingPanelFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The screen is set before the scene is built, so that the layout starts out from this
        // size and these insets.
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeInsets(120, 60);
        scene::RegisterTemplates();
        scene::BuildBattleScene();
        GameData::LoadedValues()->tutorialWasNotShownBefore = false;
        // Drops input left over from an earlier test before this one begins to queue its own.
        engine::Input::Reset();
        engine::Input::Install();
        BattleLevelCreator::Instance()->CreateLevel(0, Faction::ANT, Difficulty::MEDIUM);
        Frames(30);  // the strip has slid up
        // Creating the level is expected to select the starting base. If nothing is selected, base
        // stays null and SetUp does not stop, so a case that needs this certainty asserts it.
        base = BattleData::selectedBuilding.get()
                   ? BattleData::selectedBuilding.get()->GetComponent<BaseScript>()
                   : nullptr;
        panel = BuildingUIPanel::OfScene();
        selection = SelectUnitOrArtifactForBase::OfScene();
    }
    void TearDown() override {
        engine::Input::Reset();
        // The cases write to the saved values, such as the tutorial flag, and these changes must
        // not reach the next test.
        GameData::ResetForTests();
        WorldFixture::TearDown();
    }

    static void SetStock(ResourceType r, int value) {
        BattleData::SetResourceToThisValue(value, r, Faction::ANT);
    }
    static int Stock(ResourceType r) { return BattleData::GetResourceValue(r, Faction::ANT); }
    // The live list, not a copy: it follows each order and cancellation. The entries are slot
    // numbers in the order of production.
    const std::vector<int>& Queue() const {
        return base->baseData->listOfButtonPositionsThatAreQueuedForProduction;
    }

    engine::GameObject* Slot(int slot) const {
        return base
            ->arrayOfButtonsIncludingUnitButtonsAddButtonsAndRemoveButtons[static_cast<std::size_t>(slot)]
            .get();
    }
    // Null when the slot's object is gone and also when it carries another kind of button. Tests
    // use this to tell production, add, remove and artifact buttons apart.
    template <class T>
    T* SlotAs(int slot) const {
        engine::GameObject* g = Slot(slot);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // Looks only at direct children and takes the first with that name.
    static engine::GameObject* Child(engine::GameObject* g, const char* name) {
        if (!g) return nullptr;
        for (engine::Transform* c : g->transform().children())
            if (c->gameObject()->name() == name) return c->gameObject();
        return nullptr;
    }

    // Valid only for the moment: after the camera or the object has moved, the pixel has to be
    // worked out again.
    static engine::Vec2 Px(engine::GameObject* g) {
        const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(g->transform().position());
        return {p.x, p.y};
    }
    // Only queues the event; it takes effect when a frame runs.
    static void Raw(engine::Input::Kind k, engine::Vec2 px) { engine::Input::Queue({k, 0, px, {}}); }
    // Press and release each get a frame of their own, so the game sees them one after the other.
    static void Down(engine::Vec2 px) { Raw(engine::Input::Kind::Down, px), Frames(1); }
    static void Up(engine::Vec2 px) { Raw(engine::Input::Kind::Up, px), Frames(1); }
    static void TapAt(engine::Vec2 px) { Down(px), Up(px); }
    static void Tap(engine::GameObject* g) {
        // These assertions leave only Tap, not the test that called it. Without them a tap on a
        // hidden object would land on whatever lies at that pixel.
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->activeInHierarchy()) << g->name();
        TapAt(Px(g));
    }
    // The choice of the open selection panel for a unit kind or an artifact.
    UnitOrArtifactButtonForSelection* Choice(UnitType unit,
                                             ArtifactType artifact = ArtifactType::NULL_) const {
        // Both kinds have to match, since a choice is either a unit or an artifact and carries
        // NULL_ for the other one.
        for (const auto& ref : selection->listOfAllButtonScripts)
            if (auto* b = ref.get(); b && b->unitType == unit && b->artifactType == artifact) return b;
        return nullptr;
    }

    BaseScript* base = nullptr;
    BuildingUIPanel* panel = nullptr;
    SelectUnitOrArtifactForBase* selection = nullptr;
};
