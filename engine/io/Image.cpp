/*
 * Holds RGBA pixels and turns them into PNG data and back. Decoding checks the signature and the
 * chunk lengths, reads the header, weighs the compressed size against the picture size, and then
 * allocates the pixels and has libpng write rows straight into them. Encoding wraps the same
 * pixels in an SDL surface and collects what SDL_image writes in a byte vector, through stream
 * callbacks. Loading and saving by path add a file read or an atomic write around these two. Rows
 * are stored from the top, so GetPixel and SetPixel flip y.
 */
#include "engine/io/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/io/Files.h"

namespace engine {

// Negative sides count as 0, which gives an empty image. The size of pixels_ is computed from
// width_ and height_, so those two must stay declared before it in the class.
Image::Image(int width, int height, Rgba8 fill)
    : width_(width < 0 ? 0 : width),
      height_(height < 0 ? 0 : height),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {
    if (fill == Rgba8{}) return;  // already zero
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

// In an image 4 wide and 3 high, (1, 0) lies in the bottom row, which is stored last: ((3 - 1 - 0)
// * 4 + 1) * 4 = 36.
Rgba8 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

// Uses the same flipped offset as GetPixel; the two must change together.
void Image::SetPixel(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
}

namespace {

// PNG stores numbers high byte first: 00 00 01 02 gives 258. Widening before the shift keeps a
// high byte of 0x80 or more out of a signed int.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}

// A chunk may declare up to 2 GB whatever the file holds; a decoder that trusts it reads on past the
// end. Every declared length is checked against the bytes present before anything is inflated.
bool ChunksFitTheData(std::span<const std::uint8_t> bytes, std::uint64_t& imageDataBytes,
                      std::string* error) {
    imageDataBytes = 0;
    // Skips the signature. The caller has made sure of these 8 bytes, and a chunk that passes the
    // check below ends within the data, so size minus at cannot wrap.
    std::size_t at = 8;
    while (bytes.size() - at >= 8) {
        const std::uint32_t length = BigEndian32(bytes.data() + at);
        const std::string type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        const std::size_t left = bytes.size() - at - 8;
        // The 4 is the checksum after the chunk's data: a length of 10 needs 14 bytes left. The
        // sum is done in 64 bits so that a huge length cannot wrap round to a small one.
        if (length > 0x7fffffffu || std::uint64_t{length} + 4 > left) {
            if (error)
                *error = "PNG chunk at byte " + std::to_string(at) + " declares " + std::to_string(length) +
                         " bytes, only " + std::to_string(left < 4 ? 0 : left - 4) + " present";
            return false;
        }
        if (type == "IDAT") imageDataBytes += length;
        // 12 is the length, type and checksum fields, 4 bytes each.
        at += 12 + std::size_t{length};
        if (type == "IEND") break;
    }
    return true;
}

// libpng reports errors by longjmp: these functions hold nothing with a destructor.
struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // A view of the caller's bytes, which must outlive the decode.
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    char message[200] = "";
};

// Either copies the full length or does not return: png_error ends in the jump made by OnPngError.
void ReadFromBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
    // Stop at the end of the data: handing back anything (or nothing) past it lets the
    // decoder run on through whatever length a chunk claims.
    if (length > r->bytes.size() - r->at) png_error(png, "PNG data ends early");
    std::memcpy(out, r->bytes.data() + r->at, length);
    r->at += length;
}

// libpng requires that an error handler never returns. The text is kept, cut to fit, and the jump
// lands in ReadHeader or ReadRows, whichever set its return point last.
void OnPngError(png_structp png, png_const_charp message) {
    auto* r = static_cast<PngRead*>(png_get_error_ptr(png));
    std::snprintf(r->message, sizeof r->message, "%s", message);
    png_longjmp(png, 1);
}

// Replaces libpng's own handler, which prints to stderr; a warning does not stop the decode.
void OnPngWarning(png_structp, png_const_charp) {}

// Reads the header and sets the transforms that give 8-bit RGBA: palettes, grey, low bit depths,
// 16 bits and a transparent colour all become exact RGBA bytes; no gamma or colour handling.
bool ReadHeader(PngRead& r, png_uint_32& width, png_uint_32& height, png_size_t& sourceRowBytes) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_read_fn(r.png, &r, ReadFromBytes);
    png_read_info(r.png, r.info);
    int depth = 0, color = 0, interlace = 0;
    png_get_IHDR(r.png, r.info, &width, &height, &depth, &color, &interlace, nullptr, nullptr);
    // Taken before the transforms, so this is the row size as the file packs it: 100 pixels of
    // 1-bit grey give 13 bytes, not the 400 of the finished row.
    sourceRowBytes = png_get_rowbytes(r.png, r.info);
    if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r.png);
    if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(r.png);
    if (png_get_valid(r.png, r.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(r.png);
    // Keeps the high byte of a 16-bit sample: 0x12ff becomes 0x12.
    if (depth == 16) png_set_strip_16(r.png);
    if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.png);
    // Images with neither an alpha channel nor a transparent colour get 255 as their fourth byte.
    if (!(color & PNG_COLOR_MASK_ALPHA) && !png_get_valid(r.png, r.info, PNG_INFO_tRNS))
        png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(r.png);
    // Makes png_get_rowbytes report the converted row size from here on, which DecodePng checks
    // against its own layout.
    png_read_update_info(r.png, r.info);
    return true;
}

bool ReadRows(PngRead& r, png_bytepp rows) {
    // The return point set in ReadHeader died with that call, so this function needs its own
    // before libpng can fail again.
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_read_image(r.png, rows);
    return true;
}

// Frees the libpng structs on the ways out of DecodePng, also when creating one of them failed.
struct PngReadGuard {
    PngRead& r;
    ~PngReadGuard() { png_destroy_read_struct(&r.png, r.info ? &r.info : nullptr, nullptr); }
};

}  // namespace

std::optional<Image> Image::DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    // Larger than any picture the game draws, small enough that its pixels always fit in memory.
    constexpr png_uint_32 kLargestSide = 8192;
    // Deflate never packs more than 1032 bytes into one: image data shorter than that share of the
    // rows cannot hold the picture, so it is refused before the pixels are allocated.
    constexpr std::uint64_t kLargestInflateRatio = 1032;

    if (bytes.size() < 8 || std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) != 0) {
        if (error) *error = "not a PNG image";
        return std::nullopt;
    }
    std::uint64_t imageDataBytes = 0;
    if (!ChunksFitTheData(bytes, imageDataBytes, error)) return std::nullopt;

    PngRead r;
    r.bytes = bytes;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, OnPngError, OnPngWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    // Declared after r, so it is destroyed first, while the pointers it frees still exist.
    PngReadGuard guard{r};
    if (!r.png || !r.info) {
        if (error) *error = "PNG decode failed: out of memory";
        return std::nullopt;
    }
    // Must come before ReadHeader: libpng compares the sides with these limits while it reads the
    // header.
    png_set_user_limits(r.png, kLargestSide, kLargestSide);
    png_uint_32 width = 0, height = 0;
    png_size_t sourceRowBytes = 0;
    if (!ReadHeader(r, width, height, sourceRowBytes)) {
        if (error) *error = std::string("PNG decode failed: ") + r.message;
        return std::nullopt;
    }
    // The extra byte is the filter type that leads a row. A 100 x 100 RGBA image has 100 * 401 =
    // 40100 raw bytes, so 38 bytes of image data pass (limit 40248) and 37 are refused (39216).
    const std::uint64_t rawBytes = std::uint64_t{height} * (sourceRowBytes + 1);
    if (rawBytes > kLargestInflateRatio * imageDataBytes + kLargestInflateRatio) {
        if (error)
            *error = "PNG image data of " + std::to_string(imageDataBytes) + " bytes is too short for a " +
                     std::to_string(width) + " x " + std::to_string(height) + " image";
        return std::nullopt;
    }
    // The row pointers below stand width * 4 apart; longer rows would run into the next one and
    // past the end of the buffer.
    if (png_get_rowbytes(r.png, r.info) != std::size_t{width} * 4) {
        if (error) *error = "PNG decode failed: unexpected pixel layout";
        return std::nullopt;
    }
    Image img(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    // The rows point into the image's own buffer, top row first as in the file, so nothing is
    // copied or flipped. The buffer must not be resized until ReadRows is done.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = img.pixels_.data() + std::size_t{y} * width * 4;
    if (!ReadRows(r, rows.data())) {
        if (error) *error = std::string("PNG decode failed: ") + r.message;
        return std::nullopt;
    }
    return img;
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& path, std::string* error) {
    auto bytes = Files::ReadAll(path, error);
    if (!bytes) return std::nullopt;
    return DecodePng(*bytes, error);
}

namespace {
// -1 tells SDL that the size is not known.
Sint64 SizeCb(SDL_RWops*) {
    return -1;
}
// Ignores the target and reports the end of the vector, the one place where WriteCb writes.
Sint64 SeekCb(SDL_RWops* ctx, Sint64, int) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    return static_cast<Sint64>(v->size());
}
size_t ReadCb(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// SDL expects the number of items written, not bytes.
size_t WriteCb(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const std::uint8_t*>(ptr);
    v->insert(v->end(), p, p + size * num);
    return num;
}
// Frees the stream struct alone; the vector belongs to EncodePng.
int CloseCb(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> Image::EncodePng(std::string* error) const {
    if (Empty()) {
        if (error) *error = "empty image";
        return std::nullopt;
    }
    // The surface borrows the pixels without copying them. ABGR8888 names the bytes of a 32-bit
    // value from the high end, which on a little-endian machine is R, G, B, A in memory.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                                        height_, 32, width_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    SDL_RWops* rw = SDL_AllocRW();
    rw->size = SizeCb;
    rw->seek = SeekCb;
    rw->read = ReadCb;
    rw->write = WriteCb;
    rw->close = CloseCb;
    rw->hidden.unknown.data1 = &out;
    // The final 1 makes SDL_image close the stream, which runs CloseCb, so rw must not be touched
    // afterwards.
    int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    if (rc != 0) {
        if (error) *error = std::string("PNG encode failed: ") + IMG_GetError();
        return std::nullopt;
    }
    return out;
}

// Encodes fully before the file is touched, so a failed encode leaves the old file as it was.
bool Image::SavePng(const std::filesystem::path& path, std::string* error) const {
    auto bytes = EncodePng(error);
    return bytes && Files::WriteAtomic(path, *bytes, error);
}

}  // namespace engine
