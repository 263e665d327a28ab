/*
 * Checks the mesh of a field of 112 by 112 tiles and the texture coordinates laid over it. The
 * fixture fills the BattleData grids by hand, and the component turns them into one atlas
 * coordinate per cell and then four UVs per cell. The tests keep to one order: build the mesh,
 * calculate coordinates from the grids, then write the UVs and upload them. Cells are numbered
 * column by column, so cell (c, r) owns the four vertex and UV entries that start at 4 * (112 * c
 * + r).
 */
#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "Data/BattleData.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"

namespace {

template <class T>
using Grid = engine::Grid2D<T>;

class LandMeshTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        BattleData::numberOfColumns = BattleData::numberOfRows = 112;
        BattleData::sizeOfOneTileInGameUnits = 1.0f;
        // Biome 1 with zeros in the other grids is the state each test starts from, so a test sets
        // just the cells it looks at.
        BattleData::biomeTypeArray = Grid<int>(112, 112, 1);
        BattleData::landFunctionArray = Grid<int>(112, 112, 0);
        BattleData::landVisualStyle = Grid<int>(112, 112, 0);
        BattleData::landLightOrDarkArrayInAChessPattern = Grid<int>(112, 112, 0);
        BattleData::landLightOrDarkVariationArray = Grid<int>(112, 112, 0);
        BattleData::finalLandTextureCoordinateArray = Grid<engine::Vec2>(112, 112);
        auto* go = engine::GameObject::Create("LandMeshObject");
        // Off centre and with a z of its own, so the mesh test can tell that x and y are
        // overwritten while z is kept.
        go->transform().SetLocalPosition({3, 4, 7.5f});
        land = go->AddComponent<LandMeshAndUV>();
    }
    LandMeshAndUV* land = nullptr;
};

TEST_F(LandMeshTest, MeshHasFourVerticesPerCellColumnMajorAndSitsOnTheField) {
    land->GenerateAndShowLandMesh();
    ASSERT_EQ(land->vertices.size(), 50176u);
    ASSERT_EQ(land->triangles.size(), 112u * 112u * 6u);
    ASSERT_EQ(land->UVArray.size(), 50176u);
    // Cell (2, 5): the 2 * 112 + 5-th cell.
    std::size_t first = 4 * (112 * 2 + 5);
    EXPECT_EQ(land->vertices[first], engine::Vec3(2, 5, 0));
    EXPECT_EQ(land->vertices[first + 1], engine::Vec3(3, 5, 0));
    EXPECT_EQ(land->vertices[first + 2], engine::Vec3(3, 6, 0));
    EXPECT_EQ(land->vertices[first + 3], engine::Vec3(2, 6, 0));
    std::size_t tri = 6 * (112 * 2 + 5);
    auto f = static_cast<std::int32_t>(first);
    // The two triangles share the diagonal from f to f + 2. Cell (2, 5) is number 229, so f is 916
    // and the six indices from 1374 on are 916, 919, 918, 916, 918, 917.
    EXPECT_EQ(std::vector<std::int32_t>(land->triangles.begin() + tri, land->triangles.begin() + tri + 6),
              (std::vector<std::int32_t>{f, f + 3, f + 2, f, f + 2, f + 1}));

    EXPECT_EQ(land->transform().localPosition(), engine::Vec3(-56, -56, 7.5f));
    ASSERT_TRUE(land->landBoxCollider2D);
    // 145.6 is 1.3 times 112. With the offset of 56 the box is centred on the world origin and
    // reaches from -72.8 to 72.8 on both axes.
    EXPECT_FLOAT_EQ(land->landBoxCollider2D->size.x, 145.6f);
    EXPECT_FLOAT_EQ(land->landBoxCollider2D->size.y, 145.6f);
    EXPECT_EQ(land->landBoxCollider2D->offset, engine::Vec2(56, 56));
    // The tap area reaches past the field's edge, not past the margin.
    EXPECT_TRUE(land->landBoxCollider2D->OverlapPoint({-60, 60}));
    EXPECT_FALSE(land->landBoxCollider2D->OverlapPoint({-75, 0}));
    // The mesh is handed to the renderer on the same object.
    ASSERT_TRUE(land->landMeshFilter);
    EXPECT_EQ(land->landMeshFilter->mesh, land->landMesh);
    EXPECT_EQ(land->landMesh->vertices.size(), 50176u);
}

TEST_F(LandMeshTest, ExampleCellShowsAtlasColumn23Row17) {
    BattleData::landFunctionArray(30, 40) = 9;
    BattleData::landVisualStyle(30, 40) = 1;
    BattleData::biomeTypeArray(30, 40) = 2;
    BattleData::landLightOrDarkArrayInAChessPattern(30, 40) = 1;
    BattleData::landLightOrDarkVariationArray(30, 40) = 2;
    land->GenerateAndShowLandMesh();
    land->CalculateFinalCoordinateArrayBasedOnLocalArrays();
    land->ChangeUVsAccordingToCurrentCoordinateArrayAndShowThem();

    engine::Vec2 uv = BattleData::finalLandTextureCoordinateArray(30, 40);
    EXPECT_FLOAT_EQ(uv.x, 23.f / 28.f);
    EXPECT_NEAR(uv.y, 17.f / 24.f, 1e-6);
    std::size_t first = 4 * (112 * 30 + 40);
    // The stored coordinate belongs to the cell's first vertex; the others step by 1/28 in x and
    // 1/24 in y, following the vertex order of the mesh.
    EXPECT_EQ(land->UVArray[first], uv);
    EXPECT_FLOAT_EQ(land->UVArray[first + 1].x, 24.f / 28.f);
    EXPECT_FLOAT_EQ(land->UVArray[first + 1].y, uv.y);
    EXPECT_NEAR(land->UVArray[first + 2].y, 18.f / 24.f, 1e-6);
    EXPECT_FLOAT_EQ(land->UVArray[first + 3].x, uv.x);
    // A neighbour with the defaults shows the first grass tile.
    EXPECT_EQ(BattleData::finalLandTextureCoordinateArray(30, 41), engine::Vec2(0, 0.25f));
}

TEST_F(LandMeshTest, ResourceChangeRewritesOneCellAndUploadsOnce) {
    land->GenerateAndShowLandMesh();
    land->CalculateFinalCoordinateArrayBasedOnLocalArrays();
    land->ChangeUVsAccordingToCurrentCoordinateArrayAndShowThem();
    auto before = land->UVArray;
    int uploads = land->NumberOfUVUploads();

    BattleData::landFunctionArray(111, 111) = 13;  // full water in the last cell
    // The order counts: the cell's coordinate is calculated from the grids, copied into the UV
    // array, and only then uploaded.
    land->CalculateFinalCoordinateArrayForThisCell(111, 111);
    land->ChangeUVArrayAtThisPoint(111, 111);
    land->ShowNewUVs();

    EXPECT_EQ(land->NumberOfUVUploads(), uploads + 1);
    EXPECT_EQ(land->landMesh->uv, land->UVArray);
    std::size_t first = 4 * (112 * 111 + 111);
    EXPECT_FLOAT_EQ(land->UVArray[first].x, 13.f / 28.f);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!(before[i] == land->UVArray[i])) {
            ++changed;
            // first is 50172, so the last four of the 50176 entries are the only ones allowed to
            // differ.
            EXPECT_GE(i, first);
        }
    EXPECT_EQ(changed, 4u);
}

TEST_F(LandMeshTest, CellsOutsideTheFieldAreRefused) {
    land->GenerateAndShowLandMesh();
    engine::Log::Capture log;
    // 112 is one past the last column and -1 is one before the first; each refused call must log
    // one line.
    land->CalculateFinalCoordinateArrayForThisCell(112, 0);
    land->ChangeUVArrayAtThisPoint(-1, 5);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.ContainsSubstring("ERROR!"));
}

}  // namespace
