/*
 * Builds the battle's HUD object by object and hands the finished pieces to the scripts that run
 * them. BuildBattleHud makes the top panel, the message strip, the pause panel and the quit
 * question under the panels holder; each builder adds the panel's script and then fills its fields
 * and colour lists while making labels, sprites and buttons. Positions are given for portrait, and
 * Wide adds a second place for landscape, with an afterTurn callback where size or art changes as
 * well. Button callbacks hold a Ref to their script and do nothing once it is gone.
 */
#include "BattleHudLayout.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Battle/BattleDesktopControls.h"
#include "Battle/UI/TopPanel/GameSpeedButton.h"
#include "Battle/UI/TopPanel/MiscResourcesInfoPanel.h"
#include "Battle/UI/TopPanel/PausePanel.h"
#include "Battle/UI/TopPanel/QuitToMenuPanel.h"
#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "Camera/ScreenParameters.h"
#include "Data/PrefabsAndTextures.h"
#include "Menu/Messages/MessageAnimationHolder.h"
#include "Menu/Messages/MessagePanel.h"
#include "Menu/Messages/Messages.h"
#include "MenuWidgets.h"
#include "Text/Wrapping.h"
#include "ZPositions.h"
#include "engine/render/Animation.h"

using namespace engine;

namespace scene {
namespace {
using namespace widgets;

// The top edge of the top panel in its own coordinates: level creation puts the panel 14.222 below
// the top of the safe area.
constexpr float kTop = 14.222f;
constexpr Color kIconInk{0.10f, 0.13f, 0.16f, 1};
constexpr Color kTextWhite{1, 1, 1, 1};
constexpr Color kDimWhite{1, 1, 1, 0.75f};
// Landscape: the two rows of the top panel become one bar across the view, this far below the top of
// the safe area; what hung below the second row hangs below the bar, at the same edges.
constexpr float kBarRowY = kTop - 1.05f;
constexpr float kUnderBarY = kTop - 3.1f;
// The portrait column's half width: landscape places keep their distance from its edges.
constexpr float kColumn = 8;
// A counter's text, from its icon to the next counter's or the band's end.
constexpr float kCounterRoom = 3.9f;

// A missing picture is logged and comes back as null, so the HUD still gets built. Code that
// measures the sprite has to check for that, as FitTo and StretchAcrossInLandscape do.
std::shared_ptr<const engine::Sprite> BattleArt(const std::string& name) {
    const std::string path = "Textures/UI/Battle/" + name;
    auto s = Assets::LoadSprite(path);
    if (!s) Log::Write("WARNING! battle art \"" + path + "\" is missing; drawn without it");
    return s;
}

Ref<SpriteRenderer> Drawn(GameObject* g, std::shared_ptr<const engine::Sprite> s, Color c = Color::White()) {
    return Ref<SpriteRenderer>(Sprite(g, std::move(s), c));
}

// Scales a sprite's object so that the sprite's larger side measures this many world units.
void FitTo(GameObject* g, const std::shared_ptr<const engine::Sprite>& s, float size) {
    // Both axes get the same factor, so the proportions stay: a 4 by 2 unit sprite fitted to 0.85
    // gets 0.2125 and ends up 0.85 by 0.425. The factor replaces the object's local scale instead
    // of multiplying it. A null sprite or one without size leaves the scale alone, which also
    // avoids a division by zero.
    if (!s) return;
    const Vec2 u = s->SizeInUnits();
    const float side = std::max(u.x, u.y);
    if (side > 0) g->transform().SetLocalScale({size / side, size / side, 1});
}

TextLabel* Text(GameObject* parent, const std::string& name, Vec3 at, float em, TextAnchor anchor,
                Color color = kTextWhite, const std::string& text = "") {
    TextLabel* t = Label(Make(name, parent, at), text, em, color);
    t->anchor = anchor;
    return t;
}

TextLabel* TranslatedText(GameObject* parent, const std::string& name, Vec3 at, const std::string& code,
                          float em, TextAnchor anchor, Color color = kTextWhite,
                          TextController111::TextType type = TextController111::TextType::common) {
    TextLabel* t = TranslatedLabel(Make(name, parent, at), code, em, color, type);
    t->anchor = anchor;
    return t;
}

// A label with a dark copy a little behind and below it, for counters over the field.
TextLabel* ShadowedText(GameObject* parent, const std::string& name, Vec3 at, float em, TextAnchor anchor,
                        TextLabel** shadow) {
    // The copy starts without text and does not follow the front label, so whoever changes the
    // counter has to write to both. It goes back to the caller through shadow for that.
    TextLabel* back =
        Text(parent, name + "Shadow", at + Vec3{0.05f, -0.05f, 0.01f}, em, anchor, {0, 0, 0, 0.6f});
    back->outlineColor = Color::Clear();
    *shadow = back;
    return Text(parent, name, at, em, anchor);
}

// A tap area with the menu buttons' press and sound, and its picture: the round menu button shape
// in the faction's button colour with a dark icon.
GameObject* IconButton(BattlePanel* panel, GameObject* parent, const std::string& name, Vec3 at, float scale,
                       const std::string& icon, std::function<void()> onClick) {
    GameObject* b = Make(name, parent, at);
    // The scale applies to the whole button, so the sizes below are in the button's own units: at
    // 0.6 the tap radius of 1.3 covers 0.78 in the parent, at 0.52 it covers 0.676.
    b->transform().SetLocalScale({scale, scale, 1});
    panel->listOfButtonSpritesThatShouldBeColored.push_back(Drawn(b, Art("RoundButton")));
    // A little larger than the picture: a thumb on a small phone still finds it.
    b->AddComponent<CircleCollider2D>()->radius = 1.3f;
    b->AddComponent<MenuButton>()->onClick = std::move(onClick);
    if (!icon.empty()) Sprite(Make("Icon", b, {0, 0.16f, -0.1f}), BattleArt(icon), kIconInk);
    return b;
}

// The landscape place of a top-panel element, its x counted from the view's left (-1) or right (+1) edge
// or its centre (0), at its portrait size in the panel (which is drawn larger in landscape).
TurnablePlace* Wide(GameObject* g, int edge, Vec2 at) {
    // The object's present scale is taken as its landscape scale, so it has to be set before this
    // call. Callers turn a portrait x into an edge distance with kColumn: -4.8 + 8 is 3.2 inwards
    // from the left edge, and 5.4 - 8 is 2.6 inwards from the right one.
    TurnablePlace* t = Turnable(g, at, g->transform().localScale().x);
    t->landscapeEdge = edge;
    return t;
}

// The view's width in the panel's units.
float ViewWidthInPanelUnits(const Transform& inPanel) {
    // The view is measured in world units while the elements sit in a scaled panel, so the width
    // is divided by the parent's world scale: a half width of 16 with a scale of 1.25 gives 32 /
    // 1.25 = 25.6. Without a parent, or with a scale that is not positive, 1 is used.
    const Transform* panel = inPanel.parent();
    const float s = panel ? panel->lossyScale().x : 1.f;
    return 2 * ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder() / (s > 0 ? s : 1.f);
}

// In landscape the bar's art is a band stretched a little past both edges of the view, so its ends
// never show; in portrait the element keeps the art it was built with.
void StretchAcrossInLandscape(TurnablePlace* place, const std::string& bandArt) {
    auto* r = place->gameObject()->GetComponent<SpriteRenderer>();
    if (!r) return;
    // The portrait sprite is remembered here, so the renderer must already carry it when this
    // function is called. Without a renderer there is nothing to swap and no callback is set.
    auto portrait = r->sprite;
    auto band = BattleArt(bandArt);
    Ref<SpriteRenderer> ref(r);
    place->afterTurn = [place, ref, portrait, band] {
        SpriteRenderer* sprite = ref.get();
        if (!sprite) return;
        const bool wide = Landscape();
        // The sprite is chosen anew on each run, so a turn back to portrait restores the first
        // art. If the band art failed to load, the portrait art stays in landscape too,
        // unstretched.
        sprite->sprite = wide && band ? band : portrait;
        if (!wide || !band || band->SizeInUnits().x <= 0) return;
        Transform& t = place->transform();
        // The extra unit puts half a unit past each edge. For a view of 25.6 and a band 5 units
        // wide the factor is 26.6 / 5 = 5.32; only x is stretched, so the bar keeps its height.
        const float across = ViewWidthInPanelUnits(t) + 1;
        t.SetLocalScale({across / band->SizeInUnits().x, 1, t.localScale().z});
    };
}

void PanelBackdrop(BattlePanel* panel, GameObject* root, const std::string& art, Vec3 at = {0, 0, 0}) {
    // Larger z lies farther back: the dimmer is at 1, the outline at 0.6 and the fill at 0.5, with
    // the panel's texts and buttons in front at negative z. The offset moves outline and fill but
    // not the dimmer, which has to cover the view wherever the panel sits.
    GameObject* dim = Make("Dimmer", root, {0, 0, 1});
    Sprite(dim, WhiteSquare(), {0, 0, 0, 0.55f});
    dim->transform().SetLocalScale({400, 400, 1});
    dim->AddComponent<BoxCollider2D>()->size = {1, 1};  // swallows the taps meant for the battle
    panel->listOfDarkOutlineSpriteRenderers.push_back(
        Drawn(Make("Outline", root, at + Vec3{0, -0.1f, 0.6f}), BattleArt(art + "Outline")));
    panel->listofbackgroundSpriteRenderers.push_back(
        Drawn(Make("Fill", root, at + Vec3{0, 0, 0.5f}), BattleArt(art + "Fill")));
}

// --- top panel -----------------------------------------------------------------------------------

GameObject* ResourceCounter(TopPanel* top, GameObject* parent, const std::string& name, float x,
                            ResourceType r, TextLabel** text) {
    GameObject* group = Make(name, parent, {x, kTop - 2.45f, -0.1f});
    Wide(group, 0, {x, kBarRowY});
    GameObject* icon = Make("Icon", group, {0.15f, 0, 0});
    auto sprite = PrefabsAndTextures::Instance()->GetResourceIcon(r);
    Sprite(icon, sprite);
    FitTo(icon, sprite, 0.85f);
    // A long word is drawn smaller, in its room on the band (in landscape the speed buttons are beside it).
    TextLabel* label = Text(group, "Text", {0.72f, 0, 0}, 0.5f, TextAnchor::MiddleLeft);
    // The energy counter shows how tight this is: its text starts at -7.45 + 0.72 = -6.73 and may
    // run to -2.83, while the next icon, up to 0.85 wide around -2.3, begins at -2.725.
    label->maxWidth = kCounterRoom;
    *text = label;
    (void)top;
    return group;
}

void BuildSpeedButtons(TopPanel* top, GameObject* parent) {
    GameObject* group = Make("SpeedButtonsGroup", parent, {0.55f, kTop - 1.05f, -0.1f});
    top->speedButtonsGroup = group;
    Wide(group, 1, {0.55f - kColumn, kBarRowY});
    auto* speeds = group->AddComponent<SpeedButtonsGroup>();
    for (int i = 0; i < 3; ++i) {
        // The three buttons stand at -1.4, 0 and 1.4 for speeds 1, 2 and 3, so a button's index in
        // buttonArray is its speed minus one. Only the face and the icon are scaled, on child
        // objects, which leaves the tap box on the button in the group's units.
        GameObject* b = Make("SpeedX" + std::to_string(i + 1) + "Button", group, {-1.4f + 1.4f * i, 0, 0});
        GameObject* face = Make("Face", b, {0, 0, 0});
        face->transform().SetLocalScale({0.8f, 0.8f, 1});
        top->listOfButtonSpritesThatShouldBeColored.push_back(Drawn(face, BattleArt("SpeedButton")));
        GameObject* icon = Make("Icon", b, {0, 0.08f, -0.1f});
        icon->transform().SetLocalScale({0.62f, 0.62f, 1});
        SpriteRenderer* picture = Sprite(icon, BattleArt("Speed" + std::to_string(i + 1)));
        if (i == 1) top->c2xSpeedSprite = picture;
        if (i == 2) top->c3xSpeedSprite = picture;
        b->AddComponent<BoxCollider2D>()->size = {1.4f, 1.8f};  // the whole gap between the buttons
        auto* speed = b->AddComponent<GameSpeedButton>();
        speed->speed = i + 1;
        Ref<GameSpeedButton> ref(speed);
        b->AddComponent<MenuButton>()->onClick = [ref] {
            if (ref) ref->SpeedButtonPress();
        };
        speeds->buttonArray.push_back(ref);
    }
    GameObject* selection = Make("SelectionGroup", group, {-1.4f, 0, -0.5f});
    selection->transform().SetLocalScale({0.8f, 0.8f, 1});
    Sprite(selection, BattleArt("SpeedSelection"), kGold);
    speeds->selectionGroup = selection;
}

void BuildPickupSlots(TopPanel* top, GameObject* parent) {
    // One sprite sizes all three slots: its larger side sets the picture's scale and the tap
    // radius. The four arrays filled below grow in step, so one index means the same slot in each.
    auto probe = PrefabsAndTextures::Instance()->GetPickableResourceSprite(ResourceType::UNIT_PROMOTION);
    for (int i = 0; i < 3; ++i) {
        GameObject* group =
            Make("MiscResourceGroup" + std::to_string(i), parent, {-7.15f, kTop - 4.3f - 1.15f * i, -0.2f});
        // Farther apart in landscape, for the larger tap areas of a HUD smaller on screen.
        TurnablePlace* place =
            Wide(group, -1, {-7.15f + kColumn, kUnderBarY - 0.35f - 1.5f * static_cast<float>(i)});
        GameObject* picture = Make("Sprite", group, {0, 0, 0});
        top->miscResourceSpriteArray.push_back(Sprite(picture, probe));
        FitTo(picture, probe, 1.05f);
        auto* tap = picture->AddComponent<CircleCollider2D>();
        // The radius is in the sprite's units, and the picture's scale brings it to 0.55 * 1.05 =
        // 0.5775 in the panel, just over half the 1.15 between slots. Without the sprite the
        // picture is not fitted and the radius is 0.5.
        const float radius = probe ? 0.55f * std::max(probe->SizeInUnits().x, probe->SizeInUnits().y) : 0.5f;
        tap->radius = radius;
        const float scale =
            picture->transform().localScale().x > 0 ? picture->transform().localScale().x : 1.f;
        // Dividing by the picture's scale makes the landscape radius 0.72 in the slot's units
        // whatever the sprite's size. With slots 1.5 apart, two neighbouring areas, each 1.44
        // across, do not overlap. The check above keeps the divisor above zero.
        place->afterTurn = [tap, radius, scale] { tap->radius = Landscape() ? 0.72f / scale : radius; };
        auto* click = picture->AddComponent<MiscResourceSpriteOnTheLeft>();
        Ref<MiscResourceSpriteOnTheLeft> ref(click);
        picture->AddComponent<MenuButton>()->onClick = [ref] {
            if (ref) ref->Click();
        };
        TextLabel* shadow = nullptr;
        top->miscResourceValueArray.push_back(
            ShadowedText(group, "Value", {0.55f, -0.28f, -0.1f}, 0.5f, TextAnchor::MiddleLeft, &shadow));
        top->miscResourceShadowValueArray.push_back(shadow);
        top->miscResourceGroupArray.push_back(group);
        group->SetActive(false);
    }
}

void BuildPickupInfoPanel(TopPanel* top, GameObject* parent) {
    // The panel's height is the tapped slot's; its holder moves it beside the slots in landscape.
    GameObject* holder = Make("MiscResourcesInfoPanelHolder", parent, {0, 0, 0});
    // In landscape the holder's x is 8 from the left edge, as if the portrait column were pushed
    // against that edge. The panel at -1.3 in it is then centred 6.7 inwards.
    Wide(holder, -1, {kColumn, 0});
    GameObject* p = Make("MiscResourcesInfoPanel", holder, {-1.3f, kTop - 5.45f, -1.0f});
    auto* info = p->AddComponent<MiscResourcesInfoPanel>();
    GameObject* art = Make("Art", p, {0, 0, 0});
    art->transform().SetLocalScale({0.62f, 0.5f, 1});
    info->listOfDarkOutlineSpriteRenderers.push_back(
        Drawn(Make("Outline", art, {0, -0.1f, 0.2f}), BattleArt("PanelOutline")));
    info->listofbackgroundSpriteRenderers.push_back(
        Drawn(Make("Fill", art, {0, 0, 0.1f}), BattleArt("PanelFill")));
    TextLabel* text =
        TranslatedText(p, "Text", {0, 0.55f, -0.1f}, "pickupsInfo", 0.45f, TextAnchor::MiddleCenter);
    auto* wrap = text->gameObject()->AddComponent<Wrapping>();
    wrap->thisTextMesh = text;
    wrap->maxNumberOfSymbolsInALine = 28;
    info->listOfTextsThatShouldBeColoured.push_back(Ref<TextLabel>(text));
    Ref<MiscResourcesInfoPanel> ref(info);
    WideButton(
        p, "OKButton", {0, -1.35f, -0.1f}, kPlayGreen, "ok",
        [ref] {
            if (ref) ref->ClickOK();
        },
        0.42f);
    top->miscResourcesInfoPanel = p;
    p->SetActive(false);
}

void BuildWaveGroup(TopPanel* top, GameObject* parent) {
    Ref<TopPanel> ref(top);
    GameObject* wave = Make("WaveGroup", parent, {-4.8f, kTop - 4.0f, -0.2f});
    Wide(wave, -1, {-4.8f + kColumn, kUnderBarY});
    TextLabel* shadow = nullptr;
    top->waveNumberText =
        ShadowedText(wave, "WaveNumberText", {0, 0, 0}, 0.5f, TextAnchor::MiddleLeft, &shadow);
    shadow->gameObject()->SetActive(false);  // the number changes while its shadow would not
    GameObject* clock = Make("Clock", wave, {0.3f, -0.66f, 0});
    clock->transform().SetLocalScale({0.5f, 0.5f, 1});
    Sprite(clock, BattleArt("ClockIcon"));
    top->waveTimeText = Text(wave, "WaveTimeText", {0.7f, -0.66f, 0}, 0.45f, TextAnchor::MiddleLeft);
    top->waveGroup = wave;
    wave->SetActive(false);  // the wave battles show it

    // The bug with a small "play" beside it: the next wave, now.
    GameObject* button =
        IconButton(top, parent, "NewWaveButton", {-1.15f, kTop - 4.2f, -0.2f}, 0.52f, "", [ref] {
            if (ref) ref->ClickNewWaveButton();
        });
    TurnablePlace* place = Wide(button, -1, {-1.15f + kColumn, kUnderBarY - 0.2f});
    auto* tap = button->GetComponent<CircleCollider2D>();
    // The radius is multiplied by the button's scale of 0.52, so the tap area grows from 0.676 in
    // portrait to 0.78 in landscape. The collider is the one IconButton added.
    place->afterTurn = [tap] { tap->radius = Landscape() ? 1.5f : 1.3f; };
    GameObject* bug = Make("Bug", button, {-0.1f, 0.2f, -0.2f});
    auto bugArt = Assets::LoadSprite("Textures/UI/BugIcon2");
    Sprite(bug, bugArt);
    FitTo(bug, bugArt, 1.35f);
    GameObject* go = Make("Icon", button, {0.8f, -0.55f, -0.3f});
    go->transform().SetLocalScale({0.55f, 0.55f, 1});
    Sprite(go, BattleArt("PlayIcon"), kIconInk);
    top->newWaveButton = button;
    button->SetActive(false);
}

void BuildTimeSpeedContainerGroup(TopPanel* top, GameObject* parent) {
    GameObject* g = Make("TimeSpeedContainerGroup", parent, {1.15f, kTop - 4.0f, -0.2f});
    Wide(g, 1, {1.15f - kColumn, kUnderBarY});
    GameObject* pill = Make("Pill", g, {0, 0, 0.05f});
    pill->transform().SetLocalScale({0.3f, 0.3f, 1});
    top->listOfDarkOutlineSpriteRenderers.push_back(Drawn(pill, Art("Button")));
    GameObject* icon = Make("Icon", g, {-0.62f, 0.02f, 0});
    icon->transform().SetLocalScale({0.5f, 0.5f, 1});
    Sprite(icon, BattleArt("Speed2"));
    top->timeSpeedContainerText = ShadowedText(g, "Text", {-0.2f, 0.02f, -0.05f}, 0.45f,
                                               TextAnchor::MiddleLeft, &top->timeSpeedContainerTextShadow);
    top->timeSpeedContainerGroup = g;
    g->SetActive(false);
}

void BuildUpgradeButton(TopPanel* top, GameObject* parent) {
    Ref<TopPanel> ref(top);
    GameObject* b = Make("UpgradeButton", parent, {5.55f, kTop - 4.1f, -0.2f});
    Wide(b, 1, {5.55f - kColumn, kUnderBarY - 0.2f});
    GameObject* face = Make("Face", b, {0, 0, 0.05f});
    face->transform().SetLocalScale({0.46f, 0.46f, 1});
    top->listOfButtonSpritesThatShouldBeColored.push_back(Drawn(face, Art("Button")));
    GameObject* icon = Make("UnitSprite", b, {-1.25f, 0.05f, 0});
    auto faction = Assets::LoadSprite("Textures/UI/AntsIcon");
    top->upgradeButtonUnitSprite = Sprite(icon, faction);
    FitTo(icon, faction, 0.85f);
    top->upgradeButtonText =
        TranslatedText(b, "Text", {0.3f, 0.06f, -0.1f}, "upgrade", 0.45f, TextAnchor::MiddleCenter,
                       kTextWhite, TextController111::TextType::allUpperCase);
    // Between the unit's icon and the button's end; a longer word is drawn smaller.
    top->upgradeButtonText->maxWidth = 2.3f;
    // The box reaches 1.95 to either side. That takes in the icon, whose left edge is at -1.25 -
    // 0.425 = -1.675, and the text, which is centred at 0.3 and with 2.3 of room ends at 1.45.
    b->AddComponent<BoxCollider2D>()->size = {3.9f, 1.5f};
    b->AddComponent<MenuButton>()->onClick = [ref] {
        if (ref) ref->ClickUpgradeButton();
    };
}

void BuildTopPanel(NamesHolder* names, GameObject* holder) {
    // Built switched off, so its translated labels read their codes when first shown.
    GameObject* p = Make("TopPanel", holder, {0, 0, ZPositions::topPanelZ});
    p->SetActive(false);
    auto* top = p->AddComponent<TopPanel>();
    Ref<TopPanel> ref(top);
    names->battleScreenTopPanel = p;
    names->battleScreenTopPanelScript = ref;

    // From back to front the strip is stacked as outline 0.2, tap blocker 0.15, fill 0.1 and
    // counter band 0.05, with the buttons and texts at negative z in front of them. The blocker
    // must stay behind the buttons, or it would take their taps.
    GameObject* outline = Make("Outline", p, {0, kTop - 0.2f, 0.2f});
    top->listOfDarkOutlineSpriteRenderers.push_back(Drawn(outline, BattleArt("TopPanelOutline")));
    StretchAcrossInLandscape(Wide(outline, 0, {0, kTop + 0.25f}), "TopBarOutline");
    GameObject* fill = Make("Fill", p, {0, kTop - 0.1f, 0.1f});
    top->listofbackgroundSpriteRenderers.push_back(Drawn(fill, BattleArt("TopPanelFill")));
    StretchAcrossInLandscape(Wide(fill, 0, {0, kTop + 0.375f}), "TopBarFill");
    GameObject* band = Make("CounterBand", p, {0, kTop - 2.45f, 0.05f});
    top->listOfTransparentSpriteRenderers.push_back(Drawn(band, BattleArt("CounterBand")));
    Wide(band, 0, {0, kBarRowY});
    // The strip takes the taps that land between its buttons; in landscape, the whole bar's.
    GameObject* blocker = Make("TapBlocker", p, {0, kTop + 0.4f, 0.15f});
    auto* blockerBox = blocker->AddComponent<BoxCollider2D>();
    blockerBox->size = {16, 7.2f};
    TurnablePlace* blockerPlace = Wide(blocker, 0, {0, kTop + 0.85f});
    blockerPlace->afterTurn = [blockerPlace, blockerBox] {
        // Both boxes end at the same top edge: 14.622 + 3.6 and 15.072 + 3.15 are both 18.222. The
        // lower edge rises from 11.022 to 11.922 in landscape, above kUnderBarY, so the box stops
        // short of the groups that hang below the bar.
        blockerBox->size =
            Landscape() ? Vec2{ViewWidthInPanelUnits(blockerPlace->transform()), 6.3f} : Vec2{16, 7.2f};
    };

    top->levelText = Text(p, "LevelText", {-7.4f, kTop - 0.72f, -0.1f}, 0.62f, TextAnchor::MiddleLeft);
    Wide(top->levelText->gameObject(), -1, {-7.4f + kColumn, kTop - 0.72f});
    top->listOfTextsThatShouldBeColoured.push_back(Ref<TextLabel>(top->levelText));
    // Both difficulty labels stand on the same spot, so only one may be visible at a time; the
    // second starts hidden.
    top->difficultyText =
        Text(p, "DifficultyText", {-7.4f, kTop - 1.4f, -0.1f}, 0.4f, TextAnchor::MiddleLeft);
    top->difficultyTextBottom =
        Text(p, "DifficultyTextBottom", {-7.4f, kTop - 1.4f, -0.1f}, 0.4f, TextAnchor::MiddleLeft);
    top->difficultyTextBottom->gameObject()->SetActive(false);
    for (TextLabel* t : {top->difficultyText, top->difficultyTextBottom})
        Wide(t->gameObject(), -1, {-7.4f + kColumn, kTop - 1.4f});

    BuildSpeedButtons(top, p);
    GameObject* pause =
        IconButton(top, p, "PauseButton", {3.85f, kTop - 1.05f, -0.1f}, 0.6f, "PauseIcon", [ref] {
            if (ref) ref->ClickPauseButton();
        });
    GameObject* gear =
        IconButton(top, p, "PreferencesButton", {5.4f, kTop - 1.05f, -0.1f}, 0.6f, "GearIcon", [ref] {
            if (ref) ref->ClickPreferencesButton();
        });
    GameObject* quit =
        IconButton(top, p, "QuitButton", {6.95f, kTop - 1.05f, -0.1f}, 0.6f, "QuitIcon", [ref] {
            if (ref) ref->ClickOnQuitButton();
        });
    // Each x is read back from the button's portrait place, so moving a button above moves its
    // landscape place with it: 3.85, 5.4 and 6.95 become 4.15, 2.6 and 1.05 inwards from the right
    // edge. This must run while the buttons still stand at their portrait places.
    for (GameObject* b : {pause, gear, quit})
        Wide(b, 1, {b->transform().localPosition().x - kColumn, kBarRowY});

    top->energyIconAndTextGroup =
        ResourceCounter(top, p, "EnergyGroup", -7.45f, ResourceType::ENERGY, &top->energyTextMesh);
    // Water and ore share one place at x -2.45, so showing both at once would draw one over the
    // other.
    top->waterIconAndTextGroup =
        ResourceCounter(top, p, "WaterGroup", -2.45f, ResourceType::WATER, &top->waterTextMesh);
    top->oreIconAndTextGroup =
        ResourceCounter(top, p, "OreGroup", -2.45f, ResourceType::ORE, &top->oreTextMesh);
    GameObject* gems = ResourceCounter(top, p, "GemGroup", 2.65f, ResourceType::GEM, &top->gemTextMesh);
    top->gemIconAndTextGroup = gems;
    gems->SetActive(false);  // shown from the powers' first gem text on

    BuildPickupSlots(top, p);
    BuildWaveGroup(top, p);
    BuildTimeSpeedContainerGroup(top, p);
    BuildUpgradeButton(top, p);
    top->fPSTextMesh =
        Text(p, "FPSText", {7.75f, kTop - 5.05f, -0.2f}, 0.32f, TextAnchor::MiddleRight, kDimWhite);
    top->fPSTextMesh->outlineColor = Color::Clear();
    Wide(top->fPSTextMesh->gameObject(), 1, {7.75f - kColumn, kUnderBarY - 1.2f});
    BuildPickupInfoPanel(top, p);
    p->SetActive(true);
}

// --- the message strip ---------------------------------------------------------------------------

void BuildMessagePanel(NamesHolder* names, GameObject* holder) {
    // Switched on once built, so that it takes its place below the top panel then.
    GameObject* p = Make("MessagePanel", holder, {0, 0, -12});
    p->SetActive(false);
    p->AddComponent<MenuUITopElement>()->distanceInWorldPointsFromTop = 8.9f;
    // Below the bar in landscape, which is one row high, and as much larger as the bar.
    TurnablePlace* place = Wide(p, 0, {0, 4.3f});
    auto* top = p->GetComponent<MenuUITopElement>();
    place->afterTurn = [place, top] {
        if (!Landscape()) return;
        const float s = ScreenParameters::BattleHudScale();
        place->transform().SetLocalScale({s, s, 1});
        // The distance grows with the strip's scale, plus a fixed gap of 0.3: at 1.2 it is 3.5 *
        // 1.2 + 0.3 = 4.5. It has to be set before PlaceElement is called, or the strip would be
        // placed by the earlier value.
        top->distanceInWorldPointsFromTop = 3.5f * s + 0.3f;
        top->PlaceElement();
    };
    auto* panel = p->AddComponent<MessagePanel>();
    // The clips scale this inner object, while the landscape scale is set on the panel itself. If
    // both used one object, the animation's keys would overwrite the HUD scale.
    GameObject* animated = Make("MessagePanelObjectForAnimation", p, {0, 0, 0});
    animated->AddComponent<MessageAnimationHolder>()->messagePanel = Ref<MessagePanel>(panel);
    GameObject* outline = Make("BackgroundDarkOutline", animated, {0, -0.06f, 0.2f});
    panel->backgroundDarkOutline = Sprite(outline, BattleArt("Bar"));
    panel->listOfDarkOutlineSpriteRenderers.push_back(Ref<SpriteRenderer>(panel->backgroundDarkOutline));
    GameObject* background = Make("Background", animated, {0, 0, 0.1f});
    panel->background = Sprite(background, BattleArt("Bar"));
    panel->listofbackgroundSpriteRenderers.push_back(Ref<SpriteRenderer>(panel->background));
    panel->text = Text(animated, "Text", {0, 0, -0.1f}, 0.55f, TextAnchor::MiddleCenter);
    panel->listOfTextsThatShouldBeColoured.push_back(Ref<TextLabel>(panel->text));

    auto* clips = animated->AddComponent<Animation>();
    clips->useUnscaledTime = true;  // the strip moves while the game is paused
    auto show = std::make_shared<AnimationClip>();
    show->name = "show";
    show->length = 0.25f;
    // The strip pops up from 0.6 through a slight overshoot of 1.06 at 0.15 seconds and settles at
    // 1. Keying both axes from time 0 matters, because the hide clip leaves the height at 0 and
    // this clip has to bring it back.
    for (auto prop : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        show->Key("", prop, 0, 0.6f).Key("", prop, 0.15f, 1.06f).Key("", prop, 0.25f, 1);
    clips->AddClip(show);
    auto hide = std::make_shared<AnimationClip>();
    hide->name = "hide";
    hide->length = 0.2f;
    hide->Key("", AnimatedProperty::ScaleX, 0, 1).Key("", AnimatedProperty::ScaleX, 0.2f, 1.1f);
    hide->Key("", AnimatedProperty::ScaleY, 0, 1).Key("", AnimatedProperty::ScaleY, 0.2f, 0);
    // The event sits at the clip's very end, where the height has reached 0, so whatever answers
    // it acts when the strip can no longer be seen. Its name comes from MessageAnimationHolder, on
    // the same object, so it is spelled in one place.
    hide->Event(0.2f, MessageAnimationHolder::hiddenEventName);
    clips->AddClip(hide);
    animated->SetActive(false);
    p->SetActive(true);
    names->messagePanel = p;
    names->messagePanelObjectForAnimation = animated;
}

// --- pause and quit panels -----------------------------------------------------------------------

void BuildPausePanel(NamesHolder* names, GameObject* holder) {
    // In front of the HUD's panels and of the upgrade panels it may open over (Space).
    GameObject* p = ScreenRoot("PausePanel", {0, 0, -46});
    // Passing false keeps the position just given as a local one, so the -46 counts from the
    // holder and not from the world's origin.
    p->transform().SetParent(holder, false);
    auto* pause = p->AddComponent<PausePanel>();
    PanelBackdrop(pause, p, "PausePanel");
    TranslatedText(p, "Title", {0, 6.25f, -0.1f}, "paused", 1.2f, TextAnchor::MiddleCenter, kGold,
                   TextController111::TextType::allUpperCase);
    pause->levelText = Text(p, "LevelText", {0, 5.0f, -0.1f}, 0.7f, TextAnchor::MiddleCenter);
    pause->listOfTextsThatShouldBeColoured.push_back(Ref<TextLabel>(pause->levelText));
    pause->listOfTransparentSpriteRenderers.push_back(
        Drawn(Make("KeysBand", p, {0, 0.55f, 0.3f}), WhiteSquare()));
    pause->listOfTransparentSpriteRenderers.back()->transform().SetLocalScale({12.8f, 7.7f, 1});

    TranslatedText(p, "KeysTitle", {0, 3.75f, -0.1f}, "keyboardAndMouse", 0.5f, TextAnchor::MiddleCenter,
                   kDimWhite, TextController111::TextType::allUpperCase);
    struct Row {
        const char* keys;
        const char* code;
    };
    static constexpr Row rows[] = {{"SPACE", "keyPause"},
                                   {"1   2   3", "keySpeed"},
                                   {"WASD  \xe2\x86\x90\xe2\x86\x91\xe2\x86\x93\xe2\x86\x92", "keyPan"},
                                   {"+   \xe2\x88\x92", "keyZoom"},
                                   {"ESC", "keyBack"}};
    // The five rows stand at 2.75, 1.8, 0.85, -0.1 and -1.05, each 0.95 lower. The mouse line
    // follows at a fixed -2.35, so one more row, at -2.0, would come within 0.35 of it.
    float y = 2.75f;
    for (const Row& r : rows) {
        TextLabel* keys = Text(p, std::string("Keys_") + r.code, {-6.0f, y, -0.1f}, 0.45f,
                               TextAnchor::MiddleLeft, kGold, r.keys);
        keys->outlineWidth = 0.1f;
        TranslatedText(p, std::string("Description_") + r.code, {-1.3f, y, -0.1f}, r.code, 0.45f,
                       TextAnchor::MiddleLeft);
        y -= 0.95f;
    }
    TextLabel* drag =
        TranslatedText(p, "MouseDrag", {0, -2.35f, -0.1f}, "keyMouseDrag", 0.42f, TextAnchor::MiddleCenter);
    auto* wrap = drag->gameObject()->AddComponent<Wrapping>();
    wrap->thisTextMesh = drag;
    // The limit counts symbols, not measured width, so it goes with the font size: this line
    // allows 42 at 0.42, the quit question 22 at 0.8. A larger font needs a smaller limit.
    wrap->maxNumberOfSymbolsInALine = 42;

    Ref<PausePanel> ref(pause);
    WideButton(
        p, "PlayButton", {0, -5.45f, -0.2f}, kPlayGreen, "continueGame",
        [ref] {
            if (ref) ref->PausePlayButtonPressed();
        },
        0.8f);
    LargerWithTheBattleHud(p);
    names->battleScreenPausePanel = p;
}

void BuildQuitToMenuPanel(NamesHolder* names, GameObject* holder) {
    // At -48 the panel's dimmer, 1 farther back, lies at -47 and so still in front of the pause
    // panel's play button at -46.2. With the quit question open over a paused battle, the dimmer
    // takes the taps meant for that panel.
    GameObject* p = ScreenRoot("QuitToMenuPanel", {0, 0, -48});
    p->transform().SetParent(holder, false);
    auto* quit = p->AddComponent<QuitToMenuPanel>();
    PanelBackdrop(quit, p, "Panel");
    TextLabel* question =
        TranslatedText(p, "Question", {0, 1.4f, -0.1f}, "quitToMenuQuestion", 0.8f, TextAnchor::MiddleCenter,
                       kTextWhite, TextController111::TextType::allUpperCase);
    auto* wrap = question->gameObject()->AddComponent<Wrapping>();
    wrap->thisTextMesh = question;
    wrap->maxNumberOfSymbolsInALine = 22;
    Ref<QuitToMenuPanel> ref(quit);
    WideButton(
        p, "OKButton", {-3.1f, -2.2f, -0.2f}, kRed, "ok",
        [ref] {
            if (ref) ref->OKClicked();
        },
        0.72f);
    WideButton(
        p, "CancelButton", {3.1f, -2.2f, -0.2f}, kBlue, "cancel",
        [ref] {
            if (ref) ref->CancelClicked();
        },
        0.72f);
    LargerWithTheBattleHud(p);
    names->battleScreenQuitToMenuPanel = p;
}

}  // namespace

void BuildBattleHud(NamesHolder* names, GameObject* battleScreen) {
    GameObject* holder = names->battleUIPanelsHolder.get();
    // Without the holder nothing at all is built, neither the Messages object nor the desktop
    // controls, and the HUD references in NamesHolder stay as they were.
    if (!holder) {
        Log::Write("WARNING! no battle panels holder: the battle runs without its HUD");
        return;
    }
    // The search includes objects that are switched off, so an existing but inactive Messages
    // object is found and no second one is made.
    if (!engine::World::FindObjectOfType<Messages>(true))
        GameObject::Create("Messages")->AddComponent<Messages>();
    BuildTopPanel(names, holder);
    BuildMessagePanel(names, holder);
    BuildPausePanel(names, holder);
    BuildQuitToMenuPanel(names, holder);
    Make("DesktopControls", battleScreen, {0, 0, 0})->AddComponent<BattleDesktopControls>();
}

}  // namespace scene
