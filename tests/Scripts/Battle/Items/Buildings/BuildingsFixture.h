#pragma once
#include <string>
#include <vector>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/BuildingCreator.h"
#include "Battle/Items/Buildings/BuildingLinks.h"
#include "Data/SaveLoad/GameData.h"
#include "Scripts/Data/BattleFixture.h"

// A battle with the base template registered and the links that tests watch.
class BuildingsFixture : public BattleFixture {
protected:
    struct Pickable {
        ResourceType type;
        int value;
    };

    void SetUp() override {
        BattleFixture::SetUp();
        BuildingLinks::Clear();
        GameData::ResetForTests();
        RegisterTemplate<BaseScript>(PrefabsAndTextures::Paths::BuildingPrefab(BuildingType::BASE), "base");
        BuildingLinks::createPickableResource = [this](ResourceType t, int v, engine::Vec3) {
            pickables.push_back({t, v});
        };
        BuildingLinks::addMessageToQueue = [this](const std::string& m) { messages.push_back(m); };
        BuildingLinks::createUnitOfThisTypeAttachedToThisBuilding = [this](UnitType t, BaseScript*, Faction) {
            produced.push_back(t);
            return nullptr;
        };
    }
    void TearDown() override {
        BuildingLinks::Clear();
        BattleFixture::TearDown();
    }

    BaseScript* MakeBase(Faction faction, int column, int row) {
        engine::GameObject* g = BuildingCreator::CreateBuilding(0, BuildingType::BASE, faction, column, row);
        return g ? g->GetComponent<BaseScript>() : nullptr;
    }
    Unit* MakeUnit(Faction faction, UnitPurpose purpose = UnitPurpose::ATTACK_AND_DEFENCE) {
        Unit* u = MakeItem<Unit>({0, 0, 0}, 10, faction, "unit");
        u->unitData->unitPurpose = purpose;
        BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(u->gameObject(), faction);  // once
        return u;
    }
    static void Kill(BaseScript* base, Item* attacker) {
        base->TryToTakeDamageAndReturnTrueIfDied(100000, attacker ? attacker->gameObject() : nullptr, {0, 0}, 0);
        engine::World::FlushDestroyed();
    }
    static BaseScript* BaseAt(int column, int row) {
        engine::GameObject* g = BattleData::itemsArray(column, row).get();
        return g ? g->GetComponent<BaseScript>() : nullptr;
    }

    std::vector<Pickable> pickables;
    std::vector<std::string> messages;
    std::vector<UnitType> produced;
};
