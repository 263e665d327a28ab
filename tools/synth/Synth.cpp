/*
 * Turns a text recipe into mono 16-bit sound. Parse reads the recipe into a list of events, each
 * with its own complete copy of a voice and a start time in seconds, so instruments are needed
 * only while parsing. Render adds every event into one float buffer, then applies the echoes, a
 * high-pass and the requested length or loop. ToPcm16 scales that buffer to the wanted peak and
 * WriteWav stores it. Random numbers derive from the recipe's seed, so repeated renders use the
 * same noise. Parsing and writing report failure by returning false with a message.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace synth {
namespace {
constexpr double kPi = 3.14159265358979323846;

// Carriage return counts as blank, so recipes with Windows line ends parse the same. Text that is
// all blanks gives an empty string.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The whole text must be a finite number: "12x", "inf" and an empty string are refused. The output
// may already be overwritten when this returns false, so callers must not use it then.
bool ToNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}

// A frequency is Hz or a note name.
bool ToFrequency(const std::string& s, double& v) {
    // A plain number is settled here, so 0 is a valid frequency and a negative number is refused
    // without being tried as a note name.
    if (ToNumber(s, v)) return v >= 0;
    v = NoteToHz(s);
    return v > 0;
}

// Applies one key=value pair to a voice, for instruments, single tones and note lines alike. Wave
// names and frequencies need their own parsing; the remaining keys go through the table of numeric
// fields.
bool SetVoiceKey(Voice& v, const std::string& key, const std::string& value, std::string& error) {
    if (key == "wave") {
        if (value != "sine" && value != "square" && value != "saw" && value != "triangle" &&
            value != "noise") {
            error = "unknown wave '" + value + "'";
            return false;
        }
        v.wave = value;
        return true;
    }
    double* freqField = key == "freq" ? &v.freq : key == "to" ? &v.to : nullptr;
    if (freqField) {
        if (!ToFrequency(value, *freqField)) {
            error = "bad frequency '" + value + "'";
            return false;
        }
        return true;
    }
    // Maps each key to a member pointer, so a new numeric setting needs only a row here, plus an
    // exception below if it may be negative.
    static const std::map<std::string, double Voice::*> numbers = {
        {"duty", &Voice::duty},
        {"bend", &Voice::bend},
        {"glide", &Voice::glide},
        {"vol", &Voice::vol},
        {"dur", &Voice::dur},
        {"attack", &Voice::attack},
        {"decay", &Voice::decay},
        {"sustain", &Voice::sustain},
        {"release", &Voice::release},
        {"lp", &Voice::lp},
        {"lpto", &Voice::lpto},
        {"hp", &Voice::hp},
        {"hpto", &Voice::hpto},
        {"q", &Voice::q},
        {"fm", &Voice::fm},
        {"fmindex", &Voice::fmindex},
        {"fmdecay", &Voice::fmdecay},
        {"vib", &Voice::vib},
        {"vibdepth", &Voice::vibdepth},
        {"trem", &Voice::trem},
        {"tremdepth", &Voice::tremdepth},
        {"detune", &Voice::detune},
        {"noisemix", &Voice::noisemix},
        {"drive", &Voice::drive},
    };
    auto it = numbers.find(key);
    if (it == numbers.end()) {
        error = "unknown setting '" + key + "'";
        return false;
    }
    double d;
    if (!ToNumber(value, d)) {
        error = "bad number '" + value + "' for " + key;
        return false;
    }
    // Negative values have a use for the exempt keys: a negative lpto or hpto switches off a
    // filter sweep taken over from an instrument, and a glide of 0 or less falls back to the
    // note's duration.
    if (d < 0 && key != "to" && key != "lpto" && key != "hpto" && key != "glide") {
        error = key + " must not be negative";
        return false;
    }
    v.*(it->second) = d;
    return true;
}

struct Settings {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::string> words;
};

// Splits at the first equals sign, so a value may contain more of them. Blanks separate items, so
// "freq = 440" would become three separate pieces instead of one pair.
Settings Split(const std::string& s) {
    Settings out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) {
        auto eq = w.find('=');
        if (eq == std::string::npos)
            out.words.push_back(w);
        else
            out.pairs.emplace_back(w.substr(0, eq), w.substr(eq + 1));
    }
    return out;
}

// Oscillators with polyBLEP corners, so bright waves do not alias into hiss.
double PolyBlep(double t, double dt) {
    // Here t is the position in the cycle and dt the phase step of one sample. The correction is
    // non-zero only within one sample of the wrap: it runs from -1 to 0 just after it, and from 0
    // to 1 just before it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(const std::string& wave, double phase, double dt, double duty) {
    // Phase modulation can push the phase below 0 or past 1, so it is wrapped before any waveform
    // reads it.
    phase -= std::floor(phase);
    if (wave == "sine") return std::sin(2 * kPi * phase);
    if (wave == "saw") return 2 * phase - 1 - PolyBlep(phase, dt);
    // The wave rises at phase 0 and falls at duty, so one correction is added and the other
    // subtracted, the second measured from the falling edge. With duty 0.25 the mean is -0.5, and
    // removing it moves the levels from 1 and -1 to 1.5 and -0.5.
    if (wave == "square") {
        double v = phase < duty ? 1.0 : -1.0;
        v += PolyBlep(phase, dt);
        double p2 = phase - duty;
        p2 -= std::floor(p2);
        v -= PolyBlep(p2, dt);
        return v - (2 * duty - 1);  // a narrow pulse is off-centre; keep it around zero
    }
    // triangle
    return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
}

struct Noise {
    std::uint32_t s;
    // A xorshift generator stays at zero once its state is zero, so a zero seed is replaced by a
    // fixed non-zero one.
    explicit Noise(std::uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    double Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Maps the 32-bit state onto the range -1 to 1.
        return static_cast<double>(s) / 2147483647.5 - 1.0;
    }
};

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
struct Svf {
    // These two values are the filter's memory. Set leaves them alone, which lets the cutoff
    // change on each sample without restarting the filter.
    double ic1 = 0, ic2 = 0;
    double a1 = 0, a2 = 0, a3 = 0, k = 1.414;
    void Set(double cutoff, double q, double rate) {
        // The tangent below grows without bound towards half the sample rate, so the cutoff stops
        // at 0.45 of the rate. The lower limit on q in turn keeps the division finite.
        cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
        double g = std::tan(kPi * cutoff / rate);
        k = 1.0 / std::max(q, 0.1);
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Set must have been called first, because the coefficients start at zero. One step yields
    // both outputs: v2 is the low-pass, v1 the band-pass, and the high-pass is what remains of the
    // input after taking out both.
    void Run(double v0, double& low, double& high) {
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        high = v0 - k * v1 - v2;
    }
};

// Gain at time t: a straight attack to 1, a squared decay to the sustain level, then a squared
// release after dur.
double Envelope(const Voice& v, double t) {
    auto held = [&](double u) {
        if (u < v.attack) return v.attack > 0 ? u / v.attack : 1.0;
        double x = v.decay > 0 ? (u - v.attack) / v.decay : 1.0;
        if (x >= 1) return v.sustain;
        return v.sustain + (1 - v.sustain) * (1 - x) * (1 - x);
    };
    if (t < v.dur) return held(t);
    // The release starts from the level actually reached. With an attack of 0.1 s and a duration
    // of 0.05 s that level is 0.5, so a short note fades from there without a jump.
    double level = held(v.dur);
    if (v.release <= 0) return 0;
    double x = (t - v.dur) / v.release;
    return x >= 1 ? 0 : level * (1 - x) * (1 - x);
}

// Between two positive values the sweep moves by equal ratios, as pitch is heard: halfway from 100
// to 400 is 200. A ratio is impossible with zero at either end, so that case is linear. A negative
// target means no sweep.
double Sweep(double from, double to, double x) {
    if (to < 0 || to == from) return from;
    if (from > 0 && to > 0) return from * std::pow(to / from, x);
    return from + (to - from) * x;
}

// Adds one voice to the mix, starting at the given time in seconds. The buffer only grows and
// existing samples are added to, so voices may overlap and come in any time order.
void RenderVoice(const Voice& v, double at, int rate, std::uint32_t seed, std::vector<float>& mix) {
    const double total = v.dur + v.release;
    const std::size_t start = static_cast<std::size_t>(std::llround(at * rate));
    const std::size_t n = static_cast<std::size_t>(std::ceil(total * rate));
    if (mix.size() < start + n) mix.resize(start + n, 0.f);

    const double f0 = v.freq;
    // An explicit target frequency wins over bend, which is a factor on the start frequency: a
    // bend of 0.5 ends an octave lower.
    const double f1 = v.to >= 0 ? v.to : v.freq * v.bend;
    const double glide = v.glide > 0 ? v.glide : std::max(v.dur, 1e-3);
    const bool sweepLp = v.lp > 0 && v.lpto >= 0;
    const bool sweepHp = v.hp > 0 && v.hpto >= 0;
    Svf lp, hp;
    if (v.lp > 0) lp.Set(v.lp, v.q, rate);
    if (v.hp > 0) hp.Set(v.hp, v.q, rate);
    Noise noise(seed);
    // The hold phase starts at 1 so that the first sample of pitched noise draws a value at once
    // instead of holding the initial 0.
    double phase = 0, phase2 = 0, modPhase = 0, held = 0, holdPhase = 1;
    const double detuneRatio = std::pow(2.0, v.detune / 1200.0);
    // Dividing by tanh(drive) keeps a full-scale input of 1 at 1, so drive changes the shape of
    // the wave more than its peak.
    const double driveNorm = v.drive > 0 ? std::tanh(v.drive) : 1;

    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        // Capped at 1, so after the glide the pitch rests on its target, also during the release.
        double x = std::min(t / glide, 1.0);
        double f = Sweep(f0, f1, x);
        // Vibrato depth is in semitones, since 12 of them double the frequency.
        if (v.vib > 0) f *= std::pow(2.0, v.vibdepth / 12.0 * std::sin(2 * kPi * v.vib * t));
        double dt = f / rate;

        double s;
        // With a frequency of 0, noise gets a new value on each sample. Otherwise a value is held
        // and renewed f times a second, so 4410 Hz at a rate of 44100 changes about every tenth
        // sample, which sounds coarser and gives noise a pitch.
        if (v.wave == "noise") {
            if (f <= 0) {
                s = noise.Next();
            } else {
                holdPhase += dt;
                if (holdPhase >= 1) {
                    holdPhase -= std::floor(holdPhase);
                    held = noise.Next();
                }
                s = held;
            }
        } else {
            double pm = 0;
            // The modulator runs at fm times the voice's current frequency, so the timbre follows
            // the pitch. The index is in radians, hence the division by 2 pi to get cycles, and it
            // falls to about 37 percent after fmdecay seconds.
            if (v.fm > 0 && v.fmindex > 0) {
                double index = v.fmdecay > 0 ? v.fmindex * std::exp(-t / v.fmdecay) : v.fmindex;
                pm = index * std::sin(2 * kPi * modPhase) / (2 * kPi);
                modPhase += dt * v.fm;
            }
            // The modulation is added only when reading the wave. The running phase advances by dt
            // alone, so the offset doesn't accumulate and shift the pitch.
            s = Oscillator(v.wave, phase + pm, dt, v.duty);
            if (v.detune != 0) s = 0.5 * (s + Oscillator(v.wave, phase2 + pm, dt * detuneRatio, v.duty));
            phase += dt;
            phase2 += dt * detuneRatio;
            // Drops whole cycles now and then so that the fraction keeps its precision in long
            // voices; the oscillator wraps the phase itself anyway.
            if (phase > 1e6) phase -= std::floor(phase);
            if (phase2 > 1e6) phase2 -= std::floor(phase2);
            if (v.noisemix > 0) s = s * (1 - v.noisemix) + noise.Next() * v.noisemix;
        }

        // Filter sweeps run over the whole voice including its release, whereas the pitch glide
        // ends after the glide time.
        double u = std::min(t / std::max(total, 1e-6), 1.0);
        if (v.lp > 0) {
            if (sweepLp) lp.Set(Sweep(v.lp, v.lpto, u), v.q, rate);
            double low, high;
            lp.Run(s, low, high);
            s = low;
        }
        if (v.hp > 0) {
            if (sweepHp) hp.Set(Sweep(v.hp, v.hpto, u), v.q, rate);
            double low, high;
            hp.Run(s, low, high);
            s = high;
        }
        // Distortion comes before the envelope, so its character stays the same while the note
        // fades.
        if (v.drive > 0) s = std::tanh(s * v.drive) / driveNorm;
        double amp = v.vol * Envelope(v, t);
        // Tremolo only lowers the volume: the factor swings between 1 and 1 - tremdepth.
        if (v.trem > 0) amp *= 1 - v.tremdepth * 0.5 * (1 + std::sin(2 * kPi * v.trem * t));
        mix[start + i] += static_cast<float>(s * amp);
    }
}

// Expands one notes line into events. The parameters r and out may be the same object, as they are
// when Parse calls this: only the tempo is read from r, and only the event list of out is changed.
bool ParseNotes(const Recipe& r, const Voice& base, const Settings& head, const std::string& tokens,
                Recipe& out, std::string& error) {
    double at = 0, step = 1, gate = 0.9, times = 1, transpose = 0, vol = 1;
    Voice voice = base;
    for (const auto& [k, val] : head.pairs) {
        double d = 0;
        // These keys belong to the sequence; the others override the voice for this line. Note
        // that vol is a factor on the instrument's own volume here, whereas in a tone it sets the
        // volume.
        bool isSeq =
            k == "at" || k == "step" || k == "gate" || k == "times" || k == "transpose" || k == "vol";
        if (isSeq) {
            if (!ToNumber(val, d)) {
                error = "bad number '" + val + "' for " + k;
                return false;
            }
            if (k == "at")
                at = d;
            else if (k == "step")
                step = d;
            else if (k == "gate")
                gate = d;
            else if (k == "times")
                times = d;
            else if (k == "transpose")
                transpose = d;
            else
                vol = d;
        } else if (!SetVoiceKey(voice, k, val, error)) {
            return false;
        }
    }
    if (step <= 0 || times < 1) {
        error = "step must be above 0 and times at least 1";
        return false;
    }
    // Seconds per beat, 0.5 at tempo 120. The tempo is read at this moment, so a tempo line
    // further down doesn't retime these notes.
    const double beat = 60.0 / r.tempo;
    std::vector<std::string> list;
    std::istringstream in(tokens);
    for (std::string t; in >> t;) list.push_back(t);
    double pos = at;
    const double shift = std::pow(2.0, transpose / 12.0);
    for (int rep = 0; rep < static_cast<int>(times); ++rep) {
        for (const auto& tok : list) {
            std::string body = tok;
            double hold = 1;
            double again = 1;
            // The repeat is cut off before the hold, so the order in a token is fixed: "C4*2^3" is
            // three notes of two steps each, while "C4^3*2" fails because "3*2" is not a number.
            if (auto caret = body.find('^'); caret != std::string::npos) {
                if (!ToNumber(body.substr(caret + 1), again) || again < 1) {
                    error = "bad repeat in '" + tok + "'";
                    return false;
                }
                body = body.substr(0, caret);
            }
            if (auto star = body.find('*'); star != std::string::npos) {
                if (!ToNumber(body.substr(star + 1), hold) || hold <= 0) {
                    error = "bad hold in '" + tok + "'";
                    return false;
                }
                body = body.substr(0, star);
            }
            for (int a = 0; a < static_cast<int>(again); ++a) {
                // A dash is a rest: it creates no event, but the position below still moves on.
                if (body != "-") {
                    std::istringstream chord(body);
                    // Names joined by a plus sign form a chord; they get the same start time
                    // because the position advances only after the whole token.
                    for (std::string name; std::getline(chord, name, '+');) {
                        // x is the instrument's own pitch (0 for plain noise drums).
                        double hz = name == "x" ? voice.freq : NoteToHz(name);
                        if (name != "x" && hz <= 0) {
                            error = "bad note '" + name + "'";
                            return false;
                        }
                        Event e{voice, pos * beat};
                        e.voice.freq = hz * shift;
                        // Scales the sweep target with the note, so the interval stays the same:
                        // an instrument going from 200 to 100 Hz goes from 400 to 200 when played
                        // at 400. A bend needs no such step because it is already a ratio.
                        if (voice.to >= 0 && voice.freq > 0)
                            e.voice.to = voice.to * (e.voice.freq / voice.freq);
                        // Gate shortens the sounding part but not the spacing. With step 1, hold
                        // 2, gate 0.9 and a beat of 0.5 s the note lasts 0.9 s, and the next one
                        // starts after 1 s.
                        e.voice.dur = step * hold * gate * beat;
                        e.voice.vol = voice.vol * vol;
                        out.events.push_back(e);
                    }
                }
                pos += step * hold;
            }
        }
    }
    return true;
}
}  // namespace

// Reads a letter in either case, an optional # or lower-case b, and a whole octave number. It
// returns -1 for anything else, which callers tell apart from a real pitch by its sign.
double NoteToHz(const std::string& name) {
    if (name.size() < 2) return -1;
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = semis[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= name.size()) return -1;
    double octave;
    if (!ToNumber(name.substr(i), octave) || octave != std::floor(octave)) return -1;
    // This is MIDI numbering, where C4 is (4 + 1) * 12 + 0 = 60 and A4 is 69, the 440 Hz
    // reference.
    int midi = static_cast<int>(octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Resets the output and then handles one command per line. It stops at the first error, so after a
// false return the recipe is only partly filled. Instruments and tempo must stand above the lines
// that use them.
bool Parse(const std::string& text, Recipe& out, std::string& error) {
    out = Recipe{};
    std::map<std::string, Voice> instruments;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // A length in beats is kept apart until the end because the tempo may still change below it.
    double lengthBeats = -1;
    auto fail = [&](const std::string& msg) {
        error = "line " + std::to_string(lineNo) + ": " + msg;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // '#' opens a comment at the start of a word only, since sharps are written C#4.
        std::size_t hash = std::string::npos;
        for (std::size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                hash = i;
                break;
            }
        std::string line = Trim(raw.substr(0, hash));
        if (line.empty()) continue;
        std::string tail;
        // Only the notes command uses the part after the colon. Splitting it off first keeps the
        // note tokens out of the settings.
        if (auto colon = line.find(':'); colon != std::string::npos) {
            tail = line.substr(colon + 1);
            line = line.substr(0, colon);
        }
        Settings s = Split(line);
        if (s.words.empty()) return fail("no command");
        const std::string cmd = s.words[0];
        // A missing word is treated like a bad number, so each command needs one check for both.
        auto number = [&](std::size_t idx, double& v) {
            return idx < s.words.size() && ToNumber(s.words[idx], v);
        };
        double d = 0;
        if (cmd == "rate") {
            if (!number(1, d) || d < 4000 || d > 96000) return fail("rate must be 4000 to 96000");
            out.rate = static_cast<int>(d);
        } else if (cmd == "length") {
            if (!number(1, d) || d <= 0) return fail("length must be above 0");
            if (s.words.size() > 2 && s.words[2] == "beats")
                lengthBeats = d;
            else
                out.length = d;
        } else if (cmd == "loop") {
            out.loop = true;
        } else if (cmd == "tempo") {
            if (!number(1, d) || d <= 0) return fail("tempo must be above 0");
            out.tempo = d;
        } else if (cmd == "peak") {
            if (!number(1, d) || d <= 0 || d > 1) return fail("peak must be in (0, 1]");
            out.peak = d;
        } else if (cmd == "seed") {
            if (!number(1, d)) return fail("seed must be a number");
            out.seed = static_cast<std::uint32_t>(d);
        } else if (cmd == "instrument" || cmd == "tone") {
            Voice v;
            double at = 0;
            std::string name;
            if (cmd == "instrument") {
                if (s.words.size() < 2) return fail("instrument needs a name");
                name = s.words[1];
            }
            // The pairs are read twice so that use takes effect first wherever it stands in the
            // line; otherwise copying the instrument would wipe settings written before it.
            for (const auto& [k, val] : s.pairs) {
                if (k == "use") {
                    auto it = instruments.find(val);
                    if (it == instruments.end()) return fail("unknown instrument '" + val + "'");
                    v = it->second;
                }
            }
            for (const auto& [k, val] : s.pairs) {
                if (k == "use") continue;
                // Start times of single tones are in seconds, unlike those of notes, which are in
                // beats. An instrument has no start, so there the key is refused as an unknown
                // setting.
                if (k == "at" && cmd == "tone") {
                    if (!ToNumber(val, at) || at < 0) return fail("bad time '" + val + "'");
                    continue;
                }
                std::string err;
                if (!SetVoiceKey(v, k, val, err)) return fail(err);
            }
            // Defining a name again replaces the instrument for later lines only, as existing
            // events hold their own copies.
            if (cmd == "instrument")
                instruments[name] = v;
            else
                out.events.push_back({v, at});
        } else if (cmd == "notes") {
            if (s.words.size() < 2) return fail("notes needs an instrument");
            auto it = instruments.find(s.words[1]);
            if (it == instruments.end()) return fail("unknown instrument '" + s.words[1] + "'");
            std::string err;
            if (!ParseNotes(out, it->second, s, tail, out, err)) return fail(err);
        } else if (cmd == "echo") {
            Echo e;
            for (const auto& [k, val] : s.pairs) {
                if (!ToNumber(val, d) || d < 0) return fail("bad echo value '" + val + "'");
                if (k == "time")
                    e.time = d;
                else if (k == "feedback")
                    e.feedback = std::min(d, 0.95);
                else if (k == "mix")
                    e.mix = d;
                else
                    return fail("unknown echo setting '" + k + "'");
            }
            if (e.time <= 0) return fail("echo needs a time");
            out.echoes.push_back(e);
        } else {
            return fail("unknown command '" + cmd + "'");
        }
    }
    // Uses the last tempo in the recipe: 8 beats at tempo 120 are 4 seconds. It also replaces any
    // length given in seconds.
    if (lengthBeats > 0) out.length = lengthBeats * 60.0 / out.tempo;
    if (out.loop && out.length <= 0) {
        lineNo = 0;
        return fail("a loop needs a length");
    }
    if (out.events.empty()) {
        lineNo = 0;
        return fail("nothing to play");
    }
    return true;
}

std::vector<float> Render(const Recipe& r) {
    std::vector<float> mix;
    std::uint32_t voiceSeed = r.seed;
    for (const auto& e : r.events) {
        // Each event gets its own seed from a chain, so two equal drum hits don't sound identical.
        // Inserting an event changes the noise of those after it.
        voiceSeed = voiceSeed * 1664525u + 1013904223u;
        RenderVoice(e.voice, e.at, r.rate, voiceSeed, mix);
    }
    // Echoes work in series: each one also repeats what the earlier ones added, so their order
    // matters.
    for (const auto& echo : r.echoes) {
        // Room for the repeats to fade below hearing.
        std::size_t delay = std::max<std::size_t>(1, static_cast<std::size_t>(echo.time * r.rate));
        // Counts the repeats until the level falls to a thousandth: a feedback of 0.5 needs 10.
        // The extra length is capped at four seconds.
        std::size_t repeats =
            echo.feedback > 0 ? static_cast<std::size_t>(std::ceil(std::log(0.001) / std::log(echo.feedback)))
                              : 1;
        std::size_t tail = std::min<std::size_t>(delay * (repeats + 1), static_cast<std::size_t>(4 * r.rate));
        std::vector<float> wet(mix.size() + tail, 0.f);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float in = i >= delay && i - delay < mix.size() ? mix[i - delay] : 0.f;
            float fb = i >= delay ? wet[i - delay] : 0.f;
            // Reading the wet signal one delay back feeds the echo into itself. With feedback 0.5
            // the repeats come at 1, 0.5 and 0.25 of the original, before mix is applied.
            wet[i] = in + static_cast<float>(echo.feedback) * fb;
        }
        mix.resize(wet.size(), 0.f);
        for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += static_cast<float>(echo.mix) * wet[i];
    }
    // A gentle high-pass under hearing keeps the mix centred on zero.
    double prevIn = 0, prevOut = 0;
    // Places the corner near 15 Hz; at a rate of 44100 the factor is about 0.998. A constant input
    // cancels in the difference below, and what is left of it decays by this factor per sample.
    const double pole = 1.0 - 2 * kPi * 15.0 / r.rate;
    for (float& x : mix) {
        double y = x - prevIn + pole * prevOut;
        prevIn = x;
        prevOut = y;
        x = static_cast<float>(y);
    }
    // Without a length, the sound keeps its natural end including releases and echo tails.
    if (r.length > 0) {
        std::size_t len = static_cast<std::size_t>(std::llround(r.length * r.rate));
        if (r.loop) {
            // The tail rings on over the start, so the end joins the beginning without a seam.
            std::vector<float> folded(len, 0.f);
            // Wraps each sample past the end back into the loop: with a length of 1000, sample
            // 2300 is added at 300.
            for (std::size_t i = 0; i < mix.size(); ++i) folded[i % len] += mix[i];
            mix = std::move(folded);
        } else {
            // A shorter mix is padded with silence and needs no fade. A cut one would click, so
            // its last 5 ms ramp down to exactly zero, 220 samples at a rate of 44100.
            bool cut = mix.size() > len;
            mix.resize(len, 0.f);
            if (cut) {
                std::size_t fade = std::min<std::size_t>(len, static_cast<std::size_t>(0.005 * r.rate));
                for (std::size_t i = 0; i < fade; ++i) mix[len - 1 - i] *= static_cast<float>(i) / fade;
            }
        }
    }
    return mix;
}

// Scales the loudest sample to the given peak, up or down: a top of 2 with a peak of 0.8 gives a
// factor of 0.4. Silence has no top to divide by, so it gets a factor of 0 and stays silent.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& mix, double peak) {
    float top = 0;
    for (float s : mix) top = std::max(top, std::fabs(s));
    double scale = top > 0 ? peak / top : 0;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0, 1.0) * 32767.0));
    return out;
}

bool WriteWav(const std::string& file, const std::vector<std::int16_t>& samples, int rate,
              std::string& error) {
    std::error_code ec;
    // A bare file name has no parent, and then there is nothing to create. A failure to create the
    // directory isn't reported here but shows when the file can't be opened.
    auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + file;
        return false;
    }
    // WAV numbers are little-endian. Writing them byte by byte gives the same file whatever the
    // byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        out.write(reinterpret_cast<char*>(b), 4);
    };
    auto u16 = [&](std::uint16_t v) {
        unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        out.write(reinterpret_cast<char*>(b), 2);
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size after this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, at two bytes for each mono sample. The next two fields, bytes per frame
    // and bits per sample, must agree with it.
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    // Closing flushes the buffer, so the state is tested only afterwards; a full disk may not show
    // before that.
    out.close();
    if (!out) {
        error = "write failed for " + file;
        return false;
    }
    return true;
}

}  // namespace synth
