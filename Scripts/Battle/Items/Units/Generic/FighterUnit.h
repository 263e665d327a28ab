#pragma once
#include "Battle/Items/Units/Generic/Unit.h"

class ClosestUnitsFinder;

// The shared state machine of every unit of purpose ATTACK_AND_DEFENCE: patrol around home, look
// now and then for a target building or for enemies near the target building or near home, chase and
// strike units, walk to and strike buildings, and fall back to patrolling when a target is gone or has
// run too far. The kinds change where they patrol, whom they pick and how hard they hit.
class FighterUnit : public Unit {
public:
    static constexpr float strikeDistanceToUnit = 1.6f;      // strikes only nearer than this
    static constexpr float strikeDistanceToBuilding = 2.5f;  // the same for buildings
    static constexpr float collectorChaseRadiusFromHome = 20.f;

    // --- Unit overrides -------------------------------------------------------------------------------
    void Update() override;
    void CheckIfTargetStillExists() override;
    void SwitchStateWhenStarting() override;
    void SwitchStateWhenMovingToPatrollingWaypoint() override;
    void SwitchStateWhenWaitingAtPatrollingWaypoint() override;
    void DoThisIfFailedToFindHomeBaseBecauseThereIsNoBase() override;
    bool TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef itemThatTriedToDealDamage,
                                            engine::Vec2 impactForce1, float freezingPercent) override;
    void SwitchStateWhenMovingToTargetUnit() override;
    void SwitchStateWhenAttackingEnemyUnit() override;
    void SwitchStateWhenMovingToTargetEnemyBuilding() override;
    void SwitchStateWhenAttackingEnemyBuilding() override;

    // --- virtual operations added by fighters, in slot order ------------------------------------------
    virtual void CheckIfShouldContinueChasingTarget();
    virtual void SearchForTargetBuildingOrUnitIfTimer();
    virtual void SearchForTargetBuildingOrUnit();
    virtual void SwitchStateIfThereIsATargetBuilding();
    virtual void SearchForFighterEnemyUnitNearThisBase(ObjectRef base1);
    virtual ObjectRef GetFighterEnemyUnitNearThisBase(ObjectRef base1);
    virtual void SearchForCivilianEnemyUnitNearThisBase(ObjectRef base1);
    virtual ObjectRef GetCivilianEnemyUnitNearThisBase(ObjectRef base1);
    virtual void FindWaypointAndSetWaypointInstruction();

    // --- other operations -----------------------------------------------------------------------------
    void CheckIfTargetBuildingExistsIfTimer();
    void CheckIfTargetUnitExistsIfTimer();
    void AssignClosestPlayerBuildingAsTargetBuilding();

    bool IsPatrolling() const;
    // The unit finder of a base; none for anything that is not a base.
    static ClosestUnitsFinder* UnitFinderOfThisBase(ObjectRef base1);
    // attack x 1.5 truncated, but always at least one more than attack.
    static int OneAndAHalfTimes(int attack);
    // maxHealth as the level tables give it (four times with a promotion).
    int TableHealthAtCurrentLevel() const;
    // maxHealth becomes the value, current health moving by the same change.
    void SetMaxHealthKeepingTheDamage(int newMaxHealth);
    float PlaneDistanceTo(ObjectRef other) const;

protected:
    void ChaseThisUnit(const std::string& caller);
};
