/*
 * Holds the state of one unit as plain values, on top of what ItemData keeps for any item. A new
 * record starts from defaults, UnitCreator overwrites many of them from the rules tables, and Bind
 * hands the fields by name to an archive. A field therefore appears in three places, the
 * declaration, the reset and Bind, and a new one has to be added to each or it will survive a
 * reset or be lost from the archive.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Battle/Items/ItemData.h"
#include "Battle/Items/Units/Generic/UnitState.h"

struct UnitData : ItemData {
    UnitState unitState1 = UnitState::STARTING;
    // A placeholder: UnitCreator refuses to produce this kind, so a real one must be set before
    // the record describes a unit.
    UnitType unitType = UnitType::NULL_;
    UnitPurpose unitPurpose = UnitPurpose::ENERGY_COLLECTOR;
    float timeToCheckIfStandingUnderCloud = 0;
    float timeToSearchResources = 0;
    int resourceStoredCurrently = 0;
    int resourceStoredMax = 0;
    float waypointDistance = 3.5f;
    float currentSpeed = 0;
    float maxSpeed = 3;
    // UnitCreator's table filling does not touch acceleration or the rotation speed below, so
    // these defaults are not replaced there.
    float acceleration = 1;
    float rotationSpeedInDegreesPerSecond = 90;
    float timeToSearchForEnemies = 0;
    float waitAtWaypointTimer = 0;
    float timeThatUnitShouldWaitAtWaipoint = 0;
    float timeItTakesUnitToPickAResource = 0;
    float agroRadius = 0;
    float changeToSwitchFromAttackingBuildingToAttackingUnit = 0;
    float frozenPercent = 0;
    float timeWhenfrozenEffectShouldEnd = 0;
    int unitMutation = 0;
    int64_t uniqueNumberOfTargetEnemyBase = 0;
    std::vector<ResourceType> listOfPromotionsCurrentlyInEffectForThisUnit;

    // The qualified call names this class's reset outright, since virtual dispatch in a
    // constructor would not reach a further derived class anyway.
    UnitData() { UnitData::SetDataToDefaultValues(); }

    // Makes a used record equal to a new one, so the values here must match the initialisers
    // above.
    void SetDataToDefaultValues() override {
        ItemData::SetDataToDefaultValues();  // fresh three-element face and starting arrays
        unitState1 = UnitState::STARTING;
        unitType = UnitType::NULL_;
        unitPurpose = UnitPurpose::ENERGY_COLLECTOR;
        timeToCheckIfStandingUnderCloud = 0;
        timeToSearchResources = 0;
        resourceStoredCurrently = 0;
        resourceStoredMax = 0;
        waypointDistance = 3.5f;
        currentSpeed = 0;
        maxSpeed = 3;
        acceleration = 1;
        rotationSpeedInDegreesPerSecond = 90;
        timeToSearchForEnemies = 0;
        waitAtWaypointTimer = 0;
        timeThatUnitShouldWaitAtWaipoint = 0;
        timeItTakesUnitToPickAResource = 0;
        agroRadius = 0;
        changeToSwitchFromAttackingBuildingToAttackingUnit = 0;
        frozenPercent = 0;
        timeWhenfrozenEffectShouldEnd = 0;
        unitMutation = 0;
        uniqueNumberOfTargetEnemyBase = 0;
        listOfPromotionsCurrentlyInEffectForThisUnit.clear();
    }

    UnitState unitState() const { return unitState1; }
    // Where the unit was created; patrols of bugs and spiders roam around it.
    engine::Vec3 GetStartingLocalPosVector3() const {
        // An array with fewer than three elements reads as 0 for the missing ones, so {4, 7} gives
        // (4, 7, 0) instead of reading past the end.
        return {startingLocalPosArray.size() > 0 ? startingLocalPosArray[0] : 0.f,
                startingLocalPosArray.size() > 1 ? startingLocalPosArray[1] : 0.f,
                startingLocalPosArray.size() > 2 ? startingLocalPosArray[2] : 0.f};
    }
    // Stores the value and nothing else; the manual orders change state through
    // Unit::SetUnitStateToThis instead.
    void SetUnitState(UnitState s) { unitState1 = s; }
};

// The parameter only selects the overload by type and is never read, so a null pointer will do.
constexpr const char* NrbfName(UnitData*) {
    return "UnitData";
}

// The keys are independent strings: a member can be renamed freely, but changing a key changes the
// name the archive sees.
template <class Ar>
void Bind(Ar& ar, UnitData& v) {
    ar("unitState1", v.unitState1);
    ar("unitType", v.unitType);
    ar("unitPurpose", v.unitPurpose);
    ar("timeToCheckIfStandingUnderCloud", v.timeToCheckIfStandingUnderCloud);
    ar("timeToSearchResources", v.timeToSearchResources);
    ar("resourceStoredCurrently", v.resourceStoredCurrently);
    ar("resourceStoredMax", v.resourceStoredMax);
    ar("waypointDistance", v.waypointDistance);
    ar("currentSpeed", v.currentSpeed);
    ar("maxSpeed", v.maxSpeed);
    ar("acceleration", v.acceleration);
    ar("rotationSpeedInDegreesPerSecond", v.rotationSpeedInDegreesPerSecond);
    ar("timeToSearchForEnemies", v.timeToSearchForEnemies);
    ar("waitAtWaypointTimer", v.waitAtWaypointTimer);
    ar("timeThatUnitShouldWaitAtWaipoint", v.timeThatUnitShouldWaitAtWaipoint);
    ar("timeItTakesUnitToPickAResource", v.timeItTakesUnitToPickAResource);
    ar("agroRadius", v.agroRadius);
    ar("changeToSwitchFromAttackingBuildingToAttackingUnit",
       v.changeToSwitchFromAttackingBuildingToAttackingUnit);
    ar("frozenPercent", v.frozenPercent);
    ar("timeWhenfrozenEffectShouldEnd", v.timeWhenfrozenEffectShouldEnd);
    ar("unitMutation", v.unitMutation);
    ar("uniqueNumberOfTargetEnemyBase", v.uniqueNumberOfTargetEnemyBase);
    ar("listOfPromotionsCurrentlyInEffectForThisUnit", v.listOfPromotionsCurrentlyInEffectForThisUnit);
    // The cast selects the ItemData overload; without it this function would call itself without
    // end.
    Bind(ar, static_cast<ItemData&>(v));
}
