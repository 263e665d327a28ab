#include "PreferencesLayout.h"

#include <array>
#include <string>

#include "Menu/LanguageScreen/LanguagePanel.h"
#include "Menu/LanguageScreen/languageButton.h"
#include "Menu/MenuUI/PreferencesPanel.h"
#include "MenuLayout.h"
#include "MenuWidgets.h"

using namespace engine;

namespace scene {
namespace {

using namespace widgets;

// The preferences open over a battle too, whose panels hang from the camera 100 in front of the
// field and reach 60 further: in front of them all, behind the black of a screen change.
constexpr float kPreferencesZ = -180;

// Over another screen: the background just behind the panel's own things, in front of the screen
// below, and taps that miss the panel's buttons stop here.
void PanelBackground(GameObject* panel) {
    Background(panel);
    for (int i = 0; i < panel->transform().childCount(); ++i) {
        GameObject* g = panel->transform().GetChild(i)->gameObject();
        if (g->name() == "Background") g->transform().SetLocalPosition({0, 0, 1});
    }
    GameObject* g = Make("TapBlocker", panel, {0, 0, 0.5f});
    g->AddComponent<BoxCollider2D>()->size = {300, 300};
}

// A track from -6 to +6 with its knob; the knob and the track both take the press.
GameObject* Slider(GameObject* parent, const std::string& name, float y, const std::string& captionCode,
                   TextLabel** percentText, std::function<void()> onDown, std::function<void()> onUp) {
    GameObject* row = Make(name + "Row", parent, {0, y, 0});
    GameObject* caption = Make("Caption", row, {-3.6f, 1.3f, -0.1f});
    TranslatedLabel(caption, captionCode, 0.75f);
    *percentText = Label(Make("Percent", row, {4.6f, 1.3f, -0.1f}), "0%", 0.75f, kGold);

    GameObject* track = Make(name + "Track", row, {0, 0, 0});
    Sprite(track, WhiteSquare(), {1, 1, 1, 0.35f});
    track->transform().SetLocalScale({12, 0.25f, 1});
    GameObject* hit = Make(name + "TrackArea", row, {0, 0, -0.05f});
    hit->AddComponent<BoxCollider2D>()->size = {13.4f, 1.6f};
    auto* h = hit->AddComponent<PressHandle>();
    h->onDown = onDown;
    h->onUp = onUp;

    GameObject* knob = Make(name, row, {0, 0, -0.2f});
    Sprite(knob, Art("RoundButton"), kTeal)->gameObject()->transform().SetLocalScale({0.55f, 0.55f, 1});
    knob->AddComponent<CircleCollider2D>()->radius = 1.25f;
    auto* k = knob->AddComponent<PressHandle>();
    k->onDown = std::move(onDown);
    k->onUp = std::move(onUp);
    return knob;
}

// A round button with a drawn screen shape: tall, wide with a notch on the turned side, or both.
GameObject* OrientationButton(GameObject* parent, const std::string& name, float x, Vec2 shape, float notchX,
                              std::function<void()> onClick) {
    GameObject* b = Make(name, parent, {x, 0, 0});
    Sprite(b, Art("RoundButton"), kBlue);
    b->AddComponent<CircleCollider2D>()->radius = 1.25f;
    b->AddComponent<MenuButton>()->onClick = std::move(onClick);
    // In front of the marker, which sits just before the button.
    GameObject* icon = Make("Icon", b, {0, 0.16f, -0.2f});
    Sprite(icon, WhiteSquare());
    icon->transform().SetLocalScale({shape.x, shape.y, 1});
    if (notchX != 0)
        Sprite(Make("Notch", b, {notchX, 0.16f, -0.3f}), WhiteSquare(), kInk)
            ->gameObject()
            ->transform()
            .SetLocalScale({0.12f, 0.3f, 1});
    return b;
}

struct LanguageEntry {
    int id;
    const char* key;
};
constexpr std::array<LanguageEntry, 16> kLanguages{{{2, "languageEnglish"},
                                                    {3, "languageRussian"},
                                                    {4, "languageFrench"},
                                                    {5, "languageGerman"},
                                                    {6, "languagePortuguese"},
                                                    {7, "languageItalian"},
                                                    {8, "languageSpanish"},
                                                    {9, "languagePolish"},
                                                    {11, "languageKorean"},
                                                    {12, "languageJapanese"},
                                                    {13, "languageChineseSimplified"},
                                                    {14, "languageChineseTraditional"},
                                                    {15, "languageDutch"},
                                                    {16, "languageSwedish"},
                                                    {17, "languageTurkish"},
                                                    {18, "languageUkrainian"}}};

GameObject* BuildLanguagePanel() {
    GameObject* p = ScreenRoot("LanguagePanel", {0, 0, kPreferencesZ - 2});
    auto* panel = p->AddComponent<LanguagePanel>();
    PanelBackground(p);
    Title(p, "language");
    GameObject* list = Make("Languages", p, {0, 0.8f, -0.1f});
    panel->arrayOfTexts.resize(17);
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        const LanguageEntry& e = kLanguages[i];
        float x = i % 2 == 0 ? -3.3f : 3.3f;
        float y = 7.0f - static_cast<float>(i / 2) * 2.0f;
        GameObject* b = Make(std::string("LanguageButton") + std::to_string(e.id), list, {x, y, 0});
        b->AddComponent<BoxCollider2D>()->size = {6.2f, 1.7f};
        auto* lb = b->AddComponent<languageButton>();
        lb->thisButtonLanguageID = e.id;
        Ref<languageButton> lr(lb);
        b->AddComponent<MenuButton>()->onClick = [lr] {
            if (lr) lr->ClickOnThisButton();
        };
        GameObject* text = Make("Text", b, {0, 0.08f, -0.1f});
        TextLabel* name =
            TranslatedLabel(text, e.key, 0.7f, Color::White(), TextController111::TextType::common);
        name->maxWidth = 5.8f;
        // Each language's own name, as that language writes it, whatever the language in use.
        text->GetComponent<TextController111>()->languageIDOfText = e.id;
        panel->arrayOfTexts[e.id - 2] = text;
        // Landscape: four columns of four, larger.
        const float column = static_cast<float>(i % 4) - 1.5f;
        const float row = static_cast<float>(i / 4);
        Turnable(b, {column * 7.5f, 4.6f - row * 2.7f}, 1.15f);
    }
    GameObject* mark = Make("SelectionSprite", list, {0, 0, 0});
    Sprite(mark, Art("Button"), kGold)->gameObject()->transform().SetLocalScale({0.8f, 0.8f, 1});
    panel->selectionSprite = mark;
    Ref<LanguagePanel> lp(panel);
    // The mark follows its language's button when the screen turns.
    Turnable(mark, {0, 0}, 0.92f)->afterTurn = [lp] {
        if (lp) lp->RefreshPanel();
    };
    BackButton(p, [lp] {
        if (lp) lp->BackButonClicked();
    });
    return p;
}

}  // namespace

void BuildPreferencesAndLanguagePanels(NamesHolder* names) {
    // A panel over the main menu or a battle, so it is not one of the manager's screens.
    GameObject* s = ScreenRoot("PreferencesPanel", {0, 0, kPreferencesZ});
    auto* prefs = s->AddComponent<PreferencesPanel>();
    Ref<PreferencesPanel> pr(prefs);
    PanelBackground(s);
    Title(s, "preferences");
    GameObject* body = Make("Body", s, {0, 2.0f, -0.1f});
    prefs->soundSlider = Slider(
        body, "SoundSlider", 5.0f, "sound", &prefs->soundPercentTextObject,
        [pr] {
            if (pr) pr->PreferencesSoundSliderClicked();
        },
        [pr] {
            if (pr) pr->PreferencesSoundSliderUnClicked();
        });
    prefs->musicSlider = Slider(
        body, "MusicSlider", 1.6f, "music", &prefs->musicPercentTextObject,
        [pr] {
            if (pr) pr->PreferencesMusicSliderClicked();
        },
        [pr] {
            if (pr) pr->PreferencesMusicSliderUnClicked();
        });

    // Landscape: the sliders on the left, the screen and the language on the right.
    Turnable(body, {0, 0.4f});
    for (GameObject* knob : {prefs->soundSlider.get(), prefs->musicSlider.get()})
        Turnable(knob->transform().parent()->gameObject(),
                 {-10.f, knob == prefs->soundSlider.get() ? 3.6f : -1.6f}, 1.2f);

    GameObject* orient = Make("Orientation", body, {0, -2.6f, 0});
    TranslatedLabel(Make("Caption", orient, {0, 1.9f, -0.1f}), "orientation", 0.75f);
    prefs->portraitOrientation =
        OrientationButton(orient, "PortraitOrientation", -5.1f, {0.7f, 1.2f}, 0, [pr] {
            if (pr) pr->ClickOnPortraitOrientation();
        });
    prefs->landscapeOrientationLeft =
        OrientationButton(orient, "LandscapeOrientationLeft", -1.7f, {1.2f, 0.7f}, -0.45f, [pr] {
            if (pr) pr->ClickOnLandscapeOrientationLeft();
        });
    prefs->landscapeOrientationRight =
        OrientationButton(orient, "LandscapeOrientationRight", 1.7f, {1.2f, 0.7f}, 0.45f, [pr] {
            if (pr) pr->ClickOnLandscapeOrientationRight();
        });
    prefs->freeOrientation = OrientationButton(orient, "FreeOrientation", 5.1f, {0.95f, 0.95f}, 0, [pr] {
        if (pr) pr->ClickOnAutoOrientation();
    });
    GameObject* marker = Make("OrientationBackground", orient, {0, 0, 0});
    Sprite(marker, Art("RoundButton"), kGold)->gameObject()->transform().SetLocalScale({1.15f, 1.15f, 1});
    prefs->orientationBackground = marker;
    // The marker is placed on its button in the world; it follows the row when the screen turns.
    Turnable(orient, {10.f, 3.0f}, 1.2f)->afterTurn = [pr] {
        if (pr) pr->ShowSelectedScreenOrienation();
    };

    GameObject* language = WideButton(body, "LanguageButton", {0, -6.2f, 0}, kTeal, "language", [pr] {
        if (pr) pr->LanguageButtonPressed();
    });
    Turnable(language, {10.f, -1.8f}, 1.2f);
    BackButton(s, [pr] {
        if (pr) pr->LeavePreferences();
    });
    names->preferencesPanel = s;

    GameObject* languages = BuildLanguagePanel();
    names->languagesPanel = languages;
}

}  // namespace scene
