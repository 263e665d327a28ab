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
#include "Data/BattleLinks.h"
#include "Data/PrefabsAndTextures.h"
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

// The unit templates with the kind classes the units of the game are made of. The battle scene does
// not register them yet, so this run brings its own.
void RegisterUnitTemplatesWithTheirKinds() {
    using F = Faction;
    using T = UnitType;
    const std::map<std::tuple<F, T, int>, Builder> kinds{
        {{F::ANT, T::ANT_LOADER, 0}, Kind_<EnergyCollector>()},
        {{F::ANT, T::ANT_LOADER, 1}, Kind_<AntLoader1>()},
        {{F::ANT, T::ANT_LOADER, 2}, Kind_<AntLoader2>()},
        {{F::ANT, T::ANT_WATER, 0}, Kind_<WaterUnit>()},
        {{F::ANT, T::ANT_WATER, 1}, Kind_<AntWater1>()},
        {{F::ANT, T::ANT_WATER, 2}, Kind_<AntWater2>()},
        {{F::ANT, T::ANT_REPAIR, 0}, Kind_<RepairUnit>()},
        {{F::ANT, T::ANT_REPAIR, 1}, Kind_<RepairAnt1>()},
        {{F::ANT, T::ANT_REPAIR, 2}, Kind_<RepairAnt2>()},
        {{F::ANT, T::ANT_DEFENDER, 0}, Kind_<DefenderAnt>()},
        {{F::ANT, T::ANT_DEFENDER, 1}, Kind_<DefenderAnt1>()},
        {{F::ANT, T::ANT_DEFENDER, 2}, Kind_<DefenderAnt2>()},
        {{F::ANT, T::ANT_ATTACKER, 0}, Kind_<AttackerAnt>()},
        {{F::ANT, T::ANT_ATTACKER, 1}, Kind_<AttackerAnt1>()},
        {{F::ANT, T::ANT_ATTACKER, 2}, Kind_<AttackerAnt2>()},
        {{F::ANT, T::ANT_TROOPER, 0}, Kind_<FighterAnt>()},
        {{F::ROBOT, T::ROBOT_LOADER, 0}, Kind_<EnergyCollector, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_LOADER, 1}, Kind_<LoaderRobot1, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_LOADER, 2}, Kind_<LoaderRobot2, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_MINER, 0}, Kind_<MinerUnit, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_MINER, 1}, Kind_<MinerRobot1, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_MINER, 2}, Kind_<MinerRobot2, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_DEFENDER, 0}, Kind_<DefenderRobot, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_DEFENDER, 1}, Kind_<DefenderRobot1, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_DEFENDER, 2}, Kind_<DefenderRobot2, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_ATTACKER, 0}, Kind_<AttackerRobot, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_ATTACKER, 1}, Kind_<AttackerRobot1, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_ATTACKER, 2}, Kind_<AttackerRobot2, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_PATROLLING, 0}, Kind_<PatrollingUnit, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_PATROLLING, 1}, Kind_<PatrollingRobot1, TruckMovement>()},
        {{F::ROBOT, T::ROBOT_PATROLLING, 2}, Kind_<PatrollingRobot2, TruckMovement>()},
        {{F::BUG, T::BUG_SMALL, 0}, Kind_<Bug>()},
        {{F::BUG, T::BUG_MEDIUM, 0}, Kind_<BugMedium>()},
        {{F::BUG, T::BUG_LARGE, 0}, Kind_<Bug>()},
        {{F::BUG, T::BUG_BOSS, 0}, Kind_<Bug>()},
        {{F::BUG, T::SPIDER, 0},
         [](engine::GameObject* g) {
             g->AddComponent<SpiderPatrolling>();
             g->AddComponent<AntMovement>();
             g->AddComponent<ClosestUnitsFinder>();
         }},
    };
    for (const auto& [key, build] : kinds) {
        const auto& [faction, type, mutation] = key;
        engine::Templates::Register(PrefabsAndTextures::Paths::UnitPrefab(faction, type, mutation),
                                    [build](engine::GameObject* parent) {
                                        auto* g = engine::GameObject::Create("unit", parent);
                                        build(g);
                                        return g;
                                    });
    }
}

class EnemyLevelRunTest : public WorldFixture {};

int UnitsOfPurpose(Faction f, UnitPurpose p) {
    return static_cast<int>(BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(p, f, true).size());
}

}  // namespace

// Ten minutes of level 0 on the battle clock, the human idle: the opponent's side must produce from its
// queues, keep its accounts through its own purchases, and no step may log an error.
TEST_F(EnemyLevelRunTest, LevelZeroOpponentProducesAndGrowsForTenMinutes) {
    engine::Random::InitState(1);
    scene::RegisterTemplates();
    RegisterUnitTemplatesWithTheirKinds();
    BattleLinks::createUnitOfThisTypeAttachedToThisBuilding = [](UnitType t, BaseScript* base, Faction f) {
        UnitCreator::CreateUnitOfThisTypeAttachedToThisBuilding(f, t, base->gameObject());
        const auto& units = BattleData::GetListOfUnitsOfThisFaction(f);
        return units.empty() ? nullptr : units.back().get();
    };
    scene::BuildBattleScene();
    engine::Log::Capture log;
    BattleLevelCreator::Instance()->CreateLevel(0, Faction::ANT, Difficulty::MEDIUM);
    const Faction enemy = BattleData::enemyAIFaction;
    ASSERT_EQ(enemy, Faction::ROBOT);
    EnemyPlayerAI* ai = EnemyPlayerAI::Instance();
    ASSERT_TRUE(ai->enemyAIIsInitiated);
    const int startUnits = static_cast<int>(BattleData::GetListOfUnitsOfThisFaction(enemy).size());
    const std::map<UnitPurpose, int> madeAtStart = BattleData::totalProducedEnemyUnitsByPurpose;
    const int startOre = BattleData::GetSumOfResourceSinceBattleStart(ResourceType::ORE, enemy);

    int mostQueued = 0;
    const int frames = 600 * 60;
    for (int i = 0; i < frames; ++i) {
        BattleData::UpdateCalledFromTopPanel();
        engine::World::Step(1.f / 60.f);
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
    for (const auto& line : log.Lines())
        if (line.rfind("ERROR", 0) == 0) errors += line + "\n";
    EXPECT_EQ(errors, "");
    EXPECT_GE(BattleData::timeSinceRoundStart, 599.f);
    const auto& made = BattleData::totalProducedEnemyUnitsByPurpose;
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
    EXPECT_GT(alive, startUnits);
    EXPECT_GT(madeOf(UnitPurpose::ENERGY_COLLECTOR), 0);
    EXPECT_GT(madeOf(UnitPurpose::ATTACK_AND_DEFENCE), 0);
    EXPECT_GT(mostQueued, 0);
    // Its upgrades are paid from what its own miners and the cheating brought in.
    EXPECT_GT(upgrades, 0);
    EXPECT_GT(BattleData::GetSumOfResourceSinceBattleStart(ResourceType::ORE, enemy), startOre);
}
