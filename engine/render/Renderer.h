#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// What a drawable gets to draw with: the camera mapping to pixels and the texture cache.
class DrawContext {
public:
    SDL_Renderer* sdl = nullptr;
    float ppu = 1;      // pixels per world unit
    Vec2 cameraCenter;  // world
    int width = 0, height = 0;
    std::uint64_t frame = 0;

    SDL_FPoint ToPixel(float wx, float wy) const {
        return {(wx - cameraCenter.x) * ppu + width * 0.5f, height * 0.5f - (wy - cameraCenter.y) * ppu};
    }
    // The view in world units, for culling.
    RectF ViewRect() const;

    SDL_Texture* TextureOf(const std::shared_ptr<const Texture>& tex);
    SDL_Texture* SoftDot();

    // Triangles in pixels; texture null draws plain colours.
    void Geometry(SDL_Texture* tex, const SDL_Vertex* v, int nv, const int* idx, int ni);
    // One quad from four pixel corners (bottom left, bottom right, top right, top left) and its uv.
    void Quad(SDL_Texture* tex, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c);

    // Scratch buffers drawables may reuse.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Text textures, white, coloured at draw time; kept while they are used.
    struct TextEntry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0, emPx = 0, outlinePx = 0;
        std::uint64_t lastUsed = 0;
    };
    TextEntry* TextTexture(const std::string& key);
    TextEntry* MakeTextTexture(const std::string& key, SDL_Surface* fill, SDL_Surface* outline, int emPx,
                               int outlinePx);

private:
    friend class Renderer;
    struct TexEntry {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* sdl = nullptr;
    };
    std::unordered_map<const Texture*, TexEntry> textures_;
    std::unordered_set<SDL_Texture*> opaqueTextures_;
    std::unordered_map<std::string, TextEntry> texts_;
    SDL_Texture* softDot_ = nullptr;
    void ReleaseUnused();
    void ReleaseAll();
};

// Draws every live drawable through one SDL_Renderer, on a window or on a software surface.
// Attach installs the World's Render hook; each frame clears to the camera's background colour,
// sorts and draws. The caller presents.
class Renderer {
public:
    static void Attach(SDL_Renderer* r);
    static void Detach();
    static SDL_Renderer* sdl();
    static void RenderFrame();
    static std::size_t lastDrawCount();
    // Texture uploads alive, text textures alive (for tests and the stats line).
    static std::size_t TextureCount();
    static std::size_t TextTextureCount();
};

}  // namespace engine
