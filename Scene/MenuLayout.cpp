/*
 * Assembles the menu scene in code: camera and fade, main menu, dust, credits and question panels,
 * then the map, level settings, battle and sandbox screens through their own builders. The
 * NamesHolder is the shared link: builders record their objects in it for other code to find.
 * Buttons carry callbacks to the screen components, either through a Ref captured when the button
 * is made or by asking MainMenu for its instance at the tap. BuildMenuScene fixes the order, with
 * the camera before the battle screen that needs it and the MenuManager last.
 */
#include "MenuLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Animations/BlackObjectForTransitions.h"
#include "BattleLayout.h"
#include "Camera/CameraAspectScript.h"
#include "Camera/ScreenParameters.h"
#include "Data/SaveLoad/GameData.h"
#include "GlobalMapLayout.h"
#include "LevelSettingsLayout.h"
#include "Menu/ManMenuAndButtons/CreditsPanel.h"
#include "Menu/ManMenuAndButtons/MainMenu.h"
#include "Menu/ManMenuAndButtons/MenuButton.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "Menu/ManMenuAndButtons/QuitGamePanel.h"
#include "Menu/ManMenuAndButtons/RateGamePanel.h"
#include "Menu/MenuUI/MenuUIBottomElement.h"
#include "Menu/MenuUI/MenuUITopElement.h"
#include "MenuWidgets.h"
#include "NamesHolder.h"
#include "PreferencesLayout.h"
#include "SandboxLayout.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "Text/TextController111.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace scene {
namespace {

using namespace widgets;

// A dimmed modal panel with a title in its header band, a question and two answers.
GameObject* QuestionPanel(const std::string& name, const std::string& titleCode,
                          const std::string& questionCode) {
    // At z -20 the panel stands in front of the screens at z 0, as the camera looks from z -100.
    // Within it the dimmer is furthest back, then the panel's picture, then the texts; the answers
    // are added by the caller.
    GameObject* p = ScreenRoot(name, {0, 0, -20});
    GameObject* dim = Make("Dimmer", p, {0, 0, 1});
    Sprite(dim, WhiteSquare(), {0, 0, 0, 0.55f});
    // Far larger than the view, so no edge shows on a wide or a tall window. The 1 by 1 collider
    // grows with it.
    dim->transform().SetLocalScale({300, 300, 1});
    dim->AddComponent<BoxCollider2D>()->size = {1, 1};  // swallows taps meant for the screen behind
    Sprite(Make("Panel", p, {0, 0, 0.5f}), Art("Panel"));
    TextLabel* title = TranslatedLabel(Make("Title", p, {0, 3.47f, -0.1f}), titleCode, 0.85f, kGold);
    title->maxWidth = 11.5f;
    GameObject* q = Make("Question", p, {0, 0.9f, -0.1f});
    TextLabel* t =
        TranslatedLabel(q, questionCode, 0.8f, Color::White(), TextController111::TextType::common);
    t->fontStyle = 1;
    t->maxWidth = 12;
    Turnable(p, {0, 0}, 1.3f);
    return p;
}

// Nests the camera in two holders. The outer one keeps the position, while the inner one has the
// Animation, so a clip can move the view from its local zero without overwriting where the camera
// stands. Returns the camera object, which the battle screen is built with.
GameObject* BuildCameraAndTransition(NamesHolder* names) {
    GameObject* holder = GameObject::Create("CameraHolder");
    GameObject* shake = Make("CameraHolderForAnimations", holder, {0, 0, 0});
    shake->AddComponent<Animation>();
    GameObject* camObject = Make("Main Camera", shake, {0, 0, 0});
    auto* cam = camObject->AddComponent<Camera>();
    cam->backgroundColor = kMenuBackground;
    auto* aspect = camObject->AddComponent<CameraAspectScript>();
    aspect->cameraHolderTransform = holder;
    aspect->camera1 = cam;
    // Called only once the holder and the camera have been assigned, as the script is given both
    // to work with.
    aspect->SetCorrectCameraSize();
    holder->transform().SetPosition({0, 0, -100});
    names->cameraHolder = holder;
    names->cameraHolderForAnimations = shake;

    // In front of everything, and it takes the taps while the screens change behind it.
    GameObject* black = Make("BlackObjectForTransitions", camObject, {0, 0, 1});
    // Switched off before its parts are added, so the fade does not show or take taps until
    // something activates it.
    black->SetActive(false);
    Sprite(black, WhiteSquare(), {0, 0, 0, 0});
    black->transform().SetLocalScale({400, 400, 1});
    black->AddComponent<BoxCollider2D>()->size = {1, 1};
    black->AddComponent<BlackObjectForTransitions>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "BlackScreenTransition";
    clip->length = 0.5f;
    // Alpha goes from 0 to 1 at 0.25 s and back to 0 at 0.5 s. The event falls on the fully black
    // moment, which is when a change of screen cannot be seen; moving either key without the other
    // would expose it.
    clip->Key("", AnimatedProperty::ColorA, 0, 0)
        .Key("", AnimatedProperty::ColorA, 0.25f, 1)
        .Key("", AnimatedProperty::ColorA, 0.5f, 0)
        .Event(0.25f, "TransitionAnimationIsInTheMiddle");
    // The clip also switches its own object off at 0.5 s. Without this the invisible square would
    // stay in front and go on taking every tap. The curve is constant because on and off have
    // nothing between them.
    auto& active = clip->curves.emplace_back();
    active.property = AnimatedProperty::Active;
    active.constant = true;
    active.keys = {{0, 1}, {0.5f, 0}};
    auto* anim = black->AddComponent<Animation>();
    anim->useUnscaledTime = true;  // a paused battle still leaves through the fade
    anim->AddClip(clip);
    names->cameraBlackObjectForTransitions = black;
    return camObject;
}

// Dust drifting before the main menu's backdrop, over the whole view whatever its shape: the circle
// it starts in reaches the view's corners, and its rate keeps the same density in it.
class DustAcrossTheView : public Behaviour {
public:
    // New particles for each square unit in a second. Living 6 to 10 s, about 8 on average, they
    // settle at roughly 0.056 to a square unit.
    static constexpr float kPerUnitAndSecond = 0.007f;
    void OnEnable() override {
        // The radius and rate must fit the view before the warm-up, or the first particles would
        // be spread over the wrong circle.
        Fit();
        if (warmed_) return;
        // Set once, so showing the menu again does not push the dust another 9 s ahead.
        warmed_ = true;
        // Already drifting when the menu first shows.
        if (auto* dust = gameObject()->GetComponent<ParticleSystem>())
            for (int i = 0; i < 90; ++i) dust->Simulate(0.1f);
    }
    // Repeated every frame because the window can change its shape while the menu is open.
    void Update() override { Fit(); }

private:
    bool warmed_ = false;
    // The rate follows the circle's area. A half height of 15 at aspect 0.5 gives a half width of
    // 7.5, a radius of about 16.8, an area of about 884 and so about 6.2 particles a second.
    void Fit() {
        auto* dust = gameObject()->GetComponent<ParticleSystem>();
        if (!dust) return;
        const float halfH = ScreenParameters::CameraHalfHeight();
        const float halfW = halfH * Screen::aspect();
        dust->emitRadius = std::hypot(halfW, halfH);
        dust->rateOverTime = kPerUnitAndSecond * 3.14159f * dust->emitRadius * dust->emitRadius;
    }
};

void BuildMenuDust(NamesHolder* names) {
    // Before the backdrops, behind every button and panel.
    GameObject* g = Make("MenuDustParticles", nullptr, {0, 0, 10});
    // Inactive while it is put together, so the warm-up in DustAcrossTheView waits until the menu
    // is first shown, when the view's size is in use.
    g->SetActive(false);
    auto* dust = g->AddComponent<ParticleSystem>();
    dust->loop = true;
    dust->duration = 5;
    dust->startLifetimeMin = 6;
    dust->startLifetimeMax = 10;
    dust->startSpeedMin = 0.15f;
    dust->startSpeedMax = 0.5f;
    dust->startSizeMin = 0.08f;
    dust->startSizeMax = 0.22f;
    // Born anywhere in the circle, each drifting away from its middle, and rising a little.
    dust->arcDegrees = 360;
    // Negative, so the dust rises instead of falling.
    dust->gravity = -0.03f;
    dust->startColor = {1, 0.95f, 0.8f, 0.35f};
    dust->colorOverLifetimeEnabled = true;
    // Keys are in fractions of a lifetime: a particle living 10 s fades in over its first 2 s and
    // out over its last 2 s, so none pops in or out.
    dust->colorOverLifetime.alphaKeys = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}};
    // A ceiling well above normal use; at 6.2 a second and 10 s of life about 62 are alive.
    dust->maxParticles = 600;
    g->AddComponent<DustAcrossTheView>();
    names->menuDustParticles = g;
}

// Builds the main menu in three groups, logo, buttons and bottom row, each with its own landscape
// place so that they can move apart when the view turns.
void BuildMainMenu(NamesHolder* names) {
    GameObject* s = ScreenRoot("MainMenuScreen");
    names->mainMenuScreen = s;
    auto* menu = s->AddComponent<MainMenu>();
    Background(s);

    GameObject* logo = Make("Logo", s, {0, 0, -0.2f});
    logo->AddComponent<MenuUITopElement>()->distanceInWorldPointsFromTop = 7.4f;
    Sprite(Make("Emblem", logo, {0, 3.3f, 0}), Art("Emblem"));
    GameObject* shadow = Make("TitleShadow", logo, {0.12f, -0.45f, 0.05f});
    // A plain dark copy without an outline, slightly behind the title and offset from it.
    Label(shadow, "Quorvex", 2.9f, {0, 0, 0, 0.45f})->outlineColor = Color::Clear();
    TextLabel* title = Label(Make("Title", logo, {0, -0.3f, -0.05f}), "Quorvex", 2.9f, kGold);
    title->outlineWidth = 0.06f;
    // Landscape: the emblem and name on the left, the buttons on the right, each larger.
    Turnable(logo, {-9.5f, 13.6f}, 1.3f);

    GameObject* buttons = Make("Buttons", s, {0, -1.4f, -0.1f});
    // The button column is counted from the sandbox button at 0, each step being
    // kMenuButtonSpacing. Play sits 0.3 higher than a step because it is enlarged to 1.12.
    WideButton(
        buttons, "PlayButton", {0, kMenuButtonSpacing + 0.3f, 0}, kPlayGreen, "play",
        [] { MainMenu::Instance()->PressPlayButton(); }, 1.12f);
    WideButton(buttons, "SandboxButton", {0, 0, 0}, kAmber, "sandbox",
               [] { MainMenu::Instance()->SandboxButtonClicked(); });
    WideButton(buttons, "PreferencesButton", {0, -kMenuButtonSpacing, 0}, kTeal, "preferences",
               [] { MainMenu::Instance()->PreferencesButtonClicked(); });
    WideButton(buttons, "CreditsButton", {0, -2 * kMenuButtonSpacing, 0}, kBlue, "credits",
               [] { MainMenu::Instance()->CreditsButtonClicked(); });
    WideButton(buttons, "QuitButton", {0, -3 * kMenuButtonSpacing, 0}, kRed, "quit",
               [] { MainMenu::Instance()->QuitGameButtonClicked(); });
    Turnable(buttons, {9.5f, 2.8f}, 1.25f);

    GameObject* bottom = Make("BottomRow", s, {0, 0, -0.1f});
    // Keeps the row 2.2 units above the bottom edge, whatever the view's height.
    bottom->AddComponent<MenuUIBottomElement>()->distanceInWorldPointsFromBottom = 2.2f;
    GameObject* music = RoundButton(bottom, "MusicButton", {-5.2f, 0, 0}, kTeal, "MusicIcon",
                                    [] { MainMenu::Instance()->PressMusic(); });
    // A child of the music button, so it moves and scales with it, and nearer the camera, so it
    // covers the icon. MainMenu gets the object to show or hide.
    GameObject* noMusic = Make("NoMusicSprite", music, {0, 0.16f, -0.2f});
    Sprite(noMusic, Art("NoMusicMark"));
    menu->noMusicSprite = noMusic;
    RoundButton(bottom, "RateButton", {5.2f, 0, 0}, kAmber, "StarIcon",
                [] { MainMenu::Instance()->RateGameButtonClicked(); });
    TextLabel* version = Label(Make("Version", bottom, {0, -0.9f, 0}), "v.", 0.55f, {1, 1, 1, 0.8f}, false);
    version->outlineColor = Color::Clear();
    menu->gameVersionText = version;
    Turnable(bottom, {-9.5f, 2.6f}, 1.2f);
}

void BuildCredits(NamesHolder* names) {
    GameObject* s = ScreenRoot("CreditsScreen");
    names->creditsScreen = s;
    auto* credits = s->AddComponent<CreditsPanel>();
    Background(s);
    Title(s, "credits");
    GameObject* body = Make("Body", s, {0, 3.2f, -0.1f});
    Turnable(body, {0, 3.5f});
    Label(Make("Game", body, {0, 2.2f, 0}), "Quorvex", 1.2f, kGold);
    TextLabel* made = TranslatedLabel(Make("Team", body, {0, 0.8f, 0}), "madeBy", 0.6f, Color::White(),
                                      TextController111::TextType::common);
    made->outlineColor = Color::Clear();
    made->fontStyle = 0;
    made->maxWidth = 14;
    // Copied into each callback and tested there, so a late tap on a removed screen does nothing.
    Ref<CreditsPanel> c(credits);
    // In portrait the four links form one column, each a button step below the last; the places
    // set further down turn them into two rows.
    GameObject* email = WideButton(body, "EmailButton", {0, -1.4f, 0}, kAmber, "email", [c] {
        if (c) c->EmailClicked();
    });
    GameObject* sound =
        WideButton(body, "SoundLibraryButton", {0, -1.4f - kMenuButtonSpacing, 0}, kTeal, "sound", [c] {
            if (c) c->SoundLibraryClicked();
        });
    GameObject* music =
        WideButton(body, "MusicLibraryButton", {0, -1.4f - 2 * kMenuButtonSpacing, 0}, kTeal, "music", [c] {
            if (c) c->MusicLibraryClicked();
        });
    GameObject* privacy = WideButton(body, "PrivacyPolicyButton", {0, -1.4f - 3 * kMenuButtonSpacing, 0},
                                     kBlue, "privacyPolicy", [c] {
                                         if (c) c->PrivacyPolicyClicked();
                                     });
    // Landscape: the four links two by two.
    Turnable(email, {-5.4f, -1.6f}, 1.15f);
    Turnable(sound, {5.4f, -1.6f}, 1.15f);
    Turnable(music, {-5.4f, -4.9f}, 1.15f);
    Turnable(privacy, {5.4f, -4.9f}, 1.15f);
    BackButton(s, [c] {
        if (c) c->BackButtonClicked();
    });
    // Said when a link could not be opened, with the address to type in by hand.
    GameObject* notice = Make("LinkNotOpened", s, {0, -8.6f, -0.3f});
    TextLabel* noticeText = Label(notice, "", 0.55f, kGold, false);
    noticeText->maxWidth = 14.5f;
    Turnable(notice, {0, -5.6f});
    // Hidden and empty until it is needed. The component gets only the label, so it has to reach
    // the object through it to show the notice.
    notice->SetActive(false);
    credits->linkNotOpenedText = noticeText;
}

// Adds the answers to the two question panels. Both use mirrored places, 3.1 to either side, and a
// scale of 0.72 so that the pair fits inside the panel.
void BuildPanels(NamesHolder* names) {
    GameObject* quit = QuestionPanel("QuitGamePanel", "quit", "quitGameQuestion");
    auto* q = quit->AddComponent<QuitGamePanel>();
    Ref<QuitGamePanel> qr(q);
    WideButton(
        quit, "OKButton", {-3.1f, -2.2f, -0.2f}, kRed, "ok",
        [qr] {
            if (qr) qr->OKClicked();
        },
        0.72f);
    WideButton(
        quit, "CancelButton", {3.1f, -2.2f, -0.2f}, kBlue, "cancel",
        [qr] {
            if (qr) qr->CancelClicked();
        },
        0.72f);
    names->battleScreenQuitGamePanel = quit;

    GameObject* rate = QuestionPanel("RateGamePanel", "rateGame", "rateGameQuestion");
    auto* r = rate->AddComponent<RateGamePanel>();
    Ref<RateGamePanel> rr(r);
    WideButton(
        rate, "YesButton", {-3.1f, -2.2f, -0.2f}, kPlayGreen, "yes",
        [rr] {
            if (rr) rr->RatePanelYesButton();
        },
        0.72f);
    WideButton(
        rate, "NoButton", {3.1f, -2.2f, -0.2f}, kBlue, "no",
        [rr] {
            if (rr) rr->RatePanelNoButton();
        },
        0.72f);
    names->rateGamePanel = rate;

    BuildPreferencesAndLanguagePanels(names);
}

}  // namespace

void BuildMenuScene() {
    // The one holder, whoever asked for it first.
    NamesHolder* names = NamesHolder::Instance();
    // Saved data is loaded before any screen is built, so the builders and the manager start with
    // it in place.
    GameData::Instance()->LoadOrCreateNewGameDataIfItWasNotLoaded();
    // The result is not used; the call is there to bring the sound object into being.
    SoundAndMusic::Instance();
    GameObject* camera = BuildCameraAndTransition(names);
    BuildMainMenu(names);
    BuildMenuDust(names);
    BuildCredits(names);
    BuildPanels(names);
    BuildGlobalMapScreen(names);
    BuildLevelSettingsAndContinueScreens(names);
    // Off until a level is made on it; the manager shows it.
    GameObject* battle = BuildBattleScreen(names, camera);
    battle->SetActive(false);
    // The battle's panels have their own holder and are switched off separately. The check covers
    // a holder that was not set.
    if (GameObject* panels = names->battleUIPanelsHolder.get()) panels->SetActive(false);
    BuildSandboxEditorScreens(names);
    // Added last, when the screens it manages have been built and recorded.
    GameObject::Create("MenuManager")->AddComponent<MenuManager>();
}

}  // namespace scene
