/*
 * Checks the level picture by sampling pixels where known markers must lie, then runs the viewer
 * itself: one level is written as a PNG and read back, and an unknown level must give code 2, an
 * error in the log and no file.
 */
#include <unistd.h>

#include <filesystem>

#include "LevelViewer.h"
#include "TestSupport.h"
#include "engine/core/Log.h"

namespace {

class LevelViewerTest : public WorldFixture {};

TEST_F(LevelViewerTest, PictureMarksBasesSpawnPointsAndSpiders) {
    auto picture = scene::DrawLevelPicture(7, 896);
    ASSERT_TRUE(picture);
    const engine::Image& img = *picture;
    ASSERT_EQ(img.width(), 896);
    ASSERT_EQ(img.height(), 896);
    // Level 7: a robot base anchored at (46, 16), a free base at (20, 40), a spawn point at
    // (56, 106) and a spider at (56, 56); y counts from the bottom as the field does.
    EXPECT_EQ(img.GetPixel(46 * 8 + 8, 16 * 8 + 8), (engine::Rgba8{40, 80, 230, 255}));
    // The 896 pixels cover 112 cells, 8 to a cell. A base is 2 x 2 cells, so adding 8 hits its
    // middle, while single-cell markers add 4.
    EXPECT_EQ(img.GetPixel(20 * 8 + 8, 40 * 8 + 8), (engine::Rgba8{190, 190, 190, 255}));
    EXPECT_EQ(img.GetPixel(56 * 8 + 4, 106 * 8 + 4), (engine::Rgba8{250, 60, 200, 255}));
    EXPECT_EQ(img.GetPixel(56 * 8 + 4, 56 * 8 + 4), (engine::Rgba8{140, 40, 160, 255}));
}

TEST_F(LevelViewerTest, WritesAPngAndRefusesUnknownLevels) {
    auto path =
        std::filesystem::temp_directory_path() / ("quorvex_level_" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(scene::RunLevelViewer(21, path.string()), 0);
    auto back = engine::Image::LoadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 896);
    // The same path is used again below, so the file must go for the last check to mean anything.
    std::filesystem::remove(path);

    engine::Log::Capture log;
    EXPECT_EQ(scene::RunLevelViewer(30, path.string()), 2);
    EXPECT_TRUE(log.Contains("ERROR! no level 30 to view (campaign 0-21, sandbox 99)"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
