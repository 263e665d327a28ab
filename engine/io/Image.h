#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// An RGBA image with exact 8-bit pixels. Pixel (x, y) counts y from the bottom, as the level
// format reads it; no colour management, no premultiplying.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    // Outside the image: (0, 0, 0, 0) and writes are ignored.
    Rgba8 GetPixel(int x, int yFromBottom) const;
    void SetPixel(int x, int yFromBottom, Rgba8 c);

    // Rows from the top, as files store them: 4 bytes per pixel.
    const std::vector<std::uint8_t>& RawTopDown() const { return pixels_; }
    std::vector<std::uint8_t>& RawTopDown() { return pixels_; }

    static std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Image> LoadPng(const std::filesystem::path& path, std::string* error = nullptr);
    std::optional<std::vector<std::uint8_t>> EncodePng(std::string* error = nullptr) const;
    // Through the atomic write.
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
