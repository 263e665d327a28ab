/*
 * Checks the PNG side of engine::Image from two directions. Small pictures are written with libpng
 * itself, in many pixel formats, and must come out of DecodePng as exact 8-bit RGBA, so the
 * decoder is not measured against the engine's own encoder there. Files from the fuzz corpus and
 * cut-off copies of a good picture must then be refused with a reason.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Image.h"

using engine::Image;
namespace fs = std::filesystem;

namespace {

// One entry of the format table, filled by position: an entry that sets a late field, such as
// interlaced, has to spell out the ones before it. Samples of 16 bits are stored high byte first,
// as PNG has them.
struct PngFormat {
    const char* name;
    int colorType;
    int depth;
    std::vector<std::uint8_t> row;   // one packed row of 3 pixels, repeated on both rows of a 3 x 2 image
    std::vector<std::uint8_t> rgba;  // what those 3 pixels must read as
    std::vector<png_color> palette = {};
    // May be shorter than the palette; entries without an alpha value are opaque.
    std::vector<png_byte> paletteAlpha = {};
    // Used when hasTransparent is set, because any value here, black included, could be a real
    // key.
    png_color_16 transparent = {};
    bool hasTransparent = false;
    bool interlaced = false;
};

// libpng calls this for each piece of output; the io pointer is the vector handed to
// png_set_write_fn in Encode.
void AppendBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// Returns the bytes of a 3 x 2 PNG, or an empty vector when libpng reports an error, which the
// caller checks before it blames the decoder.
std::vector<std::uint8_t> Encode(const PngFormat& f) {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> row = f.row;  // before the setjmp: a longjmp skips no destructor
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // On an error libpng jumps back to this point and setjmp returns non-zero, so the jump target
    // must be set before the calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendBytes, nullptr);
    png_set_IHDR(png, info, 3, 2, f.depth, f.colorType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!f.palette.empty()) png_set_PLTE(png, info, f.palette.data(), static_cast<int>(f.palette.size()));
    if (!f.paletteAlpha.empty())
        png_set_tRNS(png, info, f.paletteAlpha.data(), static_cast<int>(f.paletteAlpha.size()), nullptr);
    if (f.hasTransparent) {
        png_color_16 t = f.transparent;
        png_set_tRNS(png, info, nullptr, 0, &t);
    }
    // Palette and transparency must be set by now, because this call writes their chunks ahead of
    // the pixels.
    png_write_info(png, info);
    png_bytep rows[2] = {row.data(), row.data()};
    // Takes the whole image at once, so libpng makes the seven Adam7 passes itself when the
    // picture is interlaced.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngDecode, EveryPixelFormatReadsAsExactRgba) {
    png_color_16 grey7{};
    grey7.gray = 7;
    // All three channels must match the key: pixel 1, 2, 3 turns transparent, while 1, 2, 4 stays
    // opaque.
    png_color_16 rgbKey{};
    rgbKey.red = 1;
    rgbKey.green = 2;
    rgbKey.blue = 3;
    // Samples of 16 bits keep their high byte and are not rounded: 0x00ff must read as 0 and
    // 0x01ff as 1, where scaling to the nearest value would give 1 and 2. Narrow samples are
    // packed from the high bits down, so 0b10100000 is white, black, white, and the 4-bit row
    // 0x01, 0x20 holds the palette indices 0, 1, 2 and one padding nibble.
    const std::vector<PngFormat> formats = {
        {"grey 1 bit",
         PNG_COLOR_TYPE_GRAY,
         1,
         {0b10100000},
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey 8 bit with a transparent grey",
         PNG_COLOR_TYPE_GRAY,
         8,
         {7, 8, 200},
         {7, 7, 7, 0, 8, 8, 8, 255, 200, 200, 200, 255},
         {},
         {},
         grey7,
         true},
        {"grey 16 bit",
         PNG_COLOR_TYPE_GRAY,
         16,
         {0x12, 0x34, 0xff, 0x00, 0x00, 0xff},
         {0x12, 0x12, 0x12, 255, 0xff, 0xff, 0xff, 255, 0, 0, 0, 255}},
        {"grey and alpha",
         PNG_COLOR_TYPE_GRAY_ALPHA,
         8,
         {10, 0, 20, 128, 30, 255},
         {10, 10, 10, 0, 20, 20, 20, 128, 30, 30, 30, 255}},
        {"rgb with a transparent colour",
         PNG_COLOR_TYPE_RGB,
         8,
         {1, 2, 3, 1, 2, 4, 250, 0, 9},
         {1, 2, 3, 0, 1, 2, 4, 255, 250, 0, 9, 255},
         {},
         {},
         rgbKey,
         true},
        {"rgb 16 bit",
         PNG_COLOR_TYPE_RGB,
         16,
         {0xab, 1, 0xcd, 2, 0xef, 3, 0, 0, 0, 0, 0, 0, 1, 0xff, 2, 0xff, 3, 0xff},
         {0xab, 0xcd, 0xef, 255, 0, 0, 0, 255, 1, 2, 3, 255}},
        {"rgba 16 bit",
         PNG_COLOR_TYPE_RGB_ALPHA,
         16,
         {1, 9, 2, 9, 3, 9, 4, 9, 5, 0, 6, 0, 7, 0, 0, 0, 0xff, 0xff, 0, 0, 0, 0, 0x80, 0x80},
         {1, 2, 3, 4, 5, 6, 7, 0, 255, 0, 0, 128}},
        {"palette 4 bit with alpha",
         PNG_COLOR_TYPE_PALETTE,
         4,
         {0x01, 0x20},
         {10, 20, 30, 0, 40, 50, 60, 77, 70, 80, 90, 255},
         {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}},
         {0, 77}},
        {"interlaced rgba",
         PNG_COLOR_TYPE_RGB_ALPHA,
         8,
         {255, 0, 0, 128, 1, 2, 3, 0, 9, 8, 7, 6},
         {255, 0, 0, 128, 1, 2, 3, 0, 9, 8, 7, 6},
         {},
         {},
         {},
         false,
         true},
    };
    for (const PngFormat& f : formats) {
        auto bytes = Encode(f);
        ASSERT_FALSE(bytes.empty()) << f.name;
        std::string error;
        auto img = Image::DecodePng(bytes, &error);
        ASSERT_TRUE(img) << f.name << ": " << error;
        ASSERT_EQ(img->width(), 3);
        ASSERT_EQ(img->height(), 2);
        // Both rows of the picture are the same, so the expected pixels are one row twice.
        std::vector<std::uint8_t> expected = f.rgba;
        expected.insert(expected.end(), f.rgba.begin(), f.rgba.end());
        EXPECT_EQ(img->RawTopDown(), expected) << f.name;
    }
}

// Made by tests/fuzz/hostile_pngs.py: chunks that claim more than the file holds. The "hang_" ones
// kept a decoder that reads on past the end busy for minutes.
TEST(PngDecode, HostileMapFilesAreRefusedWithAReason) {
    const fs::path corpus = fs::path(QUORVEX_SOURCE_DIR) / "tests/fuzz/corpus/fuzz_level_map";
    int hangs = 0, refused = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        const bool hang = name.rfind("hang_", 0) == 0;
        // The corpus may hold other inputs for the fuzzer; the two prefixes mark those with a
        // known outcome here.
        if (!hang && name.rfind("refused_", 0) != 0) continue;
        (hang ? hangs : refused) += 1;
        auto bytes = engine::Files::ReadAll(entry.path());
        ASSERT_TRUE(bytes) << name;
        std::string error;
        EXPECT_FALSE(Image::DecodePng(*bytes, &error)) << name;
        if (hang)
            EXPECT_NE(error.find("declares"), std::string::npos) << name << ": " << error;
        else
            EXPECT_FALSE(error.empty()) << name;
    }
    // Exact counts keep the test from passing on an empty or renamed corpus. They must change
    // along with the files that carry these prefixes.
    EXPECT_EQ(hangs, 5);
    EXPECT_EQ(refused, 5);
}

TEST(PngDecode, DataTooShortForThePictureIsRefusedBeforeItsPixelsAreMade) {
    // A whole, honest chunk list, but 64 bytes of data cannot inflate to 1024 rows of 4 KB.
    const fs::path file =
        fs::path(QUORVEX_SOURCE_DIR) / "tests/fuzz/corpus/fuzz_level_map/refused_idat_too_short_for_1024.png";
    // Deflate expands by about 1032 to 1 at best, so 64 bytes give some 66 KB, far below the 4 MB
    // of pixels. The sizes alone settle it, before anything is inflated.
    std::string error;
    EXPECT_FALSE(Image::LoadPng(file, &error));
    EXPECT_EQ(error, "PNG image data of 64 bytes is too short for a 1024 x 1024 image");

    // Cut anywhere, a good file is refused, never read past its end.
    Image img(40, 30, {9, 8, 7, 255});
    // A colour under an alpha of 4 would be lost if it were ever multiplied by that alpha, so this
    // pixel shows that the values are stored as they are.
    img.SetPixel(3, 4, {1, 2, 3, 4});
    auto good = img.EncodePng();
    ASSERT_TRUE(good);
    // The closing IEND chunk is 12 bytes long, so even the longest cut loses a byte of the chunk
    // before it. Cut 0 is the empty input.
    for (std::size_t cut = 0; cut + 12 < good->size(); ++cut) {
        std::vector<std::uint8_t> part(good->begin(), good->begin() + cut);
        EXPECT_FALSE(Image::DecodePng(part, &error)) << cut;
        EXPECT_FALSE(error.empty());
    }
    auto whole = Image::DecodePng(*good, &error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->GetPixel(3, 4), (engine::Rgba8{1, 2, 3, 4}));
}

}  // namespace
