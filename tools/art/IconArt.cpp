// Icons for the buttons and panels: artifacts as the objects they are, powers on round badges of
// their own colour, base upgrades on dark plates with an up arrow, the resources as on the pickable
// sheet, and a head for each faction. Drawn big and plain, with thick dark outlines, so each still
// reads at 60 pixels.
#include "Pen.h"

namespace art {
namespace {

// These helpers and colours repeat some of FieldArt.cpp's under the same names. The unnamed
// namespace gives this file its own set, so a colour changed here does not change there.
Col H(unsigned v) {
    return Col::Hex(v);
}

const Col kInk = H(0x1e1a1a), kWhite = H(0xffffff), kSteel = H(0x8e9aab), kSteelDark = H(0x5d6878),
          kSteelLight = H(0xc9d3df), kGun = H(0x4a5260), kBrass = H(0xd8b04a), kRed = H(0xe0463a),
          kRocket = H(0xf26438), kYellow = H(0xffd83a), kHot = H(0xffc23a), kHotCore = H(0xfff6c8);
// The pickable sheet's resource colours and outlines.
const Col kEnergy = H(0x9de64e), kEnergyLine = H(0x2d5a12), kEnergyHalo = H(0xf4ffd0), kOre = H(0xe8d86a),
          kOreLine = H(0x5c4d12), kOreLight = H(0xfff6b8), kWater = H(0x36c5f4), kWaterLine = H(0x0b4a66),
          kWaterLight = H(0xd6f4ff), kGem = H(0xfab3f7), kGemLine = H(0x6a1f66);

constexpr double kIconPpu = 96;  // the unit sheets' pixels per field unit

// Makes a square sprite whose size on the field is px / ppu: 144 at 96 is 1.5 units. With a shadow
// the body shrinks to 0.84 about the origin to leave room for it, so a badge reaching 47 units
// from the centre ends up at about 39.5 of the 50 available. Without one the body keeps its full
// size and must leave its own margin.
Sprite Icon(const std::string& path, int px, double ppu, const std::string& body, bool shadow) {
    std::string b = shadow ? "<g transform=\"scale(0.84)\">\n" + body + "</g>\n" : body;
    return {path, PictureSvg(b, px, px, shadow), Fmt("ppu %g\n", ppu)};
}

// A fillOp of 0 leaves just a ring, as the inner circles of Badge and BonusBadge use it; a w of 0
// leaves just the disc.
void Circle(Pen& p, double x, double y, double r, Col fill, double fillOp, Col line, double w,
            double lineOp = 1) {
    p.Raw(
        Fmt("<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"%s\" fill-opacity=\"%.2f\" stroke=\"%s\" "
            "stroke-width=\"%.2f\" stroke-opacity=\"%.2f\"/>",
            x, y, r, fill.Str().c_str(), fillOp, line.Str().c_str(), w, lineOp));
}

// A stroke with a dark rim: the same path drawn wide in ink, then narrower in colour.
void Rimmed(Pen& p, const std::string& d, Col c, double w, double rim = 3) {
    // The rim shows on both sides, hence twice its width: a 4-wide line with a rim of 2.2 gets an
    // ink line of 8.4 beneath it. The ink must come first or it would cover the colour.
    p.Stroke(d, kInk, w + 2 * rim);
    p.Stroke(d, c, w);
}

// A four-pointed sparkle.
void Sparkle(Pen& p, double x, double y, double r, Col c = kWhite) {
    // The inner radius is 0.28 of the outer one, which keeps the four points thin: a sparkle of 8
    // has its notches at about 2.2.
    p.Path(Pen::Star(x, y, 4, r * 0.28, r), c, kInk, 1.4);
}

// ---- resources, as on the pickable sheet --------------------------------------------------------

void Gem(Pen& p, double x, double y, double s, double lw) {
    // Corners are given in units of s, half the gem's width. The widest line lies 0.44 s above (x,
    // y), and the flat top and the lower tip are both 1.06 s away.
    auto P = [&](double a, double b) { return Pt{x + a * s, y + b * s}; };
    p.Path(Pen::Poly({P(-1, -0.44), P(-0.5, -1.06), P(0.5, -1.06), P(1, -0.44), P(0, 1.06)}), kGem, kGemLine,
           lw);
    auto L = [&](std::vector<Pt> q) { return Pen::Poly(q, false); };
    // The facets are open lines joined into one path and drawn at half the outline's weight, so
    // the silhouette stays the strongest line at small sizes.
    p.Stroke(L({P(-1, -0.44), P(1, -0.44)}) + L({P(-0.5, -1.06), P(-0.25, -0.44), P(0, 1.06)}) +
                 L({P(0.5, -1.06), P(0.25, -0.44), P(0, 1.06)}),
             kGemLine, lw * 0.5);
    p.Solid(Pen::Poly({P(-0.5, -0.94), P(-0.15, -0.94), P(-0.36, -0.56)}), kWhite);
}

// Here s is half the crystal's height; it is 0.75 s to either side. The halo goes on first, and at
// 1.44 s it sets the real extent: s = 31 gives a radius of about 44.6, so a caller must leave room
// for that and not just for the crystal.
void Energy(Pen& p, double x, double y, double s, double lw, bool halo) {
    auto P = [&](double a, double b) { return Pt{x + a * s, y + b * s}; };
    if (halo) Circle(p, x, y, 1.44 * s, kEnergyHalo, 0.55, kEnergyLine, lw * 0.5, 0.55);
    p.Path(Pen::Poly({P(0, -1), P(0.75, 0), P(0, 1), P(-0.75, 0)}), kEnergy, kEnergyLine, lw);
    p.Solid(Pen::Poly({P(0, -0.6), P(0.3, 0), P(0, 0.2)}), H(0xe6ffc0));
}

// Has the shape of SmallOre in FieldArt.cpp, with the line width left to the caller because these
// icons use it from s = 8 to 42. s is half the width, and 8.5 is the grid's own half width.
void Ore(Pen& p, double x, double y, double s, double lw) {
    auto P = [&](double a, double b) { return Pt{x + a * s / 8.5, y + b * s / 8.5}; };
    p.Path(Pen::Poly({P(-8.5, 2), P(-4.5, -7), P(4.5, -6), P(8.5, 1), P(3.5, 7), P(-5.5, 7)}), kOre, kOreLine,
           lw);
    p.Solid(Pen::Poly({P(-4.5, -5), P(2.5, -4), P(-0.5, 0)}), kOreLight);
}

// A drop whose round part has radius s around (x, y), the tip above.
void Drop(Pen& p, double x, double y, double s, double lw) {
    p.Path(Fmt("M%.2f %.2fC%.2f %.2f %.2f %.2f %.2f %.2fA%.2f %.2f 0 0 1 %.2f %.2fC%.2f %.2f %.2f %.2f %.2f "
               "%.2fZ",
               x, y - 1.62 * s, x + 0.38 * s, y - s, x + s, y - 0.5 * s, x + s, y, s, s, x - s, y, x - s,
               y - 0.5 * s, x - 0.38 * s, y - s, x, y - 1.62 * s),
           kWater, kWaterLine, lw);
    p.Fill(x - 0.38 * s, y - 0.25 * s, 0.25 * s, 0.38 * s, kWaterLight);
}

// The pickable sheet's round bonus badges.
void BonusBadge(Pen& p, Col fill) {
    // With its outline the badge reaches 44 + 2.75 = 46.75, close to the edge of the 100-wide box.
    // The icons that use it are made without a shadow and so are not shrunk.
    Circle(p, 0, 0, 44, fill, 1, H(0x1b1b1b), 5.5);
    Circle(p, 0, 0, 35, fill, 0, kWhite, 3.2, 0.6);
}

// ---- powers and upgrades: badges and plates -----------------------------------------------------

void Badge(Pen& p, Col fill) {
    // The base of the power icons, and it must be drawn first because its fill is solid. The pale
    // ring inside it lies at radius 39, so symbols that stay within about 37 keep clear of it.
    Circle(p, 0, 0, 45, fill, 1, kInk, 4);
    Circle(p, 0, 0, 39, fill, 0, kWhite, 2.4, 0.5);
    p.Fill(-16, -26, 14, 7, kWhite, 0.25, -30);
}

// The plate under the base upgrades. Its pale inner border runs at 38, and like Badge it has to
// come before the symbol.
void Plate(Pen& p) {
    p.Rect(-44, -44, 88, 88, 16, H(0x34404c), kInk, 4);
    p.Rect(-38, -38, 76, 76, 11, H(0x3e4c5a), kWhite, 1.8);
}

// The green arrow of an upgrade, in a plate's corner.
void UpArrow(Pen& p, double x, double y, double s) {
    // Seven corners, clockwise from the tip. The head is 2 s wide and the shaft 0.84 s. The
    // upgrades call it with (28, -27, 10), which spans x 18 to 38 and y -37 to -17, the upper
    // right corner of the plate.
    p.Path(Pen::Poly({{x, y - s},
                      {x + s, y},
                      {x + s * 0.42, y},
                      {x + s * 0.42, y + s},
                      {x - s * 0.42, y + s},
                      {x - s * 0.42, y},
                      {x - s, y}}),
           H(0x6fdc52), kInk, 2.6);
}

// ---- artifacts ----------------------------------------------------------------------------------

std::string TurretCannon() {
    // The barrel is drawn upright and turned 48 degrees about (-6, 10). The dome comes after it
    // and hides the breech, and the last circle marks the same turning point, so moving the barrel
    // means moving both.
    Pen p;
    p.Rect(-40, 22, 80, 18, 6, kSteelDark, kInk, 3.5);
    for (int i = -1; i <= 1; ++i) Circle(p, i * 26.0, 31, 3, kSteelLight, 1, kInk, 1.5);
    p.Begin(-6, 10, 48);
    p.Rect(-11, -54, 22, 62, 6, kGun, kInk, 3.5);
    p.Rect(-14, -60, 28, 13, 4, kBrass, kInk, 3.2);
    p.Rect(-12, -30, 24, 8, 2, kRed, kInk, 2.4);
    p.Solid("M-6 -46h5v38h-5z", H(0x9aa6b6), 0.7);
    p.End();
    p.Path("M-30 24A30 30 0 0 1 30 24Z", kSteel, kInk, 3.5);
    p.Solid("M-22 16A22 22 0 0 1 -4 -3l1 5A17 17 0 0 0 -17 16Z", kSteelLight, 0.8);
    Circle(p, -6, 10, 7, kSteelLight, 1, kInk, 2.5);
    return p.s;
}

// A rocket on its side, nose toward -y, the flame below.
void SideRocket(Pen& p, double x, double y, double rot, double s) {
    // Everything up to End shares this move, turn and scale, line widths included. The flame and
    // the fins come before the hull, which covers their inner edges.
    p.Begin(x, y, rot, s);
    p.Path("M-5 16L6 16L11 26L-10 26Z", kHot, H(0xb35a12), 2);
    p.Path("M-9 8L-17 22L-9 20Z", kRocket, kInk, 2.4);
    p.Path("M9 8L17 22L9 20Z", kRocket, kInk, 2.4);
    p.Rect(-8, -14, 16, 32, 3, H(0xeef1f4), kInk, 2.8);
    p.Path("M-8 -12Q-8 -26 0 -34Q8 -26 8 -12Z", kRocket, kInk, 2.8);
    p.Solid("M-4 -6h3v20h-3z", kSteelLight);
    p.End();
}

// The box and its tubes are tilted together. The loose rocket comes after End, so its position and
// angle are measured from the icon's centre and not from the tilted box.
std::string TurretRocketLauncher() {
    Pen p;
    p.Begin(-7, 11, -10);
    p.Rect(-36, -30, 72, 60, 9, H(0x7d8a52), kInk, 3.5);
    p.Solid("M-30 -24h60v5h-60z", H(0xa8b476), 0.8);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // The tubes sit at x = -16 and 16 and at y = -12 and 14. That grid is one unit below
            // the box's middle, with the light strip along the top edge.
            double x = -16 + 32 * j, y = -12 + 26 * i;
            Circle(p, x, y, 12, H(0x1d232b), 1, kInk, 2.8);
            Circle(p, x, y, 7.5, kRocket, 1, kInk, 2);
            Circle(p, x - 2.5, y - 2.5, 2.5, kWhite, 0.85, kWhite, 0, 0);
        }
    p.End();
    SideRocket(p, 27, -25, 40, 0.98);
    return p.s;
}

// The sparkles are placed in the gaps beside the bolt and drawn last, so they stay whole over the
// glow and its ring.
std::string LightningField() {
    Pen p;
    Circle(p, 0, 0, 45, H(0xf4f973), 0.35, H(0xf4f973), 0, 0);
    Circle(p, 0, 0, 37, H(0xf4f973), 0, H(0xd8dc3c), 3, 0.9);
    p.Path("M10 -48L-24 4L-3 4L-14 48L26 -10L5 -10L18 -48Z", kYellow, H(0x5a3c00), 4);
    p.Solid("M9 -40L-14 -1L-4 -1L6 -26Z", H(0xfffbd0), 0.85);
    Sparkle(p, -30, -22, 8, H(0xfffbd0));
    Sparkle(p, 33, 18, 7, H(0xfffbd0));
    Sparkle(p, -26, 30, 6, H(0xfffbd0));
    return p.s;
}

// The collar is drawn first, turned towards the upper right, and the ball then covers its lower
// edge. The fuse runs from there to (33, -32), the centre of both spark stars; keep these points
// together when moving one.
std::string Bomb() {
    Pen p;
    p.Begin(16, -15, 40);
    p.Rect(-10, -9, 20, 16, 3, kSteelDark, kInk, 3);
    p.End();
    Circle(p, -5, 9, 33, H(0x2a2d33), 1, H(0x0e0f12), 3.5);
    p.Fill(-18, -6, 10, 6, kWhite, 0.35, -40);
    p.Fill(-24, 4, 3, 3, kWhite, 0.25);
    p.Stroke("M21 -20Q25 -33 33 -32", H(0x0e0f12), 7);
    p.Stroke("M21 -20Q25 -33 33 -32", H(0xd8b070), 3.5);
    p.Path(Pen::Star(33, -32, 8, 5, 12, 0.2), kHot, H(0xb35a12), 2);
    // Has the same centre, number of points and turn as the star beneath it, so the bright core's
    // points line up with the outer ones.
    p.Solid(Pen::Star(33, -32, 8, 2.5, 6.5, 0.2), kHotCore);
    return p.s;
}

std::string Drill() {
    Pen p;
    // The bit's spiral grooves follow the cone: half width w(y) = 20 (44 - y) / 52.
    p.Path("M-21 -10L21 -10L0 46Z", kSteelLight, kInk, 3.5);
    // Follows the cone just drawn, which goes from a half width of 21 at y = -10 to 0 at y = 46, a
    // fall of 21 over 56. At y = 20 that is 9.75. If the cone's corners change, these numbers have
    // to change with them, or the grooves will miss its edges.
    auto w = [](double y) { return 21 * (46 - y) / 56; };
    for (double y : {6.0, 20.0, 33.0})
        p.Stroke(Fmt("M%.2f %.2fL%.2f %.2f", -w(y), y, w(y - 9), y - 9), kSteelDark, 3);
    p.Solid("M-13 -6L-4 -6L-1 30Z", kWhite, 0.45);
    p.Rect(-14, -20, 28, 12, 3, kSteelDark, kInk, 3);
    p.Rect(-26, -48, 52, 30, 7, H(0xf2c230), kInk, 3.5);
    // The stripes slant down to the left, 12 apart. The last one starts at x = 21 and reaches 27,
    // slightly past the housing's edge at 26.
    for (int i = 0; i < 4; ++i) p.Solid(Fmt("M%.2f -44l6 0l-9 22l-6 0Z", -15.0 + i * 12), H(0x2b2b2b), 0.85);
    // Draws the housing's outline once more without a fill, because the stripes were painted over
    // it. The line covers up to 26 + 1.75 = 27.75 and so hides the stripe that ran over. The
    // numbers must match the Rect above.
    p.Raw(
        "<rect x=\"-26\" y=\"-48\" width=\"52\" height=\"30\" rx=\"7\" fill=\"none\" stroke=\"#1e1a1a\" "
        "stroke-width=\"3.5\"/>");
    Ore(p, -31, 36, 11, 2.6);
    Ore(p, 30, 28, 9, 2.6);
    p.Ellipse(-14, 44, 4, 2.5, H(0x8a7a60), kInk, 1.2);
    p.Ellipse(16, 44, 3, 2, H(0x8a7a60), kInk, 1.2);
    return p.s;
}

// A soft blob of radius r around (x, y).
std::string Blob(double x, double y, double r, std::uint64_t seed) {
    // Scatters seven points around the centre at 0.7 to 1.2 times r. They act as control points:
    // the curve passes through the middles between neighbours and is pulled towards the points. It
    // meets both curves along the same side of the polygon there, so no corner shows.
    Rng rng(seed);
    std::vector<Pt> q;
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n, rr = r * rng.R(0.7, 1.2);
        q.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
    }
    auto mid = [&](int i) {
        return Pt{(q[i % n].x + q[(i + 1) % n].x) / 2, (q[i % n].y + q[(i + 1) % n].y) / 2};
    };
    std::string d = Fmt("M%.2f %.2f", mid(0).x, mid(0).y);
    // Runs to n inclusive, with the indexes wrapping round. The last step bends about q[0] and
    // ends on mid(7), which is mid(0), the point where the path began.
    for (int i = 1; i <= n; ++i) d += Fmt("Q%.2f %.2f %.2f %.2f", q[i % n].x, q[i % n].y, mid(i).x, mid(i).y);
    return d + "Z";
}

std::string Cammo() {
    Pen p;
    // The lower edge sags between points 22.5 apart at y = 32, where the pegs are placed at the
    // end. This one string serves the clip, the fill and the outline, so they cannot drift apart.
    const std::string mound =
        "M-45 32Q-44 -34 0 -38Q44 -34 45 32Q34 26 22.5 32Q11 26 0 32Q-11 26 -22.5 32Q-34 26 -45 32Z";
    p.Raw("<clipPath id=\"net\"><path d=\"" + mound + "\"/></clipPath>");
    p.Solid(mound, H(0x6f7f3c));
    p.Raw("<g clip-path=\"url(#net)\">");
    Rng rng(5);
    const Col blot[3] = {H(0x3f5224), H(0x7a5a32), H(0xb4a468)};
    // The blots may stretch past the mound, and the clip cuts them off at its edge. Giving each
    // its own seed keeps their shapes from repeating.
    for (int i = 0; i < 14; ++i)
        p.Solid(Blob(rng.R(-44, 44), rng.R(-36, 30), rng.R(8, 14), 100 + i), blot[i % 3]);
    // Two sets of slanted lines make the net. At y = 0 line i of both sets passes x = 11 i, so
    // they cross there, and the range of -8 to 8 carries them past both sides of the mound.
    for (int i = -8; i <= 8; ++i) {
        p.Stroke(Fmt("M%.2f -40l80 80", i * 11.0 - 40), H(0x1f2412), 1.6, 0.6);
        p.Stroke(Fmt("M%.2f -40l-80 80", i * 11.0 + 40), H(0x1f2412), 1.6, 0.6);
    }
    p.Raw("</g>");
    // Has to wait until the clip group is closed, or the outer half of the line would be cut away.
    // The leaves and pegs follow for the same reason: they may stick out over the edge.
    p.Raw("<path d=\"" + mound +
          "\" fill=\"none\" stroke=\"#1e1a1a\" stroke-width=\"3.5\" "
          "stroke-linejoin=\"round\"/>");
    // Leaves stuck in the net.
    const double leaves[][3] = {{-30, -14, -40}, {22, -24, 30}, {34, 8, 70}, {-8, 14, -10}, {6, -32, 10}};
    for (const auto& l : leaves) p.Ellipse(l[0], l[1], 4, 8, H(0x5a9a2e), H(0x1f3a10), 1.6, l[2]);
    for (int i = -2; i <= 2; ++i) Circle(p, i * 22.5, 32, 2.8, H(0x8a6a3a), 1, kInk, 1.5);
    return p.s;
}

// "x2" in strokes, so it needs no font.
void TimesTwo(Pen& p, double x, double y, double s, Col c, double w) {
    // The sign and the digit hang from (x, y) with s as their scale, from 11 s on the left to 13 s
    // on the right. The line width w is not scaled, so a caller changing s should choose w to
    // suit.
    p.Stroke(Fmt("M%.2f %.2fL%.2f %.2fM%.2f %.2fL%.2f %.2f", x - 11 * s, y - 5 * s, x - 2 * s, y + 6 * s,
                 x - 2 * s, y - 5 * s, x - 11 * s, y + 6 * s),
             c, w);
    p.Stroke(Fmt("M%.2f %.2fQ%.2f %.2f %.2f %.2fQ%.2f %.2f %.2f %.2fQ%.2f %.2f %.2f %.2fL%.2f %.2f",
                 x + 2 * s, y - 5 * s, x + 2.5 * s, y - 10 * s, x + 7 * s, y - 10 * s, x + 12 * s, y - 10 * s,
                 x + 12 * s, y - 5 * s, x + 12 * s, y - 1 * s, x + 2 * s, y + 7 * s, x + 13 * s, y + 7 * s),
             c, w);
}

std::string GemMultiplier() {
    Pen p;
    // The gem sits up and to the left, and the disc with the "x2" overlaps its lower right side.
    Gem(p, -8, -8, 32, 3.6);
    Circle(p, 22, 24, 20, H(0xffd34a), 1, kInk, 3.5);
    TimesTwo(p, 22, 25, 1.15, kInk, 4.6);
    return p.s;
}

std::string Processor() {
    Pen p;
    for (int side = 0; side < 4; ++side) {
        p.Begin(0, 0, side * 90.0);
        // Five pins, 11 apart and 6 wide, are drawn along the top and repeated for the other sides
        // by the quarter turns. They reach in to y = -30, and the package drawn next starts at
        // -32, so their inner ends are covered.
        for (int i = -2; i <= 2; ++i) p.Rect(i * 11.0 - 3, -44, 6, 14, 1.5, kBrass, kInk, 1.8);
        p.End();
    }
    p.Rect(-32, -32, 64, 64, 7, H(0x2b2f36), kInk, 3.5);
    p.Rect(-20, -20, 40, 40, 4, H(0x6c7888), H(0x111418), 2.4);
    Circle(p, -25, -25, 2.8, kWhite, 0.9, kWhite, 0, 0);
    for (double x : {-11.0, 3.0})
        p.Path(Fmt("M%.2f -11L%.2f 0L%.2f 11L%.2f 11L%.2f 0L%.2f -11Z", x, x + 9, x, x + 6, x + 15, x + 6),
               H(0xffb347), kInk, 1.8);
    return p.s;
}

// The gem and the crystal lie on a diagonal, and the arrow runs over the top right to show the
// change from one to the other.
std::string GemToEnergy() {
    Pen p;
    Gem(p, -20, -18, 21, 3.2);
    Energy(p, 18, 17, 20, 3.2, true);
    const std::string arc = "M6 -28Q30 -30 31 -14";
    p.Stroke(arc, kInk, 13);
    p.Path("M21 -16L41 -16L31 -2Z", kWhite, kInk, 3);
    // The white shaft goes on after the arrowhead on purpose. It ends at y = -14, two units below
    // the head's top edge, so it wipes out the ink between them and shaft and head read as one
    // arrow.
    p.Stroke(arc, kWhite, 6.5);
    return p.s;
}

std::string Reactor() {
    Pen p;
    Circle(p, 0, 0, 45, kSteelDark, 1, kInk, 4);
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees turns the eight rim bolts so that none sits straight up or
        // to the side.
        double a = i * kPi / 4 + kPi / 8;
        Circle(p, std::cos(a) * 40, std::sin(a) * 40, 2.6, kSteelLight, 1, kInk, 1.2);
    }
    Circle(p, 0, 0, 35, H(0x22302a), 1, kInk, 2.6);
    Circle(p, 0, 0, 30, kEnergy, 0.3, kEnergy, 0, 0);
    // The three blades of the core, 60 degrees each.
    for (int i = 0; i < 3; ++i) {
        // Blades start at -120, 0 and 120 degrees and gaps of the same 60 degrees lie between
        // them, so the first one points straight up. r0 and r1 are the inner and outer radius.
        double a0 = (-120 + i * 120) * kPi / 180, a1 = a0 + kPi / 3, r0 = 11, r1 = 31;
        // Goes out along the first side, round the outer arc, back in along the second side and
        // home on the inner arc. The inner arc runs the other way, which is why its sweep flag is
        // 0 and the outer one's is 1.
        p.Path(Fmt("M%.2f %.2fL%.2f %.2fA%.2f %.2f 0 0 1 %.2f %.2fL%.2f %.2fA%.2f %.2f 0 0 0 %.2f %.2fZ",
                   std::cos(a0) * r0, std::sin(a0) * r0, std::cos(a0) * r1, std::sin(a0) * r1, r1, r1,
                   std::cos(a1) * r1, std::sin(a1) * r1, std::cos(a1) * r0, std::sin(a1) * r0, r0, r0,
                   std::cos(a0) * r0, std::sin(a0) * r0),
               kEnergy, kEnergyLine, 2.4);
    }
    Circle(p, 0, 0, 7.5, H(0xe6ffc0), 1, kEnergyLine, 2.4);
    return p.s;
}

std::string Megaphone() {
    Pen p;
    p.Begin(-4, 2, -18);
    // Height of the horn's upper edge at x: -11 at x = -20 and -30 at x = 22, the corners of the
    // red shape. The white band uses it, and its negative for the lower edge, to follow the taper;
    // at x = 4 it gives about -21.9. Change the horn and this line together.
    auto top = [](double x) { return -11 - 19 * (x + 20) / 42; };
    p.Rect(-16, 9, 10, 24, 3, H(0x3a3f48), kInk, 3);
    p.Path("M-20 -11L22 -30Q29 0 22 30L-20 11Z", kRed, kInk, 3.5);
    p.Path(Fmt("M-4 %.2fL4 %.2fL4 %.2fL-4 %.2fZ", top(-4), top(4), -top(4), -top(-4)), kWhite, kInk, 1.8);
    p.Ellipse(22, 0, 7, 30, H(0xf7c6c0), kInk, 3.5);
    p.Fill(22, 0, 3, 16, H(0x8a2a20));
    p.Rect(-36, -9, 17, 18, 4, H(0x3a3f48), kInk, 3);
    for (int i = 0; i < 2; ++i) {
        double x = 34 + i * 9, h = 14 + i * 8;
        // The sound waves bow outwards through a control point at y = 0. The second one is taller,
        // 22 against 14 from the middle, and bulges a little further, so they seem to spread.
        Rimmed(p, Fmt("M%.2f %.2fQ%.2f 0 %.2f %.2f", x, -h, x + 7 + i * 2, x, h), H(0xffd34a), 4, 2.2);
    }
    p.End();
    return p.s;
}

std::string Instructions() {
    Pen p;
    // The cover is larger than the pages, so a blue edge shows around them. The pages mirror each
    // other and meet at x = 0, where the bookmark later hides the top of the fold.
    p.Path("M0 -12Q-22 -27 -47 -22L-47 32Q-22 26 0 40Q22 26 47 32L47 -22Q22 -27 0 -12Z", H(0x2e6bc4), kInk,
           3.5);
    p.Path("M0 -16Q-20 -31 -43 -26L-43 26Q-20 21 0 34Z", H(0xf6f1e2), kInk, 3);
    p.Path("M0 -16Q20 -31 43 -26L43 26Q20 21 0 34Z", H(0xf6f1e2), kInk, 3);
    // The left page's picture: a resource and an arrow up; the right page is text.
    Ore(p, -32, 12, 8, 2.2);
    p.Path("M-22 2L-13 -14L-4 2L-9 2L-9 14L-17 14L-17 2Z", H(0x4cae4c), kInk, 2);
    for (int i = 0; i < 5; ++i) {
        // Five lines of text 9 apart, from y = -16 to 20. The last stops at 26 instead of 36, like
        // the end of a paragraph, and the raised control point bends them with the page.
        double y = -16 + i * 9, x0 = 8, x1 = i == 4 ? 26 : 36;
        p.Stroke(Fmt("M%.2f %.2fQ%.2f %.2f %.2f %.2f", x0, y + 4, (x0 + x1) / 2, y - 1, x1, y), H(0x8a8474),
                 3);
    }
    p.Path("M-4 -16L4 -16L4 2L0 -2L-4 2Z", kRed, kInk, 1.8);
    return p.s;
}

std::string Wrench() {
    Pen p;
    p.Begin(0, 0, 45, 1.1);
    // tipY is the height at which the slot's sides meet the head's circle. With a radius of 17 and
    // a half slot of 6.5 the root is about 15.7, so the jaw tips lie at y = -49.7. slot must stay
    // smaller than r, or the root has no real value.
    const double r = 17, slot = 6.5, cy = -34, tipY = cy - std::sqrt(r * r - slot * slot);
    p.Rect(-8.5, -30, 17, 56, 4, kSteelLight, kInk, 3.2);
    // From the right jaw tip the arc takes the long way round the bottom to the left tip, hence
    // both flags are 1. The path then goes down into the slot, across its rounded floor and back
    // up when it closes.
    p.Path(Fmt("M%.2f %.2fA%.2f %.2f 0 1 1 %.2f %.2fL%.2f %.2fQ0 %.2f %.2f %.2fZ", slot, tipY, r, r, -slot,
               tipY, -slot, cy - 2, cy + 6, slot, cy - 2),
           kSteelLight, kInk, 3.5);
    // Paints out the head's outline where it crosses the handle. The handle is 8.5 to a side with
    // a 3.2 line, so its inner edge is at 8.5 - 1.6 = 6.9; a wider patch would eat into the side
    // lines.
    p.Solid("M-6.9 -24h13.8v8h-13.8z", kSteelLight);
    // The ring is two circles in one path around (0, 20), with radii 14 and 6. The evenodd rule
    // leaves the inner one unfilled, so the hole is a true opening and shows whatever lies behind
    // the icon.
    p.Raw(
        Fmt("<path d=\"M0 20m-14 0a14 14 0 1 0 28 0a14 14 0 1 0 -28 0M0 20m-6 0a6 6 0 1 1 12 0a6 6 0 1 1 -12 "
            "0\" fill=\"%s\" fill-rule=\"evenodd\" stroke=\"%s\" stroke-width=\"3.2\"/>",
            kSteelLight.Str().c_str(), kInk.Str().c_str()));
    // The same kind of patch for the ring, whose top edge crosses the handle at y = 6.
    p.Solid("M-6.9 4h13.8v6h-13.8z", kSteelLight);
    p.Stroke("M-2.5 -14V4", kSteel, 3);
    p.Solid("M-4.5 -40A12 12 0 0 0 -13 -28L-10 -27A9 9 0 0 1 -4 -37Z", kWhite, 0.7);
    p.End();
    return p.s;
}

// ---- powers -------------------------------------------------------------------------------------

std::string Healing() {
    Pen p;
    Badge(p, H(0x4cc35a));
    p.Path("M-9 -30H9V-9H30V9H9V30H-9V9H-30V-9H-9Z", kWhite, H(0x1f5a24), 3.5);
    Sparkle(p, 25, -25, 8);
    Sparkle(p, -26, 25, 6);
    return p.s;
}

std::string Troopers() {
    Pen p;
    Badge(p, H(0x5ab4e6));
    // The cords run from the canopy's edge to one point at (0, 12). Drawn before the canopy, their
    // upper ends are covered by it.
    for (double x : {-30.0, -15.0, 15.0, 30.0}) p.Stroke(Fmt("M%.2f -8L0 12", x), kInk, 1.6);
    p.Path("M-31 -8Q-31 -36 0 -36Q31 -36 31 -8Q23 -14 15.5 -8Q8 -14 0 -8Q-8 -14 -15.5 -8Q-23 -14 -31 -8Z",
           kWhite, kInk, 3);
    // The orange middle panel follows the canopy's own scallops from x = -15.5 to 15.5, so its
    // lower edge must change along with the white shape's.
    p.Path("M-15.5 -8Q-8 -14 0 -8Q8 -14 15.5 -8Q12 -34 0 -35Q-12 -34 -15.5 -8Z", H(0xfa9f2e), kInk, 2);
    // A small ant hanging below.
    const Col body = H(0xb8472a), line = H(0x341208);
    for (int s : {-1, 1}) {
        // Legs are written as relative steps. Multiplying the sideways parts by s mirrors them,
        // while the vertical parts stay the same on both sides. The body is drawn afterwards and
        // covers where they join.
        p.Stroke(Fmt("M%d 20l%d -4l%d -3M%d 23l%d 1l%d -2M%d 27l%d 5l%d 2", s * 3, s * 8, s * 3, s * 3, s * 9,
                     s * 3, s * 3, s * 7, s * 3),
                 line, 2);
        p.Stroke(Fmt("M%d 12l%d -5", s * 2, s * 4), line, 1.6);
    }
    p.Ellipse(0, 33, 6.5, 8, body, line, 2);
    p.Ellipse(0, 22, 4, 5, body, line, 2);
    p.Ellipse(0, 14, 5, 4.5, body, line, 2);
    return p.s;
}

std::string Freeze() {
    Pen p;
    Badge(p, H(0x7fd6f5));
    std::string d;
    for (int i = 0; i < 6; ++i) {
        // Six arms 60 degrees apart, the first pointing straight up. at() turns a distance along
        // the arm and one across it into a point: for the first arm at(26, 8) is (8, -26). The
        // side twigs leave the arm at 17 and end at 26.
        double a = i * kPi / 3 - kPi / 2, c = std::cos(a), s = std::sin(a);
        auto at = [&](double along, double side) { return Pt{c * along - s * side, s * along + c * side}; };
        Pt e = at(31, 0), b0 = at(17, 0), b1 = at(26, 8), b2 = at(26, -8);
        d += Fmt("M0 0L%.2f %.2fM%.2f %.2fL%.2f %.2fM%.2f %.2fL%.2f %.2f", e.x, e.y, b0.x, b0.y, b1.x, b1.y,
                 b0.x, b0.y, b2.x, b2.y);
    }
    // The six arms were gathered into one path so that the dark pass lies under all of the white.
    // Drawn arm by arm, a later arm's dark rim would cut across the earlier ones near the centre.
    p.Stroke(d, H(0x0f4f7a), 10);
    p.Stroke(d, kWhite, 5);
    Circle(p, 0, 0, 6, kWhite, 1, H(0x0f4f7a), 2.5);
    return p.s;
}

std::string BaseDamage() {
    Pen p;
    Badge(p, H(0xc93a2c));
    // The blast is laid down before the tower so that it seems to burst from behind. The hot core
    // shares its centre and turn, which keeps the points in line.
    p.Path(Pen::Star(10, -12, 9, 13, 28, 0.15), kHot, H(0x8a2a10), 2.6);
    p.Solid(Pen::Star(10, -12, 9, 7, 15, 0.15), kHotCore);
    // A tower, cracked.
    p.Path("M-24 32V-6H-18V-13H-10V-6H-4V-13H4V-6H10V32Z", kSteelLight, kInk, 3.2);
    p.Stroke("M-2 -6L-8 6L-1 12L-9 24", kInk, 2.6);
    p.Rect(-12, 20, 8, 12, 2, H(0x3a3f48), kInk, 2);
    return p.s;
}

// Painted in the order of depth: stars, beam, target, satellite. The satellite's body covers the
// narrow start of the beam, and the target its wide end, so moving either one means moving the
// beam's corners too.
std::string OrbitStrike() {
    Pen p;
    Badge(p, H(0x3b3f9a));
    for (auto [x, y] : {std::pair{-30.0, 2.0}, {28.0, -22.0}, {-8.0, -34.0}, {32.0, 6.0}})
        Circle(p, x, y, 1.8, kWhite, 0.9, kWhite, 0, 0);
    // The beam from the satellite to a target on the ground.
    p.Solid("M-17 -15L-9 -21L20 24L4 31Z", H(0xfff3a0), 0.95);
    p.Solid("M-14 -17L-12 -19L14 27L10 29Z", kWhite);
    p.Ellipse(12, 27, 14, 6, H(0xff5a3a), kInk, 2.6);
    p.Stroke("M-4 27H-1M25 27H28", kInk, 2.4);
    // The satellite is built level around its own centre, with a panel on either side, and the
    // group tilts it as a whole.
    p.Begin(-14, -18, -35);
    p.Rect(-31, -5, 18, 10, 1.5, H(0x2e9bfa), kInk, 2.2);
    p.Rect(13, -5, 18, 10, 1.5, H(0x2e9bfa), kInk, 2.2);
    p.Stroke("M-22 -5V5M22 -5V5", kInk, 1.4);
    p.Stroke("M-13 0H13", kInk, 2.4);
    p.Rect(-7, -8, 14, 16, 3, kSteelLight, kInk, 2.6);
    p.Stroke("M0 8V13", kInk, 2.4);
    p.End();
    return p.s;
}

// The yellow inner flame stands low within the orange one, which leaves the orange widest at the
// top.
std::string Fire() {
    Pen p;
    Badge(p, H(0xb8321e));
    p.Path(
        "M0 -37C14 -20 29 -9 25 12C23 28 11 36 0 36C-11 36 -23 28 -25 12C-27 -2 -15 -9 -11 -24C-7 -13 -3 -11 "
        "0 -15C2 -23 -2 -29 0 -37Z",
        H(0xff9a2a), H(0x4a1206), 3.5);
    p.Path("M1 -10C9 0 17 8 14 20C12 29 6 32 0 32C-7 32 -13 28 -14 20C-15 11 -8 6 -6 -3C-3 4 -1 4 1 -10Z",
           H(0xffe066), H(0xc85a10), 2);
    return p.s;
}

std::string Regrowing() {
    Pen p;
    Badge(p, H(0x9a7440));
    p.Path("M-24 30Q0 16 24 30Z", H(0x6a4a24), kInk, 2.6);
    // The stem is drawn twice, 7 wide in dark green and 3.5 in light, which gives it a rim. The
    // leaves come later and cover the stem where they join it.
    p.Stroke("M0 26Q-2 10 0 -6", H(0x1f3a10), 7);
    p.Stroke("M0 26Q-2 10 0 -6", H(0x5a9a2e), 3.5);
    p.Path("M0 -4Q-22 -6 -24 -22Q-6 -24 0 -4Z", kEnergy, kEnergyLine, 2.6);
    p.Path("M0 4Q20 0 24 -16Q6 -20 0 4Z", kEnergy, kEnergyLine, 2.6);
    // A round arrow about the sprout.
    const std::string arc = "M-20 -28A34 34 0 0 1 33 -6";
    p.Stroke(arc, kInk, 11);
    p.Stroke(arc, kWhite, 5);
    p.Path("M25 -10L40 -12L32 2Z", kWhite, kInk, 2.4);
    return p.s;
}

std::string Cancel() {
    Pen p;
    Badge(p, H(0x8a8f96));
    // Both bars are in one path, so the ink is laid for the two of them before any white and the
    // crossing stays clean. The widths of 18 and 10 leave a rim of 4.
    const std::string x = "M-18 -18L18 18M18 -18L-18 18";
    p.Stroke(x, kInk, 18);
    p.Stroke(x, kWhite, 10);
    return p.s;
}

// ---- base upgrades ------------------------------------------------------------------------------

std::string UpgradeHp() {
    Pen p;
    Plate(p);
    // The heart and the cross on it stay below and to the left of the corner, where the arrow goes
    // on last and overlaps the heart's right lobe.
    p.Path("M0 32C-44 6 -36 -28 -14 -28C-6 -28 0 -22 0 -16C0 -22 6 -28 14 -28C36 -28 44 6 0 32Z", kRed,
           H(0x4a0c0c), 3.5);
    p.Path("M-5 -14H5V-4H15V6H5V16H-5V6H-15V-4H-5Z", kWhite, H(0x4a0c0c), 2.2);
    p.Fill(-18, -16, 6, 4, kWhite, 0.4, -30);
    UpArrow(p, 28, -27, 10);
    return p.s;
}

std::string UpgradeSpeed() {
    Pen p;
    Plate(p);
    std::vector<Pt> g;
    for (int i = 0; i < 40; ++i) {
        // Points lie 9 degrees apart and change radius in pairs: two at 30, two at 22, and so on.
        // Four points make one tooth and gap, 36 degrees, so 40 points give ten teeth. The half
        // step at the start centres a gear edge on no axis in particular but keeps the pairs even.
        double a = i * kPi / 20 + kPi / 40, r = (i / 2) % 2 ? 22 : 30;
        g.push_back({8 + std::cos(a) * r, 4 + std::sin(a) * r});
    }
    // The speed lines end at x = -24, and the gear's left side is at 8 - 30 = -22. They are
    // centred on y = 4, the gear's own middle.
    for (int i = 0; i < 3; ++i) p.Stroke(Fmt("M-36 %.2fH-24", -8.0 + i * 12), kWhite, 4.5);
    p.Path(Pen::Poly(g), H(0xf2c230), kInk, 3.2);
    Circle(p, 8, 4, 9, H(0x34404c), 1, kInk, 2.8);
    UpArrow(p, 28, -27, 10);
    return p.s;
}

std::string UpgradeUnits() {
    Pen p;
    Plate(p);
    auto pawn = [&](double x, double y, double s, Col c) {
        // The shoulders rise from y + 20 s to y + 2 s, exactly where the head's circle ends: its
        // centre is 6 s above y and its radius 8 s. The line width is fixed, so small and large
        // figures have equally heavy outlines.
        p.Path(Fmt("M%.2f %.2fQ%.2f %.2f %.2f %.2fL%.2f %.2fQ%.2f %.2f %.2f %.2fZ", x - 13 * s, y + 20 * s,
                   x - 13 * s, y + 2 * s, x, y + 2 * s, x, y + 2 * s, x + 13 * s, y + 2 * s, x + 13 * s,
                   y + 20 * s),
               c, kInk, 2.8);
        Circle(p, x, y - 6 * s, 8 * s, c, 1, kInk, 2.8);
    };
    pawn(-17, -2, 0.85, H(0xb9c4cf));
    pawn(17, -2, 0.85, H(0xb9c4cf));
    // The front figure is larger, lighter and drawn last, so it overlaps the two behind it.
    pawn(0, 8, 1.1, H(0xeef2f6));
    UpArrow(p, 28, -27, 10);
    return p.s;
}

// ---- faction heads ------------------------------------------------------------------------------

std::string AntHead() {
    Pen p;
    Circle(p, 0, 0, 45, H(0xfa9f2e), 1, kInk, 4);
    const Col body = H(0xb8472a), dark = H(0x7e2b18), line = H(0x341208);
    for (int s : {-1, 1}) {
        // Feelers and jaws are drawn before the head, which then hides their roots. The loop
        // mirrors them by the sign of s.
        p.Stroke(Fmt("M%d -10L%d -30L%d -34", s * 8, s * 16, s * 30), line, 4.5);
        p.Path(Fmt("M%d 18Q%d 34 %d 36Q%d 30 %d 20Z", s * 12, s * 8, s * 1, s * 4, s * 4), dark, line, 2.6);
    }
    p.Ellipse(0, 4, 23, 20, body, line, 3.2);
    p.Fill(-8, -6, 8, 5, H(0xe5804f), 0.7, -20);
    for (int s : {-1, 1}) {
        p.Ellipse(s * 12, 2, 5, 7, H(0x1a0a05), line, 1.6, s * 15);
        // The glint is moved by -1.5 in both eyes instead of being mirrored, so the light seems to
        // come from one side.
        Circle(p, s * 12 - 1.5, -1, 1.6, kWhite, 0.9, kWhite, 0, 0);
    }
    return p.s;
}

std::string RobotHead() {
    Pen p;
    Circle(p, 0, 0, 45, H(0x2e9bfa), 1, kInk, 4);
    const Col line = H(0x1b2330);
    p.Stroke("M0 -18V-31", line, 4);
    Circle(p, 0, -33, 5, H(0x9fe8ff), 1, line, 2.4);
    p.Rect(-31, -4, 8, 16, 3, kSteelDark, line, 2.4);
    p.Rect(23, -4, 8, 16, 3, kSteelDark, line, 2.4);
    // Covers the foot of the antenna and the inner edges of the ears, which reach to 23 while the
    // head starts at 25.
    p.Rect(-25, -19, 50, 42, 9, kSteelLight, line, 3.2);
    p.Rect(-19, -11, 38, 15, 6, line, line, 1);
    for (int s : {-1, 1}) Circle(p, s * 9, -3.5, 4.5, H(0x9fe8ff), 1, H(0x9fe8ff), 0, 0);
    for (int i = -2; i <= 2; ++i) p.Stroke(Fmt("M%d 10V17", i * 6), kSteelDark, 2.6);
    return p.s;
}

std::string BugHead() {
    Pen p;
    Circle(p, 0, 0, 45, H(0xd7b8ec), 1, kInk, 4);
    const Col line = H(0x1a0f24), body = H(0x4a2f63), head = H(0x6c4a8c);
    for (int s : {-1, 1})
        for (int i = 0; i < 3; ++i)
            p.Stroke(Fmt("M%d %dl%d %dl%d %d", s * 10, 4 + i * 9, s * 14, -4 + i * 6, s * 6, -6 + i * 8),
                     line, 3.2);
    p.Ellipse(0, 14, 17, 20, body, line, 3);
    p.Stroke("M0 -4V33", line, 2);
    p.Fill(-7, 8, 5, 8, H(0x9a78c0), 0.6);
    for (int s : {-1, 1})
        p.Path(Fmt("M%d -18Q%d -36 %d -38Q%d -30 %d -20Z", s * 8, s * 14, s * 3, s * 6, s * 2), H(0xd7a6d6),
               line, 2.2);
    // The head overlaps both the front of the body and the roots of the jaws, so it has to follow
    // them, and the eyes follow it.
    p.Ellipse(0, -13, 13, 10, head, line, 3);
    for (int s : {-1, 1}) Circle(p, s * 6, -15, 2.8, H(0xff4a3a), 1, line, 1.2);
    return p.s;
}

}  // namespace

std::vector<Sprite> IconSprites() {
    std::vector<Sprite> out;
    // Buttons and panels show these at about 1.5 field units, 144 pixels here.
    const int kPx = 144;
    const double ppu = kIconPpu;
    // Pairs the last part of the sprite's path with the function that draws it. A new icon needs a
    // function and a row here; the name goes into the path exactly as spelled.
    const std::pair<const char*, std::string (*)()> artifacts[] = {
        {"TURRET_CANNON", TurretCannon},
        {"TURRET_ROCKET_LAUNCHER", TurretRocketLauncher},
        {"LIGHTNING_FIELD", LightningField},
        {"BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED", Bomb},
        {"SECOND_RESOURCE_DRILL", Drill},
        {"CAMMO_TO_HIDE_BASE", Cammo},
        {"GEM_MULTIPLIER", GemMultiplier},
        {"PROCESSOR_TO_MAKE_PRODUCTION_FASTER", Processor},
        {"GEM_TO_ENERGY", GemToEnergy},
        {"ENERGY_REACTOR", Reactor},
        {"MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE", Megaphone},
        {"INSTRUCTIONS_TO_GIVE_MORE_RESOURCE", Instructions},
        {"WRENCH", Wrench}};
    // Calls the drawing function for the row and wraps its text, so all artifacts share one size
    // and have a shadow.
    for (auto [name, draw] : artifacts)
        out.push_back(Icon(std::string("Textures/Artifacts/") + name, kPx, ppu, draw(), true));
    const std::pair<const char*, std::string (*)()> powers[] = {{"BASE_HEALING", Healing},
                                                                {"ANT_TROOPERS", Troopers},
                                                                {"POWER_FREEZE", Freeze},
                                                                {"BASE_DAMAGE", BaseDamage},
                                                                {"ORBIT_STRIKE", OrbitStrike},
                                                                {"POWER_FIRE", Fire},
                                                                {"POWER_RESOURCE_REGROWING", Regrowing},
                                                                {"CancelPowerSprite", Cancel}};
    for (auto [name, draw] : powers)
        out.push_back(Icon(std::string("Textures/Powers/") + name, kPx, ppu, draw(), true));
    const std::pair<const char*, std::string (*)()> upgrades[] = {{"BASE_HP", UpgradeHp},
                                                                  {"BASE_PRODUCTION_SPEED", UpgradeSpeed},
                                                                  {"BASE_NUMBER_OF_UNITS", UpgradeUnits}};
    for (auto [name, draw] : upgrades)
        out.push_back(Icon(std::string("Textures/Buildings/Upgrades/") + name, kPx, ppu, draw(), true));

    // Resource icons sit beside numbers: one field unit, no shadow, like the pickables.
    const std::string dir = "Textures/UI/ResourceIcon/";
    {
        Pen p;
        // A new Pen for each icon keeps the drawings apart, since p.s collects all that a Pen has
        // drawn.
        Energy(p, 0, 0, 31, 4.5, true);
        out.push_back(Icon(dir + "ENERGY_icon", 96, 96, p.s, false));
    }
    {
        Pen p;
        Ore(p, 0, 0, 42, 5);
        out.push_back(Icon(dir + "ORE_icon", 96, 96, p.s, false));
    }
    {
        Pen p;
        // The centre is set at y = 12 because the tip stands far above it: the drop reaches from
        // about -35 to 41.
        Drop(p, 0, 12, 29, 5);
        out.push_back(Icon(dir + "WATER_icon", 96, 96, p.s, false));
    }
    {
        Pen p;
        Gem(p, 0, 2, 40, 5);
        out.push_back(Icon(dir + "GEM_icon", 96, 96, p.s, false));
    }
    {
        Pen p;
        BonusBadge(p, H(0xf0b43c));
        // The two chevrons are one path, 20 apart at the sides and in the middle, which suits the
        // single dark stroke.
        p.Stroke("M-20 -4L0 -22L20 -4M-20 16L0 -2L20 16", H(0x3a2600), 9);
        out.push_back(Icon(dir + "UNIT_PROMOTION_icon", 96, 96, p.s, false));
    }
    {
        Pen p;
        BonusBadge(p, H(0x5fd0c8));
        p.Path("M7 -29L-16 5L0 5L-7 30L18 -6L2 -6Z", kWhite, H(0x0d3b38), 4.5);
        out.push_back(Icon(dir + "UNIT_SPEED_icon", 96, 96, p.s, false));
    }
    {
        Pen p;
        BonusBadge(p, H(0xb184f0));
        Circle(p, -11, 0, 15, kWhite, 1, H(0x2d1757), 4.5);
        // The circles are 22 apart with a radius of 15, so the second overlaps the first by 8 and
        // its outline crosses it.
        Circle(p, 11, 0, 15, kWhite, 1, H(0x2d1757), 4.5);
        out.push_back(Icon(dir + "UNIT_DOUBLE_icon", 96, 96, p.s, false));
    }

    // Faction heads: the top panel's button and the sandbox markers (drawn there at 1.3 times).
    out.push_back(Icon("Textures/UI/AntsIcon", 96, 144, AntHead(), true));
    out.push_back(Icon("Textures/UI/RobotsIcon", 96, 144, RobotHead(), true));
    out.push_back(Icon("Textures/UI/BugIcon2", 96, 144, BugHead(), true));
    return out;
}

}  // namespace art
