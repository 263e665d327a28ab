// Bases of the three factions in three stacked layers, and the turret tops that replace a base's
// top layer. Drawn at 96 px to the field unit like the units; a base covers its 2 x 2 block.
#include "Pen.h"

namespace art {
namespace {

// Builds the base and turret pictures as SVG text and hands them to ArtGen's sprites mode, which
// writes them out. Each drawing function paints one layer into a Pen around the origin, in units
// of a 100 x 100 box, and returns the text; later shapes cover earlier ones, so the order of calls
// is part of the picture. BuildingSprites passes each body to One with a path and a pixel size.
// Outlines mostly come from Ring, which scatters points around a circle from a fixed seed, and
// Smooth, which rounds them into a closed curve.
Col H(unsigned v) {
    return Col::Hex(v);
}

// Goes into each sprite's .meta text as "ppu 96". At this scale 192 px is two field units, so the
// 224 px bottoms reach 16 px past a 2 x 2 block on each side.
constexpr double kPpu = 96;

// One picture in the 100 x 100 box at `px` pixels; a shadowed one is drawn a little smaller so
// its shadow stays inside.
Sprite One(const std::string& path, int px, const std::string& body, bool shadow) {
    // Scaling is about the origin, where the drawings are centred, so a radius of 46 becomes about
    // 39.6 and the freed margin takes the shadow. Shapes in a shadowed body can therefore be drawn
    // close to the edge of the box.
    std::string b = shadow ? "<g transform=\"scale(0.86)\">\n" + body + "</g>\n" : body;
    return {path, SheetSvg({Frame{b, shadow, false}}, px, 1), Fmt("ppu %g\n", kPpu)};
}

// Points go round at equal angles starting at rot, and only the distance varies: r 45 with jitter
// 0.05 gives 42.75 to 47.25. One random number is drawn per point, so changing n or the seed
// reshapes the outline, while jitter 0 puts the points exactly on the circle.
std::vector<Pt> Ring(int n, double r, double jitter, std::uint64_t seed, double rot = 0) {
    Rng rng(seed);
    std::vector<Pt> p;
    for (int i = 0; i < n; ++i) {
        double a = rot + 2 * kPi * i / n, rr = r * (1 + rng.R(-jitter, jitter));
        p.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    return p;
}

// A smooth closed curve through the points.
std::string Smooth(const std::vector<Pt>& p) {
    // The points are control points: the curve passes through the midpoints between neighbours and
    // only bends toward each point, so it runs inside the ring. Twelve even points at radius 41
    // give a curve at about 39.6. At least one point is needed, as the indices are taken modulo n.
    size_t n = p.size();
    auto mid = [&](size_t i) {
        return Pt{(p[i % n].x + p[(i + 1) % n].x) / 2, (p[i % n].y + p[(i + 1) % n].y) / 2};
    };
    Pt m0 = mid(0);
    std::string d = Fmt("M%.2f %.2f", m0.x, m0.y);
    // Runs to n inclusive: the last step uses p[0] as its control and ends at mid(n), which wraps
    // to mid(0), so the outline closes without a corner.
    for (size_t i = 1; i <= n; ++i) {
        Pt c = p[i % n], m = mid(i);
        d += Fmt("Q%.2f %.2f %.2f %.2f", c.x, c.y, m.x, m.y);
    }
    return d + "Z";
}

// Corners start at 22.5 degrees, so flat sides face the axes. For r = 47 the corners are 47 from
// the middle but the sides only about 43.4.
std::string Octagon(double r) {
    std::vector<Pt> p;
    for (int i = 0; i < 8; ++i)
        p.push_back({std::cos(kPi / 8 + i * kPi / 4) * r, std::sin(kPi / 8 + i * kPi / 4) * r});
    return Pen::Poly(p);
}

// The first corner lies on the x axis, which leaves flat sides at top and bottom; the column and
// row steps in BugMiddle depend on this orientation.
std::string Hexagon(double cx, double cy, double r) {
    std::vector<Pt> p;
    for (int i = 0; i < 6; ++i) p.push_back({cx + std::cos(i * kPi / 3) * r, cy + std::sin(i * kPi / 3) * r});
    return Pen::Poly(p);
}

// ---- ants: an anthill of terraced earth with orange banners ---------------------------------

const Col kAntLine = H(0x3a1f0e), kAntSoil = H(0xb7834f), kAntSoilDark = H(0x8a5a30),
          kAntSoilLight = H(0xd9a86c), kAntMark = H(0xfa9f2e), kHole = H(0x24120a);

std::string AntBottom() {
    Pen p;
    p.Path(Smooth(Ring(14, 45, 0.05, 11)), kAntSoilDark, kAntLine, 1.6);
    p.Path(Smooth(Ring(14, 40, 0.06, 12)), kAntSoil, kAntSoilDark, 1.0);
    Rng rng(13);
    for (int i = 0; i < 16; ++i) {
        double a = rng.R(0, 2 * kPi), r = rng.R(33, 41);
        p.Ellipse(std::cos(a) * r, std::sin(a) * r, rng.R(1.2, 2.4), rng.R(1.0, 1.8), kAntSoilLight,
                  kAntSoilDark, 0.6, rng.R(0, 180));
    }
    // Tunnels leading out, and the orange marker stones of the colony.
    for (int i = 0; i < 4; ++i) {
        double a = kPi / 4 + i * kPi / 2;
        // The extra 90 degrees turns the long axis across the radius: the first hole, at 45
        // degrees, is rotated by 135.
        p.Ellipse(std::cos(a) * 38, std::sin(a) * 38, 3.6, 2.6, kHole, kAntLine, 0.8, a * 180 / kPi + 90);
    }
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        p.Path(Pen::Star(std::cos(a) * 43, std::sin(a) * 43, 3, 1.6, 3.4, a), kAntMark, kAntLine, 0.9);
    }
    return p.s;
}

std::string AntMiddle() {
    Pen p;
    // The dome in terraces, lighter toward the top.
    p.Path(Smooth(Ring(12, 46, 0.05, 21)), H(0xa86e3c), kAntLine, 2.0);
    p.Path(Smooth(Ring(12, 36, 0.06, 22, 0.3)), H(0xc4874a), H(0x7a4a22), 1.2);
    p.Path(Smooth(Ring(10, 25, 0.06, 23, 0.6)), H(0xd69c5c), H(0x7a4a22), 1.0);
    // An orange band of the faction around the dome.
    p.Stroke(Smooth(Ring(12, 41, 0.0, 24)), kAntMark, 3.2, 0.95);
    for (int i = 0; i < 5; ++i) {
        double a = -kPi / 2 + i * 2 * kPi / 5 + 0.35;
        // Odd holes sit at 31, between the terraces of radius 25 and 36, and even ones at 20 on
        // the innermost, giving two outer and three inner holes.
        double r = i % 2 ? 31 : 20;
        p.Ellipse(std::cos(a) * r, std::sin(a) * r, 4.2, 3.0, kHole, kAntLine, 0.9, a * 180 / kPi + 90);
    }
    p.Fill(-14, -16, 10, 6, H(0xf0c48a), 0.45, -30);
    return p.s;
}

std::string AntTop() {
    Pen p;
    // The banners come before the dome because their base corners, at radius 22, must vanish under
    // its radius of 27; only the tips, reaching 44, show.
    for (int i = 0; i < 3; ++i) {
        double a = -kPi / 2 + i * 2 * kPi / 3;
        Pt tip{std::cos(a) * 44, std::sin(a) * 44};
        Pt l{std::cos(a - 0.45) * 22, std::sin(a - 0.45) * 22},
            r{std::cos(a + 0.45) * 22, std::sin(a + 0.45) * 22};
        p.Path(Pen::Poly({l, tip, r}), kAntMark, kAntLine, 1.8);
    }
    p.Ellipse(0, 0, 27, 27, H(0xdcb07a), kAntLine, 2.2);
    Rng rng(31);
    for (int i = 0; i < 10; ++i) {
        double a = i * kPi / 5;
        p.Ellipse(std::cos(a) * 22, std::sin(a) * 22, 4.5, 3.8, H(0xe8c89a), H(0x8a5a30), 0.8, rng.R(0, 180));
    }
    p.Ellipse(0, 0, 14, 14, kHole, kAntLine, 1.6);
    p.Fill(-3, -4, 6, 4, H(0x4a2a14), 0.8);
    return p.s;
}

// ---- robots: a steel pad, a factory block with blue roof panels, a radar dome ---------------

const Col kRobLine = H(0x1b2330), kSteel = H(0x8e9aab), kSteelDark = H(0x5d6878), kSteelLight = H(0xc9d3df),
          kBlue = H(0x2e9bfa), kBlueDark = H(0x1a5ea8);

std::string RobotBottom() {
    Pen p;
    p.Path(Octagon(47), kSteelDark, kRobLine, 1.8);
    p.Path(Octagon(41), H(0x6f7a8a), kRobLine, 1.0);
    // Hazard stripes on the rim, blue lights at the corners.
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        // Between Begin and End the stripes use a local frame placed on a flat side and turned
        // along it. The lights after End are again in picture coordinates.
        p.Begin(std::cos(a) * 42.5, std::sin(a) * 42.5, a * 180 / kPi + 90);
        for (int j = -2; j <= 2; ++j)
            p.Solid(Fmt("M%.2f -2.2l2.4 0l-2.4 4.4l-2.4 0Z", j * 4.6), H(0xf2c230), 0.9);
        p.End();
        // Half a step past the side's angle, which is where Octagon puts its corners.
        double b = kPi / 8 + a;
        p.Ellipse(std::cos(b) * 44, std::sin(b) * 44, 2.2, 2.2, H(0x9fe8ff), kRobLine, 0.8);
    }
    for (double v : {-24.0, 24.0}) {
        p.Stroke(Fmt("M%.2f -38V38", v), kSteelDark, 1.0);
        p.Stroke(Fmt("M-38 %.2fH38", v), kSteelDark, 1.0);
    }
    return p.s;
}

std::string RobotMiddle() {
    Pen p;
    p.Rect(-44, -44, 88, 88, 12, kSteel, kRobLine, 2.2);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) p.Ellipse(sx * 34, sy * 34, 7, 7, kSteelLight, kRobLine, 1.4);
    // Four roof panels in the faction blue.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            p.Rect(sx > 0 ? 4 : -30, sy > 0 ? 4 : -30, 26, 26, 4, kBlue, kRobLine, 1.6);
            // Three seams cut the 26-high panel into four strips of 6.5: from y = 4 they fall at
            // 10.5, 17 and 23.5. They stop 3 short of the panel's edges, as in 7 to 27 for a panel
            // from 4 to 30.
            for (int i = 1; i < 4; ++i)
                p.Stroke(Fmt("M%.2f %.2fH%.2f", sx > 0 ? 7.0 : -27.0, (sy > 0 ? 4.0 : -30.0) + i * 6.5,
                             sx > 0 ? 27.0 : -7.0),
                         kBlueDark, 1.2);
        }
    // Vents along the sides.
    for (int i = -2; i <= 2; ++i) {
        p.Rect(-41, i * 7.0 - 2, 6, 4, 1.5, kSteelDark, kRobLine, 0.8);
        p.Rect(35, i * 7.0 - 2, 6, 4, 1.5, kSteelDark, kRobLine, 0.8);
    }
    p.Fill(-26, -36, 16, 3, H(0xffffff), 0.35);
    return p.s;
}

std::string RobotTop() {
    Pen p;
    p.Ellipse(0, 0, 40, 40, kSteelLight, kRobLine, 2.2);
    p.Ellipse(0, 0, 31, 31, kBlue, kRobLine, 1.8);
    p.Ellipse(0, 0, 21, 21, kSteelLight, kRobLine, 1.4);
    // A dish looking forward and a beacon.
    p.Path("M-15 -6Q0 -30 15 -6Q0 -14 -15 -6Z", H(0xe6edf5), kRobLine, 1.4);
    p.Stroke("M0 -2V-15", kRobLine, 2.0);
    p.Ellipse(0, 6, 5, 5, H(0x9fe8ff), kRobLine, 1.2);
    p.Fill(-12, -24, 9, 4, H(0xffffff), 0.45, -30);
    return p.s;
}

// ---- bugs: a violet ooze, a pale honeycomb hive, an egg sac ---------------------------------

const Col kBugLine = H(0x1a0f24), kOoze = H(0x4a2f63), kOozeLight = H(0x6c4a8c), kComb = H(0xc7ceb7),
          kCombDark = H(0x8d947f), kCell = H(0x2f1d40), kEgg = H(0xe9cfe6);

std::string BugBottom() {
    Pen p;
    // Both loops share this generator, so an extra draw among the tendrils also moves every blob
    // below.
    Rng rng(41);
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * kPi / 7 + rng.R(-0.2, 0.2);
        p.Stroke(Fmt("M0 0Q%.2f %.2f %.2f %.2f", std::cos(a + 0.3) * 30, std::sin(a + 0.3) * 30,
                     std::cos(a) * 45, std::sin(a) * 45),
                 kOoze, 5, 1);
    }
    p.Path(Smooth(Ring(16, 38, 0.15, 42)), kOoze, kBugLine, 1.6);
    p.Path(Smooth(Ring(12, 28, 0.15, 43, 0.5)), kOozeLight, kOoze, 1.0);
    for (int i = 0; i < 9; ++i) {
        double a = rng.R(0, 2 * kPi), r = rng.R(10, 34);
        p.Fill(std::cos(a) * r, std::sin(a) * r, rng.R(1.5, 3), rng.R(1.5, 3), H(0x9a78c0), 0.7);
    }
    return p.s;
}

std::string BugMiddle() {
    Pen p;
    p.Path(Smooth(Ring(12, 45, 0.06, 51)), kCombDark, kBugLine, 2.0);
    // Honeycomb: two rings of cells round the middle, some holding eggs.
    const double r = 8.6;
    Rng rng(52);
    for (int q = -3; q <= 3; ++q)
        for (int s = -3; s <= 3; ++s) {
            // Columns are 12.9 apart and rows about 14.9, with each column shifted half a row from
            // the last so the hexagons interlock. The division must stay floating point, or odd
            // columns would lose their shift.
            double x = r * 1.5 * q, y = r * std::sqrt(3.0) * (s + q / 2.0);
            // Keeps 19 cells, the centre and two full rings. Columns at q = 3 and -3 lie 38.7 out
            // and drop entirely. Skipped cells draw no random number, so moving this limit also
            // changes which cells hold eggs.
            if (std::hypot(x, y) > 36) continue;
            p.Path(Hexagon(x, y, r - 0.6), kComb, kCombDark, 1.4);
            p.Path(Hexagon(x, y, r - 3.4), kCell, kBugLine, 0.8);
            if (rng.Chance(0.4)) p.Ellipse(x, y, 2.6, 3.2, kEgg, kBugLine, 0.6);
        }
    return p.s;
}

std::string BugTop() {
    Pen p;
    p.Path(Smooth(Ring(10, 34, 0.1, 61)), H(0xb07ab8), kBugLine, 2.0);
    p.Path(Smooth(Ring(10, 25, 0.1, 62, 0.4)), H(0xd7a6d6), H(0x7a4a82), 1.2);
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3 + 0.2;
        p.Stroke(Fmt("M0 0Q%.2f %.2f %.2f %.2f", std::cos(a + 0.4) * 14, std::sin(a + 0.4) * 14,
                     std::cos(a) * 27, std::sin(a) * 27),
                 H(0x7a3a7a), 1.6, 0.8);
    }
    // Drawn last over the veins to hide the point where all six meet.
    p.Ellipse(0, 0, 9, 9, H(0xf4e2f0), H(0x7a4a82), 1.2);
    p.Fill(-9, -12, 8, 5, H(0xffffff), 0.4, -30);
    return p.s;
}

// ---- turrets: barrel along +y (the top of the picture), turning about the middle ------------

std::string Cannon(bool ant) {
    // The barrel points to negative y, because SVG's y grows downward. It is drawn before the
    // round body, which then covers its near end.
    Pen p;
    Col line = ant ? kAntLine : kRobLine;
    Col body = ant ? H(0xb8472a) : kSteel, light = ant ? H(0xe5804f) : kSteelLight,
        mark = ant ? kAntMark : kBlue;
    if (ant) {
        // A chitin barrel in segments.
        for (int i = 0; i < 4; ++i) p.Ellipse(0, -16 - i * 7.5, 6.5 - i * 0.4, 4.6, body, line, 1.6);
        p.Ellipse(0, -44, 6, 3, H(0x24120a), line, 1.4);
    } else {
        p.Rect(-5, -44, 10, 40, 2, kSteelDark, line, 1.8);
        p.Rect(-7, -46, 14, 8, 2, kBlueDark, line, 1.4);
    }
    p.Ellipse(0, 4, 22, 22, body, line, 2.2);
    p.Ellipse(0, 4, 14, 14, mark, line, 1.6);
    p.Fill(-6, -4, 6, 4, light, 0.6, -30);
    p.Ellipse(0, 4, 4, 4, light, line, 1.0);
    return p.s;
}

std::string RocketLauncher(bool ant) {
    Pen p;
    Col line = ant ? kAntLine : kRobLine;
    Col body = ant ? H(0xb8472a) : kSteel, mark = ant ? kAntMark : kBlue;
    if (ant) {
        p.Ellipse(0, 2, 26, 28, body, line, 2.2);
        p.Fill(-9, -8, 8, 6, H(0xe5804f), 0.6, -30);
    } else {
        p.Rect(-26, -26, 52, 54, 6, body, line, 2.2);
    }
    // Rocket tubes, the red tips showing.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Tubes are centred at x -11 and 11, y -12 and 8. With radius 8 they leave a gap of 6,
            // which the 8-wide bar drawn afterwards covers, overlapping each by 1.
            double x = -11 + 22 * j, y = -12 + 20 * i;
            p.Ellipse(x, y, 8, 8, ant ? H(0x7e2b18) : kSteelDark, line, 1.4);
            p.Path(Fmt("M%.2f %.2fL%.2f %.2fL%.2f %.2fZ", x - 4.5, y + 1, x, y - 9, x + 4.5, y + 1),
                   H(0xf26438), line, 1.2);
            p.Ellipse(x, y + 2, 4.5, 3.2, H(0xe8e8e8), line, 1.0);
        }
    p.Rect(-4, -30, 8, 60, 2, mark, line, 1.2);
    p.Path("M-6 -34L0 -44L6 -34Z", mark, line, 1.2);
    return p.s;
}

}  // namespace

// The sizes also set how large a box unit is: 2.24 px in a bottom, 2 in a middle, 1.28 in a top.
// Equal radii in two layers are thus not equal on the field, and shadowed layers shrink by a
// further 0.86.
std::vector<Sprite> BuildingSprites() {
    std::vector<Sprite> out;
    const std::string dir = "Textures/Buildings/BASE/Base_";
    out.push_back(One(dir + "ANT_BOTTOM", 224, AntBottom(), false));
    out.push_back(One(dir + "ANT_MIDDLE", 200, AntMiddle(), true));
    out.push_back(One(dir + "ANT_TOP", 128, AntTop(), true));
    out.push_back(One(dir + "ROBOT_BOTTOM", 224, RobotBottom(), false));
    out.push_back(One(dir + "ROBOT_MIDDLE", 200, RobotMiddle(), true));
    out.push_back(One(dir + "ROBOT_TOP", 128, RobotTop(), true));
    out.push_back(One(dir + "BUG_BOTTOM", 224, BugBottom(), false));
    out.push_back(One(dir + "BUG_MIDDLE", 200, BugMiddle(), true));
    out.push_back(One(dir + "BUG_TOP", 128, BugTop(), true));
    // The sandbox asks for the neutral top under this spelling.
    out.push_back(One("Textures/Buildings/Base/Base_BUG_TOP", 128, BugTop(), true));
    for (bool ant : {true, false}) {
        const char* f = ant ? "ANT" : "ROBOT";
        out.push_back(One(Fmt("Textures/Buildings/Turrets/TURRET_CANNON_%s", f), 148, Cannon(ant), true));
        out.push_back(One(Fmt("Textures/Buildings/Turrets/TURRET_ROCKET_LAUNCHER_%s", f), 148,
                          RocketLauncher(ant), true));
    }
    return out;
}

}  // namespace art
