/*
 * Decides what the opponent builds and queues it. A base under attack takes the whole second's
 * production for fighters; otherwise the purpose with the greatest shortage goes to a randomly
 * chosen base. Shortage is the desired number, worked out from the battle clock and the player's
 * own units, against the number that exists. The existing numbers come from
 * BattleData::currentGameSituation, so that must be refreshed beforehand; without it they count as
 * zero.
 */
#include "Battle/AI/EnemyUnitProduction.h"

#include <cmath>

#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/AI/EnemyUnitSender.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Data/BattleData.h"
#include "Data/UnitStaticData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Log;

namespace {
constexpr UnitPurpose kPurposes[] = {UnitPurpose::ENERGY_COLLECTOR, UnitPurpose::SECOND_RESOURCE_COLLECTOR,
                                     UnitPurpose::ATTACK_AND_DEFENCE, UnitPurpose::OTHER};

// A purpose missing from the map counts as zero; find is used because operator[] would insert an
// entry and does not work on a const map.
int CountIn(const std::map<UnitPurpose, int32_t>& map, UnitPurpose purpose) {
    auto it = map.find(purpose);
    return it == map.end() ? 0 : it->second;
}

int EnemyUnitsOfPurpose(UnitPurpose purpose) {
    const auto& s = BattleData::currentGameSituation;
    return s ? CountIn(s->enemyAIExistingUnitsNumberByPurposeDictionary, purpose) : 0;
}

int HumanUnitsOfPurpose(UnitPurpose purpose) {
    const auto& s = BattleData::currentGameSituation;
    return s ? CountIn(s->humanExistingUnitsNumberByPurposeDictionary, purpose) : 0;
}

int Trunc(float v) {
    return static_cast<int>(std::trunc(v));
}
}  // namespace

void EnemyUnitProduction::ProduceUnitsDependingOnCurrentSituation() {
    BaseScript* attacked = FindAttackedBaseWithLowestHealth();
    // During the first 30 s an attack changes nothing and normal production goes on. After that
    // the return keeps the other bases from queueing in this second, which leaves the resources to
    // the attacked one.
    if (attacked && BattleData::timeSinceRoundStart > 30) {
        if (attacked->baseData->faction == BattleData::enemyAIFaction)
            ProduceUnitsOfThisPurposeInThisBase(attacked, UnitPurpose::ATTACK_AND_DEFENCE);
        return;
    }
    const UnitPurpose purpose = GetUnitPurposeThatIsNeededMost();
    if (BaseScript* base =
            EnemyUnitSender::GetRandomBaseOfThisFactionsAccountingForArtifacts({BattleData::enemyAIFaction}))
        ProduceUnitsOfThisPurposeInThisBase(base, purpose);
}

BaseScript* EnemyUnitProduction::FindAttackedBaseWithLowestHealth() {
    BaseScript* found = nullptr;
    for (const auto& ref : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE,
                                                                                BattleData::enemyAIFaction)) {
        engine::GameObject* g = ref.get();
        if (!g) {
            Log::Write("ERROR! base object is null");
            continue;
        }
        BaseScript* base = g->GetComponent<BaseScript>();
        if (!base || !base->baseData) {
            Log::Write("ERROR! base is null");
            continue;
        }
        if (base->baseData->timeSinceLastAttackOnThisItem >= 15) continue;
        // Compares health points, not the share of full health; on a tie the earlier base in the
        // list stays.
        if (!found || base->baseData->currentHealth < found->baseData->currentHealth) found = base;
    }
    return found;
}

// Works in three steps: a floor of five energy collectors, then a likely catch-up on collectors
// while the player is winning, then the highest ratio of desired to existing units.
UnitPurpose EnemyUnitProduction::GetUnitPurposeThatIsNeededMost() {
    const int collectors = EnemyUnitsOfPurpose(UnitPurpose::ENERGY_COLLECTOR);
    if (collectors < 5) return UnitPurpose::ENERGY_COLLECTOR;
    const auto& s = BattleData::currentGameSituation;
    // With 20 collectors desired the limit is 16, so at 15 owned about 70% of the calls stop here
    // and the rest go on to the ratios.
    if (s && s->whoIsWinning == WhoIsWinning::HUMAN_PLAYER_IS_WINNING &&
        static_cast<float>(GetDesiredNumberOfUnitsOfThisPurpose(UnitPurpose::ENERGY_COLLECTOR)) * 0.8f >
            static_cast<float>(collectors) &&
        engine::Random::value() < 0.7f)
        return UnitPurpose::ENERGY_COLLECTOR;
    UnitPurpose best = kPurposes[0];
    float bestRatio = -1;
    for (UnitPurpose p : kPurposes) {
        // Seven fighters desired with two owned give 3.5, which beats six collectors desired with
        // six owned, at 1. The lower bound of 1 prevents a division by zero when no unit of the
        // purpose exists.
        const float ratio = static_cast<float>(GetDesiredNumberOfUnitsOfThisPurpose(p)) /
                            static_cast<float>(std::max(1, EnemyUnitsOfPurpose(p)));
        // The strict comparison gives a tie to the earlier entry of kPurposes. OTHER has a desired
        // number of 0 and so a ratio of 0, which cannot beat the collectors' positive ratio.
        if (ratio > bestRatio) {
            bestRatio = ratio;
            best = p;
        }
    }
    return best;
}

int EnemyUnitProduction::GetDesiredNumberOfUnitsOfThisPurpose(UnitPurpose unitPurpose) {
    const float t = BattleData::timeSinceRoundStart;
    switch (unitPurpose) {
        case UnitPurpose::ENERGY_COLLECTOR: {
            // Half of the goal follows the clock and half the player's own collectors. At t = 100
            // the clock part is 1.5 * 10^0.7 = 7.5, cut to 7; against 9 collectors of the player
            // the result is 3.5 + 4.5 = 8.
            const int a = Trunc(1.5f * std::pow(t / 10.f, 0.7f));
            return std::max(1, Trunc(0.5f * static_cast<float>(a) +
                                     0.5f * static_cast<float>(HumanUnitsOfPurpose(unitPurpose))));
        }
        case UnitPurpose::SECOND_RESOURCE_COLLECTOR: {
            // Grows more slowly than the energy goal: at t = 250 it is 0.52 * 5 = 2.6, cut to 2,
            // and with 4 such units on the player's side the result is 3.
            const int a = Trunc(0.52f * std::sqrt(t / 10.f));
            return std::max(1, Trunc(0.5f * static_cast<float>(a) +
                                     0.5f * static_cast<float>(HumanUnitsOfPurpose(unitPurpose))));
        }
        case UnitPurpose::ATTACK_AND_DEFENCE:
            // Depends on the clock alone: 3 at the start and one more for each 25 s, so 7 at t =
            // 110.
            return std::max(1, Trunc(0.04f * t + 3));
        case UnitPurpose::OTHER:
            return 0;
    }
    return 0;
}

void EnemyUnitProduction::ProduceUnitsOfThisPurposeInThisBase(BaseScript* base, UnitPurpose unitPurpose) {
    if (!base || !base->baseData) {
        Log::Write("ERROR! trying to produce unit in null base " + ToString(unitPurpose));
        return;
    }
    const BaseData& d = *base->baseData;
    if (d.faction != BattleData::enemyAIFaction) {
        Log::Write("ERROR! trying to produce unit in a wrong base " + ToString(unitPurpose));
        return;
    }
    // The smaller of the button count and the array size keeps the loop both within the usable
    // slots and within the array.
    const int slots = std::min<int>(d.maxNumberOfButtons, static_cast<int>(d.arrayOfChosenUnitTypes.size()));
    for (int button = 0; button < slots; ++button) {
        const UnitType type = d.arrayOfChosenUnitTypes[static_cast<std::size_t>(button)];
        // Empty slots are dropped before their purpose is looked up. A base with no slot for the
        // wanted purpose queues nothing; no other purpose takes its place.
        if (type == UnitType::NULL_ || UnitStaticData::GetUnitPurposeForThisUnitType(type) != unitPurpose)
            continue;
        for (int i = 0; i < numberOfQueueAttemptsPerSecond; ++i)
            base->TryToAddUnitFromThisButtonNumberToProductionQueue(button);
        return;
    }
}
