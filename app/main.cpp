// Command line and the loop. Thin: everything else lives in the engine and the scene.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
struct Options {
    bool headless = false;
    long frames = -1;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            o.frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end || o.frames < 0) {
                std::fprintf(stderr, "--frames wants a number of frames, got %s\n", argv[i]);
                return false;
            }
        } else {
            std::fprintf(stderr, "unknown option: %s\n", a.c_str());
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) return 2;
    if (!opt.headless) {
        std::fprintf(stderr, "the window is not built yet; run with --headless --frames N\n");
        return 2;
    }
    long frames = opt.frames < 0 ? 600 : opt.frames;
    engine::World::SetRenderingEnabled(false);
    auto t0 = std::chrono::steady_clock::now();
    for (long f = 0; f < frames; ++f) engine::World::Step(engine::Time::fixedHeadlessStep);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("frames: %ld, time: %.3f ms\n", frames, ms);
    engine::World::BroadcastQuit();
    engine::World::Clear();
    return 0;
}
