/*
 * Runs a loop of roaming, fetching and repairing through the unit's states. While the unit roams
 * with empty hands, Update looks for a damaged base on a timer; a find sets the target cell and
 * sends the unit there. The collecting handler takes the load and makes the damaged base the new
 * home, and the bringing handler heals that base or circles it until the attacks stop. Between
 * handlers the plan lives in brokenBaseToRepair, the target cell, homeBase and
 * resourceStoredCurrently, so a handler that changes one of them steers the next.
 */
#include "Battle/Items/Units/Ants/RepairUnit.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/ClosestResourcesFinder.h"
#include "Battle/Items/Units/Generic/ResourceCollectorUnit.h"
#include "Data/BattleData.h"

using engine::Vec3;

namespace {
// A vanished object and an object without an Item both come back as null, so callers need a single
// test.
Item* ItemOf(const Item::ObjectRef& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<Item>() : nullptr;
}

// The zero z keeps the offsets built from this vector in the plane of the field.
Vec3 RandomUnitVector() {
    const engine::Vec2 r = Item::GetNormalizedRandomVector2();
    return {r.x, r.y, 0};
}
}  // namespace

// --- per frame -------------------------------------------------------------------------------------

void RepairUnit::Update() {
    Unit::Update();
    if (!isInitiated || IsDead() || !unitData) return;
    const UnitState s = unitData->unitState();
    // A unit with a load also counts as moving to a waypoint while it circles a base, so the load
    // is tested too; otherwise it would be sent for a second load.
    if ((s == UnitState::MOVING_TO_PATROLLING_WAYPOINT || s == UnitState::WAITING_AT_PATROLLING_WAYPOINT) &&
        unitData->resourceStoredCurrently <= 0)
        SearchForBrokenBaseIfTimeConditionMeets();
}

void RepairUnit::SearchForBrokenBaseIfTimeConditionMeets() {
    if (TrueIfTimeHasComeAndScheduleNextCheck(unitData->timeToSearchResources, 0.7f))
        SearchForBrokenBaseAndSwitchStateIfItIsFound();
}

// --- searching -------------------------------------------------------------------------------------

Item::ObjectRef RepairUnit::FindBrokenBuildingToRepair() {
    // Counts as broken only if the object still exists, has a BaseScript with data and is below
    // full health; buildings without a BaseScript are passed over.
    auto broken = [](const ObjectRef& b) {
        engine::GameObject* g = b.get();
        const BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
        return base && base->itemData && base->itemData->currentHealth < base->itemData->maxHealth;
    };
    // Home comes first. After it the faction's buildings are taken in list order, so the first
    // damaged one wins, not the nearest.
    if (broken(homeBase)) return homeBase;
    if (!unitData) return {};
    for (const ObjectRef& b : BattleData::GetListOfBuildingsOfThisFaction(unitData->faction, true))
        if (broken(b)) return b;
    return {};
}

// A missing home is looked up once more before giving up with None. Cells must be visible only for
// the human player's faction; other factions may be sent to cells the player has not uncovered.
FieldCell RepairUnit::ClosestCellOfThisKindNearHome(ResourceType resourceType) {
    if (!homeBase.get()) FindAndAssignClosestHomeBase();
    engine::GameObject* g = homeBase.get();
    const BaseScript* home = g ? g->GetComponent<BaseScript>() : nullptr;
    const ClosestResourcesFinder* finder = home ? home->closestResources.get() : nullptr;
    if (!finder || !unitData) return FieldCell::None();
    return finder->GetClosestResourceWithNotTooManyUnitsTargetedAtIt(
        resourceType, unitData->faction == BattleData::humanPlayerFaction);
}

FieldCell RepairUnit::GetTargetResourceCell() {
    return ClosestCellOfThisKindNearHome(ResourceType::ORE);
}

// Stores the base first and then the cell, even when the cell is None, so that no older target
// stays behind. Without a broken base or a usable cell the state is left alone and the unit goes
// on roaming.
void RepairUnit::SearchForBrokenBaseAndSwitchStateIfItIsFound() {
    brokenBaseToRepair = FindBrokenBuildingToRepair();
    if (!brokenBaseToRepair.get()) return;
    const FieldCell cell = GetTargetResourceCell();
    SetTargetCell(cell);
    if (cell.IsNone()) return;
    // No aim is counted: repairers are few and take one unit.
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_RESOURCE, "SearchForBrokenBaseAndSwitchStateIfItIsFound");
    OrderToGoTo(ResourceCollectorUnit::PositionOfThisCell(cell), 0.75f,
                "SearchForBrokenBaseAndSwitchStateIfItIsFound");
}

// Also refreshes the stored target cell as a side effect. With no cell to be found the point lies
// around home, or around the field centre when there is no home either.
Vec3 RepairUnit::GetRandomPositionNearTargetResource() {
    const FieldCell cell = GetTargetResourceCell();
    SetTargetCell(cell);
    const Vec3 u = RandomUnitVector();
    if (cell.IsNone()) {
        engine::GameObject* home = homeBase.get();
        const Vec3 centre = home ? home->transform().localPosition() : Vec3{0, 0, 0};
        return {centre.x + 15 * u.x, centre.y + 15 * u.y, centre.z};
    }
    // Turns a cell back into a position by taking off 56: column 60 with u.x = 0.5 gives 60 - 56 +
    // 3 = 7.
    return {static_cast<float>(cell.column) - 56 + 6 * u.x, static_cast<float>(cell.row) - 56 + 6 * u.y, 0};
}

void RepairUnit::FindAPatrollingWaypointNearNearestResourceAndSwitchStateIfItIsFound() {
    OrderToGoTo(GetRandomPositionNearTargetResource(), 2.f,
                "FindAPatrollingWaypointNearNearestResourceAndSwitchStateIfItIsFound");
    SetUnitStateToThis(UnitState::MOVING_TO_PATROLLING_WAYPOINT,
                       "FindAPatrollingWaypointNearNearestResourceAndSwitchStateIfItIsFound");
}

// --- state handlers --------------------------------------------------------------------------------

void RepairUnit::SwitchStateWhenStarting() {
    FindAPatrollingWaypointNearNearestResourceAndSwitchStateIfItIsFound();
}

void RepairUnit::SwitchStateWhenMovingToPatrollingWaypoint() {
    // Arriving with a load means that an earlier delivery was put off or lost its base, so the
    // unit heads for home again instead of roaming on.
    if (unitData->resourceStoredCurrently > 0 && homeBase.get()) {
        SetUnitStateToThis(UnitState::BRINGING_RESOURCE_TO_BUILDING,
                           "SwitchStateWhenMovingToPatrollingWaypoint");
        OrderToFollow(homeBase, 1.5f, "SwitchStateWhenMovingToPatrollingWaypoint");
        return;
    }
    SetUnitStateToThis(UnitState::WAITING_AT_PATROLLING_WAYPOINT,
                       "SwitchStateWhenMovingToPatrollingWaypoint");
    // The waiting state is handled at once, which picks the next waypoint without a pause.
    SwitchStateBasedOnCurrentState();
}

void RepairUnit::SwitchStateWhenWaitingAtPatrollingWaypoint() {
    FindAPatrollingWaypointNearNearestResourceAndSwitchStateIfItIsFound();
}

void RepairUnit::SwitchStateWhenMovingToTargetResource() {
    const FieldCell cell = TargetCell();
    // Others may have emptied the cell during the walk, so the amount is read again on arrival.
    if (!cell.IsNone() && ResourceCollectorUnit::AmountInThisCell(cell) > 0) {
        SetUnitStateToThis(UnitState::COLLECTING_RESOURCE, "SwitchStateWhenMovingToTargetResource");
        SetNewMovementInstructios(nullptr, "SwitchStateWhenMovingToTargetResource");
        ChangeStateAfterDelay(unitData->timeItTakesUnitToPickAResource);
        return;
    }
    // Repairers search again on their own timer.
    SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenMovingToTargetResource");
    OrderToGoTo(FindWayPointDependingOnDistanceFromHomeBuilding_chaotic_1(), 0.3f,
                "SwitchStateWhenMovingToTargetResource");
}

// Returns what was really taken; without a field that is 0, which the caller treats as a failed
// pick.
int RepairUnit::TakeLoadFromTheCell(FieldCell cell) {
    FieldResources* field = BattleData::fieldResources.get();
    return field ? field->GiveThisMuchResourceIfPossible(cell, itemData->resourceType, 1) : 0;
}

void RepairUnit::SwitchStateWhenCollectingResource() {
    const FieldCell cell = TargetCell();
    // The cell can also run dry during the picking delay. Then the unit falls through to STARTING
    // and roams again with empty hands.
    if (!cell.IsNone() && ResourceCollectorUnit::AmountInThisCell(cell) > 0) {
        const int taken = TakeLoadFromTheCell(cell);
        if (taken > 0) {
            unitData->resourceStoredCurrently = taken;
            // The repairer now belongs to the base it repairs.
            if (brokenBaseToRepair.get()) homeBase = brokenBaseToRepair;
            SetUnitStateToThis(UnitState::BRINGING_RESOURCE_TO_BUILDING, "SwitchStateWhenCollectingResource");
            OrderToFollow(homeBase, 1.5f, "SwitchStateWhenCollectingResource");
            return;
        }
    }
    SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenCollectingResource");
    SwitchStateBasedOnCurrentState();
}

// The healing offered is resourceStoredMax, not the load: one unit picked up with a maximum of 40
// still offers 40.
void RepairUnit::HandInTheLoad(Item* base) {
    unitData->resourceStoredCurrently = 0;
    base->TryToTakeHealing(unitData->resourceStoredMax, gameObject());
}

// Needs a living homeBase, which the caller has just checked. The load is kept, so reaching the
// circling point leads through the waypoint handler back to another delivery attempt.
void RepairUnit::CircleTheBase(const std::string& caller) {
    const Vec3 h = homeBase.get()->transform().localPosition();
    const Vec3 u = RandomUnitVector();
    SetUnitStateToThis(UnitState::MOVING_TO_PATROLLING_WAYPOINT, caller);
    OrderToGoTo({h.x + 15 * u.x, h.y + 15 * u.y, h.z}, 2.f, caller);
}

void RepairUnit::SwitchStateWhenBringingResourceToBase() {
    Item* base = ItemOf(homeBase);
    // The base was lost on the way. The load stays in hand, and once a new home is assigned the
    // next waypoint turns the unit towards it.
    if (!base || !base->itemData) {
        FindAndAssignClosestHomeBase();
        SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenBringingResourceToBase");
        SwitchStateBasedOnCurrentState();
        return;
    }
    // The limit is strict: at exactly 25 seconds the unit still circles, at 25.1 it repairs.
    if (base->itemData->timeSinceLastAttackOnThisItem > secondsWithoutHitBeforeRepair) {
        HandInTheLoad(base);
        SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenBringingResourceToBase");
        SwitchStateBasedOnCurrentState();
        return;
    }
    // Still under attack: wait near it, come back with the ore still in hand.
    CircleTheBase("SwitchStateWhenBringingResourceToBase");
}
