/*
 * Plays level 0 with the real scene and level creator for ten simulated minutes and judges the
 * opponent by its totals at the end. Baselines of units, production and ore are read right after
 * the level is created. The loop then refills the human bases, updates BattleData and steps the
 * world frame by frame, sampling the production queues once a second. The final checks compare the
 * end state with those baselines, and a printed summary gives the numbers behind a failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "Battle/AI/EnemyPlayerAI.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Ants/AntLoader1.h"
#include "Battle/Items/Units/Ants/AntLoader2.h"
#include "Battle/Items/Units/Ants/AntWater1.h"
#include "Battle/Items/Units/Ants/AntWater2.h"
#include "Battle/Items/Units/Ants/AttackerAnt1.h"
#include "Battle/Items/Units/Ants/AttackerAnt2.h"
#include "Battle/Items/Units/Ants/DefenderAnt1.h"
#include "Battle/Items/Units/Ants/DefenderAnt2.h"
#include "Battle/Items/Units/Ants/RepairAnt1.h"
#include "Battle/Items/Units/Ants/RepairAnt2.h"
#include "Battle/Items/Units/Bugs/BugMedium.h"
#include "Battle/Items/Units/Bugs/SpiderPatrolling.h"
#include "Battle/Items/Units/Generic/ClosestUnitsFinder.h"
#include "Battle/Items/Units/Generic/EnergyCollector.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/AntMovement.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/TruckMovement.h"
#include "Battle/Items/Units/Robots/AttackerRobot1.h"
#include "Battle/Items/Units/Robots/AttackerRobot2.h"
#include "Battle/Items/Units/Robots/DefenderRobot1.h"
#include "Battle/Items/Units/Robots/DefenderRobot2.h"
#include "Battle/Items/Units/Robots/LoaderRobot1.h"
#include "Battle/Items/Units/Robots/LoaderRobot2.h"
#include "Battle/Items/Units/Robots/MinerRobot1.h"
#include "Battle/Items/Units/Robots/MinerRobot2.h"
#include "Battle/Items/Units/Robots/PatrollingRobot1.h"
#include "Battle/Items/Units/Robots/PatrollingRobot2.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/core/Templates.h"

namespace {

using Builder = std::function<void(engine::GameObject*)>;

template <class Kind, class Movement = AntMovement>
Builder Kind_() {
    return [](engine::GameObject* g) {
        g->AddComponent<Kind>();
        g->AddComponent<Movement>();
    };
}

// Adds nothing to WorldFixture; it only gives this suite a name of its own.
class EnemyLevelRunTest : public WorldFixture {};

int UnitsOfPurpose(Faction f, UnitPurpose p) {
    return static_cast<int>(BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(p, f, true).size());
}

}  // namespace

// Ten minutes of level 0 on the battle clock, the human idle behind walls that never fall: the opponent's
// side must produce from its queues, keep its accounts through its own purchases, and no step may log an
// error.
TEST_F(EnemyLevelRunTest, LevelZeroOpponentProducesAndGrowsForTenMinutes) {
    // Seeding comes before the scene and level are built, so that draws from engine::Random there
    // and in the battle repeat from run to run.
    engine::Random::InitState(1);
    scene::RegisterTemplates();
    scene::BuildBattleScene();
    // Nobody plays the human's side here: the hints that wait for the player's OK were seen before.
    if (GameDataValues* v = GameData::LoadedValues()) {
        v->tutorialWasNotShownBefore = false;
        if (v->generalBoolArray.size() > 2) v->generalBoolArray[2] = true;
        v->shouldTeachPlayerThatHeCanControlUnitsManually = false;
        v->shouldTeachPlayerThatHeCanTapBaseToSendUnits = false;
        v->playerHasTappedBaseToSendUnitsAtLeasOneTime = true;
    }
    // Capturing starts once the scene is built, so the error check at the end covers level
    // creation and the battle.
    engine::Log::Capture log;
    BattleLevelCreator::Instance()->CreateLevel(0, Faction::ANT, Difficulty::MEDIUM);
    const Faction enemy = BattleData::enemyAIFaction;
    // ASSERT rather than EXPECT: the figures below are read for this faction and mean little if
    // the computer plays another side.
    ASSERT_EQ(enemy, Faction::ROBOT);
    EnemyPlayerAI* ai = EnemyPlayerAI::Instance();
    ASSERT_TRUE(ai->enemyAIIsInitiated);
    const int startUnits = static_cast<int>(BattleData::GetListOfUnitsOfThisFaction(enemy).size());
    // A copy, not a reference: the live map goes on counting during the loop, and madeOf subtracts
    // these starting values from it.
    const std::map<UnitPurpose, int> madeAtStart = BattleData::totalProducedEnemyUnitsByPurpose;
    const int startOre = BattleData::GetSumOfResourceSinceBattleStart(ResourceType::ORE, enemy);

    int mostQueued = 0;
    // 600 seconds at 60 steps a second, so 36000 steps of 1/60 s each.
    const int frames = 600 * 60;
    // Health is refilled before each step, so damage cannot add up over frames; a base would have
    // to lose its full health within one step to fall.
    for (int i = 0; i < frames; ++i) {
        // The human holds out: a lost last base would end the battle before the ten minutes.
        for (const auto& b : BattleData::GetListOfBuildingsWithThisTypeAndFaction(
                 BuildingType::BASE, BattleData::humanPlayerFaction))
            if (auto* base = b.get()->GetComponent<BaseScript>())
                base->baseData->currentHealth = base->baseData->maxHealth;
        BattleData::UpdateCalledFromTopPanel();
        engine::World::Step(1.f / 60.f);
        // One sample per 60 steps. The peak is kept because the queues empty as units are made,
        // and could be empty at the moment the loop ends.
        if (i % 60 == 0) {
            int queued = 0;
            for (const auto& b :
                 BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, enemy))
                if (auto* base = b.get()->GetComponent<BaseScript>())
                    queued += static_cast<int>(
                        base->baseData->listOfButtonPositionsThatAreQueuedForProduction.size());
            mostQueued = std::max(mostQueued, queued);
        }
    }

    std::string errors;
    // Only lines that begin with ERROR count, so warnings pass. They are joined into one string so
    // that a failure shows them all.
    for (const auto& line : log.Lines())
        if (line.rfind("ERROR", 0) == 0) errors += line + "\n";
    EXPECT_EQ(errors, "");
    // One second short of 600, which leaves room for rounding when many small float steps are
    // added up.
    EXPECT_GE(BattleData::timeSinceRoundStart, 599.f);
    const auto& made = BattleData::totalProducedEnemyUnitsByPurpose;
    // A purpose missing from either map counts as 0, since at() would throw on it. With 3 made at
    // the start and 10 at the end the result is 7.
    auto madeOf = [&](UnitPurpose p) {
        return (made.count(p) ? made.at(p) : 0) - (madeAtStart.count(p) ? madeAtStart.at(p) : 0);
    };
    const int alive = static_cast<int>(BattleData::GetListOfUnitsOfThisFaction(enemy).size());
    int upgrades = 0;
    for (int p = 0; p < 3; ++p)
        upgrades += BattleData::GetUnitPurposeLevel(static_cast<UnitPurpose>(p), enemy);
    int baseUpgrades = 0;
    for (const auto& b : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, enemy))
        for (int level : b.get()->GetComponent<BaseScript>()->baseData->levelOfBaseUpgradesArray)
            baseUpgrades += level;
    std::printf(
        "opponent after 600 s: produced collectors %d, second %d, fighters %d, other %d; alive %d (from %d; "
        "collectors %d, second %d, fighters %d); most queued %d; purpose levels %d, base levels %d; "
        "energy %d, ore %d\n",
        madeOf(UnitPurpose::ENERGY_COLLECTOR), madeOf(UnitPurpose::SECOND_RESOURCE_COLLECTOR),
        madeOf(UnitPurpose::ATTACK_AND_DEFENCE), madeOf(UnitPurpose::OTHER), alive, startUnits,
        UnitsOfPurpose(enemy, UnitPurpose::ENERGY_COLLECTOR),
        UnitsOfPurpose(enemy, UnitPurpose::SECOND_RESOURCE_COLLECTOR),
        UnitsOfPurpose(enemy, UnitPurpose::ATTACK_AND_DEFENCE), mostQueued, upgrades, baseUpgrades,
        BattleData::GetResourceValue(ResourceType::ENERGY, enemy),
        BattleData::GetResourceValue(ResourceType::ORE, enemy));
    // Stricter than having produced: new units must outnumber the ones lost during the battle.
    EXPECT_GT(alive, startUnits);
    EXPECT_GT(madeOf(UnitPurpose::ENERGY_COLLECTOR), 0);
    EXPECT_GT(madeOf(UnitPurpose::ATTACK_AND_DEFENCE), 0);
    EXPECT_GT(mostQueued, 0);
    // Its upgrades are paid from what its own miners and the cheating brought in.
    EXPECT_GT(upgrades, 0);
    // The running sum is compared rather than the balance, because upgrades lower the balance.
    EXPECT_GT(BattleData::GetSumOfResourceSinceBattleStart(ResourceType::ORE, enemy), startOre);
}
