// The unit sheets: ants, robots, bugs and the spider, top-down with the front toward +y. Each purpose
// has its own silhouette and a large mark in one colour, so kinds read at phone size; the faction
// shows in the whole body (warm red-brown and orange ants, steel and blue robots, violet bugs).
// Mutations 1 and 2 keep the silhouette and add parts and rank chevrons.
#include <algorithm>
#include <functional>

#include "Pen.h"

namespace art {
namespace {

Col H(unsigned v) {
    return Col::Hex(v);
}

// Resource colours of the interface, so a carried load reads as the resource it is.
const Col kEnergy = H(0x9de64e), kEnergyDark = H(0x3f7a1c), kOre = H(0xe8d86a), kOreDark = H(0x8a6a1e),
          kWater = H(0x36c5f4), kWaterDark = H(0x0f5f8a);
const Col kFlash = H(0xfff6c8), kFlashHot = H(0xffc23a);

// What one frame shows.
struct Look {
    double phase = 0;  // legs: -1..1; robots: 0 or 1 for the two pictures of a toggle
    bool loaded = false, strike = false, dead = false, lock = false;
};

// A strike: a white-hot burst just ahead of the jaws or the muzzle.
void Burst(Pen& p, double x, double y, double r) {
    p.Path(Pen::Star(x, y, 8, r * 0.45, r, 0.2), kFlashHot, H(0xb35a12), 1.2);
    p.Solid(Pen::Star(x, y, 8, r * 0.25, r * 0.62, 0.2), kFlash);
}

void EnergyCrystal(Pen& p, double x, double y, double r) {
    p.Path(Pen::Poly({{x, y - r * 1.25}, {x + r * 0.8, y}, {x, y + r * 1.25}, {x - r * 0.8, y}}), kEnergy,
           kEnergyDark, 1.6);
    p.Solid(Pen::Poly({{x, y - r * 0.8}, {x + r * 0.35, y - r * 0.1}, {x, y + 0.1 * r}}), H(0xe6ffc0));
}
void OreChunk(Pen& p, double x, double y, double r) {
    p.Path(Pen::Poly({{x - r, y - r * 0.3},
                      {x - r * 0.4, y - r},
                      {x + r * 0.6, y - r * 0.8},
                      {x + r, y + r * 0.1},
                      {x + r * 0.4, y + r * 0.9},
                      {x - r * 0.7, y + r * 0.7}}),
           kOre, kOreDark, 1.6);
    p.Solid(Pen::Poly({{x - r * 0.5, y - r * 0.3}, {x - r * 0.2, y - r * 0.7}, {x + r * 0.3, y - r * 0.5}}),
            H(0xfff4b0));
}
void WaterDrop(Pen& p, double x, double y, double r, double lw = 1.6) {
    p.Path(Fmt("M%.2f %.2fC%.2f %.2f %.2f %.2f %.2f %.2fA%.2f %.2f 0 1 1 %.2f %.2fC%.2f %.2f %.2f %.2f %.2f "
               "%.2fZ",
               x, y - r * 1.5, x + r * 0.3, y - r, x + r, y - r * 0.3, x + r, y + r * 0.2, r, r, x - r,
               y + r * 0.2, x - r, y - r * 0.3, x - r * 0.3, y - r, x, y - r * 1.5),
           kWater, kWaterDark, lw);
    p.Fill(x - r * 0.35, y - r * 0.1, r * 0.25, r * 0.4, H(0xd8f6ff), 0.9, 20);
}
// Rank chevrons of the mutations, pointing forward.
void Chevrons(Pen& p, double x, double y, int n, double w, Col c, Col line) {
    for (int i = 0; i < n; ++i) {
        double yy = y + i * w * 0.55;
        p.Path(Pen::Poly({{x - w, yy + w * 0.45},
                          {x, yy - w * 0.2},
                          {x + w, yy + w * 0.45},
                          {x + w, yy + w * 0.8},
                          {x, yy + w * 0.15},
                          {x - w, yy + w * 0.8}}),
               c, line, 1.1);
    }
}

// ---- ants -----------------------------------------------------------------------------------

enum AntKind { LOADER, WATER, REPAIR, DEFENDER, ATTACKER, TROOPER };

struct AntPal {
    Col body, dark, light, line, leg, mark;
};

AntPal AntColours(AntKind k, bool dead) {
    AntPal c{H(0xb8472a), H(0x7e2b18), H(0xe5804f), H(0x341208), H(0x4a1c0e), H(0xfa9f2e)};
    if (k == TROOPER) c.body = H(0x8e3a22), c.dark = H(0x5e2212), c.light = H(0xbf6240);
    if (dead) {
        Col grey = H(0x6a625c);
        for (Col* x : {&c.body, &c.dark, &c.light, &c.mark}) *x = x->Mix(grey, 0.7).Scale(0.8);
        c.leg = c.leg.Mix(grey, 0.5);
    }
    return c;
}

// A leg from the hip: thigh at angle `a` (degrees, 0 = right, +90 = back), shin turned by `bend`.
void Leg(Pen& p, Pt hip, double a, double l1, double bend, double l2, Col c, double w, bool left) {
    double r1 = a * kPi / 180, r2 = (a + bend) * kPi / 180;
    Pt k{hip.x + std::cos(r1) * l1, hip.y + std::sin(r1) * l1};
    Pt f{k.x + std::cos(r2) * l2, k.y + std::sin(r2) * l2};
    double s = left ? -1 : 1;
    p.Stroke(Fmt("M%.2f %.2fL%.2f %.2fL%.2f %.2f", s * hip.x, hip.y, s * k.x, k.y, s * f.x, f.y), c, w);
}

// Six legs in two tripods: phase +1 swings right-front, left-middle, right-hind forward.
void SixLegs(Pen& p, double phase, double swing, double scale, Col c, double w, bool curled,
             double spread = 1) {
    struct L {
        Pt hip;
        double a, l1, bend, l2;
    };
    const L legs[3] = {{{4, -12}, -35, 13, -32, 14}, {{5.5, -7}, 8, 14, -18, 16}, {{5, -2}, 42, 15, 22, 19}};
    for (int i = 0; i < 3; ++i)
        for (int side = 0; side < 2; ++side) {
            bool left = side == 1;
            bool tripodA = (i == 1) == left;  // right front, left middle, right hind
            double sw = (tripodA ? phase : -phase) * swing;
            L l = legs[i];
            double a = l.a - sw, l1 = l.l1 * scale * spread, l2 = l.l2 * scale * spread, bend = l.bend;
            if (curled) l1 *= 0.6, l2 *= 0.55, bend = (i == 2 ? 100 : 110) * (i == 0 ? -1 : 1);
            Leg(p, {l.hip.x * scale, l.hip.y * scale}, a, l1, bend, l2, c, w, left);
        }
}

void Ant(Pen& p, AntKind k, int mut, const Look& look) {
    AntPal c = AntColours(k, look.dead);
    const double lw = 2.0;
    const double ph = look.dead ? 0 : look.phase;
    double sc = k == TROOPER ? 0.8 : 0.9;  // the dropped troopers are a little smaller
    p.Begin(0, 3, 0, sc);

    bool swollen = k == WATER && look.loaded;
    // Abdomen size and place per kind: the water carrier's is a big round sac.
    double gx = 14, gy = 17, gcy = 22;
    if (k == WATER) gx = swollen ? 19.5 : 16, gy = swollen ? 18.5 : 17.5, gcy = swollen ? 22 : 22.5;
    if (k == ATTACKER) gx = 11.5, gy = 18;
    if (k == DEFENDER) gx = 15.5, gy = 16;

    // Legs and antennae under the body.
    SixLegs(p, ph, 15, k == DEFENDER ? 1.08 : 1.0, c.leg, k == DEFENDER ? 3.4 : 2.8, look.dead);
    double antSwing = ph * 4;
    double hy = k == DEFENDER ? -25 : -24;  // head centre
    if (!look.dead) {
        for (int s : {-1, 1}) {
            double sw = s * antSwing;
            p.Stroke(Fmt("M%.2f %.2fL%.2f %.2fL%.2f %.2f", s * 4.0, hy - 7, s * 10.0 + sw, hy - 15,
                         s * 14.0 + sw * 1.6, hy - 22),
                     c.leg, 2.0);
        }
    } else {
        for (int s : {-1, 1})
            p.Stroke(Fmt("M%.2f %.2fq%.2f -6 %.2f -4", s * 4.0, hy - 7, s * 5.0, s * 9.0), c.leg, 1.8);
    }

    // Jaws: the attacker's are long sickles, the defender's short and heavy.
    double jawLen = k == ATTACKER ? 12 + 2.5 * mut : k == DEFENDER ? 8 : 7 + mut;
    double jawOpen = look.strike ? 0.25 : 1.0;
    for (int s : {-1, 1}) {
        double bx = s * 5.5, by = hy - 8;
        double tx = s * (2 + 6 * jawOpen + (k == ATTACKER ? 4 : 0)), ty = by - jawLen;
        double w = k == DEFENDER ? 4.5 : k == ATTACKER ? 3.6 : 3.0;
        p.Path(
            Fmt("M%.2f %.2fQ%.2f %.2f %.2f %.2fQ%.2f %.2f %.2f %.2fZ", bx - s * w * 0.5, by + 1, bx + s * 4,
                by - jawLen * 0.55, tx, ty, bx + s * 1.5, by - jawLen * 0.4, bx + s * w, by + 1),
            k == ATTACKER ? c.dark : c.leg, c.line, 1.4);
    }

    // Gaster (abdomen), waist, thorax, head.
    Col gaster = k == ATTACKER ? c.mark : k == REPAIR ? H(0xeee4d2).Mix(c.body, look.dead ? 0.6 : 0) : c.body;
    p.Ellipse(0, gcy, gx, gy, gaster, c.line, lw);
    p.Fill(-gx * 0.3, gcy - gy * 0.35, gx * 0.45, gy * 0.3, c.light, 0.55, -20);
    p.Ellipse(0, 3, 3.8, 3.6, c.dark, c.line, 1.6);
    p.Ellipse(0, -8, 7.5, 9.5, c.body, c.line, lw);
    p.Fill(-2.5, -11, 2.6, 4, c.light, 0.6);
    if (k == DEFENDER) {
        // A broad armoured head with a plate over it.
        p.Path(Fmt("M-14 %.2fQ-15 %.2f -9 %.2fL9 %.2fQ15 %.2f 14 %.2fQ13 %.2f 0 %.2fQ-13 %.2f -14 %.2fZ",
                   hy + 4, hy - 7, hy - 10, hy - 10, hy - 7, hy + 4, hy + 9, hy + 10, hy + 9, hy + 4),
               c.body, c.line, lw);
        p.Path(Fmt("M-10 %.2fQ0 %.2f 10 %.2fL8 %.2fQ0 %.2f -8 %.2fZ", hy - 6, hy - 10, hy - 6, hy + 4, hy + 7,
                   hy + 4),
               c.mark, c.line, 1.4);
        p.Path(Pen::Poly({{-6.5, -15}, {6.5, -15}, {7.5, -4}, {0, 0}, {-7.5, -4}}), c.mark, c.line, 1.4);
    } else {
        p.Ellipse(0, hy, 10, 9, c.body, c.line, lw);
        p.Fill(-3, hy - 3, 3.2, 2.6, c.light, 0.6);
    }
    // Eyes: brighter with each mutation.
    Col eye = look.dead ? H(0x3a3532) : mut == 2 ? H(0xffe066) : mut == 1 ? H(0xffb347) : H(0x1a0a05);
    double ex = k == DEFENDER ? 10 : 7.5;
    for (int s : {-1, 1}) p.Ellipse(s * ex, hy - 3, 2.3, 2.9, eye, c.line, 1.0);
    if (look.dead)
        for (int s : {-1, 1})
            p.Stroke(Fmt("M%.2f %.2fl3 3m0 -3l-3 3", s * ex - 1.5, hy - 4.5), H(0xe8e0d8), 1.0);

    // Purpose marks on the gaster and head, big enough to read when the ant is 40 pixels long.
    switch (k) {
        case LOADER:
            EnergyCrystal(p, 0, gcy + 1, 10.5);
            break;
        case WATER:
            if (swollen) {
                p.Ellipse(0, gcy, gx - 3.5, gy - 3.5, kWater, kWaterDark, 1.4);
                p.Fill(-5, gcy - 7, 4, 6, H(0xd8f6ff), 0.85, 20);
                p.Fill(5, gcy + 8, 3, 2, H(0xd8f6ff), 0.5);
            } else {
                WaterDrop(p, 0, gcy + 2, 7.5);
            }
            break;
        case REPAIR:
            p.Path("M-3 " + Fmt("%.2f", gcy - 6.5) + Fmt("h6v4.5h4.5v6h-4.5v4.5h-6v-4.5h-4.5v-6h4.5Z"),
                   H(0xe0352b), H(0x6a1410), 1.0);
            // A little work lamp on the head.
            p.Ellipse(0, hy - 2, 3, 3, H(0xfff0a0), c.line, 1.0);
            break;
        case DEFENDER:
            // A shield on the gaster.
            p.Path(Fmt("M0 %.2fL9 %.2fQ9 %.2f 0 %.2fQ-9 %.2f -9 %.2fZ", gcy - 10, gcy - 7, gcy + 6, gcy + 11,
                       gcy + 6, gcy - 7),
                   c.mark, c.line, 1.4);
            p.Stroke(Fmt("M0 %.2fV%.2f", gcy - 7, gcy + 8), c.line, 1.2);
            break;
        case ATTACKER:
            // Wasp bands.
            for (int i = 0; i < 3; ++i) {
                double y = gcy - 8 + i * 7.5,
                       half = gx * std::sqrt(std::max(0.0, 1 - std::pow((y - gcy) / gy, 2)));
                p.Path(Fmt("M%.2f %.2fQ0 %.2f %.2f %.2fL%.2f %.2fQ0 %.2f %.2f %.2fZ", -half + 0.5, y, y + 2.5,
                           half - 0.5, y, half - 1, y + 3.2, y + 5.7, -half + 1, y + 3.2),
                       c.line, c.line, 1.0);
            }
            break;
        case TROOPER:
            // A helmet and a star.
            p.Path(Fmt("M-10.5 %.2fQ-11 %.2f 0 %.2fQ11 %.2f 10.5 %.2fQ0 %.2f -10.5 %.2fZ", hy + 2, hy - 10,
                       hy - 11, hy - 10, hy + 2, hy + 5, hy + 2),
                   H(0x6b7a3a), H(0x242a12), 1.6);
            p.Fill(-3, hy - 5, 3.5, 2.2, H(0x9aab5c), 0.8);
            p.Path(Pen::Star(0, gcy + 1, 5, 3.5, 8.5), c.mark, c.line, 1.2);
            break;
    }
    // Mutations: a plate on the thorax, then horns, and rank chevrons at the tail.
    if (mut >= 1) {
        p.Path(Pen::Poly({{-5.5, -13}, {5.5, -13}, {6.5, -5}, {0, -1.5}, {-6.5, -5}}),
               c.mark.Mix(H(0xffffff), 0.2), c.line, 1.2);
        Chevrons(p, 0, gcy + gy - 7.5, mut, 4.2, H(0xffe28a), c.line);
    }
    if (mut >= 2 && k != DEFENDER && k != TROOPER)
        for (int s : {-1, 1})
            p.Path(Pen::Poly({{s * 6.0, hy - 6}, {s * 11.5, hy - 13}, {s * 9.0, hy - 4}}), c.mark, c.line,
                   1.0);
    // Carried loads ride in the jaws.
    if (look.loaded && !look.dead) {
        if (k == LOADER) EnergyCrystal(p, 0, hy - 13, 7.2);
        if (k == REPAIR) OreChunk(p, 0, hy - 13, 7.5);
    }
    if (look.strike) Burst(p, 0, k == ATTACKER ? hy - 8 - jawLen * 0.6 : hy - 11 - jawLen, 6);
    p.End();
}

// ---- robots ---------------------------------------------------------------------------------

enum RobotKind { R_LOADER, R_MINER, R_DEFENDER, R_ATTACKER, R_PATROL };

struct RobotPal {
    Col hull, hullDark, hullLight, line, panel, panelDark, tread, eye;
};

RobotPal RobotColours(bool dead, int mut, bool lock) {
    RobotPal c{H(0x9aa6b6), H(0x67717f), H(0xd6dee8), H(0x1b2330),
               H(0x2e9bfa), H(0x1a5ea8), H(0x363b44), H(0x9fe8ff)};
    if (mut == 2) c.eye = H(0xe0fbff);
    if (lock) c.eye = H(0xff5a3c);
    if (dead) {
        Col soot = H(0x4a4440);
        for (Col* x : {&c.hull, &c.hullDark, &c.hullLight, &c.panel, &c.panelDark}) *x = x->Mix(soot, 0.72);
        c.eye = H(0x2a2a2a);
    }
    return c;
}

// A track seen from above with treads; `t` shifts them half a tread for the walk toggle.
void Track(Pen& p, double x, double y, double w, double h, int t, const RobotPal& c) {
    p.Rect(x - w / 2, y - h / 2, w, h, w * 0.4, c.tread, c.line, 1.6);
    double step = 5, off = t ? step / 2 : 0;
    const double first = y - h / 2 + 2.5 + off;
    for (int i = 0; first + i * step < y + h / 2 - 1.5; ++i)
        p.Stroke(Fmt("M%.2f %.2fH%.2f", x - w / 2 + 1.5, first + i * step, x + w / 2 - 1.5), H(0x5c6370),
                 1.6);
}
void Wheel(Pen& p, double x, double y, double w, double h, int t, const RobotPal& c) {
    p.Rect(x - w / 2, y - h / 2, w, h, 2.5, c.tread, c.line, 1.6);
    for (int i = 0; i < 3; ++i) {
        double yy = y - h / 2 + (i + (t ? 0.75 : 0.25)) * h / 3;
        p.Stroke(Fmt("M%.2f %.2fH%.2f", x - w / 2 + 1.2, yy, x + w / 2 - 1.2), H(0x5c6370), 1.5);
    }
}
void Eye(Pen& p, double x, double y, double r, const RobotPal& c) {
    p.Ellipse(x, y, r, r, c.eye, c.line, 1.2);
    p.Fill(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.35, H(0xffffff), 0.8);
}
// The targeting beam of the lock-on pictures: a pale wedge ahead.
void Beam(Pen& p, double y, int t) {
    double spread = t ? 12 : 9;
    p.Solid(Fmt("M-3 %.2fL%.2f -34L%.2f -34L3 %.2fZ", y, -spread, spread, y), H(0xff6a4a), 0.28);
}

double dlOf(int mut) {
    return 11 + 2 * mut;
}

void Robot(Pen& p, RobotKind k, int mut, const Look& look) {
    RobotPal c = RobotColours(look.dead, mut, look.lock);
    const double lw = 2.0;
    int t = look.phase > 0.5 ? 1 : 0;
    bool alive = !look.dead;
    p.Begin(0, 0, 0, 1.25);  // kept within 34 of the middle, so the glow stays inside the frame
    if (look.dead) {
        p.Fill(0, 2, 31, 29, H(0x1e1a18), 0.45);  // scorch
        p.Begin(2, 1, 14, 0.96);
    }
    if (look.lock && alive && k != R_PATROL) Beam(p, -30, t);
    switch (k) {
        case R_LOADER: {
            // A wheeled cart: a small cab in front, an open bed behind.
            for (int sx : {-1, 1})
                for (double wy : {-16.0, 16.0}) Wheel(p, sx * 19.0, wy, 8, 14, t, c);
            p.Rect(-16, -26, 32, 54, 6, c.hull, c.line, lw);
            p.Rect(-13, -24, 26, 14, 5, c.panel, c.line, 1.6);  // cab
            Eye(p, -6, -21, 2.6, c);
            Eye(p, 6, -21, 2.6, c);
            p.Rect(-12.5, -6, 25, 30, 3, c.hullDark, c.line, 1.6);  // bed
            p.Rect(-10, -3.5, 20, 25, 2, H(0x2b3038), c.line, 1.0);
            if (look.loaded) {
                EnergyCrystal(p, -4.5, 3.5, 5.2);
                EnergyCrystal(p, 4.5, 6, 5.6);
                EnergyCrystal(p, -2, 15, 5);
                EnergyCrystal(p, 5, 16, 4.4);
            } else {
                p.Path(Pen::Poly({{0, 2}, {5, 9}, {0, 16}, {-5, 9}}), kEnergy.Mix(c.hullDark, 0.35), c.line,
                       1.2);
            }
            break;
        }
        case R_MINER: {
            p.Begin(0, 3);
            for (int sx : {-1, 1}) Track(p, sx * 18.0, 4, 10, 40, t, c);
            // The drill: a cone turning ahead, its flutes shifting with the walk.
            double dl = dlOf(mut);
            p.Path(Fmt("M-10 -18L0 %.2fL10 -18Z", -18 - dl), H(0xe3c24a), c.line, 1.6);
            for (int i = 0; i < 3; ++i) {
                double f = (i + (t ? 0.5 : 0)) / 3.0;
                double y = -18 - dl * f, hw = 10 * (1 - f);
                p.Stroke(Fmt("M%.2f %.2fL%.2f %.2f", -hw, y, hw * 0.7, y - dl * 0.22), H(0x8a6a1e), 1.4);
            }
            p.Rect(-14, -20, 28, 44, 7, c.hull, c.line, lw);
            p.Rect(-11, -18, 22, 9, 3, c.panel, c.line, 1.4);
            // Hazard stripes on the front plate.
            for (int i = 0; i < 4; ++i)
                p.Solid(Fmt("M%.2f -17.5l3 0l-3 7.5l-3 0Z", -8.0 + i * 5.5), H(0x1b2330), 0.8);
            Eye(p, 0, -5, 2.8, c);
            p.Rect(-10, 1, 20, 19, 3, H(0x2b3038), c.line, 1.4);  // hopper
            if (look.loaded) {
                OreChunk(p, -3.5, 7, 5);
                OreChunk(p, 4, 10, 4.6);
                OreChunk(p, -2, 15, 4.4);
            } else {
                OreChunk(p, 0, 11, 3.2);
            }
            p.End();
            break;
        }
        case R_DEFENDER: {
            for (int sx : {-1, 1}) Track(p, sx * 21.0, 6, 11, 40, t, c);
            p.Rect(-17, -14, 34, 40, 8, c.hull, c.line, lw);
            p.Ellipse(0, 8, 10, 10, c.hullDark, c.line, 1.6);
            p.Rect(-2.5, -10, 5, 14, 2, c.hullDark, c.line, 1.4);  // stub gun
            // The shield: a thick curved plate ahead of the hull.
            double sw = 27 + 2 * mut;
            p.Path(Fmt("M%.2f -16Q0 -40 %.2f -16L%.2f -10Q0 -31 %.2f -10Z", -sw, sw, sw - 5, -sw + 5),
                   c.panel, c.line, lw);
            p.Stroke(Fmt("M%.2f -16.5Q0 -35 %.2f -16.5", -sw + 6, sw - 6), H(0x8fd0ff), 1.6, 0.8);
            Eye(p, 0, 8, 3.4, c);
            break;
        }
        case R_ATTACKER: {
            for (int sx : {-1, 1}) Track(p, sx * 17.0, 7, 9, 38, t, c);
            p.Rect(-13, -10, 26, 36, 6, c.hull, c.line, lw);
            // Twin barrels from a round turret.
            double bl = 21 + 3 * mut;
            for (int sx : {-1, 1}) {
                p.Rect(sx * 5.5 - 2.6, -2 - bl, 5.2, bl, 1.5, c.hullDark, c.line, 1.5);
                p.Rect(sx * 5.5 - 3.4, -4 - bl, 6.8, 5, 1.5, c.panelDark, c.line, 1.2);
            }
            p.Ellipse(0, 2, 12.5, 12.5, c.panel, c.line, lw);
            p.Fill(-4, -2, 4.5, 3.5, H(0x8fd0ff), 0.6);
            Eye(p, 0, 4, 3, c);
            if (look.strike)
                for (int sx : {-1, 1}) Burst(p, sx * 5.5, -bl, 4);
            break;
        }
        case R_PATROL: {
            // A quad-rotor drone: four rotor discs on an X frame, a sensor dome in the middle.
            for (int sx : {-1, 1})
                for (int sy : {-1, 1}) {
                    double x = sx * 19.0, y = sy * 19.0;
                    p.Stroke(Fmt("M0 0L%.2f %.2f", x, y), c.line, 6.5);
                    p.Stroke(Fmt("M0 0L%.2f %.2f", x, y), c.hullDark, 3.6);
                    p.Ellipse(x, y, 12.5, 12.5, H(0xc8d8ea), c.line, 1.4);
                    double a = (t ? 45.0 : 0.0) + (sx * sy > 0 ? 20 : -20);
                    p.Begin(x, y, a);
                    p.Stroke("M-11 0L11 0", c.hullDark, 2.8);
                    p.Stroke("M0 -11L0 11", c.hullDark, 2.8, 0.35);
                    p.End();
                    p.Ellipse(x, y, 2.6, 2.6, c.panel, c.line, 1.0);
                }
            p.Ellipse(0, 0, 13, 13, c.hull, c.line, lw);
            p.Ellipse(0, 0, 9, 9, c.panel, c.line, 1.6);
            // The sensor looks forward; a beam when it has found something.
            if (look.lock && alive) p.Solid("M-2.5 -8L-11 -34L11 -34L2.5 -8Z", H(0xff6a4a), 0.28);
            Eye(p, 0, -4, 3.6, c);
            if (look.strike) Burst(p, 0, -20, 7);
            break;
        }
    }
    // Blinking beacon: on in the first picture of each toggle.
    if (alive) {
        double by = k == R_PATROL ? 6 : k == R_LOADER ? 24 : 19;
        p.Ellipse(0, by, 2.2, 2.2, t ? H(0x3a4a5a) : H(0xbff4ff), c.line, 0.9);
    }
    // Mutations: side armour and chevrons, then an antenna.
    if (mut >= 1) {
        double cy = k == R_PATROL ? 9 : k == R_DEFENDER ? 16 : k == R_LOADER ? -8 : 12;
        if (k != R_PATROL)
            for (int sx : {-1, 1}) {
                double x = k == R_DEFENDER ? 16.5 : k == R_LOADER ? 15.5 : 13.5;
                p.Rect(sx * x - 2.5, -8, 5, 22, 2, c.panel, c.line, 1.2);
            }
        Chevrons(p, 0, cy, mut, 4.2, H(0xffe28a), c.line);
    }
    if (mut >= 2) {
        double ax = k == R_PATROL ? 7 : -9, ay = k == R_PATROL ? 7 : 20;
        p.Stroke(Fmt("M%.2f %.2fl-5 8", ax, ay), c.line, 1.6);
        p.Ellipse(ax - 5, ay + 8, 2.2, 2.2, H(0xffe28a), c.line, 1.0);
    }
    if (look.strike && (k == R_LOADER || k == R_MINER || k == R_DEFENDER))
        Burst(p, 0, k == R_MINER ? -12 - dlOf(mut) : -28, k == R_MINER ? 4.5 : 5);
    if (look.dead) {
        p.End();
        // A wheel or tread block thrown off, and some bolts.
        p.Begin(-24, 24, 35);
        p.Rect(-4, -7, 8, 14, 2.5, H(0x2c2f34), H(0x15181d), 1.4);
        p.End();
        for (Pt b : {Pt{24, -24}, Pt{28, 18}, Pt{-29, -14}})
            p.Ellipse(b.x, b.y, 1.8, 1.8, H(0x6a6560), H(0x15181d), 0.8);
        p.Fill(-6, -6, 8, 5, H(0x141210), 0.55, 30);
    }
    p.End();
}

// ---- bugs -----------------------------------------------------------------------------------

enum BugKind { SMALL, MEDIUM, LARGE, SPIDER };

struct BugPal {
    Col body, dark, light, line, leg, plate, spike, eye;
};

// Each level darker and more armoured: violet when weak, near black with red spines at the top.
BugPal BugColours(int level) {
    static const unsigned body[5] = {0xa783d6, 0x8a5fbf, 0x6c4399, 0x4d2c73, 0x2f1a47};
    BugPal c;
    c.body = H(body[level]);
    c.dark = c.body.Scale(0.66);
    c.light = c.body.Mix(H(0xffffff), 0.35);
    c.line = H(0x1a0f24);
    c.leg = H(0x2a1838).Mix(c.body, 0.25);
    c.plate = H(0xd8ccb4).Mix(c.body, 0.15 * level);
    c.spike = H(0xc8324a);
    c.eye = level >= 3 ? H(0xff4630) : H(0xf2e35c);
    return c;
}

void Mandibles(Pen& p, double y, double len, double open, double w, const BugPal& c) {
    for (int s : {-1, 1}) {
        double bx = s * 4.5;
        double tx = s * (1.5 + (len * 0.45) * open), ty = y - len;
        p.Path(Fmt("M%.2f %.2fQ%.2f %.2f %.2f %.2fQ%.2f %.2f %.2f %.2fZ", bx - s * w * 0.4, y + 1,
                   bx + s * len * 0.5, y - len * 0.45, tx, ty, bx + s * len * 0.15, y - len * 0.45,
                   bx + s * w, y + 1),
               c.leg, c.line, 1.3);
    }
}

void Bug(Pen& p, BugKind k, int level, const Look& look) {
    BugPal c = BugColours(level);
    const double lw = 2.0;
    double ph = look.phase;
    double grow = (1 + 0.035 * level) * (k == LARGE ? 0.8 : k == MEDIUM ? 0.88 : 1.0);
    p.Begin(0, k == SMALL ? 0 : 4, 0, grow);
    double open = look.strike ? 0.15 : 1.0;
    double mand = (k == LARGE ? 14 : k == MEDIUM ? 9 : 6) * (1 + 0.22 * level);
    if (k == SMALL) {
        SixLegs(p, ph, 18, 0.95, c.leg, 3.0, false, 0.95);
        Mandibles(p, -20, mand, open, 2.8, c);
        p.Ellipse(0, 4, 20, 21, c.body, c.line, lw);
        p.Fill(-6, -3, 8, 7, c.light, 0.5, -25);
        p.Ellipse(0, -17, 8.5, 7, c.dark, c.line, lw);
        for (int s : {-1, 1}) p.Ellipse(s * 4.5, -19.5, 1.8, 1.8, c.eye, c.line, 0.8);
        // Spots, growing into plates.
        for (int s : {-1, 1}) p.Ellipse(s * 8, 9, 4 + 0.6 * level, 4 + 0.6 * level, c.dark, c.line, 1.0);
        if (level >= 2) p.Path("M-12 -4Q0 -11 12 -4L10 1Q0 -5 -10 1Z", c.plate, c.line, 1.2);
    } else {
        // Beetles: pronotum, wing cases split down the back, horns or jaws in front.
        double ex = k == LARGE ? 24 : 19, ey = k == LARGE ? 25 : 22, ecy = k == LARGE ? 14 : 12;
        SixLegs(p, ph, 16, k == LARGE ? 1.12 : 1.05, c.leg, k == LARGE ? 3.8 : 3.2, false, 1.0);
        double hy = k == LARGE ? -20 : -17;
        if (k == LARGE) {
            // Stag horns: broad crescents with a tooth, closing on a strike.
            double hl = mand * 0.85;
            for (int s : {-1, 1}) {
                double tx = s * (2 + 9 * open), ty = hy - 5 - hl;
                p.Path(
                    Fmt("M%.2f %.2fQ%.2f %.2f %.2f %.2fQ%.2f %.2f %.2f %.2fL%.2f %.2fQ%.2f %.2f %.2f %.2fZ",
                        s * 3.0, hy - 4, s * 16.0, hy - 6 - hl * 0.4, tx, ty, s * 7.0 + tx * 0.2,
                        hy - 6 - hl * 0.55, s * 6.5, hy - 8 - hl * 0.3, s * 3.5, hy - 8 - hl * 0.35, s * 9.5,
                        hy - 2, s * 8.5, hy - 1),
                    c.leg, c.line, 1.4);
            }
        } else {
            Mandibles(p, hy - 5, mand, open, 3.2, c);
        }
        p.Ellipse(0, hy, k == LARGE ? 9 : 7.5, k == LARGE ? 7.5 : 6.5, c.dark, c.line, lw);
        for (int s : {-1, 1}) p.Ellipse(s * (k == LARGE ? 5.5 : 4.5), hy - 2.5, 2, 2, c.eye, c.line, 0.8);
        double py = hy + (k == LARGE ? 11 : 9);
        p.Ellipse(0, py, k == LARGE ? 15 : 12, k == LARGE ? 8 : 6.5, c.body, c.line, lw);
        p.Ellipse(0, ecy, ex, ey, c.body, c.line, lw);
        p.Stroke(Fmt("M0 %.2fV%.2f", ecy - ey + 1, ecy + ey - 1), c.line, 1.6);
        for (int s : {-1, 1}) p.Fill(s * ex * 0.45, ecy - ey * 0.3, ex * 0.22, ey * 0.35, c.light, 0.45);
        // Armour: bone plates along the wing cases from level 2, spines from level 3.
        if (level >= 1)
            for (int s : {-1, 1})
                p.Ellipse(s * ex * 0.5, ecy + ey * 0.35, ex * 0.22, ey * 0.2, c.dark, c.line, 1.0);
        if (level >= 2)
            for (int s : {-1, 1})
                p.Path(Fmt("M%.2f %.2fQ%.2f %.2f %.2f %.2fL%.2f %.2fQ%.2f %.2f %.2f %.2fZ", s * 2.0,
                           ecy - ey + 3, s * ex * 1.0, ecy - ey + 5, s * ex * 0.95, ecy + 2, s * ex * 0.7,
                           ecy + 1, s * ex * 0.7, ecy - ey + 8, s * 2.0, ecy - ey + 7),
                       c.plate, c.line, 1.2);
        if (level >= 3)
            for (int s : {-1, 1})
                for (int i = 0; i < (level == 4 ? 3 : 2); ++i) {
                    double y = ecy - ey * 0.3 + i * ey * 0.45;
                    double x = s * ex * std::sqrt(std::max(0.0, 1 - std::pow((y - ecy) / ey, 2)));
                    p.Path(Pen::Poly({{x - s * 1.0, y - 3}, {x + s * 6.5, y + 0.5}, {x - s * 1.0, y + 3}}),
                           c.spike, c.line, 1.0);
                }
        if (level == 4) p.Path(Pen::Star(0, ecy + 4, 4, 2.2, 6.5), c.spike, c.line, 1.0);
    }
    if (look.strike) Burst(p, 0, k == LARGE ? -40 : k == MEDIUM ? -38 : -33, k == LARGE ? 7 : 6);
    p.End();
}

void Spider(Pen& p, const Look& look) {
    Col body = H(0x2d2433), dark = H(0x1a1420), light = H(0x5a4a66), line = H(0x0c080f), leg = H(0x241c2a),
        mark = H(0xd9f24a);
    double ph = look.phase;
    p.Begin(0, 2, 0, 0.86);
    // Eight legs in two groups of four, long and jointed.
    struct L {
        Pt hip;
        double a, l1, bend, l2;
    };
    const L legs[4] = {{{5, -10}, -55, 18, -25, 20},
                       {{6, -6}, -15, 20, -30, 18},
                       {{6, -2}, 15, 20, 30, 18},
                       {{5, 2}, 50, 19, 35, 21}};
    for (int i = 0; i < 4; ++i)
        for (int side = 0; side < 2; ++side) {
            bool left = side == 1;
            bool groupA = (i % 2 == 0) != left;
            double sw = (groupA ? ph : -ph) * 12;
            const L& l = legs[i];
            Leg(p, l.hip, l.a - sw, l.l1, l.bend, l.l2, line, 4.2, left);
            Leg(p, l.hip, l.a - sw, l.l1, l.bend, l.l2, leg, 2.4, left);
        }
    double open = look.strike ? 0.2 : 1.0;
    for (int s : {-1, 1})
        p.Path(Fmt("M%.2f -16Q%.2f -23 %.2f -25L%.2f -18Z", s * 4.0, s * (4 + 3 * open), s * (1 + 2 * open),
                   s * 1.0),
               H(0x9a2a3a), line, 1.2);
    p.Ellipse(0, 20, 17, 20, body, line, 2.0);
    p.Fill(-5, 12, 5, 7, light, 0.5, -20);
    // The mark: a lime hourglass and side spots.
    p.Path("M-5 10L5 10L1 20L5 30L-5 30L-1 20Z", mark, line, 1.2);
    for (int s : {-1, 1}) p.Ellipse(s * 10, 22, 2.5, 3.5, mark, line, 1.0);
    p.Ellipse(0, -6, 11, 11, dark, line, 2.0);
    p.Fill(-3, -9, 4, 3, light, 0.6);
    for (int i = 0; i < 4; ++i)
        p.Ellipse(-4.5 + i * 3, -13 + (i == 0 || i == 3 ? 1 : 0), 1.5, 1.5, H(0xff4a3a), line, 0.6);
    if (look.strike) Burst(p, 0, -32, 7);
    p.End();
}

// ---- sheets ---------------------------------------------------------------------------------

std::string Meta(int px, int count, double ppu) {
    return Fmt("ppu %g\ngrid %d %d\ncount %d\n", ppu, px, px, count);
}

Frame Pic(const std::function<void(Pen&, const Look&)>& draw, Look look, bool shadow, bool glow = false) {
    Pen p;
    draw(p, look);
    return {p.s, shadow, glow};
}

// Ant sheet: 0 picture without shadow, 1 remains, 2 idle, 3-4 steps, 5 unused, 6 idle loaded,
// 7-8 loaded steps, 9 strike, 10-17 the glowing copies of 2-9.
std::vector<Frame> AntSheet(const std::function<void(Pen&, const Look&)>& draw) {
    std::vector<Look> walk = {{0}, {1}, {-1}, {0}, {0, true}, {1, true}, {-1, true}, {0, false, true}};
    std::vector<Frame> f;
    f.push_back(Pic(draw, {}, false));
    f.push_back(Pic(draw, {0, false, false, true}, false));
    f.back().remains = true;
    for (const Look& l : walk) f.push_back(Pic(draw, l, true));
    for (const Look& l : walk) f.push_back(Pic(draw, l, true, true));
    return f;
}

// Robot sheet: 0 picture, 1 remains, 2/3 idle, 4/5 lock-on, 6/7 loaded, 8 strike, 9-15 glowing 2-8.
std::vector<Frame> RobotSheet(const std::function<void(Pen&, const Look&)>& draw) {
    std::vector<Look> walk = {
        {0},       {1},       {0, false, false, false, true}, {1, false, false, false, true},
        {0, true}, {1, true}, {0, false, true, false, true}};
    std::vector<Frame> f;
    f.push_back(Pic(draw, {}, false));
    f.push_back(Pic(draw, {0, false, false, true}, false));
    f.back().remains = true;
    for (const Look& l : walk) f.push_back(Pic(draw, l, true));
    for (const Look& l : walk) f.push_back(Pic(draw, l, true, true));
    return f;
}

// Bug block of 8: 0 unused (the idle pose), 1 picture and remains, 2-6 the walk from one tripod
// forward to the other, 7 strike.
std::vector<Frame> BugBlock(const std::function<void(Pen&, const Look&)>& draw) {
    std::vector<Frame> f;
    f.push_back(Pic(draw, {1}, true));
    f.push_back(Pic(draw, {0}, false));
    for (int i = 0; i < 5; ++i) f.push_back(Pic(draw, {1 - 0.5 * i}, true));
    f.push_back(Pic(draw, {0, false, true}, true));
    return f;
}

}  // namespace

std::vector<Sprite> UnitSprites() {
    std::vector<Sprite> out;
    const int kPx = 96;  // one field unit at scale 1; a 1.2-scaled unit is crisp on a 1080-wide phone
    static const std::pair<AntKind, const char*> ants[] = {
        {LOADER, "ANT_LOADER"},     {WATER, "ANT_WATER"},       {REPAIR, "ANT_REPAIR"},
        {DEFENDER, "ANT_DEFENDER"}, {ATTACKER, "ANT_ATTACKER"}, {TROOPER, "ANT_TROOPER"}};
    // The pairs are read into plain locals: clang cannot capture structured bindings yet.
    for (const auto& entry : ants) {
        const AntKind kind = entry.first;
        const char* name = entry.second;
        for (int m = 0; m < (kind == TROOPER ? 1 : 3); ++m) {
            auto frames = AntSheet([kind, m](Pen& p, const Look& l) { Ant(p, kind, m, l); });
            out.push_back(
                {Fmt("Textures/Units/ANT/%s_%d", name, m), SheetSvg(frames, kPx, 6), Meta(kPx, 18, kPx)});
        }
    }
    static const std::pair<RobotKind, const char*> robots[] = {{R_LOADER, "ROBOT_LOADER"},
                                                               {R_MINER, "ROBOT_MINER"},
                                                               {R_DEFENDER, "ROBOT_DEFENDER"},
                                                               {R_ATTACKER, "ROBOT_ATTACKER"},
                                                               {R_PATROL, "ROBOT_PATROLLING"}};
    for (const auto& entry : robots) {
        const RobotKind kind = entry.first;
        const char* name = entry.second;
        for (int m = 0; m < 3; ++m) {
            auto frames = RobotSheet([kind, m](Pen& p, const Look& l) { Robot(p, kind, m, l); });
            out.push_back(
                {Fmt("Textures/Units/ROBOT/%s_%d", name, m), SheetSvg(frames, kPx, 4), Meta(kPx, 16, kPx)});
        }
    }
    // Bug blocks run from level 4 at the top to level 0 at the bottom. The large bug is also the
    // boss at twice its size, so it gets bigger frames.
    static const std::pair<BugKind, const char*> bugs[] = {
        {SMALL, "BUG_SMALL"}, {MEDIUM, "BUG_MEDIUM"}, {LARGE, "BUG_LARGE"}};
    for (const auto& entry : bugs) {
        const BugKind kind = entry.first;
        const char* name = entry.second;
        int px = kind == LARGE ? 128 : kPx;
        std::vector<Frame> frames;
        for (int level = 4; level >= 0; --level) {
            auto block = BugBlock([kind, level](Pen& p, const Look& l) { Bug(p, kind, level, l); });
            frames.insert(frames.end(), block.begin(), block.end());
        }
        out.push_back({std::string("Textures/Units/BUG/") + name, SheetSvg(frames, px, 8), Meta(px, 40, px)});
    }
    auto spider = BugBlock([](Pen& p, const Look& l) { Spider(p, l); });
    out.push_back({"Textures/Units/BUG/SPIDER", SheetSvg(spider, 128, 8), Meta(128, 8, 128)});
    return out;
}

}  // namespace art
