/*
 * Moves a fighter between patrol, chase and strike, with the current UnitState deciding which
 * handler acts next. Handlers run when SwitchStateBasedOnCurrentState is called or a delay from
 * ChangeStateAfterDelay runs out, while timed checks in Update and CheckIfTargetStillExists can
 * interrupt them. Searches write targetEnemyUnit, and the chase and strike handlers read it along
 * with targetEnemyBuilding. A lost target leads back to STARTING, whose handler resumes the patrol
 * and searches at once. The state has to be set before dispatching, because the dispatch acts on
 * the state it finds.
 */
#include "Battle/Items/Units/Generic/FighterUnit.h"

#include <algorithm>
#include <exception>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Generic/ClosestUnitsFinder.h"
#include "Data/BattleData.h"
#include "Data/UnitStaticData.h"
#include "HelperMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Log;

namespace {
// Gives null both for an empty reference and for an object that carries no Unit, such as a
// building, so callers need a single test.
Unit* UnitOf(const Item::ObjectRef& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<Unit>() : nullptr;
}

// A missing unit or one without data counts as no collector, so a target that has vanished can be
// passed in unchecked.
bool IsCollector(const Unit* u) {
    if (!u || !u->unitData) return false;
    const UnitPurpose p = u->unitData->unitPurpose;
    return p == UnitPurpose::ENERGY_COLLECTOR || p == UnitPurpose::SECOND_RESOURCE_COLLECTOR;
}
}  // namespace

// --- helpers ---------------------------------------------------------------------------------------

bool FighterUnit::IsPatrolling() const {
    if (!unitData) return false;
    const UnitState s = unitData->unitState();
    return s == UnitState::MOVING_TO_PATROLLING_WAYPOINT || s == UnitState::WAITING_AT_PATROLLING_WAYPOINT;
}

// Null at any step of the lookup ends as null, which the two Get...NearThisBase methods turn into
// an empty reference.
ClosestUnitsFinder* FighterUnit::UnitFinderOfThisBase(ObjectRef base1) {
    engine::GameObject* g = base1.get();
    BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
    return base ? base->closestUnits.get() : nullptr;
}

int FighterUnit::OneAndAHalfTimes(int attack) {
    // The cast drops the fraction: 5 gives 7.5 and so 7. For 1 the result is 1, no gain, so the
    // next line returns 2 instead; 0 likewise becomes 1.
    const int d = static_cast<int>(static_cast<float>(attack) * 1.5f);
    return d > attack ? d : attack + 1;
}

int FighterUnit::TableHealthAtCurrentLevel() const {
    if (!unitData) return 0;
    // The clamp keeps the level a valid index into the health table even when itemLevel lies
    // outside the range of levels.
    const int level = std::clamp(unitData->itemLevel, 0, UnitStaticData::numberOfUnitLevels - 1);
    int health = UnitStaticData::unitHealthArray(ToIndex(unitData->unitType), level);
    const auto& promos = unitData->listOfPromotionsCurrentlyInEffectForThisUnit;
    // Presence is tested, not the number of entries, so two promotions of this type in the list
    // still multiply by 4 once.
    if (std::find(promos.begin(), promos.end(), ResourceType::UNIT_PROMOTION) != promos.end()) health *= 4;
    return health;
}

void FighterUnit::SetMaxHealthKeepingTheDamage(int newMaxHealth) {
    if (!unitData) return;
    // This must come before maxHealth is overwritten, as it needs the old value. With 70 of 100
    // and a new maximum of 150, current health becomes 120 and the 30 points of damage remain.
    unitData->currentHealth += newMaxHealth - unitData->maxHealth;
    unitData->maxHealth = newMaxHealth;
}

// Height is left out, so the strike distances compare positions on the ground. The strike handlers
// check their target before measuring.
float FighterUnit::PlaneDistanceTo(ObjectRef other) const {
    return HelperMethods::GetDistanceBetweenTwoGameObjectsIgnoringZCoordinate(gameObject(), other.get());
}

// Expects targetEnemyUnit to be set already. The stopping distance of 1.5 lies inside
// strikeDistanceToUnit (1.6), so a unit that arrives is near enough to strike.
void FighterUnit::ChaseThisUnit(const std::string& caller) {
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_UNIT, caller);
    OrderToFollow(targetEnemyUnit, 1.5f, caller);
}

// --- per frame -------------------------------------------------------------------------------------

void FighterUnit::Update() {
    // Runs first so that the tests below see any death or state change it brings about.
    Unit::Update();
    if (!isInitiated || IsDead() || !unitData) return;
    // Patrolling units look for targets and chasing units test whether to give up; in other states
    // neither check runs.
    if (IsPatrolling())
        SearchForTargetBuildingOrUnitIfTimer();
    else if (unitData->unitState() == UnitState::MOVING_TO_TARGET_ENEMY_UNIT)
        CheckIfShouldContinueChasingTarget();
}

void FighterUnit::SearchForTargetBuildingOrUnitIfTimer() {
    if (TrueIfTimeHasComeAndScheduleNextCheck(timeToCheckIfShouldSearchForTarget, 2))
        SearchForTargetBuildingOrUnit();
}

void FighterUnit::CheckIfShouldContinueChasingTarget() {
    if (!TrueIfTimeHasComeAndScheduleNextCheck(timeToCheckIfTargetResourceCollectorUnitIsCloseToBase, 1))
        return;
    // Collectors are chased only near home; fighters and repairers anywhere.
    Unit* target = UnitOf(targetEnemyUnit);
    // Without a home there is no centre to measure from, so the chase simply goes on.
    if (!IsCollector(target) || !homeBase.get()) return;
    // The limit is inclusive: a collector exactly 20 away is still chased, one at 20.5 is let go.
    if (HelperMethods::GetDistanceBetweenTwoGameObjects(target->gameObject(), homeBase.get()) <=
        collectorChaseRadiusFromHome)
        return;
    // The target has to be cleared before restarting. The searches run by the STARTING handler
    // keep a living targetEnemyUnit and would send the unit straight after the same collector
    // again.
    targetEnemyUnit = nullptr;
    SetNewMovementInstructios(nullptr, "CheckIfShouldContinueChasingTarget");
    SetUnitStateToThis(UnitState::STARTING, "CheckIfShouldContinueChasingTarget");
    SwitchStateBasedOnCurrentState();
}

void FighterUnit::CheckIfTargetStillExists() {
    if (!unitData) return;
    // Covers units on their way to a target; the attack handlers test their target themselves
    // before each strike.
    if (unitData->unitState() == UnitState::MOVING_TO_TARGET_ENEMY_BUILDING)
        CheckIfTargetBuildingExistsIfTimer();
    // Reads the state afresh because the building check may just have restarted the unit and set
    // it chasing someone.
    if (unitData->unitState() == UnitState::MOVING_TO_TARGET_ENEMY_UNIT) CheckIfTargetUnitExistsIfTimer();
}

void FighterUnit::CheckIfTargetBuildingExistsIfTimer() {
    if (!TrueIfTimeHasComeAndScheduleNextCheck(timeToCheckIfTargetBuildingStillExists, 1)) return;
    // Tests existence alone; health is tested by the movement and attack handlers.
    if (targetEnemyBuilding.get()) return;
    SetUnitStateToThis(UnitState::STARTING, "CheckIfTargetBuildingExistsIfTimer");
    SwitchStateBasedOnCurrentState();
}

void FighterUnit::CheckIfTargetUnitExistsIfTimer() {
    if (!TrueIfTimeHasComeAndScheduleNextCheck(timeToCheckIfTargetUnitStillExists, 1)) return;
    if (targetEnemyUnit.get()) return;
    SetUnitStateToThis(UnitState::STARTING, "CheckIfTargetUnitExistsIfTimer");
    SwitchStateBasedOnCurrentState();
}

// --- searching -------------------------------------------------------------------------------------

void FighterUnit::SearchForTargetBuildingOrUnit() {
    // Preference: the target building, fighters around it, fighters around home, civilians around home.
    if (IsPatrolling()) SwitchStateIfThereIsATargetBuilding();
    // IsPatrolling is asked again before each step because a hit in one step changes the state,
    // and that skips the less preferred searches after it.
    if (IsPatrolling()) SearchForFighterEnemyUnitNearThisBase(targetEnemyBuilding);
    if (IsPatrolling()) SearchForFighterEnemyUnitNearThisBase(homeBase);
    if (IsPatrolling()) SearchForCivilianEnemyUnitNearThisBase(homeBase);
}

void FighterUnit::SwitchStateIfThereIsATargetBuilding() {
    // SwitchStateWhenStarting also calls this directly, so the method itself must cope with having
    // no target building.
    if (!targetEnemyBuilding.get()) return;
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_BUILDING, "SwitchStateIfThereIsATargetBuilding");
    OrderToFollow(targetEnemyBuilding, 1.5f, "SwitchStateIfThereIsATargetBuilding");
}

void FighterUnit::SearchForFighterEnemyUnitNearThisBase(ObjectRef base1) {
    if (!base1.get()) return;
    // A target that still exists is kept and the finder is not asked. The chase then resumes
    // wherever that target is, even far from base1.
    if (!targetEnemyUnit.get()) targetEnemyUnit = GetFighterEnemyUnitNearThisBase(base1);
    if (targetEnemyUnit.get()) ChaseThisUnit("SearchForFighterEnemyUnitNearThisBase");
}

void FighterUnit::SearchForCivilianEnemyUnitNearThisBase(ObjectRef base1) {
    if (!base1.get()) return;
    // Shares targetEnemyUnit with the fighter search, so one chase and one set of strike handlers
    // serve both kinds of target.
    if (!targetEnemyUnit.get()) targetEnemyUnit = GetCivilianEnemyUnitNearThisBase(base1);
    if (targetEnemyUnit.get()) ChaseThisUnit("SearchForCivilianEnemyUnitNearThisBase");
}

Item::ObjectRef FighterUnit::GetFighterEnemyUnitNearThisBase(ObjectRef base1) {
    ClosestUnitsFinder* finder = UnitFinderOfThisBase(base1);
    if (!finder || !unitData) return {};
    // The base supplies the place and this unit supplies the faction. Asked about an enemy base,
    // the finder therefore names the fighters defending it, not the attackers.
    return finder->GetMilitaryUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(unitData->faction);
}

Item::ObjectRef FighterUnit::GetCivilianEnemyUnitNearThisBase(ObjectRef base1) {
    ClosestUnitsFinder* finder = UnitFinderOfThisBase(base1);
    if (!finder || !unitData) return {};
    return finder->GetCivilianUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(unitData->faction);
}

// --- patrolling ------------------------------------------------------------------------------------

void FighterUnit::SwitchStateWhenStarting() {
    // The patrol state must be in place before the search, since SearchForTargetBuildingOrUnit
    // does nothing outside it.
    SetUnitStateToThis(UnitState::MOVING_TO_PATROLLING_WAYPOINT, "SwitchStateWhenStarting");
    // Ordered before searching so that the unit has somewhere to go when no target turns up.
    FindWaypointAndSetWaypointInstruction();
    SwitchStateIfThereIsATargetBuilding();
    SearchForTargetBuildingOrUnit();
}

void FighterUnit::FindWaypointAndSetWaypointInstruction() {
    // The waypoint choice takes the target building into account, so the patrol area can shift
    // once such a target is assigned.
    OrderToGoTo(FindWayPointDependingOnDistanceFromTargetBuilding_Defender(), 0.3f,
                "FindWaypointAndSetWaypointInstruction");
    SetUnitStateToThis(UnitState::MOVING_TO_PATROLLING_WAYPOINT, "FindWaypointAndSetWaypointInstruction");
}

void FighterUnit::SwitchStateWhenMovingToPatrollingWaypoint() {
    // The waiting state is dispatched at once and its handler here orders the next waypoint, so
    // the patrol has no pause.
    SetUnitStateToThis(UnitState::WAITING_AT_PATROLLING_WAYPOINT,
                       "SwitchStateWhenMovingToPatrollingWaypoint");
    SwitchStateBasedOnCurrentState();
}

void FighterUnit::SwitchStateWhenWaitingAtPatrollingWaypoint() {
    FindWaypointAndSetWaypointInstruction();
}

void FighterUnit::DoThisIfFailedToFindHomeBaseBecauseThereIsNoBase() {
    // A fighter without a home lives on and turns to a base of the human player. The building is
    // picked up by the next search, which sends the unit there.
    AssignClosestPlayerBuildingAsTargetBuilding();
}

void FighterUnit::AssignClosestPlayerBuildingAsTargetBuilding() {
    // An existing target is kept, so repeated failures to find a home do not make the unit change
    // its mind.
    if (targetEnemyBuilding.get()) return;
    const ObjectList bases = BattleData::GetListOfBuildingsWithThisTypeAndFaction(
        BuildingType::BASE, BattleData::humanPlayerFaction);
    targetEnemyBuilding = HelperMethods::GetClosestGameObjectFromList(gameObject(), bases);
}

// --- hits ------------------------------------------------------------------------------------------

bool FighterUnit::TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef itemThatTriedToDealDamage,
                                                     engine::Vec2 impactForce1, float freezingPercent) {
    // The reaction comes before the damage is dealt, while IsDead is still false even if this hit
    // turns out to be fatal.
    if (unitData && !IsDead() && UnitOf(itemThatTriedToDealDamage)) {
        const UnitState s = unitData->unitState();
        // Already fighting a unit: keeps its target. Hits from buildings and powers change nothing.
        if (s != UnitState::MOVING_TO_TARGET_ENEMY_UNIT && s != UnitState::ATTACKING_ENEMY_UNIT &&
            unitData->unitAgroesToAttacker) {
            // Replaces the unit target but leaves targetEnemyBuilding alone, so after the fight
            // the STARTING handler sends the unit back to its building.
            targetEnemyUnit = itemThatTriedToDealDamage;
            ChaseThisUnit("TryToTakeDamageAndReturnTrueIfDied");
        }
    }
    return Unit::TryToTakeDamageAndReturnTrueIfDied(damage, itemThatTriedToDealDamage, impactForce1,
                                                    freezingPercent);
}

// --- fighting units --------------------------------------------------------------------------------

void FighterUnit::SwitchStateWhenMovingToTargetUnit() {
    if (TrueIfTargetItemExistsAndIsHealthy(targetEnemyUnit)) {
        // The limit is exclusive: at 1.55 the unit strikes, at exactly 1.6 it keeps following.
        if (PlaneDistanceTo(targetEnemyUnit) < strikeDistanceToUnit) {
            SetUnitStateToThis(UnitState::ATTACKING_ENEMY_UNIT, "SwitchStateWhenMovingToTargetUnit");
            SwitchStateBasedOnCurrentState();  // the first strike now
            // Leaving here skips the short chase delay below, since the attack handler has set its
            // own pace.
            return;
        }
        SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_UNIT, "SwitchStateWhenMovingToTargetUnit");
        // Stops closer than the 1.5 of ChaseThisUnit, which leaves more room before a moving
        // target slips out of strike distance.
        OrderToFollow(targetEnemyUnit, 1.1f, "SwitchStateWhenMovingToTargetUnit");
    } else {
        // Not dispatched at once, unlike in the other handlers; the delay below brings the
        // STARTING handler in.
        SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenMovingToTargetUnit");
    }
    // A chase re-aims ten times a second.
    ChangeStateAfterDelay(0.1f);
}

void FighterUnit::SwitchStateWhenAttackingEnemyUnit() {
    if (!TrueIfTargetItemExistsAndIsHealthy(targetEnemyUnit)) {
        SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenAttackingEnemyUnit");
        SwitchStateBasedOnCurrentState();
        return;
    }
    // Written as a negated less-than, so a distance that is not a number also counts as out of
    // reach.
    if (!(PlaneDistanceTo(targetEnemyUnit) < strikeDistanceToUnit)) {
        SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_UNIT, "SwitchStateWhenAttackingEnemyUnit");
        OrderToFollow(targetEnemyUnit, 1.f, "SwitchStateWhenAttackingEnemyUnit");
        return;
    }
    // Any freezing above zero blocks the strike entirely; it does not merely weaken it.
    if (unitData->frozenPercent <= 0) {
        SetUnitStateToThis(UnitState::ATTACKING_ENEMY_UNIT, "SwitchStateWhenAttackingEnemyUnit");
        DealDamageToTargetUnitOrBuilding(targetEnemyUnit);
    } else {
        // Frozen: no strike; looks again in a second.
        SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_UNIT, "SwitchStateWhenAttackingEnemyUnit");
        // Drops the movement order so the frozen unit stands still. The chase state makes the next
        // step measure the distance again before striking.
        SetNewMovementInstructios(nullptr, "SwitchStateWhenAttackingEnemyUnit");
    }
    // Sets the pace of one strike per delay. Death is tested again because dealing damage may have
    // ended this unit too.
    if (!IsDead()) ChangeStateAfterDelay(1);
}

// --- fighting buildings ----------------------------------------------------------------------------

void FighterUnit::SwitchStateWhenMovingToTargetEnemyBuilding() {
    // A delayed call can arrive after the unit has turned to something else, such as an attacker;
    // it must not pull the unit back.
    if (!unitData || unitData->unitState() != UnitState::MOVING_TO_TARGET_ENEMY_BUILDING) return;
    if (!TrueIfTargetItemExistsAndIsHealthy(targetEnemyBuilding)) {
        SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenMovingToTargetEnemyBuilding");
        SwitchStateBasedOnCurrentState();
        return;
    }
    if (PlaneDistanceTo(targetEnemyBuilding) < strikeDistanceToBuilding) {
        SetUnitStateToThis(UnitState::ATTACKING_ENEMY_BUILDING, "SwitchStateWhenMovingToTargetEnemyBuilding");
        SwitchStateBasedOnCurrentState();
        return;
    }
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_BUILDING,
                       "SwitchStateWhenMovingToTargetEnemyBuilding");
    // Stopping at 2 leaves the unit inside strikeDistanceToBuilding (2.5) on arrival.
    OrderToFollow(targetEnemyBuilding, 2.f, "SwitchStateWhenMovingToTargetEnemyBuilding");
}

void FighterUnit::SwitchStateWhenAttackingEnemyBuilding() {
    try {
        if (!unitData) return;
        // Now and then a defender of the building draws the unit away.
        if (engine::Random::value() < unitData->changeToSwitchFromAttackingBuildingToAttackingUnit)
            SearchForFighterEnemyUnitNearThisBase(targetEnemyBuilding);
        // The search above may have started a chase, and going on would overwrite its state and
        // order. When the battle is over the strikes end here, with no further delay set.
        if (unitData->unitState() != UnitState::ATTACKING_ENEMY_BUILDING || !BattleData::battleIsActive)
            return;
        if (!TrueIfTargetItemExistsAndIsHealthy(targetEnemyBuilding)) {
            SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenAttackingEnemyBuilding");
            SwitchStateBasedOnCurrentState();
            return;
        }
        if (PlaneDistanceTo(targetEnemyBuilding) < strikeDistanceToBuilding) {
            if (unitData->frozenPercent <= 0) {
                SetUnitStateToThis(UnitState::ATTACKING_ENEMY_BUILDING,
                                   "SwitchStateWhenAttackingEnemyBuilding");
                DealDamageToTargetUnitOrBuilding(targetEnemyBuilding);
            } else {
                // After the delay the movement handler runs, passes its own state guard and, if
                // the building is still within 2.5, returns the unit to the attack.
                SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_BUILDING,
                                   "SwitchStateWhenAttackingEnemyBuilding");
                SetNewMovementInstructios(nullptr, "SwitchStateWhenAttackingEnemyBuilding");
            }
            if (!IsDead()) ChangeStateAfterDelay(1);
            return;
        }
        // Reached when the unit is no longer within strike distance, for instance after being
        // pushed; it walks back with no delay set.
        SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_BUILDING,
                           "SwitchStateWhenAttackingEnemyBuilding");
        OrderToFollow(targetEnemyBuilding, 2.f, "SwitchStateWhenAttackingEnemyBuilding");
    } catch (const std::exception& e) {
        // Standard exceptions are logged and end this step without reaching the caller.
        Log::Write(std::string("ERROR! ") + e.what());
    }
}
