#pragma once
#include "Battle/Items/Units/Generic/FighterUnit.h"

class ClosestUnitsFinder;

// A spider guards the place where it was created: it roams around it, attacks whoever comes nearer to
// it than itself and gives up on anyone who leaves its ground. It has no home, and rich loot.
class SpiderPatrolling : public FighterUnit {
public:
    static constexpr float groundRadius = 20.f;

    engine::Ref<ClosestUnitsFinder> closestUnitFinder;
    engine::Vec3 coordinateOfPatrollingPoint;

    void InitiateWhenDataIsFilled() override;
    void FindAndAssignClosestHomeBase() override {}
    void FindWaypointAndSetWaypointInstruction() override;
    void SearchForTargetBuildingOrUnit() override { SearchForEnemyNearSpiderHome(); }
    void CheckIfShouldContinueChasingTarget() override;
    void DoThisWhenHealthIsZero() override;
    void CreatePickableResourcesIfThisIsEnemyUnit() override;

    // --- added by spiders ------------------------------------------------------------------------------
    virtual void SearchForEnemyNearSpiderHome();
    virtual ObjectRef GetEnemyUnitNearSpiderStartingPoint();
};
