/*
 * Pins the colours of ColorStaticData: parsed HTML strings, palettes by faction and resource,
 * shades derived from them, and level map colours chosen by integer id. Float colours pass through
 * ToBytes, so the tables can hold whole channel values and compare exactly; derived shades are
 * compared as floats with a tolerance instead. Several tables end in ids outside the named ones,
 * which fixes the fallback colour as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Data/ColorStaticData.h"
#include "engine/core/Log.h"

namespace {

// Channels are plain ints, so a value outside 0 to 255 shows up as a mismatch instead of wrapping:
// 1.2 would become 306, not 50.
struct Bytes {
    int r, g, b, a;
    bool operator==(const Bytes&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Bytes.
// Without it a failed comparison would print the raw memory of the struct.
void PrintTo(const Bytes& v, std::ostream* os) {
    *os << "(" << v.r << ", " << v.g << ", " << v.b << ", " << v.a << ")";
}

// Rounds to the nearest integer because a channel such as 206 / 255 may come back as slightly less
// than 206 when multiplied by 255, and a bare cast would cut that to 205.
Bytes ToBytes(engine::Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

class ColorStaticDataTest : public ::testing::Test {
protected:
    // Log::Capture still records with the echo off; the warning test below counts on that.
    void SetUp() override { engine::Log::SetEcho(false); }
};

TEST_F(ColorStaticDataTest, ParsesHtmlColourStrings) {
    // Short forms double each digit: #f80 reads as ff 88 00, giving 255, 136, 0, and the fourth
    // digit of #f808 gives alpha 0x88 = 136. Without alpha digits the colour is opaque. Upper and
    // lower case may be mixed in both digits and names.
    const std::pair<const char*, Bytes> cases[] = {
        {"#ce9248", {206, 146, 72, 255}}, {"#FA9F2E", {250, 159, 46, 255}}, {"#2e9bFA", {46, 155, 250, 255}},
        {"#11223344", {17, 34, 51, 68}},  {"#f80", {255, 136, 0, 255}},     {"#f808", {255, 136, 0, 136}},
        {"red", {255, 0, 0, 255}},        {"Grey", {128, 128, 128, 255}},
    };
    engine::Log::Capture log;
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ToBytes(ColorStaticData::GetColorFromString(text)), expected) << text;
    // A readable string must log nothing, so one capture can span all the cases.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(ColorStaticData::GetColorFromString("#000000"), engine::Color::Black());
}

TEST_F(ColorStaticDataTest, UnreadableStringIsTransparentBlackWithAWarning) {
    // Among the rejected forms are a missing hash, 5 or 7 digits, digits that are not hexadecimal,
    // an unknown name and a leading space, which is not trimmed.
    for (const char* text : {"", "#", "ce9248", "#12345", "#gg0000", "#ce92480", "bogus", " #ce9248"}) {
        // A new capture for each string makes the count below mean one warning per string.
        engine::Log::Capture log;
        EXPECT_EQ(ColorStaticData::GetColorFromString(text), engine::Color::Clear()) << text;
        // Has to be an ASSERT, since the next check indexes the first line.
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(log.Lines()[0].rfind("WARNING! ", 0), 0u);
    }
}

TEST_F(ColorStaticDataTest, FactionColours) {
    struct Row {
        Faction faction;
        Bytes damage, background, text, button;
    };
    // The grey that all four getters return for a faction outside the enumeration, tried below
    // with 3 and -1.
    const Bytes other{207, 207, 207, 255};
    const Row rows[] = {
        {Faction::ANT, {206, 146, 72, 255}, {125, 114, 106, 255}, {250, 159, 46, 255}, {195, 174, 139, 255}},
        {Faction::ROBOT,
         {113, 141, 226, 255},
         {106, 114, 125, 255},
         {46, 155, 250, 255},
         {139, 168, 195, 255}},
        {Faction::BUG,
         {204, 210, 191, 255},
         {127, 127, 127, 255},
         {239, 243, 230, 255},
         {199, 206, 183, 255}},
        {static_cast<Faction>(3), other, other, other, other},
        {static_cast<Faction>(-1), other, other, other, other},
    };
    for (const Row& r : rows) {
        // Names the row in a failure message, because the four checks inside the loop look alike
        // for every faction.
        SCOPED_TRACE(ToString(r.faction));
        EXPECT_EQ(ToBytes(ColorStaticData::GetBuildingDamageColor(r.faction)), r.damage);
        EXPECT_EQ(ToBytes(ColorStaticData::GetBuildingUIBackgroundColor(r.faction)), r.background);
        EXPECT_EQ(ToBytes(ColorStaticData::GetBuildingUITextColor(r.faction)), r.text);
        EXPECT_EQ(ToBytes(ColorStaticData::GetBuildingUIButtonColor(r.faction)), r.button);
    }
}

TEST_F(ColorStaticDataTest, DerivedColours) {
    // ANT background #7d726a, button #c3ae8b.
    const float bg[3] = {125 / 255.f, 114 / 255.f, 106 / 255.f};
    const float button[3] = {195 / 255.f, 174 / 255.f, 139 / 255.f};
    const engine::Color dark = ColorStaticData::GetDarkOurlineColor(Faction::ANT);
    const engine::Color light = ColorStaticData::GetLightOurlineColor(Faction::ANT);
    const engine::Color transparent = ColorStaticData::GetTransparentBackgroundColor(Faction::ANT);
    const engine::Color inactive = ColorStaticData::GetBuildingUIInactiveButtonColor(Faction::ANT);
    const float darkRgb[3] = {dark.r, dark.g, dark.b}, lightRgb[3] = {light.r, light.g, light.b};
    const float transparentRgb[3] = {transparent.r, transparent.g, transparent.b};
    const float inactiveRgb[3] = {inactive.r, inactive.g, inactive.b};
    // In channel values, red of the ant background is 125: dark gives 0.55 x 125 = 68.75, light
    // goes 0.7 of the way back from white, 255 - 0.7 x 130 = 164, and transparent gives 37.5. The
    // inactive button starts from the button colour, 0.7 x 195 = 136.5.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(darkRgb[i], 0.55f * bg[i], 1e-5f);
        EXPECT_NEAR(lightRgb[i], 1.f + (bg[i] - 1.f) * 0.7f, 1e-5f);
        EXPECT_NEAR(transparentRgb[i], 0.3f * bg[i], 1e-5f);
        EXPECT_NEAR(inactiveRgb[i], 0.7f * button[i], 1e-5f);
    }
    // Alpha is not scaled with the other channels, so it is checked apart from the loop; only the
    // transparent background goes below 1.
    EXPECT_FLOAT_EQ(dark.a, 1.f);
    EXPECT_FLOAT_EQ(light.a, 1.f);
    EXPECT_FLOAT_EQ(transparent.a, 0.9f);
    EXPECT_FLOAT_EQ(inactive.a, 1.f);
    // Robots get their own shade, not the ants'.
    EXPECT_NE(ColorStaticData::GetDarkOurlineColor(Faction::ROBOT), dark);
}

TEST_F(ColorStaticDataTest, BuyButtonAndResourceColours) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(ToBytes(ColorStaticData::GetActiveBuyButtonGreenColor()), (Bytes{106, 191, 82, 255}));
    EXPECT_EQ(ToBytes(ColorStaticData::GetInactiveBuyButtonGreyColor()), (Bytes{113, 113, 113, 255}));
    // Water's blue doubles as the fallback: NULL_ and UNIT_DOUBLE get it too.
    const Bytes water{54, 197, 244, 255};
    const std::pair<ResourceType, Bytes> cases[] = {
        {ResourceType::ENERGY, {157, 230, 78, 255}},
        {ResourceType::ORE, {232, 216, 106, 255}},
        {ResourceType::GEM, {250, 179, 247, 255}},
        {ResourceType::WATER, water},
        {ResourceType::NULL_, water},
        {ResourceType::UNIT_DOUBLE, water},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(ToBytes(ColorStaticData::GetResourceUIColor(type)), expected) << ToString(type);
}

// The editor's numbering, not the map format's: its land 0 is grass and its resource 2 is water.
TEST_F(ColorStaticDataTest, LevelMapColoursOfTheEditor) {
    // Rgba8 already holds whole channel values, so they are only widened to int, with no scaling
    // or rounding.
    auto bytes = [](engine::Rgba8 c) { return Bytes{c.r, c.g, c.b, c.a}; };
    const Bytes clear{0, 0, 0, 0}, grass{0x5a, 0xb5, 0x52, 255};
    // Land ids without a colour of their own, here 4 and -1, fall back to grass, whereas unknown
    // factions and resources below become fully transparent.
    const std::pair<int, Bytes> land[] = {{0, grass},
                                          {1, {0xf2, 0xd5, 0x5d, 255}},
                                          {2, {0x88, 0x87, 0x8e, 255}},
                                          {3, {255, 255, 255, 255}},
                                          {4, grass},
                                          {-1, grass}};
    for (const auto& [id, expected] : land)
        EXPECT_EQ(bytes(ColorStaticData::GetLevelMapColorFromLandType(id)), expected) << id;
    const std::pair<int, Bytes> faction[] = {
        {0, {255, 0, 0, 255}}, {1, {0, 0, 255, 255}}, {2, {0x91, 0x91, 0x91, 255}}, {3, clear}, {7, clear}};
    for (const auto& [id, expected] : faction)
        EXPECT_EQ(bytes(ColorStaticData::GetLevelMapColorFromFaction(id)), expected) << id;
    const std::pair<int, Bytes> resource[] = {{0, {0, 255, 0, 255}},
                                              {1, {0x20, 0x80, 0x20, 255}},
                                              {2, {0, 0, 255, 255}},
                                              {3, {255, 255, 0, 255}},
                                              {4, clear},
                                              {-1, clear}};
    for (const auto& [id, expected] : resource)
        EXPECT_EQ(bytes(ColorStaticData::GetLevelMapColorFromResource(id)), expected) << id;
    // Only 1 gives a visible colour. Both 0 and 2 give green with zero alpha, which is as
    // invisible as the clear value above but not equal to it.
    EXPECT_EQ(bytes(ColorStaticData::GetLevelMapColorFromBugSpawnData(1)), (Bytes{0, 0, 0, 255}));
    EXPECT_EQ(bytes(ColorStaticData::GetLevelMapColorFromBugSpawnData(0)), (Bytes{0, 255, 0, 0}));
    EXPECT_EQ(bytes(ColorStaticData::GetLevelMapColorFromBugSpawnData(2)), (Bytes{0, 255, 0, 0}));

    EXPECT_TRUE(ColorStaticData::TwoColorsAreRqual({1, 2, 3, 4}, {1, 2, 3, 4}));
    // Alpha takes part in the comparison: equal red, green and blue are not enough.
    EXPECT_FALSE(ColorStaticData::TwoColorsAreRqual({1, 2, 3, 4}, {1, 2, 3, 0}));
}

}  // namespace
