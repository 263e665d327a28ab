/*
 * Spends the opponent's resources on base and unit upgrades and, at level start, gives its unit
 * kinds their mutations. In the ten-second step the unit-number upgrade for bases still at level 0
 * goes first and so has the first claim on the resources; one random base upgrade and one random
 * unit upgrade then try with what is left. Both kinds of purchase follow the same path: check the
 * level, look up the resource and the price, check the account, pay, raise the level. A failed
 * check ends the attempt without a second draw.
 */
#include "Battle/AI/EnemyUpgrades.h"

#include <vector>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Data/BaseStaticData.h"
#include "Data/BattleData.h"
#include "Data/UnitStaticData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Log;

namespace {
std::vector<BaseScript*> EnemyBases() {
    std::vector<BaseScript*> out;
    for (const auto& ref : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE,
                                                                                BattleData::enemyAIFaction)) {
        engine::GameObject* g = ref.get();
        BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
        if (base && base->baseData) out.push_back(base);
    }
    return out;
}

// Looks at the levels before the current one, so at level 3 the rewards of 0, 1 and 2 count and
// its own does not. A level that rewards no unit is ignored, whatever its mutation number says.
bool SomeEarlierLevelRewardsThisMutation(int mutation) {
    // The upper limit keeps the lookups inside the level tables when the current ID is larger than
    // their size.
    const int levels = std::min(BattleData::currentLevelID, LevelStaticData::numberOfLevels);
    for (int level = 0; level < levels; ++level)
        if (LevelStaticData::GetUnitRewardForThisLevel(level) != UnitType::NULL_ &&
            LevelStaticData::GetUnitRewardMutationForThisLevel(level) == mutation)
            return true;
    return false;
}
}  // namespace

// On level 0 there is no earlier level, so the list stays empty and every unit kind gets 0.
void EnemyUpgrades::ChooseAvailableUnitMutationsAtLevelStart() {
    std::vector<int> available;
    for (int m : {1, 2})
        if (SomeEarlierLevelRewardsThisMutation(m)) available.push_back(m);
    auto& mutations = BattleData::enemyUnitMutatuion;
    // The table only grows here; the loop then overwrites an entry for every unit kind, so nothing
    // from an earlier battle remains in them.
    if (static_cast<int>(mutations.size()) < EnumCount<UnitType>) mutations.resize(EnumCount<UnitType>, 0);
    for (int type = 0; type < EnumCount<UnitType>; ++type) {
        int m = 0;
        // Zero is not among the drawn values: once a mutation is available, a kind ends up with 0
        // only through the two exceptions below.
        if (!available.empty())
            m = available[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(available.size())))];
        // The berserker defender stays out of the opponent's hands.
        if (static_cast<UnitType>(type) == UnitType::ANT_DEFENDER && m == 1) m = 0;
        // Placed after the draw so that it overrides whatever was drawn.
        if (BattleData::difficulty == Difficulty::EASY) m = 0;
        mutations[static_cast<std::size_t>(type)] = m;
    }
}

// Bases are served in list order and pay from one shared account. When it runs short, the later
// ones stay at level 0 and are tried again in the next ten-second step.
void EnemyUpgrades::UpgradeNumberOfUnitsInBasesWithoutUpgrades() {
    const auto slots = static_cast<std::size_t>(BaseUpgradeType::BASE_NUMBER_OF_UNITS);
    for (const auto& ref : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE,
                                                                                BattleData::enemyAIFaction)) {
        engine::GameObject* g = ref.get();
        if (!g) {
            Log::Write("ERROR! base is null");
            continue;
        }
        BaseScript* base = g->GetComponent<BaseScript>();
        if (!base || !base->baseData) {
            Log::Write("ERROR! base script is null");
            continue;
        }
        const auto& levels = base->baseData->levelOfBaseUpgradesArray;
        // The size is tested first, since the upgrade type serves directly as an index into the
        // array.
        if (slots < levels.size() && levels[slots] == 0)
            TryToUpgradeThisBase(base, BaseUpgradeType::BASE_NUMBER_OF_UNITS);
    }
}

// Draws one base and one kind. If that kind is at its top level or too dear, this attempt buys
// nothing.
void EnemyUpgrades::TryToMakeRandomBaseUpgrade() {
    const std::vector<BaseScript*> bases = EnemyBases();
    if (bases.empty()) return;
    BaseScript* base =
        bases[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bases.size())))];
    // The cast needs the upgrade types to be numbered from 0 without gaps.
    const auto kind =
        static_cast<BaseUpgradeType>(engine::Random::Range(0, BaseStaticData::numberOfBaseUpgradeTypes));
    TryToUpgradeThisBase(base, kind);
}

void EnemyUpgrades::TryToMakeRandomUnitPurposeUpgrade() {
    static constexpr UnitPurpose purposes[] = {UnitPurpose::ENERGY_COLLECTOR,
                                               UnitPurpose::SECOND_RESOURCE_COLLECTOR,
                                               UnitPurpose::ATTACK_AND_DEFENCE};
    // The bound 3 is the length of the array above and must change with it.
    TryToUpgradeThisUnitPurpose(purposes[engine::Random::Range(0, 3)]);
}

// All checks come before the payment, so a false result leaves both the account and the level as
// they were.
bool EnemyUpgrades::TryToUpgradeThisBase(BaseScript* base, BaseUpgradeType baseUpgradeType) {
    if (!base || !base->baseData) return false;
    const Faction enemy = BattleData::enemyAIFaction;
    const auto k = static_cast<std::size_t>(baseUpgradeType);
    auto& levels = base->baseData->levelOfBaseUpgradesArray;
    if (k >= levels.size()) return false;
    const int n = levels[k];
    // The price is looked up by the current level n and pays for the step to n + 1. With a top
    // level of 3, levels 0 to 2 can still buy, and 3 is turned away before the price table is
    // read.
    if (n < 0 || n >= BaseStaticData::BaseUpgradeTypeMaxLevel[k]) return false;
    const ResourceType resource =
        BaseStaticData::GetResourceTypeToMakeThisBaseUpgrade(baseUpgradeType, enemy);
    const int price = BaseStaticData::currencyToUpgradeBaseUpgradeType(k, static_cast<std::size_t>(n));
    if (BattleData::GetResourceValue(resource, enemy) < price) return false;
    BattleData::ChangeResourceByThisAmount(-price, resource, enemy);
    levels[k] = n + 1;
    // Has to follow the new level, from which the base's parameters are worked out.
    base->UpdateBaseParametersAccordingToUpgradeLevels();
    return true;
}

bool EnemyUpgrades::TryToUpgradeThisUnitPurpose(UnitPurpose unitPurpose) {
    const Faction enemy = BattleData::enemyAIFaction;
    // Levels count from 0, so with five levels the top one is 4 and the last purchase starts at 3.
    const int maxLevel = UnitStaticData::numberOfUnitLevels - 1;
    const int n = BattleData::GetUnitPurposeLevel(unitPurpose, enemy);
    if (n < 0 || n >= maxLevel) return false;
    const ResourceType resource = UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(enemy);
    const int price = UnitStaticData::purposeUpgradePriceArray(static_cast<std::size_t>(unitPurpose),
                                                               static_cast<std::size_t>(n));
    if (BattleData::GetResourceValue(resource, enemy) < price) return false;
    BattleData::ChangeResourceByThisAmount(-price, resource, enemy);
    // Raises the level and updates the units already on the field in one call, so no separate
    // refresh follows here.
    BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(unitPurpose, enemy);
    return true;
}
