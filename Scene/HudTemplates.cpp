/*
 * Registers builder functions for the small battle overlays: damage and reward texts, selection
 * brackets, progress bar, base sign, name panels and click waypoint. A builder creates a root with
 * the overlay's script, adds child objects, and stores their renderers, labels or transforms in
 * the script's fields, which the script then drives. Parts that move, turn or scale separately get
 * their own objects. Clips find their targets by child name, so those names must match.
 */
#include "HudTemplates.h"

#include <memory>
#include <string>

#include "Battle/UI/BuildingBuiltProgressBar/BuildOrRepairProgressBar.h"
#include "Battle/UI/ClickWaypoint.h"
#include "Battle/UI/DamageText2.h"
#include "Battle/UI/ItemNameAndHealthPanel.h"
#include "Battle/UI/ResourceRewardText.h"
#include "Battle/UI/SelectionBrackets.h"
#include "Battle/UI/SignsToObjects/SignToBase.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;
using P = PrefabsAndTextures::Paths;

namespace scene {
namespace {

constexpr Color kInk{0.06f, 0.12f, 0.17f, 1};

// Missing art is logged and returned as null, and the builders still go on, leaving that renderer
// without a picture.
std::shared_ptr<const Sprite> BattleArt(const std::string& name) {
    auto s = Assets::LoadSprite("Textures/UI/Battle/" + name);
    if (!s)
        Log::Write("WARNING! battle art \"Textures/UI/Battle/" + name + "\" is missing; drawn without it");
    return s;
}

// The position is local to the parent, so a smaller z means nearer within the same overlay.
GameObject* Child(const char* name, GameObject* parent, Vec3 local = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(local);
    return g;
}

// Shared style for the overlay labels: centred, with a dark outline. Callers change the anchor
// afterwards where they need another.
TextLabel* Text(GameObject* g, float em, Color color = Color::White()) {
    auto* t = g->AddComponent<TextLabel>();
    t->fontSize = 64;
    // Dividing by the font size keeps the text's height tied to em alone: 0.55 gives about 0.086,
    // and 64 times that is 5.5. A new font size must be changed in both lines.
    t->characterSize = em * 10 / 64.f;
    t->fontStyle = 1;
    t->color = color;
    t->outlineColor = kInk;
    t->outlineWidth = 0.08f;
    t->anchor = TextAnchor::MiddleCenter;
    return t;
}

// The target starts at 0.4 of its size, overshoots to 1.25 at 30 percent of the time and settles
// at 1. For 0.3 seconds the peak comes at 0.09.
std::shared_ptr<const AnimationClip> PopClip(const char* name, const std::string& target, float seconds) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = seconds;
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        c->Key(target, p, 0, 0.4f).Key(target, p, seconds * 0.3f, 1.25f).Key(target, p, seconds, 1);
    return c;
}

GameObject* BuildDamageText(GameObject* parent) {
    GameObject* root = GameObject::Create("DamageText", parent);
    auto* d = root->AddComponent<DamageText2>();
    GameObject* text = Child("Text", root);
    d->textObject = Text(text, 0.55f);
    d->textObjectTransform = &text->transform();
    // The animation sits on the root but scales the child called "Text", so the root's own scale
    // is left alone.
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(PopClip("DamageText", "Text", 0.3f));
    d->textObjectAnimation = anim;
    return root;
}

GameObject* BuildRewardText(GameObject* parent) {
    GameObject* root = GameObject::Create("ResourceRewardText", parent);
    auto* r = root->AddComponent<ResourceRewardText>();
    // Icon and text share a holder, so the script can move them as one without touching the root.
    GameObject* holder = Child("Holder", root);
    r->spriteAndTextObjectHolderTransform = &holder->transform();
    GameObject* icon = Child("Icon", holder, {-0.45f, 0, 0});
    icon->transform().SetLocalScale({0.6f, 0.6f, 1});
    r->spriteObject = icon->AddComponent<SpriteRenderer>();
    TextLabel* t = Text(Child("Text", holder, {0.3f, 0, -0.01f}), 0.5f);
    // Anchored at its left edge, a longer amount grows away from the icon instead of over it.
    t->anchor = TextAnchor::MiddleLeft;
    r->textLabel = t;
    return root;
}

GameObject* BuildBrackets(GameObject* parent) {
    GameObject* root = GameObject::Create("SelectionBrackets", parent);
    auto* b = root->AddComponent<SelectionBrackets>();
    // One picture serves all four corners. It is used unflipped for the top left, so it has to be
    // drawn as that corner.
    auto art = BattleArt("Bracket");
    // Takes the renderer field by reference: it fills that field itself and returns the object for
    // the bracket field.
    auto corner = [&](const char* name, bool flipX, bool flipY, SpriteRenderer*& sprite) {
        GameObject* g = Child(name, root);
        sprite = g->AddComponent<SpriteRenderer>();
        sprite->sprite = art;
        sprite->flipX = flipX;
        sprite->flipY = flipY;
        // Starts at 1.4, closes in to 0.9 at 0.3 seconds and ends at 1. Each corner has its own
        // clip and animation, so a corner scales about its own position.
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "BracketAnimation";
        clip->length = 0.6f;
        for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
            clip->Key("", p, 0, 1.4f).Key("", p, 0.3f, 0.9f).Key("", p, 0.6f, 1);
        g->AddComponent<Animation>()->AddClip(clip);
        return g;
    };
    b->topLeftBracket = corner("TopLeft", false, false, b->topLeftSprite);
    b->topRightBracket = corner("TopRight", true, false, b->topRightSprite);
    b->bottomLeftBracket = corner("BottomLeft", false, true, b->bottomLeftSprite);
    b->bottomRightBracket = corner("BottomRight", true, true, b->bottomRightSprite);
    // Comes last, once the bracket and renderer fields are set, so that there is something to
    // hide. New brackets start out hidden.
    b->HideBrackets();
    return root;
}

GameObject* BuildProgressBar(GameObject* parent) {
    GameObject* root = GameObject::Create("BuildOrRepairProgressBar", parent);
    auto* bar = root->AddComponent<BuildOrRepairProgressBar>();
    auto white = BattleArt("Bar");
    // Placed 0.01 behind the fill, with a fixed size; the fill's own scale is not set here.
    GameObject* back = Child("Background", root, {0, 0, 0.01f});
    back->transform().SetLocalScale({2.0f, 0.42f, 1});
    bar->colorBackground = back->AddComponent<SpriteRenderer>();
    bar->colorBackground->sprite = white;
    bar->colorBackground->color = {0, 0, 0, 0.6f};
    GameObject* fill = Child("Fill", root);
    auto* fillSprite = fill->AddComponent<SpriteRenderer>();
    fillSprite->sprite = white;
    // The script shows progress through this transform. It belongs to the fill alone, so the
    // background keeps its full length.
    bar->progressBarTransform = &fill->transform();
    bar->healthText = Text(Child("Health", root, {0, 0.45f, -0.02f}), 0.32f);
    // A separate object left of the bar's centre, so turning the wrench does not turn the bar or
    // the health text.
    GameObject* wrench = Child("Repair", root, {-1.3f, 0, -0.02f});
    wrench->transform().SetLocalScale({0.6f, 0.6f, 1});
    wrench->AddComponent<SpriteRenderer>()->sprite = BattleArt("Wrench");
    bar->repareRotatingAnimationObject = wrench;
    // The root itself is the animation holder, so what the script does to it affects the bar, the
    // text and the wrench together.
    bar->animationHolder = root;
    return root;
}

GameObject* BuildSignToBase(GameObject* parent) {
    GameObject* root = GameObject::Create("SignToBase", parent);
    auto* sign = root->AddComponent<SignToBase>();
    // The visible parts hang on this holder, so they can be hidden as a group while the root and
    // its script stay active.
    GameObject* parts = Child("Components", root);
    sign->componentsHolder = parts;
    GameObject* arrow = Child("Arrow", parts);
    sign->rotatingSpriteObject = arrow;
    sign->rotatingSpriteObjectTransform = &arrow->transform();
    sign->rotatingSpriteRenderer = arrow->AddComponent<SpriteRenderer>();
    sign->rotatingSpriteRenderer->sprite = BattleArt("SignArrow");
    // Icon and number are siblings of the arrow, so they stay upright while the arrow turns. They
    // lie in front of it at -0.01 and -0.02.
    GameObject* still = Child("Icon", parts, {0, 0, -0.01f});
    sign->nonRotatingSpriteObject = still;
    sign->nonRotatingSpriteRenderer = still->AddComponent<SpriteRenderer>();
    GameObject* number = Child("Number", parts, {0, 0, -0.02f});
    sign->numberObject = number;
    sign->numberTextMesh = Text(number, 0.55f);
    // The tap circle is on the root, so hiding the parts holder does not switch it off.
    root->AddComponent<CircleCollider2D>()->radius = 0.8f;
    return root;
}

// Works for any panel type with the four name and health fields. A shadow is a second label offset
// by 0.03 right and 0.03 down, 0.01 behind its text, so new words have to be set on both.
template <class Panel>
GameObject* BuildNameAndHealth(GameObject* parent, bool withTime) {
    GameObject* root = GameObject::Create("NameAndHealthPanel", parent);
    auto* p = root->AddComponent<Panel>();
    p->nameShadowText = Text(Child("NameShadow", root, {0.03f, 0.47f, 0.01f}), 0.4f, {0, 0, 0, 0.7f});
    p->nameText = Text(Child("Name", root, {0, 0.5f, 0}), 0.4f);
    p->healthShadowText = Text(Child("HealthShadow", root, {0.03f, -0.03f, 0.01f}), 0.34f, {0, 0, 0, 0.7f});
    p->healthText = Text(Child("Health", root, {0, 0, 0}), 0.34f, {0.75f, 1, 0.7f, 1});
    // Decided at compile time because the time fields are used for the unit panel alone; for
    // another type withTime has no effect.
    if constexpr (std::is_same_v<Panel, UnitNameAndHealthPanel>) {
        if (withTime) {
            p->timeLeftTextShadow =
                Text(Child("TimeShadow", root, {0.03f, -0.48f, 0.01f}), 0.3f, {0, 0, 0, 0.7f});
            p->timeLeftText = Text(Child("Time", root, {0, -0.45f, 0}), 0.3f, {1, 0.9f, 0.6f, 1});
        }
    }
    return root;
}

GameObject* BuildWaypoint(GameObject* parent) {
    GameObject* root = GameObject::Create("ClickWaypoint", parent);
    auto* w = root->AddComponent<ClickWaypoint>();
    w->spriteObject = root->AddComponent<SpriteRenderer>();
    w->spriteObject->sprite = BattleArt("Waypoint");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Waypoint";
    clip->length = 0.8f;
    // The mark shrinks from 1.6 to 0.8 in the first quarter second, then holds that size while it
    // fades.
    for (auto prop : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        clip->Key("", prop, 0, 1.6f).Key("", prop, 0.25f, 0.8f).Key("", prop, 0.8f, 0.8f);
    // The fade runs from 0.4 to 0.8 seconds, over the second half of the clip.
    clip->Key("", AnimatedProperty::ColorA, 0.4f, 1).Key("", AnimatedProperty::ColorA, 0.8f, 0);
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(clip);
    // The clip starts by itself, so the code that places a waypoint need not play it.
    anim->defaultClip = "Waypoint";
    anim->playAutomatically = true;
    // The delay equals the clip's length, so the object goes when it has faded out. Change the two
    // together.
    Destroy(root, 0.8f);
    return root;
}

}  // namespace

// Must run before an overlay is created from these paths. The name panels need lambdas because
// their builder takes a second argument: no time line for items, one for units.
void RegisterHudTemplates() {
    Templates::Register(P::damageTextPrefab, BuildDamageText);
    Templates::Register(P::resourceRewardTextPrefab, BuildRewardText);
    Templates::Register(P::selectionBracketPrefab, BuildBrackets);
    Templates::Register(P::buildOrRepairProgressBarPrefab, BuildProgressBar);
    Templates::Register(P::signToBasePrefab, BuildSignToBase);
    Templates::Register(P::itemNameAndHealthPanelPrefab,
                        [](GameObject* p) { return BuildNameAndHealth<ItemNameAndHealthPanel>(p, false); });
    Templates::Register(P::unitNameAndHealthPanelPrefab,
                        [](GameObject* p) { return BuildNameAndHealth<UnitNameAndHealthPanel>(p, true); });
    Templates::Register(P::clickWaypointPrefab, BuildWaypoint);
}

}  // namespace scene
