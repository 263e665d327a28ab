/*
 * Sets up a battle in which bases can be created, captured and left to produce units from small
 * test templates. SetUp adds templates, textures and holders on top of BattleFixture, and TearDown
 * drops the resource templates and the asset cache before the parent cleans up. The helpers make
 * bases and units, strike a base down, and read bases, pickables and messages back from the shared
 * battle state. Destruction is deferred in the engine, so the helpers that remove objects flush it
 * before they return.
 */
#pragma once
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/BuildingCreator.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/UI/ResourceRewardText.h"
#include "Data/SaveLoad/GameData.h"
#include "FieldResourceTemplates.h"
#include "HudTemplates.h"
#include "Menu/Messages/Messages.h"
#include "Scripts/Data/BattleFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/io/Image.h"

// A battle with the base and pickable templates registered; the links to classes not built yet
// record what the buildings ask of them.
// A produced unit that stays where it comes out.
class ProducedUnit : public Unit {
public:
    void SwitchStateWhenStarting() override {}
};

class BuildingsFixture : public BattleFixture {
protected:
    // Holds copied values, so a list of these stays readable after the objects themselves are
    // removed.
    struct Pickable {
        ResourceType type;
        // Comes from the item's currentHealth, which is where a pickable carries its amount.
        int value;
        engine::Vec3 position;
        bool flies;
    };

    void SetUp() override {
        BattleFixture::SetUp();
        GameData::ResetForTests();
        RegisterTemplate<BaseScript>(PrefabsAndTextures::Paths::BuildingPrefab(BuildingType::BASE), "base");
        engine::Assets::RegisterTexture(PrefabsAndTextures::Paths::pickableResourceSheet,
                                        engine::Image(21, 1), 100, 1, 1);
        scene::RegisterFieldResourceTemplates();
        Holder(&NamesHolder::battleScreenMiscHolder, "Misc");
        Holder(&NamesHolder::battleScreenPickableResourcesHolder, "Pickables");
        // Units the bases produce come from templates like the game's, noting each kind made.
        for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
            for (int t = 1; t < EnumCount<UnitType>; ++t)
                for (int m = 0; m < 3; ++m) {
                    // Counting starts at 1, so kind 0 gets no builder. Each of the three values of
                    // m has a path of its own but an equal builder, so a unit is noted by kind
                    // alone. The builder copies type but keeps a pointer to this fixture, so it
                    // may run just as long as the fixture lives.
                    const auto type = static_cast<UnitType>(t);
                    RegisterBuilder(PrefabsAndTextures::Paths::UnitPrefab(f, type, m),
                                    [this, type](engine::GameObject* parent) {
                                        produced.push_back(type);
                                        auto* g = engine::GameObject::Create("unit", parent);
                                        g->AddComponent<ProducedUnit>();
                                        return g;
                                    });
                }
    }
    void TearDown() override {
        for (ResourceType t :
             {ResourceType::ENERGY, ResourceType::ORE, ResourceType::WATER, ResourceType::GEM,
              ResourceType::UNIT_PROMOTION, ResourceType::UNIT_SPEED, ResourceType::UNIT_DOUBLE})
            engine::Templates::Unregister(PrefabsAndTextures::Paths::PickableResourcePrefab(t));
        engine::Templates::Unregister(PrefabsAndTextures::Paths::plantPrefab);
        engine::Assets::ClearCache();
        BattleFixture::TearDown();
    }

    // Every pickable lying on the field, oldest first.
    static std::vector<Pickable> Pickables() {
        std::vector<std::pair<int64_t, Pickable>> found;
        for (const auto& list : BattleData::arrayOfListsOfManuallyPickableResources)
            for (const auto& ref : list) {
                engine::GameObject* g = ref.get();
                auto* p = g ? g->GetComponent<ManuallyPickableResource>() : nullptr;
                // A ref whose object is gone gives null, and an item without data has no number to
                // sort by, so both are passed over.
                if (!p || !p->itemData) continue;
                found.push_back({p->itemData->uniqueItemNumber,
                                 {p->thisResourceType, p->itemData->currentHealth,
                                  g->transform().localPosition(), p->showFlyingFromTargetAnimation}});
            }
        // The lists are walked one after another, which mixes up ages between them; the unique
        // item number restores the order of creation.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Pickable> out;
        for (const auto& f : found) out.push_back(f.second);
        return out;
    }
    static void RemovePickables() {
        for (auto& list : BattleData::arrayOfListsOfManuallyPickableResources) {
            for (const auto& ref : list)
                if (engine::GameObject* g = ref.get()) engine::Destroy(g);
            list.clear();
        }
        engine::World::FlushDestroyed();
    }

    // An odd column is moved to an even cell, so look the base up there afterwards. Gives null
    // when the creator makes nothing.
    BaseScript* MakeBase(Faction faction, int column, int row) {
        engine::GameObject* g = BuildingCreator::CreateBuilding(0, BuildingType::BASE, faction, column, row);
        return g ? g->GetComponent<BaseScript>() : nullptr;
    }
    // The unit stands at the origin and has no home base or target until a test assigns them.
    Unit* MakeUnit(Faction faction, UnitPurpose purpose = UnitPurpose::ATTACK_AND_DEFENCE) {
        Unit* u = MakeItem<Unit>({0, 0, 0}, 10, faction, "unit");
        u->unitData->unitPurpose = purpose;
        BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(u->gameObject(), faction);  // once
        return u;
    }
    // The damage is far above the 150 health of a new base, so one blow is enough. The attacker's
    // faction takes the cells, and the pointer passed as base is dead once this returns.
    static void Kill(BaseScript* base, Item* attacker) {
        base->TryToTakeDamageAndReturnTrueIfDied(100000, attacker ? attacker->gameObject() : nullptr, {0, 0},
                                                 0);
        engine::World::FlushDestroyed();
    }
    // Null both for an empty cell and for one that holds something other than a base.
    static BaseScript* BaseAt(int column, int row) {
        engine::GameObject* g = BattleData::itemsArray(column, row).get();
        return g ? g->GetComponent<BaseScript>() : nullptr;
    }

    // What the battle queued on the message strip.
    static const std::deque<std::string>& messages() { return Messages::Instance()->pendingMessageList; }
    // Kinds in the order the builders ran, repeats included. It starts empty in each test, because
    // gtest makes a new fixture object every time.
    std::vector<UnitType> produced;
};
