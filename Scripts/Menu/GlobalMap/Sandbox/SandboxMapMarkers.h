#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Grid2D.h"

// Values of the editor's grids, shared by the pages.
struct SandboxGridValues {
    static constexpr int antBase = 0, robotBase = 1, neutralBase = 2, noBase = 99;
    static constexpr int spawn = 1, noSpawn = 99;
    static constexpr int lightEnergy = 0, darkEnergy = 1, water = 2, ore = 3, noResource = 4,
                         erasedResource = 5;
};

// The base and spawn-point markers over the editor's picture (pages 2 and 3).
class SandboxMapMarkers {
public:
    // Every child of the holder is destroyed, then one sprite is made per base and per spawn point,
    // column by column.
    static void Redraw(engine::GameObject* holder, const engine::Grid2D<int>& buildingFactionArray,
                       const engine::Grid2D<int>& bugSpawnArray);
    // A marker's place on the 14 x 14 picture centred on the holder: the lower left corner of its cell,
    // where the battle puts the middle of a base anchored there.
    static engine::Vec3 MarkerPosition(int column, int row);
};
