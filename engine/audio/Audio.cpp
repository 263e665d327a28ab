/*
 * Opens the SDL_mixer output, assigns channels to sources and passes plays and gain changes to the
 * active recorders. A slot's index in the owners table is also its mixer channel number, and the
 * table is kept even without a device, so sources get channels either way. Init makes one attempt
 * and remembers it until Shutdown allows another.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
    // Set by a failed attempt as well, so a machine without audio is probed and warned about once,
    // not on each call.
    bool tried = false;
    bool device = false;
    // True only if Init started SDL's audio subsystem; one that was already running is left
    // running.
    bool sdlAudioOurs = false;
    // Lets PcmBuffer notice that a chunk was converted for an earlier device.
    int generation = 0;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<AudioSource*> owners;  // one per mixer channel; null when free
    Audio::Recorder* recorder = nullptr;
};
State& S() {
    static State s;
    return s;
}

// Passing -1 only queries the current number. Growth is rounded up to blocks of 16, so 17 owners
// give 32 channels. The number is never lowered here, since that would stop sounds on the removed
// channels.
void GrowMixerChannels() {
    auto& s = S();
    if (!s.device) return;
    int want = static_cast<int>(s.owners.size());
    if (Mix_AllocateChannels(-1) < want) Mix_AllocateChannels((want + 15) / 16 * 16);
}
}  // namespace

void Audio::Init() {
    auto& s = S();
    if (s.tried) return;
    s.tried = true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), playing silently");
            return;
        }
        s.sdlAudioOurs = true;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) {
        Log::Warning("Audio: no audio device (dummy driver), playing silently");
        if (s.sdlAudioOurs) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.sdlAudioOurs = false;
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + Mix_GetError() + "), playing silently");
        if (s.sdlAudioOurs) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.sdlAudioOurs = false;
        return;
    }
    // The device may have opened with other values than requested, so clips are converted to what
    // is reported here.
    Mix_QuerySpec(&s.rate, &s.format, &s.channels);
    s.device = true;
    // The mixer thread must stop before the clip caches are freed at exit.
    static bool atExitSet = false;
    // The flag keeps a later Init, after a Shutdown, from registering the handler twice.
    if (!atExitSet) std::atexit([] { Audio::Shutdown(); });
    atExitSet = true;
    ++s.generation;
    Mix_AllocateChannels(16);
    // Sources may have taken more than 16 channels before the device opened.
    GrowMixerChannels();
}

// Owners and recorders survive, so a later Init can reopen the device with the channel assignments
// intact.
void Audio::Shutdown() {
    auto& s = S();
    if (s.device) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        s.device = false;
    }
    if (s.sdlAudioOurs) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.sdlAudioOurs = false;
    s.tried = false;
}

bool Audio::HasDevice() {
    return S().device;
}
int Audio::DeviceGeneration() {
    return S().generation;
}
void Audio::DeviceFormat(int& rate, unsigned short& format, int& channels) {
    rate = S().rate;
    format = S().format;
    channels = S().channels;
}

// Takes the lowest free slot, or appends one; with slots 0 and 2 taken the answer is 1.
int Audio::AcquireChannel(AudioSource* owner) {
    auto& owners = S().owners;
    for (std::size_t i = 0; i < owners.size(); ++i)
        if (!owners[i]) {
            owners[i] = owner;
            return static_cast<int>(i);
        }
    owners.push_back(owner);
    GrowMixerChannels();
    return static_cast<int>(owners.size() - 1);
}

void Audio::ReleaseChannel(int channel) {
    auto& owners = S().owners;
    // Accepts out-of-range numbers such as -1 and does nothing.
    if (channel < 0 || channel >= static_cast<int>(owners.size())) return;
    if (S().device) Mix_HaltChannel(channel);
    owners[static_cast<std::size_t>(channel)] = nullptr;
}

void Audio::Record(const AudioPlayRecord& r) {
    for (Recorder* rec = S().recorder; rec; rec = rec->previous_) rec->plays_.push_back(r);
}

// Recorders are told first, even if no source uses the group; then each source routed to it
// reapplies its volume.
void Audio::GroupGainChanged(AudioMixerGroup& group) {
    for (Recorder* rec = S().recorder; rec; rec = rec->previous_)
        rec->gains_.push_back({group.name(), group.GainDb()});
    for (AudioSource* src : S().owners)
        if (src && src->outputAudioMixerGroup() == &group) src->ApplyGain();
}

Audio::Recorder::Recorder() : previous_(S().recorder) {
    S().recorder = this;
}

// Searches the chain for its own link, so recorders may be destroyed in any order. Working on the
// link itself treats the head and inner entries alike.
Audio::Recorder::~Recorder() {
    Recorder** link = &S().recorder;
    while (*link && *link != this) link = &(*link)->previous_;
    if (*link) *link = previous_;
}

std::size_t Audio::Recorder::CountPlays(const std::string& source) const {
    std::size_t n = 0;
    for (const auto& p : plays_) n += p.source == source ? 1 : 0;
    return n;
}

// Searches from the newest play. The pointer refers into plays_, so another recorded play or a
// Clear may invalidate it.
const AudioPlayRecord* Audio::Recorder::LastPlay(const std::string& source) const {
    for (auto it = plays_.rbegin(); it != plays_.rend(); ++it)
        if (it->source == source) return &*it;
    return nullptr;
}

}  // namespace engine
