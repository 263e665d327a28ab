#include "UnitControlPanelLayout.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Animations/DisableAfterTimer.h"
#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Camera/ScreenParameters.h"
#include "MenuWidgets.h"
#include "NamesHolder.h"
#include "ZPositions.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace scene {
namespace {

using widgets::Make;
using widgets::TurnablePlace;

// The landscape row, in the content's units: its half width, its middle line and its buttons' line;
// the buttons sit this much further right than in portrait, past the unit's texts.
constexpr float kLandscapeHalfWidth = 15;
constexpr float kLandscapeRowY = 2.0f;
constexpr float kLandscapeButtonY = 2.35f;
constexpr float kLandscapeActionsShift = 4.3f;

std::shared_ptr<const engine::Sprite> Art(const std::string& name) {
    auto s = Assets::LoadSprite("Textures/UI/Battle/" + name);
    if (!s)
        Log::Write("WARNING! battle art \"Textures/UI/Battle/" + name + "\" is missing; drawn without it");
    return s;
}

// The panel's origin is placed 3.22 above the bottom of the screen; its content sits on the bottom
// of the safe area and follows it when the screen changes (the panel is drawn larger in landscape).
class StayOnTheSafeBottom : public Behaviour {
public:
    void OnEnable() override { Place(); }
    void Update() override {
        if (Screen::width() != w_ || Screen::height() != h_ || Screen::safeInsetBottom() != inset_ ||
            ParentScale() != scale_)
            Place();
    }

private:
    float ParentScale() const {
        const Transform* parent = transform().parent();
        const float s = parent ? parent->lossyScale().x : 1.f;
        return s > 0 ? s : 1.f;
    }
    void Place() {
        w_ = Screen::width(), h_ = Screen::height(), inset_ = Screen::safeInsetBottom();
        scale_ = ParentScale();
        const float inset = h_ > 0 ? inset_ * ScreenParameters::numberOfWorldPointsInOnePixel() : 0;
        Vec3 p = transform().localPosition();
        p.y = (-3.22f + inset) / scale_;
        transform().SetLocalPosition(p);
    }
    int w_ = 0, h_ = 0;
    float inset_ = -1, scale_ = 1;
};

// Shrinks a label that is wider than its room (long translations), never grows it.
class FitLabelToWidth : public Behaviour {
public:
    TextLabel* label = nullptr;
    float maxWidth = 1;
    void Update() override { Fit(); }
    void OnEnable() override { Fit(); }

private:
    void Fit() {
        if (!label) return;
        const float w = label->LocalSize().x;
        const float s = w > maxWidth ? maxWidth / w : 1.f;
        transform().SetLocalScale({s, s, 1});
    }
};

TextLabel* FittedLabel(GameObject* g, const std::string& text, float em, float maxWidth,
                       Color color = Color::White(), TextAnchor anchor = TextAnchor::MiddleCenter) {
    TextLabel* t = widgets::Label(g, text, em, color);
    t->anchor = anchor;
    t->alignment = anchor == TextAnchor::MiddleLeft ? TextAlignment::Left : TextAlignment::Center;
    auto* fit = g->AddComponent<FitLabelToWidth>();
    fit->label = t;
    fit->maxWidth = maxWidth;
    return t;
}

struct Button {
    GameObject* object = nullptr;
    SpriteRenderer* face = nullptr;
};

// A square button of `size` world units with an icon, calling the panel when clicked.
Button SquareButton(GameObject* parent, const std::string& name, Vec3 local, float size,
                    const std::string& icon, std::function<void()> onClick) {
    Button b;
    b.object = Make(name, parent, local);
    b.face = widgets::Sprite(b.object, Art("UnitControlButton"));
    b.object->transform().SetLocalScale({size / 2, size / 2, 1});
    b.object->AddComponent<BoxCollider2D>()->size = {2.f, 2.f};
    b.object->AddComponent<MenuButton>()->onClick = std::move(onClick);
    if (!icon.empty()) widgets::Sprite(Make("Icon", b.object, {0, 0.06f, -0.1f}), Art(icon));
    return b;
}

// Landscape: the panel is one row along the bottom, the unit on the left, its buttons to the right; it
// takes the place of the building panel, which is as low. The panel follows the battle's layout.
TurnablePlace* Wide(GameObject* g, Vec2 at) {
    return widgets::Turnable(g, at, g->transform().localScale().x);
}

// A label's room in landscape, where the texts stand beside the buttons rather than above them.
void NarrowerInLandscape(TurnablePlace* place, float width) {
    auto* fit = place->gameObject()->GetComponent<FitLabelToWidth>();
    if (!fit) return;
    const float portrait = fit->maxWidth;
    place->afterTurn = [fit, portrait, width] { fit->maxWidth = widgets::Landscape() ? width : portrait; };
}

// A caption under a button, translated and shrunk to the button's room.
void Caption(GameObject* parent, const std::string& textCode, Vec3 local, float maxWidth) {
    GameObject* g = Make(std::string("Caption_") + textCode, parent, local);
    TextLabel* t = FittedLabel(g, textCode, 0.4f, maxWidth);
    auto* c = g->AddComponent<TextController111>();
    c->thisTextMesh = t;
    c->textCode = textCode;
    c->textType = TextController111::TextType::allUpperCase;
}

}  // namespace

GameObject* BuildUnitControlPanel(NamesHolder* names) {
    GameObject* holder = names->battleUIPanelsHolder.get();
    GameObject* root = GameObject::Create("UnitControlPanel", holder);
    root->SetActive(false);
    root->transform().SetLocalPosition(
        {0, 3.22f - ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints(),
         ZPositions::bottomPanelZ - 5});
    auto* panel = root->AddComponent<UnitControlPanel>();
    names->battleScreenUnitContolPanel = root;
    names->battleScreenUnitContolPanelScript = panel;
    const Ref<UnitControlPanel> p(panel);
    auto call = [p](void (UnitControlPanel::*method)()) {
        return [p, method] {
            if (UnitControlPanel* q = p.get()) (q->*method)();
        };
    };

    GameObject* content = Make("Content", root, {0, -3.22f, 0});
    content->AddComponent<StayOnTheSafeBottom>();

    // Background; its tap area keeps taps on the panel off the field.
    GameObject* background = Make("Background", content, {0, 3.1f, 0.5f});
    SpriteRenderer* backgroundArt = widgets::Sprite(background, Art("UnitControlPanel"));
    panel->listofbackgroundSpriteRenderers.push_back(backgroundArt);
    auto* backgroundTaps = background->AddComponent<BoxCollider2D>();
    backgroundTaps->size = {15.6f, 6.1f};
    {
        TurnablePlace* place = Wide(background, {0, kLandscapeRowY});
        const Ref<SpriteRenderer> art(backgroundArt);
        auto portrait = backgroundArt->sprite;
        auto wide = Art("UnitControlPanelWide");
        place->afterTurn = [art, portrait, wide, backgroundTaps] {
            const bool landscape = widgets::Landscape() && wide;
            if (SpriteRenderer* r = art.get()) r->sprite = landscape ? wide : portrait;
            backgroundTaps->size = landscape ? Vec2{2 * kLandscapeHalfWidth, 3.9f} : Vec2{15.6f, 6.1f};
        };
    }

    // The unit: picture, name, state, group.
    GameObject* frame = Make("PictureFrame", content, {-6.3f, 4.7f, 0});
    panel->listOfButtonSpritesThatShouldBeColored.push_back(widgets::Sprite(frame, Art("UnitPictureFrame")));
    Wide(frame, {-kLandscapeHalfWidth + 1.65f, kLandscapeRowY});
    GameObject* picture = Make("UnitPicture", frame, {0, 0, -0.1f});
    panel->unitPicture = widgets::Sprite(picture, nullptr);
    panel->nameText = FittedLabel(Make("Name", content, {-4.75f, 5.5f, -0.1f}), "", 0.62f, 10.4f,
                                  Color::White(), TextAnchor::MiddleLeft);
    panel->listOfTextsThatShouldBeColoured.push_back(panel->nameText);
    panel->unitStatusText = FittedLabel(Make("Status", content, {-4.75f, 4.75f, -0.1f}), "", 0.46f, 10.4f,
                                        Color::White(), TextAnchor::MiddleLeft);
    panel->unitsUnderControlText = FittedLabel(Make("Group", content, {-4.75f, 4.0f, -0.1f}), "", 0.46f, 12.f,
                                               Color::White(), TextAnchor::MiddleLeft);
    const float textsX = -kLandscapeHalfWidth + 3.2f;
    NarrowerInLandscape(Wide(panel->nameText->gameObject(), {textsX, kLandscapeRowY + 0.8f}), 8.4f);
    NarrowerInLandscape(Wide(panel->unitStatusText->gameObject(), {textsX, kLandscapeRowY}), 8.4f);
    NarrowerInLandscape(Wide(panel->unitsUnderControlText->gameObject(), {textsX, kLandscapeRowY - 0.8f}),
                        8.4f);

    Button close = SquareButton(content, "CloseButton", {6.75f, 5.2f, -0.2f}, 1.5f, "CloseIcon",
                                call(&UnitControlPanel::ClickClose));
    panel->listOfButtonSpritesThatShouldBeColored.push_back(close.face);
    Wide(close.object, {kLandscapeHalfWidth - 1.15f, kLandscapeButtonY - 0.15f});

    // The group and the explosions.
    constexpr float row = 2.45f, captionY = 0.9f, size = 2.f, room = 2.15f;
    struct Action {
        const char* name;
        float x;
        const char* icon;
        const char* caption;
        void (UnitControlPanel::*method)();
    };
    const Action actions[] = {
        {"AddUnitsButton", -6.3f, "FollowIcon", "addUnitsToCommand",
         &UnitControlPanel::ClickAddMoreUnitsUnderCommand},
        {"RemoveUnitsButton", -4.05f, "UnfollowIcon", "removeUnitsFromCommand",
         &UnitControlPanel::ClickRemoveUnitsFromCommand},
        {"ExplodeButton", -1.8f, "ExplodeIcon", "explode", &UnitControlPanel::ClickExplodeUnit},
        {"ExplodeAllButton", 0.45f, "ExplodeAllIcon", "explodeAll", &UnitControlPanel::ClickExplodeAllUnits},
    };
    for (const Action& a : actions) {
        // Each button and its caption share a holder, so the explode-all pair shows and hides as one.
        GameObject* slot = Make(std::string(a.name) + "Holder", content, {a.x, 0, -0.2f});
        Wide(slot, {a.x + kLandscapeActionsShift, kLandscapeButtonY - row});
        Button b = SquareButton(slot, a.name, {0, row, 0}, size, a.icon, call(a.method));
        panel->listOfButtonSpritesThatShouldBeColored.push_back(b.face);
        Caption(slot, a.caption, {0, captionY, -0.1f}, room);
        if (a.method == &UnitControlPanel::ClickExplodeAllUnits) panel->destroyAllButton = slot;
        if (a.method == &UnitControlPanel::ClickRemoveUnitsFromCommand) {
            // The dim cover while there is nobody to release; it takes the taps too.
            GameObject* cover = Make("Cover", b.object, {0, 0, -0.3f});
            widgets::Sprite(cover, Art("UnitControlButton"), {0.05f, 0.05f, 0.05f, 0.6f});
            cover->AddComponent<BoxCollider2D>()->size = {2.f, 2.f};
            panel->removeUnitsUnderControlButtonForeground = cover;
        }
    }

    // The promotion pickups: as many buttons as kinds the player holds, each with its count.
    void (UnitControlPanel::*promotions[])() = {
        &UnitControlPanel::ClickUpgradeResource0, &UnitControlPanel::ClickUpgradeResource1,
        &UnitControlPanel::ClickUpgradeResource2, &UnitControlPanel::ClickUpgradeResource3,
        &UnitControlPanel::ClickUpgradeResource4};
    for (int i = 0; i < UnitControlPanel::numberOfUpgradeResourceButtons; ++i) {
        // Three pickup kinds exist, so the last two slots never show.
        const float x = 2.9f + 1.95f * static_cast<float>(i);
        Button b = SquareButton(content, "PromotionButton" + std::to_string(i), {x, row, -0.2f}, 1.8f, "",
                                call(promotions[i]));
        Wide(b.object, {x + kLandscapeActionsShift, kLandscapeButtonY});
        b.object->SetActive(false);
        panel->listOfButtonSpritesThatShouldBeColored.push_back(b.face);
        GameObject* pickup = Make("Pickup", b.object, {0, 0.1f, -0.1f});
        pickup->transform().SetLocalScale({2.f, 2.f, 1});
        panel->arrayOfUpgradeResourceSprites[static_cast<std::size_t>(i)] = widgets::Sprite(pickup, nullptr);
        GameObject* count = Make("Count", b.object, {0.62f, -0.6f, -0.2f});
        panel->arrayOfUpgradeResourceCounts[static_cast<std::size_t>(i)] = widgets::Label(count, "", 0.6f);
        GameObject* tick = Make("Tick", b.object, {0.66f, 0.66f, -0.2f});
        widgets::Sprite(tick, Art("TickSign"));
        tick->SetActive(false);
        panel->arrayOfUpgradeResourceButtons[static_cast<std::size_t>(i)] = b.object;
        panel->arrayOfSpriteObjectOKSignesThatShowThatItIsAlreadyUsed[static_cast<std::size_t>(i)] = tick;
    }

    // The notice when adding found nobody: flickers above the panel and hides itself.
    GameObject* notice = Make("NoUnitsWereFound", content, {0, 6.8f, -0.3f});
    Wide(notice, {0, 4.7f});
    {
        TextLabel* t = FittedLabel(notice, "noUnitsWereFound", 0.5f, 15.f, widgets::kAmber);
        auto* c = notice->AddComponent<TextController111>();
        c->thisTextMesh = t;
        c->textCode = "noUnitsWereFound";
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "TextFlicker";
        clip->length = 0.6f;
        clip->loop = true;
        clip->Key("", AnimatedProperty::ColorA, 0, 1).Key("", AnimatedProperty::ColorA, 0.3f, 0.35f);
        clip->Key("", AnimatedProperty::ColorA, 0.6f, 1);
        notice->AddComponent<Animation>()->AddClip(clip);
        notice->AddComponent<DisableAfterTimer>()->timeToStop = 2.5f;
        notice->SetActive(false);
    }
    panel->noUnitsWereFoundText = notice;
    return root;
}

}  // namespace scene
