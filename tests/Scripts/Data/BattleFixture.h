/*
 * Gives tests a battle without a scene: it resets the shared singletons, writes the battle's
 * global data, and offers helpers that register templates and build initiated items. Each template
 * helper also notes its path in registered_, and tear-down unregisters those paths. Holder fills
 * single NamesHolder fields for code that looks objects up there, and RewardTexts reads back what
 * a battle action put on screen.
 */
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Item.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/UI/ResourceRewardText.h"
#include "Data/BattleData.h"
#include "Data/ObjectPools.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "TestSupport.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

// A fresh battle on a 112 x 112 field, the human playing ANT against ROBOT, no scene layout, no links.
class BattleFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        NamesHolder::ResetForTests();
        PrefabsAndTextures::ResetForTests();
        ObjectPools::ResetForTests();
        // Runs before the assignments below, so the values the tests rely on are the last ones
        // written.
        BattleData::InitiateAndNullifyData();
        BattleData::battleIsActive = true;
        BattleData::numberOfColumns = BattleData::numberOfRows = 112;
        BattleData::humanPlayerFaction = Faction::ANT;
        BattleData::enemyAIFaction = Faction::ROBOT;
    }
    void TearDown() override {
        // Templates are registered outside the fixture object. Left in place, one test's template
        // could turn up in a test that expects none at the same path.
        for (const auto& p : registered_) engine::Templates::Unregister(p);
        WorldFixture::TearDown();
    }

    // A template that builds one object carrying T.
    template <class T>
    void RegisterTemplate(const std::string& path, const std::string& name = "templated") {
        // The name is captured by value because the builder runs later, when the reference
        // parameter may be gone.
        engine::Templates::Register(path, [name](engine::GameObject* parent) {
            auto* g = engine::GameObject::Create(name, parent);
            g->AddComponent<T>();
            return g;
        });
        registered_.push_back(path);
    }
    void RegisterBuilder(const std::string& path,
                         std::function<engine::GameObject*(engine::GameObject*)> builder) {
        engine::Templates::Register(path, std::move(builder));
        registered_.push_back(path);
    }
    void RegisterEmptyTemplate(const std::string& path, const std::string& name = "templated") {
        engine::Templates::Register(
            path, [name](engine::GameObject* parent) { return engine::GameObject::Create(name, parent); });
        registered_.push_back(path);
    }

    // An initiated item of type T at a local position with the given health.
    template <class T = Item>
    T* MakeItem(engine::Vec3 pos, int health = 100, Faction faction = Faction::ROBOT,
                const std::string& name = "item") {
        auto* g = engine::GameObject::Create(name);
        T* item = g->AddComponent<T>();
        // Faction, health and position go in before InitiateWhenDataIsFilled, which expects the
        // data to be complete. Current and maximum health are equal, so the item starts undamaged.
        item->itemData->faction = faction;
        item->itemData->currentHealth = health;
        item->itemData->maxHealth = health;
        item->itemData->SetCurrentLocalPos(pos);
        item->InitiateWhenDataIsFilled();
        return item;
    }

    // The reward texts on screen now, in the order they were made: (type, text).
    static std::vector<std::pair<ResourceType, std::string>> RewardTexts() {
        std::vector<std::pair<ResourceType, std::string>> shown;
        engine::World::ForEachObject([&](engine::GameObject& g) {
            auto* r = g.GetComponent<ResourceRewardText>();
            // Inactive or not yet initiated texts are skipped, so an object merely waiting for use
            // does not count as shown.
            if (r && r->isInitiated && g.activeSelf()) shown.push_back({r->resourceType, r->text});
        });
        return shown;
    }

    // The pointer to member selects which NamesHolder field receives the new object, so a test
    // creates just the holders it needs.
    static engine::GameObject* Holder(engine::Ref<engine::GameObject> NamesHolder::*field, const char* name) {
        auto* g = engine::GameObject::Create(name);
        NamesHolder::Instance()->*field = g;
        return g;
    }

private:
    std::vector<std::string> registered_;
};
