#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The game's own little synthesiser: renders a text recipe to mono 16-bit samples.
//
// Recipe lines are a command followed by key=value settings; a word starting with '#' starts a
// comment (sharps are written C#4).
//   rate 22050            samples per second (default 22050)
//   length 1.5            seconds, or "length 64 beats"; default: until the last sound has died away
//   loop                  what rings past the length wraps round to the start: a seamless loop
//   tempo 96              beats per minute for notes (default 120)
//   peak 0.9              the loudest sample is scaled to this (default 0.9)
//   seed 7                noise seed (default 1)
//   instrument NAME k=v.. named voice settings, reused by tone (use=NAME) and notes
//   tone k=v..            one sound at at= seconds
//   notes NAME k=v.. : TOKENS
//                         a sequence on an instrument: at= (beats), step= beats per token (1),
//                         gate= fraction of the step held (0.9), times= repeats (1), transpose= semitones,
//                         vol= multiplier. Tokens: a note (C4, F#3, Bb2), a chord (C4+E4+G4), x for the
//                         instrument's own frequency, - for a rest; a suffix *N holds it N steps,
//                         a suffix ^N plays it N times in a row (C2*2^4: four C2s, each held two steps).
//   echo time= feedback= mix=   a feedback delay over the whole mix
//
// Voice settings: wave=sine|square|saw|triangle|noise (noise with a freq is sample-and-hold noise),
// duty= (square), freq= and to= (Hz or note name), bend= (end/start ratio), glide= seconds of the
// sweep (default: the whole sound), vol=, dur= (seconds held), attack= decay= sustain= release=,
// lp= lpto= hp= hpto= (filter cutoffs, swept over the sound), q= (resonance), fm= (modulator ratio)
// fmindex= fmdecay=, vib= vibdepth= (Hz, semitones), trem= tremdepth=, detune= (cents, a second
// oscillator), noisemix= (noise blended into a tone), drive= (soft clipping).
namespace synth {

struct Voice {
    std::string wave = "sine";
    double duty = 0.5;
    double freq = 440, to = -1, bend = 1, glide = -1;
    double vol = 0.5;
    double dur = 0.2;
    double attack = 0.005, decay = 0.1, sustain = 1, release = 0.05;
    double lp = 0, lpto = -1, hp = 0, hpto = -1, q = 0.707;
    double fm = 0, fmindex = 0, fmdecay = 0;
    double vib = 0, vibdepth = 0, trem = 0, tremdepth = 0;
    double detune = 0, noisemix = 0, drive = 0;
};

struct Event {
    Voice voice;
    double at = 0;  // seconds
};

struct Echo {
    double time = 0, feedback = 0, mix = 0;
};

struct Recipe {
    int rate = 22050;
    double length = -1;  // seconds; < 0: until the end of the last sound
    bool loop = false;
    double tempo = 120;
    double peak = 0.9;
    std::uint32_t seed = 1;
    std::vector<Event> events;
    std::vector<Echo> echoes;
};

// False with a message "line N: ..." when the text is not a recipe.
bool Parse(const std::string& text, Recipe& out, std::string& error);
std::vector<float> Render(const Recipe& recipe);
std::vector<std::int16_t> ToPcm16(const std::vector<float>& mix, double peak);
bool WriteWav(const std::string& file, const std::vector<std::int16_t>& samples, int rate,
              std::string& error);

// Note names to Hz: A4 = 440, C4 = middle C; sharps with #, flats with b. < 0 when not a note.
double NoteToHz(const std::string& name);

}  // namespace synth
