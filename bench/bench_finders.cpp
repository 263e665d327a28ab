// Cost of the proximity finders: the once-a-second refresh of a base's unit finder over the whole unit
// list, the per-frame check between refreshes, and the resource finder's one full-field scan and its
// answers.
#include <benchmark/benchmark.h>

#include <memory>

#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/ClosestResourcesFinder.h"
#include "Battle/Items/Units/Generic/ClosestUnitsFinder.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/BattleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
// The world goes first, then the battle data is set up again. The flag and the two factions are
// assigned after InitiateAndNullifyData so that nothing it writes can replace them. The fixed seed
// makes the scattered positions the same from run to run.
void Reset() {
    engine::Log::SetEcho(false);
    engine::World::Clear();
    engine::Time::Reset();
    engine::World::SetRenderingEnabled(false);
    engine::Random::InitState(7);
    BattleData::InitiateAndNullifyData();
    BattleData::battleIsActive = true;
    BattleData::humanPlayerFaction = Faction::ANT;
    BattleData::enemyAIFaction = Faction::ROBOT;
}

// n units of the three factions scattered over the field, registered as the battle registers them.
void ScatterUnits(int n) {
    // Indexed by i % 3, the same number that is cast to the faction, so a unit's type and its side
    // always go together.
    const UnitType types[] = {UnitType::ANT_DEFENDER, UnitType::ROBOT_LOADER, UnitType::BUG_SMALL};
    for (int i = 0; i < n; ++i) {
        auto* g = engine::GameObject::Create("unit");
        Unit* u = g->AddComponent<Unit>();
        const auto f = static_cast<Faction>(i % 3);
        u->unitData->faction = f;
        u->unitData->unitType = types[i % 3];
        // Only index 1 collects energy: of 400 units, 133 are collectors and 267 are fighters.
        u->unitData->unitPurpose =
            i % 3 == 1 ? UnitPurpose::ENERGY_COLLECTOR : UnitPurpose::ATTACK_AND_DEFENCE;
        u->unitData->isCurrentlyVisibleByPlayer = true;
        g->transform().SetLocalPosition(
            {engine::Random::Range(-56.f, 56.f), engine::Random::Range(-56.f, 56.f), 0});
        // Registration comes last, when faction, type, purpose and position are already filled in.
        BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(g, f);
    }
}

void BM_UnitFinderRefresh(benchmark::State& state) {
    Reset();
    ScatterUnits(static_cast<int>(state.range(0)));
    auto* finder = engine::GameObject::Create("base")->AddComponent<ClosestUnitsFinder>();
    finder->Initiate({0, 0, 0});
    for (auto _ : state) {
        // Both steps are called directly instead of through Update(), so each iteration pays for a
        // full refresh whatever the battle clock says. The dictionary is brought up to date before
        // the lists of close enemies are worked out.
        finder->UpdateUnitDictionary();
        finder->CalculateListOfCloseEnemyFighterAndCivilianUnits();
        benchmark::DoNotOptimize(finder->arrayOfListsOfEnemyFighterUnitsThatAreClose.data());
    }
    // Items are units, so an iteration over 400 units counts as 400 and the rates for both sizes
    // can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Reset();
}
BENCHMARK(BM_UnitFinderRefresh)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// Twenty bases over 60 frames: what a second of battle costs them, refreshes included.
void BM_TwentyUnitFindersForOneSecondOfFrames(benchmark::State& state) {
    Reset();
    ScatterUnits(400);
    // Plain pointers to components created in the world; they are not used again once Reset has
    // cleared it.
    std::vector<ClosestUnitsFinder*> finders;
    for (int i = 0; i < 20; ++i) {
        finders.push_back(engine::GameObject::Create("base")->AddComponent<ClosestUnitsFinder>());
        finders.back()->Initiate({engine::Random::Range(-50.f, 50.f), engine::Random::Range(-50.f, 50.f), 0});
    }
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            // No world step runs here, so the battle clock is moved by hand: 60 frames of 1/60 s
            // make one second per iteration. It keeps growing from one iteration to the next.
            BattleData::timeSinceRoundStart += 1.f / 60.f;
            for (ClosestUnitsFinder* f : finders) f->Update();
        }
    }
    Reset();
}
BENCHMARK(BM_TwentyUnitFindersForOneSecondOfFrames)->Unit(benchmark::kMicrosecond);

void MakeField() {
    auto* field = engine::GameObject::Create("FieldResources")->AddComponent<FieldResources>();
    field->fieldResourcesData = std::make_shared<FieldResourcesData>();
    auto& d = *field->fieldResourcesData;
    // The test holds exactly where c and r leave the same remainder by 5, which makes diagonal
    // stripes over 2510 of the 12544 cells, about a fifth. Cell (2, 7) passes, as 14 + 91 = 105.
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r)
            if ((c * 7 + r * 13) % 5 == 0) {
                // Gives the enum values 1 to 3 and never 0. Cell (2, 7) has the sum 9, so it gets
                // type 1 and, below, the value 1.
                d.resourceTypeArray(c, r) = static_cast<ResourceType>(1 + (c + r) % 3);
                d.resourceValue(c, r) = (c + r) % 4;  // a quarter of them empty
                d.resourceIsVisibleToPlayer(c, r) = true;
            }
    BattleData::fieldResources = field;
}

void BM_ResourceFinderInitiation(benchmark::State& state) {
    Reset();
    MakeField();
    auto* finder = engine::GameObject::Create("base")->AddComponent<ClosestResourcesFinder>();
    for (auto _ : state) {
        // The same finder is initiated again and again, which keeps the creation of the object and
        // the field out of the timing.
        finder->Initiate();
        benchmark::DoNotOptimize(finder->arrayOfSortedResourceDictionaries.data());
    }
    Reset();
}
BENCHMARK(BM_ResourceFinderInitiation)->Unit(benchmark::kMicrosecond);

void BM_ResourceFinderAnswer(benchmark::State& state) {
    Reset();
    MakeField();
    auto* finder = engine::GameObject::Create("base")->AddComponent<ClosestResourcesFinder>();
    // The scan is done once before the loop, so only the lookup is timed.
    finder->Initiate();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            finder->GetClosestResourceFromListOfResources({ResourceType::WATER, ResourceType::ENERGY}, true));
    Reset();
}
BENCHMARK(BM_ResourceFinderAnswer);
}  // namespace
