#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SerializedLevelData;

// Writes the running battle to its level's file and reads a level's file back. The graph holds the
// live records of the battle, so saving does not disturb it.
class BattleLevelSaver {
public:
    // "/levelProgress<N>.dat" in the persistent data folder.
    static std::filesystem::path PathOfThisLevelSave(int levelID);

    // Saves the running battle; on success sets the level's flag and saves the progress store's first
    // file. On failure logs why and clears the flag. True when the file was written.
    static bool SaveCurretnLevelProgress();
    static std::shared_ptr<SerializedLevelData> GetSerializedCopyOfLevelData();

    // The level's save when its flag says there is one and it reads and checks well; otherwise none,
    // and a failed read is logged and clears the flag. *error says why there is none.
    static std::shared_ptr<SerializedLevelData> GetThisLevelSerializedSaveData(int levelID,
                                                                               std::string* error = nullptr);
    // The bytes of a save file as a checked graph; none with the reason otherwise. No flags involved.
    static std::shared_ptr<SerializedLevelData> ReadSaveBytes(const std::vector<std::uint8_t>& bytes,
                                                              std::string* error);

    // The steps of collecting the graph, in the order they run.
    static void SaveCameraHolderPosition(SerializedLevelData& levelData);
    static void SaveBaseBuildings(SerializedLevelData& levelData);
    static void SaveContainersData(SerializedLevelData& levelData);
    static void SaveUnitData(SerializedLevelData& levelData);
    static void SavePickableResourceData(SerializedLevelData& levelData);
};
