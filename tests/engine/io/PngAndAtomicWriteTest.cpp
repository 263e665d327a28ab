/*
 * Checks two ways of putting data on disk: an Image saved as PNG must load with the same pixels,
 * and a file replaced through WriteAtomic must keep its old bytes when the write stops before the
 * rename. Each test works in a directory of its own from TempDir and deletes it in its last
 * statement, so a failed ASSERT leaves the files behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Image.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// The process id keeps runs at the same time apart, and clearing first removes leftovers under a
// reused id.
fs::path TempDir(const char* name) {
    fs::path d =
        fs::temp_directory_path() / ("quorvex_io_" + std::string(name) + "_" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

TEST(PngFile, WrittenAndReadBackIsIdenticalPixelForPixel) {
    fs::path dir = TempDir("png");
    // Odd size; half-transparent pixels with strong colours catch premultiplying and colour
    // management, fully transparent ones with colour catch "clear to zero" shortcuts.
    Image img(13, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            img.SetPixel(x, y,
                         {static_cast<std::uint8_t>(x * 19), static_cast<std::uint8_t>(y * 37),
                          static_cast<std::uint8_t>(255 - x * 7),
                          static_cast<std::uint8_t>((x + y) % 3 == 0 ? 128 : (x * y) % 256)});
    // These must follow the loop, which would overwrite them. Its alpha never exceeds 128, so (5,
    // 3) is the only fully opaque pixel.
    img.SetPixel(0, 0, {255, 0, 0, 128});
    img.SetPixel(12, 6, {1, 2, 3, 0});
    img.SetPixel(5, 3, {200, 100, 50, 255});
    std::string err;
    ASSERT_TRUE(img.SavePng(dir / "a.png", &err)) << err;
    auto back = Image::LoadPng(dir / "a.png", &err);
    ASSERT_TRUE(back) << err;
    ASSERT_EQ(back->width(), 13);
    ASSERT_EQ(back->height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) ASSERT_EQ(back->GetPixel(x, y), img.GetPixel(x, y)) << x << "," << y;
    EXPECT_EQ(back->GetPixel(0, 0), (Rgba8{255, 0, 0, 128}));
    fs::remove_all(dir);
}

TEST(AtomicWrite, CrashBeforeTheRenameLeavesTheOldFileWhole) {
    fs::path dir = TempDir("atomic");
    fs::path file = dir / "gameSave.dat";
    // Length and content both differ, so a mixture of old and new bytes cannot pass for either.
    std::vector<std::uint8_t> oldBytes(4096, 0xAB), newBytes(100, 0x11);
    ASSERT_TRUE(Files::WriteAtomic(file, oldBytes));
    Files::SimulateCrashBeforeRenameOnce();
    std::string err;
    EXPECT_FALSE(Files::WriteAtomic(file, newBytes, &err));
    auto now = Files::ReadAll(file);
    ASSERT_TRUE(now);
    EXPECT_EQ(*now, oldBytes);
    // The next save goes through and replaces it whole.
    ASSERT_TRUE(Files::WriteAtomic(file, newBytes, &err)) << err;
    EXPECT_EQ(*Files::ReadAll(file), newBytes);
    fs::remove_all(dir);
}

}  // namespace
