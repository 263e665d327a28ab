// docs/units.png: every unit kind's frames in sheet order on the four grounds, the mutations side by
// side, and the bases and turrets; docs/icons.png: the icons at button size and at 60 pixels, the
// crates, shots and circles on the ground. Each is one SVG that embeds the built pictures.
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "Pen.h"

namespace art {
namespace {

// Packs bytes into groups of six bits, most significant first, and pads with '=' to a multiple of
// four characters. "M" (77) gives 77 >> 2 = 19, "T"; the two bits left over give 16, "Q"; padding
// makes "TQ==". Empty input gives an empty string.
std::string Base64(const std::string& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int val = 0, bits = -6;
    // `bits` is the number of bits not yet written, less six, so a value of 0 or more means that a
    // whole character is ready. It starts at -6 because nothing is waiting.
    for (unsigned char c : in) {
        val = (val << 8) + c, bits += 8;
        while (bits >= 0) out.push_back(t[(val >> bits) & 0x3F]), bits -= 6;
    }
    // One or two input bytes past a multiple of three leave 2 or 4 bits waiting; they are moved to
    // the top of a last character, with zeros below. After a multiple of three, `bits` is back at
    // -6 and nothing is added.
    if (bits > -6) out.push_back(t[((val << 8) >> (bits + 8)) & 0x3F]);
    while (out.size() % 4) out.push_back('=');
    return out;
}

// What Draw needs to cut a frame out of a picture: the id of its image element, the picture's size
// in pixels, the side of one square frame and the number of frames. A `frame` equal to `w` with a
// `count` of 1 stands for a whole picture, which need not be square.
struct Sheet {
    std::string id;
    int w = 0, h = 0, frame = 0, count = 1;
};

// Gathers one SVG in two strings that the caller joins at the end. `defs` gets each picture once,
// when Get first meets its path, and `body` gets the shapes that refer to it. SVG paints in
// document order, so a ground or box has to be added before the picture that stands on it.
class Contact {
public:
    explicit Contact(std::string dir) : dir_(std::move(dir)) {}
    std::string defs, body;
    // Turns false at the first picture that can't be read and stays so. Drawing goes on, so the
    // caller still gets a sheet with a gap in it.
    bool ok = true;

    // Loads a picture and its .meta on first use and answers from the map after that, so drawing
    // the same path many times embeds its bytes once. The reference stays valid while further
    // pictures load, because inserting into a std::map doesn't move its elements.
    const Sheet& Get(const std::string& path) {
        auto it = sheets_.find(path);
        if (it != sheets_.end()) return it->second;
        Sheet s;
        // The map grows by one with each new picture, so its size before the insert gives a fresh
        // id: img0, img1 and so on.
        s.id = Fmt("img%zu", sheets_.size());
        std::ifstream png(dir_ + "/" + path + ".png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        // A file that can't be opened reads as an empty string and fails this test too. The width
        // sits at bytes 16 to 19 and the height at 20 to 23, so the test also keeps both reads
        // inside the string.
        if (bytes.size() > 24) {  // the PNG header holds the size
            // Big-endian: bytes 0, 0, 1, 128 make 256 + 128 = 384. The casts keep bytes above 127
            // from turning negative where char is signed.
            auto u32 = [&](size_t o) {
                return (unsigned char)bytes[o] << 24 | (unsigned char)bytes[o + 1] << 16 |
                       (unsigned char)bytes[o + 2] << 8 | (unsigned char)bytes[o + 3];
            };
            s.w = static_cast<int>(u32(16)), s.h = static_cast<int>(u32(20));
        } else {
            // The size stays 0 x 0, and the entry is stored like any other, so a missing picture
            // is looked for on disk once.
            ok = false;
        }
        std::ifstream meta(dir_ + "/" + path + ".meta");
        std::string key;
        // The default for a picture without a .meta or without a "grid" entry: one frame as wide
        // as the picture. It must be set before the loop, which may replace it.
        s.frame = s.w;
        while (meta >> key) {
            // "grid" carries two values: the first is the frame's side, the second is read into
            // `key` and dropped. An unknown key is taken to have one value, which is skipped; a
            // new key with more values needs its own branch, or the pairs after it fall out of
            // step.
            if (key == "grid")
                meta >> s.frame >> key;
            else if (key == "count")
                meta >> s.count;
            else
                meta >> key;
        }
        // The image is declared at its own pixel size, so the viewBox in Draw can count in picture
        // pixels.
        defs += Fmt("<image id=\"%s\" width=\"%d\" height=\"%d\" xlink:href=\"data:image/png;base64,",
                    s.id.c_str(), s.w, s.h) +
                Base64(bytes) + "\"/>\n";
        return sheets_[path] = s;
    }
    // Frame `i` of a sheet (or the whole picture) drawn in a `size` square at (x, y).
    void Draw(const std::string& path, int i, double x, double y, double size) {
        const Sheet& s = Get(path);
        // Both max calls guard the divisions when a picture failed to load and its sizes are 0.
        // Frames run left to right, then down: with a 512 px wide sheet of 128 px frames there are
        // 4 columns, and frame 5 starts at (128, 128).
        int cols = std::max(1, s.w / std::max(1, s.frame));
        int fx = i % cols * s.frame, fy = i / cols * s.frame;
        // A single picture shows its full height, so a tall one isn't cut to a square. A
        // one-column strip also has `frame` equal to `w`, but its `count` is above 1, so it is
        // still cut into squares.
        int fh = s.frame == s.w && s.count == 1 ? s.h : s.frame;
        // The nested svg clips to the viewBox, which hides the neighbouring frames. By SVG's
        // default scaling, a picture that isn't square is fitted inside the `size` square and
        // centred, not stretched.
        body +=
            Fmt("<svg x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" viewBox=\"%d %d %d %d\">"
                "<use xlink:href=\"#%s\"/></svg>\n",
                x, y, size, size, fx, fy, s.frame, fh, s.id.c_str());
    }
    // The same inside a group, for a filter or an opacity.
    void DrawWith(const std::string& groupAttrs, const std::string& path, int i, double x, double y,
                  double size) {
        body += "<g " + groupAttrs + ">\n";
        Draw(path, i, x, y, size);
        body += "</g>\n";
    }
    void Box(double x, double y, double w, double h, double r, const char* fill, const char* line = "none") {
        body +=
            Fmt("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" rx=\"%.1f\" fill=\"%s\" "
                "stroke=\"%s\" stroke-width=\"2\"/>\n",
                x, y, w, h, r, fill, line);
    }
    // `y` is the baseline, not the top of the letters. `t` goes into the SVG as it is, so it must
    // not hold "<" or "&"; the ">" in "GEM > ENERGY" is allowed in XML text.
    void Text(double x, double y, const std::string& t, int size = 15, const char* colour = "#e8efe0") {
        body += Fmt("<text x=\"%.1f\" y=\"%.1f\" font-family=\"DejaVu Sans\" font-size=\"%d\" fill=\"%s\">",
                    x, y, size, colour) +
                t + "</text>\n";
    }
    // `ground` indexes the four colours directly and must be 0 to 3.
    void Ground(double x, double y, double w, double h, int ground) {
        static const char* g[4] = {"#5aa84c", "#e6c86e", "#8a8990", "#edf2f7"};
        body += Fmt("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\"/>\n", x, y, w, h,
                    g[ground]);
    }

private:
    std::string dir_;
    std::map<std::string, Sheet> sheets_;
};

}  // namespace

// Lays the sheet out from top to bottom with `y` as a running cursor. The picture's height is
// known only once everything is placed, which is why the head is written last.
std::string UnitsContactSvg(const std::string& assetDir, bool& ok) {
    Contact c(assetDir);
    const double cell = 46, left = 170, top = 20;
    double y = top;
    int ground = 0;
    // Draws one kind's frames on one ground, then moves `y` below them and steps `ground`, so the
    // kinds take the four grounds in turn. The order of the calls therefore decides which ground a
    // kind gets.
    auto row = [&](const std::string& label, const std::string& path, int first, int count, int perRow) {
        c.Text(12, y + cell * 0.62, label, 14);
        for (int i = 0; i < count; ++i) {
            double x = left + (i % perRow) * cell, yy = y + (i / perRow) * cell;
            c.Ground(x, yy, cell, cell, ground);
            c.Draw(path, first + i, x + 1, yy + 1, cell - 2);
        }
        // Rounds up to whole lines: 40 frames at 20 to a line take 2 lines, 2 * 46 + 8 = 100 px.
        y += ((count + perRow - 1) / perRow) * cell + 8;
        ground = (ground + 1) % 4;
    };
    c.Text(12, y + 14, "Frames in sheet order (ants 18, robots 16, bugs 5 levels x 8 from level 4, spider 8)",
           15);
    y += 30;
    for (const char* k : {"LOADER", "WATER", "REPAIR", "DEFENDER", "ATTACKER", "TROOPER"})
        row(std::string("ANT_") + k, std::string("Textures/Units/ANT/ANT_") + k + "_0", 0, 18, 18);
    for (const char* k : {"LOADER", "MINER", "DEFENDER", "ATTACKER", "PATROLLING"})
        row(std::string("ROBOT_") + k, std::string("Textures/Units/ROBOT/ROBOT_") + k + "_0", 0, 16, 18);
    for (const char* k : {"BUG_SMALL", "BUG_MEDIUM", "BUG_LARGE"})
        row(k, std::string("Textures/Units/BUG/") + k, 0, 40, 20);
    row("SPIDER", "Textures/Units/BUG/SPIDER", 0, 8, 18);

    // Mutations 0, 1, 2 of every kind, bigger.
    y += 10;
    c.Text(12, y + 14, "Mutations 0, 1, 2 (idle frame)", 15);
    y += 26;
    const double big = 64;
    // Each kind takes 3 * 64 + 14 = 206 px and the list doesn't wrap. Five kinds end at 1028 px; a
    // sixth would end at 1234, past the sheet's width of 1110.
    auto mutations = [&](const char* faction, std::vector<const char*> kinds) {
        double x = 12;
        for (const char* k : kinds) {
            for (int m = 0; m < 3; ++m) {
                c.Ground(x + m * big, y, big, big, 0);
                c.Draw(Fmt("Textures/Units/%s/%s_%s_%d", faction, faction, k, m), 2, x + m * big, y, big);
            }
            c.Text(x, y + big + 14, std::string(k), 12);
            x += 3 * big + 14;
        }
        y += big + 28;
    };
    mutations("ANT", {"LOADER", "WATER", "REPAIR", "DEFENDER", "ATTACKER"});
    mutations("ROBOT", {"LOADER", "MINER", "DEFENDER", "ATTACKER", "PATROLLING"});

    // Bases (three layers stacked) and turret tops.
    y += 4;
    c.Text(12, y + 14, "Bases: bottom, middle, top and stacked; turret tops", 15);
    y += 26;
    const double baseSize = 120;
    double x = 12;
    for (const char* f : {"ANT", "ROBOT", "BUG"}) {
        for (int i = 0; i < 4; ++i) {
            c.Ground(x + i * baseSize, y, baseSize, baseSize, 0);
            for (int layer = 0; layer < 3; ++layer) {
                // Cells 0 to 2 show one layer each. Cell 3 skips nothing, so the layers are
                // painted bottom, middle, top over each other.
                if (i < 3 && layer != i) continue;
                static const char* place[3] = {"BOTTOM", "MIDDLE", "TOP"};
                std::string path = Fmt("Textures/Buildings/BASE/Base_%s_%s", f, place[layer]);
                const Sheet& s = c.Get(path);
                // Each layer at its own size in field units, 60 px to the unit here.
                double side = s.w / 96.0 * baseSize / 2.4;
                // Centred in the cell, so layers of different sizes stack on a common middle. A
                // 192 px wide layer is drawn 100 px wide with 10 px on either side.
                c.Draw(path, 0, x + i * baseSize + (baseSize - side) / 2, y + (baseSize - side) / 2, side);
            }
        }
        c.Text(x, y + baseSize + 15, f, 12);
        x += 4 * baseSize + 14;
        // Two factions fill a line, so the third starts a new one. The turrets then carry on from
        // `x` to the right of it, on the same line.
        if (std::string(f) == "ROBOT") x = 12, y += baseSize + 26;
    }
    for (const char* t : {"TURRET_CANNON_ANT", "TURRET_ROCKET_LAUNCHER_ANT", "TURRET_CANNON_ROBOT",
                          "TURRET_ROCKET_LAUNCHER_ROBOT"}) {
        std::string path = std::string("Textures/Buildings/Turrets/") + t;
        c.Ground(x, y, baseSize * 0.75, baseSize, 1);
        c.Draw(path, 0, x, y + baseSize * 0.125, baseSize * 0.75);
        x += baseSize * 0.75 + 8;
    }
    y += baseSize + 30;

    // The 20 frames of the longest line set the width: 170 + 20 * 46 + 20 = 1110.
    const double width = left + 20 * cell + 20;
    std::string head =
        Fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\">\n",
            width, y, width, y);
    head += Fmt("<rect width=\"%.0f\" height=\"%.0f\" fill=\"#243028\"/>\n", width, y);
    // Read after the last Draw, since any of them may clear it. The SVG is returned in either
    // case.
    ok = c.ok;
    return head + "<defs>\n" + c.defs + "</defs>\n" + c.body + "</svg>\n";
}

std::string IconsContactSvg(const std::string& assetDir, bool& ok) {
    Contact c(assetDir);
    // A step holds a button back of 96 + 6 px and a gap of 6. Families don't wrap, and the final
    // width has room for 13 steps, so a longer list needs a wider sheet.
    const double left = 16, step = 108, big = 96, small = 60;
    double y = 16;
    // A family on button backs at button size, labelled, then again at 60 pixels on a pale panel.
    auto family = [&](const std::string& title, const std::string& dir,
                      const std::vector<std::pair<std::string, std::string>>& items) {
        c.Text(left, y + 16, title, 16);
        y += 28;
        for (size_t i = 0; i < items.size(); ++i) {
            double x = left + i * step;
            c.Box(x, y, big + 6, big + 6, 14, "#3b4a3f", "#101612");
            c.Draw(dir + items[i].first, 0, x + 3, y + 3, big);
            c.Text(x + 2, y + big + 22, items[i].second, 11, "#c8d4c0");
        }
        y += big + 34;
        // The second pass reuses the pictures already loaded, so it adds references to the body
        // but no image data.
        for (size_t i = 0; i < items.size(); ++i) {
            double x = left + i * step;
            c.Box(x, y, small + 8, small + 8, 10, "#d8dccf");
            c.Draw(dir + items[i].first, 0, x + 4, y + 4, small);
        }
        y += small + 24;
    };
    family("Artifacts (Textures/Artifacts/): at button size and at 60 px", "Textures/Artifacts/",
           {{"TURRET_CANNON", "CANNON"},
            {"TURRET_ROCKET_LAUNCHER", "ROCKETS"},
            {"LIGHTNING_FIELD", "LIGHTNING"},
            {"BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED", "BOMB"},
            {"SECOND_RESOURCE_DRILL", "DRILL"},
            {"CAMMO_TO_HIDE_BASE", "CAMMO"},
            {"GEM_MULTIPLIER", "GEM x2"},
            {"PROCESSOR_TO_MAKE_PRODUCTION_FASTER", "PROCESSOR"},
            {"GEM_TO_ENERGY", "GEM > ENERGY"},
            {"ENERGY_REACTOR", "REACTOR"},
            {"MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE", "MEGAPHONE"},
            {"INSTRUCTIONS_TO_GIVE_MORE_RESOURCE", "MANUAL"},
            {"WRENCH", "WRENCH"}});
    family("Powers (Textures/Powers/)", "Textures/Powers/",
           {{"BASE_HEALING", "HEALING"},
            {"ANT_TROOPERS", "TROOPERS"},
            {"POWER_FREEZE", "FREEZE"},
            {"BASE_DAMAGE", "BASE DAMAGE"},
            {"ORBIT_STRIKE", "ORBIT STRIKE"},
            {"POWER_FIRE", "FIRE"},
            {"POWER_RESOURCE_REGROWING", "REGROWING"},
            {"CancelPowerSprite", "CANCEL"}});
    family("Base upgrades (Textures/Buildings/Upgrades/), faction icons and resource icons (Textures/UI/)",
           "Textures/",
           {{"Buildings/Upgrades/BASE_HP", "HP"},
            {"Buildings/Upgrades/BASE_PRODUCTION_SPEED", "PRODUCTION"},
            {"Buildings/Upgrades/BASE_NUMBER_OF_UNITS", "UNITS"},
            {"UI/AntsIcon", "AntsIcon"},
            {"UI/RobotsIcon", "RobotsIcon"},
            {"UI/BugIcon2", "BugIcon2"},
            {"UI/ResourceIcon/ENERGY_icon", "ENERGY"},
            {"UI/ResourceIcon/ORE_icon", "ORE"},
            {"UI/ResourceIcon/WATER_icon", "WATER"},
            {"UI/ResourceIcon/GEM_icon", "GEM"},
            {"UI/ResourceIcon/UNIT_PROMOTION_icon", "PROMOTION"},
            {"UI/ResourceIcon/UNIT_SPEED_icon", "SPEED"},
            {"UI/ResourceIcon/UNIT_DOUBLE_icon", "DOUBLE"}});
    // Resource icons beside a number, as the price labels show them.
    for (int i = 0; i < 4; ++i) {
        static const char* r[4] = {"ENERGY", "ORE", "WATER", "GEM"};
        double x = left + i * 120;
        c.Box(x, y, 110, 40, 8, "#e8e2cc");
        c.Draw(std::string("Textures/UI/ResourceIcon/") + r[i] + "_icon", 0, x + 6, y + 6, 28);
        c.Text(x + 40, y + 28, std::to_string(25 * (i + 1)), 20, "#2a2418");
    }
    y += 60;

    // The field at 64 px to the unit (a 1080-wide phone shows about 67).
    const double ppu = 64;
    c.Text(left, y + 16, "Containers, closed and opened, at field size and twice that", 16);
    y += 28;
    const char* crates[6] = {"ResourceContainer", "LightContainer",          "TimeSpeedContainer",
                             "RobotContainer",    "ResourceContainerOpened", "RobotContainerOpened"};
    // One crate's width sets the size and spacing of all six. At 96 px wide it is one unit, 64 px
    // here.
    const double side = c.Get("Textures/Containers/ResourceContainer").w / 96.0 * ppu;
    for (int i = 0; i < 6; ++i) {
        std::string path = std::string("Textures/Containers/") + crates[i];
        // Four to a line, which puts the two opened crates on the second. A ground is three sides
        // wide, for the crate at field size and again at twice that, with 4 px at each end.
        double x = left + (i % 4) * (side * 3 + 24), yy = y + (i / 4) * (side * 2 + 12);
        c.Ground(x, yy, side * 3 + 8, side * 2, i % 2 ? 1 : 0);
        c.Draw(path, 0, x + 4, yy + side / 2, side);
        c.Draw(path, 0, x + side + 4, yy, side * 2);
    }
    y += 2 * (side * 2 + 12) + 10;

    c.Text(left, y + 16,
           "Cannon shot, acid shot, rocket (flying up), at 4x and field size; spawn marker; circles", 16);
    y += 28;
    double x = left;
    const double tall = 200;
    c.Ground(x, y, 330, tall, 1);
    for (const char* k : {"CannonShot", "AcidShot", "Rocket"}) {
        std::string path = std::string("Textures/Bullets/") + k;
        const Sheet& s = c.Get(path);
        // Drawn in squares as tall as the picture, so the narrow shot sits in the middle.
        double h4 = s.h / 128.0 * ppu * 4, w4 = s.w / 128.0 * ppu * 4, h1 = s.h / 128.0 * ppu;
        // Draw centres the picture in a square, so the square is shifted left by half the spare
        // width. A 32 x 64 picture gives w4 = 64 and h4 = 128: the square starts 32 px further
        // left and the visible shot starts at x + 10.
        c.Draw(path, 0, x + 10 + (w4 - h4) / 2, y + (tall - h4) / 2, h4);
        c.Draw(path, 0, x + 10 + w4 + 14 - h1 / 2, y + tall - h1 - 8, h1);
        x += w4 + 50;
    }
    x = left + 340;
    c.Ground(x, y, tall, tall, 0);
    c.Draw("Textures/UI/BugSpawnPoint", 0, x + 36, y + 36, 128);
    x += tall + 10;
    c.Box(x, y, tall, tall, 0, "#202a24");
    // The glow is 1.4 * 160 = 224 px across, centred on the 200 px panel, so its square reaches 12
    // px past each side. The filter's name must match the id defined in the returned defs.
    c.DrawWith("filter=\"url(#tint)\"", "Textures/WhiteCircleGradient", 0, x + 100 - 1.4 * 80,
               y + 100 - 1.4 * 80, 1.4 * 160);
    c.Text(x + 6, y + tall - 8, "glow, lightning tint", 11);
    x += tall + 10;
    c.Ground(x, y, tall, tall, 0);
    c.Draw("Textures/VFX/LightCircle", 0, x + 10, y + 10, tall - 20);
    x += tall + 10;
    c.Ground(x, y, tall * 1.6, tall, 1);
    c.Draw("Textures/UI/RangeCircle", 0, x + tall * 0.3, y, tall);
    y += tall + 20;

    // Fits the 13 icons of the longest families: 32 + 13 * 108 = 1436. The last line of circles
    // ends at 1306, inside that.
    const double width = left * 2 + 13 * step;
    std::string head =
        Fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\">\n",
            width, y, width, y);
    head += Fmt("<rect width=\"%.0f\" height=\"%.0f\" fill=\"#243028\"/>\n", width, y);
    ok = c.ok;
    // The tint matrix scales each channel on its own: red by 0.957, green by 0.976, blue by 0.451
    // and alpha by 0.5. White therefore turns yellow at half strength.
    return head +
           "<defs>\n<filter id=\"tint\"><feColorMatrix type=\"matrix\" values=\"0.957 0 0 0 0  0 0.976 0 0 0 "
           " "
           "0 0 0.451 0 0  0 0 0 0.5 0\"/></filter>\n" +
           c.defs + "</defs>\n" + c.body + "</svg>\n";
}

}  // namespace art
