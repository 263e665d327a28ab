/*
 * Fills the land arrays in BattleData for one level. The order matters: biome edges are smoothed
 * first because the function noise depends on the class, pavement then overwrites parts of the
 * function array, and the decoration step looks for the pavement values just written. Function
 * noise, pavement and decoration draw from the shared random generator, so their result depends on
 * its state as well as on the level. Visual style comes from noise alone, and the light and dark
 * variation from a seed of its own.
 */
#include "Battle/LandAndCloudGeneration/LandTypeArrayCreator.h"

#include "Data/BattleData.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"

namespace {

constexpr int N = LandTypeArrayCreator::mapSize;

// A grid of the right size keeps its contents, so data put there beforehand is used; any other
// size is replaced by a grid holding only the fill value.
template <class T>
void EnsureGrid(engine::Grid2D<T>& g, const T& fill = T{}) {
    if (g.Columns() != N || g.Rows() != N) g = engine::Grid2D<T>(N, N, fill);
}

float Uniform() {
    return engine::Random::value();
}

}  // namespace

void LandTypeArrayCreator::GenerateAndModifyLandArraysForThisLevelID(int levelID) {
    EnsureGrid(BattleData::biomeTypeArray, 99);
    SmotheArrayEdges(BattleData::biomeTypeArray);
    GenerateLandFunctionArrayForThisLevelIDWithPerlinNoise(levelID);
    GenerateLandVisualStyleArrayForThisLevelID(levelID);
    AssignpavementTypeAndSubtypeFromLoadedData();
    AddDecoreIslandsNearPavements();
    GenerateLevelLightOrDarkArray();
    GenerateLevelLightOrDarkVariationArray(levelID);
}

void LandTypeArrayCreator::SmotheArrayEdges(engine::Grid2D<int>& g) {
    if (g.Columns() != N || g.Rows() != N) return;
    // Fills the diagonal notches that the map's staircase edges leave, in place and in scan order.
    for (int i = 2; i <= 109; ++i)
        for (int j = 0; j <= 109; ++j) {
            // When two cells two steps apart on a diagonal match, the one between them takes their
            // value: (5, 3) and (3, 5) both of class 2 make (4, 4) class 2. Later steps of the
            // scan already see the change.
            if (g(i, j) == g(i - 2, j + 2)) g(i - 1, j + 1) = g(i, j);
            if (g(i, j) == g(i + 2, j + 2)) g(i + 1, j + 1) = g(i, j);
        }
}

void LandTypeArrayCreator::GenerateLandFunctionArrayForThisLevelIDWithPerlinNoise(int levelID) {
    const auto& landClass = BattleData::biomeTypeArray;
    engine::Grid2D<int> f(N, N, 0);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            int k = landClass.InRange(i, j) ? landClass(i, j) : 99;
            // Each class and level reads its own stretch of the noise plane.
            float a = static_cast<float>(112 * k + 11200 * levelID + 22400 + j);
            float b = static_cast<float>(112 * k + 11200 * levelID + 22400 + i);
            float coarse = engine::PerlinNoise(0.06f * a, 0.06f * b);
            float medium = engine::PerlinNoise(0.11f * a, 0.11f * b);
            float fine = engine::PerlinNoise(0.3f * a, 0.3f * b);
            int value = 0;
            // The rim of a noise patch, 0.70 to 0.73, becomes 1, while its core is mostly 2 with
            // some 1 mixed in. The finer layers below work alike with their own limits, and each
            // overrides the coarser result wherever it passes its limit.
            if (coarse > 0.7f) value = coarse < 0.73f ? 1 : (Uniform() < 0.3f ? 1 : 2);
            if (medium > 0.62f) value = medium < 0.65f ? 1 : (Uniform() < 0.15f ? 1 : 2);
            if (fine > 0.72f) value = fine < 0.75f ? 1 : 2;
            // Clears 42% of the cells whatever the noise gave, which breaks the patches up.
            if (Uniform() < 0.42f) value = 0;
            f(i, j) = value;
        }
    BattleData::landFunctionArray = std::move(f);
}

void LandTypeArrayCreator::GenerateLandVisualStyleArrayForThisLevelID(int levelID) {
    engine::Grid2D<int> style(N, N, 0);
    // The offset depends on the level but not on the class, so style patches run across biome
    // borders.
    float s = static_cast<float>(200 * levelID + 1000);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            style(i, j) = engine::PerlinNoise(0.06f * (s + j), 0.06f * (s + i)) < 0.5f ? 0 : 1;
    BattleData::landVisualStyle = std::move(style);
}

void LandTypeArrayCreator::AssignpavementTypeAndSubtypeFromLoadedData() {
    auto& paved = BattleData::tempArrayForPavement;
    auto& f = BattleData::landFunctionArray;
    EnsureGrid(paved, false);
    EnsureGrid(f, 0);
    for (int i = 1; i < N - 1; ++i)  // the inner cells: every neighbour is on the field
        for (int j = 1; j < N - 1; ++j) {
            // Of the paved cells 63% become 4, 27% become 3 and 10% keep their noise value. Of the
            // unpaved cells beside them 21% become 3 and 9% become 4, which frays the road's edge.
            if (paved(i, j)) {
                if (Uniform() < 0.9f) f(i, j) = Uniform() < 0.7f ? 4 : 3;
            } else if (paved(i - 1, j) || paved(i + 1, j) || paved(i, j - 1) || paved(i, j + 1)) {
                if (Uniform() < 0.3f) f(i, j) = Uniform() < 0.7f ? 3 : 4;
            }
        }
}

void LandTypeArrayCreator::AddDecoreIslandsNearPavements() {
    auto& f = BattleData::landFunctionArray;
    EnsureGrid(f, 0);
    for (int i = 1; i < N - 1; ++i)
        for (int j = 1; j < N - 1; ++j) {
            // Only cells still at 0 are changed, and only to 1 or 2. As the search below looks for
            // 3 and 4, decoration placed in this scan never attracts more decoration.
            if (f(i, j) != 0) continue;
            bool nearRoad = false;
            for (int di = -1; di <= 1 && !nearRoad; ++di)
                for (int dj = -1; dj <= 1; ++dj) {
                    if (di == 0 && dj == 0) continue;
                    int v = f(i + di, j + dj);
                    if (v == 3 || v == 4) {
                        nearRoad = true;
                        break;
                    }
                }
            if (!nearRoad) continue;
            // Near a road 5% of the empty cells become 1, 15% become 2 and the other 80% stay
            // empty.
            float r = Uniform();
            if (r < 0.05f)
                f(i, j) = 1;
            else if (r < 0.2f)
                f(i, j) = 2;
        }
}

void LandTypeArrayCreator::GenerateLevelLightOrDarkArray() {
    engine::Grid2D<int> chess(N, N, 0);
    // Side neighbours get different values and diagonal ones the same, as on a chess board.
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) chess(i, j) = (i + j) % 2;
    BattleData::landLightOrDarkArrayInAChessPattern = std::move(chess);
}

void LandTypeArrayCreator::GenerateLevelLightOrDarkVariationArray(int levelID) {
    // Seeded by the level so a level always shows the same shades; the shared generator goes on
    // afterwards as if nothing had drawn from it.
    engine::Random::State saved = engine::Random::GetState();
    engine::Random::InitState(levelID);
    engine::Grid2D<int> variation(N, N, 0);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            float r = Uniform();
            // The three shades are nearly even: 33% are 1, 33% are 2 and 34% are 0.
            variation(i, j) = r < 0.33f ? 1 : (r < 0.66f ? 2 : 0);
        }
    engine::Random::SetState(saved);
    BattleData::landLightOrDarkVariationArray = std::move(variation);
}
