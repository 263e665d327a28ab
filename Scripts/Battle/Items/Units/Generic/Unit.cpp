/*
 * Drives the shared life of a unit: setting up its record, per-frame checks, state changes,
 * movement orders, waypoint choice, damage and death. Control runs in a loop: a state handler sets
 * the next state and may give a movement order, and the end of the walk or of a delay leads back
 * to SwitchStateBasedOnCurrentState, which runs the handler of the state just completed. A handler
 * named after a state therefore decides what follows that state. Setting a state cancels pending
 * delays, so a delay has to be started after the state is set. Timers hold points on the battle
 * clock, and unitIsDead stops updates, decisions and further damage once death has begun.
 */
#include "Battle/Items/Units/Generic/Unit.h"

#include <algorithm>
#include <cmath>

#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/AntMovement.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitDeadSprite.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitSprites.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/UnitStaticData.h"
#include "Graphics/Graphics1.h"
#include "HelperMethods.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using engine::Log;
using engine::Vec2;
using engine::Vec3;

namespace {
// Lengths up to this count as zero, which keeps NormalizedInPlane from dividing by almost nothing.
constexpr float kTiny = 0.00001f;

// Ignores z and returns it as 0, so {3, 4, 7} gives {0.6, 0.8, 0}. Two points in the same place
// give the zero vector, so callers must cope with having no direction.
Vec3 NormalizedInPlane(Vec3 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y);
    if (l <= kTiny) return {0, 0, 0};
    return {v.x / l, v.y / l, 0};
}

float PlaneLength(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vec3 RandomUnitVector() {
    const Vec2 r = Item::GetNormalizedRandomVector2();
    return {r.x, r.y, 0};
}

Vec3 Plus(Vec3 p, Vec3 d) {
    return {p.x + d.x, p.y + d.y, p.z};  // waypoints keep the unit's z
}

// Null for an empty reference as well as for an object without an Item component, so one test at
// the caller covers both.
Item* ItemOf(const Item::ObjectRef& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<Item>() : nullptr;
}

float Clock() {
    return BattleData::timeSinceRoundStart;
}
}  // namespace

// --- creation ------------------------------------------------------------------------------------

void Unit::CreateItemDataAndSetItToDefaultValues() {
    // Both pointers share this one record, so a change made through itemData is seen through
    // unitData. InitiateWhenDataIsFilled refuses a unit for which this no longer holds.
    unitData = std::make_shared<UnitData>();
    itemData = unitData;
    homeBase = nullptr;
    targetEnemyBuilding = nullptr;
    targetEnemyUnit = nullptr;
    movementInstructions = nullptr;
    listOfUnitsThatFollowThisUnitThatIsUnderManualControl.clear();
    // Zero makes these checks due as soon as the battle clock has moved past 0.
    timeToCheckIfResourceStillExists = 0;
    timeToCheckIfTargetUnitStillExists = 0;
    timeToCheckIfTargetBuildingStillExists = 0;
    timeToCheckIfShouldSearchForTarget = 0;
    specialConditionForBaseUnitIsActive = false;
    specialConditionForMutatedUnitIsActive = false;
    // The first visibility check waits two seconds from here; later ones follow one second apart.
    timeToCheckIfVisibilityStatusShouldBeChanged = Clock() + 2;
}

// The component is cached after the first successful lookup. A miss is not remembered and is
// looked up again, and the result can be null, so callers test it.
UnitMovement* Unit::Movement() {
    if (!unitMovement) unitMovement = gameObject()->GetComponent<UnitMovement>();
    return unitMovement;
}

// The order counts: the record is settled first, then name, saved target, movement, sprites and
// home, and only then is the first decision made, because a handler may need these. Joining the
// faction's list comes after that decision, which can end the unit's life.
void Unit::InitiateWhenDataIsFilled() {
    // A record handed in through itemData alone is still the unit's record.
    if (!unitData) unitData = std::dynamic_pointer_cast<UnitData>(itemData);
    // Catches a record that is not a UnitData, where the cast gave null, and two pointers that
    // lead to different records. Either way none of the setup below is done.
    if (!unitData || unitData != itemData) {
        Log::Write("ERROR! unitData is null or not the item record for unit " + gameObject()->name());
        return;
    }
    Item::InitiateWhenDataIsFilled();
    gameObject()->SetName(ToString(unitData->unitType) + "_" + std::to_string(unitData->uniqueItemNumber));
    AssignTargetEnemyBuildingIfThereIsASavedBuildingNumber();
    // A unit without a movement component stands where it is (every unit template carries one).
    if (UnitMovement* movement = Movement()) movement->Initiate();
    UnitSprites::InitiateSpritesOfThisUnit(this);
    itemColor = ColorStaticData::GetBuildingDamageColor(unitData->faction);
    // A home assigned beforehand is kept; the closest base is searched for only when there is
    // none.
    if (!homeBase.get()) FindAndAssignClosestHomeBase();
    if (gameObject()->activeInHierarchy()) ShowAppearAnimation();
    SetUnitRotationSpeed();
    // Replaces whatever state the record arrived with, so the dispatch below enters through
    // SwitchStateWhenStarting.
    SetUnitStateToThis(UnitState::STARTING, "InitiateWhenDataIsFilled");
    SwitchStateBasedOnCurrentState();
    // The first decision may already have killed it (a collector without a base): it stays off the list.
    if (unitIsDead) return;
    BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(gameObject(), unitData->faction);
    if (unitData->isCurrentlyVisibleByPlayer) DoStuffWhenItemBecomesVisibleToPlayer();
}

void Unit::AssignTargetEnemyBuildingIfThereIsASavedBuildingNumber() {
    // Number 0 stands for no saved target. A number that matches no base leaves
    // targetEnemyBuilding as it was.
    if (!unitData || unitData->uniqueNumberOfTargetEnemyBase == 0) return;
    if (ObjectRef found = FindBaseWIthThisNumber(unitData->uniqueNumberOfTargetEnemyBase); found.get())
        targetEnemyBuilding = found;
}

// Searches the bases without regard to faction and returns the first with this number, or an empty
// reference. Items without a record are passed over.
Item::ObjectRef Unit::FindBaseWIthThisNumber(int64_t uniqueNumberOfTargetEnemyBase) {
    for (const ObjectRef& b : BattleData::GetListOfBuildingsOfThisType(BuildingType::BASE)) {
        Item* item = ItemOf(b);
        if (item && item->itemData && item->itemData->uniqueItemNumber == uniqueNumberOfTargetEnemyBase)
            return b;
    }
    return {};
}

void Unit::ShowAppearAnimation() {
    if (unitSprites) unitSprites->ShowAppearAnimation();
}

void Unit::SetUnitRotationSpeed() {
    if (!unitData) return;
    // Turning speed grows with maxSpeed but never falls below 90 degrees per second: speed 5.2
    // gives 180, while speed 1.3 would give 45 and is raised to 90. It uses the maxSpeed held at
    // the time of the call.
    unitData->rotationSpeedInDegreesPerSecond = std::max(90.f, unitData->maxSpeed * 90.f / 2.6f);
}

// --- per frame -----------------------------------------------------------------------------------

void Unit::Update() {
    if (!isInitiated || unitIsDead || !unitData) return;
    Item::Update();
    // Death comes from age or from lost health. The maxHealth test keeps a record whose maximum is
    // still 0 from counting as dead just because its health is 0 too.
    if (unitData->currentTimeOfExistanceInSeconds > unitData->maxTimeOfExistanceInSeconds ||
        (unitData->currentHealth <= 0 && unitData->maxHealth >= 1)) {
        DoThisWhenHealthIsZero();
        return;
    }
    MoveItemAccordingToImpactForce();
    // Units of the player's faction check for cloud around them. The others check whether they
    // should be shown or hidden, a question that ReturnTrueIfItemShouldBeVisibleByPlayer answers
    // with a plain yes for the player's own.
    if (unitData->faction == BattleData::humanPlayerFaction)
        CheckIfStandingUnderCloudIfTimeConditionMeets();
    else
        CheckIfShouldChangeVisibilityStatus();
    CheckIfTargetStillExists();
    // The target check is a hook for the kinds and may lead to a new decision that kills the unit,
    // so death is tested again before going on.
    if (unitIsDead) return;
    // The percentage is cleared before the speed is worked out again, since that calculation
    // depends on it; the other way round the unit would stay slow after thawing.
    if (unitData->frozenPercent > 0 && unitData->timeWhenfrozenEffectShouldEnd < Clock()) {
        unitData->frozenPercent = 0;
        if (unitSprites) unitSprites->ChanceColorToNormal();
        if (UnitMovement* m = Movement()) m->SetCorrectUnitSpeedDependingOnStateAndFrozenPercent();
    }
    // Refreshes the special flags once a second even if the state stays the same;
    // SetUnitStateToThis refreshes them as well.
    if (timeWhenToCheckSpecialStatus < Clock()) {
        timeWhenToCheckSpecialStatus = Clock() + 1;
        SetUnitSpecialStatusConditionModsTrueOrFalse();
    }
}

// The next time is counted from now, not from the missed moment, so a late check does not cause a
// burst of repeats. With a coefficient of 2, a factor of 0.1 and a shift of 0.05, a check run at
// 10 s is due again after 10.25 s. The shift keeps units with different shifts from all checking
// in the same frame.
bool Unit::TrueIfTimeHasComeAndScheduleNextCheck(float& nextTime, float factor) const {
    if (!(nextTime < Clock())) return false;
    nextTime = Clock() + BattleData::coefficientForPingTime * factor + uniquePingTimerShift;
    return true;
}

Vec3 Unit::LocalPosition() const {
    return gameObject()->transform().localPosition();
}

void Unit::CheckIfStandingUnderCloudIfTimeConditionMeets() {
    if (!TrueIfTimeHasComeAndScheduleNextCheck(unitData->timeToCheckIfStandingUnderCloud, 0.1f)) return;
    const Vec3 p = LocalPosition();
    // The transform's up axis serves as the unit's forward direction. A unit at (0, 0) with up (0,
    // 1) and right (1, 0) probes (0, 0), (0, 4), (-2, 3) and (2, 3), so cloud is looked for ahead
    // of it and not just beneath it.
    const Vec3 f = gameObject()->transform().up();
    const Vec3 r = gameObject()->transform().right();
    CheckThisPositionForCloud(p);
    CheckThisPositionForCloud({p.x + 4 * f.x, p.y + 4 * f.y, p.z});
    CheckThisPositionForCloud({p.x + 3 * f.x - 2 * r.x, p.y + 3 * f.y - 2 * r.y, p.z});
    CheckThisPositionForCloud({p.x + 3 * f.x + 2 * r.x, p.y + 3 * f.y + 2 * r.y, p.z});
}

void Unit::CheckIfShouldChangeVisibilityStatus() {
    if (!(timeToCheckIfVisibilityStatusShouldBeChanged < Clock())) return;
    timeToCheckIfVisibilityStatusShouldBeChanged = Clock() + 1;
    DesideIfItemShouldChangeVisibilityStatus();
}

bool Unit::ReturnTrueIfItemShouldBeVisibleByPlayer() {
    if (itemData && itemData->faction == BattleData::humanPlayerFaction) return true;
    return Item::ReturnTrueIfItemShouldBeVisibleByPlayer();
}

// The plain unit has no special condition and clears both flags. A kind that overrides this is
// asked every second and on every state change, so the work should stay cheap.
void Unit::SetUnitSpecialStatusConditionModsTrueOrFalse() {
    specialConditionForBaseUnitIsActive = false;
    specialConditionForMutatedUnitIsActive = false;
}

// --- states --------------------------------------------------------------------------------------

void Unit::SetUnitStateToThis(UnitState state, const std::string& methodNameThatCalledThisMethod) {
    (void)methodNameThatCalledThisMethod;
    // From inside a running delayed re-evaluation this stops that sequence at its next wait.
    StopAllSequences();
    // Pending sequences are already stopped at this point, even for a unit without a record.
    if (!unitData) return;
    // The state is written before the panel, sprite and speed are refreshed, because these follow
    // from it. The special flags are also brought up to date before the sprite and speed are
    // chosen.
    unitData->SetUnitState(state);
    if (BattleData::unitThatIsCurrentlyUnderManualControl.get() == gameObject() &&
        UnitControlPanel::PanelIsShown())
        UnitControlPanel::ScenePanel()->RefreshPanel();
    SetUnitSpecialStatusConditionModsTrueOrFalse();
    if (unitSprites) unitSprites->ShowCorrectSpriteDependingOnState();
    if (UnitMovement* m = Movement()) m->SetCorrectUnitSpeedDependingOnStateAndFrozenPercent();
}

// Does not change the state itself: the current state selects a handler, and the handler decides
// what comes next. Dead or inactive units make no decision, and a state without a case is left
// alone.
void Unit::SwitchStateBasedOnCurrentState() {
    if (!unitData || !gameObject()->activeInHierarchy() || unitIsDead) return;
    switch (unitData->unitState()) {
        case UnitState::STARTING:
            SwitchStateWhenStarting();
            break;
        case UnitState::SLEEPING:
            SwitchStateWhenSleeping();
            break;
        case UnitState::MOVEMENT_TEST:
            SwitchStateWhenMovementTest();
            break;
        case UnitState::MOVING_TO_TARGET_RESOURCE:
            SwitchStateWhenMovingToTargetResource();
            break;
        case UnitState::COLLECTING_RESOURCE:
            SwitchStateWhenCollectingResource();
            break;
        case UnitState::BRINGING_RESOURCE_TO_BUILDING:
            SwitchStateWhenBringingResourceToBase();
            break;
        case UnitState::MOVING_TO_PATROLLING_WAYPOINT:
            SwitchStateWhenMovingToPatrollingWaypoint();
            break;
        case UnitState::WAITING_AT_PATROLLING_WAYPOINT:
            SwitchStateWhenWaitingAtPatrollingWaypoint();
            break;
        case UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED:
            SwitchStateWhenMovingToWaypointWhenManuallyControlled();
            break;
        case UnitState::WAITING_FOR_THE_NEW_COMMANDS:
            SwitchStateWhenWaitingForTheNewCommands();
            break;
        case UnitState::MOVING_TO_TARGET_ENEMY_UNIT:
            SwitchStateWhenMovingToTargetUnit();
            break;
        case UnitState::ATTACKING_ENEMY_UNIT:
            SwitchStateWhenAttackingEnemyUnit();
            break;
        case UnitState::RUNNING_AWAY_FROM_ENEMY_UNIT:
            SwitchStateWhenRunningAwayFromEnemyUnit();
            break;
        case UnitState::MOVING_TO_TARGET_ENEMY_BUILDING:
            SwitchStateWhenMovingToTargetEnemyBuilding();
            break;
        case UnitState::ATTACKING_ENEMY_BUILDING:
            SwitchStateWhenAttackingEnemyBuilding();
            break;
        case UnitState::RUNNING_AWAY_FROM_ENEMY_BUILDING:
            SwitchStateWhenRunningAwayFromEnemyBuilding();
            break;
        case UnitState::EXPLODING:
            SwitchStateWhenExploding();
            break;
        case UnitState::BEING_DEAD:
            SwitchStateWhenBeingDead();
            break;
        default:
            break;
    }
}

void Unit::SwitchStateWhenRunningAwayFromEnemyUnit() {
    // Fleeing ends with a fresh start: the state becomes STARTING and its handler runs in the same
    // call, so the kind chooses its next task at once.
    SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenRunningAwayFromEnemyUnit");
    SwitchStateBasedOnCurrentState();
}

void Unit::SwitchStateWhenMovingToWaypointWhenManuallyControlled() {
    SetUnitStateToThis(UnitState::WAITING_FOR_THE_NEW_COMMANDS,
                       "SwitchStateWhenMovingToWaypointWhenManuallyControlled");
    // Must come after the state change, which would otherwise cancel this delay. If no order
    // arrives within five seconds, SwitchStateWhenWaitingForTheNewCommands returns the unit to its
    // own decisions.
    ChangeStateAfterDelay(5);
}

void Unit::SwitchStateWhenWaitingForTheNewCommands() {
    SetUnitStateToThis(UnitState::STARTING, "SwitchStateWhenWaitingForTheNewCommands");
    SwitchStateBasedOnCurrentState();
}

void Unit::ReportThatTheStateSwitchMethodIsNotOverwritten() {
    // Drops the movement order but leaves the state as it was. Nothing here starts another
    // decision, so the unit stays in that state until something else changes it.
    SetNewMovementInstructios(nullptr, "ReportThatTheStateSwitchMethodIsNotOverwritten");
    Log::Write("ERROR! state switch method not overwriten, current state = " +
               std::string(unitData ? ToString(unitData->unitState()) : "none") +
               ", unit type = " + (unitData ? ToString(unitData->unitType) : std::string("none")));
}

void Unit::SwitchStateWhenTheMovementIsFinished(const std::string& methodNameThatCalledThisMethod) {
    (void)methodNameThatCalledThisMethod;
    // The state is still the one the walk was made for, so the dispatch picks the follow-up to
    // that walk.
    if (gameObject()->activeInHierarchy()) SwitchStateBasedOnCurrentState();
}

// The delay lasts only as long as the current state: any call to SetUnitStateToThis before it runs
// out cancels it.
void Unit::ChangeStateAfterDelay(float delay) {
    StartSequence(ChangeStateAfterDelaySequence(delay));
}

engine::Sequence Unit::ChangeStateAfterDelaySequence(float delay) {
    if (!isActiveAndEnabled() || !BattleData::battleIsActive) co_return;
    co_await engine::WaitSeconds{delay};
    // The battle may end or the unit be switched off during the wait, so the conditions tested
    // before it are tested again.
    if (!isActiveAndEnabled() || !BattleData::battleIsActive) co_return;
    // Has to stay the last step: the handler usually sets a state, which stops this very sequence,
    // so a further wait placed below would not resume.
    SwitchStateBasedOnCurrentState();
}

void Unit::SetNewMovementInstructios(std::shared_ptr<MovementInstructions> movementInstructions1,
                                     const std::string& nameOfMethodThatCalledThisMethod) {
    (void)nameOfMethodThatCalledThisMethod;
    if (movementInstructions1) {
        // Writes into the caller's own object and raises short stopping distances: 0 becomes 0.3,
        // while 2 stays 2.
        movementInstructions1->stoppingDistance = std::max(movementInstructions1->stoppingDistance, 0.3f);
        // A target object takes precedence over the given point, and its position at this moment
        // is copied in. That is why orders to follow something can pass an empty point.
        if (engine::GameObject* t = movementInstructions1->targetObject.get())
            movementInstructions1->targetLocalPosition = t->transform().localPosition();
    }
    // Null is a valid argument and clears the current order.
    movementInstructions = std::move(movementInstructions1);
}

void Unit::OrderToFollow(ObjectRef target, float stoppingDistance, const std::string& caller) {
    SetNewMovementInstructios(std::make_shared<MovementInstructions>(Vec3{}, target, stoppingDistance),
                              caller);
}

void Unit::OrderToGoTo(Vec3 point, float stoppingDistance, const std::string& caller) {
    SetNewMovementInstructios(std::make_shared<MovementInstructions>(point, nullptr, stoppingDistance),
                              caller);
}

// --- targets and home ----------------------------------------------------------------------------

bool Unit::TrueIfTargetItemExistsAndIsHealthy(ObjectRef targetObject) {
    // An empty reference, an object without an Item, an item without a record and health of 0 or
    // less all count as no target.
    Item* item = ItemOf(targetObject);
    return item && item->itemData && item->itemData->currentHealth > 0;
}

// Only fighters accept a building target. One attacked less than 4 seconds ago refuses even when
// overrideCurrentTarget is true, because that flag only lifts the last test, the one for an
// existing target.
void Unit::TryToSetThisBuildingAsTarget(ObjectRef building, bool overrideCurrentTarget) {
    if (!unitData || !building.get()) return;
    if (unitData->unitPurpose != UnitPurpose::ATTACK_AND_DEFENCE) return;
    if (unitData->timeSinceLastAttackOnThisItem < 4) return;  // under attack: keeps fighting
    if (targetEnemyBuilding.get() && !overrideCurrentTarget) return;
    targetEnemyBuilding = building;
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_BUILDING, "TryToSetThisBuildingAsTarget");
    SetNewMovementInstructios(std::make_shared<MovementInstructions>(Vec3{}, building, 2.f),
                              "TryToSetThisBuildingAsTarget");
}

void Unit::TryToSetThisBuildingAsHomeBuilding(ObjectRef newHomeBuilding) {
    if (!newHomeBuilding.get()) return;
    // A unit sent home gives up its building target; its unit target is left alone.
    targetEnemyBuilding = nullptr;
    homeBase = newHomeBuilding;
    SetNewMovementInstructios(std::make_shared<MovementInstructions>(Vec3{}, newHomeBuilding, 2.f),
                              "TryToSetThisBuildingAsHomeBuilding");
    // Decides anew only on arrival.
    SetUnitStateToThis(UnitState::STARTING, "TryToSetThisBuildingAsHomeBuilding");
}

void Unit::ClearBuildingTarget() {
    targetEnemyBuilding = nullptr;
    SetUnitStateToThis(UnitState::STARTING, "ClearBuildingTarget");
    // Decides at once, whereas TryToSetThisBuildingAsHomeBuilding sets the same state and waits
    // for the walk to end.
    SwitchStateBasedOnCurrentState();
}

void Unit::FindAndAssignClosestHomeBase() {
    if (!unitData) return;
    const ObjectList bases =
        BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, unitData->faction);
    // With no base left the hook decides what happens and homeBase keeps its old value. An
    // override may kill the unit here, so code after this call cannot take a home, or a living
    // unit, for granted.
    if (bases.empty()) {
        DoThisIfFailedToFindHomeBaseBecauseThereIsNoBase();
        return;
    }
    homeBase = HelperMethods::GetClosestGameObjectFromList(gameObject(), bases);
}

void Unit::DealDamageToTargetUnitOrBuilding(ObjectRef targetUnitOrBuilding) {
    // The zero vector means the hit carries no knock-back.
    TryToDealDamageAndReturnTrueIfTargetDied(targetUnitOrBuilding, Vec2{0, 0});
}

// --- waypoints -----------------------------------------------------------------------------------

Vec3 Unit::FindPatrollingWaypointDependingOnStartingLocalPos() {
    const Vec3 p = LocalPosition();
    const Vec3 s = unitData ? unitData->GetStartingLocalPosVector3() : p;
    const Vec3 toStart{s.x - p.x, s.y - p.y, 0};
    // More than 8 away from its starting point the unit heads straight back, otherwise it picks a
    // random direction. From (10, 0) with its start at (0, 0) and a random value of 0.5, it walks
    // 6.5 towards the start, to (3.5, 0). Without a record the start equals the position, so the
    // direction is random.
    const Vec3 direction = PlaneLength(toStart) > 8 ? NormalizedInPlane(toStart) : RandomUnitVector();
    const float step = 6 + engine::Random::value();
    return Plus(p, direction * step);
}

// Adds a pull towards the field's origin to a random direction, so a homeless unit does not drift
// off for good. From (20, 0) with the random vector (0, 1) the sum is (-1, 1), which leads to (10,
// 10).
Vec3 Unit::WaypointWithoutHomeBase(Vec3 p) const {
    const Vec3 u = RandomUnitVector();
    const Vec3 pHat = NormalizedInPlane(p);
    return Plus(p, Vec3{u.x - pHat.x, u.y - pHat.y, 0} * 10.f);
}

Vec3 Unit::FindWayPointDependingOnDistanceFromHomeBuilding_chaotic_1() {
    if (!homeBase.get()) FindAndAssignClosestHomeBase();
    const Vec3 p = LocalPosition();
    engine::GameObject* home = homeBase.get();
    if (!home || !unitData) return WaypointWithoutHomeBase(p);
    const Vec3 h = home->transform().localPosition();
    const Vec3 v{p.x - h.x, p.y - h.y, 0};
    const float l = PlaneLength(v);
    const Vec3 vHat = NormalizedInPlane(v);
    const Vec3 u = RandomUnitVector();
    const float wd = unitData->waypointDistance;
    // Closer than waypointDistance the unit tends outwards, with half a unit of randomness. Beyond
    // it the direction is mostly random with a weak pull home that grows with distance: at
    // distance 10 with waypointDistance 5 the pull is 10 / 5 / 50 = 0.04.
    Vec3 d = wd > l ? vHat + u * 0.5f : u - vHat * (l / wd / 50.f);
    // Normalised so that the step is waypointDistance long, whatever the mix above came to.
    d = NormalizedInPlane(d);
    // Near the border the choice above is replaced by a step straight towards home. With 100
    // columns and waypointDistance 5 this begins where x passes 50 + 1 - 5 = 46 on either side, so
    // a full step outwards could end at most about one past the edge.
    const float edge = 1 - wd;
    if (std::fabs(p.x) > BattleData::numberOfColumns * 0.5f + edge ||
        std::fabs(p.y) > BattleData::numberOfRows * 0.5f + edge)
        d = vHat * -1.f;
    return Plus(p, d * wd);
}

Vec3 Unit::FindWayPointWhenRunningAwayFromTargetUnit() {
    const Vec3 p = LocalPosition();
    engine::GameObject* enemy = targetEnemyUnit.get();
    // With the enemy gone there is nothing to flee from, and the unit's own position is returned
    // as a walk of no length.
    if (!enemy || !unitData) return p;
    const Vec3 e = enemy->transform().localPosition();
    Vec3 d = NormalizedInPlane({p.x - e.x, p.y - e.y, 0});
    // More than 30 from the origin the pull inwards outweighs the flight. At (40, 0) with the
    // enemy at (30, 0), the sum is 0.8 - 1 = -0.2 along x, which normalises to -1, so the unit
    // turns back towards the middle instead of leaving the field.
    if (PlaneLength(p) > 30) d = NormalizedInPlane(d * 0.8f - NormalizedInPlane(p));
    return Plus(p, d * unitData->waypointDistance);
}

Vec3 Unit::FindWayPointDependingOnDistanceFromTargetBuilding_Defender() {
    const Vec3 p = LocalPosition();
    engine::GameObject* home = homeBase.get();
    if (!home || !unitData) return WaypointWithoutHomeBase(p);
    const Vec3 h = home->transform().localPosition();
    const Vec3 v{p.x - h.x, p.y - h.y, 0};
    const Vec3 vHat = NormalizedInPlane(v);
    const Vec3 u = RandomUnitVector();
    // Beyond 8 from home the pull back slightly outweighs the randomness; nearer, the unit tends
    // outwards, which keeps it circling at about that distance. The sum is not normalised, so
    // steps vary: within 8 they run from 0.4 to 1.6 times waypointDistance.
    const Vec3 d = PlaneLength(v) > 8 ? u * 0.9f - vHat : vHat + u * 0.6f;
    return Plus(p, d * unitData->waypointDistance);
}

// --- damage, freezing, knock-back ----------------------------------------------------------------

bool Unit::TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef itemThatTriedToDealDamage,
                                              Vec2 impactForce1, float freezingPercent) {
    // A dead unit returns false, so a later hit is not reported as another kill.
    if (unitIsDead) return false;
    if (freezingPercent > 0) ApplyFrozenEffect(freezingPercent, 1);
    // The freezing part has been dealt with above, lasting one second, so 0 is passed on for it.
    return Item::TryToTakeDamageAndReturnTrueIfDied(damage, itemThatTriedToDealDamage, impactForce1, 0);
}

void Unit::ApplyFrozenEffect(float freezingPercent, float freezeDurationTimeInSeconds) {
    if (!unitData || !(freezingPercent > 0)) return;
    // Above 1 the slow-down factor would turn negative and run the unit backwards.
    unitData->frozenPercent = std::min(freezingPercent, 1.f);
    unitData->timeWhenfrozenEffectShouldEnd = Clock() + freezeDurationTimeInSeconds;
    if (UnitMovement* m = Movement()) m->SetCorrectUnitSpeedDependingOnStateAndFrozenPercent();
    if (unitSprites) unitSprites->ChangeColorToFrozen();
}

void Unit::MoveItemAccordingToImpactForce() {
    // A remaining force of 0.1 or less is ignored, which ends the slide; fading alone would never
    // quite reach zero.
    if (!BattleData::battleIsActive || !(impactForce.Magnitude() > 0.1f)) return;
    const Vec3 p = LocalPosition();
    gameObject()->transform().SetLocalPosition({p.x + impactForce.x, p.y + impactForce.y, p.z});
    // Each call moves the unit by the remaining force and then shrinks it in proportion to frame
    // time. At 0.02 s per frame the factor is 1 - 0.16 = 0.84, so a force of 1 moves the unit by
    // 1, then 0.84, then about 0.71.
    impactForce += impactForce * (-8.f * engine::Time::deltaTime);
}

// --- death ---------------------------------------------------------------------------------------

void Unit::DoThisWhenHealthIsZero() {
    if (unitIsDead) return;
    // Set before any other step, so a second call reached from the steps below, or from a later
    // hit, returns at once and nothing is dropped or removed twice.
    unitIsDead = true;
    CreatePickableResourcesIfThisIsEnemyUnit();
    const ObjectRef self(gameObject());
    if (engine::GameObject* controlled = BattleData::unitThatIsCurrentlyUnderManualControl.get()) {
        const bool panelShown = UnitControlPanel::PanelIsShown();
        if (controlled == gameObject()) {
            // The control ends with the unit, panel or not: the input must not stay on a dead unit.
            if (panelShown)
                UnitControlPanel::ScenePanel()->ClickClose();
            else
                DeselectItem();
        } else if (Unit* leader = controlled->GetComponent<Unit>()) {
            // The steered unit keeps references to its followers, so a dying follower takes itself
            // off that list, and an open panel is redrawn to match.
            auto& followers = leader->listOfUnitsThatFollowThisUnitThatIsUnderManualControl;
            auto it = std::find(followers.begin(), followers.end(), self);
            if (it != followers.end()) {
                followers.erase(it);
                if (panelShown) UnitControlPanel::ScenePanel()->RefreshPanel();
            }
        }
    }
    if (itemData) BattleData::RemoveFromListOfUnitsOfThisFaction(self, itemData->faction);
    ShowDisappearingDeadUnitRemains();
    // The general item part comes last, because the steps above still use the record, the faction
    // and the position.
    Item::DoThisWhenHealthIsZero();
}

void Unit::CreatePickableResourcesIfThisIsEnemyUnit() {
    if (!itemData || itemData->faction == BattleData::humanPlayerFaction) return;
    // About half of the dying units outside the player's faction drop gems; the player's own never
    // do.
    if (!(engine::Random::value() < 0.5f)) return;
    const int gems = GetPickableGemsNumberForThisUnit();
    const Vec3 p = LocalPosition();
    ManuallyPickableResource::CreatePickableResourceFromItsTemplate(ResourceType::GEM, gems,
                                                                    {p.x, p.y, -0.5f}, false);
}

int Unit::GetPickableGemsNumberForThisUnit() {
    return engine::Random::Range(1, 9);
}

void Unit::ShowDisappearingDeadUnitRemains() {
    if (!unitData)
        Log::Write("ERROR! unitData is null for this unit: " + gameObject()->name());
    else if (unitData->unitType == UnitType::NULL_)
        Log::Write("ERROR! unit type is null for this unit: " + gameObject()->name());
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t = catalogue ? catalogue->GetDeadUnitSpritePrefab() : nullptr;
    // Without a catalogue or template the unit simply leaves no remains, and its death carries on.
    if (!t) return;
    // The remains are a separate object under the battle screen's holder, not a child of the unit,
    // so they do not depend on the unit's own object staying.
    engine::GameObject* remains =
        engine::Templates::Instantiate(t, NamesHolder::Get(&NamesHolder::battleScreenMiscHolder));
    if (!remains) return;
    remains->transform().SetLocalPosition(LocalPosition());
    if (auto* dead = remains->GetComponent<UnitDeadSprite>())
        dead->ShowDeadSprite(unitData.get(), &transform());
}

void Unit::ExplodeUnitAndDealDamageOrHealingToEnemies(float radius, float forceCoef) {
    if (!unitData) return;
    // The record's level may lie outside the table, so the lookup uses a limited copy: with five
    // levels, 7 reads row 4 and -1 reads row 0.
    const int level = std::clamp(unitData->itemLevel, 0, UnitStaticData::numberOfUnitLevels - 1);
    const float strength =
        static_cast<float>(UnitStaticData::unitExplosionStrengthArray(ToIndex(unitData->unitType), level));
    const ObjectList enemies = BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(
        UnitPurpose::ATTACK_AND_DEFENCE, unitData->faction, false);
    DealExplosionDamageToMembersOfThisList(enemies, strength, 0, radius, forceCoef);
    if (Graphics1* g = Graphics1::Instance())
        g->ShowExplosionEffectSmallWithoutSoundAndWithoutCameraEffect(LocalPosition(), itemColor);
}

// --- level and parameters ------------------------------------------------------------------------

void Unit::UpdateUnitLevelAndUnitParameters() {
    // Values are taken afresh from the tables and promotions are applied on top, so calling this
    // again with the same level and promotions does not multiply health or add bonuses a second
    // time.
    if (!unitData) return;
    UnitData& d = *unitData;
    d.itemLevel = BattleData::GetUnitPurposeLevel(d.unitPurpose, d.faction);
    // The tables hold levels 0..4; a level past them reads the last row.
    const int level = std::clamp(d.itemLevel, 0, UnitStaticData::numberOfUnitLevels - 1);
    const int type = ToIndex(d.unitType);
    const auto& promos = d.listOfPromotionsCurrentlyInEffectForThisUnit;
    const bool promoted =
        std::find(promos.begin(), promos.end(), ResourceType::UNIT_PROMOTION) != promos.end();
    const bool faster = std::find(promos.begin(), promos.end(), ResourceType::UNIT_SPEED) != promos.end();

    // Remembered before it is overwritten, because the health correction below needs the
    // difference.
    const int oldMaxHealth = d.maxHealth;
    d.maxHealth = UnitStaticData::unitHealthArray(type, level);
    if (promoted) {
        d.maxHealth *= 4;
        d.visualScale = 2 * UnitStaticData::unitVisualScaleArray[type];
        gameObject()->transform().SetLocalScale({d.visualScale, d.visualScale, 1});
    }
    // Keeps the damage taken, not the percentage: 30 of 50 becomes 60 of 80, still 20 short. A
    // record that starts with 0 of 0 comes out at full health.
    d.currentHealth += d.maxHealth - oldMaxHealth;
    d.resourceStoredMax = UnitStaticData::resourceCarryingCapacityArray(type, level) + (promoted ? 1 : 0);
    d.attack = UnitStaticData::unitAttackArray(type, level) + (promoted ? 1 : 0);
    d.maxSpeed = UnitStaticData::unitMovementSpeedArray(type, level) + (faster ? 5.f : 0.f);
}

// --- texts ---------------------------------------------------------------------------------------

namespace {
std::string Translate(const std::string& id) {
    return TranslationData::GetTextBasedOnTextID(id);
}
}  // namespace

std::string Unit::GetItemNameText() {
    // The text key is the unit type's name plus a suffix; without a record the name of the NULL_
    // type is used, so the lookup still has a key.
    return Translate(ToString(unitData ? unitData->unitType : UnitType::NULL_) + "_0");
}

std::string Unit::GetItemDescriptionText() {
    return Translate(ToString(unitData ? unitData->unitType : UnitType::NULL_) + "_description");
}
