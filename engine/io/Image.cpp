#include "engine/io/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/io/Files.h"

namespace engine {

Image::Image(int width, int height, Rgba8 fill)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Rgba8 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Image::SetPixel(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
}

std::optional<Image> Image::DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) != 0) {
        if (error) *error = "not a PNG image";
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        if (error) *error = std::string("PNG decode failed: ") + IMG_GetError();
        return std::nullopt;
    }
    // ABGR8888 on a little-endian machine is the byte order R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = std::string("PNG convert failed: ") + SDL_GetError();
        return std::nullopt;
    }
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(img.pixels_.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& path, std::string* error) {
    auto bytes = Files::ReadAll(path, error);
    if (!bytes) return std::nullopt;
    return DecodePng(*bytes, error);
}

namespace {
Sint64 SizeCb(SDL_RWops*) { return -1; }
Sint64 SeekCb(SDL_RWops* ctx, Sint64, int) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    return static_cast<Sint64>(v->size());
}
size_t ReadCb(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t WriteCb(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const std::uint8_t*>(ptr);
    v->insert(v->end(), p, p + size * num);
    return num;
}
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
    int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    if (rc != 0) {
        if (error) *error = std::string("PNG encode failed: ") + IMG_GetError();
        return std::nullopt;
    }
    return out;
}

bool Image::SavePng(const std::filesystem::path& path, std::string* error) const {
    auto bytes = EncodePng(error);
    return bytes && Files::WriteAtomic(path, *bytes, error);
}

}  // namespace engine
