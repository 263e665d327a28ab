/*
 * Holds the decibel gain of two shared groups, sound and music. Changes by SetFloat or SetGainDb
 * are clamped, stored and then announced through Audio, which reads the stored value.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {

AudioMixerGroup& AudioMixerGroup::Sound() {
    static AudioMixerGroup g("sound");
    return g;
}

AudioMixerGroup& AudioMixerGroup::Music() {
    static AudioMixerGroup g("music");
    return g;
}

// Amplitude scale: 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1.
float AudioMixerGroup::LinearGain() const {
    return std::pow(10.f, gainDb_ / 20.f);
}

void AudioMixerGroup::SetGainDb(float db) {
    // Clamping would let NaN through, so it is refused first.
    if (std::isnan(db)) {
        Log::Warning("Audio: gain of mixer group '" + name_ + "' set to NaN, kept at " +
                     std::to_string(gainDb_));
        return;
    }
    // -80 dB is silence to the ear; +20 is as loud as a group may be pushed.
    gainDb_ = std::clamp(db, -80.f, 20.f);
    Audio::GroupGainChanged(*this);
}

bool AudioMixerGroup::SetFloat(std::string_view parameter, float value) {
    if (parameter != exposedGainParameter) {
        Log::Warning("Audio: mixer group '" + name_ + "' has no parameter '" + std::string(parameter) + "'");
        return false;
    }
    SetGainDb(value);
    return true;
}

bool AudioMixerGroup::GetFloat(std::string_view parameter, float& value) const {
    if (parameter != exposedGainParameter) return false;
    value = gainDb_;
    return true;
}

// Writes the gains directly, so recorders see no change and playing sources are not told.
void AudioMixerGroup::ResetAll() {
    Sound().gainDb_ = 0;
    Music().gainDb_ = 0;
}

}  // namespace engine
