#pragma once
#include "Battle/Items/Buildings/Turrets/Turret.h"

// Range 12, 3 damage a shot, a shot every 4 seconds; the bullet's hit pushes the target back.
class CannonTurret : public Turret {
public:
    const engine::Template* bulletPrefab = nullptr;

    void InitiateTurretForThisBase(engine::GameObject* baseObject) override;
    float GetTurretRange() override { return 12; }
    int GetDamagePerShotWithoutArtifacts() override { return 3; }
    float GetShotsPerSecond() override { return 0.25f; }
    void Shoot() override;
    virtual void PlaySound();

    static constexpr float knockBack = 0.22f;
};
