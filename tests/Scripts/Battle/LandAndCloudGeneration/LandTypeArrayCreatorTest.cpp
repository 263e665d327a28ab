/*
 * Tests the steps that turn a biome map and a road mask into the land grids, one by one and then
 * as a whole. Steps that draw random numbers are checked by counting results over many cells and
 * runs and comparing the shares with a tolerance. The style and the light or dark variation must
 * depend on the level alone, while noise, roads and decor follow the shared generator. Results are
 * passed through the static grids of BattleData, so a test that repeats a step resets its input
 * grid first.
 */
#include <array>

#include "Battle/LandAndCloudGeneration/LandTypeArrayCreator.h"
#include "Data/BattleData.h"
#include "TestSupport.h"
#include "engine/core/Random.h"

namespace {

using Creator = LandTypeArrayCreator;
template <class T>
using Grid = engine::Grid2D<T>;

// Only the biome map and an empty road mask are prepared here; the land function grid is filled by
// the step under test or by the test itself.
class LandGenerationTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        BattleData::biomeTypeArray = Grid<int>(112, 112, 1);
        BattleData::tempArrayForPavement = Grid<bool>(112, 112, false);
    }
};

TEST_F(LandGenerationTest, SmoothingTurnsAStaircaseEdgeIntoADiagonal) {
    // A region whose edge climbs in steps of two cells, as a map drawn on a coarse grid does.
    Grid<int> g(112, 112, 0);
    // Integer halving makes the steps: rows 44 and 45 both start at column 44, rows 46 and 47 at
    // column 46.
    for (int c = 40; c <= 60; ++c)
        for (int r = 40; r <= 60; ++r)
            if (c / 2 >= r / 2) g(c, r) = 1;
    // Gives the first column holding 1 in a row, or -1 for a row without any, which can never
    // equal an expected column.
    auto firstOne = [](const Grid<int>& grid, int r) {
        for (int c = 0; c < 112; ++c)
            if (grid(c, r) == 1) return c;
        return -1;
    };
    EXPECT_EQ(firstOne(g, 45), 44);
    Creator::SmotheArrayEdges(g);
    // Row 45 moves from 44 to 45 while row 44 stays. The rows near the region's ends at 40 and 60
    // are left out of the check.
    for (int r = 44; r <= 56; ++r) EXPECT_EQ(firstOne(g, r), r) << "row " << r;
    // A uniform map is left alone.
    Grid<int> flat(112, 112, 2), copy = flat;
    Creator::SmotheArrayEdges(flat);
    EXPECT_EQ(flat, copy);
}

TEST_F(LandGenerationTest, NoiseGivesPlainGroundAndItsTwoVariantsOnly) {
    Creator::GenerateLandFunctionArrayForThisLevelIDWithPerlinNoise(3);
    std::array<int, 3> counts{};
    for (int v : BattleData::landFunctionArray.Data()) {
        // These have to be fatal, because the value is used as an index into three counters on the
        // next lines.
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        ++counts[static_cast<std::size_t>(v)];
    }
    // 0.42 * 12544 is about 5268, so with the slack of 250 at least 5019 cells must stay plain.
    EXPECT_GE(counts[0], 0.42 * 112 * 112 - 250);
    EXPECT_GT(counts[1] + counts[2], 0) << "the noise should leave some variants";
}

TEST_F(LandGenerationTest, PavementProbabilitiesForARoadCellAndItsSides) {
    // Isolated paved cells five apart: each has four unpaved side neighbours of its own.
    int paved = 0;
    for (int c = 3; c <= 108; c += 5)
        for (int r = 3; r <= 108; r += 5) {
            BattleData::tempArrayForPavement(c, r) = true;
            ++paved;
        }
    std::array<int, 5> road{}, side{};
    int roadSamples = 0, sideSamples = 0;
    for (int run = 0; run < 20; ++run) {
        // The step writes into this grid, so each run needs a fresh one or earlier roads would be
        // counted again.
        BattleData::landFunctionArray = Grid<int>(112, 112, 0);
        Creator::AssignpavementTypeAndSubtypeFromLoadedData();
        for (int c = 3; c <= 108; c += 5)
            for (int r = 3; r <= 108; r += 5) {
                ++road[static_cast<std::size_t>(BattleData::landFunctionArray(c, r))];
                ++roadSamples;
                for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    ++side[static_cast<std::size_t>(BattleData::landFunctionArray(c + dc, r + dr))];
                    ++sideSamples;
                }
            }
        // Diagonal cells are not road neighbours.
        EXPECT_EQ(BattleData::landFunctionArray(4, 4), 0);
    }
    auto share = [](int n, int total) { return static_cast<double>(n) / total; };
    // The shares are products: a road cell is paved with 0.9 and a side with 0.3, then split 0.7
    // to 0.3, giving 0.63 and 0.27, or 0.21 and 0.09. Type 4 leads on the road and type 3 beside
    // it. The 22 by 22 paved cells over 20 runs give 9680 road and 38720 side samples, enough for
    // these tolerances.
    EXPECT_NEAR(share(road[4], roadSamples), 0.63, 0.025);
    EXPECT_NEAR(share(road[3], roadSamples), 0.27, 0.025);
    EXPECT_NEAR(share(road[0], roadSamples), 0.10, 0.02);
    EXPECT_NEAR(share(side[3], sideSamples), 0.21, 0.015);
    EXPECT_NEAR(share(side[4], sideSamples), 0.09, 0.01);
    EXPECT_NEAR(share(side[0], sideSamples), 0.70, 0.02);
}

TEST_F(LandGenerationTest, DecorIslandsGrowOnlyOnPlainGroundNextToRoads) {
    std::array<int, 3> near{};
    int samples = 0;
    for (int run = 0; run < 30; ++run) {
        Grid<int> f(112, 112, 0);
        for (int c = 1; c <= 110; ++c) f(c, 56) = 4;  // one road across the field
        f(20, 57) = 5;                                // a plant beside it keeps its tile
        BattleData::landFunctionArray = f;
        Creator::AddDecoreIslandsNearPavements();
        const auto& out = BattleData::landFunctionArray;
        EXPECT_EQ(out(20, 57), 5);
        for (int c = 1; c <= 110; ++c) {
            EXPECT_EQ(out(c, 56), 4);
            EXPECT_EQ(out(c, 60), 0) << "far from the road nothing grows";
            if (c != 20) {
                ++near[static_cast<std::size_t>(out(c, 57))];
                ++samples;
            }
        }
    }
    // 109 cells over 30 runs make 3270 samples, the plant's column being skipped. About one cell
    // in five beside the road gets decor, variant 2 three times as often as variant 1.
    EXPECT_NEAR(static_cast<double>(near[1]) / samples, 0.05, 0.015);
    EXPECT_NEAR(static_cast<double>(near[2]) / samples, 0.15, 0.025);
}

TEST_F(LandGenerationTest, StyleAndVariationRepeatPerLevelWhileTheRestVaries) {
    BattleData::tempArrayForPavement(50, 50) = true;
    Creator::GenerateAndModifyLandArraysForThisLevelID(7);
    auto style = BattleData::landVisualStyle;
    auto variation = BattleData::landLightOrDarkVariationArray;
    auto function = BattleData::landFunctionArray;
    // The shared generator is not reseeded between the two runs, which is why the land function
    // differs while the level-bound grids repeat.
    Creator::GenerateAndModifyLandArraysForThisLevelID(7);
    EXPECT_EQ(BattleData::landVisualStyle, style);
    EXPECT_EQ(BattleData::landLightOrDarkVariationArray, variation);
    EXPECT_NE(BattleData::landFunctionArray, function);

    Creator::GenerateAndModifyLandArraysForThisLevelID(8);
    EXPECT_NE(BattleData::landVisualStyle, style);
    EXPECT_NE(BattleData::landLightOrDarkVariationArray, variation);

    // Both styles and all three shades occur, about a third each for the shades.
    std::array<int, 3> shades{};
    for (int v : variation.Data()) ++shades[static_cast<std::size_t>(v)];
    for (int n : shades) EXPECT_NEAR(n / (112.0 * 112.0), 1.0 / 3, 0.03);
    int styleOnes = 0;
    for (int v : style.Data()) styleOnes += v;
    EXPECT_GT(styleOnes, 0);
    EXPECT_LT(styleOnes, 112 * 112);

    const auto& chess = BattleData::landLightOrDarkArrayInAChessPattern;
    EXPECT_EQ(chess(0, 0), 0);
    EXPECT_EQ(chess(0, 1), 1);
    // The pattern is the parity of column plus row: 111 + 110 = 221 is odd, hence 1.
    EXPECT_EQ(chess(111, 110), 1);
}

TEST_F(LandGenerationTest, VariationLeavesTheSharedGeneratorWhereItWas) {
    engine::Random::InitState(999);
    // One draw moves the state off the fresh seed, so a step that merely reseeded the generator
    // would not pass.
    engine::Random::value();
    auto before = engine::Random::GetState();
    Creator::GenerateLevelLightOrDarkVariationArray(12);
    EXPECT_EQ(engine::Random::GetState(), before);
    auto first = BattleData::landLightOrDarkVariationArray;

    engine::Random::InitState(31337);
    Creator::GenerateLevelLightOrDarkVariationArray(12);
    EXPECT_EQ(BattleData::landLightOrDarkVariationArray, first) << "the level alone decides the shades";

    // The whole generation draws only for the noise, road and decor steps.
    engine::Random::InitState(5);
    Creator::GenerateAndModifyLandArraysForThisLevelID(12);
    auto afterAll = engine::Random::GetState();
    // Replaying the four steps from the same seed must end in the same state, which shows that the
    // rest of the generation leaves no trace in the generator. The steps must run in this order,
    // since the decor step works on the roads laid before it.
    engine::Random::InitState(5);
    Creator::SmotheArrayEdges(BattleData::biomeTypeArray);
    Creator::GenerateLandFunctionArrayForThisLevelIDWithPerlinNoise(12);
    Creator::AssignpavementTypeAndSubtypeFromLoadedData();
    Creator::AddDecoreIslandsNearPavements();
    EXPECT_EQ(engine::Random::GetState(), afterAll);
}

}  // namespace
