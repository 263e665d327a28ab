#pragma once
#include "Data/PrefabsAndTextures.h"
#include "EffectTemplates.h"
#include "Graphics/Graphics1.h"
#include "NamesHolder.h"
#include "TestSupport.h"
#include "VFX/LightningController.h"
#include "engine/core/Templates.h"

// The effect templates registered, a misc holder in the battle screen, the services not yet made.
class EffectsFixture : public WorldFixture {
protected:
    using Paths = PrefabsAndTextures::Paths;
    void SetUp() override {
        WorldFixture::SetUp();
        NamesHolder::ResetForTests();
        PrefabsAndTextures::ResetForTests();
        Graphics1::ResetForTests();
        LightningController::ResetForTests();
        scene::RegisterEffectTemplates();
        miscHolder = engine::GameObject::Create("battleScreenMiscHolder");
        // The holder moves with the map: effects must still land where they are asked to.
        miscHolder->transform().SetLocalPosition({3, -2, 0});
        NamesHolder::Instance()->battleScreenMiscHolder = miscHolder;
    }
    void TearDown() override {
        for (const auto* p : {&Paths::bigExplosionPrefab, &Paths::mediumExplosionPrefab,
                              &Paths::smallExplosionPrefab, &Paths::lightningPrefab})
            engine::Templates::Unregister(*p);
        WorldFixture::TearDown();
    }
    engine::GameObject* miscHolder = nullptr;
};
