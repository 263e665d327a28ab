// The battle screen's HUD on turned phones and tablets: every button and text of the top bar, the
// building strip, the unit control row and the powers inside the safe area and clear of each other,
// in a few languages; a turn while the battle runs lays it out again, and turning back puts every part
// where it was built. QUORVEX_BATTLE_LANDSCAPE_PICTURE=docs/battle-landscape.png keeps the picture.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/Menu/BotProductionMenu/BotProductionButton/UnitProductionButton.h"
#include "Battle/Menu/Buildings/AddNewUnitButton.h"
#include "Battle/Menu/Buildings/ArtifactButton.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/Buildings/RemoveUnitButton.h"
#include "Battle/Menu/Buildings/UpgradeBasesPanel.h"
#include "Battle/Menu/Units/UpgradeUnitsPanel.h"
#include "Battle/Powers/SelectPowerPanel.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Menu/ManMenuAndButtons/MenuButton.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialScript.h"
#include "engine/core/Time.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::RectF;
using engine::Screen;
using engine::Vec3;
using engine::World;

namespace {

struct Shape {
    int w, h;
    float top, bottom;
};
constexpr Shape kTurnedPhone{1920, 1080, 60, 60};
// A 16:9 and a 20:9 phone, a 16:10 and a 4:3 tablet, a 5:4 window: the narrowest the bar takes whole.
constexpr Shape kLandscapes[] = {
    kTurnedPhone, {2400, 1080, 0, 80}, {1280, 800, 0, 0}, {2048, 1536, 40, 40}, {1280, 1024, 0, 0}};
constexpr Shape kPhone{1080, 1920, 120, 60};

std::string Named(Shape s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h) + " insets " + std::to_string(int(s.top)) + "," +
           std::to_string(int(s.bottom));
}

struct Part {
    GameObject* object;
    RectF box;  // what is drawn, world units
    bool tapArea;
    RectF tap;  // what takes the finger
};

bool Overlap(const RectF& a, const RectF& b, float slack) {
    return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h &&
           b.y + slack < a.y + a.h;
}

bool IsAncestor(GameObject* a, GameObject* of) {
    for (engine::Transform* t = of->transform().parent(); t; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

// What a finger taps: the menu-style buttons and the strip's slot buttons.
bool IsTapArea(GameObject& g) {
    return g.GetComponent<MenuButton>() || g.GetComponent<UnitProductionButton>() ||
           g.GetComponent<ArtifactButton>() || g.GetComponent<AddNewUnitButton>() ||
           g.GetComponent<RemoveUnitButton>();
}

RectF ColliderBox(GameObject& g) {
    const Vec3 p = g.transform().position();
    const Vec3 s = g.transform().lossyScale();
    if (auto* box = g.GetComponent<engine::BoxCollider2D>()) {
        const float w = box->size.x * s.x, h = box->size.y * s.y;
        return {p.x + box->offset.x * s.x - w / 2, p.y + box->offset.y * s.y - h / 2, w, h};
    }
    if (auto* circle = g.GetComponent<engine::CircleCollider2D>()) {
        const float r = circle->radius * s.x;
        return {p.x - r, p.y - r, 2 * r, 2 * r};
    }
    return {};
}

RectF DrawnBox(GameObject& g) {
    if (auto* face = g.GetComponent<engine::SpriteRenderer>(); face && face->sprite)
        return face->WorldBounds();
    return ColliderBox(g);
}

// The outermost tap area holding the part (itself when it is one): what lies on a button, the slot's
// corner badges among it, is laid out with it.
GameObject* Owner(GameObject* g) {
    GameObject* owner = nullptr;
    for (engine::Transform* t = &g->transform(); t; t = t->parent())
        if (IsTapArea(*t->gameObject())) owner = t->gameObject();
    return owner;
}

class BattleLayoutLandscape : public WorldFixture {
protected:
    void Start(Shape s, int level = 3) {
        Use(s);
        scene::RegisterTemplates();
        scene::BuildBattleScene();
        GameData::LoadedValues()->tutorialWasNotShownBefore = false;
        BattleLevelCreator::Instance()->CreateLevel(level, Faction::ANT, Difficulty::MEDIUM);
        Frames(20);
    }
    static void Use(Shape s) {
        Screen::SetSize(s.w, s.h);
        Screen::SetSafeInsets(s.top, s.bottom);
    }
    // Everything the HUD can show at once: the three pickups, both powers, the speed crate's time.
    static void FillTheHud() {
        for (ResourceType r :
             {ResourceType::UNIT_PROMOTION, ResourceType::UNIT_SPEED, ResourceType::UNIT_DOUBLE})
            BattleData::SetResourceToThisValue(2, r, Faction::ANT);
        BattleData::SetResourceToThisValue(10, ResourceType::GEM, Faction::ANT);
        SelectPowerPanel::OnScene()->ClickButton0();
        BattleData::SetResourceToThisValue(60, ResourceType::GEM, Faction::ANT);
        SelectPowerPanel::OnScene()->ClickButton1();
        BattleData::timeSpeedContainerIsWorkding = true;
        BattleData::timeSpeedContainerTimer = 25;
        Frames(20);
    }
    // The building panel counts while it is up; it slides below the screen when it goes.
    static std::vector<GameObject*> HudRoots() {
        std::vector<GameObject*> roots;
        for (auto root : {&NamesHolder::battleScreenTopPanel, &NamesHolder::battleScreenBuildingUIPanel,
                          &NamesHolder::battleScreenUnitContolPanel, &NamesHolder::powersPanel,
                          &NamesHolder::messagePanel})
            if (GameObject* g = NamesHolder::Get(root); g && g->activeInHierarchy()) roots.push_back(g);
        BuildingUIPanel* strip = BuildingUIPanel::OfScene();
        if (strip && !strip->panelIsShown) std::erase(roots, strip->gameObject());
        return roots;
    }
    // The shown tap areas and texts, the shadows (under their texts by design) left out; every text
    // says something and no text id (they hold underscores) is left showing.
    static std::vector<Part> Parts() {
        std::vector<Part> parts;
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            if (!g->activeInHierarchy()) return;
            if (IsTapArea(*g)) {
                parts.push_back({g, DrawnBox(*g), true, ColliderBox(*g)});
            } else if (auto* t = g->GetComponent<engine::TextLabel>();
                       t && g->name().find("Shadow") == std::string::npos) {
                EXPECT_FALSE(t->text.empty()) << g->name() << " says nothing";
                EXPECT_EQ(t->text.find('_'), std::string::npos) << g->name() << ": " << t->text;
                parts.push_back({g, t->WorldBounds(), false, {}});
            }
            for (int i = 0; i < g->transform().childCount(); ++i)
                walk(g->transform().GetChild(i)->gameObject());
        };
        for (GameObject* root : HudRoots()) walk(root);
        return parts;
    }
    // Inside the safe area; on phones and tablets (4:3 and wider; a squarer screen is a desktop window,
    // with a mouse) every tap area at least a twentieth of the short side; nothing drawn over another,
    // nor two tap areas over each other.
    static void ExpectInsideTheSafeAreaAndApart(Shape s, const std::string& what, int atLeast) {
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const std::vector<Part> parts = Parts();
        EXPECT_GE(static_cast<int>(parts.size()), atLeast) << what;
        for (const Part& p : parts) {
            const Vec3 a = cam->WorldToScreenPoint({p.box.x, p.box.y, 0});
            const Vec3 b = cam->WorldToScreenPoint({p.box.x + p.box.w, p.box.y + p.box.h, 0});
            const std::string name = what + ": " + p.object->name();
            EXPECT_GE(a.x, -1) << name;
            EXPECT_LE(b.x, s.w + 1) << name;
            EXPECT_GE(a.y, s.bottom - 1) << name;
            EXPECT_LE(b.y, s.h - s.top + 1) << name;
            if (!p.tapArea || s.w * 3 < s.h * 4) continue;
            const Vec3 c = cam->WorldToScreenPoint({p.tap.x, p.tap.y, 0});
            const Vec3 d = cam->WorldToScreenPoint({p.tap.x + p.tap.w, p.tap.y + p.tap.h, 0});
            EXPECT_GE(std::min(d.x - c.x, d.y - c.y), std::min(s.w, s.h) / 20.f) << name << " is tiny";
        }
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const Part& p = parts[i];
                const Part& q = parts[j];
                if (IsAncestor(p.object, q.object) || IsAncestor(q.object, p.object)) continue;
                GameObject* owner = Owner(p.object);
                if (owner && owner == Owner(q.object)) continue;
                // Two lines of text may share their line boxes' leading (deep in the CJK fonts).
                const float slack = p.tapArea || q.tapArea ? 0.05f : 0.2f * std::min(p.box.h, q.box.h);
                EXPECT_FALSE(Overlap(p.box, q.box, slack))
                    << what << ": " << p.object->name() << " overlaps " << q.object->name();
                if (p.tapArea && q.tapArea)
                    EXPECT_FALSE(Overlap(p.tap, q.tap, 0.05f))
                        << what << ": " << p.object->name() << "'s tap area overlaps " << q.object->name()
                        << "'s";
            }
    }
    static GameObject* Find(GameObject* under, const std::string& name) {
        for (int i = 0; i < under->transform().childCount(); ++i) {
            GameObject* c = under->transform().GetChild(i)->gameObject();
            if (c->name() == name) return c;
            if (GameObject* d = Find(c, name)) return d;
        }
        return nullptr;
    }
    static Unit* AnOwnUnit() {
        for (const auto& ref : BattleData::GetListOfUnitsOfThisFaction(Faction::ANT))
            if (Unit* u = ref.get() ? ref->GetComponent<Unit>() : nullptr) return u;
        return nullptr;
    }
};

TEST_F(BattleLayoutLandscape, TheHudFitsTheSafeAreaApartOnEveryTurnedScreen) {
    Start(kTurnedPhone);
    FillTheHud();
    for (const Shape& s : kLandscapes) {
        Use(s);
        Frames(2);
        ExpectInsideTheSafeAreaAndApart(s, "building panel at " + Named(s), 30);
    }
    // Steering a unit: its row takes the building panel's place.
    Unit* unit = AnOwnUnit();
    ASSERT_NE(unit, nullptr);
    unit->SelectItemAfterTap();
    Frames(30);
    ASSERT_TRUE(NamesHolder::Get(&NamesHolder::battleScreenUnitContolPanel)->activeInHierarchy());
    for (const Shape& s : kLandscapes) {
        Use(s);
        Frames(2);
        ExpectInsideTheSafeAreaAndApart(s, "unit control at " + Named(s), 30);
    }
}

TEST_F(BattleLayoutLandscape, TheNarrowestTurnedScreensHoldEveryLanguage) {
    Start(kTurnedPhone);
    FillTheHud();
    for (int language : {3, 5, 6, 12, 17}) {  // Russian, German, Portuguese, Japanese, Turkish
        GameData::LoadedValues()->languageID = language;
        // Off and on, so every label reads the language; the slots are made anew in it.
        GameObject* top = NamesHolder::Get(&NamesHolder::battleScreenTopPanel);
        top->SetActive(false);
        top->SetActive(true);
        BattleLevelCreator::PlaceTopAndBottomPanels();
        GameObject* selected = BattleData::selectedBuilding.get();
        ASSERT_TRUE(selected && selected->GetComponent<BaseScript>());
        selected->GetComponent<BaseScript>()->ClearPanelAndCreateUnitOrArtifactButtons();
        for (const Shape& s : {Shape{1280, 1024, 0, 0}, Shape{2048, 1536, 40, 40}, kTurnedPhone}) {
            Use(s);
            Frames(2);
            ExpectInsideTheSafeAreaAndApart(s, "language " + std::to_string(language) + " at " + Named(s),
                                            30);
        }
    }
}

TEST_F(BattleLayoutLandscape, ATurnWhileTheBattleRunsLaysTheHudOutAndTurningBackRestoresIt) {
    Start(kPhone);
    FillTheHud();
    GameObject* top = NamesHolder::Get(&NamesHolder::battleScreenTopPanel);
    GameObject* strip = NamesHolder::Get(&NamesHolder::battleScreenBuildingUIPanel);
    // The HUD's places as built, but for what a clip moves (the charged powers pulse).
    GameObject* panels = NamesHolder::Get(&NamesHolder::battleUIPanelsHolder);
    std::map<GameObject*, std::pair<Vec3, Vec3>> built;
    engine::World::ForEachObject([&](GameObject& g) {
        if (IsAncestor(panels, &g) && !g.GetComponent<engine::Animation>())
            built[&g] = {g.transform().localPosition(), g.transform().localScale()};
    });

    Use(kTurnedPhone);
    Frames(2);
    const float halfW = engine::Camera::main()->orthographicSize * Screen::aspect();
    const float perPixel = 2 * engine::Camera::main()->orthographicSize / static_cast<float>(kTurnedPhone.h);
    const float safeTop = engine::Camera::main()->orthographicSize - kTurnedPhone.top * perPixel;
    // The bar across the view: quit at the right edge, the level at the left, the counters between,
    // on one row just under the safe top; the HUD drawn larger than in portrait.
    GameObject* quit = Find(top, "QuitButton");
    GameObject* level = Find(top, "LevelText");
    GameObject* energy = Find(top, "EnergyGroup");
    ASSERT_TRUE(quit && level && energy);
    const RectF quitBox = DrawnBox(*quit);
    EXPECT_GT(quitBox.x + quitBox.w, halfW - 2);
    EXPECT_LT(level->transform().position().x, -halfW + 2);
    EXPECT_NEAR(energy->transform().position().y, quit->transform().position().y, 0.05f);
    EXPECT_LT(quitBox.y + quitBox.h, safeTop);
    EXPECT_GT(quitBox.y + quitBox.h, safeTop - 1);
    EXPECT_GT(top->transform().lossyScale().x, 1.2f);
    auto* fill = Find(top, "Fill")->GetComponent<engine::SpriteRenderer>();
    EXPECT_LT(fill->WorldBounds().x, -halfW);
    EXPECT_GT(fill->WorldBounds().x + fill->WorldBounds().w, halfW);
    // The strip's three buttons on its centre line, at its ends, and the strip as wide as they need.
    GameObject* bin = Find(strip, "RemoveModeButton");
    GameObject* upgrade = Find(strip, "UpgradeButton");
    GameObject* stripArt = Find(strip, "Strip");
    ASSERT_TRUE(bin && upgrade && stripArt);
    EXPECT_NEAR(bin->transform().position().y, stripArt->transform().position().y, 1e-3f);
    EXPECT_NEAR(upgrade->transform().position().y, stripArt->transform().position().y, 1e-3f);
    const RectF stripBox = stripArt->GetComponent<engine::SpriteRenderer>()->WorldBounds();
    EXPECT_LT(stripBox.x, DrawnBox(*bin).x);
    EXPECT_GT(stripBox.x + stripBox.w, DrawnBox(*upgrade).x + DrawnBox(*upgrade).w);
    EXPECT_NEAR(stripBox.y,
                -engine::Camera::main()->orthographicSize + kTurnedPhone.bottom * perPixel + 0.15f, 0.05f);
    ExpectInsideTheSafeAreaAndApart(kTurnedPhone, "turned", 30);

    int turned = 0;
    for (const auto& [g, place] : built)
        turned += g->transform().localPosition().x != place.first.x ||
                  g->transform().localScale().x != place.second.x;
    EXPECT_GT(turned, 20) << "the landscape layout moved little";

    Use(kPhone);
    Frames(2);
    for (const auto& [g, place] : built) {
        if (!g->activeInHierarchy()) continue;
        const Vec3 p = g->transform().localPosition(), s = g->transform().localScale();
        EXPECT_NEAR(p.x, place.first.x, 1e-4) << g->name();
        EXPECT_NEAR(p.y, place.first.y, 1e-4) << g->name();
        EXPECT_NEAR(s.x, place.second.x, 1e-4) << g->name();
        EXPECT_NEAR(s.y, place.second.y, 1e-4) << g->name();
    }
}

// The dialogs stay centred columns in landscape, grown with the HUD where the height allows, and the
// hints and tutorial panels likewise: every drawn part inside the safe area.
TEST_F(BattleLayoutLandscape, TheDialogsGrowWithTheHudInsideTheSafeArea) {
    Start(kTurnedPhone);
    struct Dialog {
        const char* name;
        std::function<GameObject*()> open;
        float atLeast;  // the scale it reaches: the tall ones have no room to grow
    };
    auto shown = [](NamesHolder::ObjectRef NamesHolder::*root) { return NamesHolder::Get(root); };
    const Dialog dialogs[] = {
        {"pause",
         [&] {
             TopPanel::Current()->ClickPauseButton();
             return shown(&NamesHolder::battleScreenPausePanel);
         },
         1.25f},
        {"quit",
         [&] {
             TopPanel::Current()->ClickOnQuitButton();
             return shown(&NamesHolder::battleScreenQuitToMenuPanel);
         },
         1.25f},
        {"base upgrades",
         [&] {
             UpgradeBasesPanel::OpenForThisBase(BattleData::selectedBuilding->GetComponent<BaseScript>());
             return shown(&NamesHolder::battleScreenUpgradeBasesPanel);
         },
         1.1f},
        {"unit upgrades",
         [&] {
             UpgradeUnitsPanel::Open();
             return shown(&NamesHolder::battleScreenUpgradeUnitsPanel);
         },
         0.9f},
        {"power choice",
         [&] {
             BattleData::SetResourceToThisValue(10, ResourceType::GEM, Faction::ANT);
             return shown(&NamesHolder::selectPowerPanel);
         },
         1.25f},
        {"tutorial",
         [&] {
             TutorialManager::Instance()->ShowTutorial();
             Frames(240);
             return World::FindObjectOfType<TutorialScript>()->gameObject();
         },
         1.25f},
    };
    engine::Camera* cam = engine::Camera::main();
    for (const Dialog& d : dialogs) {
        GameObject* root = d.open();
        Frames(60);
        ASSERT_TRUE(root && root->activeInHierarchy()) << d.name;
        int parts = 0;
        float largest = 0;
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            if (!g->activeInHierarchy() || g->name() == "Dimmer" || g->name() == "BlackObject") return;
            RectF box{};
            if (auto* t = g->GetComponent<engine::TextLabel>())
                box = t->WorldBounds();
            else if (auto* r = g->GetComponent<engine::SpriteRenderer>();
                     r && r->sprite && r->color.a > 0.01f)
                box = r->WorldBounds();
            if (box.w > 0) {
                ++parts;
                largest = std::max(
                    largest, g->transform().lossyScale().x / std::max(1e-3f, g->transform().localScale().x));
                const Vec3 a = cam->WorldToScreenPoint({box.x, box.y, 0});
                const Vec3 b = cam->WorldToScreenPoint({box.x + box.w, box.y + box.h, 0});
                EXPECT_GE(a.x, -1) << d.name << ": " << g->name();
                EXPECT_LE(b.x, kTurnedPhone.w + 1) << d.name << ": " << g->name();
                EXPECT_GE(a.y, kTurnedPhone.bottom - 1) << d.name << ": " << g->name();
                EXPECT_LE(b.y, kTurnedPhone.h - kTurnedPhone.top + 1) << d.name << ": " << g->name();
            }
            for (int i = 0; i < g->transform().childCount(); ++i)
                walk(g->transform().GetChild(i)->gameObject());
        };
        walk(root);
        EXPECT_GE(parts, 4) << d.name;
        EXPECT_GE(largest, d.atLeast) << d.name << " is drawn no larger";
        root->SetActive(false);
        engine::Time::SetTimeScale(1);
        Frames(2);
    }
}

// The docs' picture: level 4 at 1920 x 1080 with insets of 60 px, pickups and both powers in hand,
// units queued, at speed 2. Drawn always, for the checks on its pixels; kept when asked for.
TEST_F(BattleLayoutLandscape, PictureShowsTheBarAcrossTheWidthAndTheStripAtTheBottom) {
    engine::World::SetRenderingEnabled(true);
    Start(kTurnedPhone);
    FillTheHud();
    BuildingUIPanel* panel = BuildingUIPanel::OfScene();
    ASSERT_TRUE(panel && panel->panelIsShown);
    BattleData::SetResourceToThisValue(120, ResourceType::ENERGY, Faction::ANT);
    GameObject* content = panel->contentHolder.get();
    ASSERT_TRUE(content && content->transform().childCount() > 0);
    for (int i = 0; i < 3; ++i)
        if (auto* b = content->transform().GetChild(0)->gameObject()->GetComponent<UnitProductionButton>())
            b->ClickOnProductionButton();
    Find(NamesHolder::Get(&NamesHolder::battleScreenTopPanel), "SpeedX2Button")
        ->GetComponent<MenuButton>()
        ->onClick();
    Frames(40);
    auto picture = engine::Backend::RenderOffscreen(kTurnedPhone.w, kTurnedPhone.h);
    ASSERT_TRUE(picture);
    if (const char* path = std::getenv("QUORVEX_BATTLE_LANDSCAPE_PICTURE")) {
        std::string error;
        EXPECT_TRUE(picture->SavePng(path, &error)) << error;
    }
    engine::Camera* cam = engine::Camera::main();
    auto pixel = [&](Vec3 world) {
        const Vec3 p = cam->WorldToScreenPoint(world);
        return picture->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The bar's fill at both ends of its row, the same colour as in the middle of its lower part.
    GameObject* quit = Find(NamesHolder::Get(&NamesHolder::battleScreenTopPanel), "QuitButton");
    const float rowY = quit->transform().position().y;
    const float halfW = cam->orthographicSize * Screen::aspect();
    const auto left = pixel({-halfW + 0.05f, rowY - 1.4f, 0}), right = pixel({halfW - 0.05f, rowY - 1.4f, 0});
    EXPECT_EQ(left, right);
    EXPECT_LT(std::abs(left.r - left.b), 40) << "the bar's grey-brown, not the field's green";
    // The green base-upgrade button where the layout put it, on the strip.
    GameObject* upgrade = Find(NamesHolder::Get(&NamesHolder::battleScreenBuildingUIPanel), "UpgradeButton");
    const auto green = pixel(upgrade->transform().position() + Vec3{0.45f, -0.45f, 0});
    EXPECT_GT(green.g, green.r + 40);
}

}  // namespace
