#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ArtCommon.h"

// SVG shapes for the unit and building art: flat fills with a dark outline, drawn in a 100 x 100
// box around the origin with the front toward -y (the top of the picture, +y in the game).
namespace art {

struct Pt {
    double x, y;
};

class Pen {
public:
    std::string s;

    void Raw(const std::string& t) { s += t, s += '\n'; }
    void Ellipse(double cx, double cy, double rx, double ry, Col fill, Col line, double w = 2,
                 double rotDeg = 0) {
        Raw(Fmt("<ellipse cx=\"%.2f\" cy=\"%.2f\" rx=\"%.2f\" ry=\"%.2f\"%s%s/>", cx, cy, rx, ry,
                Rot(rotDeg, cx, cy).c_str(), Paint(fill, line, w).c_str()));
    }
    void Fill(double cx, double cy, double rx, double ry, Col fill, double op = 1, double rotDeg = 0) {
        Raw(Fmt("<ellipse cx=\"%.2f\" cy=\"%.2f\" rx=\"%.2f\" ry=\"%.2f\"%s fill=\"%s\"%s/>", cx, cy, rx, ry,
                Rot(rotDeg, cx, cy).c_str(), fill.Str().c_str(), Op("fill-opacity", op).c_str()));
    }
    void Path(const std::string& d, Col fill, Col line, double w = 2) {
        Raw("<path d=\"" + d + "\"" + Paint(fill, line, w) + "/>");
    }
    void Solid(const std::string& d, Col fill, double op = 1) {
        Raw("<path d=\"" + d + "\" fill=\"" + fill.Str() + "\"" + Op("fill-opacity", op) + "/>");
    }
    void Stroke(const std::string& d, Col c, double w, double op = 1) {
        Raw("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + c.Str() + Fmt("\" stroke-width=\"%.2f\"", w) +
            " stroke-linecap=\"round\" stroke-linejoin=\"round\"" + Op("stroke-opacity", op) + "/>");
    }
    void Rect(double x, double y, double w, double h, double r, Col fill, Col line, double lw = 2) {
        Raw(Fmt("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" rx=\"%.2f\"", x, y, w, h, r) +
            Paint(fill, line, lw) + "/>");
    }
    // A group: everything until End() is moved, turned and scaled around (ox, oy).
    void Begin(double ox, double oy, double rotDeg = 0, double scale = 1, double op = 1) {
        Raw(Fmt("<g transform=\"translate(%.2f %.2f) rotate(%.2f) scale(%.3f)\"%s>", ox, oy, rotDeg, scale,
                Op("opacity", op).c_str()));
    }
    void End() { Raw("</g>"); }

    static std::string Poly(const std::vector<Pt>& p, bool closed = true) {
        std::string d;
        for (size_t i = 0; i < p.size(); ++i) d += Fmt("%c%.2f %.2f", i ? 'L' : 'M', p[i].x, p[i].y);
        return closed ? d + "Z" : d;
    }
    // The same points mirrored left-right.
    static std::vector<Pt> Mirror(std::vector<Pt> p) {
        for (auto& q : p) q.x = -q.x;
        return p;
    }
    // A star burst of n points between radii r0 and r1.
    static std::string Star(double cx, double cy, int n, double r0, double r1, double rot = 0) {
        std::vector<Pt> p;
        for (int i = 0; i < 2 * n; ++i) {
            double a = rot + kPi * i / n - kPi / 2, r = i % 2 ? r0 : r1;
            p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        return Poly(p);
    }

private:
    static std::string Op(const char* what, double op) { return op < 1 ? Fmt(" %s=\"%.2f\"", what, op) : ""; }
    static std::string Rot(double deg, double cx, double cy) {
        return deg != 0 ? Fmt(" transform=\"rotate(%.2f %.2f %.2f)\"", deg, cx, cy) : "";
    }
    static std::string Paint(Col fill, Col line, double w) {
        return " fill=\"" + fill.Str() + "\" stroke=\"" + line.Str() + Fmt("\" stroke-width=\"%.2f\"", w) +
               " stroke-linejoin=\"round\"";
    }
};

// One picture of a sheet and how it is framed: a soft shadow under it, a glow around it.
struct Frame {
    std::string body;
    bool shadow = true;
    bool glow = false;
    bool remains = false;  // faded to the colours of dust
};

// A sheet as SVG: frames of `px` pixels, `cols` to a row from the top left, each drawn in the
// 100 x 100 box and clipped to it, so no frame reaches into its neighbour.
std::string SheetSvg(const std::vector<Frame>& frames, int px, int cols);
// The filters the sheets use, as a <defs> block.
std::string SheetDefs();
// One picture of pxW x pxH pixels, drawn in a box 100 wide around the origin (as tall as the
// picture's shape makes it), with the sheets' soft shadow when asked.
std::string PictureSvg(const std::string& body, int pxW, int pxH, bool shadow);

// Every generated sprite: its asset path (extension-less), the SVG and the ".meta" text.
struct Sprite {
    std::string path, svg, meta;
};
std::vector<Sprite> UnitSprites();
std::vector<Sprite> BuildingSprites();
// Artifact, power, resource, upgrade and faction icons.
std::vector<Sprite> IconSprites();
// Containers, projectiles, markers and the tinted circles of the effects.
std::vector<Sprite> FieldSprites();
// The contact sheet of the built sprites under `assetDir`; `ok` is false when a sheet is missing.
std::string UnitsContactSvg(const std::string& assetDir, bool& ok);
// The same for the icons, containers, projectiles and effects, at size and at button size.
std::string IconsContactSvg(const std::string& assetDir, bool& ok);

}  // namespace art
