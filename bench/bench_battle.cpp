// Costs that grow with the battle: a frame with 2,000 live units moving on the field, many state
// changes in one frame, the battle state's unit queries and the building-distance check.
//
// The units are the generic unit core with its movement; they roam between random waypoints and each
// keeps a delayed re-evaluation pending, as units waiting for their next decision do.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Units/Generic/MovementInstructions.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/AntMovement.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/TruckMovement.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/WheeledMovement.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Data/UnitStaticData.h"
#include "SceneLayout.h"
#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
constexpr int kUnits = 2000;
constexpr float kDt = 1.f / 60.f;

// Walks from one random waypoint to the next for ever.
class Roamer : public Unit {
public:
    void SwitchStateWhenStarting() override {
        SetUnitStateToThis(UnitState::MOVEMENT_TEST, "bench");
        GoSomewhere();
    }
    void SwitchStateWhenMovementTest() override { GoSomewhere(); }

private:
    void GoSomewhere() {
        const engine::Vec3 to{engine::Random::Range(-50.f, 50.f), engine::Random::Range(-50.f, 50.f), 0};
        SetNewMovementInstructios(std::make_shared<MovementInstructions>(to, nullptr, 0.5f), "bench");
    }
};

struct Battle {
    std::vector<Roamer*> units;
    std::vector<engine::GameObject*> bases;
};

void Reset() {
    engine::Log::SetEcho(false);
    engine::World::Clear();
    engine::Time::Reset();
    engine::World::SetRenderingEnabled(false);
}

// A battle with `units` roamers spread over the three factions and eight bases standing in the grid
// (in the field's corners and along its middle, so most cells are far from them).
Battle MakeBattle(int units) {
    Reset();
    engine::Random::InitState(7);
    BattleData::InitiateAndNullifyData();
    BattleData::battleIsActive = true;
    BattleData::numberOfColumns = BattleData::numberOfRows = 112;
    BattleData::humanPlayerFaction = Faction::ANT;
    BattleData::enemyAIFaction = Faction::ROBOT;

    Battle b;
    const int anchors[8][2] = {{4, 4},   {4, 106}, {106, 4}, {106, 106},
                               {56, 20}, {56, 90}, {20, 56}, {90, 56}};
    for (const auto& a : anchors) {
        auto* g = engine::GameObject::Create("base");
        g->AddComponent<Building>();
        for (int dc = 0; dc < 2; ++dc)
            for (int dr = 0; dr < 2; ++dr) BattleData::TryToAddItemToItemArray(g, a[0] + dc, a[1] + dr);
        b.bases.push_back(g);
    }

    const UnitType kinds[3][3] = {{UnitType::ANT_LOADER, UnitType::ANT_WATER, UnitType::ANT_FIGHTER},
                                  {UnitType::ROBOT_LOADER, UnitType::ROBOT_MINER, UnitType::ROBOT_ATTACKER},
                                  {UnitType::BUG_SMALL, UnitType::BUG_MEDIUM, UnitType::BUG_LARGE}};
    for (int i = 0; i < units; ++i) {
        const int f = i % 3;
        auto* g = engine::GameObject::Create("unit");
        Roamer* u = g->AddComponent<Roamer>();
        if (f == 0) g->AddComponent<AntMovement>();
        if (f == 1) g->AddComponent<WheeledMovement>();
        if (f == 2) g->AddComponent<TruckMovement>();
        UnitData& d = *u->unitData;
        d.faction = static_cast<Faction>(f);
        d.unitType = kinds[f][(i / 3) % 3];
        d.unitPurpose = UnitStaticData::GetUnitPurposeForThisUnitType(d.unitType);
        d.currentHealth = d.maxHealth = 100;
        d.maxTimeOfExistanceInSeconds = 999999;
        d.SetCurrentLocalPos({engine::Random::Range(-50.f, 50.f), engine::Random::Range(-50.f, 50.f), 0});
        u->homeBase = b.bases[static_cast<std::size_t>(i) % b.bases.size()];
        u->InitiateWhenDataIsFilled();
        u->ChangeStateAfterDelay(1e6f);  // a decision pending, far in the future
        b.units.push_back(u);
    }
    engine::World::Step(kDt);  // Start once
    return b;
}

// One frame of the whole battle; the per-unit figure is the frame time divided by the units.
void BM_BattleFrameWith2000Units(benchmark::State& state) {
    Battle b = MakeBattle(kUnits);
    for (auto _ : state) engine::World::Step(kDt);
    state.SetItemsProcessed(state.iterations() * kUnits);
    state.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kUnits,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Reset();
}
BENCHMARK(BM_BattleFrameWith2000Units)->Unit(benchmark::kMillisecond);

// n of the 2,000 units change state in one frame (each change cancels the unit's pending decision
// and arms a new one), then the frame's sequence pass frees what was cancelled.
void BM_StateChangesInOneFrame(benchmark::State& state) {
    Battle b = MakeBattle(kUnits);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Roamer* u = b.units[static_cast<std::size_t>(i)];
            u->SetUnitStateToThis(UnitState::MOVEMENT_TEST, "bench");
            u->ChangeStateAfterDelay(1e6f);
        }
        engine::World::RunSequences();
    }
    state.SetItemsProcessed(state.iterations() * n);
    Reset();
}
BENCHMARK(BM_StateChangesInOneFrame)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One unit changing state many times in one frame (a chain of decisions).
void BM_RepeatedStateChangesOfOneUnit(benchmark::State& state) {
    Battle b = MakeBattle(kUnits);
    const int n = static_cast<int>(state.range(0));
    Roamer* u = b.units.front();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            u->SetUnitStateToThis(UnitState::MOVEMENT_TEST, "bench");
            u->ChangeStateAfterDelay(1e6f);
        }
        engine::World::RunSequences();
    }
    state.SetItemsProcessed(state.iterations() * n);
    Reset();
}
BENCHMARK(BM_RepeatedStateChangesOfOneUnit)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

// Resolving every unit's handle once.
void BM_RefGet2000(benchmark::State& state) {
    Battle b = MakeBattle(kUnits);
    std::vector<engine::Ref<Roamer>> refs(b.units.begin(), b.units.end());
    for (auto _ : state) {
        int live = 0;
        for (const auto& r : refs) live += r.get() != nullptr;
        benchmark::DoNotOptimize(live);
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
    Reset();
}
BENCHMARK(BM_RefGet2000)->Unit(benchmark::kMicrosecond);

// The unit queries of the battle state, each over the 2,000 units.
void BM_QueryUnitsOfAllFactions(benchmark::State& state) {
    Battle b = MakeBattle(kUnits);
    for (auto _ : state) benchmark::DoNotOptimize(BattleData::GetListOfUnitsOfAllFactions().size());
    Reset();
}
BENCHMARK(BM_QueryUnitsOfAllFactions)->Unit(benchmark::kMicrosecond);

void BM_QueryEnemyFightersOfAFaction(benchmark::State& state) {
    Battle b = MakeBattle(kUnits);
    for (auto _ : state)
        benchmark::DoNotOptimize(BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(
                                     UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT, false)
                                     .size());
    Reset();
}
BENCHMARK(BM_QueryEnemyFightersOfAFaction)->Unit(benchmark::kMicrosecond);

void BM_QueryOwnUnitsOfAPurpose(benchmark::State& state) {
    Battle b = MakeBattle(kUnits);
    for (auto _ : state)
        benchmark::DoNotOptimize(BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(
                                     UnitPurpose::ENERGY_COLLECTOR, Faction::ROBOT, true)
                                     .size());
    Reset();
}
BENCHMARK(BM_QueryOwnUnitsOfAPurpose)->Unit(benchmark::kMicrosecond);

void BM_QueryUnitsOfATypeAndBase(benchmark::State& state) {
    Battle b = MakeBattle(kUnits);
    const BattleData::ObjectRef base(b.bases[0]);
    for (auto _ : state)
        benchmark::DoNotOptimize(BattleData::GetListOfAllUnitsOfThisTypeAndFactionAndBase(
                                     base, UnitType::ANT_FIGHTER, Faction::ANT)
                                     .size());
    Reset();
}
BENCHMARK(BM_QueryUnitsOfATypeAndBase)->Unit(benchmark::kMicrosecond);

// A cell far from every building, so the answer is false: the whole search runs.
void BM_CloseToABuilding(benchmark::State& state) {
    Battle b = MakeBattle(0);
    const float distance = static_cast<float>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(BattleData::ThisCoordinateIsCloseToABuilding(36, 36, distance));
    Reset();
}
BENCHMARK(BM_CloseToABuilding)->Arg(3)->Arg(12)->Unit(benchmark::kMicrosecond);
}  // namespace

// --- a real battle: level 0 with its bases, and units of the real kinds spread over the field ------
namespace {
void ResetForARealBattle() {
    Reset();
    SingletonResets::ResetAllForTests();
    BattleData::state = {};
    engine::Templates::Clear();
}

void MakeLevel(int levelID) {
    scene::RegisterTemplates();
    scene::BuildBattleScene();
    if (GameDataValues* v = GameData::LoadedValues()) v->tutorialWasNotShownBefore = false;
    BattleLevelCreator::Instance()->CreateLevel(levelID, Faction::ANT, Difficulty::MEDIUM);
}

// Level 0 with `units` alive in all: the starting ones plus fighters, collectors and bugs of the three
// sides at random places over the field.
void BM_LevelZeroFrame(benchmark::State& state) {
    ResetForARealBattle();
    engine::Log::SetEcho(false);
    engine::Random::InitState(3);
    MakeLevel(0);
    const int units = static_cast<int>(state.range(0));
    const UnitType kinds[3][3] = {
        {UnitType::ANT_DEFENDER, UnitType::ANT_ATTACKER, UnitType::ANT_LOADER},
        {UnitType::ROBOT_DEFENDER, UnitType::ROBOT_ATTACKER, UnitType::ROBOT_LOADER},
        {UnitType::BUG_SMALL, UnitType::BUG_MEDIUM, UnitType::BUG_LARGE}};
    auto alive = [] {
        return BattleData::listOfAnts.size() + BattleData::listOfRobots.size() +
               BattleData::listOfBugs.size();
    };
    for (int i = 0; alive() < static_cast<std::size_t>(units); ++i) {
        const int f = i % 3;
        UnitCreator::CreateUnitOfThisTypeAtThisPosition(
            static_cast<Faction>(f), kinds[f][(i / 3) % 3],
            {engine::Random::Range(-52.f, 52.f), engine::Random::Range(-52.f, 52.f), 0});
    }
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 60; ++i) engine::World::Step(kDt);  // past the first decisions
        // Top up what the first fights took.
        for (int i = 0; alive() < static_cast<std::size_t>(units); ++i) {
            const int f = i % 3;
            UnitCreator::CreateUnitOfThisTypeAtThisPosition(
                static_cast<Faction>(f), kinds[f][(i / 3) % 3],
                {engine::Random::Range(-52.f, 52.f), engine::Random::Range(-52.f, 52.f), 0});
        }
    }
    for (auto _ : state) engine::World::Step(kDt);
    const double n = static_cast<double>(alive());
    state.counters["units"] = n;
    state.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ResetForARealBattle();
}
BENCHMARK(BM_LevelZeroFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_CreateLevel(benchmark::State& state) {
    ResetForARealBattle();
    engine::Log::SetEcho(false);
    scene::RegisterTemplates();
    scene::BuildBattleScene();
    if (GameDataValues* v = GameData::LoadedValues()) v->tutorialWasNotShownBefore = false;
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BattleLevelCreator::Instance()->CreateLevel(level, Faction::ANT, Difficulty::MEDIUM);
        engine::World::FlushDestroyed();
    }
    ResetForARealBattle();
}
BENCHMARK(BM_CreateLevel)->Arg(0)->Arg(21)->Unit(benchmark::kMillisecond);
}  // namespace
