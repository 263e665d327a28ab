#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Battle/Items/Item.h"
#include "Battle/Items/Units/Generic/MovementInstructions.h"
#include "Battle/Items/Units/Generic/UnitData.h"

class UnitMovement;
class UnitSprites;

// A resource cell (column, row); (777, 777) is no cell.
struct UnitResourceCell {
    int column = 777;
    int row = 777;
    bool operator==(const UnitResourceCell&) const = default;
};

// Every moving thing on the field. unitData and itemData are one record. States change only through
// SetUnitStateToThis, which also cancels any pending delayed re-evaluation. The kinds override the
// state handlers.
class Unit : public Item {
public:
    std::shared_ptr<UnitData> unitData;
    UnitMovement* unitMovement = nullptr;
    UnitSprites* unitSprites = nullptr;
    ObjectRef homeBase;
    ObjectRef targetEnemyBuilding;
    ObjectRef targetEnemyUnit;
    UnitResourceCell targetResourceCell;
    std::shared_ptr<MovementInstructions> movementInstructions;
    float timeToCheckIfResourceStillExists = 0;
    float timeToCheckIfTargetUnitStillExists = 0;
    float timeToCheckIfTargetResourceCollectorUnitIsCloseToBase = 0;
    float timeToCheckIfTargetBuildingStillExists = 0;
    float timeToCheckIfShouldSearchForTarget = 0;
    float timeToCheckIfVisibilityStatusShouldBeChanged = 0;
    ObjectRef unitSpriteRenderer;
    std::vector<ObjectRef> listOfUnitsThatFollowThisUnitThatIsUnderManualControl;
    bool specialConditionForBaseUnitIsActive = false;
    bool specialConditionForMutatedUnitIsActive = false;
    float timeWhenToCheckSpecialStatus = 0;

    // --- Item operations ------------------------------------------------------------------------------
    void CreateItemDataAndSetItToDefaultValues() override;
    void InitiateWhenDataIsFilled() override;
    void Update() override;
    std::string GetItemNameText() override;
    std::string GetItemDescriptionText() override;
    bool TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef itemThatTriedToDealDamage,
                                            engine::Vec2 impactForce1, float freezingPercent) override;
    void DoThisWhenHealthIsZero() override;
    bool ReturnTrueIfItemShouldBeVisibleByPlayer() override;
    void SelectItemAfterTap() override;
    void ShowNameAndHealthPanelAfterClickOnTheItem() override;
    void DeselectItem() override;

    // --- virtual operations, in slot order ------------------------------------------------------------
    virtual void UpdateUnitLevelAndUnitParameters();
    virtual void CheckIfTargetStillExists() {}
    virtual void SetUnitRotationSpeed();
    virtual void SwitchStateBasedOnCurrentState();
    virtual void SwitchStateWhenBeingDead() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenExploding() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenBringingResourceToBase() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenCollectingResource() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenAttackingEnemyBuilding() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenRunningAwayFromEnemyBuilding() {
        ReportThatTheStateSwitchMethodIsNotOverwritten();
    }
    virtual void SwitchStateWhenAttackingEnemyUnit() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenRunningAwayFromEnemyUnit();
    virtual void SwitchStateWhenMovementTest() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenMovingToTargetEnemyBuilding() {
        ReportThatTheStateSwitchMethodIsNotOverwritten();
    }
    virtual void SwitchStateWhenWaitingAtPatrollingWaypoint() {
        ReportThatTheStateSwitchMethodIsNotOverwritten();
    }
    virtual void SwitchStateWhenMovingToPatrollingWaypoint() {
        ReportThatTheStateSwitchMethodIsNotOverwritten();
    }
    virtual void SwitchStateWhenMovingToTargetResource() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenMovingToTargetUnit() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenSleeping() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenStarting() { ReportThatTheStateSwitchMethodIsNotOverwritten(); }
    virtual void SwitchStateWhenMovingToWaypointWhenManuallyControlled();
    virtual void SwitchStateWhenWaitingForTheNewCommands();
    virtual void TryToSetThisBuildingAsTarget(ObjectRef building, bool overrideCurrentTarget);
    virtual void TryToSetThisBuildingAsHomeBuilding(ObjectRef newHomeBuilding);
    virtual void ClearBuildingTarget();
    virtual void FindAndAssignClosestHomeBase();
    virtual void DoThisIfFailedToFindHomeBaseBecauseThereIsNoBase() {}
    virtual void SetUnitSpecialStatusConditionModsTrueOrFalse();
    virtual void MoveItemAccordingToImpactForce();
    virtual void ApplyFrozenEffect(float freezingPercent, float freezeDurationTimeInSeconds);
    virtual void ShowDisappearingDeadUnitRemains();
    virtual void CreatePickableResourcesIfThisIsEnemyUnit();
    virtual int GetPickableGemsNumberForThisUnit();
    virtual engine::Vec3 FindPatrollingWaypointDependingOnStartingLocalPos();
    virtual engine::Vec3 FindWayPointDependingOnDistanceFromHomeBuilding_chaotic_1();
    virtual engine::Vec3 FindWayPointWhenRunningAwayFromTargetUnit();
    virtual engine::Vec3 FindWayPointDependingOnDistanceFromTargetBuilding_Defender();
    // A tap on the field while this unit is steered: an enemy building, an own base, an enemy unit or
    // a point, in that order of preference; the followers get the same order.
    virtual void ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(engine::Vec3 localPosOfTapPoint);
    // The four manual orders (the player's taps while steering, and doubled units walking beside).
    void GoToThisWaypointAfterClick(engine::Vec3 position);
    void AttackThisUnitAfterClick(ObjectRef targetUnit);
    void GoToThisEnemyBuildingAfterClickToAttackIt(ObjectRef targetBuilding);
    void ReturnToThisHomeBuildingAfterClick(ObjectRef homeBuilding);
    virtual void ExplodeUnitAndDealDamageOrHealingToEnemies(float radius, float forceCoef);
    virtual void DealDamageToTargetUnitOrBuilding(ObjectRef targetUnitOrBuilding);
    virtual void SearchForClosestResourceAndSwitchStateIfItIsFound() {}

    // --- other operations -----------------------------------------------------------------------------
    void SetUnitStateToThis(UnitState state, const std::string& methodNameThatCalledThisMethod = "");
    void SetNewMovementInstructios(std::shared_ptr<MovementInstructions> movementInstructions1,
                                   const std::string& nameOfMethodThatCalledThisMethod = "");
    void SwitchStateWhenTheMovementIsFinished(const std::string& methodNameThatCalledThisMethod = "");
    void ChangeStateAfterDelay(float delay);
    void ReportThatTheStateSwitchMethodIsNotOverwritten();
    static bool TrueIfTargetItemExistsAndIsHealthy(ObjectRef targetObject);
    void AssignTargetEnemyBuildingIfThereIsASavedBuildingNumber();
    static ObjectRef FindBaseWIthThisNumber(int64_t uniqueNumberOfTargetEnemyBase);
    void CheckIfStandingUnderCloudIfTimeConditionMeets();
    void CheckIfShouldChangeVisibilityStatus();
    void ShowAppearAnimation();

    // --- manual control -------------------------------------------------------------------------------
    // Stopping distances of the four orders.
    static constexpr float manualOrderStopAtPoint = 0.3f;
    static constexpr float manualOrderStopAtEnemyUnit = 1.1f;
    static constexpr float manualOrderStopAtEnemyBuilding = 2.5f;
    static constexpr float manualOrderStopAtOwnBase = 4.f;
    // How near a tap must be to a building, or to an enemy unit, to mean it.
    static constexpr float manualTapRadiusForBuildings = 2.f;
    static constexpr float manualTapRadiusForUnits = 1.4f;
    void SelectUnitAndShowUnitControlPanel();
    void DeselectUnitAndHideUnitControlPanel();

    // A periodic check of the kinds: true when nextTime has passed on the battle clock, and then the
    // next run is set coefficientForPingTime x factor plus this unit's shift later.
    bool TrueIfTimeHasComeAndScheduleNextCheck(float& nextTime, float factor) const;
    engine::Vec3 LocalPosition() const;
    bool IsDead() const { return unitIsDead; }
    // The two shapes of order the kinds give: follow an object, or walk to a point.
    void OrderToFollow(ObjectRef target, float stoppingDistance, const std::string& caller);
    void OrderToGoTo(engine::Vec3 point, float stoppingDistance, const std::string& caller);

private:
    bool unitIsDead = false;
    // The four tap handlers: the order for this unit and its group, and the marker's colour.
    void SendGroupToAttackThisEnemyBuilding(ObjectRef building, ObjectRef marker);
    void SendGroupBackToThisBase(ObjectRef base, ObjectRef marker);
    void SendGroupToAttackThisEnemyUnit(ObjectRef enemy, ObjectRef marker);
    void SendGroupToThisPoint(engine::Vec3 point, ObjectRef marker);
    // The movement component, found on first use.
    UnitMovement* Movement();
    engine::Sequence ChangeStateAfterDelaySequence(float delay);
    engine::Vec3 WaypointWithoutHomeBase(engine::Vec3 p) const;
};
