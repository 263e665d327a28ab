/*
 * Builds four end-of-battle panels as object trees in code. Each builder calls Panel for the
 * inactive root and its tinted box, attaches the panel's script, gives the script pointers to the
 * labels and pictures it is to fill, and stores the root in NamesHolder. Buttons go the other way:
 * a press calls a method of the script through a Ref. Nothing here shows a panel or fills in
 * battle results; the roots stay inactive until other code switches them on.
 */
#include "EndOfBattleLayout.h"

#include <memory>

#include "Battle/Menu/GameOver/GameOverScript.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/Menu/GameOver/LevelCompletedArtifactReward.h"
#include "Battle/Menu/GameOver/LevelCompletedMutationReward.h"
#include "ModalPanelPieces.h"
#include "NamesHolder.h"

using namespace engine;
using namespace scene::pieces;
namespace w = scene::widgets;

namespace scene {
namespace {

// In front of every other battle panel (the building panel's own panels reach -45): the battle is over
// behind it.
constexpr float kZ = -60;
// Width and height shared by the three reward panels; the game-over panel passes its own, lower
// box. Half the height is 7.9, so the title at 6.1 and the OK button at -5.6 both fall inside.
constexpr Vec2 kBox{15.8f, 15.8f};
constexpr float kTitleY = 6.1f;
constexpr float kOkY = -5.6f;
// The inner background is 15.8 - 0.3 = 15.5 wide, so 13.2 leaves 1.15 free on either side of a
// full line.
constexpr float kTextRoom = 13.2f;
constexpr Color kTextLight{0.93f, 0.93f, 0.9f, 1};

// The modal root: hidden, a dimmer behind, the content kept inside the safe area in a rounded box
// in the player's colours.
GameObject* Panel(const char* name, GameObject* parent, float z, Vec2 box, panel_texts::FactionTints& tints,
                  GameObject*& content) {
    // Switched off first, so the content and the script are added to an object that is already
    // inactive.
    GameObject* root = w::Make(name, parent, {0, 0, z});
    root->SetActive(false);
    Dimmer(root, 0.7f);
    // The dimmer hangs on the root, beside the content and not in it, so fitting the content to
    // the safe area does not resize the dimmer.
    content = w::Make("Content", root, {0, 0, 0});
    // The design size is 0.4 larger than the box, which keeps a margin of 0.2 on each side: 15.8
    // becomes 16.2.
    content->AddComponent<FitInSafeArea>()->designSize = {box.x + 0.4f, box.y + 0.4f};
    // Both boxes start white and get their colour from tints by role. The background is 0.3
    // smaller each way and 0.05 nearer, so the outline shows as a rim 0.15 wide around it.
    tints.Add(RoundedBox(content, "Outline", {0, 0, 0.2f}, box.x, box.y, 1.0f, Color::White()),
              Role::DarkOutline);
    tints.Add(
        RoundedBox(content, "Background", {0, 0, 0.15f}, box.x - 0.3f, box.y - 0.3f, 0.85f, Color::White()),
        Role::Background);
    return root;
}

// For fixed headings: the words come from a translation code, so the script needs no pointer to
// them.
TextLabel* Title(GameObject* content, const std::string& code, float y, Color color = w::kGold) {
    TextLabel* t = w::TranslatedLabel(w::Make("Title", content, {0, y, -0.1f}), code, 1.0f, color);
    t->maxWidth = kTextRoom;
    return t;
}

// For words known only at run time: the label is made without text, and the caller keeps the
// returned pointer in the panel's script.
TextLabel* Line(GameObject* content, const char* name, float y, float em, Color color = Color::White()) {
    TextLabel* t = Text(content, name, {0, y, -0.1f}, em, TextAnchor::MiddleCenter, color);
    t->maxWidth = kTextRoom;
    return t;
}

// A description that hangs down from y, wrapped by the panel's script.
TextLabel* Description(GameObject* content, float y) {
    // The upper anchor pins the first line at y, so further lines grow down towards the button.
    // From -0.4 there are 5.2 units to the centre of the OK button at -5.6.
    TextLabel* t = Text(content, "Description", {0, y, -0.1f}, 0.5f, TextAnchor::UpperCenter, kTextLight);
    t->fontStyle = 0;
    t->maxWidth = kTextRoom;
    return t;
}

// Made without a sprite, since the picture depends on the reward; the script gets the renderer and
// a size to fit it to.
SpriteRenderer* Picture(GameObject* parent, const char* name, Vec3 at) {
    return w::Sprite(w::Make(name, parent, at), nullptr);
}

void BuildLevelCompletedPanel(NamesHolder* names, GameObject* holder) {
    GameObject* content = nullptr;
    panel_texts::FactionTints tints;
    GameObject* root = Panel("LevelCompletedPanel", holder, kZ, kBox, tints, content);
    auto* panel = root->AddComponent<LevelCompleted>();
    // Panel has already added the outline and the background to tints, so the script receives
    // both. Assigning before that call would hand over an empty set.
    panel->tints = tints;
    Title(content, "levelCompleted", kTitleY);
    panel->levelText = Line(content, "LevelText", 4.6f, 0.85f);
    panel->levelDifficultyText = Line(content, "DifficultyText", 3.6f, 0.55f, kTextLight);
    GameObject* reward = w::Make("RewardText", content, {0, 2.2f, -0.1f});
    w::TranslatedLabel(reward, "reward", 0.65f, w::kGold)->maxWidth = kTextRoom;
    panel->rewardTextObject = reward;
    // The holder moves inside the room; the room's scale sets the sprites' size and spacing.
    GameObject* room = w::Make("RewardRoom", content, {0, -0.9f, -0.1f});
    // With this scale the two pictures, set at -1 and 1 in the holder, stand 3.8 units apart on
    // the panel.
    room->transform().SetLocalScale({1.9f, 1.9f, 1});
    GameObject* sprites = w::Make("RewardSpritesHolder", room, {0, 0, 0});
    panel->rewardSpritesHolder = sprites;
    panel->artifactRewardSprite = Picture(sprites, "ArtifactRewardSprite", {-1, 0, 0});
    panel->mutationRewardSprite = Picture(sprites, "MutationRewardSprite", {1, 0, 0});
    panel->rewardSpriteSize = 1.6f;
    panel->lastLevelText = Line(content, "LastLevelText", -0.6f, 0.7f);
    panel->lastLevelTextRoom = kTextRoom;
    // This line at -0.6 takes the same place as the reward pictures around -0.9, so it starts
    // hidden and the two are not meant to show together.
    panel->lastLevelText->gameObject()->SetActive(false);
    // The button's handler keeps a Ref and tests it before the call, so a press with an empty Ref
    // does nothing.
    Ref<LevelCompleted> ref(panel);
    w::WideButton(
        content, "OKButton", {0, kOkY, -0.2f}, w::kPlayGreen, "ok",
        [ref] {
            if (ref) ref->OkButtonClicked();
        },
        0.85f);
    names->levelCompletedPanel = root;
}

// One unit nearer than the level-completed panel, -61 against -60, so it covers that panel if both
// are active. The mutation panel goes one further, to -62.
void BuildArtifactRewardPanel(NamesHolder* names, GameObject* holder) {
    GameObject* content = nullptr;
    panel_texts::FactionTints tints;
    GameObject* root = Panel("LevelCompletedArtifactReward", holder, kZ - 1, kBox, tints, content);
    auto* panel = root->AddComponent<LevelCompletedArtifactReward>();
    panel->tints = tints;
    Title(content, "newArtifact", kTitleY);
    panel->rewardTitleText = Line(content, "RewardTitle", 4.7f, 0.7f);
    panel->artifactSprite = Picture(content, "ArtifactSprite", {0, 1.9f, -0.1f});
    panel->artifactSpriteSize = 3.4f;
    panel->rewardDescriptionText = Description(content, -0.4f);
    // 34 symbols across the 13.2 units of kTextRoom allow about 0.39 for each at a text size of
    // 0.5. Change the text size, the width and this count together.
    panel->descriptionSymbolsInALine = 34;
    Ref<LevelCompletedArtifactReward> ref(panel);
    w::WideButton(
        content, "OKButton", {0, kOkY, -0.2f}, w::kPlayGreen, "ok",
        [ref] {
            if (ref) ref->OKPressed();
        },
        0.85f);
    names->levelCompletedArtifactReward = root;
}

void BuildMutationRewardPanel(NamesHolder* names, GameObject* holder) {
    GameObject* content = nullptr;
    panel_texts::FactionTints tints;
    GameObject* root = Panel("LevelCompletedMutationReward", holder, kZ - 2, kBox, tints, content);
    auto* panel = root->AddComponent<LevelCompletedMutationReward>();
    panel->tints = tints;
    Title(content, "newMutation", kTitleY);
    panel->rewardTitleText = Line(content, "RewardTitle", 4.7f, 0.7f);
    // The two units stand 3.3 either side of the centre. Drawn 3.4 wide, each ends 1.6 from the
    // centre, which leaves 3.2 units between them for the arrow.
    panel->initialUnitSprite = Picture(content, "InitialUnitSprite", {-3.3f, 1.9f, -0.1f});
    panel->mutationUnitSprite = Picture(content, "MutationUnitSprite", {3.3f, 1.9f, -0.1f});
    panel->unitSpriteSize = 3.4f;
    GameObject* arrow = w::Make("Arrow", content, {0, 1.9f, -0.1f});
    arrow->transform().SetLocalScale({1.2f, 1.2f, 1});
    w::Sprite(arrow, BattleArt("PlayIcon"), w::kGold);
    panel->rewardDescriptionText = Description(content, -0.4f);
    panel->descriptionSymbolsInALine = 34;
    Ref<LevelCompletedMutationReward> ref(panel);
    w::WideButton(
        content, "OKButton", {0, kOkY, -0.2f}, w::kPlayGreen, "ok",
        [ref] {
            if (ref) ref->OKPressed();
        },
        0.85f);
    names->levelCompletedMutationReward = root;
}

// Grows the try-again button a little and back, for ever, in real time.
std::shared_ptr<const AnimationClip> PulseClip() {
    auto c = std::make_shared<AnimationClip>();
    // The name is the script's own constant, so the script and the clip cannot drift apart when it
    // is renamed.
    c->name = GameOverScript::buttonAnimationName;
    c->length = 1.2f;
    c->loop = true;
    // The scale goes from 1 to 1.1 at 0.6 seconds and back to 1 at 1.2. The first and last keys
    // are equal, so the loop has no jump.
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        c->Key("", p, 0, 1).Key("", p, 0.6f, 1.1f).Key("", p, 1.2f, 1);
    return c;
}

// Uses a box 10.8 high instead of 15.8, so its rows have their own heights and do not use kTitleY
// or kOkY.
void BuildGameOverPanel(NamesHolder* names, GameObject* holder) {
    GameObject* content = nullptr;
    panel_texts::FactionTints tints;
    GameObject* root = Panel("GameOverScreen", holder, kZ, {15.8f, 10.8f}, tints, content);
    auto* panel = root->AddComponent<GameOverScript>();
    panel->tints = tints;
    Title(content, "gameOver", 3.8f, w::kAmber);
    panel->difficultyText = Line(content, "DifficultyText", 2.5f, 0.55f, kTextLight);
    GameObject* question = w::Make("Question", content, {0, 0.9f, -0.1f});
    w::TranslatedLabel(question, "tryAgainQuestion", 0.85f, Color::White(),
                       TextController111::TextType::allUpperCase)
        ->maxWidth = kTextRoom;
    Ref<GameOverScript> ref(panel);
    // The pulse scales its holder, so the button keeps its own size and tap area.
    GameObject* pulse = w::Make("YesButtonPulse", content, {-3.5f, -2.6f, -0.2f});
    auto* animation = pulse->AddComponent<Animation>();
    // Keeps the button pulsing even if the game's own time is slowed or stopped.
    animation->useUnscaledTime = true;
    animation->AddClip(PulseClip());
    panel->buttonAnimation = animation;
    // The button sits at its holder's origin and so grows about its own centre. The holder carries
    // the position, 3.5 to the left, mirrored by the no button 3.5 to the right.
    w::WideButton(
        pulse, "YesButton", {0, 0, 0}, w::kPlayGreen, "yes",
        [ref] {
            if (ref) ref->YesButtonClicked();
        },
        0.78f);
    w::WideButton(
        content, "NoButton", {3.5f, -2.6f, -0.2f}, w::kBlue, "no",
        [ref] {
            if (ref) ref->NoButtonClicked();
        },
        0.78f);
    names->gameOverScreen = root;
}

}  // namespace

// With either pointer null nothing is built and the references keep their values. A second call
// would build another set of panels and point the references at the new ones.
void BuildEndOfBattlePanels(NamesHolder* names, GameObject* panelsHolder) {
    if (!names || !panelsHolder) return;
    BuildLevelCompletedPanel(names, panelsHolder);
    BuildArtifactRewardPanel(names, panelsHolder);
    BuildMutationRewardPanel(names, panelsHolder);
    BuildGameOverPanel(names, panelsHolder);
}

}  // namespace scene
