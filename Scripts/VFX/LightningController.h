#pragma once
#include "Singleton/SingletonMono.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"

class Lightning;

// Fires the lightning field's bolts.
class LightningController : public SingletonMono<LightningController> {
public:
    const engine::Template* lightningPrefab = nullptr;

    void FireLightningsFromHereToHere(engine::Vec3 globalSctartCoordinate, engine::Vec3 globalEndCoordinate,
                                      int numberOfLightnings);
    // The bolt drawn, or null when there is no template to draw it from.
    Lightning* CreateLightning(engine::Vec3 globalStartCoordinate, engine::Vec3 globalEndCoordinate);

    static constexpr int numberOfBreakPoints = 5;

    void Start() override;
};
