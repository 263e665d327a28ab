/*
 * Plays a clip on a mixer channel that is acquired at the first Play and kept until the source is
 * destroyed. Play halts the channel, fetches the clip's buffer for the current pitch, records the
 * request and only then starts the sound, so requests are recorded even without a device. Volume
 * and group changes reach the channel through ApplyGain.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::~AudioSource() {
    ReleaseChannel();
}

void AudioSource::OnDestroy() {
    ReleaseChannel();
}

// Runs from both OnDestroy and the destructor; setting channel_ to -1 keeps the second run from
// releasing the channel again.
void AudioSource::ReleaseChannel() {
    if (channel_ >= 0) Audio::ReleaseChannel(channel_);
    channel_ = -1;
    started_ = false;
    playing_.reset();
}

void AudioSource::SetVolume(float v) {
    volume_ = v;
    ApplyGain();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* g) {
    group_ = g;
    ApplyGain();
}

// Volume 0.5 with a -20 dB group gives 0.5 * 0.1 = 0.05, which ApplyGain rounds from 6.4 to mixer
// level 6. A NaN or infinite volume counts as silence, and the last clamp keeps a positive gain
// from passing full volume.
float AudioSource::EffectiveVolume() const {
    float v = std::clamp(std::isfinite(volume_) ? volume_ : 0.f, 0.f, 1.f);
    if (group_) v *= group_->LinearGain();
    return std::clamp(v, 0.f, 1.f);
}

void AudioSource::ApplyGain() {
    if (channel_ >= 0 && Audio::HasDevice())
        Mix_Volume(channel_, static_cast<int>(std::lround(EffectiveVolume() * MIX_MAX_VOLUME)));
}

void AudioSource::Play() {
    if (!clip_ || IsDestroyed()) return;
    Audio::Init();
    if (channel_ < 0) channel_ = Audio::AcquireChannel(this);
    // The previous play of this source ends here: one voice per source.
    if (Audio::HasDevice()) Mix_HaltChannel(channel_);
    // The old buffer may be dropped here, so this must follow the halt above.
    playing_ = clip_->AtPitch(pitch_);
    started_ = true;
    startedAt_ = Time::realtimeSinceStartup;
    playLength_ = playing_ ? playing_->seconds() : 0.0;
    playLoop_ = loop_;

    Audio::Record({gameObject() ? gameObject()->name() : std::string(), clip_->path(), volume_, pitch_,
                   channel_, group_ ? group_->name() : std::string(), EffectiveVolume(), loop_});

    if (!Audio::HasDevice() || !playing_) return;
    if (void* chunk = playing_->DeviceChunk()) {
        ApplyGain();
        Mix_PlayChannel(channel_, static_cast<Mix_Chunk*>(chunk), loop_ ? -1 : 0);
    }
}

void AudioSource::Stop() {
    if (channel_ >= 0 && Audio::HasDevice()) Mix_HaltChannel(channel_);
    started_ = false;
    playing_.reset();
}

bool AudioSource::isPlaying() const {
    if (!started_ || channel_ < 0) return false;
    if (Audio::HasDevice()) return Mix_Playing(channel_) != 0;
    if (playLength_ <= 0) return false;
    if (playLoop_) return true;
    // A clock that was set back counts as no time elapsed.
    double elapsed = std::max(0.0, Time::realtimeSinceStartup - startedAt_);
    return elapsed < playLength_;
}

}  // namespace engine
