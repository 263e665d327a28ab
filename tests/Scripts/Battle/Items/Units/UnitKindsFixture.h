#pragma once
#include <algorithm>
#include <cmath>
#include <memory>

#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/ClosestResourcesFinder.h"
#include "Battle/Items/Units/Generic/ClosestUnitsFinder.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/AntMovement.h"
#include "Data/UnitStaticData.h"
#include "Scripts/Battle/Items/Buildings/BuildingsFixture.h"

// A unit that only stands where it is put.
class StandingUnit : public Unit {
public:
    void SwitchStateWhenStarting() override {}
};

// A battle with bases, a bare field-resource grid (no land drawn) and units filled as the unit creator
// fills them. Units walk only when asked to: a test of one decision keeps everything standing still.
class UnitKindsFixture : public BuildingsFixture {
protected:
    void SetUp() override {
        BuildingsFixture::SetUp();
        RegisterEmptyTemplate(PrefabsAndTextures::Paths::deadUnitSpritePrefab, "remains");
        NewField();
    }
    // An empty field-resource grid (also after World::Clear, which takes the old one away).
    void NewField() {
        field = engine::GameObject::Create("FieldResources")->AddComponent<FieldResources>();
        field->fieldResourcesData = std::make_shared<FieldResourcesData>();
        BattleData::fieldResources = field;
    }
    void TearDown() override { BuildingsFixture::TearDown(); }

    FieldResourcesData& Field() { return *field->fieldResourcesData; }
    // Before the bases are made: their finders order the cells once, at initiation.
    void SetCell(int c, int r, ResourceType type, int amount, bool visible = true) {
        Field().resourceTypeArray(c, r) = type;
        Field().resourceValue(c, r) = amount;
        Field().resourceIsVisibleToPlayer(c, r) = visible;
    }

    template <class T>
    T* Spawn(Faction faction, UnitType type, engine::Vec3 pos, int mutation = 0, bool walks = false) {
        auto* g = engine::GameObject::Create("unit");
        T* u = g->AddComponent<T>();
        if (walks) g->AddComponent<AntMovement>();
        UnitData& d = *u->unitData;
        const int t = ToIndex(type);
        d.faction = faction;
        d.unitType = type;
        d.unitMutation = mutation;
        d.unitPurpose = UnitStaticData::GetUnitPurposeForThisUnitType(type);
        d.isCurrentlyVisibleByPlayer = faction == BattleData::humanPlayerFaction;
        d.itemLevel = 0;
        d.maxHealth = d.currentHealth = UnitStaticData::unitHealthArray(t, 0);
        d.attack = UnitStaticData::unitAttackArray(t, 0);
        d.maxSpeed = UnitStaticData::unitMovementSpeedArray(t, 0);
        d.resourceStoredMax = UnitStaticData::resourceCarryingCapacityArray(t, 0);
        d.waypointDistance = UnitStaticData::GetUnitWaypointDistance(type);
        d.timeItTakesUnitToPickAResource =
            UnitStaticData::secondsToCollectResourceArray[static_cast<std::size_t>(t)];
        d.changeToSwitchFromAttackingBuildingToAttackingUnit =
            UnitStaticData::changeToSwitchFromAttackingBuildingToAttackingUnit[static_cast<std::size_t>(t)];
        d.unitAgroesToAttacker = UnitStaticData::unitAgroesAtAttacker[static_cast<std::size_t>(t)];
        d.maxTimeOfExistanceInSeconds = 999999;
        d.SetCurrentLocalPos(pos);
        d.startingLocalPosArray = {pos.x, pos.y, pos.z};
        u->InitiateWhenDataIsFilled();
        return u;
    }

    // Refreshes every base's unit finder now.
    static void RefreshFinders() {
        for (const auto& b : BattleData::GetListOfBuildingsOfThisType(BuildingType::BASE))
            if (auto* base = b.get() ? b.get()->GetComponent<BaseScript>() : nullptr) {
                base->closestUnits->UpdateUnitDictionary();
                base->closestUnits->CalculateListOfCloseEnemyFighterAndCivilianUnits();
            }
    }
    // Advances the battle clock with the frames, as the top panel does in play.
    static void Seconds(float s) {
        const int n = static_cast<int>(std::lround(s * 60));
        for (int i = 0; i < n; ++i) {
            BattleData::timeSinceRoundStart += 1.f / 60.f;
            Frames(1);
        }
    }
    static engine::Vec3 Pos(const Item* i) { return i->gameObject()->transform().localPosition(); }
    static int Health(const Item* i) { return i->itemData->currentHealth; }
    static UnitState State(const Unit* u) { return u->unitData->unitState(); }
    static engine::GameObject* Following(const Unit* u) {
        return u->movementInstructions ? u->movementInstructions->targetObject.get() : nullptr;
    }

    FieldResources* field = nullptr;
};
