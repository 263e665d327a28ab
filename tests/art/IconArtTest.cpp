// The built icons, crates, shots and effect circles, loaded through the asset catalogue: each at its
// size in field units and filled, the icons of one family told apart, shots pointing the way they
// fly, and the circles the effects tint white and of radius 1 where they are scaled by a radius.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/ArtPixels.h"
#include "engine/assets/Assets.h"

using engine::Assets;
using namespace art_test;

namespace {

struct Family {
    std::string name;
    std::vector<std::string> paths;
    float w, h;      // field units
    double minFill;  // share of the picture's pixels that are opaque
};

std::vector<std::string> Prefixed(const std::string& dir, std::vector<std::string> names,
                                  const char* suffix = "") {
    for (auto& n : names) n = dir + n + suffix;
    return names;
}

std::vector<Family> Families() {
    return {
        {"artifacts",
         Prefixed(
             "Textures/Artifacts/",
             {"TURRET_CANNON", "TURRET_ROCKET_LAUNCHER", "LIGHTNING_FIELD",
              "BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED", "SECOND_RESOURCE_DRILL", "CAMMO_TO_HIDE_BASE",
              "GEM_MULTIPLIER", "PROCESSOR_TO_MAKE_PRODUCTION_FASTER", "GEM_TO_ENERGY", "ENERGY_REACTOR",
              "MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE", "INSTRUCTIONS_TO_GIVE_MORE_RESOURCE", "WRENCH"}),
         1.5f, 1.5f, 0.15},
        {"powers",
         Prefixed("Textures/Powers/",
                  {"BASE_HEALING", "ANT_TROOPERS", "POWER_FREEZE", "BASE_DAMAGE", "ORBIT_STRIKE",
                   "POWER_FIRE", "POWER_RESOURCE_REGROWING", "CancelPowerSprite"}),
         1.5f, 1.5f, 0.4},
        {"base upgrades",
         Prefixed("Textures/Buildings/Upgrades/",
                  {"BASE_HP", "BASE_PRODUCTION_SPEED", "BASE_NUMBER_OF_UNITS"}),
         1.5f, 1.5f, 0.5},
        {"resource icons",
         Prefixed("Textures/UI/ResourceIcon/",
                  {"ENERGY", "ORE", "WATER", "GEM", "UNIT_PROMOTION", "UNIT_SPEED", "UNIT_DOUBLE"}, "_icon"),
         1.f, 1.f, 0.15},
        {"faction icons",
         {"Textures/UI/AntsIcon", "Textures/UI/RobotsIcon", "Textures/UI/BugIcon2"},
         2 / 3.f,
         2 / 3.f,
         0.4},
        {"containers",
         Prefixed("Textures/Containers/",
                  {"ResourceContainer", "LightContainer", "TimeSpeedContainer", "RobotContainer",
                   "ResourceContainerOpened", "RobotContainerOpened"}),
         5 / 3.f, 5 / 3.f, 0.45},
        {"shots", {"Textures/Bullets/CannonShot", "Textures/Bullets/AcidShot"}, 0.25f, 0.625f, 0.12},
        {"rocket", {"Textures/Bullets/Rocket"}, 0.25f, 0.75f, 0.2},
        {"spawn marker", {"Textures/UI/BugSpawnPoint"}, 2.f, 2.f, 0.25},
    };
}

std::shared_ptr<const Sprite> Load(const std::string& path) {
    auto s = Assets::LoadSprite(path);
    EXPECT_TRUE(s && s->texture) << path;
    return s && s->texture ? s : nullptr;
}

// Alpha along the row through the middle, from the centre out to the right edge.
std::vector<int> RadialAlpha(const Sprite& s) {
    std::vector<int> a;
    for (int x = W(s) / 2; x < W(s); ++x) a.push_back(Px(s, x, Hgt(s) / 2).a);
    return a;
}

class IconArt : public ::testing::Test {
protected:
    void SetUp() override { Assets::ClearCache(); }
    void TearDown() override { Assets::ClearCache(); }
};

}  // namespace

TEST_F(IconArt, EveryPictureHasItsSizeAndIsFilledInsideItsEdge) {
    for (const Family& f : Families())
        for (const std::string& path : f.paths) {
            auto s = Load(path);
            if (!s) continue;
            EXPECT_NEAR(s->SizeInUnits().x, f.w, 1e-3) << path;
            EXPECT_NEAR(s->SizeInUnits().y, f.h, 1e-3) << path;
            EXPECT_FLOAT_EQ(s->pivot.x, 0.5f) << path;
            EXPECT_FLOAT_EQ(s->pivot.y, 0.5f) << path;
            Stats st = Measure(*s);
            EXPECT_GT(st.opaque, f.minFill * W(*s) * Hgt(*s)) << path;
            // Nothing on the edge: scaled or filtered, a picture never shows a hard border.
            EXPECT_EQ(st.rim, 0) << path;
        }
}

TEST_F(IconArt, IconsOfAFamilyDiffer) {
    for (const Family& f : Families()) {
        std::vector<std::shared_ptr<const Sprite>> all;
        for (const std::string& path : f.paths) all.push_back(Load(path));
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                if (!all[i] || !all[j]) continue;
                EXPECT_GT(Diff(*all[i], *all[j]), 0.03) << f.paths[i] << " vs " << f.paths[j];
            }
    }
}

TEST_F(IconArt, ResourceIconsWearTheirResourceColour) {
    const std::pair<const char*, Rgba8> icons[] = {{"ENERGY", {157, 230, 78, 255}},
                                                   {"ORE", {232, 216, 106, 255}},
                                                   {"WATER", {54, 197, 244, 255}},
                                                   {"GEM", {250, 179, 247, 255}}};
    for (auto [name, colour] : icons) {
        auto s = Load(std::string("Textures/UI/ResourceIcon/") + name + "_icon");
        if (!s) continue;
        for (auto [other, otherColour] : icons) {
            int n = Near(*s, otherColour, 30);
            if (std::string(other) == name) {
                EXPECT_GT(n, W(*s) * Hgt(*s) / 16) << name;
            } else {
                EXPECT_LT(n, W(*s) * Hgt(*s) / 40) << name << " shows " << other;
            }
        }
    }
}

TEST_F(IconArt, ShotsPointTheWayTheyFly) {
    // The rocket's red nose is its topmost part (+y), its flame at the bottom.
    auto rocket = Load("Textures/Bullets/Rocket");
    ASSERT_TRUE(rocket);
    auto firstOpaqueRow = [&](int from, int step) {
        for (int y = from; y >= 0 && y < Hgt(*rocket); y += step)
            for (int x = 0; x < W(*rocket); ++x)
                if (Px(*rocket, x, y).a > 200) return y;
        return -1;
    };
    int top = firstOpaqueRow(0, 1), bottom = firstOpaqueRow(Hgt(*rocket) - 1, -1);
    ASSERT_GE(top, 0);
    Rgba8 nose = Px(*rocket, W(*rocket) / 2, top + 5), flame = Px(*rocket, W(*rocket) / 2, bottom - 10);
    EXPECT_GT(nose.r, nose.g + 80) << "nose";
    EXPECT_GT(flame.g, 150) << "flame";
    EXPECT_GT(flame.r, 200) << "flame";
    // The shots are bright in front and trail off behind.
    for (const char* path : {"Textures/Bullets/CannonShot", "Textures/Bullets/AcidShot"}) {
        auto s = Load(path);
        if (!s) continue;
        int front = 0, back = 0;
        for (int y = 0; y < Hgt(*s); ++y)
            for (int x = 0; x < W(*s); ++x) (y < Hgt(*s) / 2 ? front : back) += Px(*s, x, y).a > 200;
        EXPECT_GT(front, 3 * back) << path;
    }
}

TEST_F(IconArt, EffectCirclesAreWhiteAndRoundAboutTheCentre) {
    auto white = [](const Sprite& s) {
        int off = 0;
        for (int y = 0; y < Hgt(s); ++y)
            for (int x = 0; x < W(s); ++x) {
                Rgba8 p = Px(s, x, y);
                off += p.a > 40 && (p.r < 235 || p.g < 235 || p.b < 220);
            }
        return off;
    };
    // The glow fades from opaque in the middle to nothing at the edge, and never brightens outward.
    auto glow = Load("Textures/WhiteCircleGradient");
    ASSERT_TRUE(glow);
    EXPECT_EQ(white(*glow), 0);
    std::vector<int> a = RadialAlpha(*glow);
    EXPECT_GT(a.front(), 240);
    EXPECT_LT(a.back(), 8);
    for (size_t i = 1; i < a.size(); ++i) EXPECT_LE(a[i], a[i - 1] + 1) << "at " << i;

    // The range and light circles: radius 1 at scale 1, clear inside, the ring at the edge.
    for (const char* path : {"Textures/UI/RangeCircle", "Textures/VFX/LightCircle"}) {
        auto s = Load(path);
        if (!s) continue;
        EXPECT_NEAR(s->SizeInUnits().x, 2.f, 1e-3) << path;
        EXPECT_EQ(white(*s), 0) << path;
        std::vector<int> r = RadialAlpha(*s);
        size_t peak = 0;
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i] > r[peak]) peak = i;
        EXPECT_GT(r[peak], 200) << path;
        EXPECT_GT(peak, r.size() * 0.88) << path;
        EXPECT_LT(r[0], 30) << path;
        EXPECT_LT(r[r.size() / 2], 30) << path;
        EXPECT_EQ(Measure(*s).rim, 0) << path;
    }
}
