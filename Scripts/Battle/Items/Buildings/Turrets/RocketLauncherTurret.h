#pragma once
#include "Battle/Items/Buildings/Turrets/Turret.h"

// Range 10, a homing rocket every 5 seconds that explodes among the enemies (2 strength a shot).
class RocketLauncherTurret : public Turret {
public:
    const engine::Template* rocketPrefab = nullptr;

    void InitiateWhenDataIsFilled() override;
    float GetTurretRange() override { return 10; }
    int GetDamagePerShotWithoutArtifacts() override { return 2; }
    float GetShotsPerSecond() override { return 0.2f; }
    void Shoot() override;
};
