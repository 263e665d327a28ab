/*
 * Drives the field resources through a battle: loading from the map layer, harvesting, exhaustion,
 * regrowth, aim counts, uncovering by clouds, redrawing and saving. Most tests write codes into
 * the temporary layer, start the field, move BattleData::timeSinceRoundStart by hand and run
 * frames, then compare the record, the land tiles and the plant objects. Time is set directly, so
 * the results don't depend on how long a frame takes. The last test needs no battle, as it calls a
 * static function that picks a plant's frame.
 */
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Data/PlantStaticData.h"
#include "Data/ResourceStaticData.h"
#include "FieldResourcesFixture.h"
#include "engine/io/NrbfBinder.h"

namespace {

using RT = ResourceType;

class FieldResourcesTest : public FieldResourcesFixture {};

TEST_F(FieldResourcesTest, MapLayerPlacesPlantsOreAndWaterAndDrawsOnlyThoseCells) {
    // A start time other than 0 shows that regrowth times are counted from now: 5 + 700 for low
    // energy and 5 + 350 for high energy.
    BattleData::timeSinceRoundStart = 5;
    auto& layer = BattleData::tempResourcesArray;
    layer(3, 4) = 10;
    layer(3, 5) = 11;
    layer(50, 60) = 20;
    layer(111, 111) = 30;
    layer(0, 0) = 42;  // not a resource code
    StartField();
    FieldResourcesData& d = Data();
    struct Case {
        int c, r;
        RT kind;
        int value;
        int landFunction;
    };
    // Codes 10 and 11 give plants of 8 and 20 units, 20 gives ore and 30 gives water. The unknown
    // code 42 and the untouched cell (7, 7) both keep land function 2. Cell (111, 111) is the last
    // one of the map, so it covers the upper edge.
    const Case cases[] = {
        {3, 4, RT::ENERGY, 8, 5},      {3, 5, RT::ENERGY, 20, 5}, {50, 60, RT::ORE, 15, 9},
        {111, 111, RT::WATER, 15, 13}, {0, 0, RT::NULL_, 0, 2},   {7, 7, RT::NULL_, 0, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.c) + ", " + std::to_string(k.r));
        EXPECT_EQ(d.resourceTypeArray(k.c, k.r), k.kind);
        EXPECT_EQ(d.resourceValue(k.c, k.r), k.value);
        EXPECT_EQ(LandFunction(k.c, k.r), k.landFunction);
        EXPECT_EQ(d.numberOfUnitsTargetedAtThisCell(k.c, k.r), 0);
        EXPECT_FALSE(d.resourceIsVisibleToPlayer(k.c, k.r));
    }
    EXPECT_EQ(d.plantTypeArray(3, 4), PlantType::LowEnergy);
    EXPECT_EQ(d.plantTypeArray(3, 5), PlantType::HighEnergy);
    EXPECT_FLOAT_EQ(d.timeToRegrowThisCell(3, 4), 705);
    EXPECT_FLOAT_EQ(d.timeToRegrowThisCell(3, 5), 355);
    // Plants only, column by column.
    ASSERT_EQ(d.listOfEnergyResourceCoordinatesToRegrow.size(), 2u);
    EXPECT_EQ(d.listOfEnergyResourceCoordinatesToRegrow[0], (engine::Array<int>{3, 4}));
    EXPECT_EQ(d.listOfEnergyResourceCoordinatesToRegrow[1], (engine::Array<int>{3, 5}));

    // A plant object stands on each plant cell, none elsewhere.
    ASSERT_NE(Plant(3, 5), nullptr);
    EXPECT_EQ(Plant(50, 60), nullptr);
    EXPECT_EQ(Plant(3, 5)->transform().parent(), &plants->transform());
    // Subtracting 55.5 centres the 112 cells on the origin, so column 3 lies at -52.5. The depth
    // grows by 0.001 per row, which gives row 5 its 0.005 and keeps plants in different rows
    // apart.
    EXPECT_EQ(Plant(3, 5)->transform().localPosition(), engine::Vec3(3 - 55.5f, 5 - 55.5f, 0.005f - 0.1f));
    EXPECT_EQ(Plant(3, 5)->transform().localScale(), engine::Vec3(1, 1, 1));
    // Grass (class 1), chess 0, variation 0: 48 - 16 + 8 + 5.
    EXPECT_EQ(PlantFrame(3, 5), 45);
    // Low energy lies eight frames below high energy on the same ground: 45 - 8.
    EXPECT_EQ(PlantFrame(3, 4), 37);

    // The mesh shows the full-ore tile at the ore cell: column 9 of the atlas, grass rows.
    const std::size_t first = 4 * (112 * 50 + 60);
    EXPECT_FLOAT_EQ(land->UVArray[first].x, 9.f / 28);
    EXPECT_FLOAT_EQ(land->UVArray[first].y, 0.25f);
    // Changing the array alone doesn't show anything; the mesh must have been given the same
    // values.
    EXPECT_EQ(land->landMesh->uv, land->UVArray);
}

TEST_F(FieldResourcesTest, TakingDownToExhaustionChangesTheTileState) {
    BattleData::tempResourcesArray(10, 10) = 20;
    BattleData::tempResourcesArray(11, 10) = 30;
    StartField();
    struct Step {
        int c;
        RT kind;
        int ask, taken, left, landFunction;
    };
    // The steps run in order, each starting from what the last one left. Ore goes from tile 9 when
    // full to 7 when partly taken and 6 when empty; water goes from 13 to 11 to 10. Asking for 5
    // when 1 is left hands over 1, and a negative request hands over nothing instead of adding to
    // the cell.
    const Step steps[] = {
        {10, RT::ORE, 1, 1, 14, 7},     {10, RT::ORE, 13, 13, 1, 7},    {10, RT::ORE, 5, 1, 0, 6},
        {10, RT::ORE, 3, 0, 0, 6},      {11, RT::WATER, 2, 2, 13, 11},  {11, RT::WATER, 0, 0, 13, 11},
        {11, RT::WATER, -4, 0, 13, 11}, {11, RT::WATER, 99, 13, 0, 10},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.c) + " ask " + std::to_string(s.ask));
        const int uploads = land->NumberOfUVUploads();
        EXPECT_EQ(field->GiveThisMuchResourceIfPossible({s.c, 10}, s.kind, s.ask), s.taken);
        EXPECT_EQ(Data().resourceValue(s.c, 10), s.left);
        EXPECT_EQ(LandFunction(s.c, 10), s.landFunction);
        // One cell, one hand-over; asking for nothing changes nothing.
        EXPECT_EQ(land->NumberOfUVUploads(), uploads + (s.ask > 0 ? 1 : 0));
        EXPECT_FLOAT_EQ(land->UVArray[4 * (112 * s.c + 10)].x, s.landFunction / 28.f);
    }
    // Refilling restores the full tiles.
    field->TryToRegrowResourceHere(10, 10);
    field->TryToRegrowResourceHere(11, 10);
    EXPECT_EQ(LandFunction(10, 10), 9);
    EXPECT_EQ(LandFunction(11, 10), 13);
    EXPECT_EQ(Data().resourceValue(10, 10), ResourceStaticData::maxOreValue);

    // The capture has to exist before the call, or the message would be missed. FieldCell::None()
    // is (777, 777), far outside the map, and must yield 0 instead of reading the arrays.
    engine::Log::Capture cap;
    EXPECT_EQ(field->GiveThisMuchResourceIfPossible(FieldCell::None(), RT::ORE, 2), 0);
    EXPECT_TRUE(cap.Contains("ERROR! GiveThisMuchResourceIfPossible outside the field: 777, 777"));
}

TEST_F(FieldResourcesTest, EatenPlantShrinksThenLiesBareUntilItsRegrowthTime) {
    BattleData::tempResourcesArray(20, 30) = 11;  // high energy: 20 units, 350 s
    BattleData::landLightOrDarkArrayInAChessPattern(20, 30) = 1;
    BattleData::landLightOrDarkVariationArray(20, 30) = 2;
    StartField();
    BattleData::timeSinceRoundStart = 100;
    EXPECT_EQ(field->GiveThisMuchResourceIfPossible({20, 30}, RT::ENERGY, 19), 19);
    // The size runs from one half to full with the amount left: 1 of 20 units gives (20 + 1) / 40
    // = 0.525.
    EXPECT_FLOAT_EQ(Plant(20, 30)->transform().localScale().x, 21.f / 40);
    EXPECT_FLOAT_EQ(Plant(20, 30)->transform().localPosition().z, 0.03f - 0.1f);
    // Chess 1 takes off one frame and variation 2 takes off four, which gives 40.
    EXPECT_EQ(PlantFrame(20, 30), 48 - 16 + 8 + 5 - 1 - 4);
    // Asking for 5 of 1 empties it and starts the regrowth time now.
    BattleData::timeSinceRoundStart = 110;
    EXPECT_EQ(field->GiveThisMuchResourceIfPossible({20, 30}, RT::ENERGY, 5), 1);
    // The 350 seconds count from the moment the plant was emptied, 110, and not from the earlier
    // harvest at 100.
    EXPECT_FLOAT_EQ(Data().timeToRegrowThisCell(20, 30), 460);
    EXPECT_EQ(LandFunction(20, 30), 5);
    EXPECT_EQ(Plant(20, 30)->transform().localScale(), engine::Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(Plant(20, 30)->transform().localPosition().z, 0.999f);
    // A bare plant ignores the variation, so just the chess shade is taken off: frame 46.
    EXPECT_EQ(PlantFrame(20, 30), 48 - 16 + 8 + 7 - 1);

    // The battle clock, not frames, decides; the plant comes back whole on the first frame after.
    BattleData::timeSinceRoundStart = 460;
    Frames(3);
    EXPECT_EQ(Data().resourceValue(20, 30), 0);
    BattleData::timeSinceRoundStart = 460.01f;
    Frames(1);
    EXPECT_EQ(Data().resourceValue(20, 30), 20);
    EXPECT_EQ(Plant(20, 30)->transform().localScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(PlantFrame(20, 30), 48 - 16 + 8 + 5 - 1 - 4);

    // A stopped battle grows nothing.
    field->GiveThisMuchResourceIfPossible({20, 30}, RT::ENERGY, 20);
    BattleData::timeSinceRoundStart = 9999;
    BattleData::battleIsActive = false;
    Frames(1);
    EXPECT_EQ(Data().resourceValue(20, 30), 0);
}

TEST_F(FieldResourcesTest, AimCountsDropByOneEveryTenSecondsNeverBelowZero) {
    StartField();
    auto& aims = Data().numberOfUnitsTargetedAtThisCell;
    aims(1, 1) = 2;
    BattleData::timeSinceRoundStart = 1;
    Frames(1);  // first check runs at once
    EXPECT_EQ(aims(1, 1), 1);
    EXPECT_FLOAT_EQ(field->timeToReduceNumberOfUnitsTargetedAtResource, 11);
    BattleData::timeSinceRoundStart = 10.9f;
    Frames(1);
    EXPECT_EQ(aims(1, 1), 1);
    // The next check is set to ten seconds after the one that ran, so each of these times is just
    // past due. The first brings the count from 1 to 0, and the other two must leave it there.
    for (float t : {11.1f, 21.2f, 31.3f}) {
        BattleData::timeSinceRoundStart = t;
        Frames(1);
    }
    EXPECT_EQ(aims(1, 1), 0);
    EXPECT_EQ(aims(2, 2), 0);
}

TEST_F(FieldResourcesTest, ClearingACloudUncoversItsSixteenCells) {
    StartField();
    auto* clouds = engine::GameObject::Create("clouds")->AddComponent<CloudManager>();
    BattleData::cloudManager = clouds;
    clouds->InitiateAndCreateInitialClouds("test");
    // A cloud covers four by four cells, so cloud (2, 27) uncovers columns 8 to 11 and rows 108 to
    // 111.
    clouds->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(2, 27);
    int visible = 0;
    // Counting the whole map proves that nothing outside the block was uncovered; the checks below
    // pin down its corners and the first column beyond it.
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) visible += Data().resourceIsVisibleToPlayer(c, r);
    EXPECT_EQ(visible, 16);
    EXPECT_TRUE(Data().resourceIsVisibleToPlayer(8, 108));
    EXPECT_TRUE(Data().resourceIsVisibleToPlayer(11, 111));
    EXPECT_FALSE(Data().resourceIsVisibleToPlayer(12, 108));

    // The clouds' drop is a pickable of that kind made from its template.
    ManuallyPickableResource* drop =
        ManuallyPickableResource::CreatePickableResourceFromItsTemplate(RT::WATER, 3, {2, 2, -0.5f}, false);
    ASSERT_NE(drop, nullptr);
    ASSERT_EQ(ListOf(RT::WATER).size(), 1u);
    // The value of a pickable is kept as its current health.
    EXPECT_EQ(drop->itemData->currentHealth, 3);
    EXPECT_EQ(drop->transform().parent(), &pickables->transform());

    // The manager gone, clearing goes on without it.
    engine::Destroy(field->gameObject());
    Frames(1);
    clouds->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(3, 27);
    EXPECT_NE(clouds->cloudCellArray(3, 27).cloudType, CloudCell::CloudType::FULL);
}

TEST_F(FieldResourcesTest, RedrawingEverythingLeavesPlainGroundAloneAndADestroyedCellGoesBare) {
    BattleData::tempResourcesArray(5, 5) = 10;
    StartField();
    // Written after the start, so just the full redraw could overwrite it. That redraw must skip
    // cells without a resource, while redrawing a single emptied cell further down sets its tile
    // to 0.
    BattleData::landFunctionArray(6, 6) = 4;  // pavement
    field->RedrawAllFieldResources();
    EXPECT_EQ(LandFunction(6, 6), 4);
    EXPECT_EQ(LandFunction(5, 5), 5);
    // A cell emptied as the sandbox's destroy tool does it.
    engine::Ref<engine::GameObject> plant = Plant(5, 5);
    Data().resourceTypeArray(5, 5) = RT::NULL_;
    Data().resourceValue(5, 5) = 0;
    field->RedrawThisCoordinate({5, 5});
    EXPECT_EQ(LandFunction(5, 5), 0);
    EXPECT_EQ(Plant(5, 5), nullptr);
    Frames(1);
    EXPECT_FALSE(plant.get());
}

TEST_F(FieldResourcesTest, RecordSurvivesTheSaveFormat) {
    BattleData::tempResourcesArray(9, 8) = 11;
    BattleData::tempResourcesArray(1, 2) = 20;
    StartField();
    // Visibility and aim counts are given values other than their starting ones, so losing them in
    // the round trip would break the equality.
    Data().resourceIsVisibleToPlayer(4, 4) = true;
    Data().numberOfUnitsTargetedAtThisCell(9, 8) = 3;
    const auto bytes = engine::nrbf::Save(*field->fieldResourcesData);
    FieldResourcesData back;
    ASSERT_TRUE(engine::nrbf::Load(bytes, back));
    EXPECT_EQ(back, Data());
}

TEST(PlantSpriteNumber, FourLandClassesOfSixteen) {
    struct Case {
        int landClass;
        PlantType type;
        int amount, chess, variation, frame;
    };
    // The frame is 48 - 16 * class, plus 8 for high energy, plus 5 - chess - 2 * variation while
    // anything is left, or 7 - chess when bare. Class 2, low energy, 3 units, chess 1 and
    // variation 1 give 16 + 5 - 1 - 2 = 18.
    const Case cases[] = {
        {0, PlantType::LowEnergy, 8, 0, 0, 53}, {0, PlantType::LowEnergy, 0, 0, 2, 55},
        {3, PlantType::HighEnergy, 1, 1, 2, 8}, {3, PlantType::HighEnergy, 0, 1, 0, 14},
        {2, PlantType::LowEnergy, 3, 1, 1, 18}, {1, PlantType::HighEnergy, 0, 0, 1, 47},
    };
    for (const Case& k : cases)
        EXPECT_EQ(FieldResources::PlantSpriteNumber(k.landClass, k.type, k.amount, k.chess, k.variation),
                  k.frame);
}

}  // namespace
