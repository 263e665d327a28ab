/*
 * Keeps short lists of units near a fixed point: for each faction the fighters and the civilians
 * hostile to it, and one shared list for berserkers. Initiate sets the point and must come first.
 * Update then sorts the existing units by distance at intervals of a second plus a random shift,
 * and refills the lists from that order. The getters read the latest lists and pick a random
 * member that still exists, so the answer is a near unit but not always the nearest.
 */
#include "Battle/Items/Units/Generic/ClosestUnitsFinder.h"

#include <algorithm>
#include <cmath>

#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/BattleData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
// Null stands both for a unit that is gone and for an object without a Unit.
Unit* UnitOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<Unit>() : nullptr;
}

// One empty list per faction, so that a faction's number can serve as the index.
std::vector<ClosestUnitsFinder::ObjectList> EmptyListPerFaction() {
    return std::vector<ClosestUnitsFinder::ObjectList>(static_cast<std::size_t>(EnumCount<Faction>));
}
}  // namespace

// Leaves the lists empty: they fill only when Update has built the sorted order. Calling it again
// moves the point and drops what was found around the old one.
void ClosestUnitsFinder::Initiate(engine::Vec3 baseOrPatrolPosition) {
    baseOrPatrollingPointV2 = {baseOrPatrolPosition.x, baseOrPatrolPosition.y};
    uniqueTimerShift = engine::Random::value();
    dictionaryOfUnitsSortedByDistance.clear();
    listOfUnitsThatBerserkerAntsConsiderEnemies.clear();
    arrayOfListsOfEnemyFighterUnitsThatAreClose = EmptyListPerFaction();
    arrayOfListsOfEnemyCivilianUnitsThatAreClose = EmptyListPerFaction();
    CalculateListOfCloseEnemyFighterAndCivilianUnits();
    // Stays null when the carrier is not a unit, such as a building; the walks then have no
    // carrier to stop at.
    thisUnitScriptIfThisIsAUnit = gameObject()->GetComponent<Unit>();
    initiated = true;
}

void ClosestUnitsFinder::Update() {
    if (!initiated) return;
    const float now = BattleData::timeSinceRoundStart;
    if (!(timeToUpdateUnitsDictionary < now)) return;
    // With a shift of 0.4, a refresh at time 10 makes the next one due after 11.4, so finders
    // created together spread their sorting over different frames.
    timeToUpdateUnitsDictionary = now + 1 + uniqueTimerShift;
    // The order must be renewed before the lists, which are cut from it.
    UpdateUnitDictionary();
    CalculateListOfCloseEnemyFighterAndCivilianUnits();
}

// Two factions are enemies only if one of them is the human's: with a human ANT, ANT and ROBOT are
// enemies, while ROBOT and BUG are not.
bool ClosestUnitsFinder::TrueIfThoseTwoFactionsAreEnemies(Faction faction1, Faction faction2) {
    if (faction1 == faction2) return false;
    return faction1 == BattleData::humanPlayerFaction || faction2 == BattleData::humanPlayerFaction;
}

// Distances are taken from the stored point, not from the carrier, and in the plane, without z.
// The new order is built aside and replaces the old one at the end.
void ClosestUnitsFinder::UpdateUnitDictionary() {
    std::vector<std::pair<ObjectRef, float>> pairs;
    const ObjectList all = BattleData::GetListOfUnitsOfAllFactions();
    pairs.reserve(all.size());
    for (const ObjectRef& u : all) {
        engine::GameObject* g = u.get();
        // References to units that no longer exist are dropped here, before their position is
        // read.
        if (!g) continue;
        const engine::Vec3 p = g->transform().localPosition();
        const float dx = p.x - baseOrPatrollingPointV2.x, dy = p.y - baseOrPatrollingPointV2.y;
        pairs.emplace_back(u, std::sqrt(dx * dx + dy * dy));
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    dictionaryOfUnitsSortedByDistance = std::move(pairs);
}

void ClosestUnitsFinder::CalculateListOfCloseEnemyFighterAndCivilianUnits() {
    if (!initiated) return;  // Initiate has emptied the lists already
    // Started afresh at each refresh, so units that have moved away or changed visibility do not
    // linger.
    arrayOfListsOfEnemyFighterUnitsThatAreClose = EmptyListPerFaction();
    arrayOfListsOfEnemyCivilianUnitsThatAreClose = EmptyListPerFaction();
    listOfUnitsThatBerserkerAntsConsiderEnemies.clear();
    const Unit* self = thisUnitScriptIfThisIsAUnit.get();

    for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG}) {
        const bool humans = f == BattleData::humanPlayerFaction;
        ObjectList& fighters = arrayOfListsOfEnemyFighterUnitsThatAreClose[static_cast<std::size_t>(f)];
        ObjectList& civilians = arrayOfListsOfEnemyCivilianUnitsThatAreClose[static_cast<std::size_t>(f)];
        ObjectList& prey = listOfUnitsThatBerserkerAntsConsiderEnemies;
        // Three walks over the nearest-first order, each ending at the carrier or at a full list.
        auto walk = [&](ObjectList& list, auto take) {
            for (const auto& [ref, distance] : dictionaryOfUnitsSortedByDistance) {
                if (list.size() >= maxUnitsInAList) break;
                Unit* u = UnitOf(ref);
                if (!u || !u->unitData) continue;
                // Units farther from the point than the carrier itself are left out. With the
                // carrier 5 away, an intruder at 8 is ignored even inside the radius; once the
                // carrier is 10 away, that intruder can be listed.
                if (self && u == self) break;
                // Visibility to the player limits the human faction's lists; for the other
                // factions a unit counts whether seen or not.
                const bool seen = u->unitData->isCurrentlyVisibleByPlayer || !humans;
                if (seen && take(*u->unitData, distance)) list.push_back(ref);
            }
        };
        walk(fighters, [&](const UnitData& d, float distance) {
            return d.unitPurpose == UnitPurpose::ATTACK_AND_DEFENCE && distance < fighterRadius &&
                   TrueIfThoseTwoFactionsAreEnemies(d.faction, f);
        });
        walk(civilians, [&](const UnitData& d, float distance) {
            // Whatever is not marked for attack and defence counts as civilian, so a unit fits one
            // of the two kinds and never both.
            return d.unitPurpose != UnitPurpose::ATTACK_AND_DEFENCE && distance < civilianRadius &&
                   TrueIfThoseTwoFactionsAreEnemies(d.faction, f);
        });
        // Berserkers take anyone but their own kind, whatever the faction.
        walk(prey, [&](const UnitData& d, float distance) {
            // The kind is told by type and mutation together, so defenders with another mutation
            // remain prey.
            const bool berserker = d.unitType == UnitType::ANT_DEFENDER && d.unitMutation == 1;
            return !berserker && distance < berserkerRadius;
        });
    }
}

ClosestUnitsFinder::ObjectRef ClosestUnitsFinder::RandomLivingMember(const ObjectList& list) {
    // The lists are up to a second old: units that died since are passed over.
    ObjectList living;
    for (const ObjectRef& r : list)
        if (r.get()) living.push_back(r);
    // An empty list, or one whose members have all gone, gives an empty reference, which callers
    // have to test.
    if (living.empty()) return {};
    return living[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(living.size())))];
}

// Gives null for a faction beyond the lists, so the getters can answer with nothing instead of
// reading past the end.
const ClosestUnitsFinder::ObjectList* ClosestUnitsFinder::ListOfThisFaction(
    const std::vector<ObjectList>& lists, Faction faction) const {
    const auto i = static_cast<std::size_t>(faction);
    return i < lists.size() ? &lists[i] : nullptr;
}

ClosestUnitsFinder::ObjectRef
ClosestUnitsFinder::GetMilitaryUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(
    Faction faction) const {
    // Before Initiate the lists have no entries, so the answer is simply empty.
    if (!initiated) return {};
    const ObjectList* list = ListOfThisFaction(arrayOfListsOfEnemyFighterUnitsThatAreClose, faction);
    return list ? RandomLivingMember(*list) : ObjectRef{};
}

ClosestUnitsFinder::ObjectRef
ClosestUnitsFinder::GetCivilianUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(
    Faction faction) const {
    if (!initiated) return {};
    const ObjectList* list = ListOfThisFaction(arrayOfListsOfEnemyCivilianUnitsThatAreClose, faction);
    return list ? RandomLivingMember(*list) : ObjectRef{};
}

// Takes no faction, because the berserker list is shared. Unlike the two getters above, it writes
// to the log when asked before Initiate.
ClosestUnitsFinder::ObjectRef ClosestUnitsFinder::GetBerserkerEnemy() const {
    if (!initiated) {
        engine::Log::Write("closest unit finder not initiated");
        return {};
    }
    return RandomLivingMember(listOfUnitsThatBerserkerAntsConsiderEnemies);
}
