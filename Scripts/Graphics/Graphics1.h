#pragma once
#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"

// Places the coloured explosions on the field. The sounds and camera shakes are the callers' business.
class Graphics1 : public SingletonMono<Graphics1> {
public:
    // Each returns the explosion placed, or null when its template is missing.
    engine::GameObject* ShowExplosionEffectBigWithoutSoundAndWithoutCameraEffect(
        engine::Vec3 localPos1, engine::Color explosionColor);
    engine::GameObject* ShowExplosionEffectMediumWithoutSoundAndWithoutCameraEffect(
        engine::Vec3 localPos1, engine::Color explosionColor);
    engine::GameObject* ShowExplosionEffectSmallWithoutSoundAndWithoutCameraEffect(
        engine::Vec3 localPos1, engine::Color explosionColor);

    static constexpr float explosionScale = 3.f;

private:
    engine::GameObject* ShowExplosionFromThisPrefab(const engine::Template* prefab, engine::Vec3 localPos1,
                                                    engine::Color explosionColor);
};
