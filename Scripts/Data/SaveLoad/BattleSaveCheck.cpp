/*
 * Decides whether a save graph can be loaded, by walking all its parts and returning the first
 * thing wrong as text, or an empty string when nothing is. One Check object carries that first
 * reason through the walk; once it is set, the later tests fail without replacing it. The battle
 * state comes first and ends the walk if bad, because the wave test reads the battle type from it.
 * Elsewhere the order matters inside a part: missing records and wrong lengths must be caught
 * before anything is indexed. Nothing in the graph is changed.
 */
#include "Data/SaveLoad/BattleSaveCheck.h"

#include <cmath>
#include <set>
#include <utility>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BaseStaticData.h"
#include "Data/BuildingStaticData.h"
#include "Data/FieldGeometry.h"
#include "Data/SaveLoad/SerializedLevelData.h"
#include "Data/UnitStaticData.h"

namespace {

// The grids that cover the field must have this size on both sides; the refusal text in Battle
// spells it out as 112 x 112.
constexpr int kField = FieldGeometry::numberOfColumns;
// One cloud cell spans four field cells each way, so a field of 112 has 28 x 28 clouds.
constexpr int kCloudCells = kField / 4;
// The number of slots of a base: queued slots run from 0 to 5 and the arrays of chosen units and
// artifacts have 6 entries.
constexpr int kSlots = 6;
constexpr int kLargestPowerLevel = 15;

// The number of values an enum may take, counted from 0, as Enum uses it for its upper bound. The
// kinds named here carry their own count, and the rest rely on EnumCount. A value added to one of
// the named kinds needs its branch changed too, or saves that hold it are refused.
template <class E>
constexpr int CountOf() {
    // The bound is one past the named value, so BEING_DEAD itself still passes.
    if constexpr (std::is_same_v<E, UnitState>)
        return static_cast<int>(UnitState::BEING_DEAD) + 1;
    else if constexpr (std::is_same_v<E, CloudCell::CloudType>)
        return static_cast<int>(CloudCell::CloudType::OPPOSITE_SIDES) + 1;
    else if constexpr (std::is_same_v<E, PlantType>)
        return 2;
    else if constexpr (std::is_same_v<E, GameStage> || std::is_same_v<E, WhoIsWinning>)
        return 3;
    else if constexpr (std::is_same_v<E, ResaonOfWinning>)
        return 4;
    else
        return EnumCount<E>;
}

// Collects the first reason; every check after a failure is skipped.
class Check {
public:
    // Empty means that no test has failed so far. It is written only by That.
    std::string reason;

    bool ok() const { return reason.empty(); }
    // Returns false after an earlier failure even when this condition holds, so a caller can use
    // the result as a guard and stop. The condition and the text are worked out before the call,
    // though: anything that indexes or follows a pointer needs its own guard in front, not just a
    // failed check earlier on.
    bool That(bool condition, const std::string& what) {
        if (ok() && !condition) reason = what;
        return ok() && condition;
    }

    // An enum read from a file can hold any integer, so the number itself is compared: with a
    // count of 3, the values 0, 1 and 2 pass, while -1 and 3 are refused.
    template <class E>
    bool Enum(E e, const std::string& what) {
        const int v = static_cast<int>(e);
        return That(v >= 0 && v < CountOf<E>(), what + " " + std::to_string(v) + " is no value of its kind");
    }
    // Refuses both infinities as well as NaN.
    bool Finite(float v, const std::string& what) {
        return That(std::isfinite(v), what + " is not a number");
    }
    // Both ends belong to the range. The 64-bit parameters let plain ints and limits as high as 2
    // to the power of 53 share one test.
    bool Between(int64_t v, int64_t low, int64_t high, const std::string& what) {
        return That(v >= low && v <= high, what + " " + std::to_string(v) + " is outside " +
                                               std::to_string(low) + " to " + std::to_string(high));
    }
    // Columns and rows are compared apart, so a grid with the right number of cells in the wrong
    // shape, such as 56 x 224 in place of 112 x 112, is refused.
    template <class T>
    bool Size(const engine::Grid2D<T>& g, int columns, int rows, const std::string& what) {
        return That(g.Columns() == columns && g.Rows() == rows,
                    what + " is " + std::to_string(g.Columns()) + " x " + std::to_string(g.Rows()) +
                        ", not " + std::to_string(columns) + " x " + std::to_string(rows));
    }
    // Wants the exact length; shorter and longer both fail. Code that goes on to index the array
    // relies on the result.
    template <class V>
    bool Length(const V& a, std::size_t length, const std::string& what) {
        return That(a.size() == length,
                    what + " has " + std::to_string(a.size()) + " entries, not " + std::to_string(length));
    }

    // A land layer: the shape first, then each cell. The loop ends at the first bad value, and is
    // not entered at all when the check had already failed.
    void LayerValues(const engine::Grid2D<int>& g, const std::string& what) {
        if (!Size(g, kField, kField, what)) return;
        for (int v : g.Data())
            if (!Between(v, BattleSaveCheck::smallestLayerValue, BattleSaveCheck::largestLayerValue,
                         what + " value"))
                return;
    }
    template <class E>
    void EnumGrid(const engine::Grid2D<E>& g, int columns, int rows, const std::string& what) {
        if (!Size(g, columns, rows, what)) return;
        for (E e : g.Data())
            if (!Enum(e, what + " value")) return;
    }
    // Only the keys are tested; the values stored under them pass unseen.
    template <class E, class V>
    void EnumKeys(const std::map<E, V>& m, const std::string& what) {
        for (const auto& [key, value] : m)
            if (!Enum(key, what + " key")) return;
    }
    // The largest level is itself allowed, so callers with a count of levels pass the count less
    // one.
    void Levels(const engine::Array<int>& a, std::size_t length, int largest, const std::string& what) {
        if (!Length(a, length, what)) return;
        for (int v : a)
            if (!Between(v, 0, largest, what + " value")) return;
    }

    // A position array: 3 finite numbers within the field's reach.
    void Position(const engine::Array<float>& p, const std::string& what) {
        // The length must be settled first, because the lines below read entries 0 to 2.
        if (!Length(p, 3, what)) return;
        for (int i = 0; i < 3 && ok(); ++i) Finite(p[i], what);
        // Without this stop the range test would still be worked out for numbers already known to
        // be bad.
        if (!ok()) return;
        // The first two coordinates are held to the field's reach and the third to 1000 either
        // way. The limits are inclusive.
        That(std::fabs(p[0]) <= BattleSaveCheck::fieldReach &&
                 std::fabs(p[1]) <= BattleSaveCheck::fieldReach && std::fabs(p[2]) <= 1000.f,
             what + " lies outside the field");
    }
    // An optional array of at most three finite numbers.
    void UpToThree(const engine::Array<float>& a, const std::string& what) {
        // An empty array passes, so a record that never had a rotation or a direction stored is
        // accepted.
        if (!That(a.size() <= 3, what + " has " + std::to_string(a.size()) + " entries")) return;
        for (float v : a)
            if (!Finite(v, what)) return;
    }

    // The part shared by bases, units, containers and tappable resources. It goes through to the
    // end without returning, since nothing here depends on an earlier line; callers that go on to
    // index the position must look at ok() first.
    void Item(const ItemData& d, const std::string& what) {
        Enum(d.faction, what + " faction");
        Enum(d.resourceType, what + " resourceType");
        Position(d.currentLocalPosArray, what + " currentLocalPosArray");
        UpToThree(d.currentLocalRotationEulerAnglesArray, what + " currentLocalRotationEulerAnglesArray");
        UpToThree(d.currentFaceDirectionArray, what + " currentFaceDirectionArray");
        UpToThree(d.startingLocalPosArray, what + " startingLocalPosArray");
        Finite(d.currentTimeOfExistanceInSeconds, what + " currentTimeOfExistanceInSeconds");
        Finite(d.maxTimeOfExistanceInSeconds, what + " maxTimeOfExistanceInSeconds");
        Finite(d.tempHealthValueUsedWhenCalculatingSelfHealing,
               what + " tempHealthValueUsedWhenCalculatingSelfHealing");
        Finite(d.timeSinceLastAttackOnThisItem, what + " timeSinceLastAttackOnThisItem");
        Finite(d.visualScale, what + " visualScale");
        Finite(d.itemInfoShowTimer, what + " itemInfoShowTimer");
        // 0 is accepted. The upper limit leaves a wide gap below the end of the 64-bit range.
        Between(d.uniqueItemNumber, 0, int64_t{1} << 53, what + " uniqueItemNumber");
    }

    void Battle(const SerializedBattleData* s) {
        // Everything below reads through this pointer, so a missing state has to end the method.
        // The remaining tests don't lean on one another, and they run on after a failure without
        // changing the reason.
        if (!That(s != nullptr, "the battle state is missing")) return;
        const BattleState& b = s->battle;
        Enum(b.playerInputState, "battleState");
        Enum(b.battleType, "battleType");
        // Bugs are a valid Faction but not a side that can be played, so the plain enum test would
        // let too much through.
        That(b.humanPlayerFaction == Faction::ANT || b.humanPlayerFaction == Faction::ROBOT,
             "humanPlayerFaction " + std::to_string(static_cast<int>(b.humanPlayerFaction)) +
                 " is no player's side");
        // The AI must have the side the human has not: ants against robots or robots against ants,
        // never the same faction twice.
        That((b.enemyAIFaction == Faction::ANT || b.enemyAIFaction == Faction::ROBOT) &&
                 b.enemyAIFaction != b.humanPlayerFaction,
             "enemyControlledByAIFaction " + std::to_string(static_cast<int>(b.enemyAIFaction)) +
                 " is not the other side");
        Enum(b.difficulty, "difficulty");
        Enum(b.levelLandType, "levelLandType");
        // The sandbox has a number of its own, which is accepted beside the ordinary levels 0 to
        // numberOfLevels - 1.
        That((b.currentLevelID >= 0 && b.currentLevelID < LevelStaticData::numberOfLevels) ||
                 b.currentLevelID == MapDataArraysLoaderFromMapTexture::sandboxLevelID,
             "currentLevelID " + std::to_string(b.currentLevelID) + " is no level");
        That(b.numberOfColumns == kField && b.numberOfRows == kField, "the field is not 112 x 112");
        // Zero is refused along with negative and infinite sizes.
        That(std::isfinite(b.sizeOfOneTileInGameUnits) && b.sizeOfOneTileInGameUnits > 0,
             "sizeOfOneTileInGameUnits is not a size");
        Finite(b.zoom, "zoom");
        Finite(b.coefficientForPingTime, "coefficientForPingTime");
        That(std::isfinite(b.timeSinceRoundStart) && b.timeSinceRoundStart >= 0,
             "timeSinceRoundStart is not a time");
        Finite(b.timeScale, "timeScale");
        // Older files have fewer resource rows: the loader widens them. A larger table is foreign.
        That(b.currentResource.Columns() <= EnumCount<ResourceType> &&
                 b.currentResource.Rows() <= EnumCount<Faction> &&
                 b.sumOfResourceSinceBattleStart.Columns() <= EnumCount<ResourceType> &&
                 b.sumOfResourceSinceBattleStart.Rows() <= EnumCount<Faction>,
             "the resource tables are larger than 8 x 3");
        const auto units = static_cast<std::size_t>(EnumCount<UnitType>);
        // One entry per unit type, with levels counted from 0, so the highest is the count less
        // one.
        Levels(b.playerUnitPurposeLevel, units, UnitStaticData::numberOfUnitLevels - 1,
               "playerUnitPurposeLevel");
        Levels(b.enemyUnitPurposeLevel, units, UnitStaticData::numberOfUnitLevels - 1,
               "enemyUnitPurposeLevel");
        Levels(b.playerPowerLevel, EnumCount<PowerType>, kLargestPowerLevel, "playerPowerLevel");
        // Mutations are 0, 1 or 2 here, the same range Units demands of each single unit.
        Levels(b.playerUnitMutatuion, units, 2, "playerUnitMutatuion");
        Levels(b.enemyUnitMutatuion, units, 2, "enemyUnitMutatuion");
        Finite(b.timeSpeedContainerTimer, "timeSpeedContainerTimer");
        That(std::isfinite(b.windDIrection.x) && std::isfinite(b.windDIrection.y),
             "windDIrection is not two numbers");
        Finite(b.windStrength, "windStrength");
        LayerValues(b.biomeTypeArray, "biomeTypeArray");
        LayerValues(b.landLightOrDarkVariationArray, "landLightOrDarkVariationArray");
        LayerValues(b.landLightOrDarkArrayInAChessPattern, "landLightOrDarkArrayInAChessPattern");
        LayerValues(b.landVisualStyle, "landVisualStyle");
        LayerValues(b.landFunctionArray, "landFunctionArray");
        LayerValues(b.tempBuildingTypeArray, "tempPositionArrayForBuildingIDs");
        EnumGrid(b.tempArrayForBuildingFactions, kField, kField, "tempArrayForBuildingFactions");
        LayerValues(b.tempArrayForPlantAndOreIDs, "tempArrayForPlantAndOreIDs");
        LayerValues(b.tempResourcesArray, "tempResourcesArray");
        // Only the shape is tested for this grid, as for cellsVisibleToPlayerArray below.
        Size(b.tempArrayForPavement, kField, kField, "tempArrayForPavement");
        LayerValues(b.tempArrayForBugCreators, "tempArrayForBugCreators");
        EnumKeys(b.totalProducedPlayerUnitsByPurpose, "totalProducedPlayerUnitsByPurpose");
        EnumKeys(b.totalProducedEnemyUnitsByPurpose, "totalProducedEnemyUnitsByPurpose");
        Size(b.cellsVisibleToPlayerArray, kField, kField, "cellsVisibleToPlayerArray");
        Length(b.thisArtifactIsUnlockedArray, EnumCount<ArtifactType>, "thisArtifactIsUnlockedArray");
        Length(b.firstMutationIsUnlockedArray, units, "firstMutationIsUnlockedArray");
        Length(b.secondMutationIsUnlockedArray, units, "secondMutationIsUnlockedArray");
        // This record is optional; a save without it goes on to the next test.
        if (const CurrentGameSituation* g = b.currentGameSituation.get()) {
            EnumKeys(g->enemyAIExistingUnitsNumberByPurposeDictionary,
                     "enemyAIExistingUnitsNumberByPurposeDictionary");
            EnumKeys(g->enemyAIQueuedUnitsNumberByPurposeDictionary,
                     "enemyAIQueuedUnitsNumberByPurposeDictionary");
            EnumKeys(g->humanExistingUnitsNumberByPurposeDictionary,
                     "humanExistingUnitsNumberByPurposeDictionary");
            EnumKeys(g->humanQueuedUnitsNumberByPurposeDictionary,
                     "humanQueuedUnitsNumberByPurposeDictionary");
            for (float v : {g->adjustedNumberOfHumanUnits, g->adjustedNumberOfEnemyAIUnits,
                            g->playerMilitaryPercent, g->enemyMilitaryPercent})
                Finite(v, "a game situation share");
            Enum(g->reasonOfWinning, "reasonOfWinning");
            Enum(g->gameStage, "gameStage");
            Enum(g->whoIsWinning, "whoIsWinning");
        }
        // The counter starts at 1 at the lowest, which keeps it off the 0 that the saver writes
        // for a unit without a target. The limit is the same as for the item numbers themselves.
        Between(b.counterToAssignEachItemUniqueNumber, 1, int64_t{1} << 53,
                "counterToAssignEachItemUniqueNumber");
    }

    void Field(const FieldResourcesData* f) {
        // Unlike the powers and the AI record, the field is required: a null here fails the save.
        if (!That(f != nullptr, "the field resources are missing")) return;
        EnumGrid(f->resourceTypeArray, kField, kField, "resourceTypeArray");
        EnumGrid(f->plantTypeArray, kField, kField, "plantTypeArray");
        // Each grid is walked only if its size was right, and break leaves just that loop. The
        // later grids are still visited, but the first reason stays.
        if (Size(f->timeToRegrowThisCell, kField, kField, "timeToRegrowThisCell"))
            for (float v : f->timeToRegrowThisCell.Data())
                if (!Finite(v, "timeToRegrowThisCell")) break;
        // The value of a cell may be 0 but not negative, and goes up to 1048576.
        if (Size(f->resourceValue, kField, kField, "resourceValue"))
            for (int v : f->resourceValue.Data())
                if (!Between(v, 0, 1 << 20, "resourceValue")) break;
        if (Size(f->numberOfUnitsTargetedAtThisCell, kField, kField, "numberOfUnitsTargetedAtThisCell"))
            for (int v : f->numberOfUnitsTargetedAtThisCell.Data())
                if (!Between(v, 0, 1 << 20, "numberOfUnitsTargetedAtThisCell")) break;
        Size(f->resourceIsVisibleToPlayer, kField, kField, "resourceIsVisibleToPlayer");
        // The list may be empty. Each entry is a pair, and its length has to be tested before the
        // two numbers are read.
        for (const auto& cell : f->listOfEnergyResourceCoordinatesToRegrow) {
            if (!Length(cell, 2, "a cell of listOfEnergyResourceCoordinatesToRegrow")) break;
            if (!That(cell[0] >= 0 && cell[0] < kField && cell[1] >= 0 && cell[1] < kField,
                      "listOfEnergyResourceCoordinatesToRegrow names a cell outside the field"))
                break;
        }
    }

    void Clouds(const engine::Grid2D<CloudCell>& clouds) {
        if (!Size(clouds, kCloudCells, kCloudCells, "cloudCellArray")) return;
        // The type is tested before the rotation, so the reason names the type when both are
        // wrong. Rotations are whole numbers from 0 to 3.
        for (const CloudCell& c : clouds.Data())
            if (!Enum(c.cloudType, "cloudType") || !Between(c.cloudRotation, 0, 3, "cloudRotation")) return;
    }

    void Powers(const PowersHolderData* p) {
        if (!p) return;  // the loader starts the slots anew
        const auto slots = static_cast<std::size_t>(PowersHolderData::numberOfPowerSlots);
        // With the same number at both ends this is a test for equality, put through Between for
        // its message.
        Between(p->numberOfPowers, PowersHolderData::numberOfPowerSlots, PowersHolderData::numberOfPowerSlots,
                "numberOfPowers");
        Length(p->timeToFullyChargeThisPowerArray, slots, "timeToFullyChargeThisPowerArray");
        Length(p->timeThisPowerSlotWasCharging, slots, "timeThisPowerSlotWasCharging");
        Length(p->thisPowerIsCharged, slots, "thisPowerIsCharged");
        Length(p->powerTypeArray, slots, "powerTypeArray");
        Length(p->thisPowerSlotIsFilledWithPower, slots, "thisPowerSlotIsFilledWithPower");
        // The loop below indexes three of these arrays by slot, so it must not start when a length
        // was wrong.
        if (!ok()) return;
        for (std::size_t i = 0; i < slots; ++i) {
            Finite(p->timeToFullyChargeThisPowerArray[i], "timeToFullyChargeThisPowerArray");
            Finite(p->timeThisPowerSlotWasCharging[i], "timeThisPowerSlotWasCharging");
            Enum(p->powerTypeArray[i], "powerTypeArray");
        }
    }

    // An empty list passes, so a battle without bases can be loaded. The set lives through the
    // whole list to find two bases on the same spot.
    void Bases(const std::vector<std::shared_ptr<BaseData>>& bases) {
        std::set<std::pair<int, int>> blocks;
        for (std::size_t i = 0; i < bases.size() && ok(); ++i) {
            const std::string what = "base " + std::to_string(i);
            const BaseData* d = bases[i].get();
            if (!That(d != nullptr, what + " is missing")) return;
            Item(*d, what);
            // Must come before the cells are worked out: Item has just proved that the position
            // has three finite entries, and the lines below read two of them.
            if (!ok()) return;
            // The building type is compared with the one allowed value, so other valid building
            // types are refused in this list as well.
            That(d->buildingType == BuildingType::BASE, what + " is no base");
            Between(d->itemLevel, 0, BuildingStaticData::numberOfBuildingLevels - 1, what + " itemLevel");
            // At least 1, which rules out a maximum of zero; the top is 16777216.
            Between(d->maxHealth, 1, 1 << 24, what + " maxHealth");
            // Bases stand on the even-anchored 2 x 2 blocks of the grid, one on a block.
            const int c = FieldGeometry::CellOfLocalCoordinate(d->currentLocalPosArray[0]);
            const int r = FieldGeometry::CellOfLocalCoordinate(d->currentLocalPosArray[1]);
            // A block is named by its lower cell, which must be even both ways. At the upper edge
            // 110 still passes, since its block ends at 111, while 111 fails as odd.
            That(c % 2 == 0 && r % 2 == 0 && c + 1 < kField && r + 1 < kField,
                 what + " is off the bases' blocks");
            // emplace reports false when the pair is already in the set. If two bases both come
            // out at cell 10, 20, the second is the one named in the reason.
            That(blocks.emplace(c, r).second, what + " stands on another base's block");
            // Every upgrade has its own highest level, looked up by the same index, so the length
            // has to match before the loop runs.
            if (Length(d->levelOfBaseUpgradesArray, BaseStaticData::numberOfBaseUpgradeTypes,
                       what + " upgrades"))
                for (int u = 0; u < BaseStaticData::numberOfBaseUpgradeTypes; ++u)
                    Between(d->levelOfBaseUpgradesArray[static_cast<std::size_t>(u)], 0,
                            BaseStaticData::BaseUpgradeTypeMaxLevel[static_cast<std::size_t>(u)],
                            what + " upgrade level");
            // The queue may be empty and may name a slot more than once; only the range 0 to 5
            // matters.
            for (int slot : d->listOfButtonPositionsThatAreQueuedForProduction)
                if (!Between(slot, 0, kSlots - 1, what + " queued slot")) return;
            Finite(d->productionTimer, what + " productionTimer");
            // A base has at least one button and no more than there are slots.
            Between(d->maxNumberOfButtons, 1, kSlots, what + " maxNumberOfButtons");
            Enum(d->turretType, what + " turretType");
            // The array always has all 6 entries, however many buttons the base shows, and every
            // entry must be a valid unit type.
            if (Length(d->arrayOfChosenUnitTypes, kSlots, what + " arrayOfChosenUnitTypes"))
                for (UnitType t : d->arrayOfChosenUnitTypes) Enum(t, what + " slot unit type");
            if (Length(d->arrayOfChosenArtifactTypes, kSlots, what + " arrayOfChosenArtifactTypes"))
                for (ArtifactType t : d->arrayOfChosenArtifactTypes) Enum(t, what + " slot artifact");
            Finite(d->timeToShowOre, what + " timeToShowOre");
            Finite(d->timeToShowEnergy, what + " timeToShowEnergy");
            Finite(d->timeToShowWater, what + " timeToShowWater");
        }
    }

    // Unlike bases, units are not compared with each other, so several may stand on one cell.
    void Units(const std::vector<std::shared_ptr<UnitData>>& units) {
        for (std::size_t i = 0; i < units.size() && ok(); ++i) {
            const std::string what = "unit " + std::to_string(i);
            const UnitData* d = units[i].get();
            if (!That(d != nullptr, what + " is missing")) return;
            Item(*d, what);
            Enum(d->unitState1, what + " unitState1");
            // NULL_ lies inside the enum's range and would pass as a valid value, so a unit
            // without a kind needs a refusal of its own.
            if (Enum(d->unitType, what + " unitType"))
                That(d->unitType != UnitType::NULL_, what + " has no kind");
            Enum(d->unitPurpose, what + " unitPurpose");
            Between(d->itemLevel, 0, UnitStaticData::numberOfUnitLevels - 1, what + " itemLevel");
            Between(d->unitMutation, 0, 2, what + " unitMutation");
            Between(d->maxHealth, 1, 1 << 24, what + " maxHealth");
            // The floats share one message: the reason gives the unit's number but not which of
            // these values was bad.
            for (float v : {d->timeToCheckIfStandingUnderCloud, d->timeToSearchResources, d->waypointDistance,
                            d->currentSpeed, d->maxSpeed, d->acceleration, d->rotationSpeedInDegreesPerSecond,
                            d->timeToSearchForEnemies, d->waitAtWaypointTimer,
                            d->timeThatUnitShouldWaitAtWaipoint, d->timeItTakesUnitToPickAResource,
                            d->agroRadius, d->changeToSwitchFromAttackingBuildingToAttackingUnit,
                            d->frozenPercent, d->timeWhenfrozenEffectShouldEnd})
                if (!Finite(v, what + " movement or timer value")) return;
            // Promotions are stored as resource types, so they are tested as such. An empty list
            // passes.
            for (ResourceType p : d->listOfPromotionsCurrentlyInEffectForThisUnit)
                if (!Enum(p, what + " promotion")) return;
        }
    }

    // For containers and tappable resources, which have no tests beyond the common part. The index
    // goes into the text, so a reason reads like "light container 2 is missing".
    void Items(const SerializedLevelData::ItemDataList& list, const std::string& what) {
        for (std::size_t i = 0; i < list.size() && ok(); ++i) {
            if (!That(list[i] != nullptr, what + " " + std::to_string(i) + " is missing")) return;
            Item(*list[i], what + " " + std::to_string(i));
        }
    }

    void Waves(const SerializedLevelData& s) {
        // Follows the battle pointer untested. This holds only because the caller returns when
        // Battle has failed, so Waves must not be called before it.
        const BattleType type = s.serializedBattleData->battle.battleType;
        const bool waves =
            type == BattleType::TURRET_DEFENCE || type == BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI;
        const BugWaveGeneratorData* w = s.bugWaveGeneratorData.get();
        if (!waves) return;  // the loader turns waves off, whatever was stored
        // Once a battle type has waves, the record is required; the lines below read through it.
        if (!That(w != nullptr, "a wave battle without its wave record")) return;
        // The full count is allowed too: it stands for a battle in which all the waves have been
        // created.
        Between(w->numberOfCreatedWaves, 0, BugWaveGenerator::numberOfWaves, "numberOfCreatedWaves");
        Finite(w->waveTimer, "waveTimer");
        Finite(w->timeToRefreshWaveTimer, "timeToRefreshWaveTimer");
        Finite(w->timeItTookToDestroyAllPreviousBugs, "timeItTookToDestroyAllPreviousBugs");
        Between(w->numberOfTimesTheWavesWereMadeHarder, 0, 1 << 20, "numberOfTimesTheWavesWereMadeHarder");
        Between(w->numberOfTimesTheWavesWereMadeEasier, 0, 1 << 20, "numberOfTimesTheWavesWereMadeEasier");
        // The places must keep to the same reach as the position of any item.
        for (const auto& place : w->listOfPlacesToCreateBugs) Position(place, "a place to create bugs");
    }
};

}  // namespace

std::string BattleSaveCheck::ReasonWhyItCannotBeLoaded(const SerializedLevelData& s) {
    Check check;
    check.Battle(s.serializedBattleData.get());
    // Has to stay ahead of the rest, because Waves reads the battle state at the end. The other
    // parts could go on after a failure, since each guards its own pointers and lengths.
    if (!check.ok()) return check.reason;
    check.Field(s.fieldResourcesData.get());
    check.Clouds(s.cloudCellArray);
    check.Powers(s.powersHolderData.get());
    // The map may be shifted by up to twice the field's reach either way. The third entry is held
    // to the same limit, and the saver writes 0 there.
    if (check.Length(s.mapShiftLocalPos, 3, "mapShiftLocalPos"))
        for (float v : s.mapShiftLocalPos)
            check.That(std::isfinite(v) && std::fabs(v) <= 2 * fieldReach,
                       "mapShiftLocalPos is off the field");
    check.Bases(s.baseBuildingsDataList);
    check.Units(s.unitDataList);
    // Fewer lists than resource types are accepted; only a surplus is refused, as its index would
    // match no type.
    check.That(
        s.arrayOfListOfFieldResourceItemData.size() <= static_cast<std::size_t>(EnumCount<ResourceType>),
        "more lists of tappable resources than resource types");
    // The index of a list is its resource type and goes into the message. After a failure the loop
    // still turns, but Items stops before its first entry.
    for (std::size_t r = 0; r < s.arrayOfListOfFieldResourceItemData.size(); ++r)
        check.Items(s.arrayOfListOfFieldResourceItemData[r],
                    "tappable resource of type " + std::to_string(r));
    check.Items(s.resourceContainerItemDataList, "resource container");
    check.Items(s.unitContainerItemDataList, "unit container");
    check.Items(s.lightContainerItemDataList, "light container");
    check.Items(s.speedTimeContainerItemDataList, "game-speed container");
    // A missing AI record is no fault, so its timers and resource type are tested only when it is
    // there.
    if (const EnemyAIData* ai = s.enemyAIData.get()) {
        check.Finite(ai->timer_1_seconds, "timer_1_seconds");
        check.Finite(ai->timer_10_seconds, "timer_10_seconds");
        check.Finite(ai->timer_90_seconds, "timer_90_seconds");
        check.Enum(ai->secondResourceType, "secondResourceType");
    }
    check.Waves(s);
    // Still empty if every test held, and that is how callers recognise a save that can be loaded.
    return check.reason;
}
