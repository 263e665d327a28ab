/*
 * Gives the cannon its bullet, its recoil and its sound on top of the shared turret behaviour.
 */
#include "Battle/Items/Buildings/Turrets/CannonTurret.h"

#include "Data/PrefabsAndTextures.h"
#include "SoundAndMusic/SoundAndMusic.h"

namespace {
// Null without a catalogue, so bulletPrefab may stay null.
const engine::Template* Prefab(const std::string& path) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetThisPrefab(path) : nullptr;
}
}  // namespace

void CannonTurret::InitiateTurretForThisBase(engine::GameObject* baseObject) {
    bulletPrefab = Prefab(PrefabsAndTextures::Paths::cannonBulletPrefab);
    Turret::InitiateTurretForThisBase(baseObject);
}

void CannonTurret::Shoot() {
    Turret::Shoot();
    // The shared step runs first, and the shot goes on only if a target is still there afterwards;
    // otherwise nothing is shown or heard.
    if (!targetEnemy.get()) return;
    PlayTheRecoil();
    PlaySound();
    FireBulletFromThisPrefab(bulletPrefab, knockBack);
}

void CannonTurret::PlaySound() {
    if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->CannonShot)
        s->CannonShot->PlayAttachedSound(VolumeInFocusOrNot(0.7f, 0.25f), 1);
}
