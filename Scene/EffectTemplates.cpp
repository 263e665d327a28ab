/*
 * Builds the battle's explosions and lightning bolt from particle systems, sprites, lines and
 * clips, and draws a sample picture of them. Three explosion sizes share one builder fed with
 * size, count and length factors; the clip that moves the shockwave also ends the whole object.
 * The lightning builder wires two lines and a spark system into a Lightning component. The picture
 * function registers the templates if needed, triggers the effects at staggered moments, steps the
 * world by hand and renders offscreen.
 */
#include "EffectTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Animations/KillAfterAnimation.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Graphics/Graphics1.h"
#include "VFX/Explosion.h"
#include "VFX/Lightning.h"
#include "VFX/LightningController.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace scene {
namespace {

using engine::AnimatedProperty;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using Paths = PrefabsAndTextures::Paths;

// One explosion's proportions; sizes and distances are before the placing scale of 3.
struct ExplosionLook {
    const char* name;
    float size;    // multiplies every size and distance
    float counts;  // multiplies every particle count
    float length;  // seconds until the explosion removes itself
};

// lround rounds halves away from zero: 9 at 0.7 gives 6, 5 at 0.5 gives 3. The floor of 1 keeps a
// burst from vanishing at a small factor.
int Count(float base, float factor) {
    return std::max(1, static_cast<int>(std::lround(base * factor)));
}

ParticleSystem* AddSystem(GameObject* root, const char* name, float z) {
    auto* g = GameObject::Create(name, root);
    g->transform().SetLocalPosition({0, 0, z});
    return g->AddComponent<ParticleSystem>();
}

// Key times run from 0 to 1 over a particle's life. Colour and alpha have separate key lists, so
// their times need not match.
engine::ColorGradient Fade(std::vector<std::pair<float, Color>> colours,
                           std::vector<std::pair<float, float>> alphas) {
    engine::ColorGradient g;
    g.colorKeys = std::move(colours);
    g.alphaKeys = std::move(alphas);
    return g;
}

// A smaller z draws in front: smoke at the back, then the ring, the flash, its white core and the
// sparks on top.
GameObject* BuildExplosion(const ExplosionLook& look, GameObject* parent) {
    const float s = look.size, n = look.counts;
    auto* root = GameObject::Create(look.name, parent);
    auto* explosion = root->AddComponent<Explosion>();

    ParticleSystem* smoke = AddSystem(root, "Smoke", 0.03f);
    smoke->duration = 0.3f;
    smoke->bursts = {{0.04f, Count(9, n)}};
    // Lifetimes stretch with the explosion, 1.6 s being the big one's length. The longest puff
    // then ends before the object is removed: 0.04 + 1.45 = 1.49 s of 1.6 for the big one, about
    // 0.95 s of 1.0 for the small one.
    smoke->startLifetimeMin = 0.8f * look.length / 1.6f;
    smoke->startLifetimeMax = 1.45f * look.length / 1.6f;
    smoke->startSpeedMin = 0.12f * s;
    smoke->startSpeedMax = 0.5f * s;
    smoke->startSizeMin = 0.45f * s;
    smoke->startSizeMax = 0.8f * s;
    smoke->sizeAtEnd = 2.1f;
    smoke->emitRadius = 0.15f * s;
    smoke->startColor = {0.3f, 0.27f, 0.25f, 0.75f};
    smoke->colorOverLifetimeEnabled = true;
    smoke->colorOverLifetime =
        Fade({{0.f, {0.8f, 0.6f, 0.45f, 1}}, {0.3f, Color::White()}, {1.f, Color::White()}},
             {{0.f, 0.f}, {0.12f, 1.f}, {0.6f, 0.7f}, {1.f, 0.f}});
    smoke->texture = engine::Assets::LoadTexture("Textures/VFX/SmokePuff");

    auto* ring = GameObject::Create("Shockwave", root);
    ring->transform().SetLocalPosition({0, 0, 0.02f});
    ring->transform().SetLocalScale({0.1f, 0.1f, 1});
    auto* ringSprite = ring->AddComponent<engine::SpriteRenderer>();
    ringSprite->sprite = engine::Assets::LoadSprite("Textures/VFX/Shockwave");
    // Invisible until the clip takes over, whose first key raises alpha to 0.85.
    ringSprite->color = {1, 0.95f, 0.85f, 0};

    ParticleSystem* flash = AddSystem(root, "Flash", 0.f);
    flash->duration = 0.1f;
    flash->bursts = {{0.f, Count(5, n)}};
    flash->startLifetimeMin = 0.28f;
    flash->startLifetimeMax = 0.45f;
    flash->startSpeedMin = 0.1f * s;
    flash->startSpeedMax = 0.45f * s;
    flash->startSizeMin = 0.7f * s;
    flash->startSizeMax = 1.0f * s;
    flash->sizeAtEnd = 1.5f;
    flash->emitRadius = 0.12f * s;
    flash->texture = engine::Assets::LoadTexture("Textures/VFX/ExplosionFlash");
    // Explosion is handed the flash here and the sparks below; smoke, ring and core get their
    // colours in this function.
    explosion->explosionObject = flash;

    // The white-hot first instant, the same for every side, so a blast reads at a glance.
    ParticleSystem* core = AddSystem(root, "Core", -0.01f);
    core->duration = 0.05f;
    core->bursts = {{0.f, 1}};
    core->startLifetimeMin = core->startLifetimeMax = 0.16f;
    core->startSpeedMin = core->startSpeedMax = 0;
    core->startSizeMin = core->startSizeMax = 1.0f * s;
    core->sizeAtEnd = 0.5f;
    core->colorOverLifetimeEnabled = true;
    core->colorOverLifetime =
        Fade({{0.f, Color::White()}, {1.f, {1, 0.93f, 0.7f, 1}}}, {{0.f, 1.f}, {1.f, 0.f}});
    // Reuses the flash's texture, so the flash has to be set up first.
    core->texture = flash->texture;

    ParticleSystem* debris = AddSystem(root, "Debrees", -0.02f);
    debris->duration = 0.1f;
    // Gives 26, 18 and 13 sparks for the big, medium and small explosion. Their lifetimes do not
    // follow look.length, so a length under about 0.65 s would cut them off.
    debris->bursts = {{0.f, Count(26, n)}};
    debris->startLifetimeMin = 0.3f;
    debris->startLifetimeMax = 0.65f;
    debris->startSpeedMin = 0.9f * s;
    debris->startSpeedMax = 3.2f * s;
    debris->startSizeMin = 0.07f * s;
    debris->startSizeMax = 0.15f * s;
    debris->sizeAtEnd = 0.35f;
    debris->emitRadius = 0.1f * s;
    debris->texture = engine::Assets::LoadTexture("Textures/VFX/Spark");
    explosion->debreesObject = debris;

    // The ring and the end: the clip that runs the effect also removes it.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Explosion";
    clip->length = look.length;
    // Keys address the child by the name given to it above. The ring is done at 0.35 s in every
    // size, while the clip runs on to look.length so that the smoke can finish before the event
    // removes the root. For the medium explosion the scale goes from 0.1875 to 1.575.
    clip->Key("Shockwave", AnimatedProperty::ScaleX, 0.f, 0.25f * s)
        .Key("Shockwave", AnimatedProperty::ScaleX, 0.35f, 2.1f * s)
        .Key("Shockwave", AnimatedProperty::ScaleY, 0.f, 0.25f * s)
        .Key("Shockwave", AnimatedProperty::ScaleY, 0.35f, 2.1f * s)
        .Key("Shockwave", AnimatedProperty::ColorA, 0.f, 0.85f)
        .Key("Shockwave", AnimatedProperty::ColorA, 0.35f, 0.f)
        .Event(look.length, "KillThisObject");
    auto* animation = root->AddComponent<engine::Animation>();
    animation->AddClip(clip);
    animation->defaultClip = clip->name;
    animation->playAutomatically = true;
    root->AddComponent<KillAfterAnimation>();
    return root;
}

GameObject* BuildLightning(GameObject* parent) {
    auto* root = GameObject::Create("LightningPrefab", parent);
    auto texture = engine::Assets::LoadTexture("Textures/VFX/LightningLine");

    auto* line = root->AddComponent<engine::LineRenderer>();
    // Points are read as world positions, so placing or moving the root does not shift the bolt.
    line->useWorldSpace = true;
    line->color = {0.95f, 0.98f, 1.f, 1.f};
    line->endColor = {0.72f, 0.86f, 1.f, 1.f};
    line->useEndColor = true;
    line->texture = texture;

    auto* glowObject = GameObject::Create("Glow", root);
    auto* glow = glowObject->AddComponent<engine::LineRenderer>();
    glow->useWorldSpace = true;
    glow->color = {0.55f, 0.72f, 1.f, 0.35f};
    glow->endColor = {0.7f, 0.6f, 1.f, 0.35f};
    glow->useEndColor = true;
    glow->texture = texture;

    auto* sparksObject = GameObject::Create("Sparks", root);
    auto* sparks = sparksObject->AddComponent<ParticleSystem>();
    // Stays quiet on creation; Lightning gets the pointer below, and the 9 + 6 sparks come only
    // once the system is played.
    sparks->playOnAwake = false;
    sparks->duration = 0.2f;
    sparks->bursts = {{0.f, 9}, {0.1f, 6}};
    sparks->startLifetimeMin = 0.12f;
    sparks->startLifetimeMax = 0.4f;
    sparks->startSpeedMin = 1.5f;
    sparks->startSpeedMax = 4.f;
    sparks->startSizeMin = 0.12f;
    sparks->startSizeMax = 0.24f;
    sparks->sizeAtEnd = 0.3f;
    sparks->startColor = {0.85f, 0.93f, 1.f, 1.f};
    sparks->colorOverLifetimeEnabled = true;
    sparks->colorOverLifetime =
        Fade({{0.f, Color::White()}, {1.f, {0.6f, 0.75f, 1.f, 1}}}, {{0.f, 1.f}, {1.f, 0.f}});
    sparks->simulationSpace = ParticleSystem::SimulationSpace::World;
    sparks->texture = engine::Assets::LoadTexture("Textures/VFX/Spark");

    auto* lightning = root->AddComponent<Lightning>();
    lightning->lineRenderer = line;
    lightning->glowLineRenderer = glow;
    lightning->impactSparks = sparks;
    return root;
}

}  // namespace

void RegisterEffectTemplates() {
    // Static storage lets the captureless lambdas below use these and keeps them alive after this
    // function returns, when the builders run.
    static const ExplosionLook big{"BigExplosionPrefab", 1.f, 1.f, 1.6f};
    static const ExplosionLook medium{"MediumExplosionPrefab", 0.75f, 0.7f, 1.3f};
    static const ExplosionLook small{"SmallExplosionPrefab", 0.5f, 0.5f, 1.0f};
    engine::Templates::Register(Paths::bigExplosionPrefab,
                                [](GameObject* p) { return BuildExplosion(big, p); });
    engine::Templates::Register(Paths::mediumExplosionPrefab,
                                [](GameObject* p) { return BuildExplosion(medium, p); });
    engine::Templates::Register(Paths::smallExplosionPrefab,
                                [](GameObject* p) { return BuildExplosion(small, p); });
    engine::Templates::Register(Paths::lightningPrefab, [](GameObject* p) { return BuildLightning(p); });
}

// The result of RenderOffscreen is passed on as it is, so the caller has to check for an empty
// optional. The screen size set here stays in force afterwards.
std::optional<engine::Image> DrawEffectsPicture(int width, int height) {
    // One path stands for all four, since they are registered together and this one last.
    if (!engine::Templates::Exists(Paths::lightningPrefab)) RegisterEffectTemplates();
    engine::Screen::SetSize(width, height);

    // A plain dark ground with a faint grid, so sizes can be read in tiles.
    auto* ground = GameObject::Create("EffectsPictureGround");
    ground->transform().SetLocalPosition({0, 0, 1});
    auto* camObject = GameObject::Create("EffectsPictureCamera");
    camObject->transform().SetLocalPosition({0, 0, -10});
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.16f, 0.2f, 0.14f, 1};
    {
        engine::Image tile(32, 32, engine::Rgba8{0, 0, 0, 0});
        // One row and one column per tile are enough, because the neighbours supply the other two
        // sides. Alpha 28 of 255 is about 11 percent.
        for (int i = 0; i < 32; ++i) {
            tile.SetPixel(i, 1, {255, 255, 255, 28});
            tile.SetPixel(1, i, {255, 255, 255, 28});
        }
        engine::Assets::RegisterTexture("Generated/EffectsPictureTile", std::move(tile), 32);
        auto sprite = engine::Assets::LoadSprite("Generated/EffectsPictureTile");
        // 19 by 11 tiles centred on the origin. All hang under the ground object, so destroying
        // that takes them along.
        for (int x = -9; x <= 9; ++x)
            for (int y = -5; y <= 5; ++y) {
                auto* t = GameObject::Create("Tile", ground);
                t->transform().SetLocalPosition({x + 0.f, y + 0.f, 0});
                t->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
            }
    }

    // Each caught at its own moment: the medium one in its smoke, the big one and the bolt a quarter
    // of a second in, the small one in its white-hot first instant.
    auto steps = [](int n) {
        // Fixed steps of 1/60 s make the ages below independent of real time.
        for (int i = 0; i < n; ++i) engine::World::Step(1.f / 60.f);
    };
    Graphics1* graphics = Graphics1::Instance();
    GameObject* mediumOne = graphics->ShowExplosionEffectMediumWithoutSoundAndWithoutCameraEffect(
        {-1.2f, 3.4f, 0}, ColorStaticData::GetBuildingDamageColor(Faction::ROBOT));
    // The order sets the ages at the render: the medium one gets 18 + 10 + 5 = 33 steps or 0.55 s,
    // the big one and the bolt 15 steps or 0.25 s, the small one 5 steps or 0.08 s, inside the
    // core's 0.16 s. Each explosion is still short of its own length, so none has removed itself
    // yet.
    steps(18);
    GameObject* bigOne = graphics->ShowExplosionEffectBigWithoutSoundAndWithoutCameraEffect(
        {-6.f, 2.2f, 0}, ColorStaticData::GetBuildingDamageColor(Faction::ANT));
    LightningController::Instance()->FireLightningsFromHereToHere({0.8f, -3.8f, 0}, {7.4f, -0.2f, 0}, 2);
    steps(10);
    GameObject* smallOne = graphics->ShowExplosionEffectSmallWithoutSoundAndWithoutCameraEffect(
        {3.2f, 3.6f, 0}, ColorStaticData::GetBuildingDamageColor(Faction::BUG));
    steps(5);

    auto picture = engine::Backend::RenderOffscreen(width, height);
    for (GameObject* g : {bigOne, mediumOne, smallOne, ground, camObject})
        if (g && !g->IsDestroyed()) engine::Destroy(g);
    // Destroy only marks the objects; flushing removes them now, as no further step follows here.
    engine::World::FlushDestroyed();
    return picture;
}

}  // namespace scene
