/*
 * Builds the campaign map screen and the template for its level buttons. The map hangs on two
 * nested holders, one for zoom and one for movement, which the drag area's input script drives;
 * land, placeholders, buttons and duck lie inside them, while sea, title and back button stay
 * outside. The screen makes placeholders that carry each level's data and an empty holder for the
 * buttons. RegisterGlobalMapTemplates supplies the button builder separately and must run before a
 * button is created from its path.
 */
#include "GlobalMapLayout.h"

#include <array>
#include <string>

#include "Battle/LevelCreator/LevelStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/GlobalMap/GlobalMapDuck.h"
#include "Menu/GlobalMap/GlobalMapInput.h"
#include "Menu/GlobalMap/GlobalMapLayerUV.h"
#include "Menu/GlobalMap/LevelButton.h"
#include "Menu/GlobalMap/LevelButtonPlaceholder.h"
#include "MenuWidgets.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace scene {
namespace {

using namespace widgets;

constexpr const char* kMapArt = "Textures/UI/GlobalMap/";
constexpr Color kSea{0.17f, 0.42f, 0.58f, 1};

// Missing art gives a warning and a null result, so a caller that reads from the sprite must test
// it first.
std::shared_ptr<const engine::Sprite> MapArt(const std::string& name) {
    auto s = Assets::LoadSprite(std::string(kMapArt) + name);
    if (!s) Log::Warning("campaign art \"" + std::string(kMapArt) + name + "\" is missing; drawn without it");
    return s;
}

// Where each level stands on the map (world units, the map's centre at 0). The landscape's art
// gives each spot the level's land; keep in step with tools/art/CampaignArt.cpp.
constexpr std::array<Vec2, LevelStaticData::numberOfLevels> kLevelSpots{{
    {0, -15}, {-6, -11}, {4, -10},   {-9, -6},    {11, -8},  {-14, -2},   {3, -6}, {-7, -1},
    {12, -2}, {-2, -3},  {7, -1},    {-4, 3},     {1, 1.5f}, {-10, 3.5f}, {3, 6},  {-6, 8.5f},
    {8, 9},   {-14, 7},  {11, 4.5f}, {-5, 13.5f}, {5, 14},   {0, 17.5f},
}};

// Side of the square tap area in map units. The artwork's size does not follow from it.
constexpr float kLevelButtonSize = 2.5f;

// The root holds the script, the tap area and the path lines; the visible parts go under a child
// that can be scaled. Pictures that depend on the level or its state are left empty, and the
// script gets pointers to fill or switch them.
GameObject* BuildLevelButton(GameObject* parent) {
    GameObject* b = GameObject::Create("LevelButton", parent);
    auto* button = b->AddComponent<LevelButton>();
    auto* hit = b->AddComponent<BoxCollider2D>();
    hit->size = {kLevelButtonSize, kLevelButtonSize};
    button->boxCollider2D = hit;
    Ref<LevelButton> self(button);
    b->AddComponent<MenuButton>()->onClick = [self] {
        if (self) self->ClickOnButton();
    };
    button->frameForPlayerVSAi = MapArt("LevelFrameVsAi");
    button->backgroundForPlayerVSAi = MapArt("LevelBackgroundVsAi");
    button->frameForTurretDefence = MapArt("LevelFrameTurretDefence");
    button->backgroundForTurretDefence = MapArt("LevelBackgroundTurretDefence");
    // The texture is read out of the sprite here, so the test is needed: without it a missing
    // picture would mean following a null pointer.
    if (auto path = MapArt("Path")) button->pathMaterial = path->texture;

    // Behind the button, not scaled with the boss's.
    button->holderForLineRednerers = Make("Lines", b, {0, 0, 0.5f});

    // Enlarging this holder, as for a boss, changes the picture but neither the tap square nor the
    // lines, which hang on the root.
    GameObject* scale = Make("HolderForScale", b, {0, 0, 0});
    button->HolderForScale = scale;
    // Smaller z is nearer: background 0.02, frame 0.01, number -0.02, lock -0.03, stars -0.04,
    // rewards -0.05, save icon -0.06. Keep this order when adding a part.
    button->buttonBackgroundSprite = Sprite(Make("Background", scale, {0, 0, 0.02f}), nullptr);
    button->buttonFrameSprite = Sprite(Make("Frame", scale, {0, 0, 0.01f}), nullptr);
    GameObject* completed = Make("LevelCompleted", scale, {0, 0, 0.01f});
    Sprite(completed, MapArt("LevelCompleted"));
    button->levelCompletedObject = completed;

    // The shadow lies 0.07 right of the number, 0.09 below it (0.13 against 0.22) and just behind
    // it. Its outline is cleared so that only the half-clear black is drawn.
    GameObject* shadow = Make("LevelIDTextShadow", scale, {0.07f, 0.13f, -0.01f});
    TextLabel* shadowText = Label(shadow, "1", 1.05f, {0, 0, 0, 0.5f});
    shadowText->outlineColor = Color::Clear();
    button->levelIDTextShadow = shadowText;
    // Number and shadow are separate labels that both start as "1"; a new number has to be written
    // to both.
    button->levelIDText = Label(Make("LevelIDText", scale, {0, 0.22f, -0.02f}), "1", 1.05f);

    // Lock and play marks take almost the same spot under the number, so they are separate objects
    // that the script can switch between.
    GameObject* lock = Make("Lock", scale, {0, -0.78f, -0.03f});
    Sprite(lock, MapArt("Lock"))->gameObject()->transform().SetLocalScale({0.55f, 0.55f, 1});
    button->lockObject = lock;
    GameObject* play = Make("Play", scale, {0.02f, -0.8f, -0.03f});
    Sprite(play, MapArt("Play"))->gameObject()->transform().SetLocalScale({0.55f, 0.55f, 1});
    button->playObject = play;

    GameObject* skull = Make("BossSkull", scale, {0, 0.05f, -0.03f});
    Sprite(skull, MapArt("Skull"))->gameObject()->transform().SetLocalScale({0.8f, 0.8f, 1});
    button->bossSkullHolder = skull;

    GameObject* stars = Make("LevelCompletedStars", scale, {0, 1.45f, -0.04f});
    button->levelCompletedStarsGroup = stars;
    // The middle star stands 0.2 higher than its neighbours and 0.01 nearer, which forms a low
    // arch and lets it overlap them cleanly.
    const std::array<Vec3, 3> starPlaces{{{-0.72f, -0.12f, 0}, {0, 0.08f, -0.01f}, {0.72f, -0.12f, 0}}};
    std::array<SpriteRenderer*, 3> starSprites{};
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject* star = Make("LevelCompletedStar" + std::to_string(i), stars, starPlaces[i]);
        starSprites[i] = Sprite(star, MapArt("Star"));
        star->transform().SetLocalScale({0.72f, 0.72f, 1});
    }
    button->levelCompletedStar0 = starSprites[0];
    button->levelCompletedStar1 = starSprites[1];
    button->levelCompletedStar2 = starSprites[2];

    // The reward icons straddle the lower corners: at 0.95 wide and centred 1.05 out, an icon
    // reaches 1.525, past the tap square's edge at 1.25.
    button->moduleRewardSprite = Sprite(Make("ArtifactReward", scale, {-1.05f, -1.0f, -0.05f}), nullptr);
    button->mutationRewardSprite = Sprite(Make("MutationReward", scale, {1.05f, -1.0f, -0.05f}), nullptr);
    button->rewardIconSize = 0.95f;
    GameObject* save = Make("SaveIcon", scale, {1.02f, 0.98f, -0.06f});
    Sprite(save, MapArt("SaveIcon"))->gameObject()->transform().SetLocalScale({0.6f, 0.6f, 1});
    button->saveIcon = save;
    return b;
}

// The five layers share one atlas and differ in name and depth. The GlobalMapLayerUV component is
// given the mesh renderer to work on; no geometry is set here.
GameObject* LandLayer(const char* name, GameObject* parent, float z,
                      const std::shared_ptr<const Texture>& atlas) {
    GameObject* g = Make(name, parent, {0, 0, z});
    auto* mesh = g->AddComponent<MeshRenderer>();
    mesh->texture = atlas;
    g->AddComponent<GlobalMapLayerUV>()->meshRenderer = mesh;
    return g;
}

}  // namespace

void RegisterGlobalMapTemplates() {
    Templates::Register(PrefabsAndTextures::Paths::levelButtonPrefab, BuildLevelButton);
}

// The pointer is used without a test, so names must not be null.
void BuildGlobalMapScreen(NamesHolder* names) {
    GameObject* s = ScreenRoot("GlobalMapScreen");
    names->globalMapScreen = s;
    auto* map = s->AddComponent<GlobalMap>();

    // The furthest object on the screen. It hangs on the screen root, so moving or zooming the map
    // leaves it in place and its colour fills the view beyond the land.
    GameObject* sea = Make("Sea", s, {0, 0, 20});
    Sprite(sea, WhiteSquare(), kSea);
    sea->transform().SetLocalScale({400, 400, 1});

    // The drag area lies behind everything that takes a tap of its own.
    GameObject* dragArea = Make("MapDragArea", s, {0, 0, 10});
    // Also fixed to the screen and not to the moving map, so a drag can begin anywhere however far
    // the map has been moved.
    dragArea->AddComponent<BoxCollider2D>()->size = {400, 400};
    auto* input = dragArea->AddComponent<GlobalMapInput>();

    // Movement sits inside zoom, so an offset is multiplied by the scale: 7 units at a zoom of 2
    // shift the map by 14. The starting offset of 7 brings the first level from -15 up to -8.
    GameObject* scale = Make("MapHolderForScale", s, {0, 0, 0});
    // The first levels, at the south end, are in view when the map first opens.
    GameObject* move = Make("MapHolderForMovement", scale, {0, 7, 0});
    input->mapHolderForScaleTransform = scale;
    input->mapHolderForMovementTransform = move;

    // Either picture may be missing: the screen is still built, with a warning, and the layers
    // then get a null texture.
    map->globalMapSprite = Assets::LoadSprite("Textures/GlobalMap/GlobalMap");
    if (!map->globalMapSprite) Log::Warning("campaign landscape \"Textures/GlobalMap/GlobalMap\" is missing");
    auto atlas = Assets::LoadTexture("Textures/GlobalMap/GlobalMapAtlas");
    if (!atlas) Log::Warning("campaign atlas \"Textures/GlobalMap/GlobalMapAtlas\" is missing");
    GameObject* land = Make("Land", move, {0, 0, 5});
    // Water lies deepest and snow nearest, 0.1 apart, so each later layer covers the earlier ones.
    // With the land at 5 they run from 5.4 to 5, behind the buttons at 0.
    map->waterLayer = LandLayer("WaterLayer", land, 0.4f, atlas);
    map->sandLayer = LandLayer("SandLayer", land, 0.3f, atlas);
    map->grassLayer = LandLayer("GrassLayer", land, 0.2f, atlas);
    map->stoneLayer = LandLayer("StoneLayer", land, 0.1f, atlas);
    map->snowLayer = LandLayer("SnowLayer", land, 0, atlas);
    if (map->globalMapSprite) {
        // The picture itself, 40 units across, until the layers are drawn.
        GameObject* preview = Make("CrudeMapSprite", move, {0.3125f, 0.3125f, 5.5f});
        Sprite(preview, map->globalMapSprite);
        // Scales the picture to the map's 40 units whatever its own size: one 10 units wide gets a
        // scale of 4. The same factor is used for the height, so the proportions stay. The
        // preview's depth of 5.5 puts it behind the land layers.
        const float side = 40.f / map->globalMapSprite->SizeInUnits().x;
        preview->transform().SetLocalScale({side, side, 1});
        map->crudeMapSpriteObject = preview;
    }

    GameObject* placeholders = Make("ButtonsPlaceholders", move, {0, 0, 0});
    map->buttonsPlaceholdersHolder = placeholders;
    // Cleared first so that a rebuilt screen leaves no old entries and an entry's index equals its
    // level number.
    names->levelButtonPlaceholderArray.clear();
    for (int level = 0; level < LevelStaticData::numberOfLevels; ++level) {
        const Vec2 at = kLevelSpots[static_cast<std::size_t>(level)];
        GameObject* p = Make("LevelButtonPlaceholder" + std::to_string(level), placeholders, {at.x, at.y, 0});
        // A placeholder has no picture or tap area, just a position and the level's data. Level 3,
        // for example, stands at -9, -6 with whatever land and rewards LevelStaticData gives for
        // 3.
        auto* placeholder = p->AddComponent<LevelButtonPlaceholder>();
        placeholder->levelID = level;
        placeholder->landType = LevelStaticData::GetLandTypeForThisLevel(level);
        placeholder->rewardArtifactType = LevelStaticData::GetArtifactRewardForThisLevel(level);
        placeholder->rewardUnitType = LevelStaticData::GetUnitRewardForThisLevel(level);
        placeholder->rewardUnitModule = LevelStaticData::GetUnitRewardMutationForThisLevel(level);
        names->levelButtonPlaceholderArray.emplace_back(p);
    }
    // Left empty here. It sits at the same origin as the placeholders' holder, so a placeholder's
    // local position is also valid for a button in it.
    map->buttonsHolder = Make("Buttons", move, {0, 0, 0});

    // A duck in the shallows south-east of the first level.
    GameObject* duck = Make("Duck", move, {15.5f, -16.5f, 1});
    auto* d = duck->AddComponent<GlobalMapDuck>();
    d->duck1 = MapArt("Duck1");
    d->duck2 = MapArt("Duck2");
    // The script gets the renderer and both pictures, so it can swap them; the first is shown to
    // begin with.
    d->duckRenderer = Sprite(duck, d->duck1);
    // At depth 1 the duck lies in front of the drag area at 10, so it can take a tap of its own.
    duck->AddComponent<CircleCollider2D>()->radius = 0.9f;

    // The title on a band, and the way back, in front of the map.
    GameObject* top = Make("TitleBand", s, {0, 0, -2});
    top->AddComponent<MenuUITopElement>()->distanceInWorldPointsFromTop = 1.6f;
    // The band is a sibling of the title, so its stretch of 400 by 2.6 does not distort the words.
    GameObject* band = Make("Band", top, {0, 0, 0.1f});
    Sprite(band, WhiteSquare(), {0.06f, 0.12f, 0.17f, 0.55f});
    // Wide enough for any landscape screen.
    band->transform().SetLocalScale({400, 2.6f, 1});
    TranslatedLabel(Make("Title", top, {0, 0.05f, 0}), "campaign", 1.2f, kGold);

    // The holder's own height of 0 is provisional: the bottom element keeps it 2.2 units above the
    // lower edge of the view.
    GameObject* bottom = Make("BackButtonHolder", s, {0, 0, -2});
    bottom->AddComponent<MenuUIBottomElement>()->distanceInWorldPointsFromBottom = 2.2f;
    Ref<GlobalMap> self(map);
    WideButton(
        bottom, "BackButton", {0, 0, 0}, kBlue, "back",
        [self] {
            if (self) self->ClickBackButton();
        },
        0.7f);
    // A landscape view is shorter in pixels: the button keeps a finger's size, and stands aside of
    // the first level, which the map opens on.
    Turnable(bottom, {-13.5f, 2.4f}, 1.45f);
}

}  // namespace scene
