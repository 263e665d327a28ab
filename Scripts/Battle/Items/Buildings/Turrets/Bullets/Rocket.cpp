/*
 * Steers a rocket each frame towards a live target or a remembered point, and ends its flight in
 * one explosion that hurts enemy units around it. Launching fills the record and the target data
 * first and initiates last. From then on Update chooses between flying and exploding, and
 * FlyToThisPoint itself triggers the explosion on arrival.
 */
#include "Battle/Items/Buildings/Turrets/Bullets/Rocket.h"

#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Graphics/Graphics1.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

using engine::Vec2;
using engine::Vec3;

// Whoever creates the rocket must have set targetObject or targetLocalPosition by now.
void Rocket::InitiateWhenDataIsFilled() {
    Item::InitiateWhenDataIsFilled();
    // The trail stays where it was left in the air, not dragged along with the rocket.
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenMiscHolder))
        if (auto* trail = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true)) {
            trail->simulationSpace = engine::ParticleSystem::SimulationSpace::Custom;
            trail->customSimulationSpace = holder;
        }
    itemColor = ColorStaticData::GetColorFromString("#f26438");
    // Remembers the target's place and record while it still exists. With no target object, the
    // point set by the launcher is kept and targetRecord stays null.
    if (engine::GameObject* target = targetObject.get()) {
        targetLocalPosition = target->transform().localPosition();
        if (const Item* item = target->GetComponent<Item>()) targetRecord = item->itemData;
    }
}

void Rocket::Update() {
    Item::Update();
    if (!isInitiated || exploded || gameObject()->IsDestroyed()) return;
    engine::GameObject* target = targetObject.get();
    if (!target) {
        // A record with no health left means the target died. A null record, as in a flight to a
        // bare point, fails this test and the rocket flies on.
        if (targetRecord && targetRecord->currentHealth <= 0)
            Explode();
        else
            FlyToThisPoint(targetLocalPosition);
        return;
    }
    const Item* item = target->GetComponent<Item>();
    // A target still on the field but without health, or without an item record, sets the rocket
    // off wherever it is.
    if (item && item->itemData && item->itemData->currentHealth > 0)
        FlyToThisPoint(target->transform().localPosition());
    else
        Explode();
}

void Rocket::FlyToThisPoint(Vec3 point) {
    engine::Transform& t = gameObject()->transform();
    const Vec3 p = t.localPosition();
    const Vec2 v{point.x - p.x, point.y - p.y};
    // Arrival means being within 1 unit in the plane; depth is ignored. At 60 frames a second a
    // step is about 5 / 60 = 0.08, so the rocket normally cannot jump over this circle. The early
    // return also keeps a near-zero vector away from Normalized below.
    if (v.Magnitude() < 1.f) {
        Explode();
        return;
    }
    t.SetLocalEulerAngles({0, 0, -HelperMethods::TransformDirectionToDegreesClockWise(v)});
    const Vec2 step = v.Normalized() * (speedInTilesPerSecond * engine::Time::deltaTime);
    t.SetLocalPosition({p.x + step.x, p.y + step.y, p.z});
}

void Rocket::Explode() {
    // Several paths lead here, and the flag makes sure the damage is dealt once even if the object
    // outlives the Destroy call for a while.
    if (exploded) return;
    exploded = true;
    // Only the picture and the sound depend on being in focus; the damage below is dealt either
    // way.
    if (TrueIfItemIsInFocus()) {
        if (Graphics1* g = Graphics1::Instance())
            g->ShowExplosionEffectBigWithoutSoundAndWithoutCameraEffect(
                gameObject()->transform().localPosition(), itemColor);
        if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->Explosion)
            s->Explosion->PlayAttachedSound(0.8f, 1);
    }
    // The victims come from the enemy list of the rocket's own faction, so the faction must be in
    // the record before the rocket can explode.
    if (itemData)
        DealExplosionDamageToMembersOfThisList(BattleData::GetListOfEnemyUnits(itemData->faction),
                                               static_cast<float>(explosionStrength), percentOfHealthReduced,
                                               explosionRadius, explosionForceCoefficient);
    engine::Destroy(gameObject());
}

Rocket* Rocket::LaunchAtThisPoint(engine::Vec3 localPosition, float rotationZ,
                                  engine::Vec3 targetLocalPosition, int attack, Faction faction,
                                  int explosionStrength, float percentOfHealthReduced) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::rocketPrefab) : nullptr;
    engine::GameObject* g = prefab ? engine::Templates::Instantiate(
                                         prefab, NamesHolder::Get(&NamesHolder::battleScreenMiscHolder))
                                   : nullptr;
    Rocket* rocket = g ? g->GetComponent<Rocket>() : nullptr;
    if (!rocket || !rocket->itemData) return nullptr;
    g->transform().SetLocalPosition(localPosition);
    g->transform().SetLocalScale({1, 1, 1});
    g->transform().SetLocalEulerAngles({0, 0, rotationZ});
    ItemData& d = *rocket->itemData;
    d.SetCurrentLocalPos({localPosition.x, localPosition.y, -0.5f});
    d.currentLocalRotationEulerAnglesArray = {0, 0, rotationZ};
    d.faction = faction;
    // The attack value only goes into the record; the blast in Explode uses explosionStrength and
    // percentOfHealthReduced.
    d.attack = attack;
    // targetObject is left empty, so Update takes the branch that flies to this point, and the
    // rocket bursts there.
    rocket->targetLocalPosition = targetLocalPosition;
    rocket->explosionStrength = explosionStrength;
    rocket->percentOfHealthReduced = percentOfHealthReduced;
    // Must follow the assignments above, since it starts the rocket on the data they set.
    rocket->InitiateWhenDataIsFilled();
    return rocket;
}
