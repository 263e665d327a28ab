/*
 * Steers a fighter towards the human player's bases and settles what its death means for the
 * battle. The target building is kept between calls and chosen anew once it is gone. On death the
 * wave generator is told the bug's age, the unit leaves its faction's list, and the victory check
 * runs before the shared fighter handling.
 */
#include "Battle/Items/Units/Bugs/Bug.h"

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Data/BattleData.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// The marching state is set even when no base is left; the unit then heads for the field centre at
// its own height.
void Bug::SwitchStateIfThereIsATargetBuilding() {
    if (!targetEnemyBuilding.get()) {
        ObjectList bases = BattleData::GetListOfBuildingsWithThisTypeAndFaction(
            BuildingType::BASE, BattleData::humanPlayerFaction);
        targetEnemyBuilding = GetClosestItemObjectFromThisListIfArtifacts(bases);
    }
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_BUILDING, "SwitchStateIfThereIsATargetBuilding");
    if (targetEnemyBuilding.get())
        OrderToFollow(targetEnemyBuilding, 2.5f, "SwitchStateIfThereIsATargetBuilding");
    else
        OrderToGoTo({0, 0, LocalPosition().z}, 2.5f, "SwitchStateIfThereIsATargetBuilding");
}

void Bug::FindWaypointAndSetWaypointInstruction() {
    OrderToGoTo(FindPatrollingWaypointDependingOnStartingLocalPos(), 0.3f,
                "FindWaypointAndSetWaypointInstruction");
    SetUnitStateToThis(UnitState::MOVING_TO_PATROLLING_WAYPOINT, "FindWaypointAndSetWaypointInstruction");
}

void Bug::DoThisWhenHealthIsZero() {
    // A second call for the same bug must stop here, or its age would be recorded twice and the
    // sound played again.
    if (IsDead()) return;
    if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->BugDeath) s->BugDeath->PlayAttachedSound(1, 1);
    if (BugWaveGenerator* waves = BugWaveGenerator::Instance(); waves && unitData)
        waves->RecordAgeOfDeadBug(unitData->currentTimeOfExistanceInSeconds);
    // Off the list first, so that the victory check no longer counts this bug.
    if (unitData) BattleData::RemoveFromListOfUnitsOfThisFaction(gameObject(), unitData->faction);
    LevelCompleted::CheckIfTheBattleIsWon();
    FighterUnit::DoThisWhenHealthIsZero();
}

// A unit without data is treated as NULL_ and ends in the default case, so a small number still
// comes back, with a warning in the log.
int Bug::GetPickableGemsNumberForThisUnit() {
    // Both ends included.
    switch (unitData ? unitData->unitType : UnitType::NULL_) {
        case UnitType::BUG_SMALL:
            return engine::Random::Range(3, 10);
        case UnitType::BUG_MEDIUM:
            return engine::Random::Range(10, 30);
        case UnitType::BUG_LARGE:
            return engine::Random::Range(50, 150);
        case UnitType::BUG_BOSS:
            return engine::Random::Range(10, 28);
        default:
            engine::Log::Write("Warning! non-bug unit type");
            return engine::Random::Range(1, 9);
    }
}
