/*
 * Spawns an explosion from one of three templates and tints it. The three public methods differ
 * only in the template path; the lookup, which may give null, feeds one shared routine that
 * places, scales and colours the copy. A null passes straight through to the caller, so the result
 * must be checked before use.
 */
#include "Graphics/Graphics1.h"

#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "VFX/Explosion.h"
#include "ZPositions.h"
#include "engine/core/Log.h"

using Paths = PrefabsAndTextures::Paths;

namespace {
// Null, with the catalogue's own log line, when the catalogue is gone (the program is closing).
const engine::Template* Prefab(const std::string& path) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetThisPrefab(path) : nullptr;
}
}  // namespace

engine::GameObject* Graphics1::ShowExplosionEffectBigWithoutSoundAndWithoutCameraEffect(
    engine::Vec3 localPos1, engine::Color explosionColor) {
    return ShowExplosionFromThisPrefab(Prefab(Paths::bigExplosionPrefab), localPos1, explosionColor);
}

engine::GameObject* Graphics1::ShowExplosionEffectMediumWithoutSoundAndWithoutCameraEffect(
    engine::Vec3 localPos1, engine::Color explosionColor) {
    return ShowExplosionFromThisPrefab(Prefab(Paths::mediumExplosionPrefab), localPos1, explosionColor);
}

engine::GameObject* Graphics1::ShowExplosionEffectSmallWithoutSoundAndWithoutCameraEffect(
    engine::Vec3 localPos1, engine::Color explosionColor) {
    return ShowExplosionFromThisPrefab(Prefab(Paths::smallExplosionPrefab), localPos1, explosionColor);
}

engine::GameObject* Graphics1::ShowExplosionFromThisPrefab(const engine::Template* prefab,
                                                           engine::Vec3 localPos1,
                                                           engine::Color explosionColor) {
    if (!prefab) return nullptr;  // the catalogue has logged it
    engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenMiscHolder);
    engine::GameObject* copy =
        engine::Templates::Instantiate(prefab, localPos1, engine::Quaternion::Identity(), holder);
    if (!copy) return nullptr;
    // The big, medium and small explosions all get the same scale of 3, so their difference in
    // size has to come from the templates themselves.
    copy->transform().SetLocalScale({explosionScale, explosionScale, explosionScale});
    // In front of the bases, whatever z the caller's position had.
    copy->transform().SetLocalPosition({localPos1.x, localPos1.y, ZPositions::baseZ - 2});
    // A template without the Explosion script still gives a placed object: the problem is logged,
    // no colour is applied, and the caller gets the copy rather than null.
    if (auto* explosion = copy->GetComponent<Explosion>())
        explosion->PaintExplosionInThisColor(explosionColor);
    else
        engine::Log::Write("ERROR! explosion object without explosion script");
    return copy;
}
