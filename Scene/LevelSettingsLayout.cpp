/*
 * Builds two menu screens in code: the level settings, and the question whether to continue a
 * saved battle or begin a new one. Each builder makes a screen root, records it in the
 * NamesHolder, adds the screen's component and then fills that component's fields with the labels,
 * holders and sprites it is to drive. Taps travel the other way: a button holds a Ref to the
 * component and calls one of its methods. The component therefore has to exist before the buttons
 * are made. Many pieces also get a second place and scale for landscape through Turnable.
 */
#include "LevelSettingsLayout.h"

#include <array>
#include <string>

#include "Data/PrefabsAndTextures.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"
#include "MenuLayout.h"
#include "MenuWidgets.h"

using namespace engine;

namespace scene {
namespace {

using namespace widgets;

constexpr Color kSandboxTint{1.0f, 0.82f, 0.55f, 1};
// Portrait height of the cards' centres. All four side choices end up here, the
// player-versus-computer one by way of an offset of 7.83 that cancels out.
constexpr float kCardsY = 1.3f;
// Landscape: the side choice on the left, the difficulty and play on the right.
constexpr float kLandscapeColumnX = 9.2f;
constexpr float kLandscapeCardsY = 1.6f;
constexpr float kLandscapeCardsScale = 1.1f;

// A title in gold over its own shadow; both labels are the screen's to fill.
std::pair<TextLabel*, TextLabel*> TitleWithShadow(GameObject* screen, const std::string& name, float fromTop,
                                                  float em, Color color) {
    // The holder carries the distance from the top edge and both labels hang under it, so they
    // move together. The shadow sits 0.1 to the right and 0.1 down, at the greater z, which is
    // further from the camera.
    GameObject* holder = Make(name, screen, {0, 0, -0.1f});
    holder->AddComponent<MenuUITopElement>()->distanceInWorldPointsFromTop = fromTop;
    TextLabel* shadow = Label(Make("Shadow", holder, {0.1f, -0.1f, 0.05f}), "", em, {0, 0, 0, 0.45f});
    shadow->outlineColor = Color::Clear();
    shadow->maxWidth = 14.5f;
    TextLabel* text = Label(Make("Text", holder, {0, 0, 0}), "", em, color);
    // The same limit as the shadow's; with two different limits a long title could be laid out
    // differently from its own shadow.
    text->maxWidth = 14.5f;
    // Text first, shadow second. Callers unpack the pair by position and both halves have one
    // type, so a swap would still compile.
    return {text, shadow};
}

// The normal and the sandbox backgrounds, one of which the screen shows.
std::pair<GameObject*, GameObject*> Backgrounds(GameObject* screen) {
    GameObject* normal = Make("NormalBackground", screen, {0, 0, 0});
    Background(normal);
    GameObject* sandbox = Make("SandboxBackground", screen, {0, 0, 0});
    Background(sandbox);
    // Tints the holder's direct children only and passes over those without a sprite. A backdrop
    // sprite placed on the holder itself, or nested deeper, would keep its normal colour.
    for (int i = 0; i < sandbox->transform().childCount(); ++i)
        if (auto* r = sandbox->transform().GetChild(i)->gameObject()->GetComponent<SpriteRenderer>())
            r->color = kSandboxTint;
    return {normal, sandbox};
}

// A side's card: its picture and name on a tintable card, tapped to choose it.
SpriteRenderer* FactionCard(GameObject* parent, const std::string& name, Vec3 at, Faction faction,
                            std::function<void()> onClick) {
    GameObject* card = Make(name, parent, at);
    SpriteRenderer* back = Sprite(card, Art("Button"));
    card->transform().SetLocalScale({0.86f, 2.6f, 1});
    // The card is stretched unevenly, 0.86 by 2.6, and anything hung under it would be stretched
    // too. The picture and the name therefore go on a sibling at the same spot, 0.1 nearer the
    // camera.
    GameObject* content = Make(name + "Content", parent, {at.x, at.y, at.z - 0.1f});
    // Measured before the card's scale: 8 by 2.3 becomes 6.88 by 5.98. The card centres are 7.82
    // apart, so the two tap areas stay 0.94 clear of each other.
    card->AddComponent<BoxCollider2D>()->size = {8, 2.3f};
    card->AddComponent<MenuButton>()->onClick = std::move(onClick);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    // Without a catalogue or an icon the card has only its name, and can still be tapped.
    if (auto icon = catalogue ? catalogue->GetFactionIcon(faction) : nullptr) {
        GameObject* picture = Make("Icon", content, {0, 0.7f, 0});
        Sprite(picture, icon);
        // Fits the longer side to 3.2 units and keeps the proportions: an icon of 4 by 2 units
        // gets scale 0.8 and shows at 3.2 by 1.6.
        const float side = 3.2f / std::max(icon->SizeInUnits().x, icon->SizeInUnits().y);
        picture->transform().SetLocalScale({side, side, 1});
    }
    TextLabel* caption = TranslatedLabel(Make("Name", content, {0, -1.95f, -0.05f}),
                                         faction == Faction::ANT ? "ants" : "robots", 0.8f);
    caption->maxWidth = 6.2f;
    return back;
}

// One battle type's side choice: two cards (index 0 ants, 1 robots); the chosen card's group (a
// tick under it) shows and its card is white.
GameObject* SideChoice(GameObject* screen, const std::string& name, LevelSettingsScreen* settings,
                       std::array<engine::Ref<GameObject>, 2>* groups,
                       std::array<engine::Ref<SpriteRenderer>, 2>* cards) {
    // Both array pointers are optional. Without groups no mark is made under the cards, and
    // without cards the caller has to find the renderers itself; the player-versus-computer choice
    // passes null for both.
    GameObject* holder = Make(name, screen, {0, kCardsY, -0.1f});
    Turnable(holder, {-kLandscapeColumnX, kLandscapeCardsY}, kLandscapeCardsScale);
    // The tap handlers keep this Ref, not the bare pointer, and test it at the time of the tap, so
    // a tap does nothing once the screen is gone.
    Ref<LevelSettingsScreen> self(settings);
    const std::array<Faction, 2> sides{Faction::ANT, Faction::ROBOT};
    for (std::size_t i = 0; i < 2; ++i) {
        const float x = i == 0 ? -3.91f : 3.91f;
        const Faction side = sides[i];
        SpriteRenderer* card = FactionCard(holder, side == Faction::ANT ? "AntsCard" : "RobotsCard",
                                           {x, 0, 0}, side, [self, side] {
                                               if (self) self->ClickOnFaction(side);
                                           });
        if (cards) (*cards)[i] = card;
        if (groups) {
            // Hung under the holder, not the card, so that the card's stretch does not reach it; x
            // matches the card's.
            GameObject* chosen =
                Make(side == Faction::ANT ? "AntsChosen" : "RobotsChosen", holder, {x, -3.9f, -0.2f});
            Sprite(chosen, Assets::LoadSprite("Textures/UI/GlobalMap/Star"))
                ->gameObject()
                ->transform()
                .SetLocalScale({0.9f, 0.9f, 1});
            (*groups)[i] = chosen;
        }
    }
    return holder;
}

// Builds the level settings screen and hands its parts to the component. The four side choices lie
// on the same spot, so they would cover one another if shown together; the component gets each
// holder in a field of its own to switch them.
void BuildLevelSettings(NamesHolder* names) {
    GameObject* s = ScreenRoot("LevelSettingsScreen");
    names->LevelSettingsScreen = s;
    auto* settings = s->AddComponent<LevelSettingsScreen>();
    auto [normal, sandbox] = Backgrounds(s);
    settings->normalBackgroundHolder = normal;
    settings->sandboxBackgroundHolder = sandbox;

    auto [level, levelShadow] = TitleWithShadow(s, "LevelTitle", 2.4f, 1.6f, kGold);
    settings->levelText = level;
    settings->levelShadowText = levelShadow;
    auto [type, typeShadow] = TitleWithShadow(s, "LevelType", 4.5f, 0.75f, Color::White());
    settings->levelTypeText = type;
    settings->levelTypeShadowText = typeShadow;

    GameObject* sideCaption = Make("ChooseSide", s, {0, 5.4f, -0.1f});
    TranslatedLabel(sideCaption, "chooseSide", 0.8f)->maxWidth = 14;
    Turnable(sideCaption, {-kLandscapeColumnX, 6.0f});

    // Player against the computer: a frame moves onto the chosen card (at +-3.91, 7.83 in the holder).
    GameObject* vsAi = SideChoice(s, "PlayerVsAiHolder", settings, nullptr, nullptr);
    // The holder goes down by 7.83 and the loop below raises its children by as much, so the cards
    // stay where they were: 1.3 - 7.83 = -6.53, and -6.53 + 7.83 = 1.3. Inside the holder their
    // centres are now at y 7.83.
    vsAi->transform().SetLocalPosition({0, kCardsY - 7.83f, -0.1f});
    for (int i = 0; i < vsAi->transform().childCount(); ++i) {
        GameObject* g = vsAi->transform().GetChild(i)->gameObject();
        Vec3 p = g->transform().localPosition();
        g->transform().SetLocalPosition({p.x, p.y + 7.83f, p.z});
    }
    // SideChoice set the landscape place before the holder was moved, so it is captured again and
    // its height corrected. The offset grows with the holder's scale: 1.6 - 7.83 * 1.1 = -7.013,
    // and cards 8.613 above that are back at 1.6.
    if (auto* turn = vsAi->GetComponent<TurnablePlace>()) {
        turn->Capture();
        turn->landscapeAt.y = kLandscapeCardsY - 7.83f * kLandscapeCardsScale;
    }
    // Made after the loop above because its y already includes the 7.83; made earlier, it would be
    // raised twice. It starts on the ants card.
    GameObject* frame = Make("PlayerVsAiSelectionFrame", vsAi, {-3.91f, 7.83f, -0.3f});
    Sprite(frame, Assets::LoadSprite("Textures/UI/GlobalMap/SelectionFrame"), kGold);
    settings->playerVsAiHolder = vsAi;
    settings->playerVsAiSelectionFrame = frame;
    std::array<engine::Ref<SpriteRenderer>, 2> vsAiCards{};
    // The cards are found by their whole names, which passes over siblings such as
    // "AntsCardContent". If SideChoice names them differently, they stay untinted and nothing
    // reports it.
    for (int i = 0; i < vsAi->transform().childCount(); ++i) {
        GameObject* g = vsAi->transform().GetChild(i)->gameObject();
        if (g->name() == "AntsCard") vsAiCards[0] = g->GetComponent<SpriteRenderer>();
        if (g->name() == "RobotsCard") vsAiCards[1] = g->GetComponent<SpriteRenderer>();
    }
    for (auto& card : vsAiCards)
        if (card) card->color = kTeal;

    // The remaining three choices write straight into the component's own arrays, slot 0 for ants
    // and slot 1 for robots.
    settings->towerDefenceHolder =
        SideChoice(s, "TowerDefenceHolder", settings, &settings->towerDefenceAntsOrRobotsGroup,
                   &settings->towerDefenceBackground);
    settings->playerVsAiAndBugsHolder =
        SideChoice(s, "PlayerVsAiAndBugsHolder", settings, &settings->playerVsAiAndBugsAntsOrRobotsGroup,
                   &settings->playerVsAiAndBugsBackground);
    settings->noEnemiesHolder =
        SideChoice(s, "NoEnemiesHolder", settings, &settings->noEnemiesAntsOrRobotsGroup,
                   &settings->noEnemiesAntsOrRobotsBackground);

    GameObject* difficulty = Make("DifficultySelectionGroup", s, {0, -4.7f, -0.1f});
    Turnable(difficulty, {kLandscapeColumnX, 3.2f}, 1.15f);
    settings->difficultySelectionGroup = difficulty;
    TranslatedLabel(Make("ChooseDifficulty", difficulty, {0, 1.9f, 0}), "chooseDifficulty", 0.8f)->maxWidth =
        14;
    Ref<LevelSettingsScreen> self(settings);
    const std::array<std::pair<const char*, Difficulty>, 3> levels{
        {{"EASY", Difficulty::EASY}, {"MEDIUM", Difficulty::MEDIUM}, {"HARD", Difficulty::HARD}}};
    // The index sets both the place and the array slot: 0, 1 and 2 give x -4.95, 0 and 4.95, and
    // the slots for easy, medium and hard. Reordering the list changes both.
    for (std::size_t i = 0; i < 3; ++i) {
        const Difficulty d = levels[i].second;
        GameObject* b = WideButton(
            difficulty, std::string(levels[i].first) + "Button", {(static_cast<float>(i) - 1) * 4.95f, 0, 0},
            Color::White(), levels[i].first,
            [self, d] {
                if (self) self->ClickOnThisDifficulty(d);
            },
            0.6f);
        settings->difficultyButtonsSpriteRendererArray[i] = b->GetComponent<SpriteRenderer>();
    }

    GameObject* play = WideButton(
        s, "PlayButton", {0, -8.5f, -0.1f}, kPlayGreen, "play",
        [self] {
            if (self) self->ClickPlayButton();
        },
        1.1f);
    Turnable(play, {kLandscapeColumnX, -0.9f}, 1.3f);
    BackButton(s, [self] {
        if (self) self->ClickOnBackButton();
    });
}

// Builds the continue-or-new screen. The answers hang under the screen and not under the
// question's panel, so in landscape each can take a place and scale of its own.
void BuildContinueScreen(NamesHolder* names) {
    GameObject* s = ScreenRoot("LoadGameOrStartNewGameScreen");
    names->LoadGameOrStartNewGameScreen = s;
    auto* screen = s->AddComponent<LoadGameOrStartNewScreen>();
    auto [normal, sandbox] = Backgrounds(s);
    screen->normalBackgroundHolder = normal;
    screen->sandboxBackgroundHolder = sandbox;
    auto [title, shadow] = TitleWithShadow(s, "LevelTitle", 2.4f, 1.6f, kGold);
    screen->levelTitleText = title;
    screen->levelTitleShadowText = shadow;

    GameObject* panel = Make("BackgroundWithTexture", s, {0, 3.2f, -0.05f});
    // Landscape: the question on the left, the answers on the right.
    Turnable(panel, {-8.8f, 0.6f}, 1.3f);
    Sprite(panel, Art("Panel"));
    screen->backgroundWithTexture = panel;
    GameObject* save = Make("SaveIcon", panel, {0, 3.45f, -0.1f});
    Sprite(save, Assets::LoadSprite("Textures/UI/GlobalMap/SaveIcon"))
        ->gameObject()
        ->transform()
        .SetLocalScale({1.3f, 1.3f, 1});
    TextLabel* question = TranslatedLabel(Make("Question", panel, {0, 0.2f, -0.1f}), "savedBattleWaiting",
                                          0.8f, Color::White(), TextController111::TextType::common);
    question->maxWidth = 12;

    Ref<LoadGameOrStartNewScreen> self(screen);
    GameObject* resume = WideButton(
        s, "ContinueButton", {0, -3.4f, -0.1f}, kPlayGreen, "continueGame",
        [self] {
            if (self) self->LoadButtonPressed();
        },
        1.05f);
    // One button step below the continue button, and 0.2 more, since that one is enlarged to 1.05.
    GameObject* fresh =
        WideButton(s, "NewButton", {0, -3.4f - kMenuButtonSpacing - 0.2f, -0.1f}, kAmber, "newGame", [self] {
            if (self) self->NewButtonPressed();
        });
    Turnable(resume, {9.0f, 2.2f}, 1.3f);
    Turnable(fresh, {9.0f, -1.6f}, 1.25f);
    BackButton(s, [self] {
        if (self) self->BackButtonPressed();
    });
}

}  // namespace

void BuildLevelSettingsAndContinueScreens(NamesHolder* names) {
    BuildLevelSettings(names);
    BuildContinueScreen(names);
}

}  // namespace scene
