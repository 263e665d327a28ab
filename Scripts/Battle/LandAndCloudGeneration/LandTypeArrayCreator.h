#pragma once
#include "Data/FieldGeometry.h"
#include "engine/core/Grid2D.h"

// Generates the land layers of BattleData from the map layers when a level is created: the land
// classes smoothed, the land function from noise, roads and decor, the visual style, the chess
// pattern and the light/dark variation.
class LandTypeArrayCreator {
public:
    static void GenerateAndModifyLandArraysForThisLevelID(int levelID);

    static void SmotheArrayEdges(engine::Grid2D<int>& landClass);
    static void GenerateLandFunctionArrayForThisLevelIDWithPerlinNoise(int levelID);
    static void GenerateLandVisualStyleArrayForThisLevelID(int levelID);
    static void AssignpavementTypeAndSubtypeFromLoadedData();
    static void AddDecoreIslandsNearPavements();
    static void GenerateLevelLightOrDarkArray();
    static void GenerateLevelLightOrDarkVariationArray(int levelID);

    static constexpr int mapSize = FieldGeometry::numberOfColumns;
};
