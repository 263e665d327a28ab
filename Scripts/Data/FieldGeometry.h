#pragma once
#include <cmath>

// The battle field's size and the conversions between local positions and cells, in one place.
//
// Local (0, 0) is the field's centre and one tile is one unit, so the field spans -56 to +56 on both
// axes. Cell (column, row) covers x from column - 56 to column - 55 and y likewise; cells are indexed
// [column, row] from 0 to 111. A cloud cell covers 4 x 4 cells, 28 x 28 of them. Each conversion works
// on one axis: x gives the column, y the row.
struct FieldGeometry {
    static constexpr int numberOfColumns = 112;
    static constexpr int numberOfRows = 112;
    static constexpr int lastColumn = numberOfColumns - 1;
    static constexpr int lastRow = numberOfRows - 1;
    static constexpr float halfWidth = numberOfColumns / 2;  // 56: the field's left edge is at -56
    static constexpr float halfHeight = numberOfRows / 2;
    static constexpr int cloudCellSize = 4;
    static constexpr int numberOfCloudColumns = numberOfColumns / cloudCellSize;
    static constexpr int numberOfCloudRows = numberOfRows / cloudCellSize;
    static_assert(numberOfColumns == numberOfRows, "the conversions serve both axes");

    // The cell a position lies in: trunc(v + 56), clamped to the field. What items, the occupancy
    // grid and everything placed by position use.
    static int CellOfLocalCoordinate(float v) { return TruncClamped(v + halfWidth, 0, lastColumn); }

    // The cell of a tap: trunc(v) + 56, one less for a negative v, clamped to the field. This is how
    // the battle input has always resolved taps, and it differs from CellOfLocalCoordinate on purpose
    // only at negative whole coordinates: a tap at x = -1.0 (the left edge of cell 55) gives column 54.
    // Elsewhere the two agree. Kept apart so that neither borrows the other's rounding.
    static int CellOfTapCoordinate(float v) {
        // Far off the field (or not a number) is the nearest edge cell.
        if (!(v > -1e6f)) return 0;
        if (v > 1e6f) return lastColumn;
        int cell = static_cast<int>(std::trunc(v)) + static_cast<int>(halfWidth);
        if (v < 0) cell -= 1;
        return cell < 0 ? 0 : cell > lastColumn ? lastColumn : cell;
    }

    // The cloud cell a position lies in: trunc(v + 56) / 4 toward zero, 0 left of the field, capped at
    // the last cloud cell.
    static int CloudCellOfLocalCoordinate(float v) {
        return TruncClamped((v + halfWidth) / cloudCellSize, 0, numberOfCloudColumns - 1);
    }

    // The centre of a cell (where resources and containers stand) and its lower-left corner (where a
    // base, anchored on that cell, and a spider stand).
    static constexpr float CellCentre(int cell) { return static_cast<float>(cell) - halfWidth + 0.5f; }
    static constexpr float CellCorner(int cell) { return static_cast<float>(cell) - halfWidth; }
    // The centre of a cloud cell.
    static constexpr float CloudCellCentre(int cloudCell) {
        return static_cast<float>(cloudCellSize * cloudCell) - halfWidth + cloudCellSize / 2;
    }

    static constexpr bool CellIsInField(int column, int row) {
        return column >= 0 && column < numberOfColumns && row >= 0 && row < numberOfRows;
    }

private:
    // trunc(v) clamped to [low, high], clamped before the cast: a position far off the field (or NaN,
    // from a damaged save) must not overflow the conversion to int. NaN gives low.
    static int TruncClamped(float v, int low, int high) {
        const float t = std::trunc(v);
        if (!(t > static_cast<float>(low))) return low;
        if (t >= static_cast<float>(high)) return high;
        return static_cast<int>(t);
    }
};
