// Every menu screen on landscape screens (and on the phones it was drawn for): each button inside the
// safe area, not shrunk to a speck, clear of the other buttons and texts; the backdrop across the
// whole width with its hills at the bottom; and the layouts following the screen as it turns.
// QUORVEX_LANDSCAPE_PICTURES=docs writes the 1920 x 1080 pictures as docs/*-landscape.png.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"
#include "Menu/GlobalMap/Sandbox/SandboxButton.h"
#include "Menu/GlobalMap/Sandbox/SandboxCanvasZoom.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor2.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor3.h"
#include "Menu/LanguageScreen/LanguagePanel.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/MainMenu.h"
#include "Menu/ManMenuAndButtons/MenuButton.h"
#include "Menu/MenuUI/PreferencesPanel.h"
#include "Scripts/Menu/CampaignMenuFixture.h"
#include "engine/assets/Assets.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

// A screen to lay the menus out on. Sizes and insets are in pixels, and insets exist only for the
// top and the bottom, so on a turned screen the sides are checked against the plain screen edge.
struct ScreenShape {
    int w, h;
    // Pixels kept free at each end. With y counted up from the bottom, 1920 x 1080 with 60 and 60
    // leaves the rows from 60 to 1020.
    float top, bottom;
};
constexpr ScreenShape kPhoneTurned{1920, 1080, 60, 60};
// Turned phones and tablets first, then the portrait phones the menus were drawn for.
constexpr ScreenShape kShapes[] = {kPhoneTurned,         {960, 540, 0, 0},   {2048, 1536, 40, 40},
                                   {2340, 1080, 0, 80},  {540, 960, 0, 0},   {1080, 1920, 120, 60},
                                   {1536, 2048, 40, 40}, {1280, 1024, 0, 0}, {1920, 1080, 60, 60}};

// One thing that takes room on a screen. The box stays in world units for the overlap check and is
// turned into pixels only for the safe area and the smallest size.
struct Part {
    GameObject* object;
    RectF box;  // world units
    bool button;
};

bool Overlap(const RectF& a, const RectF& b, float slack) {
    return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h &&
           b.y + slack < a.y + a.h;
}

// The climb starts at the parent, so an object is not its own ancestor. The overlap check asks in
// both orders to pass over things nested in one another.
bool IsAncestor(GameObject* a, GameObject* of) {
    for (Transform* t = of->transform().parent(); t; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

// Looks for an ancestor whose name ends in the suffix; the object's own name does not count. For
// "LevelContent" and "Content" the comparison starts at character 12 - 7 = 5.
bool Under(GameObject* g, const std::string& suffix) {
    for (Transform* t = g->transform().parent(); t; t = t->parent()) {
        const std::string& n = t->gameObject()->name();
        // The size test must come first: the sizes are unsigned, so for a name shorter than the
        // suffix the subtraction would wrap round to a huge start position.
        if (n.size() >= suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
            return true;
    }
    return false;
}

// The room a button takes, in world units: what is drawn if it has a sprite, otherwise the area
// that takes the touch. The order matters for a button with both, whose picture may differ in size
// from its collider.
RectF ButtonBox(GameObject& g) {
    if (auto* face = g.GetComponent<SpriteRenderer>(); face && face->sprite) return face->WorldBounds();
    const Vec3 p = g.transform().position();
    const Vec3 s = g.transform().lossyScale();
    if (auto* box = g.GetComponent<BoxCollider2D>()) {
        // A collider's size and offset are local, so both are scaled. At x 4 with scale 1.5, a
        // width of 2 and an offset of 0.5 give a width of 3 and a left edge of 4 + 0.75 - 1.5 =
        // 3.25.
        const float w = box->size.x * s.x, h = box->size.y * s.y;
        return {p.x + box->offset.x * s.x - w / 2, p.y + box->offset.y * s.y - h / 2, w, h};
    }
    if (auto* circle = g.GetComponent<CircleCollider2D>()) {
        const float r = circle->radius * s.x;
        return {p.x - r, p.y - r, 2 * r, 2 * r};
    }
    return {};
}

// One row of the table the tests loop over. The show function must bring the screen up from
// whatever the row before left open, and the root is then measured.
struct View {
    const char* name;
    // A pointer to a member rather than to an object, so the table can be made without the scene
    // and the object is looked up at the moment of the check.
    NamesHolder::ObjectRef NamesHolder::*root;
    std::function<void()> show;
    bool backdrop;
    // The map editor keeps its flat board in portrait, where its picture takes the width.
    bool backdropOnlyInLandscape = false;
};

class MenuLayoutLandscape : public CampaignMenuFixture {
protected:
    // The screen size is set before the menu is built, so the menu comes up on a turned phone and
    // each test starts from landscape unless it changes the shape itself.
    void SetUp() override {
        CampaignMenuFixture::SetUp();
        Use(kPhoneTurned);
        BuildMenu();
        Progress().generalBoolArray[1] = true;  // no campaign-map tutorial over the map
    }
    // The picture tests turn rendering on, so it goes off again here for whichever test runs next,
    // and the cached assets are dropped before the fixture takes down the rest.
    void TearDown() override {
        World::SetRenderingEnabled(false);
        Assets::ClearCache();
        CampaignMenuFixture::TearDown();
    }
    // Only tells the engine the new size and insets. The layouts follow while frames run, so let
    // at least one frame pass before measuring anything.
    static void Use(ScreenShape s) {
        Screen::SetSize(s.w, s.h);
        Screen::SetSafeInsets(s.top, s.bottom);
    }
    static std::string Named(ScreenShape s) {
        return std::to_string(s.w) + "x" + std::to_string(s.h) + " insets " + std::to_string(int(s.top)) +
               "," + std::to_string(int(s.bottom));
    }
    // The buttons and the texts under the root, leaving out the map itself, which is dragged under
    // the fixed parts, and the shadows, which lie under their texts by design. Every text says
    // something, and no text id (they hold underscores) is left showing.
    static std::vector<Part> Parts(GameObject* root) {
        // The walk goes depth first and is held in a std::function because a plain lambda has no
        // name by which to call itself.
        std::vector<Part> parts;
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            // Returning here drops the whole subtree, so nothing below a hidden object or below
            // the dragged map is measured.
            if (!g->activeInHierarchy() || g->name() == "MapHolderForMovement") return;
            // The button test comes first, so an object that is both button and label is measured
            // as a button and its own text is not read. Its children are still walked, so a label
            // below a button gets a part of its own.
            if (g->GetComponent<MenuButton>()) {
                parts.push_back({g, ButtonBox(*g), true});
            } else if (auto* t = g->GetComponent<TextLabel>();
                       t && g->name().find("Shadow") == std::string::npos) {
                // These are EXPECT checks since a fatal ASSERT can only be used in a function
                // returning void; a bad text is reported and the walk goes on.
                EXPECT_FALSE(t->text.empty()) << g->name() << " says nothing";
                EXPECT_EQ(t->text.find('_'), std::string::npos) << g->name() << ": " << t->text;
                parts.push_back({g, t->WorldBounds(), false});
            }
            for (int i = 0; i < g->transform().childCount(); ++i)
                walk(g->transform().GetChild(i)->gameObject());
        };
        walk(root);
        return parts;
    }
    // Checks each part alone first, then the parts in pairs. The fatal check on the camera leaves
    // only this helper, not the test that called it.
    static void ExpectFitsTheSafeArea(GameObject* root, ScreenShape s, const std::string& what) {
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        const std::vector<Part> parts = Parts(root);
        int buttons = 0;
        // The yardstick for the smallest button: on 1920 x 1080 a button must be 1080 / 20 = 54
        // pixels on its shorter side, on 960 x 540 only 27.
        const float shortSide = static_cast<float>(std::min(s.w, s.h));
        for (const Part& p : parts) {
            // Two opposite corners are enough, as the box is upright. One pixel of play on each
            // side below allows for rounding, so with insets of 60 on 1920 x 1080 the rows 59 to
            // 1021 pass.
            const Vec3 a = cam->WorldToScreenPoint({p.box.x, p.box.y, 0});
            const Vec3 b = cam->WorldToScreenPoint({p.box.x + p.box.w, p.box.y + p.box.h, 0});
            const std::string name = what + ": " + p.object->name();
            EXPECT_GE(a.x, -1) << name;
            EXPECT_LE(b.x, s.w + 1) << name;
            EXPECT_GE(a.y, s.bottom - 1) << name;
            EXPECT_LE(b.y, s.h - s.top + 1) << name;
            // Texts have to lie in the safe area too, but the smallest size is asked of buttons
            // only.
            if (!p.button) continue;
            ++buttons;
            // A finger's worth: a twentieth of the screen's short side at least.
            EXPECT_GE(std::min(b.x - a.x, b.y - a.y), shortSide / 20) << name << " is tiny";
        }
        // Without this a root with nothing showing would pass, since the loops would have nothing
        // to check.
        EXPECT_GE(buttons, 1) << what;
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const Part& p = parts[i];
                const Part& q = parts[j];
                // Two texts are not compared with each other: at least one of the pair must be a
                // button, because what matters is that nothing covers or crowds a place to press.
                if (!p.button && !q.button) continue;
                // A label on its own button, or a button inside a larger one, overlaps it of
                // necessity.
                if (IsAncestor(p.object, q.object) || IsAncestor(q.object, p.object)) continue;
                // A card's picture and name lie on it by design.
                if ((!p.button && Under(p.object, "Content")) || (!q.button && Under(q.object, "Content")))
                    continue;
                EXPECT_FALSE(Overlap(p.box, q.box, 0.05f))
                    << what << ": " << p.object->name() << " overlaps " << q.object->name();
            }
    }
    // The shown backdrops under the root reach from edge to edge without a gap, as tall as the view,
    // so their hills stand on its bottom edge.
    static void ExpectBackdropAcrossTheView(GameObject* root, const std::string& what) {
        // An orthographic camera's size is half the height of its view, and the aspect gives the
        // width: on 1920 x 1080 the half width is 1.78 times the half height. The edges are
        // measured from the world's origin, so the camera has to stand there.
        const float halfH = Camera::main()->orthographicSize;
        const float halfW = halfH * Screen::aspect();
        int backdrops = 0;
        World::ForEachObject([&](GameObject& g) {
            // The search covers the whole world but keeps only objects below this root, so a
            // backdrop belonging to another screen cannot stand in for a missing one.
            if (g.name() != "Background" || !g.activeInHierarchy() || !IsAncestor(root, &g)) return;
            auto* middle = g.GetComponent<SpriteRenderer>();
            if (!middle || !middle->sprite) return;
            ++backdrops;
            std::vector<RectF> boxes{middle->WorldBounds()};
            // The backdrop may be widened by pieces hung below the middle one, so the active
            // children with a renderer are measured along with it as one row.
            for (int i = 0; i < g.transform().childCount(); ++i)
                if (auto* r = g.transform().GetChild(i)->gameObject()->GetComponent<SpriteRenderer>();
                    r && r->gameObject()->activeInHierarchy())
                    boxes.push_back(r->WorldBounds());
            // Sorted by left edge, the first box must reach the left side, the last one the right
            // side, and a gap can only lie between neighbours. The 0.01 lets edges that meet
            // differ by rounding.
            std::sort(boxes.begin(), boxes.end(), [](const RectF& a, const RectF& b) { return a.x < b.x; });
            EXPECT_LE(boxes.front().x, -halfW + 0.01f) << what;
            EXPECT_GE(boxes.back().x + boxes.back().w, halfW - 0.01f) << what;
            for (std::size_t i = 1; i < boxes.size(); ++i)
                EXPECT_LE(boxes[i].x, boxes[i - 1].x + boxes[i - 1].w + 0.01f) << what << ": a gap";
            for (const RectF& b : boxes) {
                // The bottoms may be off by a fiftieth of the half height either way, while the
                // tops may reach above the view but not stop short of it.
                EXPECT_NEAR(b.y, -halfH, 0.02f * halfH) << what << ": the hills below the view";
                EXPECT_GE(b.y + b.h, halfH - 0.01f) << what;
            }
        });
        EXPECT_GE(backdrops, 1) << what;
    }
    // Every menu screen and panel, each with how to show it.
    static std::vector<View> Views() {
        // The level is captured by value because the returned function runs long after this call
        // has ended. The screen is shown before it is filled for the level.
        auto levelSettings = [](int level) {
            return [level] {
                Show(&NamesHolder::LevelSettingsScreen);
                LevelSettingsScreen::Find()->ShowLevelSettingsScreen(level);
            };
        };
        // Reaches a page the way a player does, clicking forward from the first one, as each page
        // is left through its own forward button. For the second page neither branch below applies
        // and the walk stops there.
        auto editorPage = [](NamesHolder::ObjectRef NamesHolder::*page) {
            return [page] {
                SandboxButton::EnterTheSandbox();
                Frames(40);
                if (page == &NamesHolder::SandboxMapEditor1Screen) return;
                SandboxMapEditor1::OfTheScene()->ClickForward();
                Frames(40);
                SandboxMapEditor2* bases = SandboxMapEditor2::OfTheScene();
                if (page == &NamesHolder::SandboxMapEditor3Screen) {
                    // Both sides on the map, so that forward does not ask.
                    bases->ClickOnAnts();
                    bases->FillDataArrayAfterClickOnTheMap({20, 20});
                    bases->ClickOnRobots();
                    bases->FillDataArrayAfterClickOnTheMap({90, 90});
                    bases->ClickForward();
                    Frames(40);
                } else if (page == &NamesHolder::SandboxMapEditorNoEnemiesWarningPanel) {
                    // No robots left: forward asks.
                    bases->ClickOnDeleteButton();
                    // This is the cell where the view of the third page, earlier in the list, puts
                    // its robot base. The order of the rows therefore matters: deleting it leaves
                    // one side without a base.
                    bases->FillDataArrayAfterClickOnTheMap({90, 90});
                    bases->ClickForward();
                    Frames(2);
                }
            };
        };
        // These panels open over the main menu, so it is shown first and the given step then opens
        // the panel. The step is copied into the returned function, which outlives this call.
        auto overMainMenu = [](std::function<void()> open) {
            return [open] {
                Show(&NamesHolder::mainMenuScreen);
                open();
            };
        };
        return {
            {"main menu", &NamesHolder::mainMenuScreen, [] { Show(&NamesHolder::mainMenuScreen); }, true},
            {"credits", &NamesHolder::creditsScreen, [] { Show(&NamesHolder::creditsScreen); }, true},
            {"quit dialog", &NamesHolder::battleScreenQuitGamePanel,
             overMainMenu([] { MainMenu::Instance()->QuitGameButtonClicked(); }), false},
            {"rate dialog", &NamesHolder::rateGamePanel,
             overMainMenu([] { NamesHolder::Get(&NamesHolder::rateGamePanel)->SetActive(true); }), false},
            {"preferences", &NamesHolder::preferencesPanel,
             overMainMenu([] { MainMenu::Instance()->PreferencesButtonClicked(); }), true},
            {"languages", &NamesHolder::languagesPanel, overMainMenu([] {
                 // The language list is opened from the preferences, so they have to be open
                 // before their button is pressed.
                 MainMenu::Instance()->PreferencesButtonClicked();
                 NamesHolder::Get(&NamesHolder::preferencesPanel)
                     ->GetComponent<PreferencesPanel>()
                     ->LanguageButtonPressed();
             }),
             true},
            {"sandbox editor", &NamesHolder::SandboxMapEditor1Screen,
             editorPage(&NamesHolder::SandboxMapEditor1Screen), true, true},
            {"sandbox editor, the bases", &NamesHolder::SandboxMapEditor2Screen,
             editorPage(&NamesHolder::SandboxMapEditor2Screen), true, true},
            {"sandbox editor, the resources", &NamesHolder::SandboxMapEditor3Screen,
             editorPage(&NamesHolder::SandboxMapEditor3Screen), true, true},
            {"sandbox editor, no enemies", &NamesHolder::SandboxMapEditorNoEnemiesWarningPanel,
             editorPage(&NamesHolder::SandboxMapEditorNoEnemiesWarningPanel), false},
            {"campaign map", &NamesHolder::globalMapScreen, [] { Show(&NamesHolder::globalMapScreen); },
             false},
            {"campaign map, its first tutorial", &NamesHolder::globalMapScreen,
             [] {
                 // SetUp sets this flag to keep the tutorial away; clearing it before the map is
                 // shown brings the tutorial up.
                 Progress().generalBoolArray[1] = false;
                 Show(&NamesHolder::globalMapScreen);
                 Frames(90);  // until the panel's button shows
             },
             false},
            {"level settings, against the computer", &NamesHolder::LevelSettingsScreen, levelSettings(0),
             true},
            {"level settings, turret defence", &NamesHolder::LevelSettingsScreen, levelSettings(1), true},
            {"level settings, the computer and bugs", &NamesHolder::LevelSettingsScreen, levelSettings(21),
             true},
            {"new or continue", &NamesHolder::LoadGameOrStartNewGameScreen,
             [] {
                 Show(&NamesHolder::LoadGameOrStartNewGameScreen);
                 LoadGameOrStartNewScreen::Find()->ShowLoadOrStartNewGameScreen(nullptr, 4);
             },
             true},
        };
    }
    // Written as DIR/name-landscape.png when asked for and named.
    static Image Picture(ScreenShape s, const std::string& name) {
        // If nothing could be drawn the test is marked as failed and a 1 x 1 image stands in,
        // because a function that returns a value cannot stop the test with an ASSERT.
        auto picture = Backend::RenderOffscreen(s.w, s.h);
        EXPECT_TRUE(picture);
        if (!picture) return Image(1, 1);
        // Both the variable and a name are needed. Callers pass an empty name to draw a picture
        // for its pixels, or just to prove that it can be drawn, without leaving a file.
        if (const char* dir = std::getenv("QUORVEX_LANDSCAPE_PICTURES"); dir && !name.empty()) {
            std::string error;
            EXPECT_TRUE(picture->SavePng(std::string(dir) + "/" + name + "-landscape.png", &error)) << error;
        }
        return *picture;
    }
};

TEST_F(MenuLayoutLandscape, EveryScreenFitsTheSafeAreaWithRoomForEachButtonAsTheScreenTurns) {
    const std::vector<View> views = Views();
    for (const View& v : views) {
        // Each view opens on the same shape, and a frame passes so the layouts have settled before
        // anything is shown.
        Use(kPhoneTurned);
        Frames(1);
        v.show();
        Frames(2);
        // Turned while shown: each shape in turn, landscape and portrait.
        for (const ScreenShape& s : kShapes) {
            const std::string what = std::string(v.name) + " at " + Named(s);
            // The last shape equals the first, so a view is measured in landscape again after it
            // has been through the portrait shapes, which would show a layout that does not come
            // back.
            Use(s);
            Frames(2);
            GameObject* root = (Names()->*v.root).get();
            ASSERT_TRUE(root && root->activeInHierarchy()) << what;
            ExpectFitsTheSafeArea(root, s, what);
            // For the editor's pages the backdrop is checked at 1280 x 1024, which is wider than
            // tall, but passed over at 540 x 960.
            if (v.backdrop && (s.w > s.h || !v.backdropOnlyInLandscape))
                ExpectBackdropAcrossTheView(root, what);
        }
    }
}

TEST_F(MenuLayoutLandscape, TheNarrowestLandscapesHoldEveryLanguage) {
    // The ids tried run from 1 to numberOfLanguages - 1.
    for (int language = 1; language < TranslationData::numberOfLanguages; ++language) {
        Progress().languageID = language;
        for (const View& v : Views()) {
            // The first is the smallest in pixels, the second the narrowest in proportion: 1280 /
            // 1024 is 1.25 against 1.78 for 960 x 540. Long words run out of room there first.
            for (const ScreenShape& s : {ScreenShape{960, 540, 0, 0}, ScreenShape{1280, 1024, 0, 0}}) {
                Use(s);
                Frames(1);
                v.show();
                // Off and on, so every label reads the language.
                GameObject* root = (Names()->*v.root).get();
                ASSERT_TRUE(root);
                root->SetActive(false);
                root->SetActive(true);
                Frames(2);
                ExpectFitsTheSafeArea(
                    root, s,
                    std::string(v.name) + " in language " + std::to_string(language) + " at " + Named(s));
            }
        }
    }
}

TEST_F(MenuLayoutLandscape, TurningBackToPortraitPutsEveryElementWhereItWasBuilt) {
    // SetUp built the menu in landscape, so the screen is turned to portrait before the places are
    // recorded.
    Use({1080, 1920, 120, 60});
    for (auto screen :
         {&NamesHolder::mainMenuScreen, &NamesHolder::creditsScreen, &NamesHolder::preferencesPanel,
          &NamesHolder::languagesPanel, &NamesHolder::globalMapScreen, &NamesHolder::LevelSettingsScreen,
          &NamesHolder::LoadGameOrStartNewGameScreen, &NamesHolder::battleScreenQuitGamePanel,
          &NamesHolder::SandboxMapEditor1Screen, &NamesHolder::SandboxMapEditor2Screen,
          &NamesHolder::SandboxMapEditor3Screen, &NamesHolder::SandboxMapEditorNoEnemiesWarningPanel})
        NamesHolder::Get(screen)->SetActive(true);
    Frames(2);
    // Local position and scale by object. The pointers are followed again after the turn, so the
    // recorded objects have to live through it.
    std::map<GameObject*, std::pair<Vec3, Vec3>> built;
    World::ForEachObject([&](GameObject& g) {
        built[&g] = {g.transform().localPosition(), g.transform().localScale()};
    });
    Use(kPhoneTurned);
    Frames(2);
    // Guards the test against passing for nothing: if landscape moved no element, coming back
    // would trivially match. A difference in x alone is counted.
    int moved = 0;
    for (const auto& [g, place] : built)
        if (g->transform().localPosition().x != place.first.x ||
            g->transform().localScale().x != place.second.x)
            ++moved;
    EXPECT_GT(moved, 20) << "the landscape layouts moved nothing";
    Use({1080, 1920, 120, 60});
    Frames(2);
    World::ForEachObject([&](GameObject& g) {
        auto it = built.find(&g);
        // Objects made after the recording have nothing to be compared with, and hidden ones are
        // left out.
        if (it == built.end() || !g.activeInHierarchy()) return;
        const Vec3 p = g.transform().localPosition(), s = g.transform().localScale();
        EXPECT_NEAR(p.x, it->second.first.x, 1e-4) << g.name();
        EXPECT_NEAR(p.y, it->second.first.y, 1e-4) << g.name();
        EXPECT_NEAR(s.x, it->second.second.x, 1e-4) << g.name();
        EXPECT_NEAR(s.y, it->second.second.y, 1e-4) << g.name();
    });
}

TEST_F(MenuLayoutLandscape, DustDriftsOverTheWholeWidthOfTheMainMenuAndOnlyThere) {
    Show(&NamesHolder::mainMenuScreen);
    Frames(2);
    GameObject* dust = NamesHolder::Get(&NamesHolder::menuDustParticles);
    ASSERT_TRUE(dust && dust->activeInHierarchy());
    auto* particles = dust->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    const float halfW = Camera::main()->orthographicSize * Screen::aspect();
    // Counted in the quarters of the width: the outer ones are far from a portrait-sized cloud.
    int quarters[4] = {0, 0, 0, 0};
    for (const auto& p : particles->particles()) {
        // Particle positions are local to the dust object, so they are turned into world places
        // before being compared with the view.
        const Vec3 at = dust->transform().TransformPoint(p.position);
        if (at.x < -halfW || at.x > halfW) continue;
        // With a half width of 10, x 2.5 gives 12.5 / 20 * 4 = 2.5 and lands in quarter 2. At the
        // right edge the sum gives 4, one past the array, hence the limit of 3.
        ++quarters[std::min(3, static_cast<int>((at.x + halfW) / (2 * halfW) * 4))];
    }
    for (int i = 0; i < 4; ++i) EXPECT_GE(quarters[i], 8) << "quarter " << i << " of the width";
    Show(&NamesHolder::creditsScreen);
    Frames(1);
    EXPECT_FALSE(dust->activeInHierarchy());
}

TEST_F(MenuLayoutLandscape, ASliderOnItsMovedTrackFollowsTheFingerAndTheMarksTheirChoices) {
    Show(&NamesHolder::mainMenuScreen);
    MainMenu::Instance()->PreferencesButtonClicked();
    Frames(2);
    auto* prefs = NamesHolder::Get(&NamesHolder::preferencesPanel)->GetComponent<PreferencesPanel>();
    ASSERT_NE(prefs, nullptr);
    GameObject* knob = prefs->musicSlider.get();
    ASSERT_NE(knob, nullptr);
    Transform* track = knob->transform().parent();
    // Proves that the layout has moved the track away from the middle; on a centred track, a
    // slider that ignored the move could still pass.
    ASSERT_GT(std::abs(track->position().x), 5) << "the track is in its landscape place";
    auto pixel = [](Vec3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); };
    // Input is queued in pixels, and a frame runs after each event so that the press, each move
    // and the release are handled one by one.
    Input::Queue({Input::Kind::Down, 0, pixel(knob->transform().position()), {}});
    Frames(1);
    // Local x 3 on the track means a level of 0.75. The point is given in the track's own space,
    // so it is right wherever the layout has put the track.
    const Vec3 threeQuarters = track->TransformPoint({3, 0, 0});
    Input::Queue({Input::Kind::Move, 0, pixel(threeQuarters), {}});
    Frames(1);
    EXPECT_NEAR(Progress().musicLevelFromZeroToOne, 0.75f, 0.01f);
    EXPECT_NEAR(knob->transform().position().x, threeQuarters.x, 0.05f) << "the knob under the finger";
    // Well beyond the left end: the level has to stop at exactly 0, not go below it.
    Input::Queue({Input::Kind::Move, 0, pixel(track->TransformPoint({-9, 0, 0})), {}});
    Frames(1);
    EXPECT_FLOAT_EQ(Progress().musicLevelFromZeroToOne, 0.f);
    // The finger is lifted so that the slider is not still held during the steps that follow.
    Input::Queue({Input::Kind::Up, 0, pixel(track->TransformPoint({-9, 0, 0})), {}});
    Frames(1);

    // Chosen in landscape, then turned to portrait with the panel open: the marker stays on it.
    prefs->ClickOnLandscapeOrientationLeft();
    for (ScreenShape s : {kPhoneTurned, ScreenShape{1080, 1920, 120, 60}}) {
        Use(s);
        Frames(2);
        const Vec3 marker = prefs->orientationBackground->transform().position();
        const Vec3 button = prefs->landscapeOrientationLeft->transform().position();
        EXPECT_NEAR(marker.x, button.x, 1e-4) << Named(s);
        EXPECT_NEAR(marker.y, button.y, 1e-4) << Named(s);
    }

    // The language list's mark likewise, on the language in use (Russian here).
    Progress().languageID = 3;
    prefs->LanguageButtonPressed();
    auto* languages = NamesHolder::Get(&NamesHolder::languagesPanel)->GetComponent<LanguagePanel>();
    ASSERT_NE(languages, nullptr);
    for (ScreenShape s : {kPhoneTurned, ScreenShape{1080, 1920, 120, 60}, kPhoneTurned}) {
        Use(s);
        Frames(2);
        const Vec3 mark = languages->selectionSprite->transform().position();
        // The texts are not ordered by language id: id 3 has its label at index 1.
        const Vec3 text = languages->arrayOfTexts[1]->transform().position();
        EXPECT_NEAR(mark.x, text.x, 1e-4) << Named(s);
        EXPECT_NEAR(mark.y, text.y, 1e-4) << Named(s);
    }
}

TEST_F(MenuLayoutLandscape, PicturesShowTheHillsAcrossTheBottomAndTheScreensLegible) {
    World::SetRenderingEnabled(true);
    Show(&NamesHolder::mainMenuScreen);
    Frames(2);
    const Image menu = Picture(kPhoneTurned, "main-menu");
    // The hills' front slope at both bottom corners.
    for (int x : {4, kPhoneTurned.w - 5}) {
        // Row 0 is the bottom one, matching screen points, whose y also grows upwards. That is why
        // points from the camera are used as pixels without turning them over.
        const Rgba8 hill = menu.GetPixel(x, 4);
        EXPECT_GT(hill.g, hill.r + 40) << "x " << x;
        EXPECT_GT(hill.g, hill.b + 40) << "x " << x;
    }
    auto play = Find("PlayButton");
    ASSERT_NE(play, nullptr);
    // A spot 3 units right of the button's centre and 0.6 below it. It moves with the button, so
    // it is green only if the button was drawn where its transform says.
    const Vec3 at = Camera::main()->WorldToScreenPoint(play->transform().position() + Vec3{3, -0.6f, 0});
    const Rgba8 green = menu.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(green.g, green.r + 40) << "the play button where the layout put it";

    Show(&NamesHolder::globalMapScreen);
    Frames(2);
    Picture(kPhoneTurned, "campaign-map");
    Show(&NamesHolder::LevelSettingsScreen);
    LevelSettingsScreen::Find()->ShowLevelSettingsScreen(0);
    Frames(2);
    Picture(kPhoneTurned, "level-settings");
    Show(&NamesHolder::mainMenuScreen);
    MainMenu::Instance()->PreferencesButtonClicked();
    Frames(2);
    Picture(kPhoneTurned, "preferences");
    Show(&NamesHolder::LoadGameOrStartNewGameScreen);
    LoadGameOrStartNewScreen::Find()->ShowLoadOrStartNewGameScreen(nullptr, 6);
    Frames(2);
    Picture(kPhoneTurned, "campaign-continue");
    Progress().generalBoolArray[1] = false;
    Show(&NamesHolder::globalMapScreen);
    Frames(90);  // until the first panel's button shows
    Picture(kPhoneTurned, "campaign-tutorial");
}

// A brush stroke of a land or a resource through the cells, as a finger would drag it.
template <class Page>
void Stroke(Page* page, float coefficient, std::initializer_list<FieldCell> cells) {
    // The brush size is set as data first, and the slider is then moved to agree with it.
    page->brushSizeCoefFromZeroToOne = coefficient;
    page->MoveSliderAccordingToData();
    const FieldCell* previous = nullptr;
    // The first cell is drawn alone and each later one is reached in eight steps. From {8, 8} to
    // {30, 12} the fourth step is {8 + 22 * 4 / 8, 8 + 4 * 4 / 8} = {19, 10}, and the eighth lands
    // on the cell itself.
    for (const FieldCell& c : cells) {
        if (previous)
            for (int i = 1; i <= 8; ++i)
                page->DrawAtThisPosition({previous->column + (c.column - previous->column) * i / 8,
                                          previous->row + (c.row - previous->row) * i / 8});
        else
            page->DrawAtThisPosition(c);
        previous = &c;
    }
}

TEST_F(MenuLayoutLandscape, PicturesOfTheMapEditorShowItsPictureInTheFrameOverTheHills) {
    World::SetRenderingEnabled(true);
    SandboxButton::EnterTheSandbox();
    Frames(40);
    SandboxMapEditor1* land = SandboxMapEditor1::OfTheScene();
    ASSERT_TRUE(land && land->gameObject()->activeInHierarchy());
    Stroke(land, 1, {{8, 8}, {30, 12}, {42, 30}, {24, 46}, {6, 34}, {10, 18}, {20, 24}, {30, 26}, {22, 34}});
    land->ClickOnLand2();
    // A thin line, with a brush about a third as large as the one used for the other two lands.
    Stroke(land, 0.35f, {{16, 74}, {44, 62}, {62, 58}, {80, 48}, {98, 38}});
    land->ClickOnLand3();
    Stroke(land, 1, {{96, 104}, {104, 92}, {90, 98}, {84, 106}});
    SandboxCanvasZoom* canvas = land->canvas;
    auto pixel = [](Vec3 world) {
        const Vec3 p = Camera::main()->WorldToScreenPoint(world);
        return std::pair{static_cast<int>(p.x), static_cast<int>(p.y)};
    };
    // Reads the pixel at a cell's centre. The 112 cells span 14 units about the canvas's middle,
    // so column 62 lies at 62.5 / 112 * 14 - 7 = 0.8125. Going through the canvas's transform
    // keeps this right on any screen shape.
    auto cellPixel = [&](const Image& img, int column, int row) {
        const auto [x, y] = pixel(canvas->transform().TransformPoint(
            {(column + 0.5f) / 112 * 14 - 7, (row + 0.5f) / 112 * 14 - 7, 0}));
        return img.GetPixel(x, y);
    };
    for (ScreenShape s : {kPhoneTurned, ScreenShape{960, 540, 0, 0}}) {
        SCOPED_TRACE(Named(s));
        Use(s);
        Frames(2);
        const Image page = Picture(s, s.w == kPhoneTurned.w ? "sandbox-editor" : "");
        for (int x : {4, s.w - 5}) {
            const Rgba8 hill = page.GetPixel(x, 4);
            EXPECT_GT(hill.g, hill.r + 40) << "the hills at x " << x;
        }
        // The stone road and the snow where the layout put the picture.
        const Rgba8 stone = cellPixel(page, 62, 58), snow = cellPixel(page, 97, 100);
        // Stone is told by being grey, with red and blue close together, and not bright; snow by
        // being nearly white.
        EXPECT_NEAR(stone.r, stone.b, 30);
        EXPECT_LT(stone.r, 180);
        EXPECT_GT(snow.r, 220);
        EXPECT_GT(snow.b, 220);
    }

    // Zoomed in, the picture stays in its frame: the backdrop round the frame is as it was.
    Use(kPhoneTurned);
    Frames(2);
    const Image before = Picture(kPhoneTurned, "");
    // Zooming about the canvas's own centre keeps it in place, so only its size changes between
    // the two pictures.
    canvas->ZoomAboutWorldPoint(SandboxCanvasZoom::maxZoom, canvas->transform().position().xy());
    Frames(1);
    const Image after = Picture(kPhoneTurned, "");
    // The frame is the canvas's parent and does not grow with the zoom, so points given in its
    // space mean the same pixels before and after.
    const Transform& frame = *canvas->transform().parent();
    int changedInside = 0;
    for (int i = -6; i <= 6; ++i) {
        const float t = static_cast<float>(i);
        // The unzoomed picture ends 7 units from the middle, so 7.8 lies just outside on all four
        // sides. These 13 * 4 points would change if the enlarged picture spilled over.
        for (Vec3 outside : {Vec3{-7.8f, t, 0}, Vec3{7.8f, t, 0}, Vec3{t, 7.8f, 0}, Vec3{t, -7.8f, 0}}) {
            const auto [x, y] = pixel(frame.TransformPoint(outside));
            EXPECT_EQ(after.GetPixel(x, y), before.GetPixel(x, y)) << outside.x << "," << outside.y;
        }
        const auto [x, y] = pixel(frame.TransformPoint({t, t * 0.7f, 0}));
        // Adds 1 for a point that changed. One is enough, since inside a patch of a single land
        // the zoomed pixel can look the same.
        changedInside += !(after.GetPixel(x, y) == before.GetPixel(x, y));
    }
    EXPECT_GT(changedInside, 0) << "the zoom changed the picture";

    // The other pages and the warning, for the eye.
    land->ClickForward();
    Frames(40);
    SandboxMapEditor2* bases = SandboxMapEditor2::OfTheScene();
    bases->FillDataArrayAfterClickOnTheMap({20, 24});
    bases->ClickOnRobots();
    bases->FillDataArrayAfterClickOnTheMap({92, 94});
    bases->ClickOnBugSpawn();
    bases->FillDataArrayAfterClickOnTheMap({100, 18});
    Frames(2);
    Picture(kPhoneTurned, "");
    bases->ClickForward();
    Frames(40);
    SandboxMapEditor3* resources = SandboxMapEditor3::OfTheScene();
    resources->ClickOnWater();
    Stroke(resources, 0.1f, {{50, 80}, {70, 90}, {60, 100}});
    resources->ClickOnOre();
    Stroke(resources, 0.1f, {{30, 60}, {40, 70}});
    Frames(2);
    Picture(kPhoneTurned, "");
    resources->ClickBack();
    Frames(40);
    // The robot base and the bug spawn placed above are both removed, which leaves only the base
    // at {20, 24}, so going forward has to bring up the warning.
    bases->ClickOnDeleteButton();
    bases->FillDataArrayAfterClickOnTheMap({92, 94});
    bases->FillDataArrayAfterClickOnTheMap({100, 18});
    bases->ClickForward();
    Frames(2);
    ASSERT_TRUE(NamesHolder::Get(&NamesHolder::SandboxMapEditorNoEnemiesWarningPanel)->activeInHierarchy());
    Picture(kPhoneTurned, "");
}

}  // namespace
