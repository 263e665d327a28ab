/*
 * Turns HTML colour strings into float colours and keeps them in two tables, one by faction and
 * one for buy buttons and resources. The public getters pick a table entry or blend one with black
 * or white, while the level map colours are byte constants chosen by a switch. Both tables are
 * filled through GetColorFromString, which hands the text to the hex or the name parser. They are
 * built on first use, so code running during static initialisation can ask for colours too.
 */
#include "Data/ColorStaticData.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace {

// Gives 0 to 15, or -1 for any other character, which the callers test as a negative number.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects the text without its '#'. The result is written only after every digit has been read, so
// a failure leaves the caller's colour unchanged.
bool TryToParseHexColor(std::string_view hex, engine::Color& result) {
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha stays at 1 when the text has only three channels: "ff8800" is opaque, while "ff880080"
    // gets 128 / 255, about 0.5.
    float values[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < channels; ++i) {
        int value;
        if (shortForm) {
            const int digit = HexDigitValue(hex[i]);
            if (digit < 0) return false;
            value = digit * 17;  // "#f80" is "#ff8800"
        } else {
            const int high = HexDigitValue(hex[2 * i]);
            const int low = HexDigitValue(hex[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            value = high * 16 + low;
        }
        values[i] = static_cast<float>(value) / 255.f;
    }
    result = {values[0], values[1], values[2], values[3]};
    return true;
}

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

// The hex text has no '#', because it goes straight to TryToParseHexColor. The array length must
// grow with each added name.
constexpr std::array<NamedColor, 21> namedColors{{
    {"black", "000000"},   {"white", "ffffff"},   {"red", "ff0000"},    {"green", "008000"},
    {"blue", "0000ff"},    {"yellow", "ffff00"},  {"cyan", "00ffff"},   {"aqua", "00ffff"},
    {"magenta", "ff00ff"}, {"fuchsia", "ff00ff"}, {"grey", "808080"},   {"gray", "808080"},
    {"silver", "c0c0c0"},  {"maroon", "800000"},  {"olive", "808000"},  {"lime", "00ff00"},
    {"teal", "008080"},    {"navy", "000080"},    {"purple", "800080"}, {"orange", "ffa500"},
    {"brown", "a52a2a"},
}};

bool TryToParseColorName(std::string_view text, engine::Color& result) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char. "Red" and "RED" both find "red".
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& named : namedColors)
        if (named.name == lower) return TryToParseHexColor(named.hex, result);
    return false;
}

struct FactionColors {
    engine::Color damage, background, text, button;
};

// Rows ANT, ROBOT, BUG, then the row for any other value.
const std::array<FactionColors, 4>& FactionColorTable() {
    // Initialised once, even with several threads. GetColorFromString must not come to use this
    // table, since entering the initialisation again from within itself is undefined behaviour.
    static const std::array<FactionColors, 4> table = [] {
        auto c = [](std::string_view s) { return ColorStaticData::GetColorFromString(s); };
        return std::array<FactionColors, 4>{{
            {c("#ce9248"), c("#7d726a"), c("#FA9F2E"), c("#c3ae8b")},
            {c("#718de2"), c("#6a727d"), c("#2E9BFA"), c("#8ba8c3")},
            {c("#ccd2bf"), c("#7f7f7f"), c("#eff3e6"), c("#c7ceb7")},
            {c("#cfcfcf"), c("#cfcfcf"), c("#cfcfcf"), c("#cfcfcf")},
        }};
    }();
    return table;
}

const FactionColors& ColorsOf(Faction faction) {
    const int i = static_cast<int>(faction);
    // The row order must follow the numbers of Faction. BUG = 2 reads row 2, while -1 or 7 reads
    // the grey row 3 instead of indexing outside the table.
    return FactionColorTable()[i >= 0 && i < 3 ? i : 3];
}

struct OtherColors {
    engine::Color activeBuy, inactiveBuy, energy, ore, gem, otherResource;
};

const OtherColors& OtherColorTable() {
    static const OtherColors table = [] {
        auto c = [](std::string_view s) { return ColorStaticData::GetColorFromString(s); };
        return OtherColors{c("#6abf52"), c("#717171"), c("#9de64e"),
                           c("#e8d86a"), c("#fab3f7"), c("#36c5f4")};
    }();
    return table;
}

}  // namespace

engine::Color ColorStaticData::GetBuildingDamageColor(Faction faction) {
    return ColorsOf(faction).damage;
}
engine::Color ColorStaticData::GetBuildingUIBackgroundColor(Faction faction) {
    return ColorsOf(faction).background;
}
engine::Color ColorStaticData::GetBuildingUITextColor(Faction faction) {
    return ColorsOf(faction).text;
}
engine::Color ColorStaticData::GetBuildingUIButtonColor(Faction faction) {
    return ColorsOf(faction).button;
}

engine::Color ColorStaticData::GetDarkOurlineColor(Faction faction) {
    // Keeps 55% of the background: ANT's red of 125 becomes about 69.
    return engine::Color::Lerp(engine::Color::Black(), GetBuildingUIBackgroundColor(faction), 0.55f);
}

engine::Color ColorStaticData::GetLightOurlineColor(Faction faction) {
    // Mixes 70% background with 30% white: ANT's red of 125 becomes 164.
    return engine::Color::Lerp(engine::Color::White(), GetBuildingUIBackgroundColor(faction), 0.7f);
}

engine::Color ColorStaticData::GetTransparentBackgroundColor(Faction faction) {
    const engine::Color background = GetBuildingUIBackgroundColor(faction);
    // Only the colour channels are scaled; alpha is fixed at 0.9 whatever the background's own
    // alpha.
    return {background.r * 0.3f, background.g * 0.3f, background.b * 0.3f, 0.9f};
}

engine::Color ColorStaticData::GetBuildingUIInactiveButtonColor(Faction faction) {
    return engine::Color::Lerp(engine::Color::Black(), GetBuildingUIButtonColor(faction), 0.7f);
}

engine::Color ColorStaticData::GetActiveBuyButtonGreenColor() {
    return OtherColorTable().activeBuy;
}
engine::Color ColorStaticData::GetInactiveBuyButtonGreyColor() {
    return OtherColorTable().inactiveBuy;
}

engine::Color ColorStaticData::GetResourceUIColor(ResourceType resourceType) {
    const OtherColors& colors = OtherColorTable();
    switch (resourceType) {
        case ResourceType::ENERGY:
            return colors.energy;
        case ResourceType::ORE:
            return colors.ore;
        case ResourceType::GEM:
            return colors.gem;
        // Covers WATER, the three UNIT_ bonuses and NULL_, as well as numbers outside the
        // enumeration.
        default:
            return colors.otherResource;
    }
}

namespace {
constexpr engine::Rgba8 kTransparentBlack{0, 0, 0, 0};
constexpr engine::Rgba8 Opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b, 255};
}
}  // namespace

// A LandType must not be cast and passed in: there 1 is GRASS, but here 1 gives the sand-like
// yellow and grass comes from the default.
engine::Rgba8 ColorStaticData::GetLevelMapColorFromLandType(int landType) {
    switch (landType) {
        case 1:
            return Opaque(0xf2, 0xd5, 0x5d);
        case 2:
            return Opaque(0x88, 0x87, 0x8e);
        case 3:
            return Opaque(0xff, 0xff, 0xff);
        default:
            return Opaque(0x5a, 0xb5, 0x52);
    }
}

// The argument is a faction choice, whatever the parameter's name says. An unknown choice has
// alpha 0 and so differs from each opaque colour here.
engine::Rgba8 ColorStaticData::GetLevelMapColorFromFaction(int landType) {
    switch (landType) {
        case 0:
            return Opaque(0xff, 0x00, 0x00);
        case 1:
            return Opaque(0x00, 0x00, 0xff);
        case 2:
            return Opaque(0x91, 0x91, 0x91);
        default:
            return kTransparentBlack;
    }
}

// Choice 2 has the same blue as faction choice 1, so a pixel's colour can be read back only by
// knowing which map it came from.
engine::Rgba8 ColorStaticData::GetLevelMapColorFromResource(int mapResourceID) {
    switch (mapResourceID) {
        case 0:
            return Opaque(0x00, 0xff, 0x00);
        case 1:
            return Opaque(0x20, 0x80, 0x20);
        case 2:
            return Opaque(0x00, 0x00, 0xff);
        case 3:
            return Opaque(0xff, 0xff, 0x00);
        default:
            return kTransparentBlack;
    }
}

engine::Rgba8 ColorStaticData::GetLevelMapColorFromBugSpawnData(int hasBugSpawnID) {
    // The second value is green with alpha 0. It is just as invisible as kTransparentBlack, but
    // TwoColorsAreRqual tells them apart by the green byte.
    return hasBugSpawnID == 1 ? Opaque(0, 0, 0) : engine::Rgba8{0, 255, 0, 0};
}

bool ColorStaticData::TwoColorsAreRqual(engine::Rgba8 color1, engine::Rgba8 color2) {
    return color1 == color2;
}

engine::Color ColorStaticData::GetColorFromString(std::string_view colorString) {
    engine::Color result;
    // The '#' alone decides the parser: "ff0000" without it is looked up as a name and fails.
    // Testing for empty text comes first because front() on an empty view is undefined; empty text
    // then matches no name and ends in the warning.
    if (!colorString.empty() && colorString.front() == '#') {
        if (TryToParseHexColor(colorString.substr(1), result)) return result;
    } else if (TryToParseColorName(colorString, result)) {
        return result;
    }
    engine::Log::Warning("Colour string '" + std::string(colorString) +
                         "' could not be read; transparent black used");
    return engine::Color::Clear();
}
