/*
 * Gives the program one shared battle record and the operations on it, reached through static
 * members, so no BattleData object has to be created or passed around. The data sits in state, and
 * the references beside it are second names for its fields: a write through one is seen at once
 * through the other. The methods come in groups around that record: clock, resources, units,
 * buildings, occupancy and selection. A method returning ObjectList& hands out a list that lives
 * on after the call, while one returning ObjectList gives the caller a separate list of its own.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Data/BattleState.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Grid2D.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// Only a pointer to the panel appears below, so this declaration is enough and files that include
// this header do not pull in the HUD.
class TopPanel;

// The battle in progress: one class-level record that lives for the whole run and is reset for every
// battle by InitiateAndNullifyData. Scene objects are weak handles, so a destroyed object reads as none.
class BattleData {
public:
    using ObjectRef = BattleState::ObjectRef;
    using ObjectList = BattleState::ObjectList;

    // The whole record as one value: a test or the battle save takes it at once.
    static inline BattleState state;

    // --- the fields of state by their own names, in declaration order -------------------------------
    static inline bool& battleIsActive = state.battleIsActive;
    // Each of these references is bound once and cannot be pointed elsewhere: playerInputState = x
    // changes state.playerInputState, and assigning a whole BattleState to state shows through
    // every name. The initialisers can only use members declared above them, so state has to stay
    // first. A field added to BattleState gets no name here until a line is written for it.
    static inline PlayerInputState& playerInputState = state.playerInputState;
    static inline BattleType& battleType = state.battleType;
    static inline int& currentLevelID = state.currentLevelID;
    // The player's side is data, not a constant, so code that needs it should compare with this
    // value instead of a fixed Faction.
    static inline Faction& humanPlayerFaction = state.humanPlayerFaction;
    static inline Faction& enemyAIFaction = state.enemyAIFaction;
    static inline Difficulty& difficulty = state.difficulty;
    static inline LandType& levelLandType = state.levelLandType;
    static inline float& zoom = state.zoom;
    static inline int& numberOfColumns = state.numberOfColumns;
    static inline int& numberOfRows = state.numberOfRows;
    static inline float& sizeOfOneTileInGameUnits = state.sizeOfOneTileInGameUnits;
    static inline engine::Ref<CloudManager>& cloudManager = state.cloudManager;
    // The handles do not keep objects alive, so an entry can read as none while it is still in a
    // list; check each one before use.
    static inline ObjectList& listOfBugs = state.listOfBugs;
    static inline ObjectList& listOfRobots = state.listOfRobots;
    static inline ObjectList& listOfAnts = state.listOfAnts;

private:
    // Private hides this name only. The same list is still reachable as
    // state.deadBugEnergySourceList, because state itself is public.
    static inline ObjectList& deadBugEnergySourceList = state.deadBugEnergySourceList;

public:
    static inline ObjectList& listOfBuildings = state.listOfBuildings;
    static inline ObjectList& listOfResourceContainers = state.listOfResourceContainers;
    static inline ObjectList& listOfRobotContainers = state.listOfRobotContainers;
    static inline ObjectList& listOfLightContainers = state.listOfLightContainers;
    static inline ObjectList& listOfSpeedTimeContainers = state.listOfSpeedTimeContainers;
    // A list of lists: the outer vector needs an element for an index before that index is used,
    // since operator[] on a vector neither grows it nor checks the range.
    static inline std::vector<ObjectList>& arrayOfListsOfManuallyPickableResources =
        state.arrayOfListsOfManuallyPickableResources;
    static inline engine::Grid2D<ObjectRef>& itemsArray = state.itemsArray;
    static inline float& coefficientForPingTime = state.coefficientForPingTime;
    static inline float& timeSinceRoundStart = state.timeSinceRoundStart;
    static inline float& timeScale = state.timeScale;
    static inline float& fpsNextUpdate = state.fpsNextUpdate;
    static inline int& frameCounter = state.frameCounter;
    static inline float& FPS = state.FPS;
    // The grid is open to direct writes, but those skip whatever the resource methods below do
    // along with a change.
    static inline engine::Grid2D<int>& currentResource = state.currentResource;
    static inline engine::Grid2D<int>& sumOfResourceSinceBattleStart = state.sumOfResourceSinceBattleStart;
    static inline engine::Array<int>& playerUnitPurposeLevel = state.playerUnitPurposeLevel;
    static inline engine::Array<int>& enemyUnitPurposeLevel = state.enemyUnitPurposeLevel;
    static inline engine::Array<int>& playerPowerLevel = state.playerPowerLevel;
    static inline engine::Array<int>& playerUnitMutatuion = state.playerUnitMutatuion;
    static inline engine::Array<int>& enemyUnitMutatuion = state.enemyUnitMutatuion;
    static inline ObjectRef& selectedBuilding = state.selectedBuilding;
    static inline ObjectRef& itemOntheFieldThatIsCurrentlySelectedByTap =
        state.itemOntheFieldThatIsCurrentlySelectedByTap;
    static inline ObjectRef& unitThatIsCurrentlyUnderManualControl =
        state.unitThatIsCurrentlyUnderManualControl;
    static inline float& timeSpeedContainerTimer = state.timeSpeedContainerTimer;
    // The names repeat the spelling of the fields in BattleState, so renaming one here leaves the
    // field, and code that goes through state, on the old spelling.
    static inline bool& timeSpeedContainerIsWorkding = state.timeSpeedContainerIsWorkding;
    static inline engine::Vec2& windDIrection = state.windDIrection;
    static inline float& windStrength = state.windStrength;
    static inline engine::Grid2D<int>& biomeTypeArray = state.biomeTypeArray;
    static inline engine::Grid2D<int>& landLightOrDarkVariationArray = state.landLightOrDarkVariationArray;
    static inline engine::Grid2D<int>& landLightOrDarkArrayInAChessPattern =
        state.landLightOrDarkArrayInAChessPattern;
    static inline engine::Grid2D<int>& landVisualStyle = state.landVisualStyle;
    static inline engine::Grid2D<int>& landFunctionArray = state.landFunctionArray;
    static inline engine::Grid2D<engine::Vec2>& finalLandTextureCoordinateArray =
        state.finalLandTextureCoordinateArray;
    // Despite the temp in their names, these grids are fields of the record: they last as long as
    // state does, not for one call. The building type is held as a plain int, while the faction
    // grid beside it holds Faction values, so a BuildingType needs a conversion if it is a scoped
    // enum.
    static inline engine::Grid2D<int>& tempBuildingTypeArray = state.tempBuildingTypeArray;
    static inline engine::Grid2D<Faction>& tempArrayForBuildingFactions = state.tempArrayForBuildingFactions;
    static inline engine::Grid2D<int>& tempArrayForPlantAndOreIDs = state.tempArrayForPlantAndOreIDs;
    static inline engine::Grid2D<int>& tempResourcesArray = state.tempResourcesArray;
    static inline engine::Grid2D<bool>& tempArrayForPavement = state.tempArrayForPavement;
    static inline engine::Grid2D<int>& tempArrayForBugCreators = state.tempArrayForBugCreators;
    static inline engine::Grid2D<int>& tempArrayForSpecialItems = state.tempArrayForSpecialItems;
    static inline PowerType& selectedPowerType = state.selectedPowerType;
    static inline int& selectedPowerID = state.selectedPowerID;
    // Reading a missing purpose with operator[] inserts it with 0 and so changes the record; find
    // or count looks without adding an entry.
    static inline std::map<UnitPurpose, int>& totalProducedPlayerUnitsByPurpose =
        state.totalProducedPlayerUnitsByPurpose;
    static inline std::map<UnitPurpose, int>& totalProducedEnemyUnitsByPurpose =
        state.totalProducedEnemyUnitsByPurpose;
    static inline engine::Ref<LandMeshAndUV>& landMeshAndUVScript = state.landMeshAndUVScript;
    static inline engine::Grid2D<bool>& cellsVisibleToPlayerArray = state.cellsVisibleToPlayerArray;
    static inline engine::Array<bool>& thisArtifactIsUnlockedArray = state.thisArtifactIsUnlockedArray;
    static inline engine::Array<bool>& firstMutationIsUnlockedArray = state.firstMutationIsUnlockedArray;
    static inline engine::Array<bool>& secondMutationIsUnlockedArray = state.secondMutationIsUnlockedArray;
    static inline engine::Ref<FieldResources>& fieldResources = state.fieldResources;
    // Copying this pointer shares the object instead of duplicating it, so a holder of a copy sees
    // later changes made to the same object.
    static inline std::shared_ptr<CurrentGameSituation>& currentGameSituation = state.currentGameSituation;
    // Lowering this while items still hold their numbers could hand the same number out twice. At
    // 64 bits, counting up by one will not run out in practice.
    static inline int64_t& counterToAssignEachItemUniqueNumber = state.counterToAssignEachItemUniqueNumber;
    static inline std::vector<engine::Ref<BattlePanel>>& listOfBattlePanels = state.listOfBattlePanels;

private:
    // Battle-clock time of the next hint check.
    static inline float& timeToCheckIfSHouldShowInfoMessage = state.timeToCheckIfSHouldShowInfoMessage;

public:
    // --- life cycle ---------------------------------------------------------------------------------
    static void InitiateAndNullifyData();
    static void CheckUnlockedArtifactsAndMutationsAtLevelStart();
    // With static members only, there is no instance here for the scene to update, so the
    // per-frame work depends on this being called from outside.
    static void UpdateCalledFromTopPanel();
    // The frame-rate meter; the top panel runs it after the clock while the battle is active. True
    // when FPS was just refreshed (once past each whole second of battle time).
    static bool UpdateFrameRateMeter();

    // --- zoom (the property Zoom) -------------------------------------------------------------------
    static float Zoom() { return zoom; }
    // Zoom() returns a copy, so it cannot be used to change the value. Assigning to the public
    // name zoom does change it, but bypasses this setter.
    static void SetZoom(float value);

    // --- resources ----------------------------------------------------------------------------------
    static int GetResourceValue(ResourceType resourceType, Faction faction);
    static int GetSumOfResourceSinceBattleStart(ResourceType resourceType, Faction faction);
    // The amount is relative here and absolute in SetResourceToThisValue: with 50 held, passing 20
    // here asks for 70, while passing 20 there asks for 20.
    static void ChangeResourceByThisAmount(int changeAmount, ResourceType resourceType, Faction faction);
    static void SetResourceToThisValue(int newValue, ResourceType resourceType, Faction faction);
    // A null panel means the scene's top panel.
    static void ShowMiscResourceValue(TopPanel* topPanel);
    static void RefreshBuildingControlPanel();
    static void RefreshButtonsOnBuildingsPanels();

    // --- units --------------------------------------------------------------------------------------
    static void AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(ObjectRef unit, Faction faction);
    // The faction comes from the caller, so pass the one the unit was added under; with another,
    // the request concerns a different side's list.
    static void RemoveFromListOfUnitsOfThisFaction(ObjectRef enemy, Faction faction);
    // The result is the list itself, not a copy, so edits by the caller reach the record. Take a
    // copy first if the loop body can add or remove units.
    static ObjectList& GetListOfUnitsOfThisFaction(Faction faction);
    // Returned by value: adding to or removing from the result leaves the record's lists alone,
    // and the list does not follow units that come or go later.
    static ObjectList GetListOfUnitsOfAllFactions();
    static ObjectList GetListOfEnemyUnits(Faction faction2);
    static ObjectList GetListOfAllUnitsOfThisTypeAndFaction(UnitType unitType, Faction faction);
    static ObjectList GetListOfAllUnitsOfThisTypeAndFactionAndBase(ObjectRef baseObject, UnitType unitType,
                                                                   Faction faction);
    // The flag turns the meaning of faction around: true asks for that faction's own units, false
    // for those of its enemies.
    static ObjectList GetListOfAllUnitsOfThisPurposeAndFaction(UnitPurpose unitPurpose, Faction faction,
                                                               bool falseIfSearchingforEnemies);
    static ObjectList GetListOfAllUnitsOfThisPurposeAndFactionAndBase(ObjectRef baseBuilding,
                                                                      UnitPurpose unitPurpose,
                                                                      Faction faction);
    // How many units the three lists above would hold, counted without building them.
    static int GetNumberOfUnitsOfThisTypeAndFactionAndBase(ObjectRef baseObject, UnitType unitType,
                                                           Faction faction);
    // The flag must mean the same as in the matching list method; a change to the filter of one
    // has to be made in the other, or count and list disagree.
    static int GetNumberOfUnitsOfThisPurposeAndFaction(UnitPurpose unitPurpose, Faction faction,
                                                       bool falseIfSearchingforEnemies);
    static int GetNumberOfUnitsOfThisPurposeAndFactionAndBase(ObjectRef baseBuilding, UnitPurpose unitPurpose,
                                                              Faction faction);
    static int GetUnitPurposeLevel(UnitPurpose unitPurpose, Faction faction);
    static void IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(UnitPurpose unitPurpose,
                                                                        Faction factionOfUnitOwner);

    // --- buildings ----------------------------------------------------------------------------------
    static void AddToBuildingsList(ObjectRef newBuilding);
    static ObjectList& GetBuildingList();
    static void RevomeFromBuildingList(ObjectRef building);
    static ObjectList GetListOfBuildingsOfThisType(BuildingType buildingType);
    static ObjectList GetListOfBuildingsWithThisTypeAndFaction(BuildingType buildingType, Faction faction);
    static ObjectList GetListOfBuildingsOfThisFaction(Faction faction, bool falseIfSearchingForEnemies);
    static ObjectList GetListOfEnemyBuildingsWithThisType(BuildingType buildingType, Faction faction);
    static int GetNumberOfVisibleBases();

    // --- resource list (energy sources) -------------------------------------------------------------
    static void AddToResourceList(ObjectRef resource, ResourceType resourceType);
    static void RemoveFromResourceList(ObjectRef resource, ResourceType resourceType);
    static ObjectList GetListOfAllResources();
    // A reference cannot say "no such list", so there has to be a real list behind every type that
    // is asked for.
    static ObjectList& GetListOfResourceItemsOfThisType(ResourceType resourceType);

    // --- occupancy grid -----------------------------------------------------------------------------
    static void TryToAddItemToItemArray(ObjectRef object1, int column, int row);
    static void RemoveItemFromItemArray(ObjectRef item);
    // Useful before indexing a grid with a computed cell: the left neighbour of column 0 is column
    // -1, which is not in the field.
    static bool TrueIfThisCellIsInField(int column, int row);
    static bool ThereIsABuildingAtThisCoordinate(int column, int row);
    static bool TrueIfThisCellIsNotOccupiedAndHasNoNeighborBuildings(int column, int row);
    static bool ThisCoordinateIsCloseToABuilding(int column, int row, float distance);
    static void MakeCellsVisibleToPlayer(int cloudColumn, int cloudRow);

    // --- selection ----------------------------------------------------------------------------------
    static void HideSelectedItemInfoNameAndHealthAndBrackets();

private:
    static void DesideIfShouldShowGameInfoMessages();
    static void ShowSpeedTimeContainerTimer();
    static void ShowInfoMessageFromThisTemplate(const char* path);
};
