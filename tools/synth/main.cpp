// quorvex_synth RECIPE OUT.wav: renders one sound recipe to a mono 16-bit WAV file.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Synth.h"

// Loads the recipe text, parses it, renders it and writes the WAV, stopping at the first failure.
// Exit status is 2 for a wrong argument count, 1 for a failed step.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvex_synth RECIPE OUT.wav\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quorvex_synth: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    // An empty recipe inserts no characters, which sets failbit on text, but str() still yields an
    // empty string for Parse.
    text << in.rdbuf();
    synth::Recipe recipe;
    std::string error;
    if (!synth::Parse(text.str(), recipe, error)) {
        std::fprintf(stderr, "quorvex_synth: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    auto pcm = synth::ToPcm16(synth::Render(recipe), recipe.peak);
    if (!synth::WriteWav(argv[2], pcm, recipe.rate, error)) {
        std::fprintf(stderr, "quorvex_synth: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
