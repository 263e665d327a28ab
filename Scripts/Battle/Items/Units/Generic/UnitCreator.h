#pragma once
#include <memory>

#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Unit;
struct UnitData;

// Every unit comes into being here: bases producing, level set-up, waves, spiders, containers, powers,
// the sandbox, doubling and the battle loader. Picks the template for the faction, kind and mutation,
// fills a fresh record from the rules tables, places the unit and starts it.
class UnitCreator {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static engine::GameObject* CreateUnitOfThisTypeAtThisPosition(Faction faction, UnitType unitType,
                                                                  engine::Vec3 localPosition);
    static void CreateUnitOfThisTypeAttachedToThisBuilding(Faction faction, UnitType unitType,
                                                           engine::GameObject* building);
    static engine::GameObject* CreateUnitAtExactPosition(Faction faction, UnitType unitType,
                                                         engine::Vec3 localPosition);
    static engine::GameObject* LoadUnit(std::shared_ptr<UnitData> unitData);

    static void AssignUnitDataAccordingToUnitType(UnitData& unitData, UnitType unitType, Faction unitFaction,
                                                  int mutation);
    static int GetUnitLevel(const UnitData& unitData, Faction unitFaction);
    static int GetBugLevelDependingOnLevel();
    static void AssignRandomPositionAndRotationAroundThePosition(engine::Vec3 localPosition,
                                                                 UnitData& unitData);
    static engine::Vec2 GetNormalizedRandomVector2();
    static void ChangeUnitParametersIfBuildingHasArtifacts(Unit* unit,
                                                           engine::GameObject* productionBuilding) {
        (void)unit;
        (void)productionBuilding;
    }
    // The mutation a new unit of this faction and kind gets: the player's or the opponent's choice, none
    // for bugs.
    static int MutationForThisFactionAndType(Faction faction, UnitType unitType);

private:
    // The unit's object from its template, or null with a log line when the template is missing.
    static Unit* InstantiateUnit(Faction faction, UnitType unitType, int mutation);
};
