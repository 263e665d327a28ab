// The land atlas: 28 x 24 tiles of 64 px as one SVG. Every tile of a class shares its border: the
// same base colour with the same 64-periodic speckle grain in a band along the edges, so any tile
// joins any other; everything that differs (tone, motifs, pavement, ore, water) stays inside.
#include <algorithm>
#include <array>

#include "ArtCommon.h"

namespace art {
namespace {

// Builds a single SVG string: LandAtlasSvg walks the 24 rows and 28 columns, splits each pair into
// class, style, function, chess shade and variation, and has Tile draw that cell. Tile seeds its
// own Rng, lays Ground and then adds what the function number asks for, such as motifs, paving,
// ore or water. The drawing helpers append elements to one shared Svg, so call order is paint
// order. Within a tile they also share the Rng, so an extra random draw changes what follows in
// that tile but leaves the other tiles alone.
constexpr int kTile = 64, kCols = 28, kRows = 24;
constexpr double kBand = 9;    // width of the shared grain band along the edges
// Spots and Crack build their limits on this value, so raising it narrows the area where scattered
// motifs and crack points may lie. Feature, Ore and Water use fixed offsets from the centre and do
// not follow it.
constexpr double kMargin = 4;  // motifs keep this far from the edges

// The order is part of the atlas layout: the value is row / 6, and it also feeds the random seeds.
// Reordering the names would move whole blocks of rows and change the drawing of the tiles
// concerned.
enum Cls { SAND, GRASS, STONE, SNOW };

// Pal fills this by position, and the fields share one type, so a colour added or moved here
// without the same change in each of the four lists still compiles and shifts the later colours
// into the wrong roles.
struct Palette {
    Col base, grainLo, grainHi, grainLo1, grainHi1;
    Col motifDark, motifMid, motifLight;     // style 0 motifs
    Col motif1Dark, motif1Mid, motif1Light;  // style 1 motifs
    Col accentA, accentB;                    // flowers, sparkles, shells
    Col soil, soilDark, mud, mudCrack, shore;
    Col slab, slabLight, slabDark;
    Col rich;  // the deeper ground of style 1, laid in soft patches
};

// Snow is the default branch, so a class number without a case gets the snow colours. Motif and
// Feature treat unknown classes the same way, which keeps the colours and shapes of such a tile
// matched.
Palette Pal(int cls) {
    auto H = Col::Hex;
    switch (cls) {
        case SAND:
            return {H(0xe6c86e), H(0xd6b65c), H(0xf1da90), H(0xcda752), H(0xeed389), H(0xa8865a),
                    H(0xc6a573), H(0xe2cb9a), H(0xc09a4a), H(0xd2ae5c), H(0xf4df9e), H(0xf3e6cf),
                    H(0xd98b63), H(0xa57a44), H(0x835d31), H(0xc4a274), H(0x9a7a4e), H(0xcfaa5a),
                    H(0xd8cdb4), H(0xece3cf), H(0xaa9d80), H(0xd6a645)};
        case GRASS:
            return {H(0x5aa84c), H(0x4f9a43), H(0x69b85a), H(0x468e3c), H(0x5dae4f), H(0x2f7a2a),
                    H(0x44923a), H(0x86c86e), H(0x2f7230), H(0x3e8a3a), H(0x63b357), H(0xf6f2dc),
                    H(0xe58fb8), H(0x6e5233), H(0x543d26), H(0x8f7a55), H(0x66563a), H(0x4a8e40),
                    H(0xc2bba8), H(0xdbd5c5), H(0x948d7c), H(0x3f9238)};
        case STONE:
            return {H(0x8a8990), H(0x7e7d85), H(0x9897a0), H(0x74737c), H(0x8e8d96), H(0x66656d),
                    H(0x77767e), H(0xaeadb4), H(0x5c7a4e), H(0x6f8c5c), H(0x8ca874), H(0xc9c8ce),
                    H(0xb9a98f), H(0x6a5b4c), H(0x52463a), H(0x8e8272), H(0x655949), H(0x77767e),
                    H(0xbbb5aa), H(0xd3cec4), H(0x918c83), H(0x74737f)};
        default:
            return {H(0xedf2f7), H(0xdfe7f0), H(0xffffff), H(0xd6e1ed), H(0xfbfdff), H(0xa9c0da),
                    H(0xd7e2ee), H(0xffffff), H(0x9cc8e2), H(0xbfe1f3), H(0xeaf7ff), H(0xffffff),
                    H(0xa9d6f0), H(0x8d7b68), H(0x6f5f4f), H(0xaea293), H(0x81766a), H(0xc9d6e4),
                    H(0xafb4bc), H(0xcacfd6), H(0x8d939c), H(0xcfdcec)};
    }
}

// Collects elements as text, one per line; an element added later covers those before it.
// Coordinates are local to a tile, from 0 to 64 with y pointing down, because LandAtlasSvg opens a
// nested svg for each cell. Nothing here clips or checks a position.
struct Svg {
    std::string s;
    void Add(const std::string& t) {
        s += t;
        s += '\n';
    }
    // The c_str() pointers refer to temporary strings that live until the end of the whole
    // statement. Pulling one out into a pointer variable first would leave it dangling before Fmt
    // reads it.
    void Circle(double x, double y, double r, Col c, double op = 1) {
        Add(Fmt("<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"%s\"%s/>", x, y, r, c.Str().c_str(),
                op < 1 ? Fmt(" fill-opacity=\"%.2f\"", op).c_str() : ""));
    }
    // The rotation is in degrees and turns the ellipse about its own centre, whereas Blob takes
    // its rotation in radians.
    void Ellipse(double x, double y, double rx, double ry, double rotDeg, Col c, double op = 1) {
        Add(Fmt(
            "<ellipse cx=\"%.2f\" cy=\"%.2f\" rx=\"%.2f\" ry=\"%.2f\" transform=\"rotate(%.1f %.2f %.2f)\" "
            "fill=\"%s\"%s/>",
            x, y, rx, ry, rotDeg, x, y, c.Str().c_str(),
            op < 1 ? Fmt(" fill-opacity=\"%.2f\"", op).c_str() : ""));
    }
    void Path(const std::string& d, Col fill, double op = 1) {
        Add("<path d=\"" + d + "\" fill=\"" + fill.Str() + "\"" +
            (op < 1 ? Fmt(" fill-opacity=\"%.2f\"", op) : std::string()) + "/>");
    }
    // Round caps reach half the stroke width beyond each end point, so a line of width 1.2 is 0.6
    // longer at both ends than its path says.
    void Stroke(const std::string& d, Col c, double w, double op = 1) {
        Add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + c.Str() + Fmt("\" stroke-width=\"%.2f\"", w) +
            " stroke-linecap=\"round\" stroke-linejoin=\"round\"" +
            (op < 1 ? Fmt(" stroke-opacity=\"%.2f\"", op) : std::string()) + "/>");
    }
    // The line is centred on the path, so half of w lies outside the shape and half covers the
    // fill.
    void Outlined(const std::string& d, Col fill, Col line, double w) {
        Add("<path d=\"" + d + "\" fill=\"" + fill.Str() + "\" stroke=\"" + line.Str() +
            Fmt("\" stroke-width=\"%.2f\" stroke-linejoin=\"round\"/>", w));
    }
};

struct P {
    double x, y;
};

// A smooth closed blob through jittered points on an ellipse.
std::string Blob(Rng& rng, double cx, double cy, double rx, double ry, int n, double jitter, double rot = 0) {
    std::vector<P> pts;
    double cr = std::cos(rot), sr = std::sin(rot);
    for (int i = 0; i < n; ++i) {
        // Each point sits near its own step of the full turn. Neighbours that move by at most 0.2
        // of a step towards each other still stay 0.6 of a step apart, so the points keep their
        // order around the ellipse and the outline does not fold over itself.
        double a = 2 * kPi * (i + rng.R(-0.2, 0.2)) / n;
        double k = 1 + rng.R(-jitter, jitter);
        double px = std::cos(a) * rx * k, py = std::sin(a) * ry * k;
        pts.push_back({cx + px * cr - py * sr, cy + px * sr + py * cr});
    }
    // Midpoint of the side from point i to the next one. The modulo closes the ring, so mid(n)
    // equals mid(0); it also means n must not be zero.
    auto mid = [&](int i) {
        const P& a = pts[i % n];
        const P& b = pts[(i + 1) % n];
        return P{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    P m0 = mid(0);
    std::string d = Fmt("M%.2f %.2f", m0.x, m0.y);
    // The jittered points are control points and the curve passes through the midpoints between
    // them. Each midpoint lies on the straight line between two controls, so adjoining curves meet
    // there without a corner. The last round, i == n, uses point 0 as its control and ends at
    // mid(0), where the path began. The outline therefore stays within the polygon of the points,
    // a little smaller than rx and ry suggest.
    for (int i = 1; i <= n; ++i) {
        P c = pts[i % n], m = mid(i);
        d += Fmt("Q%.2f %.2f %.2f %.2f", c.x, c.y, m.x, m.y);
    }
    return d + "Z";
}

// Moves to the first point, draws straight lines to the others and closes the shape. An empty list
// yields a bare "Z" with no point to start from, so callers pass at least one.
std::string Poly(const std::vector<P>& pts) {
    std::string d;
    for (size_t i = 0; i < pts.size(); ++i) d += Fmt("%c%.2f %.2f", i ? 'L' : 'M', pts[i].x, pts[i].y);
    return d + "Z";
}

// Spots for motifs: inside the margin, not too close to one another.
std::vector<P> Spots(Rng& rng, int n, double minDist, double lo = kMargin + 6,
                     double hi = kTile - kMargin - 6) {
    std::vector<P> out;
    // Candidates too close to an accepted spot are thrown away and drawn again. The cap of 400
    // tries ends the loop when the area cannot hold n spots at this distance, so the result may be
    // shorter than n and callers have to loop over what they get.
    for (int tries = 0; tries < 400 && static_cast<int>(out.size()) < n; ++tries) {
        P p{rng.R(lo, hi), rng.R(lo, hi)};
        bool ok = true;
        for (auto& q : out) ok = ok && std::hypot(p.x - q.x, p.y - q.y) >= minDist;
        if (ok) out.push_back(p);
    }
    return out;
}

// ---- ground --------------------------------------------------------------------------------

struct Speck {
    double x, y, rx, ry, rot;
    // Chooses between the lighter and the darker grain colour; the colour itself is looked up at
    // drawing time, so the same speck list works with any palette.
    bool hi;
};

// The grain every tile of a class shares near its edges, periodic over the tile.
std::vector<Speck> SharedBand(int cls) {
    // The seed depends on the class alone and not on the tile, so each call for a class returns
    // the same list. It is also separate from the tile's Rng, so the band does not disturb the
    // tile's own random sequence.
    Rng rng(1000 + cls);
    std::vector<Speck> out;
    for (int i = 0; i < 150; ++i) {
        // Values inside braces are evaluated from left to right, so the draws are tied to the
        // order of the fields. Reordering them, or skipping draws for specks that end up rejected,
        // would change the border of the whole class.
        Speck s{rng.R(0, kTile), rng.R(0, kTile), rng.R(0.6, 1.5), 0, rng.R(0, 180), rng.Chance(0.5)};
        s.ry = s.rx * rng.R(0.6, 1.0);
        // Distance to the nearest of the four edges. A speck at (5, 40) has 5 and is kept; one at
        // (20, 30) has 20 and is dropped, leaving the middle to each tile's own grain.
        double edge = std::min({s.x, s.y, kTile - s.x, kTile - s.y});
        if (edge < kBand) out.push_back(s);
    }
    return out;
}

// Draws the speck and those of its copies one tile away that reach into this tile, which makes the
// grain continue across a border. A speck at x = 63.5 is cut off at the right edge, and its copy
// at x = -0.5 supplies the missing part at the left edge of the neighbour.
void DrawSpeck(Svg& svg, const Speck& s, Col c, double op) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            double x = s.x + dx * kTile, y = s.y + dy * kTile;
            // The 2 units of slack exceed the largest band radius of 1.5, so a copy that still
            // shows is not skipped. A speck at x = 60 has a copy at -4, and -4 + 2 < 0 drops it.
            if (x + 2 < 0 || y + 2 < 0 || x - 2 > kTile || y - 2 > kTile) continue;
            svg.Ellipse(x, y, s.rx, s.ry, s.rot, c, op);
        }
}

// Paints from the bottom up: base colour, chess tone, patches, shared band, then the tile's own
// grain. It has to run before the other drawing in a tile, because its rectangle covers the full
// 64 x 64 area.
void Ground(Svg& svg, Rng& rng, int cls, int style, int chess, const Palette& pal) {
    // The fill reaches right to the edges and does not depend on style or chess, which is what
    // lets neighbouring tiles of a class meet without a step in colour.
    svg.Add(Fmt("<rect width=\"%d\" height=\"%d\" fill=\"%s\"/>", kTile, kTile, pal.base.Str().c_str()));
    // Tone: soft blobs that fade out before the edges; chess lighter or darker, style 1 darker.
    double chessTone = chess ? -0.035 : 0.035;
    // The gradient ids must match those LandAtlasSvg writes into defs. The circle ends 1 unit
    // short of the edges and the gradient is fully transparent at its rim, so the chess tone
    // leaves the border untouched.
    svg.Add(Fmt("<circle cx=\"32\" cy=\"32\" r=\"31\" fill=\"url(#%s)\" opacity=\"%.3f\"/>",
                chessTone > 0 ? "toneL" : "toneD", std::fabs(chessTone)));
    // Mottling in irregular patches at random places: richer in style 1, lighter in style 0. Kept off
    // the edge band, but scattered so that no regular pattern shows between tiles.
    int patches = style ? 5 : 3;
    for (int i = 0; i < patches; ++i) {
        double x = rng.R(kBand, kTile - kBand), y = rng.R(kBand, kTile - kBand);
        // The radius is capped so that the unjittered patch ends at least 3 units from the nearest
        // edge: a centre at x = 10 allows at most 7. The centre keeps out of the band, but the
        // patch itself may run under it.
        double r = std::min({rng.R(5, 12), x - 3, y - 3, kTile - 3 - x, kTile - 3 - y});
        svg.Path(Blob(rng, x, y, r, r * rng.R(0.6, 1.0), 7, 0.3, rng.R(0, kPi)),
                 style ? pal.rich : pal.grainHi, style ? rng.R(0.16, 0.26) : rng.R(0.10, 0.18));
    }
    // Uses the plain grain colours whatever the style, since both styles of a class have to share
    // one border. Drawing the band after the patches keeps its specks on top where a patch reaches
    // in.
    for (const auto& s : SharedBand(cls)) DrawSpeck(svg, s, s.hi ? pal.grainHi : pal.grainLo, 0.9);
    int n = style ? 34 : 22;
    for (int i = 0; i < n; ++i) {
        // Centres lie from 10.5 to 53.5, so even a radius of 1.6 barely touches the 9-unit band.
        // That is why style 1 can use its own grain colours here without showing at the border.
        Speck s{rng.R(kBand + 1.5, kTile - kBand - 1.5),
                rng.R(kBand + 1.5, kTile - kBand - 1.5),
                rng.R(0.6, 1.6),
                0,
                rng.R(0, 180),
                rng.Chance(0.5)};
        s.ry = s.rx * rng.R(0.6, 1.0);
        Col c = style ? (s.hi ? pal.grainHi1 : pal.grainLo1) : (s.hi ? pal.grainHi : pal.grainLo);
        svg.Ellipse(s.x, s.y, s.rx, s.ry, s.rot, c, 0.9);
    }
}

// ---- motifs per class and style ------------------------------------------------------------

void Pebble(Svg& svg, Rng& rng, double x, double y, double r, Col dark, Col mid, Col light) {
    double rot = rng.R(0, 180), ry = r * rng.R(0.65, 0.9);
    // The dark ellipse goes down first, shifted to the lower right, and the highlight last,
    // towards the upper left. Bush and Boulder are lit from the same side.
    svg.Ellipse(x + 0.6, y + 0.9, r, ry, rot, dark, 0.8);
    svg.Ellipse(x, y, r, ry, rot, mid);
    svg.Ellipse(x - r * 0.25, y - ry * 0.3, r * 0.45, ry * 0.35, rot, light, 0.85);
}

// Here (x, y) is the foot of the tuft, not its middle: the blades grow upwards from y. Motif
// therefore passes p.y + 2 to bring the plant closer to its spot.
void Tuft(Svg& svg, Rng& rng, double x, double y, double h, Col dark, Col mid, Col light) {
    int blades = rng.I(3, 6);
    for (int i = 0; i < blades; ++i) {
        // Straight up is -pi/2 because y points down. Subtracting (blades - 1) / 2 centres the
        // fan: with 5 blades the offsets run from -2 to 2, or -0.76 to 0.76 radians before jitter.
        double a = -kPi / 2 + (i - (blades - 1) / 2.0) * 0.38 + rng.R(-0.12, 0.12);
        double len = h * rng.R(0.7, 1.1);
        double bx = x + (i - (blades - 1) / 2.0) * 1.1;
        double tx = bx + std::cos(a) * len, ty = y + std::sin(a) * len;
        double w = 1.7;
        Col c = i % 2 ? mid : dark;
        // Two curves run from the left foot to the tip and back to the right foot. The foot is 2 *
        // w wide and the tip is a single point, which gives the blade its taper.
        svg.Path(Fmt("M%.2f %.2f Q%.2f %.2f %.2f %.2f Q%.2f %.2f %.2f %.2fZ", bx - w, y,
                     bx - w * 0.3 + (tx - bx) * 0.4, y + (ty - y) * 0.6, tx, ty,
                     bx + w * 0.3 + (tx - bx) * 0.6, y + (ty - y) * 0.4, bx + w, y),
                 c);
    }
    svg.Ellipse(x, y - h * 0.15, 1.0, 0.7, 0, light, 0.7);
}

void Flower(Svg& svg, double x, double y, double r, Col petal, Col centre) {
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * kPi / 5;
        svg.Circle(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8, petal);
    }
    svg.Circle(x, y, r * 0.7, centre);
}

// Three overlapping discs a third of a turn apart over one dark disc; the first leaf takes the
// light colour, and the random start angle decides where it points.
void Clover(Svg& svg, Rng& rng, double x, double y, double r, Col dark, Col mid, Col light) {
    double a0 = rng.R(0, 2 * kPi);
    svg.Circle(x + 0.7, y + 1.0, r * 1.7, dark, 0.55);
    for (int i = 0; i < 3; ++i) {
        double a = a0 + i * 2 * kPi / 3;
        svg.Circle(x + std::cos(a) * r * 0.9, y + std::sin(a) * r * 0.9, r, i == 0 ? light : mid);
    }
}

void Crack(Svg& svg, Rng& rng, double x, double y, double len, Col c) {
    double a = rng.R(0, 2 * kPi);
    std::string d = Fmt("M%.2f %.2f", x, y);
    double px = x, py = y;
    int seg = rng.I(3, 5);
    for (int i = 0; i < seg; ++i) {
        // The heading is changed a little rather than drawn afresh, so the crack wanders in one
        // general direction. Each step is len / seg long, so a different number of segments does
        // not alter the total length.
        a += rng.R(-0.7, 0.7);
        px += std::cos(a) * len / seg;
        py += std::sin(a) * len / seg;
        // Pulls the new point back into 6 to 58, so that a long crack starting near the side does
        // not cross the tile border. A clamped crack runs along that limit and ends up shorter
        // than len.
        px = std::clamp(px, kMargin + 2, kTile - kMargin - 2);
        py = std::clamp(py, kMargin + 2, kTile - kMargin - 2);
        d += Fmt("L%.2f %.2f", px, py);
        // At most one side branch, starting from the end of the second segment, 0.3 of the full
        // length and bent to a random side. It is stroked at once and so lies below the main line,
        // which is added after the loop.
        if (i == 1 && rng.Chance(0.7)) {
            double ba = a + rng.R(0.6, 1.2) * (rng.Chance(0.5) ? 1 : -1);
            double ex = std::clamp(px + std::cos(ba) * len * 0.3, kMargin + 2, kTile - kMargin - 2);
            double ey = std::clamp(py + std::sin(ba) * len * 0.3, kMargin + 2, kTile - kMargin - 2);
            svg.Stroke(Fmt("M%.2f %.2fL%.2f %.2f", px, py, ex, ey), c, 0.9);
        }
    }
    svg.Stroke(d, c, 1.2);
}

void Ripple(Svg& svg, Rng& rng, double x, double y, double len, Col dark, Col light) {
    double amp = rng.R(1.2, 2.2);
    std::string d = Fmt("M%.2f %.2f", x - len / 2, y);
    d += Fmt("Q%.2f %.2f %.2f %.2f", x - len / 4, y - amp * 2, x, y);
    // T mirrors the previous control point about the current point, so the second half dips as far
    // as the first half rises. The control is 2 * amp above the line, and a quadratic curve
    // reaches half of that, so the wave really is amp high.
    d += Fmt("T%.2f %.2f", x + len / 2, y);
    svg.Stroke(d, light, 1.6, 0.8);
    // The same wave again, 1.3 lower and dark, as the shaded side of the ridge. Both paths must
    // use the same amp and len to stay parallel.
    std::string d2 = Fmt("M%.2f %.2f", x - len / 2, y + 1.3);
    d2 += Fmt("Q%.2f %.2f %.2f %.2f", x - len / 4, y + 1.3 - amp * 2, x, y + 1.3);
    d2 += Fmt("T%.2f %.2f", x + len / 2, y + 1.3);
    svg.Stroke(d2, dark, 1.2, 0.9);
}

// The shadow is larger and sits r * 0.25 lower, so it shows mainly below the lit top. Each blob
// draws its own jitter, so the visible rim varies in width.
void Drift(Svg& svg, Rng& rng, double x, double y, double r, Col shadow, Col light) {
    std::string b = Blob(rng, x, y + r * 0.25, r, r * 0.55, 7, 0.15);
    svg.Path(b, shadow, 0.9);
    svg.Path(Blob(rng, x - r * 0.1, y, r * 0.85, r * 0.45, 7, 0.12), light);
}

void Ice(Svg& svg, Rng& rng, double x, double y, double r, Col dark, Col mid, Col light) {
    std::vector<P> pts;
    int n = rng.I(5, 8);
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n + rng.R(-0.25, 0.25);
        double k = r * rng.R(0.65, 1.1);
        pts.push_back({x + std::cos(a) * k, y + std::sin(a) * k * 0.75});
    }
    svg.Outlined(Poly(pts), mid, dark, 0.8);
    svg.Stroke(Fmt("M%.2f %.2fL%.2f %.2f", x - r * 0.45, y + r * 0.1, x + r * 0.1, y - r * 0.4), light, 1.2);
    svg.Stroke(Fmt("M%.2f %.2fL%.2f %.2f", x - r * 0.1, y + r * 0.35, x + r * 0.3, y - 0.0), light, 0.9, 0.8);
}

// A four-pointed star: the tips are r from the centre and the notches lie at 0.25 * r on both
// axes. It takes no Rng, so adding or removing one does not shift later random draws.
void Sparkle(Svg& svg, double x, double y, double r, Col c) {
    svg.Path(Fmt("M%.2f %.2fL%.2f %.2fL%.2f %.2fL%.2f %.2fL%.2f %.2fL%.2f %.2fL%.2f %.2fL%.2f %.2fZ", x,
                 y - r, x + r * 0.25, y - r * 0.25, x + r, y, x + r * 0.25, y + r * 0.25, x, y + r,
                 x - r * 0.25, y + r * 0.25, x - r, y, x - r * 0.25, y - r * 0.25),
             c);
}

void Moss(Svg& svg, Rng& rng, double x, double y, double r, Col dark, Col mid, Col light) {
    svg.Path(Blob(rng, x, y, r, r * 0.8, 8, 0.3), dark, 0.9);
    svg.Path(Blob(rng, x - r * 0.15, y - r * 0.15, r * 0.7, r * 0.55, 7, 0.3), mid);
    for (int i = 0; i < 3; ++i) svg.Circle(x + rng.R(-r, r) * 0.5, y + rng.R(-r, r) * 0.4, r * 0.18, light);
}

void Plate(Svg& svg, Rng& rng, double x, double y, double r, const Palette& pal) {
    std::vector<P> pts;
    int n = rng.I(5, 7);
    double rot = rng.R(0, 2 * kPi);
    for (int i = 0; i < n; ++i) {
        double a = rot + 2 * kPi * i / n + rng.R(-0.2, 0.2);
        double k = r * rng.R(0.75, 1.05);
        pts.push_back({x + std::cos(a) * k, y + std::sin(a) * k * 0.8});
    }
    // The shadow is a copy of the finished outline moved down, not a second random shape, so it
    // shows as an even edge of thickness below the plate.
    std::vector<P> sh = pts;
    for (auto& p : sh) p.y += 1.3;
    svg.Path(Poly(sh), pal.motifDark, 0.9);
    svg.Path(Poly(pts), pal.motifLight.Mix(pal.base, 0.45));
    // Lights the edge between the first two points. The random start angle of the outline decides
    // which side of the plate that is.
    svg.Stroke(Fmt("M%.2f %.2fL%.2f %.2f", pts[0].x, pts[0].y, pts[1].x, pts[1].y), pal.motifLight, 1.0, 0.9);
}

// One small decoration of the class in its style; size 0 small .. 1 large.
void Motif(Svg& svg, Rng& rng, int cls, int style, P p, double size, const Palette& pal) {
    // Scale factor for the sizes below: size 0 gives 1.15, 0.2 gives 1.31 and 1 gives 1.95. Even a
    // size of 0 therefore draws a visible motif.
    double k = 1.15 + size * 0.8;
    switch (cls) {
        case SAND:
            if (style == 0) {
                if (rng.Chance(0.75))
                    Pebble(svg, rng, p.x, p.y, 2.4 * k, pal.motifDark, pal.motifMid, pal.motifLight);
                else
                    Tuft(svg, rng, p.x, p.y + 2, 4.5 * k, Col::Hex(0xa48a4a), Col::Hex(0xbda25a),
                         Col::Hex(0xe2cf8a));
            } else {
                if (rng.Chance(0.6))
                    Ripple(svg, rng, p.x, p.y, 12 * k, pal.motif1Dark, pal.motif1Light);
                else {
                    Pebble(svg, rng, p.x, p.y, 1.9 * k, pal.motif1Dark.Scale(0.85), pal.accentB, pal.accentA);
                }
            }
            break;
        case GRASS:
            if (style == 0) {
                if (rng.Chance(0.65))
                    Tuft(svg, rng, p.x, p.y + 2, 5.5 * k, pal.motifDark, pal.motifMid, pal.motifLight);
                else
                    Flower(svg, p.x, p.y, 1.3 * k, pal.accentA, Col::Hex(0xf2d55d));
            } else {
                if (rng.Chance(0.6))
                    Clover(svg, rng, p.x, p.y, 2.2 * k, pal.motif1Dark, pal.motif1Mid, pal.motif1Light);
                else
                    Flower(svg, p.x, p.y, 1.3 * k, rng.Chance(0.5) ? pal.accentB : Col::Hex(0xb48be0),
                           Col::Hex(0xf7e27c));
            }
            break;
        case STONE:
            if (style == 0) {
                if (rng.Chance(0.55))
                    Crack(svg, rng, p.x, p.y, 13 * k, pal.motifDark);
                else
                    Pebble(svg, rng, p.x, p.y, 2.3 * k, pal.motifDark, pal.motifLight.Mix(pal.base, 0.4),
                           pal.motifLight);
            } else {
                if (rng.Chance(0.55))
                    Moss(svg, rng, p.x, p.y, 3.6 * k, pal.motif1Dark, pal.motif1Mid, pal.motif1Light);
                else
                    Plate(svg, rng, p.x, p.y, 4.5 * k, pal);
            }
            break;
        default:
            if (style == 0) {
                Drift(svg, rng, p.x, p.y, 5 * k, pal.motifDark, pal.motifLight);
            } else {
                if (rng.Chance(0.65))
                    Ice(svg, rng, p.x, p.y, 4 * k, pal.motif1Dark, pal.motif1Mid, pal.motif1Light);
                else
                    Sparkle(svg, p.x, p.y, 2.6 * k, pal.motif1Dark);
            }
            break;
    }
}

// The leaf clumps and highlights are shifted to the upper left, and the darkened blob shows at the
// lower right as the shadow. The highlight jitter of 2 is in fixed units and does not scale with
// r.
void Bush(Svg& svg, Rng& rng, double x, double y, double r, Col dark, Col mid, Col light) {
    svg.Path(Blob(rng, x + 1, y + 2, r, r * 0.85, 9, 0.18), dark.Scale(0.8), 0.8);
    svg.Path(Blob(rng, x, y, r, r * 0.85, 9, 0.18), dark);
    for (int i = 0; i < 4; ++i) {
        double a = rng.R(0, 2 * kPi), d = rng.R(0.1, 0.45) * r;
        svg.Circle(x + std::cos(a) * d - r * 0.15, y + std::sin(a) * d - r * 0.15, r * rng.R(0.3, 0.45), mid);
    }
    for (int i = 0; i < 3; ++i)
        svg.Circle(x - r * 0.3 + rng.R(-2, 2), y - r * 0.35 + rng.R(-2, 2), r * 0.14, light, 0.9);
}

void Boulder(Svg& svg, Rng& rng, double x, double y, double r, Col dark, Col mid, Col light) {
    svg.Ellipse(x + 1.5, y + r * 0.55, r * 1.05, r * 0.45, 0, dark, 0.55);
    std::string b = Blob(rng, x, y, r, r * 0.8, 8, 0.15);
    svg.Outlined(b, mid, dark, 1.0);
    svg.Path(Blob(rng, x - r * 0.25, y - r * 0.25, r * 0.5, r * 0.35, 6, 0.15), light, 0.9);
}

// The bigger decoration of ground variant 2: one clear island per tile.
void Feature(Svg& svg, Rng& rng, int cls, int style, const Palette& pal) {
    // One jittered centre carries the whole group, so its parts move together and keep the
    // arrangement given by the offsets below.
    P c{32 + rng.R(-5, 5), 32 + rng.R(-5, 5)};
    switch (cls) {
        case SAND:
            if (style == 0) {
                Boulder(svg, rng, c.x - 4, c.y, 6.5, pal.motifDark, pal.motifMid, pal.motifLight);
                Boulder(svg, rng, c.x + 6, c.y + 4, 4.2, pal.motifDark, pal.motifMid, pal.motifLight);
                Tuft(svg, rng, c.x + 5, c.y - 4, 7, Col::Hex(0xa48a4a), Col::Hex(0xbda25a),
                     Col::Hex(0xe2cf8a));
            } else {
                // Three ripples 6 units apart, each a further 2 to the right, with lengths 20, 26
                // and 20, so that the group tapers at top and bottom.
                for (int i = -1; i <= 1; ++i)
                    Ripple(svg, rng, c.x + i * 2, c.y + i * 6, 26 - std::abs(i) * 6, pal.motif1Dark,
                           pal.motif1Light);
                Pebble(svg, rng, c.x + 10, c.y + 9, 2.4, pal.motif1Dark.Scale(0.85), pal.accentB,
                       pal.accentA);
            }
            break;
        case GRASS:
            if (style == 0) {
                Bush(svg, rng, c.x, c.y, 10, pal.motifDark, pal.motifMid, pal.motifLight);
                Flower(svg, c.x + 9, c.y + 8, 1.7, pal.accentA, Col::Hex(0xf2d55d));
            } else {
                svg.Path(Blob(rng, c.x, c.y, 13, 10, 9, 0.2), pal.motif1Dark, 0.55);
                for (int i = 0; i < 6; ++i) {
                    double a = i * 2 * kPi / 6 + rng.R(-0.3, 0.3), d = rng.R(3, 9);
                    // Flowers 0 and 3 are violet and the other four take the accent colour, so the
                    // two odd ones stand roughly opposite each other.
                    Col petal = i % 3 == 0 ? Col::Hex(0xb48be0) : pal.accentB;
                    Flower(svg, c.x + std::cos(a) * d, c.y + std::sin(a) * d * 0.8, 1.6, petal,
                           Col::Hex(0xf7e27c));
                }
            }
            break;
        case STONE:
            if (style == 0) {
                Boulder(svg, rng, c.x, c.y, 9, pal.motifDark, pal.motifLight.Mix(pal.base, 0.35),
                        pal.motifLight);
                Pebble(svg, rng, c.x + 10, c.y + 7, 2.5, pal.motifDark, pal.motifLight.Mix(pal.base, 0.4),
                       pal.motifLight);
                Crack(svg, rng, c.x - 6, c.y + 8, 12, pal.motifDark);
            } else {
                Moss(svg, rng, c.x, c.y, 11, pal.motif1Dark, pal.motif1Mid, pal.motif1Light);
                Plate(svg, rng, c.x + 8, c.y + 6, 5, pal);
            }
            break;
        default:
            if (style == 0) {
                Drift(svg, rng, c.x, c.y, 13, pal.motifDark, pal.motifLight);
                Drift(svg, rng, c.x + 7, c.y + 7, 6, pal.motifDark, pal.motifLight);
            } else {
                Ice(svg, rng, c.x, c.y, 12, pal.motif1Dark, pal.motif1Mid, pal.motif1Light);
                Sparkle(svg, c.x + 10, c.y - 8, 3, pal.motif1Dark);
            }
            break;
    }
}

// ---- functions -----------------------------------------------------------------------------

void Decor(Svg& svg, Rng& rng, int cls, int style, int count, double size, const Palette& pal) {
    // The spacing grows with the size: 11.2 for size 0 and 12.6 for size 0.2. Fewer than count
    // motifs are drawn if Spots runs out of tries. The size handed on is drawn anew for each
    // motif.
    for (auto p : Spots(rng, count, 14 * (0.8 + size * 0.5)))
        Motif(svg, rng, cls, style, p, size * rng.R(0.7, 1.0), pal);
}

// Three rectangles make one slab: a dark one 1.2 lower as its thickness, the face, and a thin
// light strip along the top. The strip is inset by 0.6 * rx at both ends, so the slab must be
// wider than 1.2 * rx.
void Slab(Svg& svg, double x0, double y0, double x1, double y1, double rx, Col c, const Palette& pal,
          double rot = 0) {
    // The three rectangles share one turning point, the centre of the slab; rotating each about
    // its own centre would pull them apart.
    std::string tr =
        rot != 0 ? Fmt(" transform=\"rotate(%.1f %.2f %.2f)\"", rot, (x0 + x1) / 2, (y0 + y1) / 2) : "";
    svg.Add(Fmt("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" rx=\"%.2f\" fill=\"%s\"%s/>", x0,
                y0 + 1.2, x1 - x0, y1 - y0, rx, pal.slabDark.Str().c_str(), tr.c_str()));
    svg.Add(Fmt(
        "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" rx=\"%.2f\" fill=\"%s\" stroke=\"%s\" "
        "stroke-width=\"0.7\"%s/>",
        x0, y0, x1 - x0, y1 - y0 - 0.6, rx, c.Str().c_str(), pal.slabDark.Str().c_str(), tr.c_str()));
    svg.Add(
        Fmt("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"1.1\" rx=\"0.5\" fill=\"%s\" "
            "fill-opacity=\"0.8\"%s/>",
            x0 + rx * 0.6, y0 + 0.7, x1 - x0 - rx * 1.2, pal.slabLight.Str().c_str(), tr.c_str()));
}

void Pavement(Svg& svg, Rng& rng, int style, bool edge, const Palette& pal) {
    // Slabs in a grid with the same gaps inside a tile as across tiles, so a paved area reads as one floor.
    int n = style ? 3 : 2;
    // Each slab has gap on both sides, so two in a tile are 4.4 apart, and 2.2 + 2.2 across a
    // border gives the same. For n = 2 the cell is (64 - 8.8) / 2 = 27.6, and the slabs span 2.2
    // to 29.8 and 34.2 to 61.8.
    double gap = 2.2, cell = (kTile - n * 2 * gap) / n;
    double rx = style ? 3.5 : 2.2;
    // A full floor loses no slab. The count for an edge tile depends on the grid, so that the
    // finer 3 x 3 paving can lose more slabs than the 2 x 2 one.
    int missing = edge ? rng.I(1, n == 2 ? 3 : 5) : 0;
    std::vector<int> order;
    for (int i = 0; i < n * n; ++i) order.push_back(i);
    // Shuffles the cell numbers so that the first few are distinct random cells. The swap index
    // has to stay within 0 to i: on the first pass i + 1 already equals the size of the list. The
    // shuffle also runs when nothing is missing, so making it conditional would change the look of
    // the full floors.
    for (int i = n * n - 1; i > 0; --i) std::swap(order[i], order[rng.I(0, i + 1)]);
    std::vector<bool> gone(n * n, false);
    for (int i = 0; i < missing; ++i) gone[order[i]] = true;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double x0 = gap + i * (cell + 2 * gap), y0 = gap + j * (cell + 2 * gap);
            double x1 = x0 + cell, y1 = y0 + cell;
            Col c = pal.slab.Scale(rng.R(0.94, 1.04));
            // The slab's colour is drawn before this test, so a missing slab uses up that draw as
            // well. About half of the gaps keep a smaller, tilted piece; the others show bare
            // ground.
            if (gone[i * n + j]) {
                if (rng.Chance(0.5)) {  // a broken remnant
                    double s = cell * rng.R(0.3, 0.45);
                    double cx = (x0 + x1) / 2 + rng.R(-2, 2), cy = (y0 + y1) / 2 + rng.R(-2, 2);
                    Slab(svg, cx - s, cy - s * 0.8, cx + s, cy + s * 0.8, 1.5, c.Scale(0.95), pal,
                         rng.R(-25, 25));
                }
                continue;
            }
            if (edge) {  // loose, sunk slabs along the edge of a road
                // Pulling in the sides makes room for the tilt that follows, so a loose slab does
                // not run into its neighbours.
                double shrink = rng.R(1.0, 3.0);
                Slab(svg, x0 + shrink, y0 + shrink, x1 - shrink, y1 - shrink, rx, c, pal, rng.R(-9, 9));
            } else {
                Slab(svg, x0, y0, x1, y1, rx, c, pal);
            }
            if (rng.Chance(edge ? 0.45 : 0.18)) {
                double cx = rng.R(x0 + 3, x1 - 3), cy = rng.R(y0 + 3, y1 - 3);
                svg.Stroke(Fmt("M%.2f %.2fL%.2f %.2fL%.2f %.2f", cx - 3, cy - 2, cx, cy + rng.R(-1, 1),
                               cx + 3.5, cy + 2),
                           pal.slabDark, 0.8);
            }
        }
    if (edge) {  // rubble of the broken slabs
        // The rubble is scattered over the whole tile after the slabs, so a stone may lie on a
        // slab as well as in a gap.
        for (auto p : Spots(rng, 3, 10, kMargin + 3, kTile - kMargin - 3))
            Pebble(svg, rng, p.x, p.y, rng.R(1.2, 2.0), pal.slabDark, pal.slab.Scale(0.95), pal.slabLight);
    }
}

// An oval bed with five furrows, drawn over its own darker rim. The size hardly varies, so beds in
// neighbouring tiles look alike.
void PlantGround(Svg& svg, Rng& rng, const Palette& pal) {
    double cx = 32 + rng.R(-1.5, 1.5), cy = 33 + rng.R(-1.5, 1.5);
    svg.Path(Blob(rng, cx, cy + 1.2, 21, 17, 10, 0.1), pal.soilDark, 0.6);
    svg.Path(Blob(rng, cx, cy, 20, 16, 10, 0.1), pal.soil);
    for (int i = -2; i <= 2; ++i) {
        double y = cy + i * 6;
        // Half the width of the 16-high oval at this furrow, scaled to 15 so that the line ends
        // inside the 20-wide soil. The furrows come to 15 in the middle, 13.9 next to it and 9.9
        // outermost. The max keeps the root defined if a furrow is ever placed beyond the oval.
        double half = std::sqrt(std::max(0.0, 1 - (i * 6.0 / 16) * (i * 6.0 / 16))) * 15;
        svg.Stroke(
            Fmt("M%.2f %.2fQ%.2f %.2f %.2f %.2f", cx - half, y, cx, y + rng.R(-1.5, 1.5), cx + half, y),
            pal.soilDark, 1.6, 0.8);
    }
    for (int i = 0; i < 10; ++i) {
        double a = rng.R(0, 2 * kPi), r = rng.R(0, 14);
        svg.Circle(cx + std::cos(a) * r, cy + std::sin(a) * r * 0.75, rng.R(0.5, 1.0),
                   pal.soil.Mix(Col::Hex(0xffffff), 0.25));
    }
}

// ---- ore -----------------------------------------------------------------------------------

const Col kOreLine = Col::Hex(0x26344a), kOreDark = Col::Hex(0x566e8e), kOreMid = Col::Hex(0x8ea8c4),
          kOreLight = Col::Hex(0xd3e2f1), kOreShine = Col::Hex(0xffffff);
// Greys for the broken chips of a dug-out deposit, which set it apart from the blue crystals of
// the other two levels.
const Col kDullLine = Col::Hex(0x4d4f54), kDullMid = Col::Hex(0x8d9096), kDullLight = Col::Hex(0xb3b6bb);

// A crystal standing up from (x, y), leaning by lean, seen a little from above.
void Crystal(Svg& svg, double x, double y, double h, double w, double lean, bool broken, Col line, Col dark,
             Col mid, Col light) {
    // lean is the sideways shift per unit of height, not an angle: a height of 17 with -0.35 puts
    // the tip 5.95 to the left. (x, y) is the middle of the foot.
    double tx = x + lean * h, ty = y - h;
    double hw = w / 2;
    std::vector<P> outer;
    if (broken) {
        // A broken crystal stops at 0.45 of its height, so the lean is applied to that part only.
        // The uneven offsets at the top make the jagged break, and the light polygon fills it as
        // the cut surface.
        double ty2 = y - h * 0.45;
        outer = {{x - hw, y},
                 {x - hw + lean * h * 0.45, ty2 + 1.2},
                 {x + lean * h * 0.45 - 0.5, ty2 - 0.8},
                 {x + hw + lean * h * 0.45, ty2 + 0.5},
                 {x + hw, y},
                 {x, y + w * 0.3}};
        svg.Outlined(Poly(outer), mid, line, 1.0);
        svg.Path(Poly({{x, y + w * 0.3},
                       {x + lean * h * 0.45 - 0.5, ty2 - 0.8},
                       {x + hw + lean * h * 0.45, ty2 + 0.5},
                       {x + hw, y}}),
                 dark);
        svg.Path(Poly({{x - hw + lean * h * 0.45, ty2 + 1.2},
                       {x + lean * h * 0.45 - 0.5, ty2 - 0.8},
                       {x + hw + lean * h * 0.45, ty2 + 0.5},
                       {x + lean * h * 0.45, ty2 + 1.6}}),
                 light);
        return;
    }
    // The shoulder, where the straight sides end and the point begins. The facets below reuse the
    // corners of the outline, so a change to the shape has to be made in both.
    double sh = h * 0.72;
    outer = {{x - hw, y}, {x - hw + lean * sh, y - sh},
             {tx, ty},    {x + hw + lean * sh, y - sh},
             {x + hw, y}, {x, y + w * 0.3}};
    // The outline fills the whole crystal in the middle tone, and the dark right side and light
    // cap are painted over it. What stays uncovered is the left face.
    svg.Outlined(Poly(outer), mid, line, 1.0);
    svg.Path(Poly({{x, y + w * 0.3},
                   {x + lean * sh * 0.98, y - sh + 0.5},
                   {tx, ty},
                   {x + hw + lean * sh, y - sh},
                   {x + hw, y}}),
             dark);
    svg.Path(Poly({{x - hw + lean * sh, y - sh}, {tx, ty}, {x + lean * sh * 0.98, y - sh + 0.5}}), light);
    svg.Stroke(
        Fmt("M%.2f %.2fL%.2f %.2f", x - hw * 0.5, y - 1, x - hw * 0.5 + lean * sh * 0.9, y - sh * 0.85),
        light, 0.9, 0.9);
}

// dark is a factor on the ground colour, so a lower value gives a darker bed. With 0.8 the rim
// uses 0.68, the bed 0.8 and the pebbles 0.92, which ties the rock to the class it lies on.
void RockBed(Svg& svg, Rng& rng, double cx, double cy, double r, const Palette& pal, double dark) {
    svg.Path(Blob(rng, cx, cy + 1.5, r, r * 0.72, 9, 0.18), pal.base.Scale(dark * 0.85), 0.9);
    svg.Path(Blob(rng, cx, cy, r * 0.94, r * 0.66, 9, 0.18),
             pal.base.Scale(dark).Mix(Col::Hex(0x6c6a72), 0.5));
    for (int i = 0; i < 6; ++i) {
        double a = rng.R(0, 2 * kPi), d = rng.R(0.3, 0.8) * r;
        svg.Circle(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.66, rng.R(0.8, 1.6),
                   pal.base.Scale(dark * 1.15).Mix(Col::Hex(0x9a98a0), 0.3));
    }
}

// Level 0 is exhausted, 1 partly mined and 2 full. The bed grows only slightly from 20 to 22
// between them; the crystals carry the difference.
void Ore(Svg& svg, Rng& rng, int level, const Palette& pal) {
    // The centre lies below the middle of the tile to leave room for the tall crystals. At cy = 34
    // the tallest one stands at 33 and can reach 24 * 1.1 = 26.4 up, which still leaves 6.6 to the
    // top edge.
    double cx = 32 + rng.R(-2, 2), cy = 36 + rng.R(-2, 2);
    RockBed(svg, rng, cx, cy, level == 2 ? 22 : level == 1 ? 21 : 20, pal, 0.8);
    if (level == 0) {  // dug out: pits and grey chips
        for (int i = 0; i < 3; ++i) {
            double x = cx + rng.R(-11, 11), y = cy + rng.R(-7, 7);
            svg.Ellipse(x, y, rng.R(2.5, 3.8), rng.R(1.6, 2.4), rng.R(-20, 20), pal.base.Scale(0.45), 0.8);
        }
        for (int i = 0; i < 4; ++i)
            Crystal(svg, cx + rng.R(-13, 13), cy + rng.R(-6, 8), rng.R(4, 6), rng.R(2.5, 3.5),
                    rng.R(-0.4, 0.4), true, kDullLine, kDullMid.Scale(0.8), kDullMid, kDullLight);
        return;
    }
    struct C {
        double x, y, h, w, lean;
        bool broken;
    };
    std::vector<C> cs;
    if (level == 2) {
        cs = {{cx - 9, cy + 3, 17, 7, -0.35, false},
              {cx + 1, cy - 1, 24, 8.5, 0.05, false},
              {cx + 10, cy + 3, 16, 6.5, 0.4, false},
              {cx - 3, cy + 10, 11, 6, -0.15, false},
              {cx + 6, cy + 11, 9, 5, 0.3, false}};
    } else {
        cs = {{cx - 8, cy + 3, 14, 6.5, -0.3, false},
              {cx + 3, cy - 1, 7, 7, 0.1, true},
              {cx + 9, cy + 6, 12, 6, 0.35, false},
              {cx - 2, cy + 10, 6, 5.5, -0.1, true}};
    }
    // Crystals further up stand further back, so they are drawn first and those in front overlap
    // them. The list itself is free to use any order.
    std::sort(cs.begin(), cs.end(), [](const C& a, const C& b) { return a.y < b.y; });
    // Works on a copy, so the jitter does not alter the list. Only height and lean vary; the feet
    // stay where the layout put them, and so does the sorted order.
    for (auto c : cs) {
        c.h *= rng.R(0.9, 1.1);
        c.lean += rng.R(-0.08, 0.08);
        svg.Ellipse(c.x + 1.5, c.y + 1.2, c.w * 0.75, c.w * 0.35, 0, Col::Hex(0x1c2430), 0.35);
        Crystal(svg, c.x, c.y, c.h, c.w, c.lean, c.broken, kOreLine, kOreDark, kOreMid, kOreLight);
    }
    if (level == 2) {
        // The glints are placed from the centre of the bed, not from the crystals. They lie on the
        // tall middle crystal and the left one, so moving either in the table means moving these
        // too.
        Sparkle(svg, cx + 2, cy - 18, 2.2, kOreShine);
        Sparkle(svg, cx - 11, cy - 7, 1.6, kOreShine);
    }
}

// ---- water ---------------------------------------------------------------------------------

const Col kWater = Col::Hex(0x3f93d4), kWaterDeep = Col::Hex(0x2b72b6), kWaterLight = Col::Hex(0x9fd6f6),
          kWaterRim = Col::Hex(0x2a5e92);

// Layers go from the outside in: bank, then dry ring if any, rim, water, deep part and highlights.
// They share one centre and one rotation so that they stay nested, while each blob jitters
// separately and gives the rings an uneven width.
void Water(Svg& svg, Rng& rng, int level, const Palette& pal) {
    double cx = 32 + rng.R(-1.5, 1.5), cy = 32 + rng.R(-1.5, 1.5);
    double rot = rng.R(-0.4, 0.4);
    // The hollow: wet (or dry) ground around the water.
    Col bank = level == 0 ? pal.mud : pal.shore;
    svg.Path(Blob(rng, cx, cy + 1.3, 25, 21, 10, 0.08, rot), bank.Scale(0.82), 0.9);
    svg.Path(Blob(rng, cx, cy, 24, 20, 10, 0.08, rot), bank);
    if (level == 0) {  // dried out: cracked mud
        for (int i = 0; i < 5; ++i) {
            double a = i * 2 * kPi / 5 + rng.R(-0.3, 0.3);
            double x0 = cx + std::cos(a) * 3, y0 = cy + std::sin(a) * 2.5;
            double x1 = cx + std::cos(a) * 14, y1 = cy + std::sin(a) * 11;
            svg.Stroke(Fmt("M%.2f %.2fL%.2f %.2fL%.2f %.2f", x0, y0, (x0 + x1) / 2 + rng.R(-2, 2),
                           (y0 + y1) / 2 + rng.R(-2, 2), x1, y1),
                       pal.mudCrack, 1.3);
        }
        // Covers the inner ends of the five cracks, which start about 3 from the centre, so that
        // they appear to run out of one dark spot.
        svg.Path(Blob(rng, cx, cy, 4, 3, 6, 0.2), pal.mudCrack, 0.8);
        for (int i = 0; i < 6; ++i) {
            double a = rng.R(0, 2 * kPi), d = rng.R(6, 15);
            svg.Circle(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, rng.R(0.6, 1.1),
                       pal.mud.Mix(Col::Hex(0xffffff), 0.3));
        }
        return;
    }
    // The bank has the same size at all levels and only the water shrinks. At level 1 the pool is
    // 12 x 9.5 inside a ring of 19 x 15.5, so a wide strip of drier ground is exposed.
    double rx = level == 2 ? 20 : 12, ry = level == 2 ? 16 : 9.5;
    if (level == 1)  // the dry ring the water left
        svg.Path(Blob(rng, cx, cy, 19, 15.5, 10, 0.08, rot), pal.mud.Mix(pal.shore, 0.4));
    svg.Path(Blob(rng, cx, cy, rx + 1.2, ry + 1.2, 10, 0.07, rot), kWaterRim);
    svg.Path(Blob(rng, cx, cy, rx, ry, 10, 0.07, rot), kWater);
    svg.Path(Blob(rng, cx + rx * 0.1, cy + ry * 0.12, rx * 0.55, ry * 0.5, 8, 0.12, rot), kWaterDeep, 0.85);
    // The highlights use offsets relative to rx and ry, so they shrink with the pool, but they do
    // not follow rot. They stay well inside the outline so that the tilt does not put them on the
    // bank.
    svg.Stroke(Fmt("M%.2f %.2fQ%.2f %.2f %.2f %.2f", cx - rx * 0.6, cy - ry * 0.3, cx - rx * 0.35,
                   cy - ry * 0.65, cx + rx * 0.05, cy - ry * 0.6),
               kWaterLight, level == 2 ? 1.8 : 1.3, 0.9);
    svg.Stroke(Fmt("M%.2f %.2fL%.2f %.2f", cx + rx * 0.2, cy + ry * 0.45, cx + rx * 0.55, cy + ry * 0.3),
               kWaterLight, 1.2, 0.7);
    if (level == 2) {
        svg.Ellipse(cx - rx * 0.55, cy + ry * 0.35, 2.6, 1.6, -20, Col::Hex(0x5faf4a));  // a lily pad
        svg.Ellipse(cx - rx * 0.55 - 0.6, cy + ry * 0.35 - 0.4, 1.2, 0.6, -20, Col::Hex(0x8fd070));
    }
}

void Tile(Svg& svg, int cls, int style, int fn, int chess, int variation) {
    Palette pal = Pal(cls);
    // Numbers the tiles without repeats: chess + 2 * variation fills 0 to 5, and the factors 6, 14
    // and 2 make room for the rest, giving 672 values for 28 x 24 cells. Class 1, style 0,
    // function 3, chess 1 and variation 2 give 31 * 6 + 5 = 191. The seed depends on nothing else,
    // so a tile comes out the same in each run. A 15th function would need a larger factor here.
    Rng rng(static_cast<std::uint64_t>(((cls * 2 + style) * 14 + fn) * 6 + chess + 2 * variation) * 7919 +
            17);
    Ground(svg, rng, cls, style, chess, pal);
    // Numbers 0, 8 and 12 have no case of their own and come out as plain ground. The case numbers
    // are column positions in the atlas, so closing the gaps would move ore and water to other
    // columns.
    switch (fn) {
        case 1:
            Decor(svg, rng, cls, style, 3 + variation % 2, 0.2, pal);
            break;
        case 2:
            Feature(svg, rng, cls, style, pal);
            // Variations 0 and 2 get one small extra motif and variation 1 shows the feature
            // alone, so the three differ in more than their random shapes.
            if (variation != 1) Decor(svg, rng, cls, style, 1, 0.1, pal);
            break;
        case 3:
            Pavement(svg, rng, style, true, pal);
            break;
        case 4:
            Pavement(svg, rng, style, false, pal);
            break;
        case 5:
            PlantGround(svg, rng, pal);
            break;
        case 6:
            Ore(svg, rng, 0, pal);
            break;
        case 7:
            Ore(svg, rng, 1, pal);
            break;
        case 9:
            Ore(svg, rng, 2, pal);
            break;
        case 10:
            Water(svg, rng, 0, pal);
            break;
        case 11:
            Water(svg, rng, 1, pal);
            break;
        case 13:
            Water(svg, rng, 2, pal);
            break;
        default:  // plain ground; now and then one tiny touch
            // Style 0 stays bare except in variation 1. Style 1 gets one motif in variations 0 and
            // 1 and two in variation 2, where the true condition counts as 1.
            if (variation == 1 || style == 1)
                Decor(svg, rng, cls, style, 1 + (style && variation == 2), 0.0, pal);
            break;
    }
}

}  // namespace

std::string LandAtlasSvg() {
    Svg svg;
    svg.Add(Fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">",
                kCols * kTile, kRows * kTile, kCols * kTile, kRows * kTile));
    svg.Add("<defs>");
    // The gradients must be written under exactly these ids, since Ground refers to them by name.
    // Both fade to nothing at the rim. The deduced pair type holds plain character pointers, which
    // is what %s needs.
    for (auto [id, c] : {std::pair{"toneL", "#ffffff"}, std::pair{"toneD", "#000000"}})
        svg.Add(
            Fmt("<radialGradient id=\"%s\"><stop offset=\"0\" stop-color=\"%s\" stop-opacity=\"1\"/>"
                "<stop offset=\"0.55\" stop-color=\"%s\" stop-opacity=\"0.6\"/>"
                "<stop offset=\"1\" stop-color=\"%s\" stop-opacity=\"0\"/></radialGradient>",
                id, c, c, c));
    for (int cls = 0; cls < 4; ++cls) {
        std::string c = Pal(cls).rich.Str();
        svg.Add(
            Fmt("<radialGradient id=\"rich%d\"><stop offset=\"0\" stop-color=\"%s\" stop-opacity=\"1\"/>"
                "<stop offset=\"0.5\" stop-color=\"%s\" stop-opacity=\"0.8\"/>"
                "<stop offset=\"1\" stop-color=\"%s\" stop-opacity=\"0\"/></radialGradient>",
                cls, c.c_str(), c.c_str(), c.c_str()));
    }
    svg.Add("</defs>");
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            // A class has six rows: three variations, each as a pair of chess shades. Row 9 gives
            // class 1, chess 1 and variation 1; column 17 gives style 1 and function 3.
            int cls = row / 6, chess = row % 2, variation = (row % 6) / 2;
            int style = col / 14, fn = col % 14;
            // SVG counts y downwards while atlas rows count upwards, hence the flip: row 9 starts
            // at y = (23 - 9) * 64 = 896.
            int x = col * kTile, y = (kRows - 1 - row) * kTile;  // row 0 at the bottom
            // The nested svg moves the origin to the corner of the cell and clips at its border.
            // Without the clipping, specks that hang over an edge would be painted onto the
            // neighbouring tile.
            svg.Add(
                Fmt("<svg x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
                    "overflow=\"hidden\">",
                    x, y, kTile, kTile, kTile, kTile));
            Tile(svg, cls, style, fn, chess, variation);
            svg.Add("</svg>");
        }
    svg.Add("</svg>");
    return svg.s;
}

}  // namespace art
