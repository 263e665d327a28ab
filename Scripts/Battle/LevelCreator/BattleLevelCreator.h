#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Battle/Items/Container/ContainerType.h"
#include "Data/Enums.h"
#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Building;

// Builds a battle from a level id, the human's side and a difficulty, in a fixed order, and tears it
// down again. The battle loader reuses DestroyLevel and some of the steps.
class BattleLevelCreator : public SingletonMono<BattleLevelCreator> {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // 4 x 4 blocks still free for containers, as (column block, row block).
    std::vector<std::pair<int, int>> listOfCoordinatesOf4by4BlocksThatCanBeFilledWIthContainer;

    void CreateLevel(int levelID, Faction playerFaction, Difficulty difficulty);
    void DestroyLevel();

    // --- the steps, in the order CreateLevel runs them -----------------------------------------------
    static void FillBattleDataWithNewValues(int levelID, Faction playerFaction, Difficulty difficulty);
    static void SetBattleTypeBasedOnLevel(int levelID);
    static void StartBattlePowersPanel();
    static void SetStartingResourcesForDifferentFactions();
    static void CreateCloudsBeforeCreatingObjects();
    static void CreateLandMeshBeforePlacingFieldObjects();
    static void PlaceFieldResources(int levelID);
    static void PlaceBuildingsAfterLoadingResources();
    static void PlaceHumanBaseIfItWasNotLoadedFromTheMap();
    static bool ThereAreNoBuildingsNearby(int column, int row);
    void PlaceContainers();
    void FillListOfPossiblePositionsForContainers();
    void PlaceContainers_2(ContainerType containerType, int numberOfContainers);
    static int GetNumberOfResourceContainersDependingOnDificulty();
    static void PlaceTopAndBottomPanels();
    // The building panel's y above the bottom of the safe area (it stands at this minus that distance).
    static constexpr float buildingPanelY = -25.84f;
    static void ChooseStartingPlayerBaseAndFocusOnIt();
    static Building* ReturnRandomPlayerBase();
    static void CreateInitialUnitsNearPlayerAndEnemyBases();
    static void PlaceSpecialItems();
    static void CreateSpiderAtThisPoint(int column, int row);
    static void ModifySpiderParametersDependingOnDifficulty(engine::GameObject* spider);
    static void StartPlayerAI();
    static void StartTurretDefenceWaves();
    static void ShowOrHideSandboxBattlePanelButtons();
    static void DesideIfShouldShowTutorialMessageAboutTappingOnABaseToSendUnits();
    static void DestroyItems();
    static void TurnOffManagers();

private:
    engine::Sequence ShowBattleTypeMessageAfterDelay();
    std::uint64_t battleTypeMessageSequence = 0;
};
