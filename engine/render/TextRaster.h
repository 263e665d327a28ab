#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

// Fonts and text layout over SDL2_ttf. The Latin font (DejaVu Sans: Latin, Cyrillic, Turkish) and
// the CJK font (Noto Sans CJK) are found through fontconfig; each glyph comes from the first of
// them that has it. Without fonts, sizes come from a fixed advance so that layout stays defined.
class TextRaster {
public:
    static bool FontsAvailable();
    // Size of the laid-out text in ems of the font (width, height).
    static Vec2 MeasureEms(std::string_view text, float lineSpacing, int style);
    // A white image of the text at emPx pixels per em, lines aligned (0 left, 1 centre, 2 right),
    // padded by outlinePx on every side. outlineLayer: the outline's ring instead of the glyphs.
    // Returns null when no font is available. The caller frees the surface.
    static SDL_Surface* Render(std::string_view text, int emPx, float lineSpacing, int alignment, int style,
                               int outlinePx, bool outlineLayer);
    static void Shutdown();
};

}  // namespace engine
