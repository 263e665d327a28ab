/*
 * Rebuilds a running battle from a saved record. LoadLevel is the entry: it refuses a bad save
 * while the old battle still stands, then clears the level, fills the static BattleData and runs
 * one step per subject. The steps pass results on through BattleData and the scene objects, not
 * through return values, so their order matters: battle data first, then powers, clouds and land,
 * then the objects on it, and last the AI and the waves. A step that does not find its scene
 * object returns early, and the load goes on.
 */
#include "Data/SaveLoad/BattleLevelLoader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/AI/EnemyPlayerAI.h"
#include "Battle/Items/Buildings/BuildingAutoSelectionManager.h"
#include "Battle/Items/Buildings/BuildingCreator.h"
#include "Battle/Items/Container/ContainerCreator.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/Powers/PowersHolder.h"
#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/BattleSaveCheck.h"
#include "Data/SaveLoad/SerializedLevelData.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using engine::Log;

namespace {

// The largest unique number among the saved records, so that the counter never hands one out twice.
int64_t LargestUniqueNumberInTheSave(const SerializedLevelData& s) {
    // Starting at 0 means that a save without records lets LoadLevel set the counter to 1 at the
    // lowest.
    int64_t largest = 0;
    // A generic lambda, because the lists hold different record types; all it needs is
    // uniqueItemNumber. Null records are skipped.
    auto take = [&](const auto& list) {
        for (const auto& d : list)
            if (d) largest = std::max(largest, d->uniqueItemNumber);
    };
    take(s.baseBuildingsDataList);
    take(s.unitDataList);
    // These records are stored as one list per resource type, hence the extra loop.
    for (const auto& list : s.arrayOfListOfFieldResourceItemData) take(list);
    take(s.resourceContainerItemDataList);
    take(s.unitContainerItemDataList);
    take(s.lightContainerItemDataList);
    take(s.speedTimeContainerItemDataList);
    // LoadLevel takes the larger of the saved counter and this number plus one. With 57 as the
    // largest, a saved counter of 40 becomes 58, while 100 stays 100.
    return largest;
}

}  // namespace

// A false result means that nothing was torn down: both tests come before DestroyLevel. Once the
// old level is gone the method returns true, even if a later step has logged an error.
bool BattleLevelLoader::LoadLevel(std::shared_ptr<SerializedLevelData> levelData) {
    if (!levelData) {
        Log::Write("ERROR! no battle save to load");
        return false;
    }
    // An empty reason means that the save can be loaded; any text is the cause of the refusal and
    // goes into the log.
    if (const std::string why = BattleSaveCheck::ReasonWhyItCannotBeLoaded(*levelData); !why.empty()) {
        Log::Write("ERROR! the battle save cannot be loaded: " + why);
        return false;
    }
    const SerializedLevelData& s = *levelData;
    if (BattleLevelCreator* creator = BattleLevelCreator::Instance()) creator->DestroyLevel();
    // Has to run before the copy from the save; the other way round it would wipe the values just
    // restored.
    BattleData::InitiateAndNullifyData();
    LevelCompleted::ForgetDecision();
    CopyBattleDataFromSave(s);
    // Must follow the copy, because it reshapes the two resource grids that the copy has put into
    // BattleData.
    ConvertResourceArraysFromOldFormatIfNeeded();
    BattleData::CheckUnlockedArtifactsAndMutationsAtLevelStart();
    LoadCamera(s);
    LoadPowers(s);
    LoadClouds(s);
    BattleLevelCreator::CreateLandMeshBeforePlacingFieldObjects();
    LoadFieldResources(s);
    LoadBases(s);
    LoadContainers(s);
    LoadUnits(s);
    LoadTappableResources(s);
    BattleLevelCreator::PlaceTopAndBottomPanels();
    LoadPlayerAI(s);
    LoadTurretDefenceWaves(s);
    BattleLevelCreator::ShowOrHideSandboxBattlePanelButtons();
    // Normal speed whatever was saved, shown on the speed buttons.
    BattleData::timeScale = 1;
    // The engine keeps a time scale of its own beside the one in BattleData. Both are set here, so
    // the speed is right even when there is no button group.
    engine::Time::SetTimeScale(1);
    if (SpeedButtonsGroup* speeds = SpeedButtonsGroup::Instance()) speeds->pressSpeedX1Button();
    if (engine::GameObject* cancel = NamesHolder::Get(&NamesHolder::cancelPowerOrSandboxBonusButton))
        cancel->SetActive(false);
    // Making the objects drew numbers that their saved records then replaced: the saved counter
    // comes back, above every number on the field.
    BattleData::counterToAssignEachItemUniqueNumber =
        std::max(s.serializedBattleData->battle.counterToAssignEachItemUniqueNumber,
                 LargestUniqueNumberInTheSave(s) + 1);
    return true;
}

// Needs serializedBattleData to be set. The situation made by the reset is put aside first, since
// the copy can overwrite it with null.
void BattleLevelLoader::CopyBattleDataFromSave(const SerializedLevelData& levelData) {
    // The reset made a game situation; a save without one keeps it.
    const auto fresh = BattleData::currentGameSituation;
    levelData.serializedBattleData->CopyDataFromSerializedDataToBattleData();
    if (!BattleData::currentGameSituation) BattleData::currentGameSituation = fresh;
    // Through the property, so that the field's scale follows.
    BattleData::SetZoom(BattleData::zoom);
}

// Runs for every save, not just for an old one: a grid that already has the full size comes out
// with the same values. Columns are resource types and rows are factions.
void BattleLevelLoader::ConvertResourceArraysFromOldFormatIfNeeded() {
    try {
        // Copies the part that both grids share and leaves the rest at 0. A stored grid of 2 by 2
        // fills only the cells where r and f are below 2; extra columns or rows of a larger one
        // are dropped.
        auto widen = [](const engine::Grid2D<int>& stored) {
            engine::Grid2D<int> wide(EnumCount<ResourceType>, EnumCount<Faction>, 0);
            for (int r = 0; r < std::min(stored.Columns(), wide.Columns()); ++r)
                for (int f = 0; f < std::min(stored.Rows(), wide.Rows()); ++f) wide(r, f) = stored(r, f);
            return wide;
        };
        // Both grids are built before either is assigned, so an exception while widening leaves
        // the two as the save gave them.
        engine::Grid2D<int> current = widen(BattleData::currentResource);
        engine::Grid2D<int> sum = widen(BattleData::sumOfResourceSinceBattleStart);
        BattleData::currentResource = std::move(current);
        BattleData::sumOfResourceSinceBattleStart = std::move(sum);
    } catch (const std::exception& e) {
        Log::Write(std::string("ERROR converting old resource arrays to a new format:") + e.what());
    }
}

// Moves the holder that carries the map, not a camera object. The position is relative to the
// holder's parent.
void BattleLevelLoader::LoadCamera(const SerializedLevelData& levelData) {
    const auto& p = levelData.mapShiftLocalPos;
    if (engine::GameObject* shift = NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift))
        shift->transform().SetLocalPosition({p[0], p[1], p[2]});
}

void BattleLevelLoader::LoadPowers(const SerializedLevelData& levelData) {
    // A save without power data gets a fresh default record, so the holder is not handed null.
    // Otherwise this pointer shares the save's own record.
    auto powers =
        levelData.powersHolderData ? levelData.powersHolderData : std::make_shared<PowersHolderData>();
    engine::GameObject* panel = NamesHolder::Get(&NamesHolder::powersPanel);
    PowersHolder* holder = PowersHolder::OnPowersPanel();
    if (!panel || !holder) return;
    panel->SetActive(true);
    holder->SetEnabled(true);
    holder->LoadSavedPowers(std::move(powers));
}

void BattleLevelLoader::LoadClouds(const SerializedLevelData& levelData) {
    // Comes first, because the cloud manager is read from BattleData right after it.
    BattleLevelCreator::CreateCloudsBeforeCreatingObjects();
    CloudManager* clouds = BattleData::cloudManager.get();
    if (!clouds) return;
    // The saved cells replace those made at creation, and the redraw must come after this line to
    // show them.
    clouds->cloudCellArray = levelData.cloudCellArray;
    clouds->RedrawCloudsAccordingToFilledCloudCellArray();
}

void BattleLevelLoader::LoadFieldResources(const SerializedLevelData& levelData) {
    NamesHolder* names = NamesHolder::Instance();
    FieldResources* field = names ? names->fieldResources.get() : nullptr;
    // Set even when null, so that BattleData does not go on pointing at an earlier field.
    BattleData::fieldResources = field;
    if (!field) return;
    // The record has to be in place before the initiation, which works from it.
    field->fieldResourcesData = levelData.fieldResourcesData;
    field->InitiateWhenFieldResourceDataIsFilled();
}

// The bases come first, so that the building panel and the selection manager are set up with all
// of them in place.
void BattleLevelLoader::LoadBases(const SerializedLevelData& levelData) {
    for (const auto& base : levelData.baseBuildingsDataList) BuildingCreator::LoadBase(base);
    if (BuildingUIPanel* panel = BuildingUIPanel::OfScene()) panel->SetPanelParametersAtLevelStart();
    if (BuildingAutoSelectionManager* selection = BuildingAutoSelectionManager::Instance())
        selection->Initiate();
}

// Two list names differ from their loaders: the unitContainer records make robot containers, and
// the speedTime records make time-speed containers.
void BattleLevelLoader::LoadContainers(const SerializedLevelData& levelData) {
    for (const auto& c : levelData.resourceContainerItemDataList) ContainerCreator::LoadResourceContainer(c);
    for (const auto& c : levelData.unitContainerItemDataList) ContainerCreator::LoadRobotContainer(c);
    for (const auto& c : levelData.lightContainerItemDataList) ContainerCreator::LoadLightContainer(c);
    for (const auto& c : levelData.speedTimeContainerItemDataList)
        ContainerCreator::LoadTimeSpeedContainer(c);
}

void BattleLevelLoader::LoadUnits(const SerializedLevelData& levelData) {
    for (const auto& unitData : levelData.unitDataList) {
        // A null result skips this unit and not the ones after it. The unit is moved only if it
        // holds this same record, as the placement works from the unit's own data.
        engine::GameObject* g = UnitCreator::LoadUnit(unitData);
        // Joining its faction's holder took the unit through field coordinates and back; it stands
        // exactly where it was saved.
        if (Unit* unit = g ? g->GetComponent<Unit>() : nullptr; unit && unit->unitData == unitData)
            unit->SetCorrectPositionAndRotationAndScaleAccordingToDataVectors();
    }
}

// A failure here ends this step but not the load. The first record without a usable template
// throws; resources already placed stay, while the rest of that list and all later types are
// skipped.
void BattleLevelLoader::LoadTappableResources(const SerializedLevelData& levelData) {
    try {
        PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
        const auto& lists = levelData.arrayOfListOfFieldResourceItemData;
        for (std::size_t r = 0; r < lists.size(); ++r) {
            // The position in the outer list is the type, so reordering ResourceType would turn
            // saved resources into other ones.
            const auto type = static_cast<ResourceType>(r);
            for (const auto& saved : lists[r]) {
                // Asked for each record, but after the first request the catalogue answers from
                // its map. A type with an empty list does not ask at all.
                const engine::Template* prefab =
                    catalogue ? catalogue->GetPickableResourcePrefab(type) : nullptr;
                engine::GameObject* g =
                    prefab ? engine::Templates::Instantiate(
                                 prefab, NamesHolder::Get(&NamesHolder::battleScreenMiscHolder))
                           : nullptr;
                auto* pickable = g ? g->GetComponent<ManuallyPickableResource>() : nullptr;
                if (!pickable)
                    throw std::runtime_error("no tappable resource template for " + ToString(type));
                // Its record holds the value (health) and the position, depth included.
                pickable->itemData = saved;
                pickable->thisResourceType = type;
                pickable->showFlyingFromTargetAnimation = false;
                // Last, because it needs the record and the two settings given above.
                pickable->InitiateWhenDataIsFilled();
            }
        }
    } catch (const std::exception& e) {
        Log::Write(std::string("Error when loading resource: ") + e.what());
    }
}

void BattleLevelLoader::LoadPlayerAI(const SerializedLevelData& levelData) {
    EnemyPlayerAI* ai = EnemyPlayerAI::SwitchOnForThisBattleType();
    if (!ai) return;
    // A save without AI data starts the AI on a fresh default record instead of null.
    ai->enemyAIData = levelData.enemyAIData ? levelData.enemyAIData : std::make_shared<EnemyAIData>();
    ai->InitiateEnemyAIWhenDataIsFilled();
}

// Must run after LoadUnits, because the closing loop looks for the boss in BattleData::listOfBugs.
// That loop does not stop at a match, so with several bosses the last one would be kept.
void BattleLevelLoader::LoadTurretDefenceWaves(const SerializedLevelData& levelData) {
    TopPanel* top = TopPanel::Current();
    // Hidden for every battle type at first. Only the turret defence path below shows the button
    // again, so both early returns leave it hidden.
    if (top) top->HideNewWaveButton();
    BugWaveGenerator* waves = BugWaveGenerator::Instance();
    if (!waves) return;
    // Only the two turret defence types have waves; for the others the saved wave data is not
    // read.
    if (BattleData::battleType != BattleType::TURRET_DEFENCE &&
        BattleData::battleType != BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI) {
        waves->TurnOffWavesForThisBattle();
        return;
    }
    waves->data = levelData.bugWaveGeneratorData;
    waves->InitiateBugWaveGeneratorWhenDataIsFilled();
    waves->SetEnabled(true);
    if (top) {
        top->ShowWaveGroupAndNewWaveButton(true);
        // The line above has just shown the button together with the wave group, so this test has
        // to come after it. Once all waves have been created there is none left to call.
        if (waves->data->numberOfCreatedWaves >= BugWaveGenerator::numberOfWaves) top->HideNewWaveButton();
    }
    // The boss of the last wave, if it lives, is the generator's boss again.
    for (const auto& bug : BattleData::listOfBugs)
        if (engine::GameObject* g = bug.get())
            if (Unit* unit = g->GetComponent<Unit>();
                unit && unit->unitData && unit->unitData->unitType == UnitType::BUG_BOSS)
                waves->bossUnitScript = unit;
}
