/*
 * Registers the builder that makes one cloud puff: an object holding a CloudParticle and its
 * SpriteRenderer, with a tint but no picture set here.
 */
#include "CloudTemplates.h"

#include "Battle/LandAndCloudGeneration/CloudParticle.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"

namespace scene {

void RegisterCloudTemplates() {
    engine::Templates::Register(
        PrefabsAndTextures::Paths::cloudParticlePrefab, [](engine::GameObject* parent) {
            engine::GameObject* puff = engine::GameObject::Create("CloudParticle", parent);
            auto* particle = puff->AddComponent<CloudParticle>();
            // A little see-through so that puffs read as mist over the field.
            auto* sprite = puff->AddComponent<engine::SpriteRenderer>();
            sprite->color = {1, 1, 1, 0.85f};
            // The particle is handed its renderer directly, so the renderer has to be added first.
            particle->spriteRenderer = sprite;
            return puff;
        });
}

}  // namespace scene
