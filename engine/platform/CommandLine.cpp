/*
 * Turns the argument list into a RunOptions, or into one error message for the user.
 * ParseCommandLine walks the arguments once, checking numbers as they are read, and then checks
 * which options may stand together. That second stage looks at the finished RunOptions, so the
 * order in which options are typed does not matter to it. It mostly tells that an option was given
 * by its field having left the default, so defaults such as -1 and the empty string must stay
 * outside the useful values. The scene, faction and difficulty pass through as typed.
 */
#include "engine/platform/CommandLine.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
// Accepts only text that is a decimal number to its very end: strtol stops at the first character
// it cannot use, so "12abc" leaves end on the 'a' and fails. Empty text needs its own test,
// because end would then already stand on the terminator and 0 would be accepted. A number too big
// for long comes back clamped to the limit of long, which callers with an upper bound then refuse.
bool ParseLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtol(s.c_str(), &end, 10);
    return end && *end == '\0';
}
// Splits at the first separator, so "540x960" gives 540 and 960, while "1x2x3" fails on its second
// half, "2x3". a may already be written when the result is false.
bool ParsePair(const std::string& s, char sep, long& a, long& b) {
    auto cut = s.find(sep);
    if (cut == std::string::npos) return false;
    return ParseLong(s.substr(0, cut), a) && ParseLong(s.substr(cut + 1), b);
}
}  // namespace

// The defaults quoted here, such as 540x960 and 90 minutes, repeat the initial values in
// RunOptions, so both places must change together.
const char* CommandLineHelp() {
    return "usage: quorvex [options]\n"
           "  --window WxH          window or picture size in pixels (default 540x960)\n"
           "  --fullscreen          start full screen (F11 toggles)\n"
           "  --safe-insets T,B     pretend a notch: top and bottom unsafe pixels\n"
           "  --headless            no display; fixed 1/60 s steps\n"
           "  --frames N            stop after N frames (headless default 600)\n"
           "  --screenshot FILE     draw the last frame off screen into a PNG (headless)\n"
           "  --input FILE          scripted input: lines \"FRAME down|move|up X Y [ID]\"\n"
           "  --scene NAME          first screen to build (menu, test)\n"
           "  --level N             with --headless --screenshot: a picture of level N's map\n"
           "  --frame-stats         print median and worst frame times at the end\n"
           "  --battle N            open campaign level N (0-21) or the sandbox level 99 directly\n"
           "  --faction ant|robot   with --battle: the human's side (default ant)\n"
           "  --difficulty D        with --battle: easy, medium, hard or very_hard (default medium)\n"
           "  --seed S              fix the shared random generator, so a run repeats exactly from\n"
           "                        the same progress (a lost battle is counted in it)\n"
           "  --autoplay            with --battle: the computer plays the human's side too\n"
           "  --until-end           with --battle: run until the battle is decided (no frame limit)\n"
           "  --max-minutes M       with --until-end: stop at M minutes of battle clock (default 90)\n"
           "  --campaign-progress   with --battle: a progress of its own, with the levels leading to\n"
           "                        this one completed (kept in memory, never saved)\n"
           "  --continue            with --battle: resume the level from its battle save\n"
           "  --save-at M           with --battle: save the battle at M minutes of battle clock, then stop\n";
}

// Fields whose options are absent are left untouched, and the checks after the loop count on o
// coming in with its defaults. When the result is false, o may be partly filled. An option given
// twice keeps its last value.
bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option too. It is taken even when it starts with dashes: "--frames
        // --headless" fails on the number instead of turning headless on.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " wants a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // A negative count has to be refused because -1 in frames stands for "not given"; 0 is
            // accepted.
            if (!ParseLong(v, o.frames) || o.frames < 0) {
                error = "--frames wants a number of frames, got " + v;
                return false;
            }
        } else if (a == "--window") {
            if (!value(v)) return false;
            long w = 0, h = 0;
            // The range is checked while the sizes are still long, so the casts to int below
            // cannot lose anything.
            if (!ParsePair(v, 'x', w, h) || w < 16 || h < 16 || w > 16384 || h > 16384) {
                error = "--window wants WIDTHxHEIGHT between 16 and 16384, got " + v;
                return false;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
            o.sizeGiven = true;
        } else if (a == "--safe-insets") {
            if (!value(v)) return false;
            long t = 0, b = 0;
            if (!ParsePair(v, ',', t, b) || t < 0 || b < 0) {
                error = "--safe-insets wants TOP,BOTTOM pixels, got " + v;
                return false;
            }
            o.safeInsetTop = static_cast<float>(t);
            o.safeInsetBottom = static_cast<float>(b);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--input") {
            if (!value(o.inputScript)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--level") {
            if (!value(v)) return false;
            long n = 0;
            if (!ParseLong(v, n) || n < 0 || n > 1000) {
                error = "--level wants a level number, got " + v;
                return false;
            }
            o.level = static_cast<int>(n);
        } else if (a == "--battle") {
            if (!value(v)) return false;
            long n = 0;
            if (!ParseLong(v, n) || n < 0 || n > 1000) {
                error = "--battle wants a level number, got " + v;
                return false;
            }
            o.battle = static_cast<int>(n);
        } else if (a == "--faction") {
            if (!value(o.faction)) return false;
        } else if (a == "--difficulty") {
            if (!value(o.difficulty)) return false;
        } else if (a == "--continue") {
            o.continueBattle = true;
        } else if (a == "--save-at") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.saveAtMinutes = std::strtod(v.c_str(), &end);
            // Written as !(x >= 0) and not x < 0 so that NaN, which strtod reads from "nan", is
            // refused too; the upper bound refuses infinity.
            if (v.empty() || !end || *end != '\0' || !(o.saveAtMinutes >= 0) || o.saveAtMinutes > 1e6) {
                error = "--save-at wants minutes of battle clock, got " + v;
                return false;
            }
        } else if (a == "--seed") {
            if (!value(v)) return false;
            long n = 0;
            if (!ParseLong(v, n) || n < 0) {
                error = "--seed wants a non-negative number, got " + v;
                return false;
            }
            // Zero is a valid seed, so a separate flag has to record that one was given.
            o.seedGiven = true;
            o.seed = static_cast<unsigned long>(n);
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--until-end") {
            o.untilEnd = true;
        } else if (a == "--campaign-progress") {
            o.campaignProgress = true;
        } else if (a == "--max-minutes") {
            if (!value(v)) return false;
            char* end = nullptr;
            const double m = std::strtod(v.c_str(), &end);
            if (v.empty() || !end || *end != '\0' || !(m > 0) || m > 100000) {
                error = "--max-minutes wants a number of minutes above 0, got " + v;
                return false;
            }
            o.maxMinutes = m;
        } else {
            error = "unknown option: " + a;
            return false;
        }
    }
    if (o.level >= 0 && (!o.headless || o.screenshot.empty())) {
        error = "--level draws a picture: use it with --headless --screenshot FILE";
        return false;
    }
    if (o.battle < 0 && (!o.faction.empty() || !o.difficulty.empty())) {
        error = "--faction and --difficulty go with --battle N";
        return false;
    }
    if (o.battle < 0 && (o.autoplay || o.untilEnd || o.campaignProgress)) {
        error = "--autoplay, --until-end and --campaign-progress go with --battle N";
        return false;
    }
    // The default of 90 is itself a valid value, so maxMinutes cannot show whether the option was
    // typed; the arguments are searched again instead.
    for (const std::string& a : args)
        if (a == "--max-minutes" && !o.untilEnd) {
            error = "--max-minutes goes with --until-end";
            return false;
        }
    // frames is still -1 unless --frames was given, so even "--frames 0" is refused here.
    if (o.untilEnd && o.frames >= 0) {
        error = "--until-end runs to the decision; leave out --frames";
        return false;
    }
    if (o.battle < 0 && (o.continueBattle || o.saveAtMinutes >= 0)) {
        error = "--continue and --save-at go with --battle N";
        return false;
    }
    if (o.continueBattle && (!o.faction.empty() || !o.difficulty.empty() || o.campaignProgress)) {
        error = "--continue takes the side, the difficulty and the progress from the save";
        return false;
    }
    if (!o.screenshot.empty() && !o.headless) {
        error = "--screenshot draws off screen; use it with --headless";
        return false;
    }
    return true;
}

}  // namespace engine
