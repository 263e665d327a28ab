/*
 * Runs one puff from its placing to its removal. ShowCloud picks the sprite, start point, drift
 * and lifetime and then lets Update work; until that call Update does nothing. Each update ages,
 * moves and shrinks the puff, and destroys its game object once the lifetime has passed.
 */
#include "Battle/LandAndCloudGeneration/CloudParticle.h"

#include "Data/FieldGeometry.h"
#include "Data/PrefabsAndTextures.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using engine::Vec2;
using engine::Vec3;

void CloudParticle::ShowCloud(int cloudCol, int cloudRow, int cloudSize1) {
    cloudSize = cloudSize1;
    if (!spriteRenderer) {
        engine::SpriteRenderer* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
        if (!sr) sr = gameObject()->AddComponent<engine::SpriteRenderer>();
        spriteRenderer = sr;
    }
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        spriteRenderer->sprite = catalogue->GetCloudParticleSprite(cloudSize);
    PlaceThisCloudParticle(cloudCol, cloudRow);
    timeCoef = 0;
    timeOfExistanceInSeconds = 0;
    maxTimeOfExistanceInSeconds = engine::Random::value() / 3.f + 0.6f;
    initiated = true;
    ShowCloudVisual();
}

void CloudParticle::PlaceThisCloudParticle(int cloudCol, int cloudRow) {
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenMiscHolder))
        gameObject()->transform().SetParent(holder, false);
    // The puff starts up to 1.1 units from the cell's centre in a random direction.
    const Vec2 direction = HelperMethods::GetRandomVector2Normalized();
    const float r = engine::Random::value();
    const Vec2 o = direction * (r * 1.1f);
    gameObject()->transform().SetLocalPosition({FieldGeometry::CloudCellCentre(cloudCol) + o.x,
                                                FieldGeometry::CloudCellCentre(cloudRow) + o.y, -7.5f});
    const Vec2 other = HelperMethods::GetRandomVector2Normalized();
    // The outward direction is mixed with a slightly stronger random one, so puffs lean outwards
    // but some may turn inwards. The last factor sets the pace to 0.9 units a second.
    speed = (o.Normalized() + other * 1.1f).Normalized() * 0.9f;
}

void CloudParticle::ShowCloudVisual() {
    // Dividing by 1.1 leaves about 0.07 of scale when timeCoef reaches 1, so the puff is still
    // visible at the end of its lifetime.
    const float s = startScale * (1.f - timeCoef / 1.1f);
    gameObject()->transform().SetLocalScale({s, s, 1});
}

void CloudParticle::Update() {
    if (!initiated) return;
    const float dt = engine::Time::deltaTime;
    timeOfExistanceInSeconds += dt;
    // A lifetime of zero counts as fully aged instead of dividing by zero.
    timeCoef = maxTimeOfExistanceInSeconds > 0 ? timeOfExistanceInSeconds / maxTimeOfExistanceInSeconds : 1.f;
    engine::Transform& t = gameObject()->transform();
    const Vec3 p = t.localPosition();
    t.SetLocalPosition({p.x + speed.x * dt, p.y + speed.y * dt, p.z});
    ShowCloudVisual();
    if (timeOfExistanceInSeconds > maxTimeOfExistanceInSeconds) {
        // Cleared so that a further Update on this puff returns at once.
        initiated = false;
        engine::Destroy(gameObject());
    }
}
