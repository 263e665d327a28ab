/*
 * Creates bolts from a cached template. A shot loops over CreateLightning, which instantiates a
 * copy, places it and lets its Lightning component draw; the copy then animates and removes
 * itself, so nothing is tracked here.
 */
#include "VFX/LightningController.h"

#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "VFX/Lightning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
const engine::Template* LightningPrefab() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::lightningPrefab) : nullptr;
}
}  // namespace

void LightningController::Start() {
    lightningPrefab = LightningPrefab();
}

void LightningController::FireLightningsFromHereToHere(engine::Vec3 globalSctartCoordinate,
                                                       engine::Vec3 globalEndCoordinate,
                                                       int numberOfLightnings) {
    // The bolts share both ends but each draws its own random path; a count of 0 or less fires
    // none.
    for (int i = 0; i < numberOfLightnings; ++i) CreateLightning(globalSctartCoordinate, globalEndCoordinate);
}

Lightning* LightningController::CreateLightning(engine::Vec3 globalStartCoordinate,
                                                engine::Vec3 globalEndCoordinate) {
    // Covers a call before Start and a lookup that found nothing earlier.
    if (!lightningPrefab) lightningPrefab = LightningPrefab();
    if (!lightningPrefab) {
        engine::Log::Write("ERROR! no lightning prefab, no lightning drawn");
        return nullptr;
    }
    engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenMiscHolder);
    engine::GameObject* copy = engine::Templates::Instantiate(lightningPrefab, holder);
    if (!copy) return nullptr;
    // World origin whatever the holder's place, as the bolt's points are world coordinates.
    copy->transform().SetPosition({0, 0, 0});
    auto* lightning = copy->GetComponent<Lightning>();
    if (!lightning) {
        engine::Log::Write("ERROR! lightning object without lightning script");
        // Without a Lightning component the copy lacks the code that would remove it later.
        engine::Destroy(copy);
        return nullptr;
    }
    lightning->DrawLightningFromHereToHere(globalStartCoordinate, globalEndCoordinate, numberOfBreakPoints);
    return lightning;
}
