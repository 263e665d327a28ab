#pragma once
// Pieces of the battle's modal panels (upgrades, mutations, the power choice): a dimmer that takes the
// taps meant for the field behind, rounded boxes in flat colours, and a holder that keeps a panel
// inside the safe area whatever the screen's shape.
#include <algorithm>
#include <memory>
#include <string>

#include "Battle/Menu/UpgradePanelTexts.h"
#include "Camera/ScreenParameters.h"
#include "MenuWidgets.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace scene::pieces {

using namespace engine;
using Role = panel_texts::FactionTints::Role;

inline std::shared_ptr<const engine::Sprite> BattleArt(const std::string& name) {
    auto s = Assets::LoadSprite("Textures/UI/Battle/" + name);
    if (!s)
        Log::Write("WARNING! battle art \"Textures/UI/Battle/" + name + "\" is missing; drawn without it");
    return s;
}

// Paints its sprite in the colour of another each frame: the pieces of one rounded box follow the
// piece the game colours.
class CopyColorFrom : public Behaviour {
public:
    Ref<SpriteRenderer> source;
    void Update() override { Copy(); }
    void Copy() {
        auto* own = gameObject()->GetComponent<SpriteRenderer>();
        if (SpriteRenderer* s = source.get(); s && own) own->color = s->color;
    }

protected:
    void OnEnable() override { Copy(); }
};

// A w x h box with round corners of radius r, from two crossed rectangles and four discs, so corners
// stay round at any size. The returned renderer is the one to colour; the others follow it.
inline SpriteRenderer* RoundedBox(GameObject* parent, const std::string& name, Vec3 local, float w, float h,
                                  float r, Color color) {
    GameObject* box = widgets::Make(name, parent, local);
    auto square = widgets::WhiteSquare();
    GameObject* wide = widgets::Make("Wide", box, {0, 0, 0});
    wide->transform().SetLocalScale({w, h - 2 * r, 1});
    SpriteRenderer* leader = widgets::Sprite(wide, square, color);
    auto follow = [&](GameObject* g, std::shared_ptr<const engine::Sprite> s) {
        widgets::Sprite(g, std::move(s), color);
        g->AddComponent<CopyColorFrom>()->source = leader;
    };
    GameObject* tall = widgets::Make("Tall", box, {0, 0, 0});
    tall->transform().SetLocalScale({w - 2 * r, h, 1});
    follow(tall, square);
    auto disc = BattleArt("Circle");
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            // Behind the rectangles, so only the outer quarter of each disc shows its soft edge.
            GameObject* corner = widgets::Make("Corner", box, {sx * (w / 2 - r), sy * (h / 2 - r), 0.001f});
            corner->transform().SetLocalScale({2 * r, 2 * r, 1});
            follow(corner, disc);
        }
    return leader;
}

// Darkens the battle behind a modal panel and swallows the taps that would reach the field.
inline GameObject* Dimmer(GameObject* parent, float alpha = 0.6f) {
    GameObject* g = widgets::Make("Dimmer", parent, {0, 0, 1});
    GameObject* cover = widgets::Make("Cover", g, {0, 0, 0});
    cover->transform().SetLocalScale({400, 400, 1});
    widgets::Sprite(cover, widgets::WhiteSquare(), {0, 0, 0, alpha});
    g->AddComponent<BoxCollider2D>()->size = {400, 400};
    return g;
}

// Keeps a panel of the design size centred in the safe area, scaled down where it would not fit; on
// a turned screen it grows with the rest of the battle's HUD where it has the room.
class FitInSafeArea : public Behaviour {
public:
    Vec2 designSize{16, 24};
    float margin = 0.3f;
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void Fit() {
        const float halfH = ScreenParameters::CameraHalfHeight();
        const float halfW = halfH * Screen::aspect();
        const float perPixel = ScreenParameters::numberOfWorldPointsInOnePixel();
        const float top = halfH - Screen::safeInsetTop() * perPixel;
        const float bottom = -halfH + Screen::safeInsetBottom() * perPixel;
        const float s =
            std::min({ScreenParameters::BattleHudScale(), (top - bottom - 2 * margin) / designSize.y,
                      (2 * halfW - 2 * margin) / designSize.x});
        const Vec3 p = transform().localPosition();
        transform().SetLocalPosition({0, (top + bottom) / 2, p.z});
        transform().SetLocalScale({s, s, 1});
    }
};

inline TextLabel* Text(GameObject* parent, const std::string& name, Vec3 local, float em,
                       TextAnchor anchor = TextAnchor::MiddleCenter, Color color = Color::White()) {
    GameObject* g = widgets::Make(name, parent, local);
    TextLabel* t = widgets::Label(g, "", em, color);
    t->anchor = anchor;
    t->alignment = anchor == TextAnchor::MiddleLeft || anchor == TextAnchor::UpperLeft
                       ? TextAlignment::Left
                       : TextAlignment::Center;
    return t;
}

// A short grow-and-shrink to peak, in real time (the panels that play it are paused).
inline std::shared_ptr<const AnimationClip> PopClip(const char* name, float peak, float seconds = 0.3f) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = seconds;
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        c->Key("", p, 0, 1).Key("", p, seconds * 0.4f, peak).Key("", p, seconds, 1);
    return c;
}

// A small button of the Menu's art with a translated caption (or a fixed one), its own tap area.
inline GameObject* SmallButton(GameObject* parent, const std::string& name, Vec3 local, Vec2 size,
                               Color color, const std::string& textCode, std::function<void()> onClick,
                               SpriteRenderer** background = nullptr) {
    GameObject* b = widgets::Make(name, parent, local);
    GameObject* art = widgets::Make("Art", b, {0, 0, 0});
    art->transform().SetLocalScale({size.x / 8.f, size.y / 2.3f, 1});
    SpriteRenderer* bg = widgets::Sprite(art, widgets::Art("Button"), color);
    if (background) *background = bg;
    b->AddComponent<BoxCollider2D>()->size = size;
    b->AddComponent<MenuButton>()->onClick = std::move(onClick);
    if (!textCode.empty()) {
        GameObject* caption = widgets::Make("Text", b, {0, size.y * 0.05f, -0.05f});
        widgets::TranslatedLabel(caption, textCode, std::min(0.6f, size.y * 0.42f));
    }
    return b;
}

}  // namespace scene::pieces
