/*
 * Follows the clouds from the generator, which turns a grid of clouded and cleared cells into
 * shapes with rotations, through the mesh coordinates drawn from them, to what clearing a cell
 * sets off: visible tiles, revealed items, puffs and drops. The grid has 28 x 28 cells of 4 x 4
 * tiles each, and a tile index is the local coordinate plus 56, cut to a whole number. Cells lie
 * column by column in the mesh arrays. Several tests copy the coordinates before a step and
 * compare them afterwards; those that clear the world make a new cloud object before the new
 * manager.
 */
#include <set>

#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/LandAndCloudGeneration/CloudCurveDataGenerator.h"
#include "CloudFixture.h"
#include "FieldResourceTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Vec2;
using engine::Vec3;
using T = CloudCell::CloudType;

namespace {

// The four coordinates of a cloud cell in the mesh, column-major with 28 rows.
std::vector<Vec2> UVsOf(const CloudMeshAndUVGenerator& g, int c, int r) {
    // Cell (3, 7) is number 28 * 3 + 7 = 91, so its four coordinates start at index 364.
    auto first = g.UVArray.begin() + 4 * (28 * c + r);
    return {first, first + 4};
}

// Cloud cells whose coordinates differ between two arrays.
std::set<std::pair<int, int>> ChangedCells(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    std::set<std::pair<int, int>> out;
    // Runs the index backwards: 364 / 4 = 91, then 91 / 28 = 3 and 91 % 28 = 7. The set keeps a
    // cell once even if all four of its corners changed. Both arrays must have the same length.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) out.insert({static_cast<int>(i / 4) / 28, static_cast<int>(i / 4) % 28});
    return out;
}

}  // namespace

TEST(CloudCurveDataGeneratorTest, EachCombinationOfCloudedSidesGivesItsShape) {
    struct Case {
        bool up, right, down, left;
        T type;
        int rotation;
    };
    // A true side is clouded. The rotation counts clockwise quarter turns from the unturned shape:
    // a single side goes left, up, right, down, and the open side of THREE_SIDES goes right, down,
    // left, up. OPPOSITE_SIDES looks the same after half a turn and needs only 0 and 1. The 16
    // rows are all combinations of four sides.
    const Case cases[] = {
        {0, 0, 0, 0, T::EMPTY, 0},          {0, 0, 0, 1, T::ONE_SIDE, 0},
        {1, 0, 0, 0, T::ONE_SIDE, 1},       {0, 1, 0, 0, T::ONE_SIDE, 2},
        {0, 0, 1, 0, T::ONE_SIDE, 3},       {0, 0, 1, 1, T::TWO_SIDES, 0},
        {1, 0, 0, 1, T::TWO_SIDES, 1},      {1, 1, 0, 0, T::TWO_SIDES, 2},
        {0, 1, 1, 0, T::TWO_SIDES, 3},      {0, 1, 0, 1, T::OPPOSITE_SIDES, 0},
        {1, 0, 1, 0, T::OPPOSITE_SIDES, 1}, {0, 1, 1, 1, T::THREE_SIDES, 3},
        {1, 0, 1, 1, T::THREE_SIDES, 0},    {1, 1, 0, 1, T::THREE_SIDES, 1},
        {1, 1, 1, 0, T::THREE_SIDES, 2},    {1, 1, 1, 1, T::FOUR_SIDES, 0},
    };
    for (const Case& k : cases) {
        // Everything cleared, then the case's sides of cell (10, 10) clouded again.
        engine::Grid2D<CloudCell> grid(28, 28, CloudCell(T::EMPTY, 0));
        if (k.up) grid(10, 11) = CloudCell(T::FULL, 0);
        if (k.right) grid(11, 10) = CloudCell(T::FULL, 0);
        if (k.down) grid(10, 9) = CloudCell(T::FULL, 0);
        if (k.left) grid(9, 10) = CloudCell(T::FULL, 0);
        CloudCurveDataGenerator::GenerateCloudCurves(grid);
        EXPECT_EQ(grid(10, 10), CloudCell(k.type, k.rotation))
            << "up " << k.up << " right " << k.right << " down " << k.down << " left " << k.left;
        // Clouded cells are left as they are.
        if (k.up) {
            EXPECT_EQ(grid(10, 11), CloudCell(T::FULL, 0));
        }
    }
    // The outside of the field counts as clouded.
    engine::Grid2D<CloudCell> grid(28, 28, CloudCell(T::EMPTY, 0));
    CloudCurveDataGenerator::GenerateCloudCurves(grid);
    // (0, 5) has the outside on its left, (27, 27) above and to the right, and (5, 0) below, which
    // gives the same shapes as real clouds on those sides.
    EXPECT_EQ(grid(0, 5), CloudCell(T::ONE_SIDE, 0));
    EXPECT_EQ(grid(27, 27), CloudCell(T::TWO_SIDES, 2));
    EXPECT_EQ(grid(5, 0), CloudCell(T::ONE_SIDE, 3));
}

class CloudManagerTest : public CloudFixture {};

TEST_F(CloudManagerTest, StartsAllCloudedWithTheMeshOverTheField) {
    EXPECT_TRUE(manager->isInitiated);
    ASSERT_EQ(manager->cloudCellArray.Columns(), 28);
    ASSERT_EQ(manager->cloudCellArray.Rows(), 28);
    for (const CloudCell& cell : manager->cloudCellArray.Data()) EXPECT_EQ(cell, CloudCell(T::FULL, 0));
    CloudMeshAndUVGenerator* g = Mesh();
    ASSERT_TRUE(g);
    EXPECT_EQ(manager->MeshGenerator(), g);
    // 784 cells with four corners each make 3136. Neighbours do not share corners, because each
    // cell needs texture coordinates of its own. Two triangles per cell take six indices.
    ASSERT_EQ(g->vertices.size(), 3136u);
    ASSERT_EQ(g->UVArray.size(), 3136u);
    ASSERT_EQ(g->mesh->triangles.size(), 784u * 6u);
    // Cloud cell (2, 5) is the 2 * 28 + 5-th; the object sits so that it covers tiles 8-11 x 20-23.
    const std::size_t first = 4 * (28 * 2 + 5);
    // The corners go lower left, lower right, upper right, upper left, and a cell's texture
    // coordinates follow the same order. Column 2 starts at x = 2 * 4 and row 5 at y = 5 * 4.
    EXPECT_EQ(g->vertices[first], Vec3(8, 20, 0));
    EXPECT_EQ(g->vertices[first + 1], Vec3(12, 20, 0));
    EXPECT_EQ(g->vertices[first + 2], Vec3(12, 24, 0));
    EXPECT_EQ(g->vertices[first + 3], Vec3(8, 24, 0));
    const auto f = static_cast<std::int32_t>(first);
    const std::size_t tri = 6 * (28 * 2 + 5);
    // Both triangles run clockwise: lower left, upper left, upper right, then lower left, upper
    // right, lower right.
    EXPECT_EQ(std::vector<std::int32_t>(g->triangles.begin() + tri, g->triangles.begin() + tri + 6),
              (std::vector<std::int32_t>{f, f + 3, f + 2, f, f + 2, f + 1}));
    // The vertices start at zero, so the object itself is moved by -56 to lay the mesh over the
    // field. The depth of -7 given by the fixture is kept.
    EXPECT_EQ(cloudObject->transform().localPosition(), Vec3(-56, -56, -7));
    ASSERT_TRUE(g->meshFilter);
    EXPECT_EQ(g->meshFilter->mesh, g->mesh);
    EXPECT_EQ(g->mesh->uv, g->UVArray);
    EXPECT_TRUE(g->meshFilter->texture) << "the cloud atlas is in the asset tree";
}

TEST_F(CloudManagerTest, CellCoordinatesPointAtTheTypesAtlasTileTurnedByTheRotation) {
    CloudMeshAndUVGenerator* g = Mesh();
    ASSERT_TRUE(g);
    // The atlas is divided into 7 columns and 3 rows. These insets are 1/130 of a tile in either
    // direction and keep the coordinates off the border to the neighbouring tile.
    const float in = 1.f / 910, vin = 1.f / 390;
    // Variant of cell (3, 7): the generator seeded with 7 + 1000 * 3, one pick of {0, 1, 2}.
    engine::Random::InitState(7 + 1000 * 3);
    const int k = engine::Random::Range(0, 3);

    struct TypeCase {
        T type;
        int atlasColumn;
    };
    for (const TypeCase& tc :
         {TypeCase{T::EMPTY, 0}, TypeCase{T::FULL, 1}, TypeCase{T::ONE_SIDE, 2}, TypeCase{T::TWO_SIDES, 3},
          TypeCase{T::THREE_SIDES, 4}, TypeCase{T::OPPOSITE_SIDES, 5}, TypeCase{T::FOUR_SIDES, 6}}) {
        // For column 2 the range runs from 261/910 to 389/910, just inside the tile's own 260/910
        // to 390/910.
        const float uL = tc.atlasColumn / 7.f + in, uR = tc.atlasColumn / 7.f + 1.f / 7 - in;
        const float vB = k / 3.f + vin, vT = k / 3.f + 1.f / 3 - vin;
        // Each rotation starts the same round of corners one place later. The mesh corners stay
        // where they are, so the picture turns by a quarter.
        const std::vector<Vec2> byRotation[4] = {
            {{uL, vB}, {uR, vB}, {uR, vT}, {uL, vT}},
            {{uR, vB}, {uR, vT}, {uL, vT}, {uL, vB}},
            {{uR, vT}, {uL, vT}, {uL, vB}, {uR, vB}},
            {{uL, vT}, {uL, vB}, {uR, vB}, {uR, vT}},
        };
        for (int rotation = 0; rotation < 4; ++rotation) {
            auto uv = g->GetTileUVFromTypeAndRotationData(CloudCell(tc.type, rotation), 3, 7);
            EXPECT_EQ(std::vector<Vec2>(uv.begin(), uv.end()), byRotation[rotation])
                << "type " << static_cast<int>(tc.type) << " rotation " << rotation;
        }
    }
    // The mesh carries the same values once the cell is drawn with that shape.
    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(3, 7);
    // A cell cleared in the middle of full clouds is clouded on all sides, hence FOUR_SIDES with
    // rotation 0.
    auto uv = g->GetTileUVFromTypeAndRotationData(CloudCell(T::FOUR_SIDES, 0), 3, 7);
    EXPECT_EQ(UVsOf(*g, 3, 7), std::vector<Vec2>(uv.begin(), uv.end()));
}

TEST_F(CloudManagerTest, ClearingShowsItsTilesAndRedrawsOnlyItselfAndItsNeighbours) {
    CloudMeshAndUVGenerator* g = Mesh();
    ASSERT_TRUE(g);
    // Initiation has already uploaded coordinates, so the count is compared as a difference.
    const int uploads = g->NumberOfUVUploads();
    std::vector<Vec2> before = g->UVArray;
    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(5, 9);
    EXPECT_EQ(manager->cloudCellArray(5, 9), CloudCell(T::FOUR_SIDES, 0));
    // The four neighbours are still FULL, and clouded cells keep their shape whatever is cleared
    // beside them, so the coordinates change in one cell only.
    EXPECT_EQ(ChangedCells(before, g->UVArray), (std::set<std::pair<int, int>>{{5, 9}}));
    EXPECT_EQ(g->NumberOfUVUploads(), uploads + 1);
    EXPECT_EQ(g->mesh->uv, g->UVArray);
    // Cell (5, 9) covers the tiles from 5 * 4 = 20 to 23 and from 9 * 4 = 36 to 39. Tiles outside
    // that block must stay unseen.
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r)
            EXPECT_EQ(BattleData::cellsVisibleToPlayerArray(c, r), c >= 20 && c <= 23 && r >= 36 && r <= 39)
                << c << ", " << r;

    // Its right neighbour: both become three-sided, facing each other; nothing diagonal changes.
    before = g->UVArray;
    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(6, 9);
    EXPECT_EQ(manager->cloudCellArray(5, 9), CloudCell(T::THREE_SIDES, 0));
    EXPECT_EQ(manager->cloudCellArray(6, 9), CloudCell(T::THREE_SIDES, 2));
    EXPECT_EQ(ChangedCells(before, g->UVArray), (std::set<std::pair<int, int>>{{5, 9}, {6, 9}}));

    // Above the first: the first turns into a corner, the new one is open downwards only, the second
    // keeps its shape.
    before = g->UVArray;
    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(5, 10);
    // (5, 9) is now open to the right and upwards, which leaves left and down clouded: the
    // unturned TWO_SIDES. (6, 9) meets (5, 10) only at a corner, and corners do not count as
    // neighbours.
    EXPECT_EQ(manager->cloudCellArray(5, 9), CloudCell(T::TWO_SIDES, 0));
    EXPECT_EQ(manager->cloudCellArray(5, 10), CloudCell(T::THREE_SIDES, 1));
    EXPECT_EQ(ChangedCells(before, g->UVArray), (std::set<std::pair<int, int>>{{5, 9}, {5, 10}}));

    // A cleared cell again: nothing at all happens.
    const int uploadsNow = g->NumberOfUVUploads();
    const std::size_t puffs = Puffs().size();
    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(6, 9);
    EXPECT_EQ(g->NumberOfUVUploads(), uploadsNow);
    EXPECT_EQ(Puffs().size(), puffs);
}

TEST_F(CloudManagerTest, VariantDependsOnlyOnTheCellSoTwoRunsAndARestoredSaveDrawAlike) {
    std::vector<Vec2> firstRun = Mesh()->UVArray;
    // The shared generator is left as it was.
    engine::Random::InitState(99);
    // Picking the variants of 784 cells must leave this state untouched, or drawing clouds would
    // shift the random results that follow it.
    const auto state = engine::Random::GetState();
    std::set<int> variants;
    for (int c = 0; c < 28; ++c)
        for (int r = 0; r < 28; ++r) variants.insert(CloudMeshAndUVGenerator::VariantOfThisCell(c, r));
    EXPECT_EQ(engine::Random::GetState(), state);
    // All three variants have to occur on the field; a pick stuck on one value would pass the
    // checks for repeatability.
    EXPECT_EQ(variants, (std::set<int>{0, 1, 2}));

    // A second battle with the generator somewhere else entirely.
    engine::World::Clear();
    // NamesHolder still refers to the cloud object of the cleared world. It is reset here, and
    // Holder fills it again before the new manager needs it.
    NamesHolder::ResetForTests();
    PrefabsAndTextures::ResetForTests();
    // A different seed and one value drawn: a variant that depended on the generator's position
    // would now come out differently.
    engine::Random::InitState(4242);
    (void)engine::Random::value();
    cloudObject = Holder(&NamesHolder::battleScreenCloudObject, "battleScreenCloudObject");
    manager = MakeManager();
    EXPECT_EQ(Mesh()->UVArray, firstRun);

    // Cleared cells, then the grid copied into a fresh manager as the loader does.
    for (auto [c, r] : {std::pair{4, 4}, {5, 4}, {20, 27}})
        manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(c, r);
    // The joined pair (4, 4) and (5, 4) and the edge cell (20, 27) bring several shapes and
    // rotations into the comparison, not only full clouds.
    const std::vector<Vec2> played = Mesh()->UVArray;
    // A copy, because the manager and its grid go when the world is cleared.
    const auto saved = manager->cloudCellArray;
    engine::World::Clear();
    NamesHolder::ResetForTests();
    PrefabsAndTextures::ResetForTests();
    engine::Random::InitState(7);
    cloudObject = Holder(&NamesHolder::battleScreenCloudObject, "battleScreenCloudObject");
    manager = MakeManager();
    manager->cloudCellArray = saved;
    // Assigning the grid does not touch the mesh, so the redraw has to follow it.
    manager->RedrawCloudsAccordingToFilledCloudCellArray();
    EXPECT_EQ(Mesh()->UVArray, played);
}

TEST_F(CloudManagerTest, CloudQueriesAtTheFieldsEdgesAndWithoutAManager) {
    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(0, 27);
    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(27, 0);
    struct Case {
        Vec3 p;
        bool cloud;
    };
    // (-56, 55.9) gives 0 / 4 = 0 and 111 / 4 = 27, a cleared corner, while x = -52 gives 4 / 4 =
    // 1, the clouded cell beside it. Points outside the field, such as (-60, 70) and (300, -300),
    // take the nearest edge cell, here the cleared corners.
    for (const Case& k :
         {Case{{-56.0f, 55.9f, 0}, false}, Case{{-60, 70, 0}, false}, Case{{-52.0f, 55.9f, 0}, true},
          Case{{-55.9f, 51.99f, 0}, true}, Case{{55.99f, -56, 0}, false}, Case{{300, -300, 0}, false},
          Case{{51.99f, -55, 0}, true}, Case{{0, 0, 0}, true}}) {
        EXPECT_EQ(CloudManager::TrueIfThereIsACloudAtThisLocalCoordinate(k.p), k.cloud)
            << k.p.x << ", " << k.p.y;
    }
    EXPECT_FALSE(manager->ThereisACloudInThisCloudCoordinate(0, 27));
    EXPECT_TRUE(manager->ThereisACloudInThisCloudCoordinate(1, 27));
    {
        // Off the grid: logged, and nothing there has been seen; clearing it does nothing.
        engine::Log::Capture log;
        EXPECT_TRUE(manager->ThereisACloudInThisCloudCoordinate(28, 3));
        manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(-1, 3);
        EXPECT_TRUE(log.Contains("ERROR! cloud checked outside the cloud grid: 28, 3"));
        EXPECT_TRUE(log.Contains("ERROR! cloud cleared outside the cloud grid: -1, 3"));
    }
    // An item standing in the cleared corner is visible, one next to it is not.
    EXPECT_TRUE(MakeItem({-55, 54, 0})->itemData->isCurrentlyVisibleByPlayer);
    // x = -51 is tile 5 and so column 1, while -55 is tile 1 in column 0. Both share row 110 / 4 =
    // 27.
    EXPECT_FALSE(MakeItem({-51, 54, 0})->itemData->isCurrentlyVisibleByPlayer);

    // A manager whose grid is not made yet answers cloud, with a line.
    auto* fresh = engine::GameObject::Create("fresh")->AddComponent<CloudManager>();
    {
        engine::Log::Capture log;
        EXPECT_TRUE(fresh->ThereisACloudInThisCloudCoordinate(0, 0));
        EXPECT_TRUE(log.Contains("ERROR! cloud cell array is checked while it is still not created False"));
    }
    // No manager at all: no clouds, and every item is visible.
    engine::Destroy(fresh->gameObject());
    engine::Destroy(manager->gameObject());
    // Destroying is completed by the flush, so the query below really runs without a manager.
    engine::World::FlushDestroyed();
    EXPECT_FALSE(CloudManager::TrueIfThereIsACloudAtThisLocalCoordinate({0, 0, 0}));
    EXPECT_TRUE(MakeItem({-51, 54, 0})->itemData->isCurrentlyVisibleByPlayer);
}

TEST_F(CloudManagerTest, ItemsWalkingIntoTheFogClearIt) {
    Item* walker = MakeItem({10.5f, -3.2f, 0}, 100, Faction::ANT);
    walker->CheckThisPositionForCloud(walker->transform().localPosition());
    // trunc(66.5) / 4 = 16, trunc(52.8) / 4 = 13
    EXPECT_NE(manager->cloudCellArray(16, 13).cloudType, T::FULL);
    // 66 and 52 are the tile indices before the division by 4. Clearing the cell has to mark its
    // tiles as seen too, not only change the cloud.
    EXPECT_TRUE(BattleData::cellsVisibleToPlayerArray(66, 52));
}

TEST_F(CloudManagerTest, ClearingRevealsStandingItemsContainersAndFieldResourcesOfThatBlockOnly) {
    auto* field = engine::GameObject::Create("FieldResources")->AddComponent<FieldResources>();
    // The data is created directly, so the clearing has a visibility grid to write to without a
    // full set-up of the field resources.
    field->fieldResourcesData = std::make_shared<FieldResourcesData>();
    BattleData::fieldResources = field;
    // A container that counts its discoveries.
    struct CountingContainer : Item {
        int shown = 0;
        void DoStuffWhenItemBecomesVisibleToPlayer() override { ++shown; }
    };
    // Cloud cell (7, 2) covers tiles 28-31 x 8-11, local x -28..-24, y -48..-44.
    Item* standing = MakeItem({-25.5f, -46.5f, 0});
    // Standing items are entered in the item array under their tile: -25.5 + 56 gives 30 and -46.5
    // + 56 gives 9.
    BattleData::TryToAddItemToItemArray(standing->gameObject(), 30, 9);
    Item* standingElsewhere = MakeItem({-23.5f, -46.5f, 0});
    // Tile 32 is the first column of the next cloud cell, so this item stands just past the edge
    // of the cleared block.
    BattleData::TryToAddItemToItemArray(standingElsewhere->gameObject(), 32, 9);
    auto* inside = MakeItem<CountingContainer>({-27.9f, -44.1f, 0});
    auto* outside = MakeItem<CountingContainer>({-23.9f, -44.1f, 0});
    auto* alreadySeen = MakeItem<CountingContainer>({-26, -46, 0});
    alreadySeen->itemData->isCurrentlyVisibleByPlayer = true;
    // The containers are not entered in the item array, so the clearing reaches them through these
    // lists and judges them by position: -27.9 is tile 28, just inside, and -23.9 is tile 32, just
    // outside.
    BattleData::listOfLightContainers = {inside->gameObject(), alreadySeen->gameObject()};
    BattleData::listOfResourceContainers = {outside->gameObject()};
    ASSERT_FALSE(standing->itemData->isCurrentlyVisibleByPlayer);

    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(7, 2);
    EXPECT_TRUE(standing->itemData->isCurrentlyVisibleByPlayer);
    EXPECT_FALSE(standingElsewhere->itemData->isCurrentlyVisibleByPlayer);
    EXPECT_TRUE(inside->itemData->isCurrentlyVisibleByPlayer);
    EXPECT_EQ(inside->shown, 1);
    EXPECT_FALSE(outside->itemData->isCurrentlyVisibleByPlayer);
    EXPECT_EQ(outside->shown, 0);
    // The call belongs to the change from hidden to visible, so a container seen before is not
    // told again.
    EXPECT_EQ(alreadySeen->shown, 0);
    std::set<std::pair<int, int>> uncovered;
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r)
            if (field->fieldResourcesData->resourceIsVisibleToPlayer(c, r)) uncovered.insert({c, r});
    // One cloud cell is 4 x 4 tiles; with two opposite corners present, the 16 uncovered tiles lie
    // where they should.
    EXPECT_EQ(uncovered.size(), 16u);
    EXPECT_TRUE(uncovered.count({28, 8}) && uncovered.count({31, 11}));
}

TEST_F(CloudManagerTest, TwelvePuffsDriftFromTheCellCentreShrinkAndGoWithinTheirLifetime) {
    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(10, 20);
    std::vector<CloudParticle*> puffs = Puffs();
    ASSERT_EQ(puffs.size(), 12u);
    float longest = 0;
    for (CloudParticle* p : puffs) {
        EXPECT_GE(p->maxTimeOfExistanceInSeconds, 0.6f);
        EXPECT_LE(p->maxTimeOfExistanceInSeconds, 0.6f + 1.f / 3 + 1e-6f);
        longest = std::max(longest, p->maxTimeOfExistanceInSeconds);
        // The number selects one of six sprites, CloudParticle_0 to CloudParticle_5.
        EXPECT_GE(p->cloudSize, 0);
        EXPECT_LE(p->cloudSize, 5);
        ASSERT_TRUE(p->spriteRenderer);
        EXPECT_TRUE(p->spriteRenderer->sprite) << "CloudParticle_" << p->cloudSize;
        EXPECT_EQ(p->transform().parent(), &misc->transform());
        EXPECT_EQ(p->gameObject()->renderLayer(), 3);
        const Vec3 pos = p->transform().localPosition();
        EXPECT_FLOAT_EQ(pos.z, -7.5f);
        // Centre of cell (10, 20): (-14, 26).
        EXPECT_LE(Vec2::Distance({pos.x, pos.y}, {-14, 26}), 1.1f + 1e-4f);
        EXPECT_FLOAT_EQ(p->transform().localScale().x, 0.8f);
        EXPECT_NEAR(p->speed.Magnitude(), 0.9f, 1e-4f);
    }
    // Half a second on: all still there, smaller, moved along their speed.
    const Vec3 start = puffs[0]->transform().localPosition();
    // Position and speed are copied before the frames run, to work out where the puff should be
    // afterwards.
    const Vec2 speed = puffs[0]->speed;
    // 30 frames are half a second, less than the shortest lifetime of 0.6 s, so no puff may be
    // missing yet.
    Frames(30);
    ASSERT_EQ(Puffs().size(), 12u);
    for (CloudParticle* p : puffs) {
        // timeCoef is the part of the lifetime that has passed. At its end 0.8 * (1 - 1 / 1.1),
        // about 0.07, is left of the scale, so a puff goes before it has shrunk to nothing.
        EXPECT_NEAR(p->transform().localScale().x, 0.8f * (1 - p->timeCoef / 1.1f), 1e-5f);
        // Even the longest life, below 0.934 s, is more than 0.535 over by now, so no scale may
        // exceed about 0.41.
        EXPECT_LT(p->transform().localScale().x, 0.8f * (1 - 0.5f / 0.934f / 1.1f) + 1e-4f);
        EXPECT_FLOAT_EQ(p->transform().localScale().y, p->transform().localScale().x);
    }
    EXPECT_NEAR(puffs[0]->transform().localPosition().x, start.x + speed.x * 0.5f, 1e-3f);
    EXPECT_NEAR(puffs[0]->transform().localPosition().y, start.y + speed.y * 0.5f, 1e-3f);
    // Gone once the longest lifetime has passed, and not before.
    Frames(static_cast<int>((longest - 0.5f) * 60) - 1);
    // The frames run so far stop about one frame short of the longest lifetime, so at least that
    // puff is left. Three more carry it past its end.
    EXPECT_GE(Puffs().size(), 1u);
    Frames(3);
    EXPECT_TRUE(Puffs().empty());
}

TEST_F(CloudManagerTest, PickableDropsOnlyUnderManualControlAndOfTheHumansKinds) {
    struct Drop {
        ResourceType type;
        int value;
        Vec3 pos;
        std::string object;
    };
    std::vector<Drop> drops;
    scene::RegisterFieldResourceTemplates();
    // The pickables the clearing left, taken off the field.
    auto collect = [&] {
        // One list per resource kind. An entry may refer to an object that is gone, so both the
        // object and its component are checked before use.
        for (auto& list : BattleData::arrayOfListsOfManuallyPickableResources) {
            for (const auto& ref : list) {
                engine::GameObject* g = ref.get();
                auto* p = g ? g->GetComponent<ManuallyPickableResource>() : nullptr;
                if (!p) continue;
                EXPECT_FALSE(p->showFlyingFromTargetAnimation);
                EXPECT_EQ(g->transform().parent(), &misc->transform());
                const Vec3 at = g->transform().localPosition();
                // The values are copied out because the object is destroyed right after.
                drops.push_back({p->thisResourceType,
                                 p->itemData->currentHealth,
                                 {at.x, at.y, -0.5f},
                                 ToString(p->itemData->resourceType)});
                engine::Destroy(g);
            }
            // Emptied so that the next round collects its own drops alone.
            list.clear();
        }
    };
    auto clearEverything = [&] {
        // Clearing a cleared cell does nothing, so each round starts from a newly clouded grid.
        manager->CreateCloudCellArrayAndFillItWithDefaultValues();
        for (int c = 0; c < 28; ++c)
            for (int r = 0; r < 28; ++r)
                manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(c, r);
        collect();
        Frames(60);  // the puffs go
    };
    BattleData::playerInputState = PlayerInputState::NORMAL;
    // The same 784 clearings without manual control must leave nothing, which ties the drops to
    // the input state.
    clearEverything();
    EXPECT_TRUE(drops.empty());

    BattleData::playerInputState = PlayerInputState::MANUALLY_CONTROLLING_UNIT;
    BattleData::humanPlayerFaction = Faction::ANT;
    clearEverything();
    // 784 cells at 0.2: about 157.
    EXPECT_GT(drops.size(), 110u);
    EXPECT_LT(drops.size(), 210u);
    int water = 0;
    for (const Drop& d : drops) {
        EXPECT_TRUE(d.type == ResourceType::ENERGY || d.type == ResourceType::WATER);
        EXPECT_GE(d.value, 1);
        EXPECT_LE(d.value, 3);
        EXPECT_EQ(d.object, ToString(d.type));
        water += d.type == ResourceType::WATER;
    }
    // Water has to make up between one fifth and three fifths of the drops, so neither kind may
    // crowd out the other.
    EXPECT_GT(water, static_cast<int>(drops.size()) / 5);
    EXPECT_LT(water, static_cast<int>(drops.size()) * 3 / 5);
    // Dropped at the cell's centre: the last cell cleared that dropped is somewhere on the grid.
    for (const Drop& d : drops) {
        // A cell's centre is 4 * c + 2 - 56 = 4 * c - 54. Solved for the column and the row, a
        // drop at a centre gives whole numbers.
        const float c = (d.pos.x + 54) / 4, r = (d.pos.y + 54) / 4;
        EXPECT_FLOAT_EQ(c, std::round(c));
        EXPECT_FLOAT_EQ(r, std::round(r));
        EXPECT_FLOAT_EQ(d.pos.z, -0.5f);
    }

    drops.clear();
    BattleData::humanPlayerFaction = Faction::ROBOT;
    clearEverything();
    bool sawOre = false;
    for (const Drop& d : drops) {
        EXPECT_TRUE(d.type == ResourceType::ENERGY || d.type == ResourceType::ORE);
        // Ore takes the place of water for this faction, and its amount stops at 2 where the other
        // kinds may reach 3.
        if (d.type == ResourceType::ORE) {
            sawOre = true;
            EXPECT_LE(d.value, 2);
        }
    }
    EXPECT_TRUE(sawOre);

    // Without the pickable's template the catalogue says so and nothing drops.
    engine::Templates::Unregister(PrefabsAndTextures::Paths::PickableResourcePrefab(ResourceType::ENERGY));
    engine::Templates::Unregister(PrefabsAndTextures::Paths::PickableResourcePrefab(ResourceType::ORE));
    // Objects already looked up stay in this dictionary, so it is emptied too; otherwise the
    // removed templates could still be found in it.
    PrefabsAndTextures::Instance()->dictionaryofGameObjects.clear();
    drops.clear();
    engine::Log::Capture log;
    clearEverything();
    EXPECT_TRUE(drops.empty());
    EXPECT_TRUE(log.Contains("ERROR! no object at this path! Prefabs/PickableResources/ENERGY"));
}
