/*
 * Moves pixels between Rgba buffers and PNG files through SDL surfaces, using
 * SDL_PIXELFORMAT_RGBA32 both ways so the bytes stay in R, G, B, A order on any machine.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "ArtCommon.h"

namespace art {

bool SavePng(const Rgba& img, const std::string& path) {
    // The surface borrows img's pixels instead of copying them, so freeing it leaves them intact.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.px.data()), img.w,
                                                        img.h, 32, img.w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool LoadPng(const std::string& path, Rgba& out) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    out = Rgba(s->w, s->h);
    // Copied row by row because the pitch may exceed w * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.At(0, y), static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace art
