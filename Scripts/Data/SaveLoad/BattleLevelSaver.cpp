/*
 * Turns the running battle into one object graph and writes it to the level's file, and turns such
 * a file back into a checked graph. Saving gathers records from the battle's static lists and
 * singletons, copying scene positions into the items' own records on the way, then serialises the
 * graph and swaps the file in. Reading passes through a flag per level, the file's bytes, the
 * parser, BattleSaveCheck and last the level number stored inside. Both directions share the flag
 * array in the loaded GameData values, which decides whether a level's file is looked at.
 */
#include "Data/SaveLoad/BattleLevelSaver.h"

#include <cmath>
#include <exception>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/AI/EnemyPlayerAI.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Item.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/Powers/PowersHolder.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/BattleSaveCheck.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/SerializedLevelData.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

using engine::Log;

namespace {

// Null stands both for an empty reference and for an object without an Item, so callers need a
// single test.
Item* ItemOf(const engine::Ref<engine::GameObject>& g) {
    engine::GameObject* o = g.get();
    return o ? o->GetComponent<Item>() : nullptr;
}

// An angle in [0, 360); one already there comes back unchanged, so saving twice writes the same.
float AngleFrom0To360(float degrees) {
    // fmod keeps the sign of its input: -30 stays -30 and the next line makes it 330, while 725
    // gives 5 at once.
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360.f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 in float once 360 is added,
    // which is outside the range, so it becomes 0.
    return a >= 360.f ? 0.f : a;
}

// The item's current local position, and its rotation when asked, into its record.
void WriteTransformIntoRecord(Item& item, bool rotationToo) {
    // The record is used untested here, so callers must first skip items whose itemData is null.
    const engine::Transform& t = item.gameObject()->transform();
    item.itemData->SetCurrentLocalPos(t.localPosition());
    if (!rotationToo) return;
    const engine::Vec3 e = t.localEulerAngles();
    item.itemData->currentLocalRotationEulerAnglesArray = {AngleFrom0To360(e.x), AngleFrom0To360(e.y),
                                                           AngleFrom0To360(e.z)};
}

// Changes only the values in memory; they reach the disk when a caller runs SaveGameData1. Without
// loaded values, or for a level with no entry in the array, nothing happens.
void SetThisLevelsFlag(int levelID, bool value) {
    GameDataValues* values = GameData::LoadedValues();
    if (!values) return;
    auto& flags = values->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    if (levelID >= 0 && levelID < static_cast<int>(flags.size()))
        flags[static_cast<std::size_t>(levelID)] = value;
}

// Values not loaded and a number outside the array both read as "no save", so neither leads to a
// file being opened.
bool ThisLevelsFlag(int levelID) {
    const GameDataValues* values = GameData::LoadedValues();
    if (!values) return false;
    const auto& flags = values->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    return levelID >= 0 && levelID < static_cast<int>(flags.size()) &&
           flags[static_cast<std::size_t>(levelID)];
}

}  // namespace

std::filesystem::path BattleLevelSaver::PathOfThisLevelSave(int levelID) {
    return engine::Files::PersistentDataPath().string() + "/levelProgress" + std::to_string(levelID) + ".dat";
}

// The graph shares records with the battle, so it shows one moment only if it is serialised before
// the battle runs on.
std::shared_ptr<SerializedLevelData> BattleLevelSaver::GetSerializedCopyOfLevelData() {
    auto levelData = std::make_shared<SerializedLevelData>();
    levelData->serializedBattleData->CopyDataFromBattleDataToSerializedData();
    if (FieldResources* field = BattleData::fieldResources.get())
        levelData->fieldResourcesData = field->fieldResourcesData;
    if (CloudManager* clouds = BattleData::cloudManager.get())
        levelData->cloudCellArray = clouds->cloudCellArray;
    // A battle without a powers panel (a bare test field) saves the slots of a battle start.
    if (PowersHolder* powers = PowersHolder::OnPowersPanel())
        levelData->powersHolderData = powers->powersHolderData;
    if (!levelData->powersHolderData) levelData->powersHolderData = std::make_shared<PowersHolderData>();
    SaveCameraHolderPosition(*levelData);
    SaveBaseBuildings(*levelData);
    SaveContainersData(*levelData);
    SaveUnitData(*levelData);
    SavePickableResourceData(*levelData);
    // Both generators are optional. BattleSaveCheck accepts a graph without an AI record, but
    // refuses one without a wave record when the battle type has waves.
    if (EnemyPlayerAI* ai = EnemyPlayerAI::Instance()) levelData->enemyAIData = ai->enemyAIData;
    if (BugWaveGenerator* waves = BugWaveGenerator::Instance()) levelData->bugWaveGeneratorData = waves->data;
    return levelData;
}

void BattleLevelSaver::SaveCameraHolderPosition(SerializedLevelData& levelData) {
    engine::Vec3 p;
    if (engine::GameObject* shift = NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift))
        p = shift->transform().localPosition();
    // The depth is stored as 0, yet the third entry must be there: the check wants exactly three.
    levelData.mapShiftLocalPos = {p.x, p.y, 0};
}

void BattleLevelSaver::SaveBaseBuildings(SerializedLevelData& levelData) {
    // A throw ends this step only: bases already pushed stay in the list and the later steps still
    // run.
    try {
        for (const auto& b : BattleData::listOfBuildings) {
            engine::GameObject* g = b.get();
            BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
            // Unlike units and containers, a base goes in with the position its record already
            // holds; the scene transform is not read.
            if (base && base->baseData) levelData.baseBuildingsDataList.push_back(base->baseData);
        }
    } catch (const std::exception&) {
        Log::Write("EROR saving bases");
    }
}

void BattleLevelSaver::SaveContainersData(SerializedLevelData& levelData) {
    try {
        // One routine serves the four kinds of container, and each kind keeps its own list in the
        // graph because the item record alone goes in, without a mark of its kind.
        auto save = [](const BattleData::ObjectList& containers, SerializedLevelData::ItemDataList& out) {
            for (const auto& c : containers) {
                Item* item = ItemOf(c);
                if (!item || !item->itemData) continue;
                WriteTransformIntoRecord(*item, true);
                out.push_back(item->itemData);
            }
        };
        save(BattleData::listOfResourceContainers, levelData.resourceContainerItemDataList);
        save(BattleData::listOfRobotContainers, levelData.unitContainerItemDataList);
        save(BattleData::listOfLightContainers, levelData.lightContainerItemDataList);
        save(BattleData::listOfSpeedTimeContainers, levelData.speedTimeContainerItemDataList);
    } catch (const std::exception&) {
        Log::Write("EROR saving containers");
    }
}

void BattleLevelSaver::SaveUnitData(SerializedLevelData& levelData) {
    try {
        // The fixed order of factions groups the units in the file: ants, then robots, then bugs.
        for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
            for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f)) {
                engine::GameObject* g = u.get();
                Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
                if (!unit || !unit->unitData) continue;
                WriteTransformIntoRecord(*unit, true);
                // A reference to a scene object cannot go into the file, so the target is stored
                // as its unique number, with 0 for no target.
                const Item* target = ItemOf(unit->targetEnemyBuilding);
                unit->unitData->uniqueNumberOfTargetEnemyBase =
                    target && target->itemData ? target->itemData->uniqueItemNumber : 0;
                levelData.unitDataList.push_back(unit->unitData);
            }
    } catch (const std::exception&) {
        Log::Write("ERROR saving units");
    }
}

void BattleLevelSaver::SavePickableResourceData(SerializedLevelData& levelData) {
    const auto& lists = BattleData::arrayOfListsOfManuallyPickableResources;
    // Starts with one empty list per resource type, since a list's index is the only thing here
    // that ties it to its type.
    levelData.arrayOfListOfFieldResourceItemData.assign(static_cast<std::size_t>(EnumCount<ResourceType>),
                                                        {});
    for (std::size_t r = 0; r < lists.size() && r < levelData.arrayOfListOfFieldResourceItemData.size(); ++r)
        for (const auto& p : lists[r]) {
            Item* item = ItemOf(p);
            if (!item || !item->itemData) continue;
            // Only the position is refreshed; the rotation in the record stays as it was.
            WriteTransformIntoRecord(*item, false);
            levelData.arrayOfListOfFieldResourceItemData[r].push_back(item->itemData);
        }
}

bool BattleLevelSaver::SaveCurretnLevelProgress() {
    const int levelID = BattleData::currentLevelID;
    std::string error;
    bool written = false;
    try {
        const auto levelData = GetSerializedCopyOfLevelData();
        // The whole graph becomes bytes before the file is touched, so an exception in gathering
        // or serialising leaves the old file alone.
        const auto bytes = engine::nrbf::Save(*levelData);
        // Written beside the old file and renamed over it: a crash mid-save keeps the last good one.
        written = engine::Files::WriteAtomic(PathOfThisLevelSave(levelID), bytes, &error);
        if (written) {
            // The flag has to be set before SaveGameData1, or the progress store would go to disk
            // without it.
            SetThisLevelsFlag(levelID, true);
            if (GameData* gameData = GameData::Instance()) gameData->SaveGameData1();
        }
    } catch (const std::exception& e) {
        error = e.what();
        written = false;
    }
    if (!written) {
        Log::Write("ERROR: saving level " + std::to_string(levelID) + " progress file failed, error code " +
                   error);
        SetThisLevelsFlag(levelID, false);
    }
    return written;
}

std::shared_ptr<SerializedLevelData> BattleLevelSaver::ReadSaveBytes(const std::vector<std::uint8_t>& bytes,
                                                                     std::string* error) {
    std::string why;
    try {
        auto levelData = std::make_shared<SerializedLevelData>();
        if (engine::nrbf::Load(bytes, *levelData, &why)) {
            // An empty reason means the graph passed. Otherwise the text replaces whatever the
            // parser left and goes back to the caller.
            why = BattleSaveCheck::ReasonWhyItCannotBeLoaded(*levelData);
            if (why.empty()) return levelData;
        }
    } catch (const std::exception& e) {  // out of memory: the level starts anew
        why = e.what();
    }
    if (error) *error = why;
    return nullptr;
}

std::shared_ptr<SerializedLevelData> BattleLevelSaver::GetThisLevelSerializedSaveData(int levelID,
                                                                                      std::string* error) {
    // No flag means nothing was promised, so this way out logs nothing and changes nothing.
    if (!ThisLevelsFlag(levelID)) {
        if (error) *error = "level " + std::to_string(levelID) + " has no battle save";
        return nullptr;
    }
    std::string why;
    std::shared_ptr<SerializedLevelData> levelData;
    if (auto bytes = engine::Files::ReadAll(PathOfThisLevelSave(levelID), &why)) {
        levelData = ReadSaveBytes(*bytes, &why);
        // A file can be sound and still belong elsewhere: one of level 7 lying under the name of
        // level 3 is refused here. The battle state can be read untested because the check refuses
        // a graph without it.
        if (levelData && levelData->serializedBattleData->battle.currentLevelID != levelID) {
            why = "the file holds a battle of level " +
                  std::to_string(levelData->serializedBattleData->battle.currentLevelID);
            levelData = nullptr;
        }
    }
    if (levelData) return levelData;
    Log::Write("Error loading save file for this level: " + std::to_string(levelID) + " error code " + why);
    // The file stays for the next good save to replace; only the offer goes.
    SetThisLevelsFlag(levelID, false);
    // The cleared flag is stored at once, so the next start of the game does not offer the
    // unreadable save again.
    if (GameData* gameData = GameData::Instance()) gameData->SaveGameData1();
    if (error) *error = why;
    return nullptr;
}
