#pragma once
#include "Battle/LandAndCloudGeneration/CloudCell.h"
#include "engine/core/Grid2D.h"
#include "engine/core/Math.h"

// Gives each cleared cloud cell the edge shape that matches the clouded cells around it, so that the
// fog has soft borders. Class-level: there is one cloud grid.
class CloudCurveDataGenerator {
public:
    static inline int numberOfCloudColumns = 28;
    static inline int numberOfCloudRows = 28;
    static inline engine::Vec2 centerPoint{13.5f, 13.5f};  // the middle of the cloud grid

    static void CalculateDataAtStart();
    static void GenerateCloudCurves(engine::Grid2D<CloudCell>& cloudCellArray);
    static void FillCloudCellWithCorrectCurvedCloud(int column, int row,
                                                    engine::Grid2D<CloudCell>& cloudCellArray);

    // The shape of a cleared cell from which of its sides are clouded.
    static CloudCell CellForCloudedSides(bool up, bool right, bool down, bool left);
};
