#pragma once
// Building blocks of the menu layouts: art, labels, buttons, titles and screen roots.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Camera/ScreenParameters.h"
#include "Menu/ManMenuAndButtons/MenuButton.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "Menu/MenuUI/MenuUIBottomElement.h"
#include "Menu/MenuUI/MenuUITopElement.h"
#include "NamesHolder.h"
#include "Text/TextController111.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace scene::widgets {

using namespace engine;

constexpr const char* kArt = "Textures/UI/Menu/";
// What a wide button's caption may take of its 8 units, the rounded ends left free.
constexpr float kWideButtonTextWidth = 6.9f;

// Flat palette of the menus.
constexpr Color kPlayGreen{0.36f, 0.74f, 0.30f, 1};
constexpr Color kAmber{0.95f, 0.66f, 0.20f, 1};
constexpr Color kBlue{0.26f, 0.58f, 0.86f, 1};
constexpr Color kTeal{0.20f, 0.66f, 0.66f, 1};
constexpr Color kRed{0.86f, 0.33f, 0.30f, 1};
constexpr Color kGold{0.96f, 0.77f, 0.26f, 1};
constexpr Color kInk{0.06f, 0.12f, 0.17f, 1};
constexpr Color kMenuBackground{0.09f, 0.20f, 0.28f, 1};

inline std::shared_ptr<const Sprite> Art(const std::string& name) {
    auto s = Assets::LoadSprite(std::string(kArt) + name);
    if (!s) Log::Write("WARNING! menu art \"" + std::string(kArt) + name + "\" is missing; drawn without it");
    return s;
}

// A plain white square for covers and dimmers, made once.
inline std::shared_ptr<const Sprite> WhiteSquare() {
    const std::string path = "Textures/UI/Menu/Generated/White";
    if (auto s = Assets::LoadSprite(path)) return s;
    Assets::RegisterTexture(path, Image(4, 4, {255, 255, 255, 255}), 4);
    return Assets::LoadSprite(path);
}

inline GameObject* Make(const std::string& name, GameObject* parent, Vec3 local) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(local);
    return g;
}

inline SpriteRenderer* Sprite(GameObject* g, std::shared_ptr<const engine::Sprite> s,
                              Color c = Color::White()) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = std::move(s);
    r->color = c;
    return r;
}

// emInWorldUnits: the height of one em. Sharp at the phone's pixel density.
inline TextLabel* Label(GameObject* g, const std::string& text, float emInWorldUnits,
                        Color color = Color::White(), bool bold = true) {
    auto* t = g->AddComponent<TextLabel>();
    t->text = text;
    t->fontSize = emInWorldUnits > 1.5f ? 128 : 64;
    t->characterSize = emInWorldUnits * 10 / static_cast<float>(t->fontSize);
    t->fontStyle = bold ? 1 : 0;
    t->color = color;
    t->outlineColor = kInk;
    t->outlineWidth = 0.07f;
    return t;
}

inline TextLabel* TranslatedLabel(
    GameObject* g, const std::string& textCode, float em, Color color = Color::White(),
    TextController111::TextType type = TextController111::TextType::allUpperCase) {
    TextLabel* t = Label(g, textCode, em, color);
    auto* c = g->AddComponent<TextController111>();
    c->thisTextMesh = t;
    c->textCode = textCode;
    c->textType = type;
    return t;
}

// Hands a pointer's press and release on its object to whoever laid it out (sliders, tap areas).
class PressHandle : public Behaviour {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    void OnPointerDown(const PointerEventData&) override {
        if (onDown) onDown();
    }
    void OnPointerUp(const PointerEventData&) override {
        if (onUp) onUp();
    }
};

// A backdrop as tall as the view, repeated side by side until it covers the view's width; every
// other copy is mirrored, so the hills run on across the joins on a wide screen. The copies take the
// tint of the middle one.
class BackdropRow : public Behaviour {
public:
    void Update() override { Fit(); }
    void OnEnable() override { Fit(); }

private:
    std::vector<Ref<SpriteRenderer>> copies_;  // right and left of the middle, nearest first
    void Fit() {
        auto* middle = gameObject()->GetComponent<SpriteRenderer>();
        if (!middle || !middle->sprite) return;
        const Vec2 size = middle->sprite->SizeInUnits();
        if (size.x <= 0 || size.y <= 0) return;
        const float halfH = ScreenParameters::CameraHalfHeight();
        const float halfW = halfH * engine::Screen::aspect();
        float s = 2 * halfH / size.y;
        // A hair wider than the art: grown to cover rather than joined by slivers of copies.
        if (const float across = 2 * halfW / size.x; across > s && across < s * 1.01f) s = across;
        transform().SetLocalScale({s, s, 1});
        // Copies each side of the middle one, in its own units.
        const int perSide =
            std::max(0, static_cast<int>(std::ceil((halfW / s - size.x / 2) / size.x - 1e-3f)));
        while (static_cast<int>(copies_.size()) < 2 * perSide) {
            const int i = static_cast<int>(copies_.size());
            const int step = i / 2 + 1;
            const float x = (i % 2 == 0 ? 1.f : -1.f) * static_cast<float>(step) * size.x;
            GameObject* g = GameObject::Create("BackdropCopy", gameObject());
            g->transform().SetLocalPosition({x, 0, 0});
            auto* r = g->AddComponent<SpriteRenderer>();
            r->sprite = middle->sprite;
            r->flipX = step % 2 == 1;
            copies_.emplace_back(r);
        }
        for (auto& c : copies_)
            if (SpriteRenderer* r = c.get()) r->color = middle->color;
    }
};

inline bool Landscape() {
    return ScreenParameters::Landscape();
}

// Moves and scales an element between its portrait place (where it was built) and its landscape
// place whenever the screen turns. On a safe-area element y is its distance from that edge; in
// landscape a bottom element's distance counts from the bottom of the safe area, since the gesture
// bar of a turned phone takes a larger share of the view. A landscape x may be counted from the left
// (-1) or right (+1) edge of the view, in the parent's units, for elements whose parent stands at the
// view's centre (it may be scaled: the element follows when it is).
class TurnablePlace : public Behaviour {
public:
    Vec2 portraitAt{}, landscapeAt{};
    float portraitScale = 1, landscapeScale = 1;
    int landscapeEdge = 0;
    std::function<void()> afterTurn;  // what must follow the element to its new place

    void Capture() {
        const Vec3 p = transform().localPosition();
        portraitAt = {p.x, p.y};
        if (auto* top = gameObject()->GetComponent<MenuUITopElement>())
            portraitAt.y = top->distanceInWorldPointsFromTop;
        if (auto* bottom = gameObject()->GetComponent<MenuUIBottomElement>())
            portraitAt.y = bottom->distanceInWorldPointsFromBottom;
        portraitScale = transform().localScale().x;
        captured_ = true;
    }
    // An element that is live while it is laid out waits for its first step, when its places are set.
    void OnEnable() override {
        if (captured_) Apply();
    }
    void Update() override {
        if (engine::Screen::width() != seenW_ || engine::Screen::height() != seenH_ ||
            engine::Screen::safeInsetBottom() != seenInset_ || engine::Screen::safeInsetTop() != seenTop_ ||
            ParentScale() != seenParentScale_)
            Apply();
    }

private:
    bool captured_ = false;
    int seenW_ = 0, seenH_ = 0;
    float seenInset_ = -1, seenTop_ = -1, seenParentScale_ = -1;
    float ParentScale() const {
        const Transform* parent = transform().parent();
        return parent ? parent->lossyScale().x : 1.f;
    }
    void Apply() {
        seenW_ = engine::Screen::width();
        seenH_ = engine::Screen::height();
        seenInset_ = engine::Screen::safeInsetBottom();
        seenTop_ = engine::Screen::safeInsetTop();
        seenParentScale_ = ParentScale();
        const bool wide = Landscape();
        const Vec2 at = wide ? landscapeAt : portraitAt;
        const float s = wide ? landscapeScale : portraitScale;
        Vec3 p = transform().localPosition();
        p.x = at.x;
        if (wide && landscapeEdge != 0 && seenParentScale_ > 0)
            p.x += static_cast<float>(landscapeEdge) *
                   ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder() /
                   seenParentScale_;
        if (auto* top = gameObject()->GetComponent<MenuUITopElement>()) {
            top->distanceInWorldPointsFromTop = at.y;
            top->PlaceElement();
            p.y = transform().localPosition().y;
        } else if (auto* bottom = gameObject()->GetComponent<MenuUIBottomElement>()) {
            bottom->distanceInWorldPointsFromBottom =
                at.y +
                (wide ? engine::Screen::safeInsetBottom() * ScreenParameters::numberOfWorldPointsInOnePixel()
                      : 0.f);
            bottom->PlaceElement();
            p.y = transform().localPosition().y;
        } else {
            p.y = at.y;
        }
        transform().SetLocalPosition(p);
        transform().SetLocalScale({s, s, transform().localScale().z});
        if (afterTurn) afterTurn();
    }
};

// Gives an element a landscape place; its portrait place is where it stands now.
inline TurnablePlace* Turnable(GameObject* g, Vec2 landscapeAt, float landscapeScale = 1) {
    auto* t = g->AddComponent<TurnablePlace>();
    t->Capture();
    t->landscapeAt = landscapeAt;
    t->landscapeScale = landscapeScale;
    return t;
}

// A battle panel centred where it stands, grown with the battle's HUD on a turned screen.
inline TurnablePlace* LargerWithTheBattleHud(GameObject* g) {
    const Vec3 at = g->transform().localPosition();
    TurnablePlace* place = Turnable(g, {at.x, at.y});
    place->afterTurn = [place] {
        if (!Landscape()) return;
        const float s = ScreenParameters::BattleHudScale();
        place->transform().SetLocalScale({s, s, place->transform().localScale().z});
    };
    return place;
}

// A full-screen background on a screen: the art, or the flat colour.
inline void Background(GameObject* screen) {
    GameObject* g = Make("Background", screen, {0, 0, 20});
    if (auto s = Art("Background")) {
        Sprite(g, s);
        g->AddComponent<BackdropRow>();
    } else {
        Sprite(g, WhiteSquare(), kMenuBackground);
        g->transform().SetLocalScale({300, 300, 1});
    }
}

// A wide button with a translated caption (or a fixed one when textCode is empty).
inline GameObject* WideButton(GameObject* parent, const std::string& name, Vec3 local, Color color,
                              const std::string& textCode, std::function<void()> onClick, float scale = 1,
                              const std::string& fixedText = "") {
    GameObject* b = Make(name, parent, local);
    Sprite(b, Art("Button"), color);
    b->transform().SetLocalScale({scale, scale, 1});
    b->AddComponent<BoxCollider2D>()->size = {8, 2.3f};
    b->AddComponent<MenuButton>()->onClick = std::move(onClick);
    GameObject* caption = Make("Text", b, {0, 0.12f, -0.1f});
    TextLabel* text =
        textCode.empty() ? Label(caption, fixedText, 0.85f) : TranslatedLabel(caption, textCode, 0.85f);
    // A long word in some language is drawn smaller rather than past the button's ends.
    text->maxWidth = kWideButtonTextWidth;
    return b;
}

inline GameObject* RoundButton(GameObject* parent, const std::string& name, Vec3 local, Color color,
                               const std::string& icon, std::function<void()> onClick) {
    GameObject* b = Make(name, parent, local);
    Sprite(b, Art("RoundButton"), color);
    b->AddComponent<CircleCollider2D>()->radius = 1.25f;
    b->AddComponent<MenuButton>()->onClick = std::move(onClick);
    Sprite(Make("Icon", b, {0, 0.16f, -0.1f}), Art(icon));
    return b;
}

inline void GoTo(NamesHolder::ObjectRef NamesHolder::*screen) {
    if (MenuManager* m = MenuManager::Instance()) m->SwitchScreenToThis(NamesHolder::Get(screen), true);
}

// A screen root, built switched off so that its labels read their texts when first shown.
inline GameObject* ScreenRoot(const std::string& name, Vec3 position = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name);
    g->SetActive(false);
    g->transform().SetLocalPosition(position);
    return g;
}

inline GameObject* Title(GameObject* screen, const std::string& textCode, const std::string& fixedText = "") {
    GameObject* holder = Make("Title", screen, {0, 0, -0.1f});
    holder->AddComponent<MenuUITopElement>()->distanceInWorldPointsFromTop = 2.6f;
    if (textCode.empty())
        Label(holder, fixedText, 1.5f, kGold);
    else
        TranslatedLabel(holder, textCode, 1.5f, kGold);
    return holder;
}

inline GameObject* BackButton(GameObject* screen, std::function<void()> onClick) {
    GameObject* holder = Make("BackButtonHolder", screen, {0, 0, 0});
    holder->AddComponent<MenuUIBottomElement>()->distanceInWorldPointsFromBottom = 2.4f;
    Turnable(holder, {0, 2.6f}, 1.1f);
    return WideButton(holder, "BackButton", {0, 0, 0}, kBlue, "back", std::move(onClick));
}

}  // namespace scene::widgets
