/*
 * Compares a turret's recharge timer with its reload time on each update, then hides the bars or
 * stretches the light one. Initiate binds the turret and runs the first update at once.
 */
#include "Battle/UI/TurretReloadProgressBar.h"

#include <algorithm>

#include "Battle/Items/Buildings/Turrets/Turret.h"

void TurretReloadProgressBar::Initiate(Turret* turret) {
    turretScript = turret;
    progerssBarIsActive = true;  // so that the first step hides a loaded turret's bars
    Update();
}

void TurretReloadProgressBar::SetBarsShown(bool shown) {
    // Skips repeated activation, which makes the stored flag the record of what is shown.
    if (shown == progerssBarIsActive) return;
    progerssBarIsActive = shown;
    for (engine::GameObject* bar : {lightProgressBar.get(), darkProgressBar.get()})
        if (bar) bar->SetActive(shown);
}

void TurretReloadProgressBar::Update() {
    Turret* turret = turretScript.get();
    if (!turret) return;
    // Four shots per second give 0.25 seconds; a rate of 0 gives 0, so a timer at 0 counts as
    // loaded.
    timeToLoadTurret = turret->shotsPerSecond > 0 ? 1.f / turret->shotsPerSecond : 0;
    if (!(turret->rechargeTimer < timeToLoadTurret)) {
        SetBarsShown(false);
        return;
    }
    SetBarsShown(true);
    const float fraction = std::clamp(turret->rechargeTimer / timeToLoadTurret, 0.f, 1.f);
    if (engine::GameObject* light = lightProgressBar.get()) {
        engine::Transform& t = light->transform();
        t.SetLocalScale({fraction * fullWidth, height, 1});
        // Shifting by half the missing width pins the left end: at fraction 0.5 the width is 0.95
        // and the centre -0.475, so the end stays at -0.95.
        t.SetLocalPosition({fraction * 0.95f - 0.95f, 0, t.localPosition().z});
    }
}
