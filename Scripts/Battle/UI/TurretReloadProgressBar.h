#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Turret;

// The thin bar under a turret that fills while it reloads and hides once it is loaded.
class TurretReloadProgressBar : public engine::Behaviour {
public:
    engine::Ref<Turret> turretScript;
    float timeToLoadTurret = 0;
    engine::Ref<engine::GameObject> lightProgressBar;
    engine::Ref<engine::GameObject> darkProgressBar;
    bool progerssBarIsActive = false;

    static constexpr float fullWidth = 1.9f;
    static constexpr float height = 0.15f;

    void Initiate(Turret* turret);
    void Update() override;

private:
    void SetBarsShown(bool shown);
};
