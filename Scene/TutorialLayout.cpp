/*
 * Builds the tutorial pop-ups in code and registers them: numbered battle panels, campaign-map
 * panels and battle hints. They share the same parts: a dark backdrop, a titled card and a button
 * whose click goes to the script on the root. The builders mostly wire objects into that script's
 * fields. Battle panels and hints also hand over their pop-up animations, while a map card is set
 * to play its own. Animations run on unscaled time, so a stopped game clock does not freeze them.
 */
#include "TutorialLayout.h"

#include <memory>
#include <string>

#include "Data/PrefabsAndTextures.h"
#include "MenuWidgets.h"
#include "Text/Wrapping.h"
#include "Tutorial/GlobalMapTutorialScript.h"
#include "Tutorial/InfoMessage.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialScript.h"
#include "engine/core/Templates.h"
#include "engine/render/Animation.h"

using namespace engine;

namespace scene {
namespace {

using namespace widgets;

constexpr Color kPanelInk{0.12f, 0.2f, 0.26f, 1};

std::shared_ptr<const AnimationClip> PopClip() {
    static auto clip = [] {
        auto c = std::make_shared<AnimationClip>();
        c->name = "ShowPanel";
        c->length = 0.3f;
        for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
            c->Key("", p, 0, 0.6f).Key("", p, 0.2f, 1.06f).Key("", p, 0.3f, 1);
        return c;
    }();
    return clip;
}

// Only attaches the clip; starting it is left to the script that receives the animation, or to
// playAutomatically.
Animation* Pops(GameObject* g) {
    auto* a = g->AddComponent<Animation>();
    a->useUnscaledTime = true;
    a->AddClip(PopClip());
    return a;
}

// The dark cover over the scene; it also keeps taps from reaching what lies under it.
GameObject* Backdrop(GameObject* parent, float alpha) {
    GameObject* black = Make("BlackObject", parent, {0, 0, 1});
    Sprite(black, WhiteSquare(), {0, 0, 0, alpha});
    black->transform().SetLocalScale({400, 400, 1});
    // The unit box grows with the object's scale, so it covers 400 by 400.
    black->AddComponent<BoxCollider2D>()->size = {1, 1};
    // Made anew for each backdrop, unlike the pop clip, because the last key depends on alpha. It
    // ends at the alpha the sprite was given above, so the cover looks the same after the fade as
    // without it.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "AnimateBlackThingAppearance";
    clip->length = 0.4f;
    clip->Key("", AnimatedProperty::ColorA, 0, 0).Key("", AnimatedProperty::ColorA, 0.4f, alpha);
    auto* a = black->AddComponent<Animation>();
    a->useUnscaledTime = true;
    a->AddClip(clip);
    return black;
}

// A message panel: header band with its title, a wrapped text in the body. Returns the text label.
TextLabel* MessagePanel(GameObject* panel, const std::string& titleCode, const std::string& textCode) {
    Sprite(panel, Assets::LoadSprite("Textures/UI/Tutorial/TutorialPanel"));
    TextLabel* title = TranslatedLabel(Make("Title", panel, {0, 3.15f, -0.1f}), titleCode, 0.75f, kGold);
    title->maxWidth = 11.5f;
    GameObject* body = Make("Text", panel, {0, 0.2f, -0.1f});
    // With an empty code the label stays plain and blank for the caller to fill through the
    // returned pointer; otherwise the text is bound to its translation code.
    TextLabel* text = textCode.empty() ? Label(body, "", 0.66f, kPanelInk, false)
                                       : TranslatedLabel(body, textCode, 0.66f, kPanelInk,
                                                         TextController111::TextType::common);
    text->outlineColor = Color::Clear();
    text->maxWidth = 12.2f;
    text->lineSpacing = 1.1f;
    auto* wrap = body->AddComponent<Wrapping>();
    // The line is limited twice, by this symbol count and by maxWidth, so a change of font size
    // affects how the two fit together.
    wrap->maxNumberOfSymbolsInALine = 30;
    wrap->thisTextMesh = text;
    return text;
}

// Uses three nested levels so that no two owners write the same transform: the tutorial places the
// root, the HUD helper enlarges the panel, and the pop animation scales the card.
GameObject* BuildBattleTutorialPanel(GameObject* parent, int number) {
    GameObject* root = GameObject::Create("Tutorial0" + std::to_string(number), parent);
    // Panels 3 to 6 start at the centre and the others 2.5 higher: number 2 gives 2.5, number 3
    // gives 0, number 7 gives 2.5 again.
    root->transform().SetLocalPosition({0, number >= 3 && number <= 6 ? 0.f : 2.5f, 0});
    auto* script = root->AddComponent<TutorialScript>();
    script->tutorialPanelNumber = number;
    script->blackObject = Backdrop(root, 0.5f);
    GameObject* panel = Make("Panel", root, {0, 0, 0});
    // Its root is placed by the tutorial over the part it explains; the panel grows in landscape.
    LargerWithTheBattleHud(panel);
    script->panel = panel;
    GameObject* card = Make("Card", panel, {0, 0, 0});
    // The body is left blank here, and its label goes to the script, which holds it as the message
    // text.
    TextLabel* text = MessagePanel(card, "howToPlay", "");
    script->tutorialMessageText = text;
    script->listOfPanelAppearAnimations.emplace_back(Pops(card));
    // The click handler keeps a Ref and tests it, so a click that comes after the script is gone
    // does nothing.
    Ref<TutorialScript> self(script);
    // The holder takes the pop animation's scale, leaving the button's own scale alone, and it is
    // the holder that the script knows as its button.
    GameObject* ok = Make("OKButtonHolder", panel, {0, -2.95f, -0.3f});
    WideButton(
        ok, "OKButton", {0, 0, 0}, kPlayGreen, number < TutorialManager::numberOfPanels ? "next" : "ok",
        [self] {
            if (self) self->ClickOK();
        },
        0.62f);
    script->okButton = ok;
    script->OKbuttonAppearAnimation = Pops(ok);
    return root;
}

// Here k counts from 0, unlike the battle panels' numbers, and picks the text: k = 1 shows
// mapTutorial_1.
GameObject* BuildMapTutorialPanel(GameObject* parent, int k) {
    GameObject* root = GameObject::Create("GlobalMapTutorial" + std::to_string(k), parent);
    auto* script = root->AddComponent<GlobalMapTutorialScript>();
    script->panelNumberID = k;
    Backdrop(root, 0.45f);
    GameObject* card = Make("Panel", root, {0, 1.5f, 0});
    MessagePanel(card, "campaign", "mapTutorial_" + std::to_string(k));
    Pops(card)->playAutomatically = true;
    // Has to match the name given in PopClip, since the card finds its clip by this name.
    card->GetComponent<Animation>()->defaultClip = "ShowPanel";
    Ref<GlobalMapTutorialScript> self(script);
    // Panels 0 and 1 read "next" and panel 2 reads "ok"; this limit is written out and does not
    // follow numberOfPanels.
    script->okButton = WideButton(
        card, "OKButton", {0, -2.95f, -0.3f}, kPlayGreen, k < 2 ? "next" : "ok",
        [self] {
            if (self) self->ClickOKButton();
        },
        0.62f);
    // Landscape: larger, as the menus' dialogs are (the card's own scale is its pop-up animation's).
    Turnable(root, {0, 0}, 1.3f);
    return root;
}

GameObject* BuildHint(GameObject* parent, const std::string& name, const std::string& textCode) {
    GameObject* root = GameObject::Create(name, parent);
    auto* hint = root->AddComponent<InfoMessage>();
    hint->blackObject = Backdrop(root, 0.45f);
    GameObject* panel = Make("Panel", root, {0, 1.5f, 0});
    MessagePanel(panel, "tip", textCode);
    // As a child of the panel, the hand pops together with it.
    GameObject* hand = Make("Hand", panel, {5.2f, 2.1f, -0.2f});
    Sprite(hand, Assets::LoadSprite("Textures/UI/Tutorial/Hand"))
        ->gameObject()
        ->transform()
        .SetLocalScale({0.9f, 0.9f, 1});
    hint->panel = panel;
    hint->panelAnimation = Pops(panel);
    Ref<InfoMessage> self(hint);
    // The button hangs from the root, not the panel, so that each pops on its own. Its height
    // keeps the usual distance below the card: 1.5 - 2.95 = -1.45.
    GameObject* ok = Make("OKButtonHolder", root, {0, -1.45f, -0.3f});
    WideButton(
        ok, "OKButton", {0, 0, 0}, kPlayGreen, "ok",
        [self] {
            if (self) self->ClickOK();
        },
        0.62f);
    hint->okButton = ok;
    hint->OKButtonAnimation = Pops(ok);
    // Applied to the root because the scales of the panel and the button's holder belong to their
    // pop animations.
    LargerWithTheBattleHud(root);
    return root;
}

}  // namespace

// Battle panels run from 1 up to and including their count, map panels from 0 to one below theirs.
// The lambdas capture the number by value because they can be called after the loop has ended,
// when a reference to it would dangle.
void RegisterTutorialTemplates() {
    for (int n = 1; n <= TutorialManager::numberOfPanels; ++n)
        Templates::Register(PrefabsAndTextures::Paths::TutorialPrefab(n),
                            [n](GameObject* parent) { return BuildBattleTutorialPanel(parent, n); });
    for (int k = 0; k < GlobalMapTutorialScript::numberOfPanels; ++k)
        Templates::Register(PrefabsAndTextures::Paths::GlobalMapTutorialPrefab(k),
                            [k](GameObject* parent) { return BuildMapTutorialPanel(parent, k); });
    Templates::Register("Prefabs/Tutorial/InfoMessages/UnitControlInfoMessage", [](GameObject* parent) {
        return BuildHint(parent, "UnitControlInfoMessage", "unitControlHint");
    });
    Templates::Register("Prefabs/Tutorial/InfoMessages/SendUnitsByTappingBaseInfoMessage",
                        [](GameObject* parent) {
                            return BuildHint(parent, "SendUnitsByTappingBaseInfoMessage", "sendUnitsHint");
                        });
}

}  // namespace scene
