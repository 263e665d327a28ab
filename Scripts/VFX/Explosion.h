#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

// On each explosion template: tints its debris and flash in the colour of the side that blew up.
class Explosion : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> debreesObject;    // optional
    engine::Ref<engine::ParticleSystem> explosionObject;  // the flash, optional

    // Replaces the colour over lifetime of both systems (each only if present) and switches it on.
    void PaintExplosionInThisColor(engine::Color color1);

    static engine::ColorGradient DebrisGradient(engine::Color c);
    static engine::ColorGradient FlashGradient(engine::Color c);
};
