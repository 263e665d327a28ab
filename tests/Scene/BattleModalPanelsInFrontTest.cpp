// The battle's modal panels over its HUD, on a phone upright and turned: each panel is drawn in front
// of the top panel, the building strip and the power buttons, so its dimmer shades them; a finger on
// the strip's buttons reaches the panel, not the strip; every button of the panel takes its own taps,
// and the one that closes it, tapped on screen, closes it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/Buildings/UpgradeBasesPanel.h"
#include "Battle/Menu/Units/UpgradeUnitsPanel.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Menu/ManMenuAndButtons/MenuButton.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

struct Modal {
    const char* name;
    NamesHolder::ObjectRef NamesHolder::*root;
    std::function<void()> open;
    const char* closeButton;
};

bool Within(GameObject* g, GameObject* root) {
    for (engine::Transform* t = &g->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

void Walk(GameObject* g, const std::function<void(GameObject&)>& f) {
    if (!g->activeInHierarchy()) return;
    f(*g);
    for (int i = 0; i < g->transform().childCount(); ++i) Walk(g->transform().GetChild(i)->gameObject(), f);
}

class BattleModalPanelsInFront : public TapFixture {
protected:
    void Start(int w, int h, float top, float bottom) {
        engine::Screen::SetSize(w, h);
        engine::Screen::SetSafeInsets(top, bottom);
        scene::RegisterTemplates();
        scene::BuildBattleScene();
        GameData::LoadedValues()->tutorialWasNotShownBefore = false;
        BattleLevelCreator::Instance()->CreateLevel(3, Faction::ANT, Difficulty::MEDIUM);
        Frames(30);
    }
    static void Tap(Vec3 world) {
        const Vec3 px = engine::Camera::main()->WorldToScreenPoint(world);
        engine::Input::Queue({engine::Input::Kind::Down, 0, px.xy(), {}});
        Frames(1);
        engine::Input::Queue({engine::Input::Kind::Up, 0, px.xy(), {}});
        Frames(1);
    }
    static std::vector<Modal> Modals() {
        auto base = [] {
            GameObject* selected = BattleData::selectedBuilding.get();
            return selected ? selected->GetComponent<BaseScript>() : nullptr;
        };
        return {
            {"pause", &NamesHolder::battleScreenPausePanel, [] { TopPanel::Current()->ClickPauseButton(); },
             "PlayButton"},
            {"quit", &NamesHolder::battleScreenQuitToMenuPanel,
             [] { TopPanel::Current()->ClickOnQuitButton(); }, "CancelButton"},
            {"preferences", &NamesHolder::preferencesPanel,
             [] { TopPanel::Current()->ClickPreferencesButton(); }, "BackButton"},
            {"unit upgrades", &NamesHolder::battleScreenUpgradeUnitsPanel, [] { UpgradeUnitsPanel::Open(); },
             "BackButton"},
            {"base upgrades", &NamesHolder::battleScreenUpgradeBasesPanel,
             [base] { UpgradeBasesPanel::OpenForThisBase(base()); }, "BackButton"},
            {"power choice", &NamesHolder::selectPowerPanel,
             [] { BattleData::SetResourceToThisValue(10, ResourceType::GEM, Faction::ANT); }, "Choice0"},
        };
    }
    static void ExpectEveryPanelInFrontOfTheHud(const std::string& screen) {
        BuildingUIPanel* strip = BuildingUIPanel::OfScene();
        ASSERT_TRUE(strip && strip->panelIsShown) << screen;
        for (const Modal& m : Modals()) {
            const std::string what = std::string(m.name) + " " + screen;
            m.open();
            Frames(3);
            GameObject* panel = NamesHolder::Get(m.root);
            ASSERT_TRUE(panel && panel->activeInHierarchy()) << what;
            // The panel's deepest sprite (a smaller z is in front): its dimmer, or its backdrop.
            float panelBack = -1e9f;
            Walk(panel, [&](GameObject& g) {
                if (auto* r = g.GetComponent<engine::SpriteRenderer>(); r && r->sprite)
                    panelBack = std::max(panelBack, g.transform().position().z);
            });
            // Every part of the HUD drawn behind all of the panel.
            for (auto hud : {&NamesHolder::battleScreenTopPanel, &NamesHolder::battleScreenBuildingUIPanel,
                             &NamesHolder::powersPanel})
                Walk(NamesHolder::Get(hud), [&](GameObject& g) {
                    if (auto* r = g.GetComponent<engine::SpriteRenderer>(); r && r->sprite)
                        EXPECT_GT(g.transform().position().z, panelBack)
                            << what << ": " << g.name() << " is drawn over the panel";
                });
            // The strip's buttons do not take a finger meant for the panel.
            Walk(strip->gameObject(), [&](GameObject& g) {
                if (!g.GetComponent<MenuButton>()) return;
                engine::Collider2D* hit = engine::Collider2D::FrontMostAt(g.transform().position().xy());
                ASSERT_NE(hit, nullptr) << what;
                EXPECT_TRUE(Within(hit->gameObject(), panel)) << what << ": " << g.name() << " takes the tap";
            });
            // Each of the panel's buttons takes its own.
            Walk(panel, [&](GameObject& g) {
                if (!g.GetComponent<MenuButton>()) return;
                engine::Collider2D* hit = engine::Collider2D::FrontMostAt(g.transform().position().xy());
                ASSERT_NE(hit, nullptr) << what;
                EXPECT_TRUE(Within(hit->gameObject(), &g))
                    << what << ": " << g.name() << " is covered by " << hit->gameObject()->name();
            });
            GameObject* close = FindShown(panel, m.closeButton);
            ASSERT_NE(close, nullptr) << what;
            Tap(close->transform().position());
            Frames(2);
            EXPECT_FALSE(panel->activeInHierarchy()) << what << ": " << m.closeButton << " did not close it";
            panel->SetActive(false);
            Frames(40);  // the speed back, the strip up again
        }
    }
};

TEST_F(BattleModalPanelsInFront, OnAnUprightPhone) {
    Start(1080, 1920, 120, 60);
    ExpectEveryPanelInFrontOfTheHud("at 1080x1920");
}

TEST_F(BattleModalPanelsInFront, OnATurnedPhone) {
    Start(1920, 1080, 60, 60);
    ExpectEveryPanelInFrontOfTheHud("at 1920x1080");
}

}  // namespace
