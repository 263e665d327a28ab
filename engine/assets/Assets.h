#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Image.h"

namespace engine {

// A texture's pixels; the renderer uploads it on first draw and keeps its own handle.
struct Texture {
    std::string path;
    Image image;
    int width() const { return image.width(); }
    int height() const { return image.height(); }
};

// A rectangle of a texture drawn at pixelsPerUnit pixels per world unit around its pivot.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    RectF rect;              // in texture pixels, y from the top
    Vec2 pivot{0.5f, 0.5f};  // fraction of the rectangle, y from the bottom
    float pixelsPerUnit = 100;
    Vec2 SizeInUnits() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

using SpriteSheet = std::vector<std::shared_ptr<const Sprite>>;

// The asset catalogue: loads by extension-less path under the asset folder, caches each path once,
// also a failed load (which stays empty). Textures and sprites are "<path>.png"; a "<path>.meta"
// beside it may say "ppu N", "pivot X Y", "grid FRAME_W FRAME_H" and "count N" (sheet frames are
// read row by row from the top left). Text assets are "<path>.txt".
class Assets {
public:
    static std::shared_ptr<const Texture> LoadTexture(std::string_view path);
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    static std::shared_ptr<const SpriteSheet> LoadSpriteSheet(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);

    // In-memory assets for tests and generated content.
    // frameW/frameH > 0 make it a sheet of frames of that size.
    static void RegisterTexture(std::string path, Image image, float pixelsPerUnit = 100, int frameW = 0,
                                int frameH = 0);
    static void RegisterText(std::string path, std::string text);
    static void ClearCache();

    // Builds the sprites of a sheet from a texture: frames of w x h pixels, row by row from the top.
    static SpriteSheet SliceSheet(const std::shared_ptr<const Texture>& tex, int frameW, int frameH,
                                  int count, float pixelsPerUnit, Vec2 pivot);
};

}  // namespace engine
