/*
 * Plays the human's side of a battle by itself. Update answers pausing panels while the time scale
 * is 0 and calls Think at most once per second of battle time. Think collects and opens what is
 * visible, fills slots, buys at most one upgrade, queues production and, on separate timers, sends
 * help, attacks or scouts. The plan methods decide; the operations before them carry a choice out
 * after checking ownership, free slots, unlocks, price or visibility. The situation is read afresh
 * from BattleData and the bases at each look, while the timers and the mutation flag carry over.
 */
#include "Battle/AI/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Container/Container.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Powers/SelectPowerPanel.h"
#include "Data/BaseStaticData.h"
#include "Data/BattleData.h"
#include "Data/FieldGeometry.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/UnitStaticData.h"
#include "NamesHolder.h"
#include "Tutorial/InfoMessage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::Vec3;

namespace {

constexpr int kSlots = 6;

// Null when the object is gone, is no base or has no data, so callers may use baseData without
// checking it again.
BaseScript* BaseOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* g = ref.get();
    BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
    return base && base->baseData ? base : nullptr;
}

// Dead units give null too, so the counts and choices below that go through here are of living
// ones.
Unit* UnitOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* g = ref.get();
    Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
    return unit && unit->unitData && !unit->IsDead() ? unit : nullptr;
}

// Local positions are compared throughout, so the objects must share one parent frame.
Vec3 PositionOf(const engine::Component* c) {
    return c->gameObject()->transform().localPosition();
}

float Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Projects p onto the segment and clamps the share t to its ends. For a = (0, 0) and b = (10, 0),
// p = (3, 4) gives t = 0.3 and distance 4, while p = (-3, 4) clamps to t = 0 and gives 5. A
// segment of no length uses a itself, which avoids dividing by zero.
float DistanceFromSegment(Vec3 p, Vec3 a, Vec3 b) {
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.f, 1.f) : 0.f;
    return Distance(p, {a.x + t * dx, a.y + t * dy, 0});
}

bool SeenByThePlayer(const Item* item) {
    return item && item->itemData && item->itemData->isCurrentlyVisibleByPlayer;
}

Faction Human() {
    return BattleData::humanPlayerFaction;
}

ResourceType SecondResource() {
    return UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(Human());
}

// The human's kind of each role.
UnitType KindOf(UnitPurpose purpose, bool attacker = false) {
    const bool ant = Human() == Faction::ANT;
    switch (purpose) {
        case UnitPurpose::ENERGY_COLLECTOR:
            return ant ? UnitType::ANT_LOADER : UnitType::ROBOT_LOADER;
        case UnitPurpose::SECOND_RESOURCE_COLLECTOR:
            return ant ? UnitType::ANT_WATER : UnitType::ROBOT_MINER;
        case UnitPurpose::ATTACK_AND_DEFENCE:
            // The attacker flag matters only for this purpose, which has two fighting kinds; the
            // others ignore it.
            if (attacker) return ant ? UnitType::ANT_ATTACKER : UnitType::ROBOT_ATTACKER;
            return ant ? UnitType::ANT_DEFENDER : UnitType::ROBOT_DEFENDER;
        case UnitPurpose::OTHER:
            return ant ? UnitType::ANT_REPAIR : UnitType::ROBOT_PATROLLING;
    }
    return UnitType::NULL_;
}

// A slot holds a unit or an artifact, so both arrays must be empty at this index.
bool SlotIsEmpty(const BaseData& d, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return d.arrayOfChosenUnitTypes[i] == UnitType::NULL_ &&
           d.arrayOfChosenArtifactTypes[i] == ArtifactType::NULL_;
}

// A base with four buttons uses slots 0 to 3; more than six buttons are cut to six, which bounds
// the slot indices used below.
int UsedSlots(const BaseData& d) {
    return std::min(d.maxNumberOfButtons, kSlots);
}

bool IsTurret(ArtifactType a) {
    return a == ArtifactType::TURRET_CANNON || a == ArtifactType::TURRET_ROCKET_LAUNCHER;
}

bool HasTurret(const BaseData& d) {
    return d.HoldsThisArtifactInAUsedSlot(ArtifactType::TURRET_CANNON) ||
           d.HoldsThisArtifactInAUsedSlot(ArtifactType::TURRET_ROCKET_LAUNCHER);
}

// The human's living units of a purpose, and the orders of that purpose waiting in the queues.
int UnitsAndOrdersOfPurpose(UnitPurpose purpose) {
    int n = BattleData::GetNumberOfUnitsOfThisPurposeAndFaction(purpose, Human(), true);
    for (BaseScript* base : AutoPlayer::HumanBases()) {
        const BaseData& d = *base->baseData;
        // The queue stores slot numbers rather than kinds, so each order is looked up in its
        // base's slots. With 3 living collectors and 2 queued the result is 5, which stops
        // production from ordering the same need twice.
        for (int slot : d.listOfButtonPositionsThatAreQueuedForProduction)
            if (slot >= 0 && slot < kSlots) {
                const UnitType t = d.arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)];
                if (t != UnitType::NULL_ && UnitStaticData::GetUnitPurposeForThisUnitType(t) == purpose) ++n;
            }
    }
    return n;
}

// Fighters whose home is the base and that are free to go: not already on the way to a building.
std::vector<Unit*> FreeFightersOf(const BaseScript* base) {
    // A fighter that has a target building is left out, so help, attacks and scouting do not call
    // back one already sent.
    std::vector<Unit*> out;
    for (const auto& ref : BattleData::GetListOfAllUnitsOfThisPurposeAndFactionAndBase(
             engine::Ref<engine::GameObject>(base->gameObject()), UnitPurpose::ATTACK_AND_DEFENCE, Human()))
        if (Unit* u = UnitOf(ref); u && !u->targetEnemyBuilding.get()) out.push_back(u);
    return out;
}

// Hostile fighters the player can see within the radius.
int VisibleHostileFightersNear(Vec3 point, float radius) {
    // Hidden fighters are not counted, so the result is a lower bound on the real defence.
    int n = 0;
    for (const auto& ref : BattleData::GetListOfEnemyUnits(Human()))
        if (Unit* u = UnitOf(ref); u && SeenByThePlayer(u) &&
                                   u->unitData->unitPurpose == UnitPurpose::ATTACK_AND_DEFENCE &&
                                   Distance(PositionOf(u), point) < radius)
            ++n;
    return n;
}

}  // namespace

std::vector<BaseScript*> AutoPlayer::HumanBases() {
    std::vector<BaseScript*> out;
    for (const auto& ref : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, Human()))
        if (BaseScript* base = BaseOf(ref)) out.push_back(base);
    return out;
}

void AutoPlayer::Update() {
    // The battle clock stands still until a pausing panel is answered: answer it as a player would.
    if (BattleData::battleIsActive && engine::Time::GetTimeScale() == 0) AnswerWhatStopsTheGame();
    // Battle time, not frames, sets the pace: after a look at 12.3 the next comes on the first
    // frame at or after 13.3.
    if (!BattleData::battleIsActive || BattleData::timeSinceRoundStart < timeToThink) return;
    timeToThink = BattleData::timeSinceRoundStart + 1.f;
    Think();
}

bool AutoPlayer::AnswerWhatStopsTheGame() {
    // The power choice: the first offer.
    if (engine::GameObject* g = NamesHolder::Get(&NamesHolder::selectPowerPanel); g && g->activeInHierarchy())
        if (auto* choice = g->GetComponent<SelectPowerPanel>()) {
            choice->ClickThisPowerButton(!choice->choiceHasOffer.empty() && choice->choiceHasOffer[0] ? 0
                                                                                                      : 1);
            // One answer per call: the next panel, if any, is dealt with in a later frame while
            // the time scale is still 0.
            return true;
        }
    // The base-upgrade hint.
    if (BuildingUIPanel* panel = BuildingUIPanel::OfScene())
        if (engine::GameObject* hint = panel->upgradeBaseInfoPanel.get(); hint && hint->activeInHierarchy()) {
            panel->CloseUpgradeBaseInfoPanel();
            return true;
        }
    // A hint, once its OK shows.
    InfoMessage* shown = nullptr;
    // The search only remembers the message and the click follows after it, so the click cannot
    // change the objects while they are being walked. If several qualify, the last one found is
    // used.
    engine::World::ForEachObject([&shown](engine::GameObject& g) {
        if (auto* m = g.GetComponent<InfoMessage>(); m && m->okButton && m->okButton->activeInHierarchy())
            shown = m;
    });
    if (shown) shown->ClickOK();
    return shown != nullptr;
}

bool AutoPlayer::TurretDefence() const {
    return BattleData::battleType == BattleType::TURRET_DEFENCE ||
           BattleData::battleType == BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI;
}

// The order matters: slots are filled before production looks for one, upgrades get first call on
// the resources ahead of new units, and in turret defence artifacts choose their slots before
// units do.
void AutoPlayer::Think() {
    if (!mutationsChosen) ChooseMutations();
    TapVisiblePickables();
    OpenVisibleContainers();
    if (TurretDefence()) ArmBasesWithArtifacts();
    FillEmptySlots();
    BuyUpgrades();
    QueueProduction();
    const float now = BattleData::timeSinceRoundStart;
    if (now >= timeToSendHelp) HelpABaseUnderAttack();
    if (now >= timeToConsiderAnAttack) {
        // Set before the decision, so an attack is weighed every 5 seconds whether or not one is
        // sent.
        timeToConsiderAnAttack = now + 5.f;
        ConsiderAnAttack();
    }
    if (now >= timeToSendAScout) SendAScout();
}

// --- the player's operations ----------------------------------------------------------------------------

bool AutoPlayer::CanInstallUnit(const BaseScript* base, UnitType unitType) {
    if (!base || !base->baseData || unitType == UnitType::NULL_) return false;
    const auto kinds = UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(base->baseData->faction);
    if (std::find(kinds.begin(), kinds.end(), unitType) == kinds.end()) return false;
    // The whole array is searched, so a base never gets a second slot of a kind it already has.
    const auto& chosen = base->baseData->arrayOfChosenUnitTypes;
    return std::find(chosen.begin(), chosen.end(), unitType) == chosen.end();
}

bool AutoPlayer::CanInstallArtifact(const BaseScript* base, ArtifactType artifactType) {
    if (!base || !base->baseData || artifactType == ArtifactType::NULL_) return false;
    const auto i = static_cast<std::size_t>(ToIndex(artifactType));
    if (i >= BattleData::thisArtifactIsUnlockedArray.size() || !BattleData::thisArtifactIsUnlockedArray[i])
        return false;
    // An artifact may sit in just one of the human's bases, and a base takes one turret of either
    // sort: with a cannon in place, the rocket launcher is refused there.
    for (BaseScript* other : HumanBases())
        if (other->baseData->HoldsThisArtifactInAUsedSlot(artifactType)) return false;
    return !(IsTurret(artifactType) && HasTurret(*base->baseData));
}

namespace {
// What the selection panel's OK does after writing the choice.
void AfterASlotChoice(BaseScript* base) {
    ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(base);
    // The panel is rebuilt only when it belongs to this base; another selected base's buttons
    // would otherwise be replaced by these.
    if (base->baseData->faction == Human() &&
        BattleData::selectedBuilding == engine::Ref<engine::GameObject>(base->gameObject())) {
        base->ClearPanelAndCreateUnitOrArtifactButtons();
        base->ShowRangeCircleIfThereIsAnArtifactWIthRange();
    }
}

// Only free slots qualify, so the two methods below never replace a choice already made.
bool CanChooseForSlot(const BaseScript* base, int slot) {
    return base && base->baseData && base->baseData->faction == Human() && slot >= 0 &&
           slot < UsedSlots(*base->baseData) && SlotIsEmpty(*base->baseData, slot);
}
}  // namespace

bool AutoPlayer::PutUnitIntoSlot(BaseScript* base, int slot, UnitType unitType) {
    if (!CanChooseForSlot(base, slot) || !CanInstallUnit(base, unitType)) return false;
    base->baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)] = unitType;
    base->baseData->arrayOfChosenArtifactTypes[static_cast<std::size_t>(slot)] = ArtifactType::NULL_;
    AfterASlotChoice(base);
    return true;
}

bool AutoPlayer::PutArtifactIntoSlot(BaseScript* base, int slot, ArtifactType artifactType) {
    if (!CanChooseForSlot(base, slot) || !CanInstallArtifact(base, artifactType)) return false;
    base->baseData->arrayOfChosenArtifactTypes[static_cast<std::size_t>(slot)] = artifactType;
    base->baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)] = UnitType::NULL_;
    AfterASlotChoice(base);
    return true;
}

bool AutoPlayer::BuyBaseUpgrade(BaseScript* base, BaseUpgradeType upgradeType) {
    if (!base || !base->baseData || base->baseData->faction != Human()) return false;
    const auto k = static_cast<std::size_t>(upgradeType);
    auto& levels = base->baseData->levelOfBaseUpgradesArray;
    if (k >= levels.size()) return false;
    const int level = levels[k];
    // The level doubles as the index of the next step's price: at level 1 the entry for 1 is paid
    // and the level becomes 2. Levels at the maximum are turned away before the price is looked
    // up.
    if (level < 0 || level >= BaseStaticData::BaseUpgradeTypeMaxLevel[k]) return false;
    const ResourceType currency = BaseStaticData::GetResourceTypeToMakeThisBaseUpgrade(upgradeType, Human());
    const int price = BaseStaticData::currencyToUpgradeBaseUpgradeType(k, static_cast<std::size_t>(level));
    if (BattleData::GetResourceValue(currency, Human()) < price) return false;
    BattleData::ChangeResourceByThisAmount(-price, currency, Human());
    levels[k] = level + 1;
    // A loaded save is optional: without one, or with too short an array, the upgrade still goes
    // through and only the flag is skipped.
    if (GameDataValues* progress = GameData::LoadedValues();
        progress && progress->generalBoolArray.size() > 2)
        progress->generalBoolArray[2] = true;
    base->UpdateBaseParametersAccordingToUpgradeLevels();
    return true;
}

bool AutoPlayer::BuyUnitPurposeUpgrade(UnitPurpose unitPurpose) {
    const int level = BattleData::GetUnitPurposeLevel(unitPurpose, Human());
    // The last level is numberOfUnitLevels - 1 and has no next step: if there were 5 levels, 3
    // could rise to 4 and 4 would be refused.
    if (level < 0 || level >= UnitStaticData::numberOfUnitLevels - 1) return false;
    const int price = UnitStaticData::purposeUpgradePriceArray(static_cast<std::size_t>(unitPurpose),
                                                               static_cast<std::size_t>(level));
    if (BattleData::GetResourceValue(SecondResource(), Human()) < price) return false;
    BattleData::ChangeResourceByThisAmount(-price, SecondResource(), Human());
    // The level belongs to the faction and not to a base, so one purchase serves every base.
    BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(unitPurpose, Human());
    return true;
}

bool AutoPlayer::ChooseMutation(UnitType unitType, int mutation) {
    const auto i = static_cast<std::size_t>(ToIndex(unitType));
    if (i >= BattleData::playerUnitMutatuion.size() || mutation < 0 || mutation > 2) return false;
    // Mutation 0 needs no unlocking; 1 and 2 each have their own array, and a kind beyond its end
    // counts as locked.
    const bool unlocked = mutation == 0 ||
                          (mutation == 1 && i < BattleData::firstMutationIsUnlockedArray.size() &&
                           BattleData::firstMutationIsUnlockedArray[i]) ||
                          (mutation == 2 && i < BattleData::secondMutationIsUnlockedArray.size() &&
                           BattleData::secondMutationIsUnlockedArray[i]);
    if (!unlocked) return false;
    BattleData::playerUnitMutatuion[i] = mutation;
    if (BaseScript* selected = BaseOf(BattleData::selectedBuilding);
        selected && selected->baseData->faction == Human())
        selected->ClearPanelAndCreateUnitOrArtifactButtons();
    return true;
}

bool AutoPlayer::SendFightersFromThisBaseToThisBuilding(BaseScript* from, Building* to) {
    // The target may be the human's own, since help to a base goes through here too, but it must
    // be visible and not the sender.
    if (!from || !from->baseData || from->baseData->faction != Human() || !to || !to->buildingData ||
        to == from || !SeenByThePlayer(to))
        return false;
    from->SendAttackAndDefenceUnitsToThisBuilding(engine::Ref<engine::GameObject>(to->gameObject()));
    if (GameDataValues* progress = GameData::LoadedValues()) {
        progress->shouldTeachPlayerThatHeCanTapBaseToSendUnits = false;
        progress->playerHasTappedBaseToSendUnitsAtLeasOneTime = true;
    }
    return true;
}

int AutoPlayer::TapVisiblePickables() {
    int taps = 0;
    for (const auto& list : BattleData::arrayOfListsOfManuallyPickableResources) {
        // A tap takes the pickable off its list.
        const auto copy = list;
        // Each reference is resolved afresh, so one that an earlier tap destroyed is skipped.
        for (const auto& ref : copy) {
            engine::GameObject* g = ref.get();
            auto* pickable = g ? g->GetComponent<ManuallyPickableResource>() : nullptr;
            if (!pickable || !SeenByThePlayer(pickable) || pickable->thisResourceWillDisappearOnThisFrame)
                continue;
            pickable->ClickOnResource();
            ++taps;
        }
    }
    return taps;
}

int AutoPlayer::OpenVisibleContainers() {
    int taps = 0;
    for (const auto* list : {&BattleData::listOfLightContainers, &BattleData::listOfResourceContainers,
                             &BattleData::listOfRobotContainers, &BattleData::listOfSpeedTimeContainers}) {
        const auto copy = *list;
        for (const auto& ref : copy) {
            engine::GameObject* g = ref.get();
            const Item* item = g ? g->GetComponent<Item>() : nullptr;
            if (!SeenByThePlayer(item)) continue;
            if (auto* crate = g->GetComponent<Container>()) crate->ClickOnContainer();
            ++taps;
        }
    }
    return taps;
}

// --- the plan -----------------------------------------------------------------------------------------

void AutoPlayer::ChooseMutations() {
    mutationsChosen = true;
    for (UnitType kind : UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(Human())) {
        // The second mutation is preferred; when it is locked the first is tried, and when that is
        // locked too the kind keeps what it had.
        if (ChooseMutation(kind, 2)) continue;
        // The berserker defender turns on whoever is near, its own collectors too.
        if (kind != UnitType::ANT_DEFENDER) ChooseMutation(kind, 1);
    }
}

void AutoPlayer::FillEmptySlots() {
    // A base taken from someone starts with one slot: fighters hold it first, then income.
    static constexpr std::array<UnitPurpose, 4> order{
        UnitPurpose::ATTACK_AND_DEFENCE, UnitPurpose::ENERGY_COLLECTOR, UnitPurpose::ATTACK_AND_DEFENCE,
        UnitPurpose::SECOND_RESOURCE_COLLECTOR};
    for (BaseScript* base : HumanBases()) {
        const BaseData& d = *base->baseData;
        for (int slot = 0; slot < UsedSlots(d); ++slot) {
            if (!SlotIsEmpty(d, slot)) continue;
            // In turret defence the fourth slot waits for an artifact while there is one to place.
            if (TurretDefence() && slot >= 3) continue;
            // The flag turns the second fighter entry into the attacker. Outside turret defence,
            // an empty base with four slots gets, in turn, defender, energy collector, attacker
            // and second-resource collector, because each kind already placed is refused and the
            // search moves on; further slots stay empty.
            bool attacker = false;
            for (UnitPurpose p : order) {
                if (PutUnitIntoSlot(base, slot, KindOf(p, attacker))) break;
                if (p == UnitPurpose::ATTACK_AND_DEFENCE) attacker = true;
            }
        }
    }
}

void AutoPlayer::ArmBasesWithArtifacts() {
    static constexpr ArtifactType wanted[] = {ArtifactType::TURRET_CANNON,
                                              ArtifactType::TURRET_ROCKET_LAUNCHER,
                                              ArtifactType::LIGHTNING_FIELD,
                                              ArtifactType::WRENCH,
                                              ArtifactType::ENERGY_REACTOR,
                                              ArtifactType::PROCESSOR_TO_MAKE_PRODUCTION_FASTER,
                                              ArtifactType::SECOND_RESOURCE_DRILL,
                                              ArtifactType::GEM_TO_ENERGY,
                                              ArtifactType::INSTRUCTIONS_TO_GIVE_MORE_RESOURCE,
                                              ArtifactType::BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED};
    for (BaseScript* base : HumanBases()) {
        const BaseData& d = *base->baseData;
        for (int slot = 0; slot < UsedSlots(d); ++slot) {
            if (!SlotIsEmpty(d, slot)) continue;
            // The economy's three kinds keep the first slots.
            if (slot < 3 && UsedSlots(d) >= 3) continue;
            // The first artifact that is accepted wins the slot. With all unlocked, none placed
            // and slots 3 to 5 empty, the first base gets the cannon, then the lightning field
            // since a second turret is refused, then the wrench, which now has something beside
            // it. The next base starts with the rocket launcher.
            for (ArtifactType a : wanted) {
                // The wrench only strengthens what stands beside it.
                if (a == ArtifactType::WRENCH && !HasTurret(d) &&
                    !d.HoldsThisArtifactInAUsedSlot(ArtifactType::LIGHTNING_FIELD))
                    continue;
                if (PutArtifactIntoSlot(base, slot, a)) break;
            }
        }
    }
}

void AutoPlayer::QueueProduction() {
    const std::vector<BaseScript*> bases = HumanBases();
    if (bases.empty()) return;
    const float t = BattleData::timeSinceRoundStart;
    const int n = static_cast<int>(bases.size());
    // The goal grows with time up to a cap set by the number of bases. With one base it is 4 + 2 =
    // 6 collectors after 50 seconds, while after 100 seconds 4 + 4 = 8 is cut to the cap of 7.
    const int wantedCollectors = std::min(5 * n + 2, 4 + static_cast<int>(t / 25.f));
    // The first second-resource collector is wanted at once and the next after 150 seconds; with
    // one base the goal stops at 2.
    const int wantedSecond = std::min(2 * n, 1 + static_cast<int>(t / 150.f));
    for (BaseScript* base : bases) {
        const BaseData& d = *base->baseData;
        // A base with two waiting orders is passed over and others add at most one per look, so
        // the choice can still follow changing needs.
        if (d.listOfButtonPositionsThatAreQueuedForProduction.size() >= 2) continue;
        UnitPurpose purpose = UnitPurpose::ATTACK_AND_DEFENCE;
        // Counted anew for each base, so an order just placed by the previous one lowers the need.
        if (UnitsAndOrdersOfPurpose(UnitPurpose::ENERGY_COLLECTOR) < wantedCollectors)
            purpose = UnitPurpose::ENERGY_COLLECTOR;
        else if (UnitsAndOrdersOfPurpose(UnitPurpose::SECOND_RESOURCE_COLLECTOR) < wantedSecond)
            purpose = UnitPurpose::SECOND_RESOURCE_COLLECTOR;
        // The slot of that purpose with the fewest of its kind alive; a fighter slot when none fits.
        int best = -1, fewest = std::numeric_limits<int>::max();
        for (UnitPurpose p : {purpose, UnitPurpose::ATTACK_AND_DEFENCE}) {
            for (int slot = 0; slot < UsedSlots(d); ++slot) {
                const UnitType kind = d.arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)];
                if (kind == UnitType::NULL_ || UnitStaticData::GetUnitPurposeForThisUnitType(kind) != p)
                    continue;
                // Favouring the rarer kind balances the fighters: with 3 defenders and 2 attackers
                // alive at this base, the attacker's slot is chosen. Equal counts keep the lower
                // slot.
                const int alive = BattleData::GetNumberOfUnitsOfThisTypeAndFactionAndBase(
                    engine::Ref<engine::GameObject>(base->gameObject()), kind, Human());
                if (alive < fewest) fewest = alive, best = slot;
            }
            if (best >= 0) break;
        }
        if (best >= 0) base->TryToAddUnitFromThisButtonNumberToProductionQueue(best);
    }
}

void AutoPlayer::BuyUpgrades() {
    using B = BaseUpgradeType;
    using P = UnitPurpose;
    // One purchase: a base upgrade of every base, or a purpose upgrade, below the level.
    struct Step {
        bool onBases;
        B baseUpgrade;
        P purpose;
        int belowLevel;
    };
    constexpr auto base = [](B b, int level) { return Step{true, b, P::OTHER, level}; };
    constexpr auto purpose = [](P p, int level) { return Step{false, B::BASE_HP, p, level}; };
    // In order of worth; each look buys the first that is affordable, so cheap ones never wait.
    static constexpr Step steps[] = {
        base(B::BASE_NUMBER_OF_UNITS, 1),
        base(B::BASE_PRODUCTION_SPEED, 1),
        purpose(P::ATTACK_AND_DEFENCE, 1),
        purpose(P::ENERGY_COLLECTOR, 1),
        base(B::BASE_NUMBER_OF_UNITS, 2),
        base(B::BASE_PRODUCTION_SPEED, 2),
        purpose(P::ATTACK_AND_DEFENCE, 2),
        purpose(P::SECOND_RESOURCE_COLLECTOR, 1),
        base(B::BASE_NUMBER_OF_UNITS, 3),
        purpose(P::ENERGY_COLLECTOR, 2),
        base(B::BASE_HP, 1),
        base(B::BASE_PRODUCTION_SPEED, 3),
        purpose(P::ATTACK_AND_DEFENCE, 3),
        base(B::BASE_HP, 2),
        purpose(P::ENERGY_COLLECTOR, 3),
        purpose(P::ATTACK_AND_DEFENCE, 4),
        base(B::BASE_HP, 3),
        purpose(P::SECOND_RESOURCE_COLLECTOR, 2),
        purpose(P::ENERGY_COLLECTOR, 4),
        base(B::BASE_HP, 5),
    };
    const std::vector<BaseScript*> bases = HumanBases();
    // A step is passed over once its level is reached or its price cannot be met. If one base has
    // its number of units at level 1 and another at 0, the first step still buys for the second
    // base, and the return ends the look.
    for (const Step& s : steps) {
        if (!s.onBases) {
            if (BattleData::GetUnitPurposeLevel(s.purpose, Human()) < s.belowLevel &&
                BuyUnitPurposeUpgrade(s.purpose))
                return;
            continue;
        }
        const auto k = static_cast<std::size_t>(s.baseUpgrade);
        for (BaseScript* b : bases)
            if (b->baseData->levelOfBaseUpgradesArray[k] < s.belowLevel && BuyBaseUpgrade(b, s.baseUpgrade))
                return;
    }
}

void AutoPlayer::HelpABaseUnderAttack() {
    const std::vector<BaseScript*> bases = HumanBases();
    BaseScript* hit = nullptr;
    // Among bases hit within the last 3 seconds the one with the least health is chosen, and four
    // free fighters of its own are held to be enough.
    for (BaseScript* base : bases)
        if (base->baseData->timeSinceLastAttackOnThisItem < 3.f &&
            (!hit || base->baseData->currentHealth < hit->baseData->currentHealth))
            hit = base;
    if (!hit || FreeFightersOf(hit).size() >= 4) return;
    BaseScript* helper = nullptr;
    // Starting at 3 makes a helper need at least 4 free fighters; it must also have been left
    // alone for 10 seconds, so that it is not stripped while in danger.
    std::size_t most = 3;
    for (BaseScript* base : bases) {
        if (base == hit || base->baseData->timeSinceLastAttackOnThisItem < 10.f) continue;
        const std::size_t free = FreeFightersOf(base).size();
        if (free > most) most = free, helper = base;
    }
    // Only help that was really sent starts the 30-second pause; otherwise the next look tries
    // again.
    if (helper && SendFightersFromThisBaseToThisBuilding(helper, hit))
        timeToSendHelp = BattleData::timeSinceRoundStart + 30.f;
}

void AutoPlayer::ConsiderAnAttack() {
    // The human's base with the most free fighters sends them at the nearest building it can see.
    BaseScript* sender = nullptr;
    std::size_t most = 0;
    for (BaseScript* base : HumanBases()) {
        const std::size_t free = FreeFightersOf(base).size();
        if (free > most) most = free, sender = base;
    }
    if (!sender) return;
    const Vec3 from = PositionOf(sender);
    Building* target = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& ref : BattleData::GetBuildingList()) {
        engine::GameObject* g = ref.get();
        Building* b = g ? g->GetComponent<Building>() : nullptr;
        if (!b || !b->buildingData || b->buildingData->faction == Human() || !SeenByThePlayer(b)) continue;
        const float d = Distance(from, PositionOf(b));
        if (d < nearest) nearest = d, target = b;
    }
    if (!target) return;
    const int defence = VisibleHostileFightersNear(PositionOf(target), 14.f);
    // At least 5, and otherwise twice the visible defenders plus 3: one defender needs 5, three
    // need 9. With too few the attack waits for a later look.
    const std::size_t needed = static_cast<std::size_t>(std::max(5, 2 * defence + 3));
    if (most >= needed) SendFightersFromThisBaseToThisBuilding(sender, target);
}

void AutoPlayer::SendAScout() {
    // Set before any return, so the search over the clouds runs at most every 10 seconds.
    timeToSendAScout = BattleData::timeSinceRoundStart + 10.f;
    CloudManager* clouds = BattleData::cloudManager.get();
    const std::vector<BaseScript*> bases = HumanBases();
    if (!clouds || bases.empty()) return;
    bool foreignBuildingInSight = false;
    for (const auto& ref : BattleData::GetBuildingList()) {
        engine::GameObject* g = ref.get();
        const Building* b = g ? g->GetComponent<Building>() : nullptr;
        if (b && b->buildingData && b->buildingData->faction != Human() && SeenByThePlayer(b))
            foreignBuildingInSight = true;
    }
    // First the clouds around home, where the collectors' fields may lie; then, while no foreign
    // building is in sight, across the field, where foes usually are: the clouded cell nearest the
    // line from home to its mirror through the centre.
    constexpr float nearHome = 20.f;
    const Vec3 home = PositionOf(bases.front());
    // The field's centre is the origin, so home at (-30, 10) gives (30, -10).
    const Vec3 farSide{-home.x, -home.y, 0};
    int bestColumn = -1, bestRow = -1;
    float best = std::numeric_limits<float>::max();
    bool bestIsNearHome = false;
    for (int c = 0; c < FieldGeometry::numberOfCloudColumns; ++c)
        for (int r = 0; r < FieldGeometry::numberOfCloudRows; ++r) {
            if (!clouds->ThereisACloudInThisCloudCoordinate(c, r)) continue;
            const Vec3 centre{FieldGeometry::CloudCellCentre(c), FieldGeometry::CloudCellCentre(r), 0};
            float toBase = std::numeric_limits<float>::max();
            // Closeness is measured to any of the human's bases, while the line across the field
            // starts at the first base only.
            for (BaseScript* base : bases) toBase = std::min(toBase, Distance(centre, PositionOf(base)));
            const bool isNearHome = toBase < nearHome;
            // A far cell is dropped once a near one leads or a foreign building is seen; then only
            // clouds within 20 of a base are scouted.
            if (!isNearHome && (bestIsNearHome || foreignBuildingInSight)) continue;
            // A far cell pays its distance from home plus twice its distance off the line: 30 out
            // on the line scores 30, while 25 out and 5 off it scores 35 and loses.
            const float score =
                isNearHome ? toBase
                           : Distance(centre, home) + 2.f * DistanceFromSegment(centre, home, farSide);
            if ((isNearHome && !bestIsNearHome) || score < best)
                best = score, bestColumn = c, bestRow = r, bestIsNearHome = isNearHome;
        }
    if (bestColumn < 0) return;
    const Vec3 goal{FieldGeometry::CloudCellCentre(bestColumn), FieldGeometry::CloudCellCentre(bestRow), 0};
    // The free fighter nearest the goal walks there, as a manual order would send it.
    Unit* scout = nullptr;
    float closest = std::numeric_limits<float>::max();
    for (BaseScript* base : bases)
        for (Unit* u : FreeFightersOf(base)) {
            const float d = Distance(PositionOf(u), goal);
            if (d < closest) closest = d, scout = u;
        }
    // The scout keeps its own z, since the goal is a point on the flat field.
    if (scout) scout->GoToThisWaypointAfterClick({goal.x, goal.y, PositionOf(scout).z});
}
