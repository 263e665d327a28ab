/*
 * Builds one fixed graph of records and one fixed progress record, both from constants and loop
 * indexes, so two calls give equal values in separate objects. Each sample type is described by
 * overloads: NrbfName gives the name it is known by, and Bind hands its fields to an archive one
 * at a time, each under a string. MakeSample fills the root, SampleLevelData, using FillItem for
 * the part its item records share, and MakePeerGameData does the same job for GameDataValues. The
 * unnamed namespace gives each source file that includes this header its own copy of these
 * functions.
 */
#pragma once
// A graph with every shape the battle save uses, with values the C# peer builds by its own code
// (tests/peer/Quorvex.cs, MakeSample): 2-D arrays of int, bool, float and enums, a 2-D array of
// records with nulls, derived records three deep, lists of records, of enums and of int[], enum-keyed
// dictionaries (one empty), a record referenced from two places, null records, an array of eight lists.
// Its records are named Sample... so that the peer can hold the battle save's own records beside them.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Enums.h"
#include "Data/ScreenOrient.h"
#include "engine/core/Grid2D.h"
#include "engine/io/NrbfArray.h"

namespace {

// The values must stay an unbroken run from 0 to 7: FillItem and MakeSample cast numbers taken
// modulo 8 straight to this type, and several tables below have eight entries to match.
enum class ResourceType : int32_t {
    ENERGY = 0,
    ORE = 1,
    WATER = 2,
    GOLD = 3,
    CRYSTAL = 4,
    GAS = 5,
    WOOD = 6,
    STONE = 7
};
enum class UnitPurpose : int32_t { WORKER = 0, WARRIOR = 1, SCOUT = 2, BUILDER = 3 };
// The pointer only selects the overload by its type. It has no name and is not read, so a null
// pointer of the right type will do. maybe_unused keeps an including file that calls none of these
// from drawing a warning about an unused function.
[[maybe_unused]] const char* NrbfName(ResourceType*) {
    return "ResourceType";
}
[[maybe_unused]] const char* NrbfName(UnitPurpose*) {
    return "UnitPurpose";
}

struct CloudCell {
    enum class CloudType : int32_t { NO_CLOUD = 0, LIGHT_CLOUD = 1, DARK_CLOUD = 2 };
    CloudType cloudType = CloudType::NO_CLOUD;
    int32_t cloudRotation = 0;
};
[[maybe_unused]] const char* NrbfName(CloudCell*) {
    return "SampleCloudCell";
}
// The plus sign is how .NET writes the name of a nested type. The outer part is CloudCell although
// the record itself goes by SampleCloudCell, so neither string can be derived from the other.
[[maybe_unused]] const char* NrbfName(CloudCell::CloudType*) {
    return "CloudCell+CloudType";
}
// The fields go by non-const reference to an archive of any type, so one Bind can serve both
// reading and writing. The archive sees the string, not the member's name: renaming a member in
// C++ alone leaves the stored name as it was.
template <class Ar>
void Bind(Ar& ar, CloudCell& v) {
    ar("cloudType", v.cloudType);
    ar("cloudRotation", v.cloudRotation);
}

struct ItemData {
    Faction faction = Faction::ANT;
    ResourceType resourceType = ResourceType::ENERGY;
    int32_t itemLevel = 0;
    engine::Array<float> currentLocalPosArray;
    float currentTimeOfExistanceInSeconds = 0;
    bool isCurrentlyVisibleByPlayer = false;
    // 64 bits are needed: FillItem's numbers start at 10000000000, beyond what 32 bits hold.
    int64_t uniqueItemNumber = 0;
};
[[maybe_unused]] const char* NrbfName(ItemData*) {
    return "SampleItemData";
}
template <class Ar>
void Bind(Ar& ar, ItemData& v) {
    ar("faction", v.faction);
    ar("resourceType", v.resourceType);
    ar("itemLevel", v.itemLevel);
    ar("currentLocalPosArray", v.currentLocalPosArray);
    ar("currentTimeOfExistanceInSeconds", v.currentTimeOfExistanceInSeconds);
    ar("isCurrentlyVisibleByPlayer", v.isCurrentlyVisibleByPlayer);
    ar("uniqueItemNumber", v.uniqueItemNumber);
}

struct BuildingData : ItemData {
    bool isBuilt = false;
    int32_t module0ID = 0;
};
[[maybe_unused]] const char* NrbfName(BuildingData*) {
    return "SampleBuildingData";
}
template <class Ar>
void Bind(Ar& ar, BuildingData& v) {
    ar("isBuilt", v.isBuilt);
    ar("module0ID", v.module0ID);
    // The cast picks the ItemData overload; passing v itself would call this same function without
    // end. A type's own fields come first and its base's after them, so a BaseData hands over 3 of
    // its own, then 2 from BuildingData, then 7 from ItemData.
    Bind(ar, static_cast<ItemData&>(v));
}

// The field names tell the two container kinds apart: engine::Array where the name says array,
// std::vector where it says list. Swapping one for the other would change the shape the sample is
// there to cover.
struct BaseData : BuildingData {
    engine::Array<int32_t> levelOfBaseUpgradesArray;
    std::vector<int32_t> listOfButtonPositionsThatAreQueuedForProduction;
    engine::Array<Faction> arrayOfChosenFactions;
};
[[maybe_unused]] const char* NrbfName(BaseData*) {
    return "SampleBaseData";
}
template <class Ar>
void Bind(Ar& ar, BaseData& v) {
    ar("levelOfBaseUpgradesArray", v.levelOfBaseUpgradesArray);
    ar("listOfButtonPositionsThatAreQueuedForProduction", v.listOfButtonPositionsThatAreQueuedForProduction);
    ar("arrayOfChosenFactions", v.arrayOfChosenFactions);
    Bind(ar, static_cast<BuildingData&>(v));
}

struct UnitData : ItemData {
    int32_t unitMutation = 0;
    int64_t uniqueNumberOfTargetEnemyBase = 0;
    std::vector<ResourceType> listOfPromotionsCurrentlyInEffectForThisUnit;
};
[[maybe_unused]] const char* NrbfName(UnitData*) {
    return "SampleUnitData";
}
template <class Ar>
void Bind(Ar& ar, UnitData& v) {
    ar("unitMutation", v.unitMutation);
    ar("uniqueNumberOfTargetEnemyBase", v.uniqueNumberOfTargetEnemyBase);
    ar("listOfPromotionsCurrentlyInEffectForThisUnit", v.listOfPromotionsCurrentlyInEffectForThisUnit);
    Bind(ar, static_cast<ItemData&>(v));
}

struct FieldResourcesData {
    engine::Grid2D<ResourceType> resourceTypeArray;
    engine::Grid2D<float> timeToRegrowThisCell;
    engine::Grid2D<int32_t> resourceValue;
    engine::Grid2D<bool> resourceIsVisibleToPlayer;
    // Each entry is an array of two numbers, so this is a list of arrays and not a grid like the
    // fields above.
    std::vector<engine::Array<int32_t>> listOfEnergyResourceCoordinatesToRegrow;
};
[[maybe_unused]] const char* NrbfName(FieldResourcesData*) {
    return "SampleFieldResourcesData";
}
template <class Ar>
void Bind(Ar& ar, FieldResourcesData& v) {
    ar("resourceTypeArray", v.resourceTypeArray);
    ar("timeToRegrowThisCell", v.timeToRegrowThisCell);
    ar("resourceValue", v.resourceValue);
    ar("resourceIsVisibleToPlayer", v.resourceIsVisibleToPlayer);
    ar("listOfEnergyResourceCoordinatesToRegrow", v.listOfEnergyResourceCoordinatesToRegrow);
}

// The root holds two pointers to this type. MakeSample fills one and leaves the other null, so a
// present and a missing record of the same type appear side by side.
struct EnemyAIData {
    float timer_1_seconds = 0;
    bool allAIBasesWereDestroied = false;
    ResourceType secondResourceType = ResourceType::ENERGY;
};
[[maybe_unused]] const char* NrbfName(EnemyAIData*) {
    return "SampleEnemyAIData";
}
template <class Ar>
void Bind(Ar& ar, EnemyAIData& v) {
    ar("timer_1_seconds", v.timer_1_seconds);
    ar("allAIBasesWereDestroied", v.allAIBasesWereDestroied);
    ar("secondResourceType", v.secondResourceType);
}

struct SampleLevelData {
    std::shared_ptr<FieldResourcesData> fieldResourcesData;
    engine::Grid2D<std::shared_ptr<CloudCell>> cloudCellArray;
    engine::Array<float> mapShiftLocalPos;
    std::vector<std::shared_ptr<BaseData>> baseBuildingsDataList;
    std::vector<std::shared_ptr<UnitData>> unitDataList;
    engine::Array<std::vector<std::shared_ptr<ItemData>>> arrayOfListOfFieldResourceItemData;
    // std::map walks its keys in the order of the enum's values, whatever order they were inserted
    // in.
    std::map<UnitPurpose, int32_t> totalProducedPlayerUnitsByPurpose;
    std::map<UnitPurpose, int32_t> totalProducedEnemyUnitsByPurpose;
    engine::Grid2D<Faction> tempArrayForBuildingFactions;
    engine::Grid2D<bool> cellsVisibleToPlayerArray;
    engine::Grid2D<int32_t> currentResource;
    engine::Array<ResourceType> secondResources;
    std::shared_ptr<EnemyAIData> enemyAIData;
    std::shared_ptr<EnemyAIData> bugWaveGeneratorData;
    // Shares ownership with an entry of baseBuildingsDataList, so a change made through either
    // pointer shows in both.
    std::shared_ptr<BaseData> selectedBase;
    std::string levelName;
    int64_t counterToAssignEachItemUniqueNumber = 0;
};
[[maybe_unused]] const char* NrbfName(SampleLevelData*) {
    return "SampleLevelData";
}
// Hands over the 17 fields in the order they are declared. selectedBase follows
// baseBuildingsDataList, so the base they share is first met inside the list and comes up again
// here as a record already seen.
template <class Ar>
void Bind(Ar& ar, SampleLevelData& v) {
    ar("fieldResourcesData", v.fieldResourcesData);
    ar("cloudCellArray", v.cloudCellArray);
    ar("mapShiftLocalPos", v.mapShiftLocalPos);
    ar("baseBuildingsDataList", v.baseBuildingsDataList);
    ar("unitDataList", v.unitDataList);
    ar("arrayOfListOfFieldResourceItemData", v.arrayOfListOfFieldResourceItemData);
    ar("totalProducedPlayerUnitsByPurpose", v.totalProducedPlayerUnitsByPurpose);
    ar("totalProducedEnemyUnitsByPurpose", v.totalProducedEnemyUnitsByPurpose);
    ar("tempArrayForBuildingFactions", v.tempArrayForBuildingFactions);
    ar("cellsVisibleToPlayerArray", v.cellsVisibleToPlayerArray);
    ar("currentResource", v.currentResource);
    ar("secondResources", v.secondResources);
    ar("enemyAIData", v.enemyAIData);
    ar("bugWaveGeneratorData", v.bugWaveGeneratorData);
    ar("selectedBase", v.selectedBase);
    ar("levelName", v.levelName);
    ar("counterToAssignEachItemUniqueNumber", v.counterToAssignEachItemUniqueNumber);
}

// ---- the values: the C# peer's MakeSample builds the same graph from the same rules -----------

inline void FillItem(ItemData& d, int k) {
    // k must not be negative, since a negative remainder would be cast to an enum. For k = 10 the
    // faction is 1, the resource 2 (WATER), the level 70, the position {5, -12.5, -0.2}, the time
    // 10.125, visible is false and the number is 10000000010.
    d.faction = static_cast<Faction>(k % 3);
    d.resourceType = static_cast<ResourceType>(k % 8);
    d.itemLevel = k * 7;
    // The first two numbers are exact in binary and -0.2f is not, so a detour through rounded text
    // or another precision has something to spoil.
    d.currentLocalPosArray = {k * 0.5f, -k * 1.25f, -0.2f};
    d.currentTimeOfExistanceInSeconds = k + 0.125f;
    d.isCurrentlyVisibleByPlayer = k % 2 == 1;
    d.uniqueItemNumber = 10000000000LL + k;
}

// columns x rows of the map layers in the sample (not square, so a swapped index shows)
inline constexpr int kSampleColumns = 5, kSampleRows = 3;

// The records hang on shared pointers, so copying the returned value copies the root but not the
// records under it. The k passed to FillItem differs for each item: 1 to 3 for bases, 10 to 13 for
// units and 23 to 41 for loose items, which keeps the unique numbers distinct.
inline SampleLevelData MakeSample() {
    SampleLevelData s;
    const int C = kSampleColumns, R = kSampleRows;
    auto f = std::make_shared<FieldResourcesData>();
    f->resourceTypeArray = engine::Grid2D<ResourceType>(C, R);
    f->timeToRegrowThisCell = engine::Grid2D<float>(C, R);
    f->resourceValue = engine::Grid2D<int32_t>(C, R);
    f->resourceIsVisibleToPlayer = engine::Grid2D<bool>(C, R);
    for (int c = 0; c < C; ++c)
        for (int r = 0; r < R; ++r) {
            // Cell (1, 2) gets 5 while (2, 1) gets 4, so exchanged indexes give another value. The
            // remainder only matters at (4, 2), where 4 + 4 = 8 wraps to 0.
            f->resourceTypeArray(c, r) = static_cast<ResourceType>((c + 2 * r) % 8);
            f->timeToRegrowThisCell(c, r) = c * 1.5f + r * 0.25f;
            f->resourceValue(c, r) = c * 100 + r;
            // True only where both indexes are odd, which in 5 x 3 cells means (1, 1) and (3, 1).
            f->resourceIsVisibleToPlayer(c, r) = (c * r) % 2 == 1;
        }
    f->listOfEnergyResourceCoordinatesToRegrow = {{1, 2}, {4, 0}, {3, 1}};
    s.fieldResourcesData = f;

    s.cloudCellArray = engine::Grid2D<std::shared_ptr<CloudCell>>(4, 2);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 2; ++r) {
            if (c == 2 && r == 1) continue;  // a null cell
            auto cell = std::make_shared<CloudCell>();
            // Cell (3, 1) gets (3 + 1) % 3 = 1, LIGHT_CLOUD, and the rotation 3 * 90 + 1 = 271.
            // The rotation differs in every cell, so a misplaced one can be traced.
            cell->cloudType = static_cast<CloudCell::CloudType>((c + r) % 3);
            cell->cloudRotation = c * 90 + r;
            s.cloudCellArray(c, r) = cell;
        }
    s.mapShiftLocalPos = {3.5f, -2.25f, 0.f};

    for (int i = 0; i < 3; ++i) {
        auto b = std::make_shared<BaseData>();
        FillItem(*b, i + 1);
        b->isBuilt = i != 1;
        b->module0ID = 40 + i;
        b->levelOfBaseUpgradesArray = {i, i + 1, i + 2};
        // The queue grows with the index: empty for the first base, {1} for the second and {1, 4}
        // for the third.
        for (int q = 0; q < i; ++q) b->listOfButtonPositionsThatAreQueuedForProduction.push_back(q * 3 + 1);
        b->arrayOfChosenFactions = {static_cast<Faction>(i % 3), Faction::BUG};
        s.baseBuildingsDataList.push_back(b);
    }
    // Copies the pointer, not the record. A copied record would hold equal values but lose the
    // shared identity that this field is there to show.
    s.selectedBase = s.baseBuildingsDataList[1];

    for (int i = 0; i < 4; ++i) {
        auto u = std::make_shared<UnitData>();
        FillItem(*u, i + 10);
        u->unitMutation = i % 3;
        // Units 1 to 3 get 10000000001 to 10000000003, the same numbers FillItem gave the three
        // bases; unit 0 gets 0.
        u->uniqueNumberOfTargetEnemyBase = i == 0 ? 0 : 10000000000LL + i;
        for (int p = 0; p < i; ++p)
            u->listOfPromotionsCurrentlyInEffectForThisUnit.push_back(static_cast<ResourceType>(p + 1));
        s.unitDataList.push_back(u);
    }

    s.arrayOfListOfFieldResourceItemData.resize(8);
    // The list lengths run 0, 1, 2, 0, 1, 2, 0, 1, so empty lists stand at the start and between
    // filled ones. The step of 3 per list leaves room for two items without a repeated number:
    // list 2 takes 26 and 27, list 4 takes 32.
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < r % 3; ++k) {
            auto it = std::make_shared<ItemData>();
            FillItem(*it, 20 + r * 3 + k);
            s.arrayOfListOfFieldResourceItemData[r].push_back(it);
        }

    // SCOUT has an entry with the value 0, which is not the same as having no entry. The enemy map
    // is left untouched and so stays empty.
    s.totalProducedPlayerUnitsByPurpose = {{UnitPurpose::WORKER, 5},
                                           {UnitPurpose::WARRIOR, 12},
                                           {UnitPurpose::SCOUT, 0},
                                           {UnitPurpose::BUILDER, 3}};

    s.tempArrayForBuildingFactions = engine::Grid2D<Faction>(C, R);
    s.cellsVisibleToPlayerArray = engine::Grid2D<bool>(C, R);
    for (int c = 0; c < C; ++c)
        for (int r = 0; r < R; ++r) {
            // The term c * 3 drops out of the remainder, so the value is simply the row: each
            // column reads 0, 1, 2.
            s.tempArrayForBuildingFactions(c, r) = static_cast<Faction>((c * 3 + r) % 3);
            s.cellsVisibleToPlayerArray(c, r) = c > r;
        }
    // Indexed by resource, then faction. The values run from -5 at (0, 0) to 67 at (7, 2), with
    // negative numbers only for resource 0.
    s.currentResource = engine::Grid2D<int32_t>(8, 3);
    for (int rt = 0; rt < 8; ++rt)
        for (int fa = 0; fa < 3; ++fa) s.currentResource(rt, fa) = rt * 10 + fa - 5;
    s.secondResources = {ResourceType::WATER, ResourceType::ORE, ResourceType::ENERGY};

    s.enemyAIData = std::make_shared<EnemyAIData>();
    s.enemyAIData->timer_1_seconds = 0.75f;
    s.enemyAIData->allAIBasesWereDestroied = true;
    s.enemyAIData->secondResourceType = ResourceType::ORE;
    s.bugWaveGeneratorData = nullptr;
    // Accented letters take two bytes each in UTF-8, so this name has 12 characters but 14 bytes;
    // a length counted in characters would cut it short.
    s.levelName = "Level 7: \xc3\xa9t\xc3\xa9";
    // Higher than any number handed out above, the largest being 10000000041.
    s.counterToAssignEachItemUniqueNumber = 10000000099LL;
    return s;
}

}  // namespace

#include "Data/SaveLoad/GameDataValues.h"

namespace {

// A progress record with no field at its new-record value; the peer's MakeGameData is the same.
inline GameDataValues MakePeerGameData() {
    GameDataValues v;
    // The literal is cut in two because a \x escape takes every hex digit that follows: b and e
    // are hex digits, so an uncut string would read them as part of the escape.
    v.gameVersionAtAMomentOfSaving =
        "9.8.7 \xc3\xbc"
        "ber";
    for (int i = 0; i < 100; ++i) {
        v.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[i] = i % 3 == 0;
        // True for the odd levels from 1 to 21, eleven in all.
        v.thisLevelIsCompleted[i] = i < 22 && i % 2 == 1;
        v.ifPlayerCompletedLevelThisWasTheDifficulty[i] = static_cast<Difficulty>(i % 4);
    }
    v.firstLaunch = false;
    v.soundLevelFromZeroToOne = 0.3f;
    v.musicLevelFromZeroToOne = 0.75f;
    v.languageID = 13;
    v.languageWasChangedInMenuBefore = true;
    v.screenOrientation = ScreenOrient::LANDSCAPE_TO_RIGHT;
    v.quality = 2;
    v.lastDifficultyThatPlayerSelectedHimself = Difficulty::VERY_HARD;
    v.lastFactionThatPlayerSelectedHimself = Faction::ROBOT;
    v.tutorialWasNotShownBefore = false;
    v.shouldTeachPlayerThatHeCanControlUnitsManually = false;
    v.shouldTeachPlayerThatHeCanTapBaseToSendUnits = true;
    v.playerHasTappedBaseToSendUnitsAtLeasOneTime = true;
    v.shouldTeachPlayerThatHeCanUpgradeBase = false;
    v.shouldTeachPlayerThatHeCanUpgradeUnits = true;
    v.shouldShowRateGame = false;
    for (int i = 0; i < 20; ++i) {
        v.achievementUnlocked[i] = i % 5 == 0;
        v.achievementProgress[i] = i * i;
        v.achievementsIntArray1[i] = -i;
        v.achievementsIntArray2[i] = 1000 + i;
        v.achievementsBoolArray1[i] = i % 2 == 0;
    }
    v.generalBool1 = true;
    v.generalBool2 = false;
    for (int i = 0; i < 100; ++i) {
        v.generalBoolArray[i] = i == 1 || i == 2 || i == 77;
        // Runs from -50 to 247 and passes from -2 to 1 without touching 0, so no entry can be
        // mistaken for one left unset.
        v.generalIntArray[i] = i * 3 - 50;
    }
    // The two ends of the 32-bit range, where a wrong width or a lost sign shows.
    v.generalInt1 = INT32_MIN;
    v.generalInt2 = INT32_MAX;
    v.generalFloat1 = -1.5e-7f;
    // The nearest float is 123456.7890625, so the value to expect back is that one and not the
    // decimal written here.
    v.generalFloat2 = 123456.789f;
    for (int i = 0; i < 10; ++i) v.generalFloatArray[i] = i * 0.25f;
    v.gameLaunches = 5000000000LL;
    // The difficulty is the first index and the level the second: (3, 99) holds 3099, and each
    // pair has its own number.
    for (int d = 0; d < 4; ++d)
        for (int l = 0; l < 100; ++l) v.numberOfTimesHumanPlayerLostAtThisDifficulty(d, l) = d * 1000 + l;
    return v;
}

}  // namespace
