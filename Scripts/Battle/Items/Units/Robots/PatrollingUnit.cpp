/*
 * Runs the patrol as a loop: choosing a waypoint sends the unit off, arriving sets the waiting
 * state, and evaluating that state picks the next leg. The route is homeBase and secondBase, and
 * the enemy search, the damage bonus and the subclasses all read this pair. When either end is
 * missing, the shared fighter patrol takes over.
 */
#include "Battle/Items/Units/Robots/PatrollingUnit.h"

#include "Data/BattleData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// A building that is gone or has no data counts as undamaged, so it never gives a bonus.
bool PatrollingUnit::BelowMaximumHealth(const ObjectRef& building) {
    engine::GameObject* g = building.get();
    Item* item = g ? g->GetComponent<Item>() : nullptr;
    return item && item->itemData && item->itemData->currentHealth < item->itemData->maxHealth;
}

void PatrollingUnit::FindWaypointAndSetWaypointInstruction() {
    ObjectList others;
    if (unitData)
        for (const ObjectRef& b :
             BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, unitData->faction))
            if (b.get() && !(b == homeBase)) others.push_back(b);
    // Drawn anew on each call, even when the coming leg leads home; with no other base it is
    // emptied.
    secondBase =
        others.empty()
            ? ObjectRef{}
            : others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
    if (secondBase.get() && homeBase.get()) {
        // Position alone decides the direction: at distance 2 from home the unit leaves for the
        // second base, at 3 or more it heads home.
        const bool atHome = PlaneDistanceTo(homeBase) < atHomeRadius;
        engine::Log::Write(atHome ? "going to second base" : "going to home base");
        OrderToFollow(atHome ? secondBase : homeBase, 2.f, "FindWaypointAndSetWaypointInstruction");
        SetUnitStateToThis(UnitState::MOVING_TO_PATROLLING_WAYPOINT, "FindWaypointAndSetWaypointInstruction");
        return;
    }
    // Home is lost but another base stands, so a new home is sought before the fallback patrol.
    if (secondBase.get()) FindAndAssignClosestHomeBase();
    FighterUnit::FindWaypointAndSetWaypointInstruction();
}

void PatrollingUnit::SwitchStateWhenMovingToPatrollingWaypoint() {
    // Re-evaluating at once picks the next leg, with a new random second base.
    SetUnitStateToThis(UnitState::WAITING_AT_PATROLLING_WAYPOINT,
                       "SwitchStateWhenMovingToPatrollingWaypoint");
    SwitchStateBasedOnCurrentState();
}

void PatrollingUnit::SearchForTargetBuildingOrUnit() {
    FighterUnit::SearchForTargetBuildingOrUnit();
    // The base class searches first; this adds the far end of the route, and only while
    // patrolling.
    if (IsPatrolling()) SearchForFighterEnemyUnitNearThisBase(secondBase);
}

void PatrollingUnit::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    FighterUnit::SetUnitSpecialStatusConditionModsTrueOrFalse();
    // One damaged base is enough, and two still give a single extra point.
    specialConditionForBaseUnitIsActive = BelowMaximumHealth(homeBase) || BelowMaximumHealth(secondBase);
}

int PatrollingUnit::GetModifiedDamage() {
    return FighterUnit::GetModifiedDamage() + (specialConditionForBaseUnitIsActive ? 1 : 0);
}
