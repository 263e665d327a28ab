/*
 * Holds the working side of the shared battle state: reset, timers, zoom, resource accounts, unit
 * and building lists, the cell grid and the selection. InitiateAndNullifyData replaces the state
 * as a whole, so values for a new battle must be set after it, apart from the few it carries over.
 * UpdateCalledFromTopPanel advances the round clock, by which the hints and the frame meter are
 * timed. SetZoom and SetResourceToThisValue also bring the display up to date, which a direct
 * write to their fields would not do. List queries return copies unless their return type is a
 * reference.
 */
#include "Data/BattleData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Item.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Powers/PowersHolder.h"
#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "BattlePanel.h"
#include "Data/FieldGeometry.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "NamesHolder.h"
#include "Tutorial/InfoMessage.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using engine::Log;
using ObjectRef = BattleData::ObjectRef;
using ObjectList = BattleData::ObjectList;

namespace {
constexpr int kCells = FieldGeometry::numberOfColumns;  // the grids are square

bool Contains(const ObjectList& list, const ObjectRef& r) {
    return std::find(list.begin(), list.end(), r) != list.end();
}

// Erases the first match and keeps the order of the rest; an absent entry changes nothing. One
// erase is enough because the methods that add to these lists refuse duplicates.
void Remove(ObjectList& list, const ObjectRef& r) {
    auto it = std::find(list.begin(), list.end(), r);
    if (it != list.end()) list.erase(it);
}

// Null stands both for an empty reference and for an object without a Unit, so callers need a
// single test.
Unit* UnitOf(const ObjectRef& r) {
    engine::GameObject* g = r.get();
    return g ? g->GetComponent<Unit>() : nullptr;
}

std::string Translate(const std::string& id) {
    return TranslationData::GetTextBasedOnTextID(id);
}

// Returns a pointer to the NamesHolder member, not the holder object itself; NamesHolder::Get
// turns it into the object at the time of use. A value that matches no case gives a null member
// pointer, so the caller checks the faction first.
engine::Ref<engine::GameObject> NamesHolder::*HolderOfFaction(Faction faction) {
    switch (faction) {
        case Faction::ANT:
            return &NamesHolder::battleScreenItemsAntsHolder;
        case Faction::ROBOT:
            return &NamesHolder::battleScreenItemsRobotsHolder;
        case Faction::BUG:
            return &NamesHolder::battleScreenItemsBugsHolder;
    }
    return nullptr;
}
}  // namespace

// --- life cycle ----------------------------------------------------------------------------------

void BattleData::InitiateAndNullifyData() {
    // The new state is prepared aside and then moved in as a whole. A field that must survive the
    // reset has to be carried over before that move; one that is not mentioned falls back to its
    // default.
    BattleState fresh;
    // Left alone by the reset: level creation or the battle save sets them again, and land generation
    // makes the land functions.
    fresh.enemyAIFaction = state.enemyAIFaction;
    fresh.cloudManager = state.cloudManager;
    fresh.windDIrection = state.windDIrection;
    fresh.windStrength = state.windStrength;
    // Moving is enough here, because the old state is overwritten by the next statement.
    fresh.landFunctionArray = std::move(state.landFunctionArray);
    state = std::move(fresh);

    // Without a NamesHolder both references become empty instead of keeping objects of the
    // previous battle.
    NamesHolder* names = NamesHolder::Instance();
    landMeshAndUVScript = names ? names->landMeshAndUVScript : engine::Ref<LandMeshAndUV>();
    fieldResources = names ? names->fieldResources : engine::Ref<FieldResources>();
    currentGameSituation = std::make_shared<CurrentGameSituation>();
    SetZoom(1.0f);  // through the property, so the map scale and the zoom button follow
}

namespace {
// The campaign progress the battle reads: completed levels and pending tutorial hints.
GameDataValues* Progress() {
    return GameData::LoadedValues();
}
}  // namespace

// Works out the unlocked artifacts and mutations from the completed levels. Flags are only raised,
// not cleared: an array that is long enough keeps what it holds, while a shorter one is set anew
// to all false. Running the method again on the same progress therefore changes nothing.
void BattleData::CheckUnlockedArtifactsAndMutationsAtLevelStart() {
    if (thisArtifactIsUnlockedArray.size() < static_cast<std::size_t>(EnumCount<ArtifactType>))
        thisArtifactIsUnlockedArray.assign(EnumCount<ArtifactType>, false);
    if (firstMutationIsUnlockedArray.size() < static_cast<std::size_t>(EnumCount<UnitType>))
        firstMutationIsUnlockedArray.assign(EnumCount<UnitType>, false);
    if (secondMutationIsUnlockedArray.size() < static_cast<std::size_t>(EnumCount<UnitType>))
        secondMutationIsUnlockedArray.assign(EnumCount<UnitType>, false);

    const GameDataValues* progress = Progress();
    // Without loaded progress the loop does not run, and only the artifact unlocked after it is
    // added.
    for (int levelID = 0; progress && levelID < LevelStaticData::numberOfLevels; ++levelID) {
        // The progress array may be shorter than the number of levels; a level beyond its end
        // counts as not completed.
        if (static_cast<std::size_t>(levelID) >= progress->thisLevelIsCompleted.size() ||
            !progress->thisLevelIsCompleted[static_cast<std::size_t>(levelID)])
            continue;
        const ArtifactType artifact = LevelStaticData::GetArtifactRewardForThisLevel(levelID);
        // The value becomes an array index, so both the empty reward and values outside the enum
        // are turned away first.
        if (artifact != ArtifactType::NULL_ && IsValidEnumValue(artifact))
            thisArtifactIsUnlockedArray[static_cast<std::size_t>(ToIndex(artifact))] = true;
        const UnitType unit = LevelStaticData::GetUnitRewardForThisLevel(levelID);
        if (unit == UnitType::NULL_ || !IsValidEnumValue(unit)) continue;
        const int mutation = LevelStaticData::GetUnitRewardMutationForThisLevel(levelID);
        // The mutation number picks the array: 1 the first, 2 the second. With another number the
        // unit reward unlocks nothing here.
        if (mutation == 1) firstMutationIsUnlockedArray[static_cast<std::size_t>(ToIndex(unit))] = true;
        if (mutation == 2) secondMutationIsUnlockedArray[static_cast<std::size_t>(ToIndex(unit))] = true;
    }
    // Unlocked whatever the progress, so this artifact is there even before the first level is
    // completed.
    thisArtifactIsUnlockedArray[static_cast<std::size_t>(ToIndex(ArtifactType::TURRET_CANNON))] = true;
}

void BattleData::UpdateCalledFromTopPanel() {
    // Outside an active battle the round clock stands still, and with it the hints and the speed
    // container's countdown.
    if (!battleIsActive) return;
    timeSinceRoundStart += engine::Time::deltaTime;
    if (timeSinceRoundStart > timeToCheckIfSHouldShowInfoMessage) {
        DesideIfShouldShowGameInfoMessages();
        // The next check is set from the current time, not from the last mark: a check at 12.3
        // puts the next one after 17.3. A long frame thus leads to one check instead of several in
        // a row.
        timeToCheckIfSHouldShowInfoMessage = timeSinceRoundStart + 5.0f;
    }
    ShowSpeedTimeContainerTimer();
}

// Counts its own calls as frames and gives a reading about once per second of round time. It must
// be called once a frame for the count to be right; true tells the caller that FPS has just been
// renewed.
bool BattleData::UpdateFrameRateMeter() {
    if (!battleIsActive) return false;
    frameCounter += 1;
    if (timeSinceRoundStart <= fpsNextUpdate) return false;
    FPS = static_cast<float>(frameCounter);
    frameCounter = 0;
    // The mark is the next whole second: a reading taken at 7.02 sets it to 8. Rounding down first
    // keeps small delays from adding up from one reading to the next.
    fpsNextUpdate = std::floor(timeSinceRoundStart) + 1;
    return true;
}

// A missing catalogue, template or InfoMessage component ends the call without an error, so a hint
// cannot stop the battle.
void BattleData::ShowInfoMessageFromThisTemplate(const char* path) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t = catalogue ? catalogue->GetThisPrefab(path) : nullptr;
    if (!t) return;
    engine::GameObject* message =
        engine::Templates::Instantiate(t, engine::Vec3{0, 0, -160}, engine::Quaternion::Identity());
    if (InfoMessage* hint = message ? message->GetComponent<InfoMessage>() : nullptr)
        hint->ShowThisInfoMessage();
}

// Shows pending hints, each held back by its own flag in the loaded progress. Clearing the flag
// right after the call keeps the next check, five seconds later, from showing the hint again.
// While tutorialWasNotShownBefore is set, no hint appears at all.
void BattleData::DesideIfShouldShowGameInfoMessages() {
    GameDataValues* progress = Progress();
    if (!progress || progress->tutorialWasNotShownBefore) return;
    if (timeSinceRoundStart > 40.f && progress->shouldTeachPlayerThatHeCanControlUnitsManually) {
        ShowInfoMessageFromThisTemplate("Prefabs/Tutorial/InfoMessages/UnitControlInfoMessage");
        progress->shouldTeachPlayerThatHeCanControlUnitsManually = false;
    }
    // Time alone is not enough for this hint: until two bases are visible its flag stays set, and
    // each later check tries again.
    if (timeSinceRoundStart > 120.f && progress->shouldTeachPlayerThatHeCanTapBaseToSendUnits &&
        GetNumberOfVisibleBases() > 1) {
        ShowInfoMessageFromThisTemplate("Prefabs/Tutorial/InfoMessages/SendUnitsByTappingBaseInfoMessage");
        progress->shouldTeachPlayerThatHeCanTapBaseToSendUnits = false;
    }
}

// Runs the time speed container in three states: while time is left it shows the remaining
// seconds, on the call where time runs out it restores normal speed, and when idle it only makes
// sure that the display is hidden.
void BattleData::ShowSpeedTimeContainerTimer() {
    if (timeSpeedContainerIsWorkding) {
        timeSpeedContainerTimer -= engine::Time::deltaTime;
        if (timeSpeedContainerTimer > 0) {
            // The cast drops the fraction, so 3.9 seconds show as 3 and the last second shows as
            // 0.
            if (TopPanel* top = TopPanel::Current())
                top->ShowTimeSpeedContainerGroup(true, static_cast<int>(timeSpeedContainerTimer));
            return;
        }
        // Clearing the flag makes the following calls take the idle path, so the return to normal
        // speed happens once per run.
        timeSpeedContainerIsWorkding = false;
        timeSpeedContainerTimer = 0;
        // The battle keeps its own copy of the time scale beside the engine's, and the two have to
        // be changed together.
        timeScale = 1.0f;
        engine::Time::SetTimeScale(1.0f);
        if (SpeedButtonsGroup* speeds = SpeedButtonsGroup::Instance()) speeds->pressSpeedX1Button();
        if (TopPanel* top = TopPanel::Current()) top->ShowTimeSpeedContainerGroup(false, 0);
        return;
    }
    // Asking first whether the group is shown spares the panel a hide call on every idle frame.
    if (TopPanel* top = TopPanel::Current(); top && top->TimeSpeedContainerGroupIsShown())
        top->ShowTimeSpeedContainerGroup(false, 0);
}

// --- zoom ----------------------------------------------------------------------------------------

void BattleData::SetZoom(float value) {
    // The value is limited before anything uses it, so the map scale and the button follow the
    // zoom that is really kept: 10 becomes 4 and 0.1 becomes 0.5.
    zoom = std::clamp(value, 0.5f, 4.0f);
    if (engine::GameObject* scale = NamesHolder::Get(&NamesHolder::battleScreenHolderForMapScale))
        scale->transform().SetLocalScale({zoom, zoom, 1});
    if (engine::GameObject* button = NamesHolder::Get(&NamesHolder::battleScreenZoomButton)) {
        // An exact comparison works because a request for 1 lies inside the limits and passes the
        // clamp unchanged.
        const bool shouldShow = zoom != 1.0f;
        if (button->activeSelf() != shouldShow) button->SetActive(shouldShow);
    }
}

// --- resources -----------------------------------------------------------------------------------

namespace {
// The grid may be empty as well as too small for the indexes; both cases count as no account,
// which reads as 0 and ignores writes.
bool AccountExists(ResourceType r, Faction f) {
    return !BattleData::currentResource.Empty() &&
           BattleData::currentResource.InRange(ToIndex(r), ToIndex(f));
}
}  // namespace

int BattleData::GetResourceValue(ResourceType resourceType, Faction faction) {
    return AccountExists(resourceType, faction) ? currentResource(ToIndex(resourceType), ToIndex(faction))
                                                : 0;
}

int BattleData::GetSumOfResourceSinceBattleStart(ResourceType resourceType, Faction faction) {
    if (!sumOfResourceSinceBattleStart.InRange(ToIndex(resourceType), ToIndex(faction))) return 0;
    return sumOfResourceSinceBattleStart(ToIndex(resourceType), ToIndex(faction));
}

// Goes through the setter so that the running sum and the panels follow. Neither method sets a
// lower limit, so a caller that spends must first check that the stock covers the price.
void BattleData::ChangeResourceByThisAmount(int changeAmount, ResourceType resourceType, Faction faction) {
    SetResourceToThisValue(GetResourceValue(resourceType, faction) + changeAmount, resourceType, faction);
}

void BattleData::SetResourceToThisValue(int newValue, ResourceType resourceType, Faction faction) {
    if (!AccountExists(resourceType, faction)) return;
    const int r = ToIndex(resourceType), f = ToIndex(faction);
    const int current = currentResource(r, f);
    // Only gains enter the sum: a rise from 50 to 80 adds 30, and spending down to 60 afterwards
    // leaves it alone. The old value has to be compared before it is overwritten below.
    if (newValue > current && sumOfResourceSinceBattleStart.InRange(r, f))
        sumOfResourceSinceBattleStart(r, f) += newValue - current;
    currentResource(r, f) = newValue;

    // These panels show the human player's stock, so another faction's change skips them and goes
    // on to the two refreshes at the end.
    if (faction == humanPlayerFaction) {
        // Shared by the branches below, since any resource may decide whether an upgrade or a unit
        // can be paid for.
        auto refreshThree = [] {
            RefreshBuildingControlPanel();
            RefreshButtonsOnBuildingsPanels();
            if (TopPanel* top = TopPanel::Current())
                top->ShowUpgradeButtonTextBrightIfThereAreEnoughResourcesToUpgrade();
        };
        switch (resourceType) {
            case ResourceType::ENERGY:
            case ResourceType::ORE:
            case ResourceType::WATER: {
                // The ids are looked up through TranslationData, so the label comes out in the
                // chosen language; with a stock of 40 the text ends in ": 40".
                const char* id = resourceType == ResourceType::ENERGY ? "energy"
                                 : resourceType == ResourceType::ORE  ? "ore"
                                                                      : "water";
                if (TopPanel* top = TopPanel::Current())
                    top->ShowResourceText(resourceType, Translate(id) + ": " + std::to_string(newValue));
                refreshThree();
                break;
            }
            // Gems are shown on the powers panel instead of as a text in the top panel.
            case ResourceType::GEM:
                if (PowersHolder* powers = PowersHolder::OnPowersPanel())
                    powers->UpdatePowerAmountAndShowPowerText(newValue);
                refreshThree();
                break;
            default:
                refreshThree();
                break;
        }
    }
    // The whole row is built again rather than one entry changed, because an amount that reaches
    // or leaves 0 shifts the groups after it.
    ShowMiscResourceValue(nullptr);
    if (UnitControlPanel* panel = UnitControlPanel::ScenePanel()) panel->UpdateUpgradeResourceIcons();
}

// Fills the row of lesser resources on the given panel, or on the current one when the argument is
// null.
void BattleData::ShowMiscResourceValue(TopPanel* topPanel) {
    TopPanel* top = topPanel ? topPanel : TopPanel::Current();
    if (!top) return;
    top->HideAllMiscResourceGroups();
    int j = 0;
    // Relies on the order of the enum: the types shown here are those declared after GEM. A type
    // inserted before GEM would not appear in this row.
    for (int r = ToIndex(ResourceType::GEM) + 1; r < EnumCount<ResourceType>; ++r) {
        const auto type = static_cast<ResourceType>(r);
        const int amount = GetResourceValue(type, humanPlayerFaction);
        if (amount <= 0) continue;
        PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
        top->ShowMiscResourceGroup(j, catalogue ? catalogue->GetPickableResourceSprite(type) : nullptr,
                                   amount);
        // The position advances only for amounts above 0, so the row has no gaps: amounts 0, 3 and
        // 5 put 3 in group 0 and 5 in group 1.
        ++j;
    }
}

void BattleData::RefreshBuildingControlPanel() {
    // The refresh concerns the selected building, so with none selected the panel is left alone.
    if (!selectedBuilding.get()) return;
    if (BuildingUIPanel* panel = BuildingUIPanel::OfScene())
        panel->RefreshUpgradeButtonAndRevomeUnitsButtonColorDependingOnResource();
}

void BattleData::RefreshButtonsOnBuildingsPanels() {
    // A copy: a refresh may change the list.
    const ObjectList buildings = listOfBuildings;
    for (const ObjectRef& b : buildings)
        if (engine::GameObject* g = b.get())
            if (auto* base = g->GetComponent<BaseScript>()) base->RefreshBotProductionButtonsColor();
}

// --- units ---------------------------------------------------------------------------------------

void BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(ObjectRef unit, Faction faction) {
    engine::GameObject* g = unit.get();
    // The faction is checked here because the choice below sends whatever is neither ANT nor ROBOT
    // to the bugs.
    if (!g || !IsValidEnumValue(faction)) return;
    ObjectList& list = faction == Faction::ANT     ? listOfAnts
                       : faction == Faction::ROBOT ? listOfRobots
                                                   : listOfBugs;
    // A unit already listed keeps its parent too, as the method ends before the holder is applied.
    if (Contains(list, unit)) return;
    list.push_back(unit);
    if (engine::GameObject* holder = NamesHolder::Get(HolderOfFaction(faction)))
        g->transform().SetParent(holder);
}

// Searches the list of the given faction alone, so the faction must be the one the unit was added
// under; otherwise nothing is removed.
void BattleData::RemoveFromListOfUnitsOfThisFaction(ObjectRef enemy, Faction faction) {
    switch (faction) {
        case Faction::ANT:
            Remove(listOfAnts, enemy);
            break;
        case Faction::ROBOT:
            Remove(listOfRobots, enemy);
            break;
        case Faction::BUG:
            Remove(listOfBugs, enemy);
            break;
    }
}

// Hands out the live list: changes made through the reference change the battle, and adding or
// removing units during a loop over it can invalidate the iterators.
ObjectList& BattleData::GetListOfUnitsOfThisFaction(Faction faction) {
    switch (faction) {
        case Faction::ANT:
            return listOfAnts;
        case Faction::ROBOT:
            return listOfRobots;
        case Faction::BUG:
            return listOfBugs;
    }
    // A reference has to refer to something, so a value outside the enum is logged and answered
    // with the list of ants.
    Log::Write("ERROR! trying to get list of units of the wrong faction");
    return listOfAnts;
}

// A copy in the order ants, robots, bugs, which the caller may keep while units come and go. Empty
// references are copied along, so each entry still needs its null test.
ObjectList BattleData::GetListOfUnitsOfAllFactions() {
    ObjectList all;
    all.reserve(listOfAnts.size() + listOfRobots.size() + listOfBugs.size());
    all.insert(all.end(), listOfAnts.begin(), listOfAnts.end());
    all.insert(all.end(), listOfRobots.begin(), listOfRobots.end());
    all.insert(all.end(), listOfBugs.begin(), listOfBugs.end());
    return all;
}

// Joins the lists of the other factions in Faction order into a copy; like the live lists, it may
// contain empty references.
ObjectList BattleData::GetListOfEnemyUnits(Faction faction2) {
    ObjectList enemies;
    enemies.reserve(listOfAnts.size() + listOfRobots.size() + listOfBugs.size());
    for (int f = 0; f < EnumCount<Faction>; ++f) {
        if (f == ToIndex(faction2)) continue;
        const ObjectList& list = GetListOfUnitsOfThisFaction(static_cast<Faction>(f));
        enemies.insert(enemies.end(), list.begin(), list.end());
    }
    return enemies;
}

namespace {
// Calls f on every unit (with its record) of the faction's own list, or of the other factions' lists
// in Faction order, straight from the live lists: f must not change them.
template <class F>
void ForEachUnit(Faction faction, bool ownFaction, F&& f) {
    // Skipping units without unitData here lets the predicates below read it without a test of
    // their own.
    auto visit = [&](const ObjectList& list) {
        for (const ObjectRef& r : list)
            if (Unit* u = UnitOf(r); u && u->unitData) f(r, *u);
    };
    if (ownFaction) {
        visit(BattleData::GetListOfUnitsOfThisFaction(faction));
        return;
    }
    for (int i = 0; i < EnumCount<Faction>; ++i)
        if (i != ToIndex(faction)) visit(BattleData::GetListOfUnitsOfThisFaction(static_cast<Faction>(i)));
}

// The matches go into a separate list, so the caller may change the live lists while walking the
// result, which the visiting function itself must not do.
template <class Pred>
ObjectList CollectUnits(Faction faction, bool ownFaction, Pred pred) {
    ObjectList out;
    ForEachUnit(faction, ownFaction, [&](const ObjectRef& r, const Unit& u) {
        if (pred(u)) out.push_back(r);
    });
    return out;
}

// Counts during the visit, without building a list just to take its size.
template <class Pred>
int CountUnits(Faction faction, bool ownFaction, Pred pred) {
    int n = 0;
    ForEachUnit(faction, ownFaction, [&](const ObjectRef&, const Unit& u) { n += pred(u) ? 1 : 0; });
    return n;
}

// The unit type is captured by value, because the returned lambda outlives this function's
// parameter. The three makers below do the same.
auto OfType(UnitType unitType) {
    return [unitType](const Unit& u) { return u.unitData->unitType == unitType; };
}
auto OfTypeAndBase(UnitType unitType, const ObjectRef& base) {
    return [unitType, base](const Unit& u) { return u.unitData->unitType == unitType && u.homeBase == base; };
}
auto OfPurpose(UnitPurpose unitPurpose) {
    return [unitPurpose](const Unit& u) { return u.unitData->unitPurpose == unitPurpose; };
}
auto OfPurposeAndBase(UnitPurpose unitPurpose, const ObjectRef& base) {
    return [unitPurpose, base](const Unit& u) {
        return u.unitData->unitPurpose == unitPurpose && u.homeBase == base;
    };
}
}  // namespace

ObjectList BattleData::GetListOfAllUnitsOfThisTypeAndFaction(UnitType unitType, Faction faction) {
    return CollectUnits(faction, true, OfType(unitType));
}

ObjectList BattleData::GetListOfAllUnitsOfThisTypeAndFactionAndBase(ObjectRef baseObject, UnitType unitType,
                                                                    Faction faction) {
    return CollectUnits(faction, true, OfTypeAndBase(unitType, baseObject));
}

// With the flag true the search covers the faction's own units; with false it covers the units of
// the other factions.
ObjectList BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(UnitPurpose unitPurpose, Faction faction,
                                                                bool falseIfSearchingforEnemies) {
    return CollectUnits(faction, falseIfSearchingforEnemies, OfPurpose(unitPurpose));
}

ObjectList BattleData::GetListOfAllUnitsOfThisPurposeAndFactionAndBase(ObjectRef baseBuilding,
                                                                       UnitPurpose unitPurpose,
                                                                       Faction faction) {
    return CollectUnits(faction, true, OfPurposeAndBase(unitPurpose, baseBuilding));
}

int BattleData::GetNumberOfUnitsOfThisTypeAndFactionAndBase(ObjectRef baseObject, UnitType unitType,
                                                            Faction faction) {
    return CountUnits(faction, true, OfTypeAndBase(unitType, baseObject));
}

int BattleData::GetNumberOfUnitsOfThisPurposeAndFaction(UnitPurpose unitPurpose, Faction faction,
                                                        bool falseIfSearchingforEnemies) {
    return CountUnits(faction, falseIfSearchingforEnemies, OfPurpose(unitPurpose));
}

int BattleData::GetNumberOfUnitsOfThisPurposeAndFactionAndBase(ObjectRef baseBuilding,
                                                               UnitPurpose unitPurpose, Faction faction) {
    return CountUnits(faction, true, OfPurposeAndBase(unitPurpose, baseBuilding));
}

int BattleData::GetUnitPurposeLevel(UnitPurpose unitPurpose, Faction faction) {
    // A negative index turns into a very large unsigned number, so the single size test below
    // rejects it together with indexes past the end.
    const std::size_t i = static_cast<std::size_t>(ToIndex(unitPurpose));
    if (faction == humanPlayerFaction)
        return i < playerUnitPurposeLevel.size() ? playerUnitPurposeLevel[i] : 0;
    if (faction == enemyAIFaction) return i < enemyUnitPurposeLevel.size() ? enemyUnitPurposeLevel[i] : 0;
    // Levels are kept for the human player and the enemy AI; a faction that is neither has level
    // 0.
    return 0;
}

void BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(UnitPurpose unitPurpose,
                                                                         Faction factionOfUnitOwner) {
    const std::size_t i = static_cast<std::size_t>(ToIndex(unitPurpose));
    if (factionOfUnitOwner == humanPlayerFaction) {
        if (i < playerUnitPurposeLevel.size()) playerUnitPurposeLevel[i] += 1;
    } else if (factionOfUnitOwner == enemyAIFaction) {
        if (i < enemyUnitPurposeLevel.size()) enemyUnitPurposeLevel[i] += 1;
    }
    const ObjectList units = factionOfUnitOwner == Faction::ANT ? listOfAnts : listOfRobots;
    // The loop runs over a copy, so an update that adds or removes units does not disturb it.
    for (const ObjectRef& r : units)
        if (Unit* u = UnitOf(r)) u->UpdateUnitLevelAndUnitParameters();
}

// --- buildings -----------------------------------------------------------------------------------

void BattleData::AddToBuildingsList(ObjectRef newBuilding) {
    engine::GameObject* g = newBuilding.get();
    // An object gets in only with a Building component and only once, which is why a single erase
    // removes it again.
    if (!g || !g->GetComponent<Building>() || Contains(listOfBuildings, newBuilding)) return;
    listOfBuildings.push_back(newBuilding);
}

ObjectList& BattleData::GetBuildingList() {
    return listOfBuildings;
}

void BattleData::RevomeFromBuildingList(ObjectRef building) {
    Remove(listOfBuildings, building);
}

namespace {
// Common pass behind the building queries. The predicate sees only buildings that have
// buildingData, and matches keep the order of the list. An empty building list is logged as an
// error but still gives a normal empty result.
template <class Pred>
ObjectList FilterBuildings(Pred pred) {
    ObjectList out;
    if (BattleData::listOfBuildings.empty()) {
        Log::Write("ERROR! list of all buildings is empty");
        return out;
    }
    for (const ObjectRef& r : BattleData::listOfBuildings) {
        engine::GameObject* g = r.get();
        if (!g) {
            Log::Write("WARNING! null building");
            continue;
        }
        Building* b = g->GetComponent<Building>();
        if (!b || !b->buildingData) continue;
        if (pred(*b->buildingData)) out.push_back(r);
    }
    return out;
}
}  // namespace

ObjectList BattleData::GetListOfBuildingsOfThisType(BuildingType buildingType) {
    return FilterBuildings([&](const BuildingData& d) { return d.buildingType == buildingType; });
}

ObjectList BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType buildingType, Faction faction) {
    return FilterBuildings(
        [&](const BuildingData& d) { return d.buildingType == buildingType && d.faction == faction; });
}

ObjectList BattleData::GetListOfBuildingsOfThisFaction(Faction faction, bool falseIfSearchingForEnemies) {
    // Comparing the two truth values serves both searches: with true a building must belong to the
    // faction, with false it must not. An ANT building asked about for ROBOT with false gives
    // false == false and is taken.
    return FilterBuildings(
        [&](const BuildingData& d) { return (d.faction == faction) == falseIfSearchingForEnemies; });
}

// Runs one filter per other faction, so the result is grouped by faction in enum order rather than
// in the order of the building list.
ObjectList BattleData::GetListOfEnemyBuildingsWithThisType(BuildingType buildingType, Faction faction) {
    ObjectList out;
    for (int f = 0; f < EnumCount<Faction>; ++f) {
        if (f == ToIndex(faction)) continue;
        ObjectList some = GetListOfBuildingsWithThisTypeAndFaction(buildingType, static_cast<Faction>(f));
        out.insert(out.end(), some.begin(), some.end());
    }
    return out;
}

int BattleData::GetNumberOfVisibleBases() {
    int n = 0;
    for (const ObjectRef& r : listOfBuildings) {
        engine::GameObject* g = r.get();
        if (!g) continue;
        auto* base = g->GetComponent<BaseScript>();
        // The building type is tested besides the component, so a BaseScript of another type is
        // not counted. The owner is not tested: any base the player can see counts.
        if (base && base->baseData && base->baseData->buildingType == BuildingType::BASE &&
            base->baseData->isCurrentlyVisibleByPlayer)
            ++n;
    }
    return n;
}

// --- resource list -------------------------------------------------------------------------------

void BattleData::AddToResourceList(ObjectRef resource, ResourceType resourceType) {
    // Only energy sources are kept in this list; other types, empty references and duplicates are
    // ignored without a message.
    if (resourceType != ResourceType::ENERGY || !resource.get() ||
        Contains(deadBugEnergySourceList, resource))
        return;
    deadBugEnergySourceList.push_back(resource);
}

void BattleData::RemoveFromResourceList(ObjectRef resource, ResourceType resourceType) {
    if (resourceType != ResourceType::ENERGY) return;
    Remove(deadBugEnergySourceList, resource);
}

ObjectList BattleData::GetListOfAllResources() {
    return deadBugEnergySourceList;
}

// Returns the live list whatever the type asked for, since energy items are the only ones it takes
// in. GetListOfAllResources gives a copy of the same list.
ObjectList& BattleData::GetListOfResourceItemsOfThisType(ResourceType) {
    return deadBugEnergySourceList;
}

// --- occupancy grid ------------------------------------------------------------------------------

void BattleData::TryToAddItemToItemArray(ObjectRef object1, int column, int row) {
    if (!itemsArray.InRange(column, row)) {
        Log::Write("ERROR! Trying to register gameobject outside the field, " + std::to_string(column) +
                   ", " + std::to_string(row));
        return;
    }
    ObjectRef& cell = itemsArray(column, row);
    // An occupied cell is reported with its holder's name, but the new object still takes the
    // cell. Callers that must not displace anything check the cell beforehand.
    if (engine::GameObject* occupant = cell.get())
        Log::Write("ERROR! Trying to register gameobject at the coordinate that is occupied, " +
                   std::to_string(column) + ", " + std::to_string(row) + ", " + occupant->name());
    cell = object1;
}

// Finds the cell from the item's present position, not from a stored one, so it must be called
// before the item is moved. An item that has already left its registered cell is not found there.
void BattleData::RemoveItemFromItemArray(ObjectRef item) {
    engine::GameObject* g = item.get();
    if (!g) {
        Log::Write("ERROR! trying to remove null item from array");
        return;
    }
    Item* it = g->GetComponent<Item>();
    if (!it) return;
    const int column = it->GetColumnBasedOnTransformLocalPos();
    const int row = it->GetRowBasedOnTransformLocalPos();
    if (column == 0 && row == 0) return;
    // The cell is cleared only if it still holds this very item, so another item registered there
    // in the meantime stays.
    if (!itemsArray.InRange(column, row) || !(itemsArray(column, row) == item)) return;
    itemsArray(column, row) = nullptr;
    // A building also frees the cells to the next column and row: one at (10, 20) clears (11, 20),
    // (11, 21) and (10, 21). The limits keep the + 1 indexes inside the grid.
    if (g->GetComponent<Building>() && column < FieldGeometry::lastColumn && row < FieldGeometry::lastRow) {
        itemsArray(column + 1, row) = nullptr;
        itemsArray(column + 1, row + 1) = nullptr;
        itemsArray(column, row + 1) = nullptr;
    }
}

bool BattleData::TrueIfThisCellIsInField(int column, int row) {
    return FieldGeometry::CellIsInField(column, row);
}

bool BattleData::ThereIsABuildingAtThisCoordinate(int column, int row) {
    // The field test alone does not show that the grid has such a cell, so the grid's own bounds
    // are tested before it is read.
    if (!TrueIfThisCellIsInField(column, row) || !itemsArray.InRange(column, row)) return false;
    engine::GameObject* g = itemsArray(column, row).get();
    return g && g->GetComponent<Building>();
}

bool BattleData::TrueIfThisCellIsNotOccupiedAndHasNoNeighborBuildings(int column, int row) {
    if (!TrueIfThisCellIsInField(column, row) || !itemsArray.InRange(column, row)) return false;
    if (itemsArray(column, row).get()) return false;
    // Looks at the eight cells around this one. Only buildings there block the place; a unit next
    // to it does not. Neighbours outside the field count as free, so cells at the edge can pass.
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            if ((dc || dr) && ThereIsABuildingAtThisCoordinate(column + dc, row + dr)) return false;
    return true;
}

bool BattleData::ThisCoordinateIsCloseToABuilding(int column, int row, float distance) {
    if (!(distance >= 0)) return false;  // no cell is nearer than 0 (NaN included)
    // Only cells within the distance in both directions can count: the square around the cell, cut
    // to the field, instead of all 12,544 cells. 64-bit, so a cell far off the field cannot overflow.
    const auto reach = static_cast<std::int64_t>(std::floor(std::min(distance, 1e9f)));
    // Together with the next lambda this cuts the range to the grid: with a reach of 5, column 3
    // gives 0 to 8 and column 110 gives 105 to 111. For a cell too far off the field the first
    // index exceeds the last, and the loops do not run.
    const auto first = [&](int v) {
        return static_cast<int>(std::max<std::int64_t>(std::int64_t{v} - reach, 0));
    };
    const auto last = [&](int v) {
        return static_cast<int>(std::min<std::int64_t>(std::int64_t{v} + reach, kCells - 1));
    };
    for (int c = first(column); c <= last(column); ++c)
        for (int r = first(row); r <= last(row); ++r) {
            if (!ThereIsABuildingAtThisCoordinate(c, r)) continue;
            const float dc = static_cast<float>(c - column), dr = static_cast<float>(r - row);
            // The square has corners farther away than the distance allows: for 5, a building 3
            // and 4 cells off is exactly 5 away and counts, while one 4 and 4 off is 5.66 away and
            // does not. A building on the cell itself is at 0 and counts.
            if (std::sqrt(dc * dc + dr * dr) <= distance) return true;
        }
    return false;
}

void BattleData::MakeCellsVisibleToPlayer(int cloudColumn, int cloudRow) {
    // One cloud cell covers 4 by 4 field cells: cloud (2, 3) opens columns 8 to 11 and rows 12 to
    // 15. Cells outside the grid are passed over, and nothing here makes a cell invisible again.
    for (int c = cloudColumn * 4; c <= cloudColumn * 4 + 3; ++c)
        for (int r = cloudRow * 4; r <= cloudRow * 4 + 3; ++r)
            if (cellsVisibleToPlayerArray.InRange(c, r)) cellsVisibleToPlayerArray(c, r) = true;
}

// --- selection -----------------------------------------------------------------------------------

void BattleData::HideSelectedItemInfoNameAndHealthAndBrackets() {
    engine::GameObject* g = itemOntheFieldThatIsCurrentlySelectedByTap.get();
    // Having nothing selected, or a selected object that is gone, is a normal case and ends
    // without a message, unlike an object without an Item.
    if (!g) return;
    Item* it = g->GetComponent<Item>();
    if (!it) {
        Log::Write("ERROR! selected object has no item behaviour: " + g->name());
        return;
    }
    // Hiding the name, health and brackets is left to the item; this method does not itself clear
    // the reference to the selected object.
    it->DeselectItem();
}
