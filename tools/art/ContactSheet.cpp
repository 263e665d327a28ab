// docs/units.png: every unit kind's frames in sheet order on the four grounds, the mutations side by
// side, and the bases and turrets, drawn as one SVG that embeds the built sheets.
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "Pen.h"

namespace art {
namespace {

std::string Base64(const std::string& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int val = 0, bits = -6;
    for (unsigned char c : in) {
        val = (val << 8) + c, bits += 8;
        while (bits >= 0) out.push_back(t[(val >> bits) & 0x3F]), bits -= 6;
    }
    if (bits > -6) out.push_back(t[((val << 8) >> (bits + 8)) & 0x3F]);
    while (out.size() % 4) out.push_back('=');
    return out;
}

struct Sheet {
    std::string id;
    int w = 0, h = 0, frame = 0, count = 1;
};

class Contact {
public:
    explicit Contact(std::string dir) : dir_(std::move(dir)) {}
    std::string defs, body;
    bool ok = true;

    const Sheet& Get(const std::string& path) {
        auto it = sheets_.find(path);
        if (it != sheets_.end()) return it->second;
        Sheet s;
        s.id = Fmt("img%zu", sheets_.size());
        std::ifstream png(dir_ + "/" + path + ".png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        if (bytes.size() > 24) {  // the PNG header holds the size
            auto u32 = [&](size_t o) {
                return (unsigned char)bytes[o] << 24 | (unsigned char)bytes[o + 1] << 16 |
                       (unsigned char)bytes[o + 2] << 8 | (unsigned char)bytes[o + 3];
            };
            s.w = static_cast<int>(u32(16)), s.h = static_cast<int>(u32(20));
        } else {
            ok = false;
        }
        std::ifstream meta(dir_ + "/" + path + ".meta");
        std::string key;
        s.frame = s.w;
        while (meta >> key) {
            if (key == "grid")
                meta >> s.frame >> key;
            else if (key == "count")
                meta >> s.count;
            else
                meta >> key;
        }
        defs += Fmt("<image id=\"%s\" width=\"%d\" height=\"%d\" xlink:href=\"data:image/png;base64,",
                    s.id.c_str(), s.w, s.h) +
                Base64(bytes) + "\"/>\n";
        return sheets_[path] = s;
    }
    // Frame `i` of a sheet (or the whole picture) drawn in a `size` square at (x, y).
    void Draw(const std::string& path, int i, double x, double y, double size) {
        const Sheet& s = Get(path);
        int cols = std::max(1, s.w / std::max(1, s.frame));
        int fx = i % cols * s.frame, fy = i / cols * s.frame;
        int fh = s.frame == s.w && s.count == 1 ? s.h : s.frame;
        body +=
            Fmt("<svg x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" viewBox=\"%d %d %d %d\">"
                "<use xlink:href=\"#%s\"/></svg>\n",
                x, y, size, size, fx, fy, s.frame, fh, s.id.c_str());
    }
    void Text(double x, double y, const std::string& t, int size = 15, const char* colour = "#e8efe0") {
        body += Fmt("<text x=\"%.1f\" y=\"%.1f\" font-family=\"DejaVu Sans\" font-size=\"%d\" fill=\"%s\">",
                    x, y, size, colour) +
                t + "</text>\n";
    }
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

std::string UnitsContactSvg(const std::string& assetDir, bool& ok) {
    Contact c(assetDir);
    const double cell = 46, left = 170, top = 20;
    double y = top;
    int ground = 0;
    auto row = [&](const std::string& label, const std::string& path, int first, int count, int perRow) {
        c.Text(12, y + cell * 0.62, label, 14);
        for (int i = 0; i < count; ++i) {
            double x = left + (i % perRow) * cell, yy = y + (i / perRow) * cell;
            c.Ground(x, yy, cell, cell, ground);
            c.Draw(path, first + i, x + 1, yy + 1, cell - 2);
        }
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
                if (i < 3 && layer != i) continue;
                static const char* place[3] = {"BOTTOM", "MIDDLE", "TOP"};
                std::string path = Fmt("Textures/Buildings/BASE/Base_%s_%s", f, place[layer]);
                const Sheet& s = c.Get(path);
                // Each layer at its own size in field units, 60 px to the unit here.
                double side = s.w / 96.0 * baseSize / 2.4;
                c.Draw(path, 0, x + i * baseSize + (baseSize - side) / 2, y + (baseSize - side) / 2, side);
            }
        }
        c.Text(x, y + baseSize + 15, f, 12);
        x += 4 * baseSize + 14;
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

    const double width = left + 20 * cell + 20;
    std::string head =
        Fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\">\n",
            width, y, width, y);
    head += Fmt("<rect width=\"%.0f\" height=\"%.0f\" fill=\"#243028\"/>\n", width, y);
    ok = c.ok;
    return head + "<defs>\n" + c.defs + "</defs>\n" + c.body + "</svg>\n";
}

}  // namespace art
