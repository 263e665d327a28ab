/*
 * Builds the battle's power interface and registers the effects that powers spawn on the field.
 * The registered effects are built from code on demand and carry their own removal timers. The
 * interface has two parts: a pair of power buttons kept at the right edge, and a modal panel
 * offering a choice of two powers. Both parts create their controlling component before the
 * pieces, because each piece stores its renderer, label or object in that component's arrays by
 * slot. The finished roots are then published through the names holder for other code to find.
 */
#include "PowersLayout.h"

#include "Animations/KillAfterTimer.h"
#include "Battle/ButtonThatCancelsPowerOrSandboxBonus.h"
#include "Battle/Powers/PowersHolder.h"
#include "Battle/Powers/SelectPowerPanel.h"
#include "Data/PrefabsAndTextures.h"
#include "ModalPanelPieces.h"
#include "NamesHolder.h"
#include "ZPositions.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;
using namespace scene::pieces;
namespace w = scene::widgets;
using P = PrefabsAndTextures::Paths;

namespace scene {
namespace {

constexpr Color kTextLight{0.93f, 0.93f, 0.9f, 1};

// --- field effects -----------------------------------------------------------------------------------

// A ring that spreads to the power's radius (1 at the root's scale 1) over a fading disc, then goes.
GameObject* BuildPowerCircle(GameObject* parent, const char* name, Color color) {
    GameObject* root = GameObject::Create(name, parent);
    GameObject* disc = w::Make("Disc", root, {0, 0, 0.005f});
    // The disc art is one unit across, as the rounded boxes also assume, so scale 2 gives radius
    // 1. A root scaled to 5 therefore covers radius 5.
    disc->transform().SetLocalScale({2, 2, 1});
    w::Sprite(disc, BattleArt("Circle"), {color.r, color.g, color.b, 0.3f});
    GameObject* ring = w::Make("Ring", root, {0, 0, 0});
    w::Sprite(ring, Assets::LoadSprite("Textures/VFX/Shockwave"), color);
    // The ring does most of its growth early, from 0.3 to 2.1 in 0.45 s, then creeps to 2.2 while
    // fading out. Key paths are child names, so "Ring" and "Disc" must match the objects made
    // above.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Spread";
    clip->length = 1.2f;
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        clip->Key("Ring", p, 0, 0.3f).Key("Ring", p, 0.45f, 2.1f).Key("Ring", p, 1.2f, 2.2f);
    clip->Key("Ring", AnimatedProperty::ColorA, 0, 1).Key("Ring", AnimatedProperty::ColorA, 1.2f, 0);
    clip->Key("Disc", AnimatedProperty::ColorA, 0, 0.35f).Key("Disc", AnimatedProperty::ColorA, 1.2f, 0);
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(clip);
    anim->defaultClip = "Spread";
    anim->playAutomatically = true;
    // Set 0.1 s beyond the 1.2 s clip, so the fade ends before the object is due to go.
    // Lengthening the clip means raising this too.
    root->AddComponent<KillAfterTimer>()->seconds = 1.3f;
    return root;
}

// Sparkles rising from a regrown cell; the power sets their colour to the resource's.
GameObject* BuildResourceRestoreEffect(GameObject* parent) {
    GameObject* root = GameObject::Create("ResourceRestoreEffect", parent);
    auto* ps = root->AddComponent<ParticleSystem>();
    ps->duration = 0.3f;
    // One burst of six particles at time zero. The longest-lived ends at 0.9 s, inside the 1.2 s
    // timer below.
    ps->bursts = {{0.f, 6}};
    ps->startLifetimeMin = 0.5f;
    ps->startLifetimeMax = 0.9f;
    ps->startSpeedMin = 0.4f;
    ps->startSpeedMax = 1.1f;
    ps->startSizeMin = 0.15f;
    ps->startSizeMax = 0.3f;
    ps->emitRadius = 0.35f;
    ps->texture = Assets::LoadTexture("Textures/VFX/Spark");
    root->AddComponent<KillAfterTimer>()->seconds = 1.2f;
    return root;
}

// --- the power buttons -------------------------------------------------------------------------------

// Keeps the power buttons at the right edge, a fixed height above the safe bottom: in portrait above
// the building panel, in landscape low by the right thumb, just clear of the bottom panels' row. In a
// sandbox battle its bonus column holds the edge, and the powers stand beside it.
class PowersPanelAnchor : public Behaviour {
public:
    // Distances to the panel's origin, which is the centre of the lower button, at HUD scale 1.
    float fromRight = 1.55f;
    float fromSafeBottom = 10.5f;
    float fromSafeBottomInLandscape = 5.5f;
    // The sandbox column's left edge from the view's, and the powers' half width.
    static constexpr float sandboxColumnWidth = 2.36f, halfWidth = 1.15f;
    void OnEnable() override { Place(); }
    // Placed anew each frame, since the screen may turn, the safe inset change or the sandbox
    // panel be switched on or off during a battle.
    void Update() override { Place(); }
    void Place() {
        const float halfH = ScreenParameters::CameraHalfHeight();
        const float halfW = halfH * Screen::aspect();
        const float bottom =
            -halfH + Screen::safeInsetBottom() * ScreenParameters::numberOfWorldPointsInOnePixel();
        const float up = ScreenParameters::Landscape() ? fromSafeBottomInLandscape : fromSafeBottom;
        // As much larger as the rest of the HUD.
        const float s = ScreenParameters::BattleHudScale();
        const GameObject* sandbox = NamesHolder::Get(&NamesHolder::SandboxBattlePanel);
        // At scale 1 the origin stands 2.36 + 0.2 + 1.15 = 3.71 from the right edge beside the
        // sandbox column, against 1.55 without it. The 0.2 is the gap between the two columns.
        const float right = sandbox && sandbox->activeInHierarchy()
                                ? sandboxColumnWidth + 0.2f + halfWidth * s
                                : fromRight * s;
        const Vec3 p = transform().localPosition();
        // For example, with half width 7, safe bottom at -14.4 and scale 1 in portrait, the panel
        // lands at (5.45, -3.9). Its z is kept because the builder chose the layer.
        transform().SetLocalPosition({halfW - right, bottom + up * s, p.z});
        transform().SetLocalScale({s, s, 1});
    }
};

// Builds one button with its charge bar and records the parts in the holder under the slot index,
// which must be 0 or 1 to match the two groups made here. The click handler keeps a plain pointer
// to the holder, which sits on an ancestor of the button.
void BuildPowerSlot(PowersHolder* holder, GameObject* panel, int slot, float y) {
    GameObject* group = w::Make(slot == 0 ? "Power0" : "Power1", panel, {0, y, 0});
    holder->powerGroupArray[static_cast<std::size_t>(slot)] = group;
    // Only the button hangs under this object; the charge bar is attached to the group, so the
    // pulse never stretches it.
    GameObject* pulse = w::Make("Pulse", group, {0, 0.2f, 0});
    auto* pop = pulse->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>();
    // The name comes from the holder's constant, so the clip can be played by that same name. It
    // starts and ends at scale 1, which lets it loop without a jump.
    clip->name = PowersHolder::pulseClip;
    clip->length = 0.9f;
    clip->loop = true;
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        clip->Key("", p, 0, 1).Key("", p, 0.45f, 1.13f).Key("", p, 0.9f, 1);
    pop->AddClip(clip);
    holder->powerPopAnimationArray[static_cast<std::size_t>(slot)] = pop;
    GameObject* button = w::Make("Button", pulse, {0, 0, 0});
    button->AddComponent<CircleCollider2D>()->radius = 1.15f;
    button->AddComponent<MenuButton>()->onClick = [holder, slot] { holder->ClickOnPower(slot); };
    GameObject* backing = w::Make("Backing", button, {0, 0, 0.02f});
    backing->transform().SetLocalScale({2.2f, 2.2f, 1});
    w::Sprite(backing, BattleArt("Circle"), {0.06f, 0.12f, 0.17f, 0.75f});
    GameObject* icon = w::Make("Icon", button, {0, 0, 0});
    icon->transform().SetLocalScale({1.3f, 1.3f, 1});
    // The renderer starts without a sprite; the holder receives it so the icon can be set later.
    holder->powerSprite[static_cast<std::size_t>(slot)] = w::Sprite(icon, nullptr);

    // The charge bar fills from its left edge.
    GameObject* barBack = w::Make("ChargeBarBack", group, {0, -1.3f, 0.01f});
    // The 0.12 extra width and the 0.34 height against the fill's 0.22 leave an even 0.06 rim
    // around a full bar.
    barBack->transform().SetLocalScale({PowersHolder::chargeBarFullScale + 0.12f, 0.34f, 1});
    w::Sprite(barBack, BattleArt("Bar"), {0.06f, 0.12f, 0.17f, 0.8f});
    GameObject* fill = w::Make("ChargeBar", group, {-PowersHolder::chargeBarFullScale / 2, -1.3f, 0});
    // The x scale is the charge: 0 is empty and chargeBarFullScale is full. The child is shifted
    // by 0.5, so it spans 0 to 1 from this pivot and grows only rightwards; at half scale it ends
    // at the bar's middle.
    fill->transform().SetLocalScale({0, 1, 1});
    GameObject* fillSprite = w::Make("Fill", fill, {0.5f, 0, 0});
    fillSprite->transform().SetLocalScale({1, 0.22f, 1});
    w::Sprite(fillSprite, BattleArt("Bar"));
    holder->powerWhiteFillingBackground[static_cast<std::size_t>(slot)] = fill;
    group->SetActive(false);
}

void BuildPowerButtons(NamesHolder* names, GameObject* holder) {
    GameObject* panel = w::Make("PowersPanel", holder, {0, 0, ZPositions::bottomPanelZ + 0.5f});
    panel->AddComponent<PowersPanelAnchor>();
    // Must exist before the slots are built, since they write into its arrays.
    auto* powers = panel->AddComponent<PowersHolder>();
    BuildPowerSlot(powers, panel, 0, 3.0f);
    BuildPowerSlot(powers, panel, 1, 0);
    names->powersPanel = panel;

    // A sibling of the powers panel rather than its child, so the anchor neither moves nor scales
    // it.
    GameObject* cancel = w::Make("CancelPowerOrSandboxBonusButton", holder, {0, 0, ZPositions::bottomPanelZ});
    GameObject* art = w::Make("Art", cancel, {0, 0, 0});
    art->transform().SetLocalScale({1.25f, 1.25f, 1});
    // Without the catalogue the button gets no picture but keeps its tap area.
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        w::Sprite(art, catalogue->GetCancelPowerSprite());
    cancel->AddComponent<CircleCollider2D>()->radius = 0.95f;
    cancel->AddComponent<ButtonThatCancelsPowerOrSandboxBonus>();
    cancel->SetActive(false);
    names->cancelPowerOrSandboxBonusButton = cancel;
}

// --- the power choice --------------------------------------------------------------------------------

void BuildChoice(SelectPowerPanel* panel, GameObject* content, int i, float y) {
    const auto at = static_cast<std::size_t>(i);
    GameObject* card = w::Make(i == 0 ? "Choice0" : "Choice1", content, {0, y, -0.1f});
    panel->choiceButtons[at] = card;
    // The outline is 0.3 larger than the background each way, showing a 0.15 border. It lies
    // deeper, at 0.05 against 0.02, so even the background's corner discs at 0.021 stay in front.
    // White is a starting colour; the tints receive the leading renderer, and the other pieces
    // copy its colour.
    panel->tints.Add(RoundedBox(card, "Outline", {0, 0, 0.05f}, 15.3f, 6.5f, 0.65f, Color::White()),
                     Role::LightOutline);
    panel->tints.Add(RoundedBox(card, "Background", {0, 0, 0.02f}, 15, 6.2f, 0.55f, Color::White()),
                     Role::Background);
    card->AddComponent<BoxCollider2D>()->size = {15, 6.2f};
    card->AddComponent<MenuButton>()->onClick = [panel, i] { panel->ClickThisPowerButton(i); };
    GameObject* icon = w::Make("Icon", card, {-5.6f, 0.9f, -0.02f});
    icon->transform().SetLocalScale({1.55f, 1.55f, 1});
    panel->powerSpriteArray[at] = w::Sprite(icon, nullptr);
    // The level badge goes with its number: a new power shows neither.
    TextLabel* level = Text(card, "Level", {-4.55f, 1.95f, -0.05f}, 0.55f, TextAnchor::MiddleCenter, w::kInk);
    // Label gives its text an ink outline, which would only thicken these ink digits on the gold
    // badge.
    level->outlineColor = Color::Clear();
    GameObject* badge = w::Make("Badge", level->gameObject(), {0, -0.03f, 0.01f});
    badge->transform().SetLocalScale({0.95f, 0.95f, 1});
    w::Sprite(badge, BattleArt("Circle"), w::kGold);
    panel->powerLevelArray[at] = level;
    panel->nameTextMesh[at] =
        Text(card, "Name", {-3.6f, 2.2f, -0.02f}, 0.62f, TextAnchor::MiddleLeft, w::kGold);
    // Anchored at its top, so longer text runs downwards, with about two units before the first
    // parameter line at -0.55.
    panel->descriptionTextMesh[at] =
        Text(card, "Description", {-3.6f, 1.5f, -0.02f}, 0.45f, TextAnchor::UpperLeft, kTextLight);
    const float lines[] = {-0.55f, -1.25f, -1.95f};
    // The outer index picks the line and the inner one the card: k = 1 on card 0 fills
    // parametersTextMesh1[0] at height -1.25.
    SelectPowerPanel::Labels* parameters[] = {&panel->parametersTextMesh0, &panel->parametersTextMesh1,
                                              &panel->parametersTextMesh2};
    for (int k = 0; k < 3; ++k)
        (*parameters[k])[at] = Text(card, "Parameters" + std::to_string(k), {-3.6f, lines[k], -0.02f}, 0.47f,
                                    TextAnchor::MiddleLeft);
}

// The root is switched off before anything is added, so its contents first wake when the panel is
// shown. The dimmer hangs on the root, outside the fitted content, and so keeps covering the view
// when the content is scaled down. Ten units less z brings the panel in front of the upgrade
// panel's layer.
void BuildSelectPowerPanel(NamesHolder* names, GameObject* holder) {
    GameObject* root = w::Make("SelectPowerPanel", holder, {0, 0, ZPositions::upgradePanelZ - 10});
    root->SetActive(false);
    Dimmer(root);
    GameObject* content = w::Make("Content", root, {0, 0, 0});
    // Room for the title at 7.6 and the cards, whose outlines run from 6.25 down to -7.25 with a
    // 0.5 gap between them. In a view 12 units wide the width limits the scale to (12 - 0.6) /
    // 16.2, about 0.70.
    content->AddComponent<FitInSafeArea>()->designSize = {16.2f, 17.6f};
    auto* panel = root->AddComponent<SelectPowerPanel>();
    GameObject* title = w::Make("Title", content, {0, 7.6f, -0.1f});
    w::TranslatedLabel(title, "choosePower", 0.85f, w::kGold);
    BuildChoice(panel, content, 0, 3.0f);
    BuildChoice(panel, content, 1, -4.0f);
    names->selectPowerPanel = root;
}

}  // namespace

// Ties each effect's path to the function that builds it. The three circles share one shape and
// differ in name and colour, so small lambdas supply those; the sparkle builder already takes just
// a parent and is passed directly.
void RegisterPowerTemplates() {
    Templates::Register(P::freezePowerCirclePrefab, [](GameObject* p) {
        return BuildPowerCircle(p, "FreezePowerCircle", {0.45f, 0.82f, 1, 1});
    });
    Templates::Register(P::firePowerCirclePrefab, [](GameObject* p) {
        return BuildPowerCircle(p, "FirePowerCircle", {1, 0.5f, 0.18f, 1});
    });
    Templates::Register(P::resourceRestoreCirclePrefab, [](GameObject* p) {
        return BuildPowerCircle(p, "ResourceRestoreCircle", {0.55f, 0.95f, 0.4f, 1});
    });
    Templates::Register(P::resourceRestoreEffectPrefab, BuildResourceRestoreEffect);
}

void BuildPowersPanels(NamesHolder* names, GameObject* panelsHolder) {
    // Both are needed: one receives the finished roots, the other becomes their parent. If either
    // is null, nothing is built.
    if (!names || !panelsHolder) return;
    BuildPowerButtons(names, panelsHolder);
    BuildSelectPowerPanel(names, panelsHolder);
}

}  // namespace scene
