/*
 * Launches a rocket from the turret at its current target, with its flight and explosion left to
 * Rocket. InitiateWhenDataIsFilled fetches the prefab once, and the inherited Turret::Update
 * decides when Shoot runs.
 */
#include "Battle/Items/Buildings/Turrets/RocketLauncherTurret.h"

#include "Battle/Items/Buildings/Turrets/Bullets/Rocket.h"
#include "Data/PrefabsAndTextures.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"

void RocketLauncherTurret::InitiateWhenDataIsFilled() {
    Turret::InitiateWhenDataIsFilled();
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        rocketPrefab = catalogue->GetThisPrefab(PrefabsAndTextures::Paths::rocketPrefab);
}

void RocketLauncherTurret::Shoot() {
    // The base version must run first: it writes the damage for this target into itemData->attack,
    // which is copied into explosionStrength below.
    Turret::Shoot();
    engine::GameObject* target = targetEnemy.get();
    if (!target) return;
    PlayTheRecoil();
    if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->RocketLaunch)
        s->RocketLaunch->PlayAttachedSound(VolumeInFocusOrNot(1.f, 0.2f), 1);
    // Recoil and sound have already played here, so without a prefab the turret still appears to
    // fire but launches nothing.
    if (!rocketPrefab || !itemData) return;
    engine::GameObject* g =
        engine::Templates::Instantiate(rocketPrefab, NamesHolder::Get(&NamesHolder::battleScreenMiscHolder));
    Rocket* rocket = g ? g->GetComponent<Rocket>() : nullptr;
    if (!rocket) return;
    const engine::Vec2 from = PlanePosition();
    const engine::Vec3 t = target->transform().localPosition();
    const float angle = -HelperMethods::TransformDirectionToDegreesClockWise(engine::Vec2{t.x, t.y} - from);
    g->transform().SetLocalPosition({from.x, from.y, 0});
    g->transform().SetLocalScale({1, 1, 1});
    g->transform().SetLocalEulerAngles({0, 0, angle});
    ItemData& d = *rocket->itemData;
    d.SetCurrentLocalPos({from.x, from.y, -0.5f});
    d.currentLocalRotationEulerAnglesArray = {0, 0, angle};
    d.faction = itemData->faction;
    rocket->targetObject = targetEnemy;
    rocket->explosionStrength = itemData->attack;
    rocket->percentOfHealthReduced = 0;
    // Comes last, once position, faction, target and strength are filled in.
    rocket->InitiateWhenDataIsFilled();
}
