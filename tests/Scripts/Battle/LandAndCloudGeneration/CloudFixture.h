/*
 * Sets up a battle with clouds for the cloud tests and removes the templates it registered
 * afterwards. The cloud object and the miscellaneous holder are made before the manager, because
 * the manager's mesh sits on the first and its puffs and drops go under the second. The pointers
 * kept here do not own their objects, so a test that clears the world has to fill them again.
 */
#pragma once
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/LandAndCloudGeneration/CloudMeshAndUVGenerator.h"
#include "Battle/LandAndCloudGeneration/CloudParticle.h"
#include "CloudTemplates.h"
#include "Data/PrefabsAndTextures.h"
#include "Scripts/Data/BattleFixture.h"

// A battle whose scene has a cloud object, a miscellaneous holder and the cloud manager, clouds made.
class CloudFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene::RegisterCloudTemplates();
        cloudObject = Holder(&NamesHolder::battleScreenCloudObject, "battleScreenCloudObject");
        cloudObject->transform().SetLocalPosition({0, 0, -7});
        cloudObject->SetRenderLayer(3);
        misc = Holder(&NamesHolder::battleScreenMiscHolder, "battleScreenMiscHolder");
        manager = MakeManager();
    }
    void TearDown() override {
        // Templates are registered apart from the world's objects, so they are taken out one by
        // one.
        engine::Templates::Unregister(PrefabsAndTextures::Paths::cloudParticlePrefab);
        for (ResourceType t :
             {ResourceType::ENERGY, ResourceType::ORE, ResourceType::WATER, ResourceType::GEM,
              ResourceType::UNIT_PROMOTION, ResourceType::UNIT_SPEED, ResourceType::UNIT_DOUBLE})
            engine::Templates::Unregister(PrefabsAndTextures::Paths::PickableResourcePrefab(t));
        engine::Templates::Unregister(PrefabsAndTextures::Paths::plantPrefab);
        BattleFixture::TearDown();
    }

    // Static and returning the new manager, so a test can build a second one;
    // BattleData::cloudManager then points to it.
    static CloudManager* MakeManager() {
        auto* m = engine::GameObject::Create("CloudManagerHolder")->AddComponent<CloudManager>();
        BattleData::cloudManager = m;
        m->InitiateAndCreateInitialClouds("BattleLevelCreator");
        return m;
    }
    CloudMeshAndUVGenerator* Mesh() const { return cloudObject->GetComponent<CloudMeshAndUVGenerator>(); }
    static std::vector<CloudParticle*> Puffs() {
        std::vector<CloudParticle*> out;
        engine::World::ForEachObject([&](engine::GameObject& g) {
            if (g.IsDestroyed()) return;
            if (auto* p = g.GetComponent<CloudParticle>()) out.push_back(p);
        });
        return out;
    }

    engine::GameObject* cloudObject = nullptr;
    engine::GameObject* misc = nullptr;
    CloudManager* manager = nullptr;
};
