/*
 * Checks the campaign level tables, which are read through static lookups by level id: parent
 * levels, land style and rewards. The cases share no fixture or state, so they can run in any
 * order. Ids outside 0 to 21 belong to the contract too and give an empty list, GRASS, NULL_ or 0
 * instead of failing. The last case walks the whole table, so adding or moving a reward shows up
 * there.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "Battle/LevelCreator/LevelStaticData.h"

TEST(LevelStaticData, ParentsComeInTableOrderAndOnlyForCampaignLevels) {
    EXPECT_EQ(LevelStaticData::numberOfLevels, 22);
    EXPECT_EQ(LevelStaticData::listOfParentLevelsForThisLevelID(4), (std::vector<int>{0}));
    // Comparing vectors compares their order as well, so 10 before 14 would fail.
    EXPECT_EQ(LevelStaticData::listOfParentLevelsForThisLevelID(16), (std::vector<int>{14, 10}));
    EXPECT_EQ(LevelStaticData::listOfParentLevelsForThisLevelID(21), (std::vector<int>{19, 20}));
    for (int id : {0, -1, 22, 99})
        EXPECT_TRUE(LevelStaticData::listOfParentLevelsForThisLevelID(id).empty()) << id;
    // Every level can be reached from level 0: parents always have smaller ids.
    for (int id = 1; id < LevelStaticData::numberOfLevels; ++id) {
        auto parents = LevelStaticData::listOfParentLevelsForThisLevelID(id);
        ASSERT_FALSE(parents.empty()) << id;
        for (int p : parents) EXPECT_LT(p, id);
    }
}

TEST(LevelStaticData, LandStylesAndRewards) {
    EXPECT_EQ(LevelStaticData::GetLandTypeForThisLevel(20), LandType::GRASS);
    EXPECT_EQ(LevelStaticData::GetLandTypeForThisLevel(2), LandType::SAND);
    EXPECT_EQ(LevelStaticData::GetLandTypeForThisLevel(5), LandType::SNOW);
    EXPECT_EQ(LevelStaticData::GetLandTypeForThisLevel(19), LandType::STONE);
    EXPECT_EQ(LevelStaticData::GetLandTypeForThisLevel(99), LandType::GRASS);

    EXPECT_EQ(LevelStaticData::GetArtifactRewardForThisLevel(0), ArtifactType::LIGHTNING_FIELD);
    EXPECT_EQ(LevelStaticData::GetArtifactRewardForThisLevel(18), ArtifactType::WRENCH);
    EXPECT_EQ(LevelStaticData::GetArtifactRewardForThisLevel(5), ArtifactType::NULL_);
    EXPECT_EQ(LevelStaticData::GetUnitRewardForThisLevel(17), UnitType::NULL_);
    EXPECT_EQ(LevelStaticData::GetUnitRewardMutationForThisLevel(17), 0);
    EXPECT_EQ(LevelStaticData::GetUnitRewardForThisLevel(14), UnitType::ANT_WATER);
    EXPECT_EQ(LevelStaticData::GetUnitRewardMutationForThisLevel(14), 1);
    for (int id : {-1, 22, 99}) {
        EXPECT_EQ(LevelStaticData::GetArtifactRewardForThisLevel(id), ArtifactType::NULL_);
        EXPECT_EQ(LevelStaticData::GetUnitRewardForThisLevel(id), UnitType::NULL_);
        EXPECT_EQ(LevelStaticData::GetUnitRewardMutationForThisLevel(id), 0);
    }
}

TEST(LevelStaticData, EachMutationIsRewardedOnceAndNoArtifactTwice) {
    std::set<std::pair<UnitType, int>> mutations;
    std::set<ArtifactType> artifacts;
    for (int id = 0; id < LevelStaticData::numberOfLevels; ++id) {
        UnitType u = LevelStaticData::GetUnitRewardForThisLevel(id);
        int m = LevelStaticData::GetUnitRewardMutationForThisLevel(id);
        if (u != UnitType::NULL_) {
            // insert reports false in second when the pair is already there, so the failure names
            // the level that repeats a reward. The key is unit and mutation together: the same
            // unit may come again with another mutation.
            EXPECT_TRUE(mutations.insert({u, m}).second) << "level " << id;
        }
        ArtifactType a = LevelStaticData::GetArtifactRewardForThisLevel(id);
        if (a != ArtifactType::NULL_) {
            EXPECT_TRUE(artifacts.insert(a).second) << "level " << id;
        }
    }
    // Of the 22 levels 20 give a unit and 12 an artifact, so two levels, 17 among them, give no
    // unit and ten give no artifact.
    EXPECT_EQ(mutations.size(), 20u);
    EXPECT_EQ(artifacts.size(), 12u);
}
