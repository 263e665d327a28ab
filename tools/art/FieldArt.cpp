// Things on the field besides units and bases: the four crates and the two that open, the turrets'
// shots and rocket (flying along +y, the top of the picture), the bugs' spawn marker, and the white
// circles the effects scale and tint. Same look as the units: top-down, flat fills, dark outlines.
#include "Pen.h"

namespace art {
namespace {

// H, kInk, Circle and other names here also exist in IconArt.cpp. The unnamed namespace keeps the
// two sets apart as long as the files are compiled separately; in one unit they would be defined
// twice.
Col H(unsigned v) {
    return Col::Hex(v);
}

const Col kInk = H(0x1e1a1a), kWhite = H(0xffffff), kSteel = H(0x8e9aab), kSteelDark = H(0x5d6878),
          kSteelLight = H(0xc9d3df), kBlue = H(0x2e9bfa), kBlueDark = H(0x1a5ea8), kRocket = H(0xf26438),
          kHot = H(0xffc23a), kHotCore = H(0xfff6c8);
const Col kWood = H(0xc08a4e), kWoodDark = H(0x7a5228), kWoodLight = H(0xe0b078), kWoodLine = H(0x3a2210);
const Col kEnergy = H(0x9de64e), kEnergyLine = H(0x2d5a12), kOre = H(0xe8d86a), kOreLine = H(0x5c4d12),
          kWater = H(0x36c5f4), kWaterLine = H(0x0b4a66);

constexpr double kPpu = 96;  // as the units: one field unit is 96 pixels

// Packs a drawing as a Sprite: its path, its SVG text and a line giving the pixels per field unit.
// w and h are pixels, so 160 at a ppu of 96 covers 1.67 units. shrink scales the body about the
// origin and leaves the picture size alone, which opens a margin around the drawing.
Sprite Pic(const std::string& path, int w, int h, double ppu, const std::string& body, bool shadow,
           double shrink = 1) {
    std::string b = shrink != 1 ? Fmt("<g transform=\"scale(%.3f)\">\n", shrink) + body + "</g>\n" : body;
    return {path, PictureSvg(b, w, h, shadow), Fmt("ppu %g\n", ppu)};
}

// Fill and line have separate opacities, so a faint fill can keep a strong outline. A w of 0
// leaves the circle without an outline, though a line colour must still be passed.
void Circle(Pen& p, double x, double y, double r, Col fill, double fillOp, Col line, double w,
            double lineOp = 1) {
    // The strings made by Str() last until the end of this whole statement, so the pointers from
    // c_str() stay valid while Fmt reads them.
    p.Raw(
        Fmt("<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"%s\" fill-opacity=\"%.2f\" stroke=\"%s\" "
            "stroke-width=\"%.2f\" stroke-opacity=\"%.2f\"/>",
            x, y, r, fill.Str().c_str(), fillOp, line.Str().c_str(), w, lineOp));
}

// A radial gradient of white, `stops` as (offset, opacity) pairs.
std::string WhiteGradient(const std::string& id, const std::vector<std::pair<double, double>>& stops,
                          Col c = kWhite) {
    // The id is what a shape names in its url(#id) fill, so the two must match within a picture.
    // The gradient is fixed in drawing units around the origin: offset 1 lies at radius 50, offset
    // 0.5 at 25. Stops must come in rising order, since SVG moves an offset that falls back up to
    // the one before it.
    std::string s =
        "<radialGradient id=\"" + id + "\" cx=\"0\" cy=\"0\" r=\"50\" gradientUnits=\"userSpaceOnUse\">";
    for (auto [o, a] : stops)
        s += Fmt("<stop offset=\"%.3f\" stop-color=\"%s\" stop-opacity=\"%.3f\"/>", o, c.Str().c_str(), a);
    return s + "</radialGradient>";
}

// ---- crates -------------------------------------------------------------------------------------

void SmallCrystal(Pen& p, double x, double y, double s) {
    p.Path(Pen::Poly({{x, y - s}, {x + 0.75 * s, y}, {x, y + s}, {x - 0.75 * s, y}}), kEnergy, kEnergyLine,
           2);
    p.Solid(Pen::Poly({{x, y - 0.6 * s}, {x + 0.3 * s, y}, {x, y + 0.2 * s}}), H(0xe6ffc0));
}
// The outline is plotted on a grid that reaches 8.5 to either side, and P rescales it so that s
// becomes half the width: with s = 17 a grid step is 2 units.
void SmallOre(Pen& p, double x, double y, double s) {
    auto P = [&](double a, double b) { return Pt{x + a * s / 8.5, y + b * s / 8.5}; };
    p.Path(Pen::Poly({P(-8.5, 2), P(-4.5, -7), P(4.5, -6), P(8.5, 1), P(3.5, 7), P(-5.5, 7)}), kOre, kOreLine,
           2);
    p.Solid(Pen::Poly({P(-4.5, -5), P(2.5, -4), P(-0.5, 0)}), H(0xfff6b8));
}
// Here (x, y) is the centre of the round part, not of the whole drop. The path starts at the tip
// 1.62 s above, curves down to the right side, follows a half circle of radius s under the centre
// and curves back. With y = 12 and s = 6.5 it reaches from about 1.5 to 18.5.
void SmallDrop(Pen& p, double x, double y, double s) {
    p.Path(Fmt("M%.2f %.2fC%.2f %.2f %.2f %.2f %.2f %.2fA%.2f %.2f 0 0 1 %.2f %.2fC%.2f %.2f %.2f %.2f %.2f "
               "%.2fZ",
               x, y - 1.62 * s, x + 0.38 * s, y - s, x + s, y - 0.5 * s, x + s, y, s, s, x - s, y, x - s,
               y - 0.5 * s, x - 0.38 * s, y - s, x, y - 1.62 * s),
           kWater, kWaterLine, 2);
    p.Fill(x - 0.38 * s, y - 0.25 * s, 0.25 * s, 0.38 * s, H(0xd6f4ff));
}

// The crate box seen from above: rim, lid and the metal corners.
void CrateBox(Pen& p, Col body, Col dark, Col line, Col corner) {
    p.Rect(-45, -45, 90, 90, 7, dark, line, 3.2);
    p.Rect(-38, -38, 76, 76, 4, body, line, 2);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            // Starts at the outer corner and walks an L with arms 20 long and 8 wide. For sx = sy
            // = 1 the points are (45,45), (25,45), (25,37), (37,37), (37,25), (45,25). The signs
            // mirror it to the other corners, and the arguments must stay whole numbers for %d.
            p.Path(
                Fmt("M%d %dh%dv%dh%dv%dh%dZ", sx * 45, sy * 45, -sx * 20, -sy * 8, sx * 12, -sy * 12, sx * 8),
                corner, line, 1.8);
            Circle(p, sx * 38.5, sy * 38.5, 2, line, 1, line, 0);
        }
}

void WoodPlanks(Pen& p) {
    // Three seams cut the 76-wide lid into four boards of 19. They stop at 37, one short of the
    // lid's edge, to keep off its outline.
    for (double y : {-19.0, 0.0, 19.0}) p.Stroke(Fmt("M-37 %.2fH37", y), kWoodDark, 2, 0.8);
    p.Fill(-20, -30, 14, 3, kWoodLight, 0.6);
    p.Fill(14, 8, 10, 2.5, kWoodLight, 0.5);
}

// Later shapes cover earlier ones, so the pale disc goes on after the planks and hides the seams
// behind the three goods.
std::string ResourceCrate() {
    Pen p;
    CrateBox(p, kWood, kWoodDark, kWoodLine, kSteel);
    WoodPlanks(p);
    Circle(p, 0, 0, 24, H(0xf4e8c8), 1, kWoodLine, 2.4);
    SmallCrystal(p, -9, -5, 11);
    SmallOre(p, 9, -3, 9);
    SmallDrop(p, 0, 12, 6.5);
    return p.s;
}

// The slanted hazard bands are 9 high, so subtracting 4.5 centres them on y = 31 and -31. Seven
// steps of 10 carry them from x = -36 to 36, inside the lid's 38. The vertical rays reach 29, past
// the bands' inner edge at 26.5, and so are drawn after them.
std::string LightCrate() {
    Pen p;
    CrateBox(p, H(0x4a5a6a), H(0x2c3844), kInk, kSteelLight);
    // Hazard bands along two sides, a lamp with its rays in the middle.
    for (int s : {-1, 1})
        for (int i = 0; i < 7; ++i)
            p.Solid(Fmt("M%.2f %.2fl6 0l-6 9l-6 0Z", -30.0 + i * 10, s * 31.0 - 4.5), H(0xf2c230), 0.95);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        p.Stroke(Fmt("M%.2f %.2fL%.2f %.2f", std::cos(a) * 22, std::sin(a) * 22, std::cos(a) * 29,
                     std::sin(a) * 29),
                 H(0xfff3a0), 3.5);
    }
    Circle(p, 0, 0, 18, H(0xfff3a0), 1, kInk, 3);
    Circle(p, 0, 0, 12, H(0xfffbe0), 1, H(0xd8b030), 1.6);
    p.Fill(-5, -5, 5, 3.5, kWhite, 0.9, -40);
    return p.s;
}

// Uses the same turquoise as the UNIT_SPEED badge in IconArt.cpp; change both together to keep
// them matching.
std::string SpeedCrate() {
    Pen p;
    CrateBox(p, H(0x5fd0c8), H(0x2f8a84), H(0x0d2b28), kSteelLight);
    for (double x : {-19.0, 0.0, 19.0}) p.Stroke(Fmt("M%.2f -37V37", x), H(0x2f8a84), 2, 0.7);
    Circle(p, 0, 0, 24, kWhite, 1, H(0x0d2b28), 3);
    // "x2" in strokes.
    const Col c = H(0x0d2b28);
    p.Stroke("M-15 -7L-5 7M-5 -7L-15 7", c, 5);
    p.Stroke("M1 -6Q1.5 -12 7 -12Q13 -12 13 -6Q13 -1 1 8L14 8", c, 5);
    return p.s;
}

// Takes the body colour as a parameter, while the eyes and mouth have a fixed light blue. The
// shapes are placed around the origin, so a caller needing it elsewhere must wrap it in Begin and
// End.
void RobotStencil(Pen& p, Col c) {
    p.Rect(-13, -11, 26, 22, 5, c, c, 0.1);
    p.Stroke("M0 -11V-18", c, 3);
    Circle(p, 0, -19, 3, c, 1, c, 0);
    Circle(p, -5.5, -2, 3.2, H(0x9fe8ff), 1, c, 0);
    Circle(p, 5.5, -2, 3.2, H(0x9fe8ff), 1, c, 0);
    p.Stroke("M-6 6H6", H(0x9fe8ff), 2.4);
}

std::string RobotCrate() {
    Pen p;
    CrateBox(p, kSteel, kSteelDark, H(0x1b2330), kSteelLight);
    p.Stroke("M0 -38V38", H(0x1b2330), 2);
    for (int s : {-1, 1}) p.Rect(-38, s * 26.0 - 4, 76, 8, 0, kBlue, H(0x1b2330), 1.6);
    Circle(p, 0, 0, 19, kBlueDark, 1, H(0x1b2330), 2.4);
    // Goes last because the antenna's knob rises to y = -22, beyond the disc of radius 19 and up
    // to the edge of the blue band.
    RobotStencil(p, H(0x1b2330));
    return p.s;
}

// The dark inside is laid first, then the goods from back to front, then the boards on top. Begin
// moves and turns the origin for what follows, so a board is drawn around its own middle; without
// its End the next shapes would move with it.
std::string ResourceCrateOpened() {
    Pen p;
    p.Rect(-45, -45, 90, 90, 7, kWoodDark, kWoodLine, 3.2);
    p.Rect(-37, -37, 74, 74, 3, H(0x3a2414), kWoodLine, 2);
    // The goods heaped inside.
    SmallOre(p, -20, 18, 11);
    SmallOre(p, 18, 20, 10);
    SmallDrop(p, 20, -10, 8);
    SmallDrop(p, -22, -16, 7);
    SmallCrystal(p, 0, 2, 15);
    SmallCrystal(p, -6, -22, 10);
    SmallOre(p, 8, -24, 8);
    // Two boards of the lid, pried off and lying across a corner.
    p.Begin(26, 30, -30);
    p.Rect(-30, -5, 60, 10, 2, kWood, kWoodLine, 2);
    p.End();
    p.Begin(-30, 34, 18);
    p.Rect(-24, -5, 48, 10, 2, kWoodLight, kWoodLine, 2);
    p.End();
    return p.s;
}

std::string RobotCrateOpened() {
    Pen p;
    const Col line = H(0x1b2330);
    // Four side walls folded flat around an empty floor.
    for (int i = 0; i < 4; ++i) {
        // One wall is drawn at the top and turned by 0, 90, 180 and 270 degrees. It widens from 54
        // at the floor to 70 at the outer edge.
        p.Begin(0, 0, i * 90.0);
        p.Path("M-27 -27L-35 -47L35 -47L27 -27Z", kSteel, line, 2.6);
        p.Rect(-28, -41, 56, 6, 0, kBlue, line, 1.4);
        p.End();
    }
    // Drawn after the walls so that a single outline shows where they meet the floor. The lines at
    // -9 and 9 then split its 54 units into three tiles of 18.
    p.Rect(-27, -27, 54, 54, 3, H(0x2a3340), line, 2.6);
    for (double v : {-9.0, 9.0}) {
        p.Stroke(Fmt("M%.2f -26V26", v), H(0x3c4858), 1.4);
        p.Stroke(Fmt("M-26 %.2fH26", v), H(0x3c4858), 1.4);
    }
    p.Fill(0, 0, 18, 18, H(0x9fe8ff), 0.18);
    return p.s;
}

// ---- shots --------------------------------------------------------------------------------------

// Shots are 0.25 field units wide; the box is 100 wide and as tall as the picture.
std::string CannonShot() {
    // A picture of 32 by 80 pixels gives a box of 100 by 250, so y runs from -125 to 125. The
    // shell sits near the top, and the trail narrows and fades towards y = 116, just inside the
    // lower edge.
    Pen p;
    p.Raw(
        "<linearGradient id=\"trail\" x1=\"0\" y1=\"-70\" x2=\"0\" y2=\"116\" "
        "gradientUnits=\"userSpaceOnUse\">"
        "<stop offset=\"0\" stop-color=\"#ffc23a\" stop-opacity=\"0.9\"/>"
        "<stop offset=\"1\" stop-color=\"#ffc23a\" stop-opacity=\"0\"/></linearGradient>");
    p.Raw("<path d=\"M-30 -62L30 -62L0 116Z\" fill=\"url(#trail)\"/>");
    p.Fill(0, -70, 44, 48, kHot, 0.35);
    p.Ellipse(0, -72, 30, 40, H(0xffe9a8), H(0xb35a12), 8);
    p.Fill(0, -78, 15, 22, kHotCore);
    return p.s;
}

// The drops left behind get smaller and fainter with distance from the glob. Its outline is 7 wide
// because 100 units are squeezed into 32 pixels, which leaves a line of about 2.2 pixels.
std::string AcidShot() {
    Pen p;
    const Col acid = H(0x9be33a), line = H(0x2f5a10);
    Circle(p, 4, 60, 10, acid, 0.55, line, 0);
    Circle(p, -6, 95, 7, acid, 0.35, line, 0);
    Circle(p, 2, 112, 4.5, acid, 0.2, line, 0);
    p.Fill(0, -62, 44, 52, H(0xc8ff70), 0.35);
    // A glob, round in front, drawn out behind.
    p.Path(
        "M0 -104C22 -104 34 -86 34 -66C34 -40 16 -18 0 20C-16 -18 -34 -40 -34 -66C-34 -86 -22 -104 0 -104Z",
        acid, line, 7);
    p.Fill(-12, -78, 9, 14, H(0xeaffc0), 0.9, -20);
    return p.s;
}

// Built from the tail up: the nozzle hides the start of the flame, and the body, 19 to a side,
// hides the fins' inner edges at 18. At 32 by 96 pixels y runs from -150 to 150, so the tips at
// -140 and 140 keep room for their outlines.
std::string Rocket() {
    Pen p;
    p.Path("M-14 92L0 140L14 92Z", kHot, H(0xb35a12), 4);
    p.Solid("M-7 92L0 124L7 92Z", kHotCore);
    for (int s : {-1, 1})
        p.Path(Fmt("M%d 28L%d 74L%d 94L%d 78Z", s * 18, s * 42, s * 42, s * 18), kRocket, kInk, 6);
    p.Rect(-13, 78, 26, 16, 3, kSteelDark, kInk, 5);
    p.Rect(-19, -84, 38, 166, 9, H(0xeef1f4), kInk, 6);
    p.Rect(-19, -60, 38, 12, 0, kRocket, kInk, 4);
    p.Path("M-19 -80Q-19 -118 0 -140Q19 -118 19 -80Z", kRocket, kInk, 6);
    p.Solid("M-10 -40h7v110h-7z", kSteelLight);
    return p.s;
}

// ---- markers and circles ------------------------------------------------------------------------

std::string BugSpawnPoint() {
    Pen p;
    const Col line = H(0x1a0f24);
    p.Raw(
        "<circle cx=\"0\" cy=\"0\" r=\"46\" fill=\"none\" stroke=\"#b184f0\" stroke-width=\"3.5\" "
        "stroke-dasharray=\"9 6\"/>");
    // A fixed seed gives the mound a set outline. The radii are drawn in loop order, from about 26
    // to 34, so changing the 14 points or adding a draw reshapes it.
    Rng rng(77);
    std::vector<Pt> ring;
    for (int i = 0; i < 14; ++i) {
        double a = 2 * kPi * i / 14, r = 31 * rng.R(0.85, 1.1);
        ring.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    p.Path(Pen::Poly(ring), H(0x4a2f63), line, 2.6);
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * kPi / 7 + 0.3;
        // The cracks begin at radius 16, under the disc of radius 18 that is drawn next, so their
        // inner ends stay hidden. The small angle shifts put a kink in them.
        p.Stroke(
            Fmt("M%.2f %.2fL%.2f %.2fL%.2f %.2f", std::cos(a) * 16, std::sin(a) * 16, std::cos(a + 0.12) * 24,
                std::sin(a + 0.12) * 24, std::cos(a - 0.05) * 30, std::sin(a - 0.05) * 30),
            H(0x2a1838), 2.2);
    }
    Circle(p, 0, 0, 18, H(0x6c4a8c), 1, line, 2.4);
    Circle(p, 0, 0, 13, H(0x0e0814), 1, line, 1.6);
    // The first element names the pair type for the list; the plain braces after it rely on that.
    for (auto [x, y] : {std::pair{-19.0, -18.0}, {22.0, -12.0}, {4.0, 24.0}})
        p.Ellipse(x, y, 3.2, 4, H(0xe9cfe6), line, 1.2, x * 3);
    return p.s;
}

}  // namespace

std::vector<Sprite> FieldSprites() {
    std::vector<Sprite> out;
    // Crates: a 1.3-unit box in a 1.67-unit picture, so the shadow fits.
    const int kCrate = 160;
    // 0.78 of 160 pixels is about 125, or 1.3 units at 96 pixels each.
    const double crateScale = 0.78;
    const std::string dir = "Textures/Containers/";
    out.push_back(Pic(dir + "ResourceContainer", kCrate, kCrate, kPpu, ResourceCrate(), true, crateScale));
    out.push_back(Pic(dir + "LightContainer", kCrate, kCrate, kPpu, LightCrate(), true, crateScale));
    out.push_back(Pic(dir + "TimeSpeedContainer", kCrate, kCrate, kPpu, SpeedCrate(), true, crateScale));
    out.push_back(Pic(dir + "RobotContainer", kCrate, kCrate, kPpu, RobotCrate(), true, crateScale));
    // Opened crates keep the closed ones' size, ppu and scale, so one picture can replace the
    // other without a jump.
    out.push_back(
        Pic(dir + "ResourceContainerOpened", kCrate, kCrate, kPpu, ResourceCrateOpened(), true, crateScale));
    out.push_back(
        Pic(dir + "RobotContainerOpened", kCrate, kCrate, kPpu, RobotCrateOpened(), true, crateScale));

    // Shots fly above the field, so no shadow; 128 pixels to the unit keeps them crisp when small.
    out.push_back(Pic("Textures/Bullets/CannonShot", 32, 80, 128, CannonShot(), false));
    out.push_back(Pic("Textures/Bullets/AcidShot", 32, 80, 128, AcidShot(), false));
    out.push_back(Pic("Textures/Bullets/Rocket", 32, 96, 128, Rocket(), false));

    out.push_back(Pic("Textures/UI/BugSpawnPoint", 192, 192, kPpu, BugSpawnPoint(), false));

    // White circles for tinting. The range and light circles have radius 1 at scale 1, so the
    // effects scale them by their radius; the gradient is 2.5 units across.
    {
        Pen p;
        // Opacity reaches 0 at 0.98, radius 49, before the circle ends at 50, so no hard rim
        // shows. The id "g" is used again below, which works because each drawing becomes its own
        // SVG.
        p.Raw(WhiteGradient("g", {{0, 1}, {0.25, 0.85}, {0.5, 0.45}, {0.75, 0.15}, {0.98, 0}}));
        p.Raw("<circle cx=\"0\" cy=\"0\" r=\"50\" fill=\"url(#g)\"/>");
        out.push_back(Pic("Textures/WhiteCircleGradient", 160, 160, 64, p.s, false));
    }
    {
        Pen p;
        // Clear up to just over half the radius, then rising to a bright ring at 0.92, which is
        // radius 46. 256 pixels at 128 per unit make the picture 2 units wide.
        p.Raw(WhiteGradient("g", {{0, 0}, {0.55, 0}, {0.78, 0.22}, {0.88, 0.95}, {0.92, 1}, {0.98, 0}},
                            H(0xfffbe8)));
        p.Raw("<circle cx=\"0\" cy=\"0\" r=\"50\" fill=\"url(#g)\"/>");
        out.push_back(Pic("Textures/VFX/LightCircle", 256, 256, 128, p.s, false));
    }
    {
        // About 2 pixels of ring in 512: 6 pixels on a phone at a range of 12.
        Pen p;
        // The line's outer edge lies at 49.5 + 0.21 = 49.71, so the picture's border does not clip
        // it.
        p.Raw(
            "<circle cx=\"0\" cy=\"0\" r=\"49.5\" fill=\"#ffffff\" fill-opacity=\"0.06\" stroke=\"#ffffff\" "
            "stroke-width=\"0.42\"/>");
        out.push_back(Pic("Textures/UI/RangeCircle", 512, 512, 256, p.s, false));
    }
    return out;
}

}  // namespace art
