#include "Battle/LandAndCloudGeneration/CloudCurveDataGenerator.h"

#include "Data/BattleData.h"
#include "Data/FieldGeometry.h"

namespace {
using T = CloudCell::CloudType;

// Indexed by up | right << 1 | down << 2 | left << 3. Each tile is drawn with its fog on the left
// (one side), down-left (two), left-right (opposite) or all but right (three); the rotation turns
// that picture clockwise onto the clouded sides.
const CloudCell kShapes[16] = {
    {T::EMPTY, 0},           // none
    {T::ONE_SIDE, 1},        // up
    {T::ONE_SIDE, 2},        // right
    {T::TWO_SIDES, 2},       // up, right
    {T::ONE_SIDE, 3},        // down
    {T::OPPOSITE_SIDES, 1},  // up, down
    {T::TWO_SIDES, 3},       // right, down
    {T::THREE_SIDES, 2},     // all but left
    {T::ONE_SIDE, 0},        // left
    {T::TWO_SIDES, 1},       // up, left
    {T::OPPOSITE_SIDES, 0},  // right, left
    {T::THREE_SIDES, 1},     // all but down
    {T::TWO_SIDES, 0},       // down, left
    {T::THREE_SIDES, 0},     // all but right
    {T::THREE_SIDES, 3},     // all but up
    {T::FOUR_SIDES, 0},      // all four
};

// Outside the grid counts as clouded: the fog never ends at the field's edge.
bool Clouded(const engine::Grid2D<CloudCell>& g, int c, int r) {
    return !g.InRange(c, r) || g(c, r).cloudType == T::FULL;
}
}  // namespace

void CloudCurveDataGenerator::CalculateDataAtStart() {
    numberOfCloudColumns = FieldGeometry::numberOfCloudColumns;
    numberOfCloudRows = FieldGeometry::numberOfCloudRows;
    centerPoint = {numberOfCloudColumns / 2.f - 0.5f, numberOfCloudRows / 2.f - 0.5f};
}

CloudCell CloudCurveDataGenerator::CellForCloudedSides(bool up, bool right, bool down, bool left) {
    return kShapes[(up ? 1 : 0) | (right ? 2 : 0) | (down ? 4 : 0) | (left ? 8 : 0)];
}

void CloudCurveDataGenerator::GenerateCloudCurves(engine::Grid2D<CloudCell>& cloudCellArray) {
    for (int c = 0; c < cloudCellArray.Columns(); ++c)
        for (int r = 0; r < cloudCellArray.Rows(); ++r)
            if (cloudCellArray(c, r).cloudType != T::FULL)
                FillCloudCellWithCorrectCurvedCloud(c, r, cloudCellArray);
}

void CloudCurveDataGenerator::FillCloudCellWithCorrectCurvedCloud(int column, int row,
                                                                  engine::Grid2D<CloudCell>& cloudCellArray) {
    if (!cloudCellArray.InRange(column, row)) return;
    cloudCellArray(column, row) = CellForCloudedSides(
        Clouded(cloudCellArray, column, row + 1), Clouded(cloudCellArray, column + 1, row),
        Clouded(cloudCellArray, column, row - 1), Clouded(cloudCellArray, column - 1, row));
}
