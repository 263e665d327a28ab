/*
 * Wraps SVG fragments into complete documents, either a grid of frames or a single picture. Both
 * start with the same filter definitions, then store each body once as a group with an id and draw
 * it through references, so a shadow or glow is a filtered copy painted before the picture itself.
 * Bodies are inserted as they are, so every group opened in one must also be closed in it.
 */
#include "Pen.h"

namespace art {

// The ids here must match the url(#...) references below. The shadow and glow matrices ignore the
// source colours and keep only scaled alpha: half for the shadow, 1.7 times for the glow, which is
// clamped at 1. The enlarged filter regions leave room for the blur.
std::string SheetDefs() {
    // The shadow is centred and only a little offset, so it stays right however the unit turns.
    return "<defs>\n"
           "<filter id=\"shadow\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
           "<feMorphology in=\"SourceAlpha\" operator=\"dilate\" radius=\"1.2\"/>"
           "<feGaussianBlur stdDeviation=\"2\"/><feOffset dx=\"0.8\" dy=\"1.8\"/>"
           "<feColorMatrix type=\"matrix\" values=\"0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 0.5 "
           "0\"/></filter>\n"
           "<filter id=\"glow\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
           "<feMorphology in=\"SourceAlpha\" operator=\"dilate\" radius=\"2.2\"/>"
           "<feGaussianBlur stdDeviation=\"1.5\"/>"
           "<feColorMatrix type=\"matrix\" values=\"0 0 0 0 1  0 0 0 0 0.96  0 0 0 0 0.55  0 0 0 1.7 "
           "0\"/></filter>\n"
           "<filter id=\"remains\"><feColorMatrix type=\"saturate\" values=\"0.25\"/></filter>\n"
           "</defs>\n";
}

std::string SheetSvg(const std::vector<Frame>& frames, int px, int cols) {
    // Rounds up, so 10 frames in 4 columns take 3 rows. cols must be positive.
    int rows = (static_cast<int>(frames.size()) + cols - 1) / cols;
    std::string s =
        Fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n",
            cols * px, rows * px, cols * px, rows * px);
    s += SheetDefs();
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        int x = static_cast<int>(i) % cols * px, y = static_cast<int>(i) / cols * px;
        s +=
            Fmt("<svg x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" viewBox=\"-50 -50 100 100\" "
                "overflow=\"hidden\">\n",
                x, y, px, px);
        // An empty body still uses up its cell, so later frames keep their places.
        if (f.body.empty()) {
            s += "</svg>\n";
            continue;
        }
        // The index keeps ids unique within the sheet; a repeated id would make references
        // ambiguous.
        std::string id = Fmt("f%zu", i);
        s += "<defs><g id=\"" + id + "\">\n" + f.body + "</g></defs>\n";
        if (f.shadow) s += "<use xlink:href=\"#" + id + "\" filter=\"url(#shadow)\"/>\n";
        if (f.glow) s += "<use xlink:href=\"#" + id + "\" filter=\"url(#glow)\"/>\n";
        s += "<use xlink:href=\"#" + id + "\"" + (f.remains ? " filter=\"url(#remains)\"" : "") +
             "/>\n</svg>\n";
    }
    return s + "</svg>\n";
}

std::string PictureSvg(const std::string& body, int pxW, int pxH, bool shadow) {
    // Keeps the scale equal on both axes: 200 x 100 pixels gives a height of 50, from -25 to 25.
    // pxW must not be zero.
    double vh = 100.0 * pxH / pxW;
    std::string s =
        Fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"%d\" height=\"%d\" viewBox=\"-50 %.3f 100 %.3f\">\n",
            pxW, pxH, -vh / 2, vh);
    s += SheetDefs();
    s += "<defs><g id=\"pic\">\n" + body + "</g></defs>\n";
    if (shadow) s += "<use xlink:href=\"#pic\" filter=\"url(#shadow)\"/>\n";
    return s + "<use xlink:href=\"#pic\"/>\n</svg>\n";
}

}  // namespace art
