/*
 * Runs a collector's round trip: wander, find a cell holding its kind of resource, walk there,
 * pick up a load, deliver it to a base and search again. The target cell and
 * resourceStoredCurrently record how far the trip has got, and a load in hand turns the next
 * search into a delivery. Collectors share a count of units aimed at each cell, raised when a cell
 * is chosen and lowered after a successful pickup. Looking for a home can end the unit, so steps
 * that follow such a lookup test IsDead first. A hit from another unit breaks off the trip, drops
 * the load and starts a flight.
 */
#include "Battle/Items/Units/Generic/ResourceCollectorUnit.h"

#include <algorithm>

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/ClosestResourcesFinder.h"
#include "Data/BattleData.h"
#include "SoundAndMusic/SoundAndMusic.h"

using engine::Vec3;

namespace {
// Null when the field or its data is absent; the callers then behave as if each cell were empty.
FieldResourcesData* FieldData() {
    FieldResources* f = BattleData::fieldResources.get();
    return f ? f->fieldResourcesData.get() : nullptr;
}

// The base's pending counter for the kind shown to the human.
int* ReceivedCounter(BaseData& d, ResourceType kind) {
    // Hands back a pointer into the base's own data so the caller can add in place. A kind without
    // a counter gives null, and its delivery is credited without being shown.
    switch (kind) {
        case ResourceType::WATER:
            return &d.buildingShouldShowThatItHasReceivedThisMuchWater;
        case ResourceType::ORE:
            return &d.buildingShouldShowThatItHasReceivedThisMuchOre;
        case ResourceType::ENERGY:
            return &d.buildingShouldShowThatItHasReceivedThisMuchEnergy;
        default:
            return nullptr;
    }
}
}  // namespace

// --- helpers ---------------------------------------------------------------------------------------

void ResourceCollectorUnit::CarryThisKind(ResourceType resourceType) {
    // This kind decides which cells are searched, what is taken from the field and what is
    // credited. It needs itemData, so it has to follow the creation of that data.
    if (itemData) itemData->resourceType = resourceType;
}

bool ResourceCollectorUnit::IsWandering() const {
    if (!unitData) return false;
    const UnitState s = unitData->unitState();
    return s == UnitState::MOVING_TO_PATROLLING_WAYPOINT || s == UnitState::WAITING_AT_PATROLLING_WAYPOINT;
}

// Looked up anew at each call, so a base that has since disappeared gives null instead of a stale
// pointer.
BaseScript* ResourceCollectorUnit::HomeBaseScript() const {
    engine::GameObject* g = homeBase.get();
    return g ? g->GetComponent<BaseScript>() : nullptr;
}

Vec3 ResourceCollectorUnit::PositionOfThisCell(FieldCell cell) {
    // Neighbouring cells lie one unit apart: column 0 maps to -55.5, column 55 to -0.5 and column
    // 56 to 0.5.
    return {static_cast<float>(cell.column) - 55.5f, static_cast<float>(cell.row) - 55.5f, 0};
}

int ResourceCollectorUnit::AmountInThisCell(FieldCell cell) {
    const FieldResourcesData* d = FieldData();
    // A cell outside the grid reads as 0, which callers treat just like one that has been emptied.
    if (!d || !d->resourceValue.InRange(cell.column, cell.row)) return 0;
    return d->resourceValue(cell.column, cell.row);
}

void ResourceCollectorUnit::ChangeNumberOfUnitsTargetedAtThisCell(FieldCell cell, int change) {
    FieldResourcesData* d = FieldData();
    if (!d || !d->numberOfUnitsTargetedAtThisCell.InRange(cell.column, cell.row)) return;
    // A reference, so the change lands in the grid. If the count was already reset to 0, a
    // give-back of -1 leaves it at 0.
    int& n = d->numberOfUnitsTargetedAtThisCell(cell.column, cell.row);
    // The field forgets aims every ten seconds; a late give-back must not make a cell look emptier.
    n = std::max(0, n + change);
}

void ResourceCollectorUnit::GiveWanderOrder(const std::string& caller) {
    // Worked out before the order because this lookup may end the unit. Callers can go straight on
    // to the search afterwards, as that tests IsDead itself.
    const Vec3 waypoint = FindWayPointDependingOnDistanceFromHomeBuilding_chaotic_1();
    if (IsDead()) return;  // looking for a home can end a collector
    OrderToGoTo(waypoint, 0.3f, caller);
}

// --- per frame and searching -----------------------------------------------------------------------

void ResourceCollectorUnit::Update() {
    Unit::Update();
    if (!isInitiated || IsDead() || !unitData) return;
    // A unit that is walking to a cell, picking, delivering or fleeing does not search, so its
    // current task is not replaced.
    if (IsWandering()) SearchForResourcesIfTimeConditionMeets();
}

void ResourceCollectorUnit::SearchForResourcesIfTimeConditionMeets() {
    // The next search time is kept in unitData, so the null test in Update must come first.
    if (TrueIfTimeHasComeAndScheduleNextCheck(unitData->timeToSearchResources, 0.7f))
        SearchForClosestResourceAndSwitchStateIfItIsFound();
}

void ResourceCollectorUnit::SearchForClosestResourceAndSwitchStateIfItIsFound() {
    if (!unitData || IsDead()) return;
    // A load still in hand goes home before any new cell is considered.
    if (unitData->resourceStoredCurrently > 0) {
        if (!homeBase.get()) FindAndAssignClosestHomeBase();
        // Finding no base ends the collector, and a dead unit must not be given a new state or
        // order.
        if (IsDead()) return;
        SetUnitStateToThis(UnitState::BRINGING_RESOURCE_TO_BUILDING,
                           "SearchForClosestResourceAndSwitchStateIfItIsFound");
        OrderToFollow(homeBase, 1.5f, "SearchForClosestResourceAndSwitchStateIfItIsFound");
        return;
    }
    const FieldCell cell = GetTargetResourceCell();
    if (IsDead()) return;
    // Stored even when no cell was found, so that an earlier target is forgotten.
    SetTargetCell(cell);
    if (cell.IsNone()) return;  // keeps wandering
    // Counted at the moment of choosing, not on arrival, so other collectors see the aim while
    // this one is still walking.
    ChangeNumberOfUnitsTargetedAtThisCell(cell, +1);
    GoToResource();
}

FieldCell ResourceCollectorUnit::GetTargetResourceCell() {
    // A lost home is replaced first, because the search for cells goes through the base's finder.
    if (!homeBase.get()) FindAndAssignClosestHomeBase();
    BaseScript* home = HomeBaseScript();
    // Death, a missing home and missing data all give the same answer as a search without result.
    if (IsDead() || !home || !unitData) return FieldCell::None();
    // The human's collectors only go for cells uncovered from the clouds.
    return GetBaseClosestResource(home, unitData->faction == BattleData::humanPlayerFaction);
}

FieldCell ResourceCollectorUnit::GetBaseClosestResource(BaseScript* baseScript,
                                                        bool requireThatResourceIsVisible) {
    // The finder belongs to the base, so the collectors of one home draw on the same list of near
    // cells.
    ClosestResourcesFinder* finder = baseScript ? baseScript->closestResources.get() : nullptr;
    if (!finder || !itemData) return FieldCell::None();
    return finder->GetClosestResourceWithNotTooManyUnitsTargetedAtIt(itemData->resourceType,
                                                                     requireThatResourceIsVisible);
}

void ResourceCollectorUnit::GoToResource() {
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_RESOURCE, "GoToResource");
    // Walks to TargetCell, so the caller must have stored a real cell beforehand.
    OrderToGoTo(PositionOfThisCell(TargetCell()), 0.4f, "GoToResource");
}

// --- state handlers --------------------------------------------------------------------------------

void ResourceCollectorUnit::SwitchStateWhenStarting() {
    SetUnitStateToThis(UnitState::MOVING_TO_PATROLLING_WAYPOINT, "SwitchStateWhenStarting");
    // Given before the search so the unit is already moving if nothing is found; a successful
    // search then replaces both state and order.
    GiveWanderOrder("SwitchStateWhenStarting");
    SearchForClosestResourceAndSwitchStateIfItIsFound();
}

void ResourceCollectorUnit::SwitchStateWhenMovingToPatrollingWaypoint() {
    // The state stays as it is, so the collector goes from waypoint to waypoint without waiting
    // while Update keeps searching.
    GiveWanderOrder("SwitchStateWhenMovingToPatrollingWaypoint");
}

void ResourceCollectorUnit::SwitchStateWhenMovingToTargetResource() {
    const FieldCell cell = TargetCell();
    if (cell.IsNone()) {
        // STARTING does not count as wandering, so the timed search stays off until the STARTING
        // handler has run.
        SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenMovingToTargetResource");
        GiveWanderOrder("SwitchStateWhenMovingToTargetResource");
        return;
    }
    // Asked again on arrival because other collectors may have emptied the cell during the walk.
    if (AmountInThisCell(cell) > 0) {
        SetUnitStateToThis(UnitState::COLLECTING_RESOURCE, "SwitchStateWhenMovingToTargetResource");
        SetNewMovementInstructios(nullptr, "SwitchStateWhenMovingToTargetResource");
        // Nothing is taken yet; the field gives up its resource when this delay ends and the
        // collecting handler runs.
        ChangeStateAfterDelay(unitData->timeItTakesUnitToPickAResource);
        return;
    }
    // Emptied on the way: look again.
    SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenMovingToTargetResource");
    GiveWanderOrder("SwitchStateWhenMovingToTargetResource");
    SearchForClosestResourceAndSwitchStateIfItIsFound();
}

void ResourceCollectorUnit::SwitchStateWhenCollectingResource() {
    const FieldCell cell = TargetCell();
    FieldResources* field = BattleData::fieldResources.get();
    // The amount is tested once more, since the cell may have been emptied during the picking
    // time.
    if (field && !cell.IsNone() && AmountInThisCell(cell) > 0) {
        const int taken =
            field->GiveThisMuchResourceIfPossible(cell, itemData->resourceType, unitData->resourceStoredMax);
        // The field's answer is stored, not the amount asked for, so a nearly empty cell can yield
        // a smaller load.
        unitData->resourceStoredCurrently = taken;
        // An answer of 0 falls through to the restart below, the same path as an empty cell.
        if (taken > 0) {
            FindAndAssignClosestHomeBase();  // without any base of the faction the collector dies here
            if (IsDead()) return;
            SetUnitStateToThis(UnitState::BRINGING_RESOURCE_TO_BUILDING, "SwitchStateWhenCollectingResource");
            OrderToFollow(homeBase, 1.5f, "SwitchStateWhenCollectingResource");
            // The aim is given back once the load is taken, which frees the place at the cell for
            // another collector.
            ChangeNumberOfUnitsTargetedAtThisCell(cell, -1);
            SetTargetCell(FieldCell::None());
            return;
        }
    }
    // The old cell is dropped before restarting so that nothing later walks back to it.
    SetTargetCell(FieldCell::None());
    SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenCollectingResource");
    GiveWanderOrder("SwitchStateWhenCollectingResource");
    SearchForClosestResourceAndSwitchStateIfItIsFound();
}

void ResourceCollectorUnit::SwitchStateWhenBringingResourceToBase() {
    BaseScript* home = HomeBaseScript();
    if (!home) {
        // The base vanished during the walk. The state is kept, so arriving at the new home runs
        // this handler again and the load is not lost.
        FindAndAssignClosestHomeBase();
        if (!IsDead() && homeBase.get())
            OrderToFollow(homeBase, 1.5f, "SwitchStateWhenBringingResourceToBase");
        return;
    }
    const ResourceType kind = itemData->resourceType;
    const Faction faction = unitData->faction;
    int amount = unitData->resourceStoredCurrently;
    // Bonuses apply to a real load; arriving with nothing earns nothing.
    if (amount > 0) {
        amount += GetBonusResourceForThisDelivery();
        // The artifact adds 1 while no military units are near the base. A load of 3 with a
        // delivery bonus of 1 then comes to 5, and that total is both credited and shown.
        if (home->baseData &&
            ArtifactStaticData::TrueIfThisBaseHasThisArtifact(
                home, ArtifactType::INSTRUCTIONS_TO_GIVE_MORE_RESOURCE) &&
            home->thereAreNoMilitaryUnitsNearBase)
            amount += 1;
        BattleData::ChangeResourceByThisAmount(amount, kind, faction);
        // Either faction is credited above; animation, counter and sound are for the human's
        // bases.
        if (faction == BattleData::humanPlayerFaction) {
            home->ShowBaseAnimationWhenReceivingResource();
            // Added to what is pending, so deliveries that arrive before the number is shown are
            // summed.
            if (int* counter = home->baseData ? ReceivedCounter(*home->baseData, kind) : nullptr)
                *counter += amount;
            if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->BringEnergyOrOre)
                s->BringEnergyOrOre->PlayAttachedSound(1, 1);
        }
    }
    // Must be cleared before the search below, which would otherwise see a load and send the
    // collector straight back to the base.
    unitData->resourceStoredCurrently = 0;
    SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenBringingResourceToBase");
    GiveWanderOrder("SwitchStateWhenBringingResourceToBase");
    SearchForClosestResourceAndSwitchStateIfItIsFound();
}

void ResourceCollectorUnit::SwitchStateWhenMovingToTargetUnit() {
    // Collectors never chase.
    SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenMovingToTargetUnit");
    // Dispatched at once, so the collector is back at work without waiting for a timer.
    SwitchStateBasedOnCurrentState();
}

void ResourceCollectorUnit::DoThisIfFailedToFindHomeBaseBecauseThereIsNoBase() {
    // Uses the same ending as a loss of all health, which is why IsDead is tested after each
    // search for a home.
    DoThisWhenHealthIsZero();
}

// --- fleeing ---------------------------------------------------------------------------------------

bool ResourceCollectorUnit::TryToTakeDamageAndReturnTrueIfDied(int damage,
                                                               ObjectRef itemThatTriedToDealDamage,
                                                               engine::Vec2 impactForce1,
                                                               float freezingPercent) {
    engine::GameObject* attacker = itemThatTriedToDealDamage.get();
    // Hits from anything but a unit cause no flight. A collector already running keeps its first
    // pursuer, so further hits do not restart the flight.
    if (unitData && !IsDead() && attacker && attacker->GetComponent<Unit>() &&
        unitData->unitState() != UnitState::RUNNING_AWAY_FROM_ENEMY_UNIT) {
        // The load is lost at the first hit, so after the flight the unit looks for a new cell
        // instead of a base.
        unitData->resourceStoredCurrently = 0;
        // Set before the dispatch because the flight handler reads its pursuer from here.
        targetEnemyUnit = itemThatTriedToDealDamage;
        SetUnitStateToThis(UnitState::RUNNING_AWAY_FROM_ENEMY_UNIT, "TryToTakeDamageAndReturnTrueIfDied");
        SwitchStateBasedOnCurrentState();
    }
    return Unit::TryToTakeDamageAndReturnTrueIfDied(damage, itemThatTriedToDealDamage, impactForce1,
                                                    freezingPercent);
}

void ResourceCollectorUnit::SwitchStateWhenRunningAwayFromEnemyUnit() {
    engine::GameObject* g = targetEnemyUnit.get();
    Unit* attacker = g ? g->GetComponent<Unit>() : nullptr;
    // Flight lasts as long as the attacker still aims at this collector. If the hit came from a
    // unit aiming at someone else, the test fails at once and the collector returns to work,
    // though without its load.
    if (attacker && attacker->targetEnemyUnit.SameTarget(gameObject())) {
        OrderToGoTo(FindWayPointWhenRunningAwayFromTargetUnit(), 0.3f,
                    "SwitchStateWhenRunningAwayFromEnemyUnit");
        // Arrivals and the timer both land here: one pending re-evaluation at a time.
        StopAllSequences();
        // Has to follow the stop above, which would otherwise cancel this new delay as well.
        ChangeStateAfterDelay(1);
        return;
    }
    // The attacker is gone or has picked another target, so gathering starts over.
    SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenRunningAwayFromEnemyUnit");
    SwitchStateBasedOnCurrentState();
}
