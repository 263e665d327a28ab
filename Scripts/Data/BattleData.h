#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Grid2D.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class BattlePanel;
class CloudManager;
class CurrentGameSituation;
class FieldResources;
class LandMeshAndUV;
class TopPanel;

// The battle in progress: one class-level record that lives for the whole run and is reset for every
// battle by InitiateAndNullifyData. Scene objects are weak handles, so a destroyed object reads as none.
class BattleData {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    // --- fields, in declaration order ---------------------------------------------------------------
    static inline bool battleIsActive = false;
    static inline PlayerInputState playerInputState = PlayerInputState::NORMAL;
    static inline BattleType battleType = BattleType::PLAYER_VS_AI;
    static inline int currentLevelID = 0;
    static inline Faction humanPlayerFaction = Faction::BUG;
    static inline Faction enemyAIFaction = Faction::ANT;
    static inline Difficulty difficulty = Difficulty::EASY;
    static inline LandType levelLandType = LandType::GRASS;
    static inline float zoom = 1.0f;
    static inline int numberOfColumns = 0;
    static inline int numberOfRows = 0;
    static inline float sizeOfOneTileInGameUnits = 1.0f;
    static inline engine::Ref<CloudManager> cloudManager;
    static inline ObjectList listOfBugs;
    static inline ObjectList listOfRobots;
    static inline ObjectList listOfAnts;

private:
    static inline ObjectList deadBugEnergySourceList;

public:
    static inline ObjectList listOfBuildings;
    static inline ObjectList listOfResourceContainers;
    static inline ObjectList listOfRobotContainers;
    static inline ObjectList listOfLightContainers;
    static inline ObjectList listOfSpeedTimeContainers;
    static inline std::vector<ObjectList> arrayOfListsOfManuallyPickableResources;  // one per ResourceType
    static inline engine::Grid2D<ObjectRef> itemsArray;                             // [column, row]
    static inline float coefficientForPingTime = 1.0f;
    static inline float timeSinceRoundStart = 0;
    static inline float timeScale = 1.0f;
    static inline float fpsNextUpdate = 0;
    static inline int frameCounter = 0;
    static inline float FPS = 0;
    static inline engine::Grid2D<int> currentResource;                // [resource type, faction]
    static inline engine::Grid2D<int> sumOfResourceSinceBattleStart;  // [resource type, faction]
    static inline std::vector<int> playerUnitPurposeLevel;
    static inline std::vector<int> enemyUnitPurposeLevel;
    static inline std::vector<int> playerPowerLevel;     // by PowerType
    static inline std::vector<int> playerUnitMutatuion;  // by UnitType: 0 none, 1 or 2
    static inline std::vector<int> enemyUnitMutatuion;
    static inline ObjectRef selectedBuilding;
    static inline ObjectRef itemOntheFieldThatIsCurrentlySelectedByTap;
    static inline ObjectRef unitThatIsCurrentlyUnderManualControl;
    static inline float timeSpeedContainerTimer = 0;
    static inline bool timeSpeedContainerIsWorkding = false;
    static inline engine::Vec2 windDIrection;
    static inline float windStrength = 1.0f;
    static inline engine::Grid2D<int> biomeTypeArray;
    static inline engine::Grid2D<int> landLightOrDarkVariationArray;
    static inline engine::Grid2D<int> landLightOrDarkArrayInAChessPattern;
    static inline engine::Grid2D<int> landVisualStyle;
    static inline engine::Grid2D<int> landFunctionArray;
    static inline engine::Grid2D<engine::Vec2> finalLandTextureCoordinateArray;
    static inline engine::Grid2D<int> tempBuildingTypeArray;
    static inline engine::Grid2D<Faction> tempArrayForBuildingFactions;
    static inline engine::Grid2D<int> tempArrayForPlantAndOreIDs;
    static inline engine::Grid2D<int> tempResourcesArray;
    static inline engine::Grid2D<bool> tempArrayForPavement;
    static inline engine::Grid2D<int> tempArrayForBugCreators;
    static inline engine::Grid2D<int> tempArrayForSpecialItems;
    static inline PowerType selectedPowerType = PowerType::ORBIT_STRIKE;
    static inline int selectedPowerID = 0;
    static inline std::map<UnitPurpose, int> totalProducedPlayerUnitsByPurpose;
    static inline std::map<UnitPurpose, int> totalProducedEnemyUnitsByPurpose;
    static inline engine::Ref<LandMeshAndUV> landMeshAndUVScript;
    static inline engine::Grid2D<bool> cellsVisibleToPlayerArray;
    static inline std::vector<bool> thisArtifactIsUnlockedArray;    // by ArtifactType
    static inline std::vector<bool> firstMutationIsUnlockedArray;   // by UnitType
    static inline std::vector<bool> secondMutationIsUnlockedArray;  // by UnitType
    static inline engine::Ref<FieldResources> fieldResources;
    static inline std::shared_ptr<CurrentGameSituation> currentGameSituation;
    static inline int64_t counterToAssignEachItemUniqueNumber = 1;
    static inline std::vector<engine::Ref<BattlePanel>> listOfBattlePanels;

private:
    // Not reset between battles: the hint check keeps its own rhythm for the whole run.
    static inline float timeToCheckIfSHouldShowInfoMessage = 0;

public:
    // --- life cycle ---------------------------------------------------------------------------------
    static void InitiateAndNullifyData();
    static void CheckUnlockedArtifactsAndMutationsAtLevelStart();
    static void UpdateCalledFromTopPanel();
    // The frame-rate meter; the top panel runs it after the clock while the battle is active.
    static void UpdateFrameRateMeter();

    // --- zoom (the property Zoom) -------------------------------------------------------------------
    static float Zoom() { return zoom; }
    static void SetZoom(float value);

    // --- resources ----------------------------------------------------------------------------------
    static int GetResourceValue(ResourceType resourceType, Faction faction);
    static int GetSumOfResourceSinceBattleStart(ResourceType resourceType, Faction faction);
    static void ChangeResourceByThisAmount(int changeAmount, ResourceType resourceType, Faction faction);
    static void SetResourceToThisValue(int newValue, ResourceType resourceType, Faction faction);
    static void ShowMiscResourceValue(TopPanel* topPanel);
    static void RefreshBuildingControlPanel();
    static void RefreshButtonsOnBuildingsPanels();

    // --- units --------------------------------------------------------------------------------------
    static void AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(ObjectRef unit, Faction faction);
    static void RemoveFromListOfUnitsOfThisFaction(ObjectRef enemy, Faction faction);
    static ObjectList& GetListOfUnitsOfThisFaction(Faction faction);
    static ObjectList GetListOfUnitsOfAllFactions();
    static ObjectList GetListOfEnemyUnits(Faction faction2);
    static ObjectList GetListOfAllUnitsOfThisTypeAndFaction(UnitType unitType, Faction faction);
    static ObjectList GetListOfAllUnitsOfThisTypeAndFactionAndBase(ObjectRef baseObject, UnitType unitType,
                                                                   Faction faction);
    static ObjectList GetListOfAllUnitsOfThisPurposeAndFaction(UnitPurpose unitPurpose, Faction faction,
                                                               bool falseIfSearchingforEnemies);
    static ObjectList GetListOfAllUnitsOfThisPurposeAndFactionAndBase(ObjectRef baseBuilding,
                                                                      UnitPurpose unitPurpose,
                                                                      Faction faction);
    // How many units the three lists above would hold, counted without building them.
    static int GetNumberOfUnitsOfThisTypeAndFactionAndBase(ObjectRef baseObject, UnitType unitType,
                                                           Faction faction);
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
    static ObjectList& GetListOfResourceItemsOfThisType(ResourceType resourceType);

    // --- occupancy grid -----------------------------------------------------------------------------
    static void TryToAddItemToItemArray(ObjectRef object1, int column, int row);
    static void RemoveItemFromItemArray(ObjectRef item);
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
