// levelgen: turns a level's text source into the six 112 x 112 layer images the game reads.
//
//   levelgen SOURCE.txt OUTDIR     writes OUTDIR/{LandType,Pavement,Buildings,Resources,
//                                  TurretDefenceBugSpawn,SpecialItems}.png
//   levelgen --blank OUTDIR        writes a blank Pavement.png and SpecialItems.png (sandbox)
//   levelgen --stats SOURCE.txt    prints what the player meets on the map
//
// The source format is described in Assets/Levels/README.md. The tool refuses a map that the
// game could not play as intended (bases off the field or too close, a battle type that does not
// match the level id), so a bad edit fails the build instead of a battle.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Noise.h"
#include "engine/io/Image.h"

namespace {

// Cells run from 0 to 111 in both directions, so a half turn sends x to N - 1 - x: 0 becomes 111
// and 30 becomes 81.
constexpr int N = 112;
using engine::Image;
using engine::Rgba8;

constexpr Rgba8 kClear{0, 0, 0, 0};
// Indexed by the class number that LandClassFromName returns, so the order here and the numbers
// there must change together.
constexpr Rgba8 kLand[4] = {
    {0xf2, 0xd5, 0x5d, 255}, {0x5a, 0xb5, 0x52, 255}, {0x88, 0x87, 0x8e, 255}, {0xff, 0xff, 0xff, 255}};
constexpr Rgba8 kPaved{0xb6, 0xb6, 0xb6, 255};
constexpr Rgba8 kAntBase{0xff, 0x00, 0x00, 255}, kRobotBase{0x00, 0x00, 0xff, 255},
    kBugBase{0x91, 0x91, 0x91, 255};
// Water has the same blue as a robot base. The two don't clash because resources and buildings are
// drawn into separate images.
constexpr Rgba8 kLow{0x00, 0xff, 0x00, 255}, kHigh{0x20, 0x80, 0x20, 255}, kOre{0xff, 0xff, 0x00, 255},
    kWater{0x00, 0x00, 0xff, 255};
constexpr Rgba8 kSpawn{0, 0, 0, 255}, kSpider{0xff, 0xff, 0xff, 255};

// Minimum distance between two base anchors: their blocks, the units around them and the
// containers' clearance all need room.
constexpr double kMinBaseDistance = 10.0;

struct Cell {
    int c, r;
};

// The anchor is the lowest column and row of a 2 x 2 block. The source line is kept because Check
// runs after parsing and still has to name the offending lines.
struct Base {
    int faction;  // 0 ANT, 1 ROBOT, 2 BUG
    int c, r;
    int line;
};

// An id or style of -1 means the source has not set it, which Check refuses. The layers start
// fully transparent, and the buildings layer stays so until Check paints it. The two counters
// count accepted commands, not distinct pixels.
struct Map {
    int id = -1;
    int style = -1;
    Image land{N, N, kClear}, paved{N, N, kClear}, buildings{N, N, kClear}, resources{N, N, kClear},
        spawn{N, N, kClear}, special{N, N, kClear};
    std::vector<Base> bases;
    int spawns = 0, spiders = 0;
};

// Matching is case-sensitive; -1 marks an unknown name, and the callers test for it before
// indexing kLand.
int LandClassFromName(const std::string& s) {
    static const std::map<std::string, int> names{{"SAND", 0}, {"GRASS", 1}, {"STONE", 2}, {"SNOW", 3}};
    auto it = names.find(s);
    return it == names.end() ? -1 : it->second;
}

// A stable per-cell value in [0, 1) for partial fields, so the same source gives the same image.
double CellHash(int c, int r, int salt) {
    // The arithmetic is unsigned on purpose: the products wrap, which is well defined and gives
    // the same bits on every run.
    std::uint32_t h = static_cast<std::uint32_t>(c) * 73856093u ^ static_cast<std::uint32_t>(r) * 19349663u ^
                      static_cast<std::uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeping 24 bits and dividing by 2^24 makes the largest result just under 1, so a density of
    // 100 accepts every cell.
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Reads the source line by line and draws each command straight into the map, so later lines paint
// over earlier ones. It holds only a reference, so the map must outlive the parser.
class Parser {
public:
    Parser(std::string file, Map& map) : file_(std::move(file)), map_(map) {}

    // Returns false so that callers can write "return Fail(...)". The flag it clears is not set
    // again, yet parsing goes on, so one run reports the errors of several lines.
    bool Fail(const std::string& why) {
        std::fprintf(stderr, "%s:%d: %s\n", file_.c_str(), line_, why.c_str());
        ok_ = false;
        return false;
    }

    bool Run(std::istream& in) {
        std::string text;
        while (std::getline(in, text)) {
            ++line_;
            if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
            std::istringstream words(text);
            std::vector<std::string> w;
            for (std::string s; words >> s;) w.push_back(s);
            if (w.empty()) continue;
            // A sym line runs its command twice, first as written and then turned by half a turn.
            // For example, "sym base ANT 10 20" gives an ant base at 10, 20 and a robot base at
            // 100, 90.
            bool mirrored = false;
            if (w[0] == "sym") {
                mirrored = true;
                w.erase(w.begin());
                if (w.empty()) {
                    Fail("sym needs a command");
                    continue;
                }
            }
            Command(w, false);
            if (mirrored) Command(w, true);
        }
        return ok_;
    }

private:
    // std::stoi throws on text without leading digits and on values too large for int, and the
    // catch turns both into a parse error. It also stops quietly at the first odd character, so
    // comparing the used length is what refuses "12x".
    bool Int(const std::string& s, int& out) {
        try {
            std::size_t used = 0;
            out = std::stoi(s, &used);
            if (used != s.size()) return Fail("not a whole number: " + s);
            return true;
        } catch (...) {
            return Fail("not a whole number: " + s);
        }
    }

    // Cells of a shape starting at w[at]; half-turn mirrored when asked.
    bool Shape(const std::vector<std::string>& w, std::size_t at, bool mirror, std::vector<Cell>& out,
               std::size_t& next) {
        if (at >= w.size()) return Fail("missing shape");
        // A rect takes two opposite corners in either order, a circle or blob takes a centre and a
        // radius. Only cells of the field are tested, so a shape may hang over the edge and is
        // simply clipped.
        const std::string& kind = w[at];
        std::vector<int> v;
        std::size_t need = kind == "rect" ? 4 : (kind == "circle" || kind == "blob") ? 3 : 0;
        if (need == 0) return Fail("unknown shape " + kind);
        if (at + need >= w.size()) return Fail(kind + " needs " + std::to_string(need) + " numbers");
        for (std::size_t i = 0; i < need; ++i) {
            int x;
            if (!Int(w[at + 1 + i], x)) return false;
            v.push_back(x);
        }
        // Tells the caller where the words after the shape begin; the resource commands read their
        // optional density there.
        next = at + 1 + need;
        // The salt comes from the line number, so equal blobs on different lines get different
        // outlines, and moving a blob to another line reshapes it. Both halves of a sym line share
        // one line and therefore one outline.
        int salt = line_ * 7919;
        for (int c = 0; c < N; ++c) {
            for (int r = 0; r < N; ++r) {
                bool in = false;
                if (kind == "rect") {
                    in = c >= std::min(v[0], v[2]) && c <= std::max(v[0], v[2]) &&
                         r >= std::min(v[1], v[3]) && r <= std::max(v[1], v[3]);
                } else {
                    double dx = c - v[0], dy = r - v[1], d = std::sqrt(dx * dx + dy * dy);
                    double radius = v[2];
                    // The noise is sampled per cell and scales the radius there: a noise value of
                    // 0 gives 0.7 of the radius and a value of 1 gives 1.3.
                    if (kind == "blob")
                        radius *=
                            0.7 + 0.6 * engine::PerlinNoise(c * 0.13f + salt % 97, r * 0.13f + salt % 89);
                    in = d <= radius + 0.25;
                }
                // The test above uses the unturned cell and only the result is turned, so the
                // mirrored shape is an exact half-turn copy, ragged edge included.
                if (in) out.push_back(mirror ? Cell{N - 1 - c, N - 1 - r} : Cell{c, r});
            }
        }
        return true;
    }

    bool Point(const std::vector<std::string>& w, std::size_t at, int& c, int& r) {
        if (at + 1 >= w.size()) return Fail(w[0] + " needs a column and a row");
        // The second number is not parsed when the first one fails, so a bad point gives one
        // message.
        return Int(w[at], c) && Int(w[at + 1], r);
    }

    void Command(const std::vector<std::string>& w, bool mirror) {
        const std::string& cmd = w[0];
        if (cmd == "level") {
            if (w.size() != 2 || !Int(w[1], map_.id)) Fail("level needs an id");
        } else if (cmd == "style") {
            int k = w.size() == 2 ? LandClassFromName(w[1]) : -1;
            if (k < 0) {
                Fail("style needs SAND, GRASS, STONE or SNOW");
                return;
            }
            map_.style = k;
            // Fills the whole land layer, so style has to come before the land commands; a later
            // style line wipes their patches.
            for (int c = 0; c < N; ++c)
                for (int r = 0; r < N; ++r) map_.land.SetPixel(c, r, kLand[k]);
        } else if (cmd == "land") {
            int k = w.size() > 1 ? LandClassFromName(w[1]) : -1;
            if (k < 0) {
                Fail("land needs SAND, GRASS, STONE or SNOW");
                return;
            }
            std::vector<Cell> cells;
            std::size_t next;
            if (!Shape(w, 2, mirror, cells, next)) return;
            for (auto [c, r] : cells) map_.land.SetPixel(c, r, kLand[k]);
        } else if (cmd == "road" || cmd == "road2") {
            std::vector<int> v;
            for (std::size_t i = 1; i < w.size(); ++i) {
                int x;
                if (!Int(w[i], x)) return;
                // Columns and rows turn by the same formula because the field is square, so the
                // flat list needs no distinction between them.
                v.push_back(mirror ? N - 1 - x : x);
            }
            if (v.size() < 4 || v.size() % 2) {
                Fail("road needs two or more points");
                return;
            }
            int width = cmd == "road2" ? 2 : 1;
            // Stepping by one point makes neighbouring segments share their joint: six numbers are
            // three points and give two segments, starting at index 0 and 2.
            for (std::size_t i = 0; i + 3 < v.size(); i += 2)
                Segment(v[i], v[i + 1], v[i + 2], v[i + 3], width);
        } else if (cmd == "base") {
            static const std::map<std::string, int> factions{{"ANT", 0}, {"ROBOT", 1}, {"BUG", 2}};
            // A wrong word count is folded into the unknown-faction case, so one message covers
            // both.
            auto it = w.size() == 4 ? factions.find(w[1]) : factions.end();
            if (it == factions.end()) {
                Fail("base needs ANT, ROBOT or BUG and an anchor");
                return;
            }
            int c, r;
            if (!Point(w, 2, c, r)) return;
            int f = it->second;
            // The anchor is the low corner of a 2 x 2 block, so its half turn uses N - 2: anchor 0
            // becomes 110, and the block 0 to 1 lands on 110 to 111. Even anchors stay even. Ant
            // and robot swap sides, while a neutral bug base keeps its faction.
            if (mirror) {
                c = N - 2 - c;
                r = N - 2 - r;
                if (f < 2) f = 1 - f;
            }
            if (c % 2 || r % 2) {
                Fail("a base anchor lies on an even column and row");
                return;
            }
            if (c < 0 || r < 0 || c > 110 || r > 110) {
                Fail("a base anchor lies within columns and rows 0 to 110");
                return;
            }
            // The base is only recorded here. Its pixel is painted in Check, once the distances
            // and the battle type have been accepted.
            map_.bases.push_back({f, c, r, line_});
        } else if (cmd == "plants" || cmd == "ore" || cmd == "water") {
            Rgba8 colour = cmd == "ore" ? kOre : cmd == "water" ? kWater : kLow;
            std::size_t at = 1;
            if (cmd == "plants") {
                if (w.size() < 2 || (w[1] != "LOW" && w[1] != "HIGH")) {
                    Fail("plants needs LOW or HIGH");
                    return;
                }
                colour = w[1] == "HIGH" ? kHigh : kLow;
                at = 2;
            }
            std::vector<Cell> cells;
            std::size_t next;
            if (!Shape(w, at, mirror, cells, next)) return;
            int density = 100;
            if (next < w.size() && !Int(w[next], density)) return;
            for (auto [c, r] : cells) {
                // The mirrored half uses the mirrored cell's hash so both halves look alike.
                int hc = mirror ? N - 1 - c : c, hr = mirror ? N - 1 - r : r;
                // Density is a percentage: a cell whose hash is 0.42 is filled at density 50 and
                // left alone at 40. Skipped cells keep what earlier commands drew. Using the line
                // number as salt gives each line its own scatter.
                if (CellHash(hc, hr, line_) * 100.0 < density) map_.resources.SetPixel(c, r, colour);
            }
        } else if (cmd == "spawn" || cmd == "spider") {
            int c, r;
            if (!Point(w, 1, c, r)) return;
            if (mirror) {
                c = N - 1 - c;
                r = N - 1 - r;
            }
            // Shape yields only cells of the field, but a point comes straight from the source, so
            // it needs its own range check, made after mirroring.
            if (c < 0 || r < 0 || c >= N || r >= N) {
                Fail(cmd + " outside the field");
                return;
            }
            if (cmd == "spawn") {
                map_.spawn.SetPixel(c, r, kSpawn);
                ++map_.spawns;
            } else {
                map_.special.SetPixel(c, r, kSpider);
                ++map_.spiders;
            }
        } else {
            Fail("unknown command " + cmd);
        }
    }

    // Takes one step per cell along the longer axis, so the line has no gaps. From 0, 0 to 4, 2 it
    // visits 1, 1 then 2, 1 then 3, 2 then 4, 2, as halves round away from zero.
    void Segment(int x0, int y0, int x1, int y1, int width) {
        int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int s = 0; s <= steps; ++s) {
            // Two equal points give zero steps; the guard avoids dividing by zero and the loop
            // still stamps that one cell.
            double t = steps ? static_cast<double>(s) / steps : 0.0;
            int c = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
            int r = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            for (int a = 0; a < width; ++a)
                for (int b = 0; b < width; ++b) map_.paved.SetPixel(c + a, r + b, kPaved);
            // Diagonal steps stay four-connected so the road reads as one strip.
            if (s > 0) {
                double tp = static_cast<double>(s - 1) / steps;
                int pc = static_cast<int>(std::lround(x0 + (x1 - x0) * tp));
                int pr = static_cast<int>(std::lround(y0 + (y1 - y0) * tp));
                // Column and row both changed, so the cells touch only at a corner. Paving the new
                // column in the previous row joins them: a step from 0, 0 to 1, 1 also paves 1, 0.
                if (pc != c && pr != r)
                    for (int a = 0; a < width; ++a)
                        for (int b = 0; b < width; ++b) map_.paved.SetPixel(c + a, pr + b, kPaved);
            }
        }
    }

    std::string file_;
    Map& map_;
    int line_ = 0;
    bool ok_ = true;
};

// Validates the parsed map and then finishes it: only here are base pixels painted and resources
// cleared from under bases and roads. It must therefore run before the images are saved or the
// statistics are taken.
bool Check(const std::string& file, Map& m) {
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
        return false;
    };
    if (m.id < 0 || m.id > 21) return fail("level id 0 to 21 missing");
    if (m.style < 0) return fail("style missing");
    if (m.bases.size() > 19) return fail("more than 19 bases");
    // Every pair is compared once, anchor to anchor. A distance of exactly 10 passes, such as
    // between 0, 0 and 6, 8.
    for (std::size_t i = 0; i < m.bases.size(); ++i)
        for (std::size_t j = i + 1; j < m.bases.size(); ++j) {
            double d = std::hypot(m.bases[i].c - m.bases[j].c, m.bases[i].r - m.bases[j].r);
            if (d < kMinBaseDistance)
                return fail("bases of lines " + std::to_string(m.bases[i].line) + " and " +
                            std::to_string(m.bases[j].line) + " are closer than 10 cells");
        }
    // Bug bases set neither flag, so neutral bases don't affect which battle type the map fits.
    bool ant = false, robot = false;
    for (auto& b : m.bases) {
        ant |= b.faction == 0;
        robot |= b.faction == 1;
    }
    bool spawns = m.spawns > 0;
    // Level 21 must be tested before the parity rules, since it is odd and the odd rule forbids
    // having both sides.
    if (m.id == 21) {
        if (!(ant && robot && spawns)) return fail("the last level has bases of both sides and spawn points");
    } else if (m.id % 2 == 0) {
        if (!(ant && robot) || spawns)
            return fail("an even level has bases of both sides and no spawn point");
    } else {
        if (!spawns || (ant && robot) || !(ant || robot))
            return fail("an odd level has spawn points and the player's bases of one colour");
    }
    // Bases and their surroundings stay clear of field resources and pavement does too.
    for (auto& b : m.bases) {
        m.buildings.SetPixel(b.c, b.r, b.faction == 0 ? kAntBase : b.faction == 1 ? kRobotBase : kBugBase);
        // Clears a 4 x 4 area, the 2 x 2 block plus a ring of one cell. For an anchor at 10, 20
        // that is columns 9 to 12 and rows 19 to 22.
        for (int c = b.c - 1; c <= b.c + 2; ++c)
            for (int r = b.r - 1; r <= b.r + 2; ++r) m.resources.SetPixel(c, r, kClear);
    }
    // Runs after all commands are parsed, so pavement wins over resources whichever came first in
    // the source.
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r)
            if (m.paved.GetPixel(c, r) == kPaved) m.resources.SetPixel(c, r, kClear);
    int dominant = 0;
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) dominant += m.land.GetPixel(c, r) == kLand[m.style];
    // The style must hold a strict majority: of 12544 cells, 6272 are refused and 6273 pass.
    if (dominant * 2 <= N * N) return fail("the level's style covers half of the land or less");
    return true;
}

bool Save(const Image& img, const std::filesystem::path& p) {
    std::string err;
    if (!img.SavePng(p, &err)) {
        std::fprintf(stderr, "cannot write %s: %s\n", p.string().c_str(), err.c_str());
        return false;
    }
    return true;
}

// One line for the designer: what the player meets on this map.
void PrintStats(const Map& m) {
    // Scans the whole resource layer and measures from the middle of the 2 x 2 block, hence the
    // 0.5. It returns 1e9 when the map has none of the given colours, and that huge number then
    // shows up in the printed line.
    auto nearest = [&](const Base& b, std::initializer_list<Rgba8> colours) {
        double best = 1e9;
        for (int c = 0; c < N; ++c)
            for (int r = 0; r < N; ++r)
                for (Rgba8 k : colours)
                    if (m.resources.GetPixel(c, r) == k)
                        best = std::min(best, std::hypot(c - (b.c + 0.5), r - (b.r + 0.5)));
        return best;
    };
    int neutral = 0, players = 0;
    double farthest = 0;
    std::string detail;
    // Level 21 is odd but has bases of both sides, so it is judged by the rule for two-sided
    // battles.
    bool defence = m.id % 2 == 1 && m.id != 21;
    for (auto& b : m.bases) {
        if (b.faction == 2) {
            ++neutral;
            continue;
        }
        ++players;
        double e = nearest(b, {kLow, kHigh}), w = nearest(b, {kWater}), o = nearest(b, {kOre});
        // In a defence level both water and ore count, so the farther one decides; otherwise ants
        // need water and robots need ore.
        double need = defence ? std::max(w, o) : b.faction == 0 ? w : o;
        // The summary shows the worst case over all player bases, including the way to plants, so
        // one badly placed base is enough to raise it.
        farthest = std::max({farthest, e, need});
        detail += " (" + std::to_string(b.c) + "," + std::to_string(b.r) + ": energy " +
                  std::to_string(int(e)) + ", water " + std::to_string(int(w)) + ", ore " +
                  std::to_string(int(o)) + ")";
    }
    std::printf(
        "level %2d: player bases %d, free bases %d, spawn points %d, spiders %d, first resources within "
        "%.1f%s\n",
        m.id, players, neutral, m.spawns, m.spiders, farthest, detail.c_str());
}

}  // namespace

// Exit codes: 0 for success, 1 for a source that is refused or a file that can't be read or
// written, 2 for wrong usage. The two option forms are tested first because they have the same
// argument count as the normal call.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--blank") {
        std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        Image blank(N, N, kClear);
        return Save(blank, out / "Pavement.png") && Save(blank, out / "SpecialItems.png") ? 0 : 1;
    }
    bool stats = argc == 3 && std::string(argv[1]) == "--stats";
    if (stats) {
        std::ifstream in(argv[2]);
        Map map;
        Parser parser(argv[2], map);
        if (!in || !parser.Run(in) || !Check(argv[2], map)) return 1;
        PrintStats(map);
        return 0;
    }
    if (argc != 3) {
        std::fprintf(
            stderr,
            "usage: levelgen SOURCE.txt OUTDIR | levelgen --blank OUTDIR | levelgen --stats SOURCE.txt\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    Map map;
    Parser parser(argv[1], map);
    // Check works on the complete map, so it runs only when every line has parsed. Returning here,
    // before any output is touched, leaves the images of an earlier run as they were.
    if (!parser.Run(in) || !Check(argv[1], map)) return 1;
    std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    // Saving stops at the first failure. Images written before it stay on disk, so a failed run
    // can leave a mix of new and old layers.
    bool ok = Save(map.land, out / "LandType.png") && Save(map.paved, out / "Pavement.png") &&
              Save(map.buildings, out / "Buildings.png") && Save(map.resources, out / "Resources.png") &&
              Save(map.spawn, out / "TurretDefenceBugSpawn.png") &&
              Save(map.special, out / "SpecialItems.png");
    return ok ? 0 : 1;
}
