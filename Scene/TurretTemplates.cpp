/*
 * Builds the helper objects that turrets use, namely a reload bar, a range circle, two bullets and
 * a rocket, and registers the builders with Templates under their catalogue paths. A builder takes
 * the parent, makes a root, attaches scripts and sprites to it or its children, and returns the
 * root. Pictures come through one loader that logs a missing path and still lets the object be
 * built. These paths lead here only once the registering function has run.
 */
#include "TurretTemplates.h"

#include <memory>
#include <set>
#include <string>

#include "Battle/Items/Buildings/Turrets/Bullets/Bullet.h"
#include "Battle/Items/Buildings/Turrets/Bullets/Rocket.h"
#include "Battle/UI/TurretReloadProgressBar.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using P = PrefabsAndTextures::Paths;

namespace scene {
namespace {

// Passes a null result on to the caller, so code that reads from the picture has to test it first,
// as the range circle does.
std::shared_ptr<const Sprite> Art(const std::string& path) {
    auto s = Assets::LoadSprite(path);
    static std::set<std::string> reported;  // once per path: bullets are made by the hundred
    // The insert reports true only the first time a path goes in, and the null test before it
    // keeps loaded paths out of the set.
    if (!s && reported.insert(path).second)
        Log::Write("WARNING! turret art \"" + path + "\" is missing; drawn without it");
    return s;
}

GameObject* Child(const char* name, GameObject* parent, Vec3 local = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(local);
    return g;
}

// The bar sprite is one unit square; the script sets the light bar's width as it fills.
GameObject* BuildReloadBar(GameObject* parent) {
    GameObject* root = GameObject::Create("TurretReloadProgressBar", parent);
    auto* bar = root->AddComponent<TurretReloadProgressBar>();
    auto white = Art("Textures/UI/Battle/Bar");
    // The small step in z keeps the two overlapping bars from sharing a depth.
    GameObject* dark = Child("Dark", root, {0, 0, 0.01f});
    dark->transform().SetLocalScale({TurretReloadProgressBar::fullWidth, TurretReloadProgressBar::height, 1});
    auto* darkSprite = dark->AddComponent<SpriteRenderer>();
    darkSprite->sprite = white;
    darkSprite->color = {0.05f, 0.08f, 0.1f, 0.65f};
    GameObject* light = Child("Light", root);
    // Zero width makes the bar start empty.
    light->transform().SetLocalScale({0, TurretReloadProgressBar::height, 1});
    auto* lightSprite = light->AddComponent<SpriteRenderer>();
    lightSprite->sprite = white;
    lightSprite->color = {1.f, 0.84f, 0.3f, 1};
    bar->lightProgressBar = light;
    bar->darkProgressBar = dark;
    return root;
}

// Scaled by its user to (range, range, 1): the ring is drawn two units across, whatever the
// picture's own size.
GameObject* BuildRangeCircle(GameObject* parent) {
    GameObject* root = GameObject::Create("BuildingRangeCircle", parent);
    // The correction for the picture's size sits on a child, so a user can overwrite the root's
    // scale without losing it.
    GameObject* ring = Child("Ring", root);
    auto* sprite = ring->AddComponent<SpriteRenderer>();
    sprite->sprite = Art("Textures/UI/RangeCircle");
    sprite->color = {1, 1, 1, 0.55f};
    if (sprite->sprite) {
        const Vec2 size = sprite->sprite->SizeInUnits();
        // A picture 4 units wide gets 2 / 4 = 0.5 and spans 2 units; under a root scaled to range
        // 3 it spans 6, a radius of 3. A zero size would divide by zero, so the ring then keeps
        // its scale.
        if (size.x > 0 && size.y > 0) ring->transform().SetLocalScale({2 / size.x, 2 / size.y, 1});
    }
    return root;
}

GameObject* BuildBullet(GameObject* parent, const char* name, const std::string& art) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<Bullet>();
    root->AddComponent<SpriteRenderer>()->sprite = Art(art);
    return root;
}

GameObject* BuildRocket(GameObject* parent) {
    GameObject* root = GameObject::Create("Rocket", parent);
    root->AddComponent<Rocket>();
    root->AddComponent<SpriteRenderer>()->sprite = Art("Textures/Bullets/Rocket");
    // Smoke puffs left behind the nozzle; the rocket sets them to stay in the field's space.
    GameObject* trailObject = Child("Trail", root, {0, -0.3f, 0.01f});
    auto* trail = trailObject->AddComponent<ParticleSystem>();
    trail->loop = true;
    trail->duration = 1;
    trail->rateOverTime = 28;
    trail->startLifetimeMin = 0.35f;
    trail->startLifetimeMax = 0.7f;
    trail->startSpeedMin = 0.1f;
    trail->startSpeedMax = 0.4f;
    trail->startSizeMin = 0.16f;
    trail->startSizeMax = 0.26f;
    trail->sizeAtEnd = 2.2f;
    trail->startColor = {0.95f, 0.62f, 0.35f, 0.8f};
    trail->colorOverLifetimeEnabled = true;
    trail->colorOverLifetime.colorKeys = {
        {0, {1, 0.75f, 0.4f, 1}}, {0.4f, {0.55f, 0.55f, 0.55f, 1}}, {1, {0.4f, 0.4f, 0.4f, 1}}};
    // Alpha reaches zero exactly at the end of a puff's life, so it fades out instead of vanishing
    // at once.
    trail->colorOverLifetime.alphaKeys = {{0, 0.85f}, {1, 0}};
    // At a rate of 28 and a life of at most 0.7, about 20 puffs live at a time, well below this
    // cap.
    trail->maxParticles = 60;
    return root;
}

}  // namespace

void RegisterTurretTemplates() {
    Templates::Register(P::turretReloadProgressBarPrefab, BuildReloadBar);
    Templates::Register(P::buildingRangeCirclePrefab, BuildRangeCircle);
    // A registered builder receives only the parent, so the lambda supplies the name and the
    // picture.
    Templates::Register(P::cannonBulletPrefab, [](GameObject* p) {
        return BuildBullet(p, "CannonBullet", "Textures/Bullets/CannonShot");
    });
    Templates::Register(P::acidBulletPrefab, [](GameObject* p) {
        return BuildBullet(p, "AcidBullet", "Textures/Bullets/AcidShot");
    });
    Templates::Register(P::rocketPrefab, BuildRocket);
}

}  // namespace scene
