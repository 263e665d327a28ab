/*
 * Gathers the flags, object lists, per-cell grids and per-enumeration counters of a battle into
 * one struct whose member initialisers are the reset values. Grids of the field are indexed
 * [column, row], while counters are sized with EnumCount, so an enumeration's number is used
 * directly as the index. Two fields are private and open to BattleData through the friend
 * declaration. Copying and comparing work member by member, so a new field joins both as soon as
 * it is declared with its initial value.
 */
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
#include "engine/io/NrbfArray.h"

// CurrentGameSituation can stay incomplete here because std::shared_ptr accepts an incomplete type
// and takes its deleter where the object is created.
class BattleData;
class BattlePanel;
class CloudManager;
class CurrentGameSituation;
class FieldResources;
class LandMeshAndUV;

// The battle in progress as one value. A default state is the state of a battle just reset, so that
// the reset is one assignment; BattleData holds the one instance and names its fields.
struct BattleState {
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;
    template <class T>
    using Grid = engine::Grid2D<T>;
    // Equal to FieldGeometry::numberOfColumns and numberOfRows. The conversions there yield cells
    // 0 to 111, which would run past these grids if this number were smaller.
    static constexpr int kFieldCells = 112;

    // --- fields, in declaration order ---------------------------------------------------------------
    bool battleIsActive = false;
    PlayerInputState playerInputState = PlayerInputState::NORMAL;
    BattleType battleType = BattleType::PLAYER_VS_AI;
    int currentLevelID = 0;
    Faction humanPlayerFaction = Faction::BUG;
    Faction enemyAIFaction = Faction::ANT;
    Difficulty difficulty = Difficulty::EASY;
    LandType levelLandType = LandType::GRASS;
    float zoom = 1.0f;
    // Zero until level creation, although the grids below already have 112 columns, so a loop
    // counting up to this bound does nothing before then.
    int numberOfColumns = 0;  // level creation sets 112
    int numberOfRows = 0;
    float sizeOfOneTileInGameUnits = 1.0f;
    engine::Ref<CloudManager> cloudManager;
    ObjectList listOfBugs;
    ObjectList listOfRobots;
    ObjectList listOfAnts;

private:
    friend class BattleData;
    ObjectList deadBugEnergySourceList;

public:
    ObjectList listOfBuildings;
    ObjectList listOfResourceContainers;
    ObjectList listOfRobotContainers;
    ObjectList listOfLightContainers;
    ObjectList listOfSpeedTimeContainers;
    // The eight lists exist from the start, so any valid ResourceType can be used as an index
    // before anything has been added; slot 0 belongs to NULL_.
    std::vector<ObjectList> arrayOfListsOfManuallyPickableResources =
        std::vector<ObjectList>(EnumCount<ResourceType>);  // one per ResourceType
    Grid<ObjectRef> itemsArray{kFieldCells, kFieldCells};  // [column, row]
    float coefficientForPingTime = 1.0f;
    float timeSinceRoundStart = 0;
    float timeScale = 1.0f;
    float fpsNextUpdate = 0;
    int frameCounter = 0;
    float FPS = 0;
    // 8 x 3 entries: the ore of the bugs is at [2, 2].
    Grid<int> currentResource{EnumCount<ResourceType>, EnumCount<Faction>, 0};  // [type, faction]
    Grid<int> sumOfResourceSinceBattleStart{EnumCount<ResourceType>, EnumCount<Faction>,
                                            0};  // [type, faction]
    // 18 entries, slot 0 being NULL_, so ROBOT_MINER is entry 9.
    engine::Array<int> playerUnitPurposeLevel = engine::Array<int>(EnumCount<UnitType>, 0);
    engine::Array<int> enemyUnitPurposeLevel = engine::Array<int>(EnumCount<UnitType>, 0);
    engine::Array<int> playerPowerLevel = engine::Array<int>(EnumCount<PowerType>, 0);
    engine::Array<int> playerUnitMutatuion = engine::Array<int>(EnumCount<UnitType>, 0);  // 0 none, 1 or 2
    engine::Array<int> enemyUnitMutatuion = engine::Array<int>(EnumCount<UnitType>, 0);
    ObjectRef selectedBuilding;
    ObjectRef itemOntheFieldThatIsCurrentlySelectedByTap;
    ObjectRef unitThatIsCurrentlyUnderManualControl;
    float timeSpeedContainerTimer = 0;
    bool timeSpeedContainerIsWorkding = false;
    engine::Vec2 windDIrection;
    float windStrength = 1.0f;
    Grid<int> biomeTypeArray{kFieldCells, kFieldCells};
    Grid<int> landLightOrDarkVariationArray{kFieldCells, kFieldCells};
    Grid<int> landLightOrDarkArrayInAChessPattern{kFieldCells, kFieldCells};
    Grid<int> landVisualStyle{kFieldCells, kFieldCells};
    // Given no size here, unlike its neighbours, so it must be assigned before it is indexed.
    Grid<int> landFunctionArray;  // made by land generation
    Grid<engine::Vec2> finalLandTextureCoordinateArray{kFieldCells, kFieldCells};
    Grid<int> tempBuildingTypeArray{kFieldCells, kFieldCells};
    // Each cell starts as ANT, so finding ANT does not by itself show that a building was placed
    // there.
    Grid<Faction> tempArrayForBuildingFactions{kFieldCells, kFieldCells, Faction::ANT};
    Grid<int> tempArrayForPlantAndOreIDs{kFieldCells, kFieldCells};
    Grid<int> tempResourcesArray{kFieldCells, kFieldCells};
    Grid<bool> tempArrayForPavement{kFieldCells, kFieldCells, false};
    Grid<int> tempArrayForBugCreators{kFieldCells, kFieldCells};
    Grid<int> tempArrayForSpecialItems{kFieldCells, kFieldCells};
    PowerType selectedPowerType = PowerType::ORBIT_STRIKE;
    int selectedPowerID = 0;
    std::map<UnitPurpose, int> totalProducedPlayerUnitsByPurpose = NoUnitsProduced();
    std::map<UnitPurpose, int> totalProducedEnemyUnitsByPurpose = NoUnitsProduced();
    engine::Ref<LandMeshAndUV> landMeshAndUVScript;
    Grid<bool> cellsVisibleToPlayerArray{kFieldCells, kFieldCells, false};
    engine::Array<bool> thisArtifactIsUnlockedArray = engine::Array<bool>(EnumCount<ArtifactType>, false);
    engine::Array<bool> firstMutationIsUnlockedArray = engine::Array<bool>(EnumCount<UnitType>, false);
    engine::Array<bool> secondMutationIsUnlockedArray = engine::Array<bool>(EnumCount<UnitType>, false);
    engine::Ref<FieldResources> fieldResources;
    // Null in a default state. Copies of the state share the one object, and the comparison below
    // looks at the pointer, not at what it points to.
    std::shared_ptr<CurrentGameSituation> currentGameSituation;  // the reset makes a new one
    int64_t counterToAssignEachItemUniqueNumber = 1;
    std::vector<engine::Ref<BattlePanel>> listOfBattlePanels;

private:
    float timeToCheckIfSHouldShowInfoMessage = 0;

public:
    // Includes the private fields and stops at the first difference. Floats are compared exactly,
    // so a NaN in any of them makes a state unequal even to itself.
    bool operator==(const BattleState&) const = default;

    // Every purpose present with 0.
    static std::map<UnitPurpose, int> NoUnitsProduced() {
        // The loop relies on the values of UnitPurpose running from 0 to 3 without a gap; a gap
        // would add a key that is no purpose.
        std::map<UnitPurpose, int> m;
        for (int p = 0; p < EnumCount<UnitPurpose>; ++p) m[static_cast<UnitPurpose>(p)] = 0;
        return m;
    }
};
