/*
 * Builds the battle's building interface in code: the slot buttons and field signs as templates,
 * and four panels as objects under the battle's panel holder. RegisterBuildingPanelTemplates binds
 * the builders to prefab paths, while BuildBuildingPanels creates the panels at once and stores
 * them in NamesHolder and BuildingUIPanel. Builders attach the component first and then fill its
 * references as the parts are made. Tap handlers hold a Ref to their component and do nothing once
 * it is gone. Parts whose shape depends on the screen's orientation adjust themselves in an
 * afterTurn hook.
 */
#include "BuildingPanelLayout.h"

#include <memory>
#include <string>

#include "Battle/Items/Buildings/SendUnitsSign.h"
#include "Battle/Menu/BotProductionMenu/BotProductionButton/UnitProductionButton.h"
#include "Battle/Menu/Buildings/AddNewUnitButton.h"
#include "Battle/Menu/Buildings/ArtifactButton.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/Buildings/RemoveUnitButton.h"
#include "Battle/Menu/Buildings/SelectUnitOrArtifactForBase.h"
#include "Battle/Menu/Buildings/UnitOrArtifactButtonForSelection.h"
#include "Battle/Menu/InfoPanels/BuildingInfoPanel.h"
#include "Battle/Menu/InfoPanels/UnitOrArtifactInfoPanel.h"
#include "Camera/ScreenParameters.h"
#include "Data/PrefabsAndTextures.h"
#include "MenuWidgets.h"
#include "NamesHolder.h"
#include "Text/Wrapping.h"
#include "engine/core/Templates.h"
#include "engine/render/Animation.h"

using namespace engine;
using P = PrefabsAndTextures::Paths;
namespace w = scene::widgets;

namespace scene {
namespace {

constexpr Color kInk{0.06f, 0.12f, 0.17f, 1};
constexpr Color kQueueGold{1.0f, 0.86f, 0.35f, 1};
// Shared by the covers that mark something as too expensive: half-transparent black over the slot
// or the round button.
constexpr Color kDim{0, 0, 0, 0.5f};
constexpr Color kRemoveRed{0.86f, 0.25f, 0.22f, 1};
// Width and height of a slot button, in the panel's units.
constexpr float kSlotW = 3.2f, kSlotH = 4.2f;

// Missing art is logged and comes back null instead of stopping the build. Callers hand the null
// on, except WiderInLandscape, which tests for it.
std::shared_ptr<const Sprite> Art(const std::string& name) {
    auto s = Assets::LoadSprite("Textures/UI/Battle/" + name);
    if (!s)
        Log::Write("WARNING! battle art \"Textures/UI/Battle/" + name + "\" is missing; drawn without it");
    return s;
}

// Scales x and y but keeps z at 1, so the small depth offsets of children are not squeezed.
// Callers that need an uneven stretch set the scale again afterwards, which replaces this one.
GameObject* Part(const char* name, GameObject* parent, Vec3 local, float scale = 1) {
    GameObject* g = w::Make(name, parent, local);
    g->transform().SetLocalScale({scale, scale, 1});
    return g;
}

SpriteRenderer* Picture(GameObject* g, const std::string& art, Color c = Color::White()) {
    return w::Sprite(g, Art(art), c);
}

// The label starts without text, which the owning component fills in later. The anchor decides
// which way the text grows: middle-left for prices, upper-centre for descriptions.
TextLabel* Text(GameObject* g, float em, Color color = Color::White(),
                TextAnchor anchor = TextAnchor::MiddleCenter) {
    TextLabel* t = w::Label(g, "", em, color);
    t->anchor = anchor;
    return t;
}

// A tap area with the menu's press feedback.
void Tap(GameObject* g, std::function<void()> onClick, float radius) {
    // The radius is in the object's local units, so the object's scale applies: 0.62 on a badge
    // scaled to 0.9 covers 0.558 in the slot's units.
    g->AddComponent<CircleCollider2D>()->radius = radius;
    g->AddComponent<MenuButton>()->onClick = std::move(onClick);
}

// The round corner buttons and the strip's round buttons.
GameObject* RoundButton(const char* name, GameObject* parent, Vec3 local, float scale,
                        SpriteRenderer*& background) {
    // Returns the object and hands the renderer out through the reference, which overwrites
    // whatever the caller's variable held before.
    GameObject* b = Part(name, parent, local, scale);
    background = Picture(b, "RoundButtonSmall");
    return b;
}

// A corner badge's tap area grows on a turned screen, where the strip is smaller on screen for its
// size; it stays clear of the next slot's badge.
void LargerTapInLandscape(GameObject* g, float landscapeRadius) {
    // Has to be called after Tap, which adds the collider; without one nothing happens. The
    // present position and scale are passed on so that turning changes the tap area and not the
    // badge's place.
    auto* circle = g->GetComponent<CircleCollider2D>();
    if (!circle) return;
    const Vec3 at = g->transform().localPosition();
    w::TurnablePlace* place = w::Turnable(g, {at.x, at.y}, g->transform().localScale().x);
    // Read before the hook is set, so turning back restores the first radius, for example 0.62
    // after 0.75.
    const float portrait = circle->radius;
    place->afterTurn = [circle, portrait, landscapeRadius] {
        circle->radius = w::Landscape() ? landscapeRadius : portrait;
    };
}

// A shaded sprite over the whole button: the player cannot pay for it.
GameObject* NoMoneyCover(GameObject* parent) {
    // At z -0.3 it lies over the name, picture and price, which reach -0.1, but behind the corner
    // badges at -0.4, so those stay bright on a slot the player cannot afford.
    GameObject* g = Part("NoMoney", parent, {0, 0.05f, -0.3f});
    w::Sprite(g, w::WhiteSquare(), kDim);
    // Replaces the scale set by Part. The cover measures 3.072 by 3.864 in a slot of 3.2 by 4.2,
    // leaving a rim uncovered. It starts switched off.
    g->transform().SetLocalScale({kSlotW * 0.96f, kSlotH * 0.92f, 1});
    g->SetActive(false);
    return g;
}

// Reaches the peak after two fifths of the time and ends at 1: for 0.25 s the swell tops out at
// 0.1 s.
std::shared_ptr<const AnimationClip> PopClip(const char* name, float peak, float seconds) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = seconds;
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        c->Key("", p, 0, 1).Key("", p, seconds * 0.4f, peak).Key("", p, seconds, 1);
    return c;
}

// --- slot buttons ------------------------------------------------------------------------------------

GameObject* BuildProductionButton(GameObject* parent) {
    // The whole slot is one tap box, with two round badges in front of its upper corners for
    // cancel and info. The sprites created with null are filled in once the slot knows its unit.
    GameObject* root = GameObject::Create("UnitProductionButton", parent);
    auto* b = root->AddComponent<UnitProductionButton>();
    b->buttonSpriteRenderer = Picture(root, "SlotButton");
    root->AddComponent<BoxCollider2D>()->size = {kSlotW, kSlotH};
    b->unitNameTextObject = Text(Part("Name", root, {0, 1.1f, -0.05f}), 0.42f);
    // The pop animation scales this holder and not the picture, so a scale given to the picture
    // for its unit's size is multiplied by the pop and not overwritten.
    GameObject* pictureHolder = Part("PictureHolder", root, {0, 0.0f, -0.05f});
    b->unitSprite = w::Sprite(Part("Picture", pictureHolder, {0, 0, 0}), nullptr);
    auto* pop = pictureHolder->AddComponent<Animation>();
    pop->AddClip(PopClip("ShowSize12", 1.2f, 0.25f));
    b->unitSpriteAnimation = pop;
    b->numberOfCurrentlyProducedUnitsTextObject = Text(Part("Produced", root, {-1.12f, 0.15f, -0.1f}), 0.5f);
    b->numberOfUnitsAddedToTheQueue = Text(Part("Queued", root, {1.08f, 0.15f, -0.1f}), 0.5f, kQueueGold);
    GameObject* bar = Part("ProgressBar", root, {-1.5235f, -1.0f, -0.08f});
    w::Sprite(bar, Art("Bar"));
    b->productionProgressBar = bar;
    // The icon is centred at -0.42 while the price is anchored on its left at 0, so a longer price
    // grows to the right and does not run into the icon.
    b->resourceToProduceUnitIcon =
        w::Sprite(Part("ResourceIcon", root, {-0.42f, -1.58f, -0.05f}, 0.62f), nullptr);
    b->resourceTextObject =
        Text(Part("Price", root, {0.0f, -1.58f, -0.05f}), 0.5f, Color::White(), TextAnchor::MiddleLeft);
    b->NoMoneyBackgeoundOnTop = NoMoneyCover(root);
    // The handlers may outlive the button's component, so they capture a Ref and test it at the
    // tap; a raw pointer could dangle.
    const Ref<UnitProductionButton> self(b);
    SpriteRenderer* cancelBackground = nullptr;
    GameObject* cancel = RoundButton("CancelButton", root, {1.0f, 1.95f, -0.4f}, 0.9f, cancelBackground);
    Tap(
        cancel,
        [self] {
            if (auto* p = self.get()) p->ClickOnCancelButton();
        },
        0.62f);
    // The badges stand at x 1 and -1, 2 apart. In landscape each reaches 0.75 x 0.9 = 0.675, so
    // the two tap areas of a slot still do not meet.
    LargerTapInLandscape(cancel, 0.75f);
    Picture(Part("Cross", cancel, {0, 0.04f, -0.05f}, 0.55f), "CrossIcon", kRemoveRed);
    b->cancelButton = cancel;
    b->cancelButtonSpriteRenderer = cancelBackground;
    SpriteRenderer* infoBackground = nullptr;
    GameObject* info = RoundButton("InfoButton", root, {-1.0f, 1.95f, -0.4f}, 0.9f, infoBackground);
    infoBackground->color = {0.93f, 0.93f, 0.93f, 1};
    Tap(
        info,
        [self] {
            if (auto* p = self.get()) p->ClickInfo();
        },
        0.62f);
    LargerTapInLandscape(info, 0.75f);
    Picture(Part("I", info, {0, 0.05f, -0.05f}, 0.6f), "InfoIcon", kInk);
    return root;
}

GameObject* BuildArtifactButton(GameObject* parent) {
    GameObject* root = GameObject::Create("ArtifactButton", parent);
    auto* b = root->AddComponent<ArtifactButton>();
    b->backgroundSprite = Picture(root, "SlotButton");
    root->AddComponent<BoxCollider2D>()->size = {kSlotW, kSlotH};
    b->artifactNameText = Text(Part("Name", root, {0, 1.1f, -0.05f}), 0.42f);
    b->artifactSprite = w::Sprite(Part("Picture", root, {0, -0.35f, -0.05f}), nullptr);
    // A mark without a collider of its own; a tap on it falls on the slot's box. This differs from
    // the production button, where the info badge is a separate tap area.
    Picture(Part("I", root, {-1.22f, 1.72f, -0.05f}, 0.5f), "InfoIcon", kInk);
    return root;
}

// Carries no name or price, just the plus. Its tap box has the same size as the other slot
// buttons, so it fits into the same row.
GameObject* BuildAddButton(GameObject* parent) {
    GameObject* root = GameObject::Create("AddNewUnitButton", parent);
    auto* b = root->AddComponent<AddNewUnitButton>();
    b->background = Picture(root, "SlotButton");
    root->AddComponent<BoxCollider2D>()->size = {kSlotW, kSlotH};
    b->plusSign = Picture(Part("Plus", root, {0, 0.1f, -0.05f}, 0.9f), "PlusSign");
    return root;
}

// Shows what would be removed with its price, under the same cover as the production button when
// the money is short. The bin is a picture without a tap area; the slot's box takes the tap.
GameObject* BuildRemoveButton(GameObject* parent) {
    GameObject* root = GameObject::Create("RemoveUnitButton", parent);
    auto* b = root->AddComponent<RemoveUnitButton>();
    b->backgroundSprite = Picture(root, "SlotButton");
    root->AddComponent<BoxCollider2D>()->size = {kSlotW, kSlotH};
    b->removeUnitOrArtifactText = Text(Part("RemoveText", root, {0, 1.1f, -0.05f}), 0.42f);
    b->itemSprite = w::Sprite(Part("Picture", root, {0, 0.0f, -0.05f}), nullptr);
    Picture(Part("Bin", root, {1.12f, 0.45f, -0.1f}, 0.7f), "BinIcon", kRemoveRed);
    b->resourceToProduceUnitIcon =
        w::Sprite(Part("ResourceIcon", root, {-0.42f, -1.58f, -0.05f}, 0.62f), nullptr);
    b->resourcePrice =
        Text(Part("Price", root, {0.0f, -1.58f, -0.05f}), 0.5f, Color::White(), TextAnchor::MiddleLeft);
    b->noMoneyBackgroundOnTop = NoMoneyCover(root);
    return root;
}

GameObject* BuildSelectionButton(GameObject* parent) {
    GameObject* root = GameObject::Create("UnitOrArtifactButtonForSelection", parent);
    auto* b = root->AddComponent<UnitOrArtifactButtonForSelection>();
    // The box sits on the root, so background, outline, picture, lock and mark act as one tap
    // area. Their z values step from 0 to -0.05, which keeps the lock and the mark in front of the
    // picture.
    root->AddComponent<BoxCollider2D>()->size = {2.9f, 2.9f};
    b->backgroundSprite = Picture(Part("Background", root, {0, 0, 0}), "SelectionButton");
    b->outlineSprite = Picture(Part("Outline", root, {0, 0, -0.01f}), "SelectionButtonOutline");
    b->unitOrArtifactSprite = w::Sprite(Part("Picture", root, {0, 0, -0.02f}), nullptr);
    GameObject* lock = Part("Lock", root, {0.95f, -0.9f, -0.04f}, 0.8f);
    Picture(lock, "LockIcon");
    b->lockObject = lock;
    GameObject* mark = Part("DescriptionMark", root, {0, -1.55f, -0.05f}, 0.7f);
    Picture(mark, "DescriptionMark");
    b->markThatTheDescriptionIsShowing = mark;
    return root;
}

// --- signs on the field ------------------------------------------------------------------------------

GameObject* BuildSendUnitsSign(GameObject* parent) {
    GameObject* root = GameObject::Create("SendUnitsSign", parent);
    auto* s = root->AddComponent<SendUnitsSign>();
    root->AddComponent<CircleCollider2D>()->radius = 0.85f;
    s->signSpriteRenderer = Picture(root, "SendSignBody");
    s->signFrameSpriteRenderer = Picture(Part("Frame", root, {0, 0, -0.01f}), "SendSignFrame");
    // Holds nothing but the arrow, so turning it to the target leaves the frame, the unit icon and
    // the text upright.
    GameObject* rotation = Part("Rotation", root, {0, 0, -0.02f});
    Picture(Part("Arrow", rotation, {0, 0, 0}), "SendSignArrow", {1, 1, 1, 1});
    s->signRotationHolder = rotation;
    // Without the catalogue both faction icons are null and the sign is still built.
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    s->antsSprite = catalogue ? catalogue->GetFactionIcon(Faction::ANT) : nullptr;
    s->robotsSprite = catalogue ? catalogue->GetFactionIcon(Faction::ROBOT) : nullptr;
    s->unitSpriteRenderer = w::Sprite(Part("UnitIcon", root, {0, 0, -0.03f}, 1.25f), nullptr);
    GameObject* textHolder = Part("TextHolder", root, {0, -1.05f, -0.05f});
    s->textHolder = textHolder;
    s->shadowText = Text(Part("Shadow", textHolder, {0.05f, -0.05f, 0.01f}), 0.6f, {0, 0, 0, 0.6f});
    // The outline is cleared so that the shadow is a plain soft copy and not a second outlined
    // number behind the text.
    s->shadowText->outlineColor = Color::Clear();
    s->text = Text(Part("Text", textHolder, {0, 0, 0}), 0.6f);
    return root;
}

GameObject* BuildNoOtherBasesSign(GameObject* parent) {
    GameObject* root = GameObject::Create("NoOtherBasesSign", parent);
    // A child of its own, because its uneven scale of 1.3 by 1 would stretch the text if it were
    // set on the root.
    GameObject* plate = Part("Plate", root, {0, 0, 0.01f});
    w::Sprite(plate, Art("LabelPlate"), {0.05f, 0.08f, 0.1f, 0.75f});
    plate->transform().SetLocalScale({1.3f, 1.0f, 1});
    w::TranslatedLabel(Part("Text", root, {0, 0.02f, 0}), "noOtherBases", 0.42f, Color::White(),
                       TextController111::TextType::common);
    return root;
}

// --- panels ------------------------------------------------------------------------------------------

// The strip's landscape art: as tall, wider, for the three buttons at its ends; the tap area follows.
void WiderInLandscape(GameObject* g, const std::string& wideArt, BoxCollider2D* tapArea = nullptr) {
    // The object needs its SpriteRenderer first, so this is called after Picture; without one it
    // does nothing.
    auto* r = g->GetComponent<SpriteRenderer>();
    if (!r) return;
    w::TurnablePlace* place =
        w::Turnable(g, {g->transform().localPosition().x, g->transform().localPosition().y});
    auto portrait = r->sprite;
    auto wide = Art(wideArt);
    // Copied now, so a tap area must have its portrait size before it is passed in. The height is
    // kept in both orientations and the width alone changes.
    const Vec2 portraitSize = tapArea ? tapArea->size : Vec2{};
    Ref<SpriteRenderer> ref(r);
    place->afterTurn = [ref, portrait, wide, tapArea, portraitSize] {
        // When the wide art is missing, landscape counts as portrait, so the sprite and the tap
        // area stay matched to each other.
        const bool landscape = w::Landscape() && wide;
        if (SpriteRenderer* sprite = ref.get()) sprite->sprite = landscape ? wide : portrait;
        if (tapArea)
            tapArea->size =
                landscape ? Vec2{2 * BuildingUIPanel::landscapeStripHalfWidth, portraitSize.y} : portraitSize;
    };
}

// A full-screen shade that also keeps taps off the field.
void Dimmer(GameObject* panel) {
    // At z 1 it lies behind its panel's own parts, which reach back to 0.6, and in front of
    // whatever is below the panel. For the selection panel at -40 that makes -39, nearer than the
    // building panel at -20, so the strip is shaded too.
    GameObject* g = Part("Dimmer", panel, {0, 0, 1});
    w::Sprite(g, w::WhiteSquare(), {0, 0, 0, 0.55f});
    g->transform().SetLocalScale({300, 300, 1});
    // The box is scaled with the object: 1 by 1 at a scale of 300 covers 300 by 300 units.
    g->AddComponent<BoxCollider2D>()->size = {1, 1};
}

GameObject* BuildBuildingUIPanel(GameObject* holder) {
    GameObject* root = Part("BuildingUIPanel", holder, {0, 0, -20});
    auto* panel = root->AddComponent<BuildingUIPanel>();
    const Ref<BuildingUIPanel> self(panel);
    // The safe-area holder and the slide are nested nodes, so shifting one for the screen's edges
    // and animating the other do not overwrite the same position.
    GameObject* safe = Part("SafeArea", root, {0, 0, 0});
    panel->safeAreaHolder = safe;
    GameObject* slide = Part("Slide", safe, {0, -BuildingUIPanel::hiddenDrop, 0});
    auto* slideAnimation = slide->AddComponent<Animation>();
    // The slide runs on unscaled time, so it still moves when the game's time scale is lowered or
    // zero.
    slideAnimation->useUnscaledTime = true;
    auto slideClip = [](const char* name, float from, float to, float seconds) {
        auto c = std::make_shared<AnimationClip>();
        c->name = name;
        c->length = seconds;
        c->Key("", AnimatedProperty::PositionY, 0, from).Key("", AnimatedProperty::PositionY, seconds, to);
        return c;
    };
    // The base and regular names get the same motion. Showing ends at 0 and hiding ends at
    // -hiddenDrop, the position the slide is built at, so the panel starts hidden and needs no
    // clip for that.
    for (const char* name : {"showBasePanel", "showRegularPanel"})
        slideAnimation->AddClip(slideClip(name, -BuildingUIPanel::hiddenDrop, 0, 0.25f));
    for (const char* name : {"hideBasePanel", "hideRegularPanel"})
        slideAnimation->AddClip(slideClip(name, 0, -BuildingUIPanel::hiddenDrop, 0.2f));
    panel->slideUpOrDownAnimation = slideAnimation;

    // Centre line of the strip, its outline and the content; moving it moves the pointer and the
    // hint as well.
    const float y = BuildingUIPanel::stripY;
    GameObject* stripOutline = Part("StripOutline", slide, {0, y, 0.2f});
    panel->panelDarkOutlineSpriteRenderer = Picture(stripOutline, "PanelStripOutline");
    WiderInLandscape(stripOutline, "PanelStripWideOutline");
    GameObject* strip = Part("Strip", slide, {0, y, 0.1f});
    panel->panelBackgroundSpriteRenderer = Picture(strip, "PanelStrip");
    auto* stripTaps = strip->AddComponent<BoxCollider2D>();
    // Set before the call below, which copies it as the portrait size to return to.
    stripTaps->size = {16, 2 * BuildingUIPanel::stripHalfHeight};
    WiderInLandscape(strip, "PanelStripWide", stripTaps);
    // Depth 0.15 puts the pointer between the strip at 0.1 and its outline at 0.2. The pointer's
    // own outline ends up at 0.25, so the strip hides the seam where they overlap.
    GameObject* pointer = Part("Pointer", slide, {0, y + BuildingUIPanel::stripHalfHeight + 0.3f, 0.15f});
    panel->pointerBackgroundSpriteRenderer = Picture(pointer, "PanelPointer");
    panel->pointerDarkOutlineSpriteRenderer =
        Picture(Part("Outline", pointer, {0, -0.08f, 0.1f}), "PanelPointerOutline");
    panel->pointerToSelectedBuilding = pointer;
    panel->contentHolder = Part("Content", slide, {0, y, -0.5f});

    // Reused by the three round buttons below. Just the upgrade button's renderer is kept, and it
    // has to be stored before the info button overwrites the variable.
    SpriteRenderer* background = nullptr;
    GameObject* remove = RoundButton("RemoveModeButton", slide, {-3, BuildingUIPanel::removeButtonY, -0.5f},
                                     1.25f, background);
    Tap(
        remove,
        [self] {
            if (auto* p = self.get()) p->ClickRemoveUnitsButton();
        },
        0.62f);
    Picture(Part("Bin", remove, {0, 0.04f, -0.05f}, 0.62f), "BinIcon", kInk);
    // The same round art tinted dark, in front of the bin, so the shade has the button's outline.
    // It starts switched off.
    GameObject* overlay = Part("NoMoney", remove, {0, 0, -0.1f});
    Picture(overlay, "RoundButtonSmall", kDim);
    overlay->SetActive(false);
    panel->removeUnitButton = remove;
    panel->removeUnitButtonOverlayRenderer = overlay;

    GameObject* upgrade =
        RoundButton("UpgradeButton", slide, {3, BuildingUIPanel::removeButtonY, -0.5f}, 1.25f, background);
    Tap(
        upgrade,
        [self] {
            if (auto* p = self.get()) p->ClickUpgradeButton();
        },
        0.62f);
    Picture(Part("Arrow", upgrade, {0, 0.04f, -0.05f}, 0.62f), "UpgradeIcon");
    panel->upgradeButton = upgrade;
    panel->upgradeButtonBackground = background;

    GameObject* info = RoundButton("BuildingInfoButton", slide, {1.3f, BuildingUIPanel::removeButtonY, -0.5f},
                                   1.25f, background);
    Tap(
        info,
        [self] {
            if (auto* p = self.get()) p->ClickBuildingInfoButton();
        },
        0.62f);
    Picture(Part("I", info, {0, 0.05f, -0.05f}, 0.62f), "InfoIcon", kInk);
    panel->buildingInfoButton = info;

    // The base-upgrade hint, over the strip; its OK gives the game back its speed.
    GameObject* hint = Part("UpgradeBaseInfoPanel", slide, {0, y + 6.2f, -3});
    // The plate is stretched separately from the text. Its box of 5 by 1 is scaled by 2.9 and 3.6
    // to 14.5 by 3.6, so taps beside the OK button land on the hint and not on what is behind it.
    GameObject* plate = Part("Plate", hint, {0, 0, 0.05f});
    w::Sprite(plate, Art("LabelPlate"), {0.05f, 0.08f, 0.1f, 0.9f});
    plate->transform().SetLocalScale({2.9f, 3.6f, 1});
    plate->AddComponent<BoxCollider2D>()->size = {5, 1};
    TextLabel* hintText = w::TranslatedLabel(Part("Text", hint, {0, 0.75f, 0}), "upgradeBaseHint", 0.5f,
                                             Color::White(), TextController111::TextType::common);
    // The hint is translated, so its length varies by language; lines are broken at 34 symbols to
    // suit the plate's width.
    auto* wrap = hintText->gameObject()->AddComponent<Wrapping>();
    wrap->maxNumberOfSymbolsInALine = 34;
    wrap->thisTextMesh = hintText;
    w::WideButton(
        hint, "OKButton", {0, -0.85f, -0.1f}, w::kPlayGreen, "ok",
        [self] {
            if (auto* p = self.get()) p->CloseUpgradeBaseInfoPanel();
        },
        0.5f);
    hint->SetActive(false);
    panel->upgradeBaseInfoPanel = hint;
    // Comes last, once the round buttons are assigned to the panel, and gives them a place for one
    // slot until a building is selected.
    panel->PlaceRemoveButtonForThisNumberOfSlots(1);
    return root;
}

GameObject* BuildSelectionPanel(GameObject* holder) {
    GameObject* root = Part("SelectUnitForBasePanel", holder, {0, 0, -40});
    // Switched off before the rest is built, so the panel does not show until it is opened.
    root->SetActive(false);
    auto* panel = root->AddComponent<SelectUnitOrArtifactForBase>();
    const Ref<SelectUnitOrArtifactForBase> self(panel);
    Dimmer(root);
    // Title at the top, then the units, the artifacts, the chosen kind's text and OK.
    constexpr float top = 6.9f, bottom = -17.1f;
    // The middle of 6.9 and -17.1 is -5.1. The box below is 24 high around that point and so
    // reaches exactly from top to bottom. Changing either end means changing the box, and the
    // art's height, as well.
    panel->contentMiddleY = (top + bottom) * 0.5f;
    panel->darkOutline =
        Picture(Part("Outline", root, {0, panel->contentMiddleY, 0.6f}), "ModalPanelOutline");
    GameObject* background = Part("Background", root, {0, panel->contentMiddleY, 0.5f});
    panel->background = Picture(background, "ModalPanel");
    background->AddComponent<BoxCollider2D>()->size = {15, 24};
    panel->titleText =
        w::TranslatedLabel(Part("Title", root, {0, 5.6f, -1}), "chooseForSlot", 0.72f, w::kGold);
    GameObject* units = Part("UnitsTitle", root, {0, 3.5f, -2});
    w::TranslatedLabel(units, "units", 0.55f, Color::White());
    panel->unitsTitle = units;
    // Built empty; the selection buttons come from the template registered below. The artifact
    // holder is the same.
    panel->unitButtonsHolder = Part("UnitButtons", root, {0, 1.6f, -2});
    GameObject* artifacts = Part("ArtifactsTitle", root, {0, -1.2f, -2});
    w::TranslatedLabel(artifacts, "artifacts", 0.55f, Color::White());
    panel->artifactsTitle = artifacts;
    panel->artifactButtonsHolder = Part("ArtifactButtons", root, {0, -3.1f, -2});
    // Name, description and unlock text are stacked downwards. The description hangs from its
    // upper edge at -11.75 and has until -14.6 before it would run into the unlock text.
    panel->unitOrArtifactName = Text(Part("Name", root, {0, -11.0f, -1}), 0.7f, w::kGold);
    panel->unitOrArtifactDescription =
        Text(Part("Description", root, {0, -11.75f, -1}), 0.45f, Color::White(), TextAnchor::UpperCenter);
    panel->unlockText = Text(Part("Unlock", root, {0, -14.6f, -1}), 0.48f, {1, 0.75f, 0.45f, 1});
    w::WideButton(
        root, "OKButton", {0, -15.9f, -1}, w::kPlayGreen, "ok",
        [self] {
            if (auto* p = self.get()) p->ClickOKButton();
        },
        0.7f);
    return root;
}

GameObject* BuildUnitOrArtifactInfoPanel(GameObject* holder) {
    // At -45 the panel and its shade at -44 are nearer than the selection panel at -40, whose rows
    // reach -42, so it can open on top of that one.
    GameObject* root = Part("UnitOrArtifactInfoPanel", holder, {0, 0, -45});
    root->SetActive(false);
    auto* panel = root->AddComponent<UnitOrArtifactInfoPanel>();
    const Ref<UnitOrArtifactInfoPanel> self(panel);
    Dimmer(root);
    panel->darkOutline = Picture(Part("Outline", root, {0, 0, 0.6f}), "InfoPanelOutline");
    GameObject* background = Part("Background", root, {0, 0, 0.5f});
    panel->background = Picture(background, "InfoPanel");
    // Takes taps that miss the close button, so they stop at the panel's plate.
    background->AddComponent<BoxCollider2D>()->size = {14, 12};
    panel->sprite = w::Sprite(Part("Picture", root, {0, 3.5f, -1}), nullptr);
    panel->titleText = Text(Part("Title", root, {0, 1.5f, -1}), 0.8f, w::kGold);
    panel->descriptionText =
        Text(Part("Description", root, {0, 0.6f, -1}), 0.48f, Color::White(), TextAnchor::UpperCenter);
    w::WideButton(
        root, "CloseButton", {0, -4.5f, -1}, w::kPlayGreen, "ok",
        [self] {
            if (auto* p = self.get()) p->ClickCloseButton();
        },
        0.7f);
    return root;
}

// Returns the component instead of the object, because BuildBuildingPanels stores it in
// BuildingUIPanel and not in NamesHolder.
BuildingInfoPanel* BuildBuildingInfoPanel(GameObject* holder) {
    GameObject* root = Part("BuildingInfoPanel", holder, {0, 0, -45});
    root->SetActive(false);
    auto* panel = root->AddComponent<BuildingInfoPanel>();
    const Ref<BuildingInfoPanel> self(panel);
    Dimmer(root);
    panel->darkOutline = Picture(Part("Outline", root, {0, 0, 0.6f}), "InfoPanelOutline");
    GameObject* background = Part("Background", root, {0, 0, 0.5f});
    panel->background = Picture(background, "InfoPanel");
    background->AddComponent<BoxCollider2D>()->size = {14, 12};
    panel->nameText = Text(Part("Name", root, {0, 4.7f, -1}), 0.8f, w::kGold);
    panel->descriptionText =
        Text(Part("Description", root, {0, 3.9f, -1}), 0.45f, Color::White(), TextAnchor::UpperCenter);
    // Pointers to the five fields let one loop create and assign the labels. The lines start at y
    // 1.7 and step down by 1 to -2.3, which leaves room above the close button at -4.5; left
    // anchoring lines up their beginnings.
    engine::Ref<TextLabel>* lines[] = {&panel->text0, &panel->text1, &panel->text2, &panel->text3,
                                       &panel->text4};
    for (int i = 0; i < 5; ++i)
        *lines[i] = Text(Part("Line", root, {-5.6f, 1.7f - 1.0f * static_cast<float>(i), -1}), 0.5f,
                         Color::White(), TextAnchor::MiddleLeft);
    w::WideButton(
        root, "CloseButton", {0, -4.5f, -1}, w::kPlayGreen, "ok",
        [self] {
            if (auto* p = self.get()) p->ClickClose();
        },
        0.7f);
    return panel;
}

}  // namespace

// These buttons and signs are needed in varying numbers, so they are templates, unlike the panels
// below, which are built once per call.
void RegisterBuildingPanelTemplates() {
    Templates::Register(P::unitProductionButtonPrefab, BuildProductionButton);
    Templates::Register(P::artifactButtonPrefab, BuildArtifactButton);
    Templates::Register(P::addNewUnitButtonPrefab, BuildAddButton);
    Templates::Register(P::removeUnitButtonPrefab, BuildRemoveButton);
    Templates::Register(P::unitOrArtifactButtonForSelectionPrefab, BuildSelectionButton);
    Templates::Register(P::sendUnitsSignPrefab, BuildSendUnitsSign);
    Templates::Register(P::noOtherBasesSignPrefab, BuildNoOtherBasesSign);
}

void BuildBuildingPanels(NamesHolder* names) {
    // The panel holder must already be in NamesHolder when this is called; without the names or
    // the holder nothing is built and the panel references stay as they were.
    GameObject* holder = names ? names->battleUIPanelsHolder.get() : nullptr;
    if (!holder) return;
    GameObject* buildingPanel = BuildBuildingUIPanel(holder);
    names->battleScreenBuildingUIPanel = buildingPanel;
    names->selectUnitForBasePanel = BuildSelectionPanel(holder);
    names->unitOrArtifactInfoPanel = BuildUnitOrArtifactInfoPanel(holder);
    // The building panel exists by now and its builder added the component, so the look-up finds
    // it and the info panel can be linked to it.
    buildingPanel->GetComponent<BuildingUIPanel>()->buildingInfoPanel = BuildBuildingInfoPanel(holder);
}

}  // namespace scene
