/*
 * Finds up to two fonts, lays text out in runs of one font each, and either measures the result or
 * paints it into a surface. Measuring and rendering both go through the same lazy start-up and the
 * same layout step, so line breaks and font choice follow one set of rules. Opened fonts live in
 * one shared state and are reused until shutdown, which also resets the state so that a later call
 * can start again. The shared state has no locking, so calls must not overlap between threads.
 */
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A font file can be a collection of several faces, so the path alone does not identify one; the
// index goes to TTF_OpenFontIndex with it.
struct FaceFile {
    std::string path;
    int index = 0;
};

struct State {
    bool tried = false;
    bool ok = false;
    FaceFile faces[2];  // 0 Latin, 1 CJK
    int faceCount = 0;
    // A null value records a failed open, so the same font is not tried, or warned about, again.
    std::map<std::tuple<int, int, int, int>, TTF_Font*> fonts;  // face, px, outline, style
};
State& S() {
    static State s;
    return s;
}

// Fills out and returns true when fontconfig's best match belongs to the wanted family; otherwise
// out stays untouched.
bool FindFace(const char* family, FaceFile& out) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) return false;
    // FcFontMatch expects a pattern that has been through both substitutions, first the
    // configuration's rules and then the defaults.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    bool ok = false;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* fam = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // fontconfig always answers something; only take the family we asked for.
            std::string want(family), got(reinterpret_cast<char*>(fam));
            auto cut = want.find(':');
            if (cut != std::string::npos) want.resize(cut);
            // At most 13 characters are compared, as a prefix. "Noto Sans CJK SC" is cut to "Noto
            // Sans CJK", so a match from another regional variant is accepted too, while "DejaVu
            // Sans" is compared whole.
            if (got.rfind(want.substr(0, std::min<std::size_t>(want.size(), 13)), 0) == 0) {
                // The strings belong to the match pattern, so the path must be copied before that
                // pattern is destroyed below.
                out.path = reinterpret_cast<char*>(file);
                out.index = index;
                ok = true;
            }
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return ok;
}

bool Init() {
    // Touching the state before the exit handler is registered matters: exit work runs in reverse
    // order, so the handler still finds the map alive.
    State& s = S();
    if (s.tried) return s.ok;
    // Set before any work, so a failed start is remembered and later calls return false without
    // repeating the search or the warnings.
    s.tried = true;
    // Fonts are cached for the whole run; close them before the cache itself goes away.
    static const bool closeAtExit = std::atexit([] { TextRaster::Shutdown(); }) == 0;
    (void)closeAtExit;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("text: TTF_Init failed: ") + TTF_GetError());
        return false;
    }
    if (!FcInit()) {
        Log::Warning("text: fontconfig did not start");
        return false;
    }
    FaceFile latin, cjk;
    // Faces are packed from slot 0. If just the CJK font is found it takes slot 0, and the layout
    // then uses it for every character.
    if (FindFace("DejaVu Sans", latin)) s.faces[s.faceCount++] = latin;
    if (FindFace("Noto Sans CJK SC", cjk)) s.faces[s.faceCount++] = cjk;
    if (s.faceCount == 0) {
        Log::Warning("text: no font found (DejaVu Sans, Noto Sans CJK); text is measured, not drawn");
        return false;
    }
    s.ok = true;
    return true;
}

// Outline and style are settings of the TTF_Font itself, so they are part of the key; a shared
// font is never changed after it is cached. The cache owns the result, which callers must not
// close and must check for null.
TTF_Font* FontFor(int face, int px, int outline, int style) {
    State& s = S();
    auto key = std::make_tuple(face, px, outline, style);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(s.faces[face].path.c_str(), px, s.faces[face].index);
    if (!f) {
        Log::Warning("text: cannot open " + s.faces[face].path + ": " + TTF_GetError());
    } else {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
        if (style == 1) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    s.fonts[key] = f;
    return f;
}

// Turns UTF-8 into code points. A byte that starts no sequence, or a sequence cut off by the end
// of the text, yields U+FFFD and advances one byte, so the loop always ends.
std::vector<std::uint32_t> DecodeUtf8(std::string_view t) {
    std::vector<std::uint32_t> out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        std::uint32_t cp = 0xFFFD;
        int len = 1;
        if (c < 0x80)
            cp = c;
        else if ((c >> 5) == 6 && i + 1 < t.size()) {
            // For example, the bytes C3 A9 give (3 << 6) | 0x29 = 0xE9.
            cp = ((c & 0x1F) << 6) | (t[i + 1] & 0x3F);
            len = 2;
        } else if ((c >> 4) == 14 && i + 2 < t.size()) {
            cp = ((c & 0x0F) << 12) | ((t[i + 1] & 0x3F) << 6) | (t[i + 2] & 0x3F);
            len = 3;
        } else if ((c >> 3) == 30 && i + 3 < t.size()) {
            cp =
                ((c & 0x07) << 18) | ((t[i + 1] & 0x3F) << 12) | ((t[i + 2] & 0x3F) << 6) | (t[i + 3] & 0x3F);
            len = 4;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// The reverse of DecodeUtf8, used to rebuild each run as the UTF-8 that SDL_ttf takes.
void AppendUtf8(std::string& s, std::uint32_t cp) {
    if (cp < 0x80)
        s += static_cast<char>(cp);
    else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A stretch of one line drawn with one face; x is its pixel offset from the left edge of the line
// and w its measured width.
struct Run {
    int face;
    std::string utf8;
    int x = 0, w = 0;
};
struct Line {
    std::vector<Run> runs;
    int width = 0;
};
struct Layout {
    std::vector<Line> lines;
    int ascent = 0, descent = 0, lineSkip = 0;
    // The first line counts in full and each further one adds lineSkip times spacing; descent is
    // zero or negative, hence the subtraction. With ascent 60, descent -15, lineSkip 75, three
    // lines and spacing 1.2, the height is 75 + 180 = 255.
    int Height(float spacing) const {
        int n = static_cast<int>(lines.size());
        if (n == 0) return 0;
        return (ascent - descent) + static_cast<int>(std::lround((n - 1) * lineSkip * spacing));
    }
};

// Breaks the text into lines and each line into runs of one font.
Layout MakeLayout(std::string_view text, int px, int style) {
    State& s = S();
    Layout lay;
    bool used[2] = {false, false};
    Line cur;
    int curFace = -1;
    std::string run;
    // Stores the run under curFace, so it has to be called before curFace changes.
    auto flushRun = [&] {
        if (!run.empty()) cur.runs.push_back({curFace, run});
        run.clear();
    };
    for (std::uint32_t cp : DecodeUtf8(text)) {
        if (cp == '\r') continue;
        if (cp == '\n') {
            flushRun();
            lay.lines.push_back(std::move(cur));
            cur = Line{};
            curFace = -1;
            continue;
        }
        // Face 0 is the fallback: a character that neither font provides stays there and shows
        // that font's missing glyph.
        int face = 0;
        if (cp == '\t') cp = ' ';
        if (s.faceCount > 1) {
            TTF_Font* latin = FontFor(0, px, 0, style);
            if (!latin || !TTF_GlyphIsProvided32(latin, cp)) {
                TTF_Font* cjk = FontFor(1, px, 0, style);
                if (cjk && TTF_GlyphIsProvided32(cjk, cp)) face = 1;
            }
        }
        if (face != curFace) {
            flushRun();
            curFace = face;
        }
        used[face] = true;
        AppendUtf8(run, cp);
    }
    flushRun();
    // The last line is pushed even when empty, so "a\n" has two lines and an empty text has one.
    lay.lines.push_back(std::move(cur));
    // A text without visible characters still needs a line height, so it borrows the metrics of
    // face 0.
    if (!used[0] && !used[1]) used[0] = true;
    for (int f = 0; f < s.faceCount; ++f) {
        if (!used[f]) continue;
        TTF_Font* font = FontFor(f, px, 0, style);
        if (!font) continue;
        // The extremes over the faces in use apply to the whole text, so every line has the same
        // height and mixed fonts can share a baseline.
        lay.ascent = std::max(lay.ascent, TTF_FontAscent(font));
        lay.descent = std::min(lay.descent, TTF_FontDescent(font));
        lay.lineSkip = std::max(lay.lineSkip, TTF_FontLineSkip(font));
    }
    for (Line& line : lay.lines) {
        int x = 0;
        for (Run& r : line.runs) {
            int w = 0, h = 0;
            // Widths come from the font without outline, so both layers of a text get the same
            // layout. A run whose font cannot be opened keeps width 0.
            if (TTF_Font* font = FontFor(r.face, px, 0, style)) TTF_SizeUTF8(font, r.utf8.c_str(), &w, &h);
            r.x = x;
            r.w = w;
            x += w;
        }
        line.width = x;
    }
    return lay;
}

// Measuring at one fixed size and dividing by it gives ems that do not vary with the size a text
// is later drawn at.
constexpr int kMeasurePx = 64;

}  // namespace

bool TextRaster::FontsAvailable() {
    return Init();
}

Vec2 TextRaster::MeasureEms(std::string_view text, float lineSpacing, int style) {
    if (!Init()) {
        // Fixed advance: 0.6 em per code point, 1.17 em per line.
        std::size_t longest = 0, cur = 0, lines = 1;
        for (std::uint32_t cp : DecodeUtf8(text)) {
            if (cp == '\n') {
                ++lines;
                cur = 0;
                continue;
            }
            longest = std::max(longest, ++cur);
        }
        // For "ab\nabc" at spacing 1 the longest line has 3 code points, which gives 1.8 by 2.34
        // ems.
        return {0.6f * longest, 1.17f + (lines - 1) * 1.17f * lineSpacing};
    }
    Layout lay = MakeLayout(text, kMeasurePx, style);
    int w = 0;
    for (const Line& l : lay.lines) w = std::max(w, l.width);
    return {static_cast<float>(w) / kMeasurePx, static_cast<float>(lay.Height(lineSpacing)) / kMeasurePx};
}

SDL_Surface* TextRaster::Render(std::string_view text, int emPx, float lineSpacing, int alignment, int style,
                                int outlinePx, bool outlineLayer) {
    if (!Init()) return nullptr;
    emPx = std::clamp(emPx, 2, 512);
    outlinePx = std::max(0, outlinePx);
    Layout lay = MakeLayout(text, emPx, style);
    int blockW = 0;
    for (const Line& l : lay.lines) blockW = std::max(blockW, l.width);
    int blockH = lay.Height(lineSpacing);
    // At least one pixel each way, so an empty text still yields a valid surface.
    int W = std::max(1, blockW + 2 * outlinePx), H = std::max(1, blockH + 2 * outlinePx);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lay.lines.size(); ++i) {
        const Line& line = lay.lines[i];
        // Computed from the line's index rather than added up, so rounding errors do not grow down
        // the block.
        int lineTop = outlinePx + static_cast<int>(std::lround(i * lay.lineSkip * lineSpacing));
        int x0 = outlinePx + (alignment == 1   ? (blockW - line.width) / 2
                              : alignment == 2 ? blockW - line.width
                                               : 0);
        for (const Run& r : line.runs) {
            TTF_Font* font = FontFor(r.face, emPx, outlineLayer ? outlinePx : 0, style);
            if (!font) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, r.utf8.c_str(), white);
            if (!glyphs) continue;
            // Moves a font with a smaller ascent down to the common baseline: in a layout with
            // ascent 60, a font with ascent 50 starts 10 pixels lower. The plain font's ascent
            // serves both layers, which keeps ring and glyphs aligned.
            int base = lineTop + (lay.ascent - TTF_FontAscent(FontFor(r.face, emPx, 0, style)));
            SDL_Rect dst{x0 + r.x, base, glyphs->w, glyphs->h};
            if (outlineLayer) {
                // An outlined glyph image extends outlinePx further on the left and top, so it is
                // moved back by that much to surround the plain glyphs.
                dst.x -= outlinePx;
                dst.y -= outlinePx;
            }
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(glyphs, nullptr, out, &dst);
            SDL_FreeSurface(glyphs);
        }
    }
    // Blending onto transparent black darkens the edges; the colour comes from the tint, so keep
    // only the coverage.
    SDL_LockSurface(out);
    for (int y = 0; y < H; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
        // In ARGB8888 the top byte is alpha; the mask sets the colour bits to white and leaves
        // alpha alone.
        for (int x = 0; x < W; ++x) row[x] |= 0x00FFFFFFu;
    }
    SDL_UnlockSurface(out);
    return out;
}

// Fonts are closed before the map forgets them. faceCount must return to 0 because Init appends
// from it, and clearing tried lets Init run again; a second call in a row finds nothing to do.
void TextRaster::Shutdown() {
    State& s = S();
    for (auto& [k, f] : s.fonts)
        if (f) TTF_CloseFont(f);
    s.fonts.clear();
    if (s.tried) FcFini();
    s.tried = false;
    s.ok = false;
    s.faceCount = 0;
}

}  // namespace engine
