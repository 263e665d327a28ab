/*
 * Ties a fighter to the spot where it was created. Setting up stores that start point and gives
 * the same point to a finder component, so enemies are measured from the home and not from the
 * spider. The search takes a target from the finder and starts the chase; the chase check drops a
 * target that has left the ground and starts the states over. Death keeps the shared fighter
 * handling and adds a sound, and the loot is a random scatter of pickups.
 */
#include "Battle/Items/Units/Bugs/SpiderPatrolling.h"

#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/Items/Units/Generic/ClosestUnitsFinder.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Random.h"

void SpiderPatrolling::InitiateWhenDataIsFilled() {
    FighterUnit::InitiateWhenDataIsFilled();
    // Without data there is no start point to read, and a dead spider needs no finder.
    if (!unitData || IsDead()) return;
    coordinateOfPatrollingPoint = unitData->GetStartingLocalPosVector3();
    // An existing finder is reused, so a second set-up does not stack components; Initiate then
    // empties its lists and gives it the point again.
    ClosestUnitsFinder* finder = gameObject()->GetComponent<ClosestUnitsFinder>();
    if (!finder) finder = gameObject()->AddComponent<ClosestUnitsFinder>();
    closestUnitFinder = finder;
    finder->Initiate(coordinateOfPatrollingPoint);
}

void SpiderPatrolling::FindWaypointAndSetWaypointInstruction() {
    OrderToGoTo(FindPatrollingWaypointDependingOnStartingLocalPos(), 0.3f,
                "FindWaypointAndSetWaypointInstruction");
    SetUnitStateToThis(UnitState::MOVING_TO_PATROLLING_WAYPOINT, "FindWaypointAndSetWaypointInstruction");
}

void SpiderPatrolling::SearchForEnemyNearSpiderHome() {
    // A target that still exists is kept, so the finder is asked only when the spider has none.
    if (!targetEnemyUnit.get()) targetEnemyUnit = GetEnemyUnitNearSpiderStartingPoint();
    if (targetEnemyUnit.get()) ChaseThisUnit("SearchForEnemyNearSpiderHome");
}

// Fighters go before civilians, and within both the units hostile to the AI faction go before
// those hostile to the human one. All four questions are asked before the loop starts, and the
// first answer that still exists is taken. Without a finder the result is empty.
Item::ObjectRef SpiderPatrolling::GetEnemyUnitNearSpiderStartingPoint() {
    ClosestUnitsFinder* finder = closestUnitFinder.get();
    if (!finder) return {};
    const Faction ai = BattleData::enemyAIFaction, human = BattleData::humanPlayerFaction;
    for (ObjectRef found :
         {finder->GetMilitaryUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(ai),
          finder->GetMilitaryUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(human),
          finder->GetCivilianUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(ai),
          finder->GetCivilianUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(human)})
        if (found.get()) return found;
    return {};
}

void SpiderPatrolling::CheckIfShouldContinueChasingTarget() {
    if (!TrueIfTimeHasComeAndScheduleNextCheck(timeToCheckIfTargetResourceCollectorUnitIsCloseToBase, 1))
        return;
    engine::GameObject* target = targetEnemyUnit.get();
    if (!target) return;
    const engine::Vec3 p = target->transform().localPosition();
    // Measured from the home to the target, wherever the spider itself is: a target at exactly 20
    // is still chased, one at 20.5 is let go.
    if (HelperMethods::GetDistanceBetweenTwoVector3(p, coordinateOfPatrollingPoint) <= groundRadius) return;
    // Cleared before the restart, because the search keeps a target that still exists and would
    // resume the same chase.
    targetEnemyUnit = nullptr;
    SetNewMovementInstructios(nullptr, "CheckIfShouldContinueChasingTarget");
    SetUnitStateToThis(UnitState::STARTING, "CheckIfShouldContinueChasingTarget");
    SwitchStateBasedOnCurrentState();
}

void SpiderPatrolling::DoThisWhenHealthIsZero() {
    // Keeps the sound and the shared death handling from running twice.
    if (IsDead()) return;
    // Not a bug of the waves: only the sound, no wave bookkeeping.
    if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->BugDeath) s->BugDeath->PlayAttachedSound(1, 1);
    FighterUnit::DoThisWhenHealthIsZero();
}

void SpiderPatrolling::CreatePickableResourcesIfThisIsEnemyUnit() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Vec3 p = LocalPosition();
    // The second kind of loot depends on the human's faction: ore for robots, water for the
    // others.
    const ResourceType second =
        BattleData::humanPlayerFaction == Faction::ROBOT ? ResourceType::ORE : ResourceType::WATER;
    const int count = engine::Random::Range(9, 11);
    for (int i = 0; i < count; ++i) {
        ResourceType type = ResourceType::GEM;
        int value = engine::Random::Range(20, 40);
        // The two draws follow one another and the later one wins. Energy comes up in half of the
        // cases, the second kind in a quarter and gems in the remaining quarter; the value is
        // drawn again with the kind, so it fits the final one.
        if (engine::Random::value() < 0.5f) {
            type = second;
            value = engine::Random::Range(25, 40);
        }
        if (engine::Random::value() < 0.5f) {
            type = ResourceType::ENERGY;
            value = engine::Random::Range(30, 60);
        }
        // Without a catalogue or a prefab for the kind this pickup is skipped, and the loop goes
        // on with the next.
        const engine::Template* prefab = catalogue ? catalogue->GetPickableResourcePrefab(type) : nullptr;
        engine::GameObject* g = prefab ? engine::Templates::Instantiate(
                                             prefab, NamesHolder::Get(&NamesHolder::battleScreenMiscHolder))
                                       : nullptr;
        ManuallyPickableResource* pickable = g ? g->GetComponent<ManuallyPickableResource>() : nullptr;
        if (pickable) pickable->CreatePickableResourceWithThisValue(type, value, {p.x, p.y, -0.5f}, true);
    }
}
