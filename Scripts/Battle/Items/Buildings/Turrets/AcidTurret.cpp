/*
 * Runs a turret whose rate of fire climbs with its age.
 */
#include "Battle/Items/Buildings/Turrets/AcidTurret.h"

#include <algorithm>

#include "Data/PrefabsAndTextures.h"

void AcidTurret::InitiateTurretForThisBase(engine::GameObject* baseObject) {
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        bulletPrefab = catalogue->GetThisPrefab(PrefabsAndTextures::Paths::acidBulletPrefab);
    Turret::InitiateTurretForThisBase(baseObject);
}

// At 600 seconds the rate is 0.2 + 0.4 * 0.5 = 0.4, a shot every 2.5 seconds. A missing record
// counts as age zero.
float AcidTurret::GetShotsPerSecond() {
    const float age = itemData ? itemData->currentTimeOfExistanceInSeconds : 0;
    return 0.2f + 0.4f * std::clamp(age / 1200.f, 0.f, 1.f);
}

void AcidTurret::Shoot() {
    Turret::Shoot();
    // Checked after the base step, so without a target there is no recoil or bullet.
    if (!targetEnemy.get()) return;
    PlayTheRecoil();
    PlaySound();
    FireBulletFromThisPrefab(bulletPrefab, knockBack);
}
