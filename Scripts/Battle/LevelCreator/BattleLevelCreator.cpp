/*
 * Builds a playable battle from a level ID, a side and a difficulty, and tears the previous one
 * down first. The steps hand data to each other mainly through the static BattleData: the map
 * loader and land generator run first, then later steps read the temp arrays to place buildings
 * and spiders, and the building list to place containers and units. Managers such as the enemy AI
 * and the bug waves start last, once the things they work with exist. The order inside CreateLevel
 * is therefore part of the logic, and moving a step means checking what it reads.
 */
#include "Battle/LevelCreator/BattleLevelCreator.h"

#include <algorithm>
#include <cmath>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/AI/EnemyPlayerAI.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Buildings/BuildingAutoSelectionManager.h"
#include "Battle/Items/Buildings/BuildingCreator.h"
#include "Battle/Items/Container/ContainerCreator.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "Battle/LandAndCloudGeneration/LandTypeArrayCreator.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/Powers/PowersHolder.h"
#include "Battle/Powers/SelectPowerPanel.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "Camera/ScreenParameters.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using engine::Log;
using engine::Vec3;

namespace {
// The field is 112 x 112 cells with its middle at the origin, so code here turns a cell into a
// position by subtracting half of it: column 56 gives x = 0 and column 0 gives x = -56.
constexpr int fieldSize = 112;
// Value in tempBuildingTypeArray that marks a cell without a building; other values are cast to
// BuildingType.
constexpr int noBuilding = 99;
// Container blocks per side: 28 blocks of 4 cells cover the 112 cells exactly.
constexpr int blocks = 28;

// Gives nullptr both when the reference no longer leads to an object and when the object has no
// Building component, so callers need a single check.
Building* BuildingOf(const engine::Ref<engine::GameObject>& g) {
    engine::GameObject* o = g.get();
    return o ? o->GetComponent<Building>() : nullptr;
}
}  // namespace

// The old level goes first, because DestroyLevel still needs the running managers and item
// holders. BattleData is then reset before FillBattleDataWithNewValues writes to it; the other way
// round the new values would be lost.
void BattleLevelCreator::CreateLevel(int levelID, Faction playerFaction, Difficulty difficulty) {
    DestroyLevel();
    BattleData::InitiateAndNullifyData();
    LevelCompleted::ForgetDecision();
    FillBattleDataWithNewValues(levelID, playerFaction, difficulty);
    BattleData::levelLandType = LevelStaticData::GetLandTypeForThisLevel(levelID);
    StartBattlePowersPanel();
    // Must come before the land generator, which works from the map layers, and before the
    // building and special item steps, which scan the temp arrays cell by cell.
    MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(levelID);
    LandTypeArrayCreator::GenerateAndModifyLandArraysForThisLevelID(levelID);
    SetStartingResourcesForDifferentFactions();
    CreateCloudsBeforeCreatingObjects();
    CreateLandMeshBeforePlacingFieldObjects();
    PlaceFieldResources(levelID);
    PlaceBuildingsAfterLoadingResources();
    // Needs the finished building list, since container blocks are chosen by their distance from
    // buildings.
    PlaceContainers();
    PlaceTopAndBottomPanels();
    ChooseStartingPlayerBaseAndFocusOnIt();
    CreateInitialUnitsNearPlayerAndEnemyBases();
    PlaceSpecialItems();
    StartPlayerAI();
    StartTurretDefenceWaves();
    ShowOrHideSandboxBattlePanelButtons();
    if (BuildingUIPanel* panel = BuildingUIPanel::OfScene()) panel->HidePanelByBuildingAutoSelectionManager();
    DesideIfShouldShowTutorialMessageAboutTappingOnABaseToSendUnits();
    // A message still waiting from a level started moments ago is cancelled, so quick restarts
    // don't show two. An ID of 0 means that none is waiting.
    if (battleTypeMessageSequence) StopSequence(battleTypeMessageSequence);
    battleTypeMessageSequence = StartSequence(ShowBattleTypeMessageAfterDelay());
    if (engine::GameObject* cancel = NamesHolder::Get(&NamesHolder::cancelPowerOrSandboxBonusButton))
        cancel->SetActive(false);
}

// Runs as a sequence that pauses for 0.2 seconds. It clears the stored ID right after the pause,
// so a later CreateLevel doesn't try to stop a sequence that has already moved on. The battle type
// is read after the pause, and no message appears while the save says the tutorial has not been
// shown.
engine::Sequence BattleLevelCreator::ShowBattleTypeMessageAfterDelay() {
    co_await engine::WaitSeconds{0.2f};
    battleTypeMessageSequence = 0;
    const GameDataValues* values = GameData::LoadedValues();
    if (values && values->tutorialWasNotShownBefore) co_return;
    if (Messages* messages = Messages::Instance())
        messages->ShowMessageImmediately(
            TranslationData::GetTextBasedOnTextID(ToString(BattleData::battleType) + "_message"), true);
}

// Expects BattleData to have been reset already. The battle type is settled here, early, because
// buildings, containers, the AI and the waves all depend on it.
void BattleLevelCreator::FillBattleDataWithNewValues(int levelID, Faction playerFaction,
                                                     Difficulty difficulty) {
    BattleData::battleIsActive = true;
    BattleData::difficulty = difficulty;
    BattleData::currentLevelID = levelID;
    SetBattleTypeBasedOnLevel(levelID);
    BattleData::humanPlayerFaction = playerFaction;
    // The two sides are always ANT and ROBOT: an ANT player faces ROBOT, and any other choice
    // faces ANT.
    BattleData::enemyAIFaction = playerFaction == Faction::ANT ? Faction::ROBOT : Faction::ANT;
    BattleData::numberOfColumns = BattleData::numberOfRows = fieldSize;
    BattleData::sizeOfOneTileInGameUnits = 1.0f;
    BattleData::windDIrection = UnitCreator::GetNormalizedRandomVector2();
    BattleData::windStrength = 1.0f;
    BattleData::CheckUnlockedArtifactsAndMutationsAtLevelStart();
}

// The type is worked out from the map file itself, so changing a map can change which opponents,
// waves and containers the level gets.
void BattleLevelCreator::SetBattleTypeBasedOnLevel(int levelID) {
    BattleData::battleType =
        MapDataArraysLoaderFromMapTexture::ReturnBattleTypeByAnalyzingTheMapFile(levelID);
}

// The power choice left from the previous level is cleared even if the panel is missing.
// DestroyLevel disabled the PowersHolder, so it has to be enabled again here before it is
// initiated.
void BattleLevelCreator::StartBattlePowersPanel() {
    if (SelectPowerPanel* choice = SelectPowerPanel::OnScene())
        choice->NullifyValuesWhenCreatingOrLoadingLevel();
    engine::GameObject* panel = NamesHolder::Get(&NamesHolder::powersPanel);
    PowersHolder* powers = PowersHolder::OnPowersPanel();
    if (!panel || !powers) return;
    panel->SetActive(true);
    powers->SetEnabled(true);
    powers->InitiateOnLevelStart();
}

void BattleLevelCreator::SetStartingResourcesForDifferentFactions() {
    const Faction human = BattleData::humanPlayerFaction;
    const Faction enemy = BattleData::enemyAIFaction;
    int second = BattleData::difficulty == Difficulty::HARD ? 0 : 10;
    // The first two levels override the difficulty: on level 0 or 1 the human starts with 50 ore
    // and 50 water even at HARD, where other levels give 0. The enemy's amounts don't depend on
    // level or difficulty.
    if (BattleData::currentLevelID == 0 || BattleData::currentLevelID == 1) second = 50;
    BattleData::SetResourceToThisValue(50, ResourceType::ENERGY, human);
    BattleData::SetResourceToThisValue(second, ResourceType::ORE, human);
    BattleData::SetResourceToThisValue(second, ResourceType::WATER, human);
    BattleData::SetResourceToThisValue(0, ResourceType::GEM, human);
    BattleData::SetResourceToThisValue(50, ResourceType::ENERGY, enemy);
    BattleData::SetResourceToThisValue(0, ResourceType::ORE, enemy);
    BattleData::SetResourceToThisValue(0, ResourceType::WATER, enemy);
    BattleData::SetResourceToThisValue(0, ResourceType::GEM, enemy);
}

// The pointer in BattleData is overwritten even when no manager is found, so it becomes null and
// never keeps an older value.
void BattleLevelCreator::CreateCloudsBeforeCreatingObjects() {
    engine::GameObject* holder = NamesHolder::Get(&NamesHolder::cloudManagerHolder);
    CloudManager* clouds = holder ? holder->GetComponent<CloudManager>() : nullptr;
    BattleData::cloudManager = clouds;
    if (clouds) clouds->InitiateAndCreateInitialClouds("BattleLevelCreator");
}

// Works on the land arrays generated just before. The mesh is made first, then the final
// coordinates are computed from the local arrays, and only then are the UVs changed, because they
// follow the current coordinate array.
void BattleLevelCreator::CreateLandMeshBeforePlacingFieldObjects() {
    NamesHolder* names = NamesHolder::Instance();
    LandMeshAndUV* land = names ? names->landMeshAndUVScript.get() : nullptr;
    BattleData::landMeshAndUVScript = land;
    if (!land) return;
    land->GenerateAndShowLandMesh();
    land->CalculateFinalCoordinateArrayBasedOnLocalArrays();
    land->ChangeUVsAccordingToCurrentCoordinateArrayAndShowThem();
}

// Stores the scene's FieldResources in BattleData before loading, then fills it from the temp data
// and initiates it last, as initiation expects the data to be there.
void BattleLevelCreator::PlaceFieldResources(int levelID) {
    (void)levelID;
    NamesHolder* names = NamesHolder::Instance();
    FieldResources* field = names ? names->fieldResources.get() : nullptr;
    BattleData::fieldResources = field;
    if (!field) return;
    field->LoadFieldResourcesFromTempDataArray();
    field->InitiateWhenFieldResourceDataIsFilled();
}

// Scans the whole field and creates one building for each marked block. If the human side has none
// at the end, a base is put in by search, so the check has to wait until the scan is over.
void BattleLevelCreator::PlaceBuildingsAfterLoadingResources() {
    const bool turretDefence = BattleData::battleType == BattleType::TURRET_DEFENCE;
    for (int c = 0; c < fieldSize; ++c)
        for (int r = 0; r < fieldSize; ++r) {
            const int type = BattleData::tempBuildingTypeArray(c, r);
            if (type == noBuilding) continue;
            Faction faction = BattleData::tempArrayForBuildingFactions(c, r);
            // In pure turret defence each painted base that isn't a BUG one goes to the human,
            // whichever side it was painted for. TURRET_DEFENCE_AND_FIGHT_VS_AI is not covered and
            // keeps the painted factions, since it has an AI opponent.
            if (turretDefence && faction != Faction::BUG) faction = BattleData::humanPlayerFaction;
            // Two pixels of one painted base round to the same block: one base only.
            const int ac = BuildingCreator::AnchorOf(c), ar = BuildingCreator::AnchorOf(r);
            // The field test comes first so that the lookup is made only for anchors inside the
            // field.
            if (BattleData::TrueIfThisCellIsInField(ac, ar) &&
                BattleData::ThereIsABuildingAtThisCoordinate(ac, ar)) {
                Log::Write("WARNING! a second base pixel at (" + std::to_string(c) + ", " +
                           std::to_string(r) +
                           ") falls on the block of a base already placed; it is skipped");
                continue;
            }
            BuildingCreator::CreateBuilding(0, static_cast<BuildingType>(type), faction, c, r);
        }
    if (BattleData::GetListOfBuildingsOfThisFaction(BattleData::humanPlayerFaction, true).empty()) {
        Log::Write("Warning! No human base was loaded from the map");
        PlaceHumanBaseIfItWasNotLoadedFromTheMap();
    }
}

// Looks at the temp arrays, not at created objects. The window reaches 3 cells each way but the
// distance must be below 3, so in effect the 5 x 5 square around the cell counts: offset (2, 2) is
// 2.83 away and blocks, offset (3, 0) is exactly 3 and does not. Bug creators block just as
// buildings do. The window is clipped at the field's edges.
bool BattleLevelCreator::ThereAreNoBuildingsNearby(int column, int row) {
    for (int c = std::max(0, column - 3); c <= std::min(fieldSize - 1, column + 3); ++c)
        for (int r = std::max(0, row - 3); r <= std::min(fieldSize - 1, row + 3); ++r) {
            const float d = std::hypot(static_cast<float>(c - column), static_cast<float>(r - row));
            if (d >= 3) continue;
            if (BattleData::tempBuildingTypeArray(c, r) != noBuilding) return false;
            if (BattleData::tempArrayForBugCreators(c, r) == 1) return false;
        }
    return true;
}

// Walks from the middle of the field towards its high corner, column by column, and takes the
// first cell with nothing nearby. The temp arrays are updated along with the creation, so they
// keep matching the field. If no cell qualifies, nothing is placed and
// ChooseStartingPlayerBaseAndFocusOnIt later logs that there is no base.
void BattleLevelCreator::PlaceHumanBaseIfItWasNotLoadedFromTheMap() {
    for (int c = 56; c <= 110; ++c)
        for (int r = 56; r <= 110; ++r) {
            if (!ThereAreNoBuildingsNearby(c, r)) continue;
            BattleData::tempBuildingTypeArray(c, r) = static_cast<int>(BuildingType::BASE);
            BattleData::tempArrayForBuildingFactions(c, r) = BattleData::humanPlayerFaction;
            BuildingCreator::CreateBuilding(0, BuildingType::BASE, BattleData::humanPlayerFaction, c, r);
            return;
        }
}

void BattleLevelCreator::FillListOfPossiblePositionsForContainers() {
    listOfCoordinatesOf4by4BlocksThatCanBeFilledWIthContainer.clear();
    const auto& buildings = BattleData::GetBuildingList();
    for (int i = 0; i < blocks; ++i)
        for (int j = 0; j < blocks; ++j) {
            const Vec3 point{4.f * i - 56, 4.f * j - 56, 0};
            bool free = true;
            for (const auto& b : buildings) {
                engine::GameObject* g = b.get();
                // An entry whose object is gone takes up no room.
                if (!g) continue;
                const Vec3 p = g->transform().localPosition();
                const float dx = p.x - point.x, dy = p.y - point.y, dz = p.z - point.z;
                if (std::sqrt(dx * dx + dy * dy + dz * dz) < 9) {
                    free = false;
                    break;
                }
            }
            if (free) listOfCoordinatesOf4by4BlocksThatCanBeFilledWIthContainer.emplace_back(i, j);
        }
}

// Draws blocks at random without putting them back. The list is a member shared by successive
// calls, so containers of different types never get the same block. The count is an upper limit:
// fewer appear if the blocks run out or a container can't be created at its cell.
void BattleLevelCreator::PlaceContainers_2(ContainerType containerType, int numberOfContainers) {
    auto& candidates = listOfCoordinatesOf4by4BlocksThatCanBeFilledWIthContainer;
    for (int n = 0; n < numberOfContainers && !candidates.empty(); ++n) {
        const int k = engine::Random::Range(0, static_cast<int>(candidates.size()));
        const auto [i, j] = candidates[static_cast<std::size_t>(k)];
        // The upper bound of Range is exclusive, as the index draw above relies on, so the offset
        // is 1 or 2 and the container stays off the block's outer cells. Block 5 covers columns 20
        // to 23 and gives column 21 or 22.
        const int column = 4 * i + engine::Random::Range(1, 3);
        const int row = 4 * j + engine::Random::Range(1, 3);
        ContainerCreator::TryToCreateContainerHere(containerType, column, row);
        // The block is used up whether or not the crate fitted.
        candidates.erase(candidates.begin() + k);
    }
}

// Harder battles get fewer crates, and earlier defeats on the same level and difficulty add some
// back. MEDIUM gives 45, 57 after one defeat and 65 after two or more; the bonus doesn't grow
// further.
int BattleLevelCreator::GetNumberOfResourceContainersDependingOnDificulty() {
    int n = 60;
    switch (BattleData::difficulty) {
        case Difficulty::EASY:
            n = 60;
            break;
        case Difficulty::MEDIUM:
            n = 45;
            break;
        case Difficulty::HARD:
            n = 40;
            break;
        case Difficulty::VERY_HARD:
            n = 30;
            break;
    }
    const GameDataValues* values = GameData::LoadedValues();
    if (values) {
        const auto& lost = values->numberOfTimesHumanPlayerLostAtThisDifficulty;
        const int d = static_cast<int>(BattleData::difficulty);
        const int level = BattleData::currentLevelID;
        // The saved grid is indexed by difficulty and level, so both are checked against its size.
        // An ID outside it simply earns no bonus.
        if (d >= 0 && d < lost.Columns() && level >= 0 && level < lost.Rows()) {
            const int times = lost(d, level);
            if (times == 1) n += 12;
            if (times > 1) n += 20;
        }
    }
    return n;
}

// The list is filled once and then used up by all the calls, so the earlier types have first pick
// when space is short. Unit containers are a third of the resource ones, rounded down: 65 gives
// 21. PLAYER_VS_AI battles get none.
void BattleLevelCreator::PlaceContainers() {
    FillListOfPossiblePositionsForContainers();
    PlaceContainers_2(ContainerType::LIGHT, 20);
    const int resources = GetNumberOfResourceContainersDependingOnDificulty();
    PlaceContainers_2(ContainerType::RESOURCE, resources);
    if (BattleData::battleType != BattleType::PLAYER_VS_AI)
        PlaceContainers_2(ContainerType::UNITS, resources / 3);
}

// Screen distances are refreshed first, because every position below is computed from them.
void BattleLevelCreator::PlaceTopAndBottomPanels() {
    ScreenParameters::RefreshOnGameStartOrWhenTheScreenTurns();
    const float top = ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints();
    const float bottom =
        ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints();
    // Larger on a turned screen; the top panel's top edge stays at the top of the safe area.
    const float s = ScreenParameters::BattleHudScale();
    // Centres a panel horizontally, sets its height and scale and keeps its own z plus a shift. A
    // missing panel is skipped.
    auto place = [s](engine::GameObject* g, float y, float zShift) {
        if (!g) return;
        const Vec3 p = g->transform().localPosition();
        g->transform().SetLocalPosition({0, y, p.z + zShift});
        g->transform().SetLocalScale({s, s, 1});
    };
    place(NamesHolder::Get(&NamesHolder::battleScreenTopPanel), top - 14.222f * s, 0);
    engine::GameObject* buildingPanel = NamesHolder::Get(&NamesHolder::battleScreenBuildingUIPanel);
    place(buildingPanel, buildingPanelY - bottom, 0);
    if (BuildingUIPanel* strip = BuildingUIPanel::OfScene()) strip->PlaceInsideSafeArea();
    if (engine::GameObject* control = NamesHolder::Get(&NamesHolder::battleScreenUnitContolPanel)) {
        // The z is taken from the building panel rather than from the control panel's own value,
        // so running this again, for example after the screen turns, doesn't push it 5 further
        // each time.
        const float z = buildingPanel ? buildingPanel->transform().localPosition().z - 5
                                      : control->transform().localPosition().z;
        control->transform().SetLocalPosition({0, 3.22f - bottom, z});
        control->transform().SetLocalScale({s, s, 1});
    }
    if (TopPanel* top = TopPanel::Current()) top->SetUpTopPanel();
}

// Picks among all the human's bases with equal chance. Returns nullptr, after logging, when there
// are none, so callers must check.
Building* BattleLevelCreator::ReturnRandomPlayerBase() {
    const auto bases = BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE,
                                                                            BattleData::humanPlayerFaction);
    if (bases.empty()) {
        Log::Write("ERROR! could not find a base with player faction, faction = " +
                   ToString(BattleData::humanPlayerFaction));
        return nullptr;
    }
    return BuildingOf(
        bases[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bases.size())))]);
}

// Moves the map holder by the opposite of the base's position, which brings the base to the
// centre: a base at (12, -8) puts the holder at (-12, 8). Without a base it stops early, leaving
// the map where it is and auto-selection uninitiated.
void BattleLevelCreator::ChooseStartingPlayerBaseAndFocusOnIt() {
    Building* base = ReturnRandomPlayerBase();
    if (!base) {
        Log::Write("ERROR! starting base is NULL");
        return;
    }
    const Vec3 p = base->transform().localPosition();
    if (engine::GameObject* shift = NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift))
        shift->transform().SetLocalPosition({-p.x, -p.y, 0});
    // The flag is set before the reaction to becoming visible runs, so that code already finds the
    // item marked as visible.
    if (base->itemData) base->itemData->isCurrentlyVisibleByPlayer = true;
    base->DoStuffWhenItemBecomesVisibleToPlayer();
    if (BuildingAutoSelectionManager* selection = BuildingAutoSelectionManager::Instance())
        selection->Initiate();
}

// Each ROBOT or ANT building in the list gets four units attached to it: two loaders, a gatherer
// (miner or water ant) and a defender. Buildings of other factions get nothing.
void BattleLevelCreator::CreateInitialUnitsNearPlayerAndEnemyBases() {
    // A copy: new units do not touch the building list, but a base may change hands meanwhile.
    const auto buildings = BattleData::GetBuildingList();
    for (const auto& b : buildings) {
        Building* building = BuildingOf(b);
        if (!building || !building->itemData) continue;
        const Faction f = building->itemData->faction;
        static constexpr UnitType robots[] = {UnitType::ROBOT_LOADER, UnitType::ROBOT_LOADER,
                                              UnitType::ROBOT_MINER, UnitType::ROBOT_DEFENDER};
        static constexpr UnitType ants[] = {UnitType::ANT_LOADER, UnitType::ANT_LOADER, UnitType::ANT_WATER,
                                            UnitType::ANT_DEFENDER};
        if (f == Faction::ROBOT)
            for (UnitType t : robots) UnitCreator::CreateUnitOfThisTypeAttachedToThisBuilding(f, t, b.get());
        if (f == Faction::ANT)
            for (UnitType t : ants) UnitCreator::CreateUnitOfThisTypeAttachedToThisBuilding(f, t, b.get());
    }
}

// A 1 in the special items array stands for a spider; other values are ignored here.
void BattleLevelCreator::PlaceSpecialItems() {
    for (int c = 0; c < fieldSize; ++c)
        for (int r = 0; r < fieldSize; ++r)
            if (BattleData::tempArrayForSpecialItems(c, r) == 1) CreateSpiderAtThisPoint(c, r);
}

// Converts the cell to a centred position, so (56, 56) becomes (0, 0). The result may be null,
// which the next method checks.
void BattleLevelCreator::CreateSpiderAtThisPoint(int column, int row) {
    engine::GameObject* spider = UnitCreator::CreateUnitOfThisTypeAtThisPosition(
        Faction::BUG, UnitType::SPIDER,
        {static_cast<float>(column - 56), static_cast<float>(row - 56), -0.2f});
    ModifySpiderParametersDependingOnDifficulty(spider);
}

// Changes the new spider's own numbers after creation. Health is cut to a whole number: at EASY,
// 15 becomes 7.
void BattleLevelCreator::ModifySpiderParametersDependingOnDifficulty(engine::GameObject* spider) {
    Unit* unit = spider ? spider->GetComponent<Unit>() : nullptr;
    if (!unit || !unit->unitData) return;
    UnitData& d = *unit->unitData;
    if (BattleData::difficulty == Difficulty::HARD) {
        d.maxHealth = static_cast<int>(std::trunc(static_cast<float>(d.maxHealth) * 1.4f));
        d.attack += 1;
    } else if (BattleData::difficulty == Difficulty::EASY) {
        d.maxHealth = static_cast<int>(std::trunc(static_cast<float>(d.maxHealth) * 0.5f));
        d.attack -= 2;
    }
    // Applies at every difficulty and keeps the attack at 2 or more: an attack of 3 at EASY drops
    // to 1 and is raised to 2.
    if (d.attack <= 1) d.attack = 2;
    // Has to come last, so that the spider starts with full health after its maximum was scaled.
    d.currentHealth = d.maxHealth;
}

// Runs after bases and units are placed, because the AI takes in the new level's data first and is
// initiated from it. When no AI comes back for this battle type, nothing is started.
void BattleLevelCreator::StartPlayerAI() {
    EnemyPlayerAI* ai = EnemyPlayerAI::SwitchOnForThisBattleType();
    if (!ai) return;
    ai->SetNewDataAtNewLevelCreationAfterFillingBattleDataAndPlacingBases();
    ai->InitiateEnemyAIWhenDataIsFilled();
}

// Both turret defence types use waves. In other battles the generator is turned off explicitly, as
// it lives on between levels. Where waves are used it is enabled again after DestroyLevel disabled
// it, filled with data and only then initiated.
void BattleLevelCreator::StartTurretDefenceWaves() {
    BugWaveGenerator* waves = BugWaveGenerator::Instance();
    if (!waves) return;
    if (BattleData::battleType != BattleType::TURRET_DEFENCE &&
        BattleData::battleType != BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI) {
        waves->TurnOffWavesForThisBattle();
        return;
    }
    if (TopPanel* top = TopPanel::Current()) top->ShowWaveGroupAndNewWaveButton(true);
    waves->SetEnabled(true);
    waves->FillBugWaveGeneratorDataWhenCreatingNewLevel();
    waves->InitiateBugWaveGeneratorWhenDataIsFilled();
}

void BattleLevelCreator::ShowOrHideSandboxBattlePanelButtons() {
    if (engine::GameObject* panel = NamesHolder::Get(&NamesHolder::SandboxBattlePanel)) {
        // Off first, so that a row shown in the last battle sets itself up for this one.
        panel->SetActive(false);
        panel->SetActive(BattleData::currentLevelID == MapDataArraysLoaderFromMapTexture::sandboxLevelID);
    }
}

// Only raises the flag in the loaded save values, and only while the player has never tapped a
// base to send units; the message itself is not shown here.
void BattleLevelCreator::DesideIfShouldShowTutorialMessageAboutTappingOnABaseToSendUnits() {
    GameDataValues* values = GameData::LoadedValues();
    if (values && !values->playerHasTappedBaseToSendUnitsAtLeasOneTime)
        values->shouldTeachPlayerThatHeCanTapBaseToSendUnits = true;
}

// Marks the battle as over and stops the AI, waves and powers before destroying objects, so they
// don't act on a field that is being emptied. Each manager may be absent, so it can also run
// before the first level. The time scale goes back to 1 in both BattleData and the engine, so a
// paused or sped-up battle doesn't affect the next one.
void BattleLevelCreator::DestroyLevel() {
    BattleData::battleIsActive = false;
    if (EnemyPlayerAI* ai = EnemyPlayerAI::Instance()) ai->SetEnabled(false);
    if (BugWaveGenerator* waves = BugWaveGenerator::Instance()) waves->SetEnabled(false);
    if (PowersHolder* powers = PowersHolder::OnPowersPanel()) powers->SetEnabled(false);
    BattleData::timeScale = 1;
    engine::Time::SetTimeScale(1);
    DestroyItems();
    TurnOffManagers();
}

// Empties the scene's holders but keeps the holders themselves, since the next level puts its
// objects in them. A new kind of holder has to be added to this list, or its objects would survive
// into the next battle.
void BattleLevelCreator::DestroyItems() {
    using Holder = NamesHolder::ObjectRef NamesHolder::*;
    static constexpr Holder holders[] = {&NamesHolder::battleScreenItemsHolder,
                                         &NamesHolder::battleScreenItemsBuildingsHolder,
                                         &NamesHolder::battleScreenItemsEnergySourcesHolder,
                                         &NamesHolder::battleScreenPickableResourcesHolder,
                                         &NamesHolder::battleScreenItemsBugsHolder,
                                         &NamesHolder::battleScreenItemsRobotsHolder,
                                         &NamesHolder::battleScreenItemsAntsHolder,
                                         &NamesHolder::battleScreenItemsSignsHolder,
                                         &NamesHolder::battleScreenContainersHolder,
                                         &NamesHolder::battleScreenMiscHolder};
    for (Holder h : holders) {
        engine::GameObject* holder = NamesHolder::Get(h);
        if (!holder) continue;
        engine::Transform& t = holder->transform();
        // Counts down, so the indexes still to be visited stay valid even if a destroyed child
        // leaves its parent at once.
        for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
    }
}

// Auto-selection is switched on again by ChooseStartingPlayerBaseAndFocusOnIt once the new level
// has a base.
void BattleLevelCreator::TurnOffManagers() {
    Log::Write("turning off managers");
    if (BuildingAutoSelectionManager* selection = BuildingAutoSelectionManager::Instance())
        selection->TurnOff();
}
