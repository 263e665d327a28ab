#pragma once
#include "Battle/Items/Buildings/Turrets/Turret.h"

// Fires a weak bullet that grows more frequent with the base's age: 0.2 shots a second rising to 0.6
// over twenty minutes. No artifact attaches it.
class AcidTurret : public Turret {
public:
    const engine::Template* bulletPrefab = nullptr;

    void InitiateTurretForThisBase(engine::GameObject* baseObject) override;
    float GetTurretRange() override { return 12; }
    int GetDamagePerShotWithoutArtifacts() override { return 1; }
    float GetShotsPerSecond() override;
    void Shoot() override;
    virtual void PlaySound() {}

    static constexpr float knockBack = 0.1f;
};
