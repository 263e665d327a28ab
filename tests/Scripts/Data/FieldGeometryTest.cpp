#include <gtest/gtest.h>

#include <limits>

#include "Data/FieldGeometry.h"

using G = FieldGeometry;

// One coordinate, three answers: the cell of a position, the cell of a tap and the cloud cell.
TEST(FieldGeometry, CellsOfACoordinate) {
    struct Case {
        float v;
        int cell, tap, cloud;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {
             Case{-56.f, 0, 0, 0},        // the field's left edge
             Case{-57.5f, 0, 0, 0},       // left of the field
             Case{-55.5f, 0, 0, 0},       // the centre of cell 0
             Case{-52.01f, 3, 3, 0},      //
             Case{-52.f, 4, 3, 1},        // a negative whole coordinate: the tap takes the cell to the left
             Case{-2.5f, 53, 53, 13},     //
             Case{-1.f, 55, 54, 13},      // the tap at x = -1.0
             Case{-0.3f, 55, 55, 13},     //
             Case{0.f, 56, 56, 14},       // the centre of the field
             Case{0.7f, 56, 56, 14},      //
             Case{55.9f, 111, 111, 27},   //
             Case{55.99f, 111, 111, 27},  //
             Case{60.f, 111, 111, 27},    // right of the field
             Case{3e9f, 111, 111, 27},    // beyond what an int holds
             Case{-3e9f, 0, 0, 0},        //
             Case{nan, 0, 0, 0},          // a damaged save
         }) {
        EXPECT_EQ(G::CellOfLocalCoordinate(c.v), c.cell) << c.v;
        EXPECT_EQ(G::CellOfTapCoordinate(c.v), c.tap) << c.v;
        EXPECT_EQ(G::CloudCellOfLocalCoordinate(c.v), c.cloud) << c.v;
    }
}

// Every cell's centre and corner lie in that cell; every cloud cell's centre in that cloud cell and
// in its 4 x 4 block of cells.
TEST(FieldGeometry, PositionsOfCellsLieInTheirCells) {
    EXPECT_EQ(G::CellCentre(0), -55.5f);
    EXPECT_EQ(G::CellCorner(56), 0.f);
    EXPECT_EQ(G::CloudCellCentre(0), -54.f);
    for (int cell = 0; cell < G::numberOfColumns; ++cell) {
        EXPECT_EQ(G::CellOfLocalCoordinate(G::CellCentre(cell)), cell);
        EXPECT_EQ(G::CellOfTapCoordinate(G::CellCentre(cell)), cell);
        EXPECT_EQ(G::CellOfLocalCoordinate(G::CellCorner(cell)), cell);
    }
    for (int cloud = 0; cloud < G::numberOfCloudColumns; ++cloud) {
        EXPECT_EQ(G::CloudCellOfLocalCoordinate(G::CloudCellCentre(cloud)), cloud);
        EXPECT_EQ(G::CellOfLocalCoordinate(G::CloudCellCentre(cloud)) / G::cloudCellSize, cloud);
    }
    EXPECT_TRUE(G::CellIsInField(0, 111));
    EXPECT_FALSE(G::CellIsInField(112, 0));
    EXPECT_FALSE(G::CellIsInField(0, -1));
}
