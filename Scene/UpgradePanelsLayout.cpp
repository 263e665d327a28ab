/*
 * Builds the object trees of two upgrade panels and a mutation panel in code, together with the
 * rows and buttons that fill them. The rows are registered as templates under prefab paths, while
 * the panels are made at once, hidden, and their roots are stored in NamesHolder. Each builder
 * that has a script puts it on the root, creates the children and hands their renderers, labels
 * and holders to the script's fields. Sprites passed as nullptr and plain white boxes are left for
 * those scripts to fill. Throughout, a smaller z is nearer the viewer.
 */
#include "UpgradePanelsLayout.h"

#include "Battle/Menu/Buildings/UpgradeBaseGroup.h"
#include "Battle/Menu/Buildings/UpgradeBasesPanel.h"
#include "Battle/Menu/Units/PulsingButtonAnimation.h"
#include "Battle/Menu/Units/UnitMutationButton.h"
#include "Battle/Menu/Units/UnitMutationPanel.h"
#include "Battle/Menu/Units/UpgradeUnitMenuGroup.h"
#include "Battle/Menu/Units/UpgradeUnitPurposeGroup.h"
#include "Battle/Menu/Units/UpgradeUnitsPanel.h"
#include "Data/PrefabsAndTextures.h"
#include "ModalPanelPieces.h"
#include "NamesHolder.h"
#include "ZPositions.h"
#include "engine/core/Templates.h"

using namespace engine;
using namespace scene::pieces;
namespace w = scene::widgets;
using P = PrefabsAndTextures::Paths;

namespace scene {
namespace {

constexpr Color kRowShade{0, 0, 0, 0.18f};
constexpr Color kTextLight{0.93f, 0.93f, 0.9f, 1};

// --- templates ---------------------------------------------------------------------------------------

GameObject* BuildWhiteSquare(GameObject* parent) {
    GameObject* g = GameObject::Create("WhiteSquare", parent);
    w::Sprite(g, w::WhiteSquare());
    return g;
}

// A row 15 wide and 3 high: icon, name with its level squares, values, and the buy button on the right.
GameObject* BuildUpgradeBaseGroup(GameObject* parent) {
    GameObject* root = GameObject::Create("UpgradeBaseGroup", parent);
    // The script comes first because the children below are written into its fields and the
    // button's click captures it.
    auto* g = root->AddComponent<UpgradeBaseGroup>();
    GameObject* shade = w::Make("Shade", root, {0, 0, 0.05f});
    // At 2.8 of the row's 3 units, rows stacked 3 apart show a gap of 0.2 between their shades.
    shade->transform().SetLocalScale({15, 2.8f, 1});
    w::Sprite(shade, w::WhiteSquare(), kRowShade);
    GameObject* icon = w::Make("Icon", root, {-6.3f, 0, -0.02f});
    icon->transform().SetLocalScale({1.15f, 1.15f, 1});
    g->upgradeBaseTypeSprite = w::Sprite(icon, nullptr);
    TextLabel* name = Text(root, "Description", {-5.1f, 0.55f, -0.02f}, 0.55f, TextAnchor::MiddleLeft);
    g->descriptionText = name->gameObject();
    g->descriptionTextMesh = name;
    // Room for the text from its left edge: -5.1 + 7.7 = 2.6, which stops short of the buy button,
    // whose left edge is at 5.1 - 3.8 / 2 = 3.2.
    g->descriptionRoom = 7.7f;
    g->levelWithSquareSpritesHolder = w::Make("LevelSquares", root, {0, 0, 0});
    g->parametersTextMesh =
        Text(root, "Parameters", {-5.1f, -0.6f, -0.02f}, 0.6f, TextAnchor::MiddleLeft, w::kGold);

    SpriteRenderer* buyBackground = nullptr;
    // The caption is empty because the price icon and number below are placed on the button
    // instead. The click keeps a raw pointer to the script, so the button must not outlive this
    // root.
    GameObject* buy = SmallButton(
        root, "BuyButton", {5.1f, 0, -0.03f}, {3.8f, 1.7f}, w::kPlayGreen, "", [g] { g->ClickButton(); },
        &buyBackground);
    g->buyButtonAndPriceGroup = buy;
    g->buyButtonBackgroundSprite = buyBackground;
    // A child of the button, so hiding the button hides the price with it.
    GameObject* priceIcon = w::Make("PriceIcon", buy, {-0.85f, 0.08f, -0.05f});
    priceIcon->transform().SetLocalScale({0.75f, 0.75f, 1});
    g->priceSprite = w::Sprite(priceIcon, nullptr);
    g->priceText = Text(buy, "Price", {-0.25f, 0.08f, -0.05f}, 0.65f, TextAnchor::MiddleLeft);
    // Takes the button's exact place, so only one of the two should be active; the row starts with
    // the button.
    GameObject* max = w::Make("MaxLevel", root, {5.1f, 0, -0.03f});
    w::TranslatedLabel(max, "maxL", 0.55f, w::kGold);
    g->maxLevelText = max;
    max->SetActive(false);
    return root;
}

GameObject* BuildUpgradeUnitPurposeGroup(GameObject* parent) {
    GameObject* root = GameObject::Create("UpgradeUnitPurposeGroup", parent);
    auto* g = root->AddComponent<UpgradeUnitPurposeGroup>();
    // The outline lies 0.05 behind the background, so it shows only where it is larger. Neither
    // square is sized here, which leaves both at the default scale.
    GameObject* outline = w::Make("LightOutline", root, {0, 0, 0.1f});
    g->lightOutline = w::Sprite(outline, w::WhiteSquare());
    GameObject* back = w::Make("Background", root, {0, 0, 0.05f});
    g->background = w::Sprite(back, w::WhiteSquare());
    g->contentHolder = w::Make("Content", root, {0, 0, 0});
    return root;
}

// A unit kind's row, 15 wide and 3 high.
GameObject* BuildUpgradeUnitMenuGroup(GameObject* parent) {
    GameObject* root = GameObject::Create("UpgradeUnitMenuGroup", parent);
    auto* g = root->AddComponent<UpgradeUnitMenuGroup>();
    GameObject* picture = w::Make("Unit", root, {-6.4f, 0.1f, -0.02f});
    picture->transform().SetLocalScale({1.5f, 1.5f, 1});
    g->unitSprite = w::Sprite(picture, nullptr);
    g->unitDescriptionTextMesh = Text(root, "Name", {-5.2f, 0.95f, -0.02f}, 0.5f, TextAnchor::MiddleLeft);
    // The name starts at -5.2 and may run to -5.2 + 6.3 = 1.1, before the centre of the mutate
    // button at 1.85.
    g->nameRoom = 6.3f;
    g->levelSpriteObjectHolder = w::Make("LevelSquares", root, {0, 0, 0});
    g->attackText = Text(root, "Attack", {-5.2f, 0.25f, -0.02f}, 0.45f, TextAnchor::MiddleLeft, kTextLight);
    g->healthText = Text(root, "Health", {-5.2f, -0.4f, -0.02f}, 0.45f, TextAnchor::MiddleLeft, kTextLight);
    g->speedText = Text(root, "Speed", {-5.2f, -1.05f, -0.02f}, 0.45f, TextAnchor::MiddleLeft, kTextLight);

    // Three nested objects keep things apart: the outer one holds the collider and the click, the
    // middle one is what the pulse animation is given, and the inner one carries the icon's 1.25
    // scale. Scaling the middle object therefore multiplies the icon's size without overwriting it
    // or changing the tap area.
    GameObject* mutate = w::Make("MutateButton", root, {1.85f, 0, -0.03f});
    GameObject* pulse = w::Make("Pulse", mutate, {0, 0, 0});
    pulse->transform().SetLocalScale({1, 1, 1});
    GameObject* mutateArt = w::Make("Art", pulse, {0, 0, 0});
    mutateArt->transform().SetLocalScale({1.25f, 1.25f, 1});
    g->mutateButtonSprite = w::Sprite(mutateArt, BattleArt("MutateIcon"));
    auto* pulsing = mutate->AddComponent<PulsingButtonAnimation>();
    pulsing->transform1 = pulse;
    g->mutateButtonPulsingAnimation = pulsing;
    mutate->AddComponent<CircleCollider2D>()->radius = 0.85f;
    mutate->AddComponent<MenuButton>()->onClick = [g] { g->ClickModifyButton(); };
    g->mutateButton = mutate;

    GameObject* buyGroup = w::Make("BuyGroup", root, {5.0f, 0, -0.03f});
    g->buyButtonAndPriceAndMaxLevelGroup = buyGroup;
    SpriteRenderer* buyBackground = nullptr;
    GameObject* buy = SmallButton(
        buyGroup, "UpgradeButton", {0, 0.35f, 0}, {3.9f, 1.3f}, w::kPlayGreen, "upgrade",
        [g] { g->ClickUpgradeButton(); }, &buyBackground);
    g->upgradeButton = buy;
    g->upgradeButtonBackgroundSpriteRenderer = buyBackground;
    GameObject* price = w::Make("Price", buyGroup, {0, -0.85f, 0});
    g->upgradePriceGroup = price;
    auto* priceAnimation = price->AddComponent<Animation>();
    // Real time keeps the pop playing while the time scale is 0.
    priceAnimation->useUnscaledTime = true;
    priceAnimation->AddClip(PopClip("ShowSize096", 0.96f));
    g->animatonForUnitPrice = priceAnimation;
    GameObject* priceIcon = w::Make("Icon", price, {-0.55f, 0, 0});
    priceIcon->transform().SetLocalScale({0.55f, 0.55f, 1});
    g->upgradePriceResourceSpriteRenderer = w::Sprite(priceIcon, nullptr);
    g->upgradePriceTextObject = Text(price, "Value", {-0.15f, 0, 0}, 0.5f, TextAnchor::MiddleLeft);
    // Sits at the group's centre, over the button that spans y from -0.3 to 1.0, so it starts
    // hidden and must not show together with it.
    GameObject* max = w::Make("MaxLevel", buyGroup, {0, 0, 0});
    w::TranslatedLabel(max, "maxL", 0.5f, w::kGold);
    g->upgradeMaxLevelTextObject = max;
    max->SetActive(false);
    return root;
}

// One mutation, 15 wide and 6.3 high.
GameObject* BuildUnitMutationButton(GameObject* parent) {
    GameObject* root = GameObject::Create("UnitMutationButton", parent);
    auto* b = root->AddComponent<UnitMutationButton>();
    // The outline is 0.3 larger both ways than the background in front of it, which leaves a rim
    // of 0.15 on each side. Both start white, so a tint set later shows as its own colour.
    b->outlineSprite = RoundedBox(root, "Outline", {0, 0, 0.1f}, 15.3f, 6.6f, 0.6f, Color::White());
    b->backgroundSprite = RoundedBox(root, "Background", {0, 0, 0.05f}, 15, 6.3f, 0.5f, Color::White());
    GameObject* picture = w::Make("Unit", root, {-5.5f, 0.2f, -0.02f});
    picture->transform().SetLocalScale({2.4f, 2.4f, 1});
    b->unitSprite = w::Sprite(picture, nullptr);
    b->nameText = Text(root, "Name", {-3.4f, 2.2f, -0.02f}, 0.55f, TextAnchor::MiddleLeft);
    b->descriptionText =
        Text(root, "Description", {-3.4f, 1.45f, -0.02f}, 0.45f, TextAnchor::UpperLeft, kTextLight);
    SpriteRenderer* selectBackground = nullptr;
    // The button, the selected label and the unlock text share the point 4.3, -2.0, so only one of
    // them should show; at first it is the button.
    GameObject* select = SmallButton(
        root, "SelectButton", {4.3f, -2.0f, -0.03f}, {4.2f, 1.4f}, w::kPlayGreen, "select",
        [b] { b->ClickSelectButton(); }, &selectBackground);
    b->selectButton = select;
    b->selectButtonSprite = selectBackground;
    GameObject* selected = w::Make("Selected", root, {4.3f, -2.0f, -0.03f});
    w::TranslatedLabel(selected, "selected", 0.55f, w::kGold);
    b->selectedText = selected;
    selected->SetActive(false);
    b->unlockText = Text(root, "Unlock", {4.3f, -2.0f, -0.03f}, 0.5f, TextAnchor::MiddleCenter, w::kAmber);
    b->unlockText->gameObject()->SetActive(false);
    return root;
}

// --- panels ------------------------------------------------------------------------------------------

// The modal root: hidden, a dimmer behind and the content that keeps inside the safe area.
GameObject* ModalPanel(const char* name, GameObject* parent, float z, Vec2 designSize, GameObject*& content) {
    GameObject* root = w::Make(name, parent, {0, 0, z});
    // Hidden before anything is added, so no child or script is active in a half-built panel.
    root->SetActive(false);
    // The dimmer hangs on the root and not on the content, so the safe-area fitting does not move
    // or shrink it.
    Dimmer(root);
    content = w::Make("Content", root, {0, 0, 0});
    content->AddComponent<FitInSafeArea>()->designSize = designSize;
    return root;
}

void BuildUpgradeBasesPanel(NamesHolder* names, GameObject* holder) {
    GameObject* content = nullptr;
    // The design size is a little larger than the 16.1 by 19.9 outline, which leaves 0.05 at the
    // sides and 0.15 above and below.
    GameObject* root =
        ModalPanel("UpgradeBasesPanel", holder, ZPositions::upgradePanelZ, {16.2f, 20.2f}, content);
    auto* panel = root->AddComponent<UpgradeBasesPanel>();
    // White boxes are filed with a role, so the panel's colours can be set later in one pass over
    // tints.
    panel->tints.Add(RoundedBox(content, "Outline", {0, 0, 0.2f}, 16.1f, 19.9f, 1.0f, Color::White()),
                     Role::DarkOutline);
    panel->tints.Add(RoundedBox(content, "Background", {0, 0, 0.15f}, 15.8f, 19.6f, 0.85f, Color::White()),
                     Role::Background);
    GameObject* title = w::Make("Title", content, {0, 8.45f, -0.1f});
    w::TranslatedLabel(title, "baseUpgrades", 0.85f, w::kGold);
    panel->baseTitle = Text(content, "BaseTitle", {0, 7.25f, -0.1f}, 0.6f);
    GameObject* total = w::Make("Total", content, {0, 5.75f, -0.1f});
    GameObject* icon = w::Make("Icon", total, {-0.7f, 0, 0});
    icon->transform().SetLocalScale({0.85f, 0.85f, 1});
    panel->totalResourceSpriteRenderer = w::Sprite(icon, nullptr);
    panel->totalResourceTextMesh = Text(total, "Amount", {-0.1f, 0, 0}, 0.8f, TextAnchor::MiddleLeft);
    panel->upgradeBaseGroupsHolder = w::Make("Groups", content, {0, 0, -0.2f});
    w::WideButton(
        content, "BackButton", {0, -8.1f, -0.2f}, w::kBlue, "back", [panel] { panel->ClickBackButton(); },
        0.8f);
    // Other code reaches the hidden panel through this entry, so it is set once the tree is
    // complete.
    names->battleScreenUpgradeBasesPanel = root;
}

void BuildUpgradeUnitsPanel(NamesHolder* names, GameObject* holder) {
    GameObject* content = nullptr;
    GameObject* root =
        ModalPanel("UpgradeUnitsPanel", holder, ZPositions::upgradePanelZ, {16.2f, 25.3f}, content);
    auto* panel = root->AddComponent<UpgradeUnitsPanel>();
    panel->tints.Add(RoundedBox(content, "Outline", {0, 0, 0.2f}, 16.1f, 25.1f, 1.0f, Color::White()),
                     Role::DarkOutline);
    // Kept in a field of its own instead of tints, so a pass over tints recolours only the
    // outline.
    panel->backgroundSprite =
        RoundedBox(content, "Background", {0, 0, 0.15f}, 15.8f, 24.8f, 0.85f, Color::White());
    GameObject* title = w::Make("Title", content, {0, 11.35f, -0.1f});
    w::TranslatedLabel(title, "unitUpgrades", 0.85f, w::kGold);
    GameObject* total = w::Make("Total", content, {0, 10.05f, -0.1f});
    auto* pop = total->AddComponent<Animation>();
    pop->useUnscaledTime = true;
    pop->AddClip(PopClip("ShowSize12", 1.2f));
    panel->topResourceAnimation = pop;
    GameObject* icon = w::Make("Icon", total, {-0.7f, 0, 0});
    icon->transform().SetLocalScale({0.85f, 0.85f, 1});
    panel->totalResourceSprite = w::Sprite(icon, nullptr);
    panel->totalResourceTextMesh = Text(total, "Amount", {-0.1f, 0, 0}, 0.8f, TextAnchor::MiddleLeft);
    // Groups hang from -5.5 down: the first row's top lands at 8.9.
    panel->purposeGroupsHolder = w::Make("Groups", content, {0, 14.4f, -0.2f});
    w::WideButton(
        content, "BackButton", {0, -10.6f, -0.2f}, w::kBlue, "back", [panel] { panel->ClickBackButton(); },
        0.8f);
    names->battleScreenUpgradeUnitsPanel = root;
}

void BuildUnitMutationPanel(NamesHolder* names, GameObject* holder) {
    GameObject* content = nullptr;
    // Five units nearer than the unit upgrade panel, because this one covers it while both are
    // active.
    GameObject* root =
        ModalPanel("UnitMutationPanel", holder, ZPositions::upgradePanelZ - 5, {16.2f, 24.6f}, content);
    auto* panel = root->AddComponent<UnitMutationPanel>();
    // Opaque: it opens over the unit upgrade panel.
    panel->tints.Add(RoundedBox(content, "Outline", {0, 0, 0.2f}, 16.1f, 24.5f, 1.0f, Color::White()),
                     Role::LightOutline);
    panel->tints.Add(RoundedBox(content, "Background", {0, 0, 0.15f}, 15.8f, 24.2f, 0.85f, Color::White()),
                     Role::DarkOutline);
    GameObject* title = w::Make("Title", content, {0, 11.45f, -0.1f});
    w::TranslatedLabel(title, "mutations", 0.85f, w::kGold);
    // Buttons at 9.5 - 6.6 m from here: tops at 10.35, the last bottom at -9.15.
    panel->mutationButtonsHolder = w::Make("Buttons", content, {0, -2.3f, 0});
    w::WideButton(
        content, "CloseButton", {0, -10.95f, -0.2f}, w::kBlue, "back", [panel] { panel->ClickClose(); },
        0.8f);
    names->battleScreenSelectUnitMutationPanel = root;
}

}  // namespace

void RegisterUpgradeTemplates() {
    // Each path is bound to a function that builds a fresh copy under the given parent, so
    // instances share no objects.
    Templates::Register(P::whiteSquarePrefab, BuildWhiteSquare);
    Templates::Register(P::upgradeBaseGroupPrefab, BuildUpgradeBaseGroup);
    Templates::Register(P::upgradeUnitPurposeGroupPrefab, BuildUpgradeUnitPurposeGroup);
    Templates::Register(P::upgradeUnitMenuGroupPrefab, BuildUpgradeUnitMenuGroup);
    Templates::Register(P::unitMutationButtonPrefab, BuildUnitMutationButton);
}

void BuildUpgradePanels(NamesHolder* names, GameObject* panelsHolder) {
    // Without a holder to attach to or a NamesHolder to record in, nothing is built. A second call
    // would build three more panels and overwrite the recorded roots.
    if (!names || !panelsHolder) return;
    BuildUpgradeBasesPanel(names, panelsHolder);
    BuildUpgradeUnitsPanel(names, panelsHolder);
    BuildUnitMutationPanel(names, panelsHolder);
}

}  // namespace scene
