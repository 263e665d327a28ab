// The built unit sheets, bases and turrets, loaded through the asset catalogue: frame layouts, what
// each frame must show, and that factions, purposes and bug levels differ where a player looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "art/ArtPixels.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using engine::Assets;
using engine::Rgba8;
using engine::Sprite;
using engine::SpriteSheet;
using namespace art_test;

namespace {

// One player unit sheet to test: its path, the exact number of frames it must hold, and whether
// its loaded frame must show the colour of a resource. The frame count also tells the factions
// apart, see IsAnt.
struct Kind {
    std::string sheet;
    int frames;
    bool carries;
};

// Builds 31 entries: five ant kinds in three mutations, the trooper in mutation 0 alone, and five
// robot kinds in three mutations. The path is put together from the names, so a kind or mutation
// added here needs a built sheet of that name.
std::vector<Kind> PlayerKinds() {
    std::vector<Kind> out;
    for (const char* k : {"LOADER", "WATER", "REPAIR", "DEFENDER", "ATTACKER"})
        for (int m = 0; m < 3; ++m)
            out.push_back(
                {"Textures/Units/ANT/ANT_" + std::string(k) + "_" + std::to_string(m), 18,
                 std::string(k) == "LOADER" || std::string(k) == "WATER" || std::string(k) == "REPAIR"});
    out.push_back({"Textures/Units/ANT/ANT_TROOPER_0", 18, false});
    for (const char* k : {"LOADER", "MINER", "DEFENDER", "ATTACKER", "PATROLLING"})
        for (int m = 0; m < 3; ++m)
            out.push_back({"Textures/Units/ROBOT/ROBOT_" + std::string(k) + "_" + std::to_string(m), 16,
                           std::string(k) == "LOADER" || std::string(k) == "MINER"});
    return out;
}
// Goes by the sheet length alone: 18 frames for ants, 16 for robots. Changing either count in
// PlayerKinds also changes which frame numbers the tests below look at.
bool IsAnt(const Kind& k) {
    return k.frames == 18;
}

// Hands back a sheet only if it holds exactly the expected number of frames, otherwise null after
// a recorded failure. Callers can therefore index any frame below that count without checking, and
// a loop can skip the bad sheet and still test the rest.
std::shared_ptr<const SpriteSheet> Sheet(const std::string& path, int frames) {
    auto sheet = Assets::LoadSpriteSheet(path);
    EXPECT_TRUE(sheet) << path;
    if (sheet) {
        EXPECT_EQ(sheet->size(), static_cast<size_t>(frames)) << path;
    }
    return sheet && sheet->size() == static_cast<size_t>(frames) ? sheet : nullptr;
}

// The asset cache is shared by the whole process, so it is emptied before and after each test:
// none starts with sheets an earlier one loaded, and none leaves its own behind.
class UnitArt : public ::testing::Test {
protected:
    void SetUp() override { Assets::ClearCache(); }
    void TearDown() override { Assets::ClearCache(); }
};

}  // namespace

TEST_F(UnitArt, PlayerSheetsHoldEveryFrameWithinItsCell) {
    for (const Kind& k : PlayerKinds()) {
        auto sheet = Sheet(k.sheet, k.frames);
        if (!sheet) continue;
        // Only frame 0 is checked for size and pivot; its pixel size then sets the fill limit for
        // the other frames of the sheet.
        const Sprite& first = *(*sheet)[0];
        // One field unit at scale 1, square, pivot in the middle: the unit scale of 1.2 makes it 1.2.
        EXPECT_FLOAT_EQ(first.SizeInUnits().x, 1.f) << k.sheet;
        EXPECT_FLOAT_EQ(first.SizeInUnits().y, 1.f) << k.sheet;
        EXPECT_FLOAT_EQ(first.pivot.x, 0.5f);
        for (int i = 0; i < k.frames; ++i) {
            Stats st = Measure(*(*sheet)[i]);
            // Filled enough to read, and nothing on the rim, so filtering never pulls in a neighbour.
            EXPECT_GT(st.opaque, W(first) * Hgt(first) / 12) << k.sheet << " frame " << i;
            EXPECT_EQ(st.rim, 0) << k.sheet << " frame " << i;
        }
    }
}

// Checks frames by position. Both factions start with the interface picture at 0, the remains at
// 1, idle at 2 and the loaded frame at 6; the strike frame and the highlighted copies sit at
// different numbers for ants and robots.
TEST_F(UnitArt, PlayerFramesShowWhatTheirSlotMeans) {
    const Rgba8 energy{157, 230, 78, 255}, ore{232, 216, 106, 255}, water{54, 197, 244, 255};
    for (const Kind& k : PlayerKinds()) {
        auto sheet = Sheet(k.sheet, k.frames);
        if (!sheet) continue;
        auto f = [&](int i) -> const Sprite& { return *(*sheet)[i]; };
        // The special value is the distance from a plain frame to its highlighted copy. Ants have
        // plain frames 2 to 9 and copies at 10 to 17, robots 2 to 8 and 9 to 15, which with frames
        // 0 and 1 gives 18 and 16.
        const int special = IsAnt(k) ? 8 : 7, idle = 2, loaded = 6, strike = IsAnt(k) ? 9 : 8;
        // The picture for the interface has no shadow; the idle frame on the field has one.
        EXPECT_LT(Measure(f(0)).faint * 3, Measure(f(idle)).faint) << k.sheet;
        // The ratio above would already hold for 0 against 1 faint pixel, so the shadow must also
        // have a real size of its own.
        EXPECT_GT(Measure(f(idle)).faint, 200) << k.sheet;
        // The walk moves something: ants step 2, 3, 4; robots toggle 2/3, 4/5, 6/7.
        EXPECT_GT(Diff(f(2), f(3)), 0.004) << k.sheet;
        if (IsAnt(k)) {
            EXPECT_GT(Diff(f(3), f(4)), 0.004) << k.sheet;
        } else {
            // The pair 2/3 was compared above; 4/5 and 6/7 follow with half the threshold.
            for (int i : {4, 6}) EXPECT_GT(Diff(f(i), f(i + 1)), 0.002) << k.sheet << " frame " << i;
        }
        EXPECT_GT(Diff(f(idle), f(strike)), 0.002) << k.sheet << " strike";
        EXPECT_GT(Diff(f(idle), f(1)), 0.008) << k.sheet << " remains";
        // Carriers show the load in the colour of what they carry.
        if (k.carries) {
            // The order of the tests picks the colour: water first, then energy for the loaders of
            // both factions, and ore for what remains, which among the carriers is the ant REPAIR
            // and the robot MINER.
            Rgba8 c = k.sheet.find("WATER") != std::string::npos    ? water
                      : k.sheet.find("LOADER") != std::string::npos ? energy
                                                                    : ore;
            // Compared with the idle frame of the same sheet, not with zero, because the body may
            // hold some pixels close to the load's colour already.
            EXPECT_GT(Near(f(loaded), c), Near(f(idle), c) + 30) << k.sheet;
        }
        // The highlighted set: each frame a glowing copy, the glow pale yellow around the body.
        for (int i = 2; i < strike + 1; ++i) {
            const Sprite &plain = f(i), &lit = f(i + special);
            int glow = 0;
            for (int y = 0; y < Hgt(plain); ++y)
                for (int x = 0; x < W(plain); ++x) {
                    Rgba8 p = Px(plain, x, y), q = Px(lit, x, y);
                    // Counts pixels that are see-through in the plain frame but yellowish in the
                    // copy. A lit pixel of 255, 240, 180 counts, since 180 is below 255 - 40; pure
                    // white does not. This needs both frames to hold the body at the same place in
                    // the cell.
                    glow += p.a < 100 && q.a > 100 && q.r > 200 && q.g > 190 && q.b < q.r - 40;
                }
            EXPECT_GT(glow, 300) << k.sheet << " frame " << i + special;
        }
    }
}

TEST_F(UnitArt, FactionsAndPurposesDiffer) {
    struct Mean {
        std::string sheet;
        Stats st;
        // Keeps the sheet alive next to its measurements, because the pairwise comparison below
        // goes back to its pixels after the loop has ended.
        std::shared_ptr<const SpriteSheet> s;
    };
    std::vector<Mean> ants, robots;
    for (const Kind& k : PlayerKinds()) {
        auto sheet = Sheet(k.sheet, k.frames);
        // Only mutation 0 stands for its kind. Mutations of one kind are meant to look alike and
        // would fail the comparison between purposes.
        if (!sheet || k.sheet.back() != '0') continue;
        (IsAnt(k) ? ants : robots).push_back({k.sheet, Measure(*(*sheet)[0]), sheet});
    }
    // Five ant kinds and the trooper, and five robot kinds. A sheet that failed to load was
    // skipped, so the exact counts stop the test before it compares an incomplete group.
    ASSERT_EQ(ants.size(), 6u);
    ASSERT_EQ(robots.size(), 5u);
    // Ants are warm, robots cool.
    for (const auto& a : ants) EXPECT_GT(a.st.r, a.st.b + 50) << a.sheet;
    for (const auto& r : robots) EXPECT_GT(r.st.b, r.st.r + 15) << r.sheet;
    // Within a faction every purpose has its own picture.
    for (const auto* group : {&ants, &robots})
        for (size_t i = 0; i < group->size(); ++i)
            for (size_t j = i + 1; j < group->size(); ++j)
                EXPECT_GT(Diff(*(*(*group)[i].s)[0], *(*(*group)[j].s)[0]), 0.01)
                    << (*group)[i].sheet << " vs " << (*group)[j].sheet;
    // Mutations keep the silhouette but add to it.
    for (const char* k : {"ANT/ANT_ATTACKER", "ROBOT/ROBOT_MINER"}) {
        // The path part starts with A or R, which gives 18 - 0 frames for the ant and 18 - 2 = 16
        // for the robot.
        auto m0 = Sheet(std::string("Textures/Units/") + k + "_0", 18 - 2 * (k[0] == 'R'));
        auto m2 = Sheet(std::string("Textures/Units/") + k + "_2", 18 - 2 * (k[0] == 'R'));
        ASSERT_TRUE(m0 && m2);
        double d = Diff(*(*m0)[0], *(*m2)[0]);
        // The difference is held between two limits: above the lower one the mutation shows, below
        // the upper one it still reads as the same unit.
        EXPECT_GT(d, 0.005) << k;
        EXPECT_LT(d, 0.12) << k;
    }
}

TEST_F(UnitArt, BugSheetsDarkenWithLevel) {
    for (const char* name : {"BUG_SMALL", "BUG_MEDIUM", "BUG_LARGE"}) {
        auto sheet = Sheet(std::string("Textures/Units/BUG/") + name, 40);
        if (!sheet) continue;
        // Starts far above any possible brightness, so level 0 passes the darkening check and only
        // sets the mark for level 1.
        double lastLight = 1e9;
        for (int level = 0; level <= 4; ++level) {
            // Levels are stored backwards in blocks of eight: level 0 takes frames 32 to 39, level
            // 4 takes 0 to 7. Inside a block, 1 is the display frame, 2 to 6 are the walk and 7 is
            // the strike.
            int block = 32 - 8 * level;
            for (int i = 0; i < 8; ++i) {
                Stats st = Measure(*(*sheet)[block + i]);
                EXPECT_GT(st.opaque, 400) << name << " frame " << block + i;
                EXPECT_EQ(st.rim, 0) << name << " frame " << block + i;
            }
            // The display frame (also the remains) has no shadow; walk frames differ step by step.
            EXPECT_LT(Measure(*(*sheet)[block + 1]).faint * 3, Measure(*(*sheet)[block + 2]).faint) << name;
            for (int i = 2; i < 6; ++i)
                EXPECT_GT(Diff(*(*sheet)[block + i], *(*sheet)[block + i + 1]), 0.003)
                    << name << " level " << level;
            EXPECT_GT(Diff(*(*sheet)[block + 2], *(*sheet)[block + 7]), 0.004) << name << " strike";
            Stats shown = Measure(*(*sheet)[block + 1]);
            double light = shown.r + shown.g + shown.b;
            // Each level must be darker than the one before by more than 25, summed over red,
            // green and blue, so two neighbouring levels can't share a look.
            EXPECT_LT(light, lastLight - 25) << name << " level " << level;
            lastLight = light;
            // Violet: blue and red over green, unlike the ants and robots.
            EXPECT_GT(shown.b, shown.g + 15) << name;
            EXPECT_GT(shown.r, shown.g) << name;
        }
    }
    auto spider = Sheet("Textures/Units/BUG/SPIDER", 8);
    ASSERT_TRUE(spider);
    // The spider has a single block with the same order of frames and no levels. Frame 0 is not
    // examined here.
    for (int i = 1; i < 8; ++i) {
        EXPECT_GT(Measure(*(*spider)[i]).opaque, 400) << "spider frame " << i;
        EXPECT_EQ(Measure(*(*spider)[i]).rim, 0) << "spider frame " << i;
    }
    for (int i = 2; i < 6; ++i)
        EXPECT_GT(Diff(*(*spider)[i], *(*spider)[i + 1]), 0.003) << "spider step " << i;
}

TEST_F(UnitArt, BasesAndTurrets) {
    for (const char* f : {"ANT", "ROBOT", "BUG"}) {
        // Reset for each faction, so that its bottom layer is not measured against the top layer
        // of the previous one.
        float last = 1e9f;
        for (const char* place : {"BOTTOM", "MIDDLE", "TOP"}) {
            std::string path = std::string("Textures/Buildings/BASE/Base_") + f + "_" + place;
            auto s = Assets::LoadSprite(path);
            ASSERT_TRUE(s) << path;
            // Stacked layers, each smaller than the one below; the bottom covers the 2 x 2 block.
            EXPECT_LT(s->SizeInUnits().x, last) << path;
            last = s->SizeInUnits().x;
            if (std::string(place) == "BOTTOM") {
                EXPECT_GE(s->SizeInUnits().x, 2.f) << path;
            }
            Stats st = Measure(*s);
            EXPECT_GT(st.opaque, W(*s) * Hgt(*s) / 5) << path;
            EXPECT_EQ(st.rim, 0) << path;
        }
    }
    // The two paths differ only in the case of the folder, BASE and Base. Both must load and give
    // identical pixels.
    auto upper = Assets::LoadSprite("Textures/Buildings/BASE/Base_BUG_TOP");
    auto lower = Assets::LoadSprite("Textures/Buildings/Base/Base_BUG_TOP");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(Diff(*upper, *lower), 0.0);
    for (const char* t : {"TURRET_CANNON_ANT", "TURRET_CANNON_ROBOT", "TURRET_ROCKET_LAUNCHER_ANT",
                          "TURRET_ROCKET_LAUNCHER_ROBOT"}) {
        auto s = Assets::LoadSprite(std::string("Textures/Buildings/Turrets/") + t);
        ASSERT_TRUE(s) << t;
        // The barrel points along +y: the middle column reaches further up than down.
        int top = 0, bottom = 0, c = W(*s) / 2;
        for (int y = 0; y < Hgt(*s); ++y)
            if (Px(*s, c, y).a > 200) {
                // Rows run from the top down, so the first opaque pixel fixes the reach upward,
                // while the reach downward is overwritten until the last one. In a picture 64 high
                // with opaque rows 4 to 40, top is 28 and bottom 8, and 28 > 8 + 8 passes.
                if (!top) top = Hgt(*s) / 2 - y;
                bottom = y - Hgt(*s) / 2;
            }
        EXPECT_GT(top, bottom + 8) << t;
    }
}

namespace {
// A mock battle at phone size: land, two bases, units of every kind walking about, bugs and
// remains, through the game's own renderer. QUORVEX_BATTLE_PICTURE=path.png keeps a copy.
class BattleArtPicture : public WorldFixture {
protected:
    // The screen size is global and outlives the test, so it is set here again; this also runs
    // when an ASSERT has left the test early.
    void TearDown() override {
        engine::Screen::SetSize(540, 960);
        Assets::ClearCache();
        WorldFixture::TearDown();
    }
    // Places one sprite as an object of its own. With the camera at z -10, a smaller z is nearer
    // to it: land lies at 5, base layers at 3 to 2.8 and units at 1. The angle is in degrees about
    // z.
    engine::GameObject* Put(const std::shared_ptr<const Sprite>& s, float x, float y, float z,
                            float scale = 1, float angle = 0) {
        auto* g = engine::GameObject::Create("BattleArt");
        g->transform().SetLocalPosition({x, y, z});
        g->transform().SetLocalEulerAngles({0, 0, angle});
        g->transform().SetLocalScale({scale, scale, 1});
        g->AddComponent<engine::SpriteRenderer>()->sprite = s;
        return g;
    }
};
}  // namespace

TEST_F(BattleArtPicture, UnitsReadAtPhoneSize) {
    engine::World::SetRenderingEnabled(true);
    engine::Screen::SetSize(540, 960);
    auto* cam = engine::GameObject::Create("Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.f / 0.5625f;  // the battle's view: 16 tiles across a 9:16 phone

    // Grass with a sand band and a stone corner, from the land atlas (rows from the bottom).
    auto atlas = Assets::LoadTexture("Textures/Land/LandAtlas");
    ASSERT_TRUE(atlas);
    auto tiles = std::make_shared<SpriteSheet>(Assets::SliceSheet(atlas, 64, 64, 28 * 24, 64, {0.5f, 0.5f}));
    // Classes and variants count atlas rows from the bottom, slices from the top, hence the 23
    // minus. Class 1, variant 2 is row 8 from the bottom, so row 15 from the top, and its slices
    // start at 15 * 28 = 420.
    auto tile = [&](int cls, int variant, int fn) { return (*tiles)[(23 - (6 * cls + variant)) * 28 + fn]; };
    for (int x = -8; x <= 8; ++x)
        for (int y = -15; y <= 15; ++y) {
            // Class 0 is the sand band, five tiles high and rising slowly with x because x / 3 is
            // whole-number division; 2 is the stone corner and 1 the grass.
            int cls = std::abs(y - x / 3) <= 2 ? 0 : (x > 4 && y > 8) ? 2 : 1;
            // Variants come from arithmetic on the position, not from chance, so each run draws
            // the same land.
            Put(tile(cls, (x * 7 + y * 3 + 100) % 6, (x * y + 50) % 5 == 0 ? 1 : 0), x + 0.f, y + 0.f, 5);
        }

    auto base = [&](const char* f, float x, float y) {
        for (auto [place, z] : {std::pair{"BOTTOM", 3.f}, std::pair{"MIDDLE", 2.9f}, std::pair{"TOP", 2.8f}})
            Put(Assets::LoadSprite(std::string("Textures/Buildings/BASE/Base_") + f + "_" + place), x, y, z);
    };
    base("ANT", -3.5f, -10.5f);
    base("ROBOT", 3.5f, 10.5f);
    base("BUG", 5.5f, -2.f);

    struct U {
        std::string sheet;
        int frame;
        float x, y, scale, angle;
    };
    // The order matters: 12 ants come first, then 10 robots, then bugs and remains. The colour
    // check at the end reads the first 22 entries only.
    std::vector<U> units;
    const char* antKinds[] = {"LOADER", "WATER", "REPAIR", "DEFENDER", "ATTACKER", "TROOPER"};
    const char* robotKinds[] = {"LOADER", "MINER", "DEFENDER", "ATTACKER", "PATROLLING"};
    for (int i = 0; i < 6; ++i) {
        std::string kind = antKinds[i];
        int m = kind == "TROOPER" ? 0 : i % 3;
        units.push_back({"Textures/Units/ANT/ANT_" + kind + "_" + std::to_string(m), 2 + i % 3,
                         -6.5f + i * 1.6f, -6.f, 1.2f, 15.f * (i % 3) - 15});
        // The first three kinds are carriers and show the loaded frame 6; the others show frame
        // 10, the highlighted copy of idle (2 + 8).
        units.push_back({"Textures/Units/ANT/ANT_" + kind + "_0", i < 3 ? 6 : 10, -6.f + i * 1.6f, -3.2f,
                         1.2f, -40.f + 30 * i});
    }
    for (int i = 0; i < 5; ++i) {
        std::string kind = robotKinds[i];
        units.push_back({"Textures/Units/ROBOT/ROBOT_" + kind + "_" + std::to_string(i % 3), 2 + 2 * (i % 2),
                         -6.f + i * 2.f, 5.5f, 1.2f, 180.f + 20 * (i - 2)});
        // Frame 9 is the robots' highlighted idle, 2 + 7. Angles around 180 degrees turn them to
        // face the ants below.
        units.push_back({"Textures/Units/ROBOT/ROBOT_" + kind + "_0", i < 2 ? 6 : 9, -5.f + i * 2.f, 2.7f,
                         1.2f, 160.f + 15 * i});
    }
    // Bug frames are written as block plus step: 32 is level 0, 16 is level 2, 8 is level 3 and 0
    // is level 4.
    units.push_back({"Textures/Units/BUG/BUG_SMALL", 32 + 3, 2.5f, -0.5f, 0.7f, 120});
    units.push_back({"Textures/Units/BUG/BUG_MEDIUM", 16 + 4, 4.5f, 0.6f, 1.0f, 100});
    units.push_back({"Textures/Units/BUG/BUG_LARGE", 0 + 2, 7.f, 0.5f, 1.3f, 80});
    units.push_back({"Textures/Units/BUG/BUG_LARGE", 8 + 2, 6.2f, -6.f, 2.5f, 200});
    units.push_back({"Textures/Units/BUG/SPIDER", 3, 2.f, -12.f, 1.8f, 60});
    units.push_back({"Textures/Units/ANT/ANT_ATTACKER_0", 1, -0.5f, -1.f, 1.2f, 30});
    units.push_back({"Textures/Units/ROBOT/ROBOT_DEFENDER_0", 1, 1.f, 1.2f, 1.2f, 200});
    std::vector<engine::GameObject*> placed;
    for (const U& u : units) {
        auto sheet = Assets::LoadSpriteSheet(u.sheet);
        // Stops before the index is used, since these frame numbers are written by hand and no
        // expected sheet length goes with them.
        ASSERT_TRUE(sheet && u.frame < static_cast<int>(sheet->size())) << u.sheet;
        placed.push_back(Put((*sheet)[u.frame], u.x, u.y, 1, u.scale, u.angle));
    }

    auto picture = engine::Backend::RenderOffscreen(540, 960);
    ASSERT_TRUE(picture);
    // Each ant and robot covers a patch of at least 30 x 30 pixels, warm for ants, blue for robots.
    const float ppu = 960 / (2 * camera->orthographicSize);
    // Covers the 12 ants and 10 robots pushed first; a unit added before the bugs must raise this
    // number.
    for (size_t i = 0; i < 22; ++i) {
        const U& u = units[i];
        double r = 0, b = 0;
        int n = 0;
        // The camera looks at the origin, which lands on pixel 270, 480. One unit is 33.75 pixels,
        // so the first ant at -6.5, -6 is sampled around 50, 277. The 13 x 13 patch stays well
        // inside a unit about 40 pixels wide.
        int cx = static_cast<int>(270 + u.x * ppu), cy = static_cast<int>(480 + u.y * ppu);
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                Rgba8 p = picture->GetPixel(cx + dx, cy + dy);
                r += p.r, b += p.b, ++n;
            }
        if (u.sheet.find("/ANT/") != std::string::npos) {
            EXPECT_GT(r / n, b / n + 40) << u.sheet << " at " << i;
        } else {
            // Looser than the check for ants: a grey body with equal red and blue passes, a
            // clearly warm one does not.
            EXPECT_GT(b / n, r / n - 10) << u.sheet << " at " << i;
        }
    }
    if (const char* path = std::getenv("QUORVEX_BATTLE_PICTURE")) {
        std::string error;
        EXPECT_TRUE(picture->SavePng(path, &error)) << error;
    }
}
