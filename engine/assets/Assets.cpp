/*
 * Turns extension-less asset paths into shared textures, sprites, sheets and texts, reading the
 * disk at most once per path until the caches are cleared. Each loader looks in its own map,
 * builds the asset on a miss and stores the outcome, null included. Sprites and sheets are built
 * from LoadTexture and ReadMeta, so a registered texture serves them just as a file does. The maps
 * are shared static state without a lock.
 */
#include "engine/assets/Assets.h"

#include <sstream>
#include <unordered_map>

#include "engine/io/Files.h"

namespace engine {
namespace {
// These defaults hold when no ".meta" exists. A frame size of 0 means the whole texture on that
// axis, and a count of 0 means as many frames as fit.
struct Meta {
    float ppu = 100;
    Vec2 pivot{0.5f, 0.5f};
    int frameW = 0, frameH = 0, count = 0;
};

struct Caches {
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
    std::unordered_map<std::string, std::shared_ptr<const SpriteSheet>> sheets;
    // The inner optional separates a remembered failure (entry present, no value) from a path that
    // was never tried (no entry).
    std::unordered_map<std::string, std::optional<std::string>> texts;
    std::unordered_map<std::string, Meta> registeredMeta;
};
Caches& C() {
    static Caches c;
    return c;
}

// Registered metadata wins over a file. What is read from disk is not kept here, because the
// callers cache the finished sprite or sheet.
Meta ReadMeta(const std::string& path) {
    if (auto it = C().registeredMeta.find(path); it != C().registeredMeta.end()) return it->second;
    Meta m;
    auto text = Files::ReadText(Files::AssetsPath() / (path + ".meta"));
    if (!text) return m;
    std::istringstream in(*text);
    std::string key;
    // Unknown words are skipped one at a time. A value that does not parse puts the stream in a
    // failed state, which ends the loop and keeps what was read before it.
    while (in >> key) {
        if (key == "ppu")
            in >> m.ppu;
        else if (key == "pivot")
            in >> m.pivot.x >> m.pivot.y;
        else if (key == "grid")
            in >> m.frameW >> m.frameH;
        else if (key == "count")
            in >> m.count;
    }
    // Sprite::SizeInUnits divides by this, so zero and negative values fall back to the default.
    if (m.ppu <= 0) m.ppu = 100;
    return m;
}
}  // namespace

std::shared_ptr<const Texture> Assets::LoadTexture(std::string_view pathView) {
    std::string path(pathView);
    auto& cache = C().textures;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const Texture> result;
    if (auto img = Image::LoadPng(Files::AssetsPath() / (path + ".png"))) {
        auto t = std::make_shared<Texture>();
        t->path = path;
        t->image = std::move(*img);
        result = t;
    }
    cache[path] = result;
    return result;
}

std::shared_ptr<const Sprite> Assets::LoadSprite(std::string_view pathView) {
    std::string path(pathView);
    auto& cache = C().sprites;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const Sprite> result;
    if (auto tex = LoadTexture(path)) {
        Meta m = ReadMeta(path);
        auto s = std::make_shared<Sprite>();
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
        // name; "ui/star" gives "star".
        s->name = path.substr(path.rfind('/') + 1);
        s->texture = tex;
        s->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
        s->pivot = m.pivot;
        s->pixelsPerUnit = m.ppu;
        result = s;
    }
    cache[path] = result;
    return result;
}

SpriteSheet Assets::SliceSheet(const std::shared_ptr<const Texture>& tex, int frameW, int frameH, int count,
                               float ppu, Vec2 pivot) {
    SpriteSheet out;
    // Rejecting sizes of zero or less also protects the divisions below.
    if (!tex || frameW <= 0 || frameH <= 0) return out;
    // Integer division drops partial frames at the right and bottom edges: a 100x64 texture with
    // 32x32 frames has 3 columns and 2 rows.
    int cols = tex->width() / frameW, rows = tex->height() / frameH;
    // If the texture is smaller than one frame this yields 0, so the loop never reaches the modulo
    // by cols.
    if (count <= 0 || count > cols * rows) count = cols * rows;
    std::string base = tex->path.substr(tex->path.rfind('/') + 1);
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<Sprite>();
        s->name = base + "_" + std::to_string(i);
        s->texture = tex;
        // With 3 columns of 32x32 frames, frame 4 is column 1, row 1, so its rectangle starts at
        // (32, 32).
        int col = i % cols, row = i / cols;
        s->rect = {static_cast<float>(col * frameW), static_cast<float>(row * frameH),
                   static_cast<float>(frameW), static_cast<float>(frameH)};
        s->pivot = pivot;
        s->pixelsPerUnit = ppu;
        out.push_back(std::move(s));
    }
    return out;
}

std::shared_ptr<const SpriteSheet> Assets::LoadSpriteSheet(std::string_view pathView) {
    std::string path(pathView);
    auto& cache = C().sheets;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const SpriteSheet> result;
    if (auto tex = LoadTexture(path)) {
        Meta m = ReadMeta(path);
        // Each axis falls back on its own, so a texture without a grid becomes a sheet of one
        // full-size frame.
        int fw = m.frameW > 0 ? m.frameW : tex->width();
        int fh = m.frameH > 0 ? m.frameH : tex->height();
        auto sheet = std::make_shared<SpriteSheet>(SliceSheet(tex, fw, fh, m.count, m.ppu, m.pivot));
        // An empty sheet is turned into null, so a non-null result has at least one frame.
        if (!sheet->empty()) result = sheet;
    }
    cache[path] = result;
    return result;
}

std::optional<std::string> Assets::LoadText(std::string_view pathView) {
    std::string path(pathView);
    auto& cache = C().texts;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = Files::ReadText(Files::AssetsPath() / (path + ".txt"));
    cache[path] = text;
    return text;
}

// Replaces the texture and drops the sprite and sheet derived from it, so the next load rebuilds
// them from the new image. Sprites already handed out keep the old texture alive.
void Assets::RegisterTexture(std::string path, Image image, float ppu, int frameW, int frameH) {
    auto t = std::make_shared<Texture>();
    t->path = path;
    t->image = std::move(image);
    C().textures[path] = t;
    C().sprites.erase(path);
    C().sheets.erase(path);
    Meta m;
    m.ppu = ppu;
    m.frameW = frameW;
    m.frameH = frameH;
    C().registeredMeta[path] = m;
}

void Assets::RegisterText(std::string path, std::string text) {
    C().texts[std::move(path)] = std::move(text);
}

// Registered assets are forgotten too, and those paths go back to the disk. Assets still held by
// callers stay valid through their shared pointers.
void Assets::ClearCache() {
    auto& c = C();
    c.textures.clear();
    c.sprites.clear();
    c.sheets.clear();
    c.texts.clear();
    c.registeredMeta.clear();
}

}  // namespace engine
