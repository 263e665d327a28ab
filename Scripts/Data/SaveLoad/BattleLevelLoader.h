#pragma once
#include <memory>

struct SerializedLevelData;

// Rebuilds a battle from its save: the running level is torn down, the battle state reset and filled
// from the save, and every object made again from its record.
class BattleLevelLoader {
public:
    // False, with the running battle untouched, when the graph fails the save check.
    static bool LoadLevel(std::shared_ptr<SerializedLevelData> levelData);

    // The steps, in the order LoadLevel runs them.
    static void CopyBattleDataFromSave(const SerializedLevelData& levelData);
    static void ConvertResourceArraysFromOldFormatIfNeeded();
    static void LoadCamera(const SerializedLevelData& levelData);
    static void LoadPowers(const SerializedLevelData& levelData);
    static void LoadClouds(const SerializedLevelData& levelData);
    static void LoadFieldResources(const SerializedLevelData& levelData);
    static void LoadBases(const SerializedLevelData& levelData);
    static void LoadContainers(const SerializedLevelData& levelData);
    static void LoadUnits(const SerializedLevelData& levelData);
    static void LoadTappableResources(const SerializedLevelData& levelData);
    static void LoadPlayerAI(const SerializedLevelData& levelData);
    static void LoadTurretDefenceWaves(const SerializedLevelData& levelData);
};
