/*
 * Saves a record graph to bytes, loads it into a fresh object and compares the two, by their
 * Describer dump or by operator==.
 */
#include <gtest/gtest.h>

#include "Data/SaveLoad/GameDataValues.h"
#include "NrbfDescribe.h"
#include "NrbfSample.h"
#include "engine/io/NrbfBinder.h"

using namespace engine::nrbf;

TEST(NrbfBinder, SampleGraphRoundTripsWithItsSharingAndNulls) {
    SampleLevelData s = MakeSample();
    auto bytes = Save(s);
    SampleLevelData back;
    std::string error;
    ASSERT_TRUE(Load(bytes, back, &error)) << error;
    EXPECT_EQ(Describer::Of(back), Describer::Of(s));
    ASSERT_EQ(back.baseBuildingsDataList.size(), 3u);
    // Compares addresses: the selected base must be the very object in the list, not an equal
    // copy, which the dump could not tell apart.
    EXPECT_EQ(back.selectedBase.get(), back.baseBuildingsDataList[1].get());
    EXPECT_EQ(back.bugWaveGeneratorData, nullptr);
    EXPECT_EQ(back.cloudCellArray(2, 1), nullptr);
    EXPECT_EQ(back.arrayOfListOfFieldResourceItemData.size(), 8u);
    // the same bytes again: writing is deterministic
    EXPECT_EQ(Save(back), bytes);
}

TEST(NrbfBinder, GameDataValuesRoundTrip) {
    GameDataValues v;
    v.gameVersionAtAMomentOfSaving = "0.1.0";
    v.languageID = 17;
    v.numberOfTimesHumanPlayerLostAtThisDifficulty(3, 99) = 12;
    v.ifPlayerCompletedLevelThisWasTheDifficulty[21] = Difficulty::VERY_HARD;
    // Needs more than 32 bits, so a count cut to an int would show.
    v.gameLaunches = 1LL << 40;
    auto bytes = Save(v);
    GameDataValues back;
    back.languageID = 0;
    std::string error;
    ASSERT_TRUE(Load(bytes, back, &error)) << error;
    EXPECT_TRUE(back == v);
}
