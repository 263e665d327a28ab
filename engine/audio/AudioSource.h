#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixerGroup;

// One playable sound on a scene object. It owns one mixer channel, so playing it again restarts it
// instead of layering a second copy. Volume changes reach a playing sound at once; a pitch change
// takes effect at the next Play, since the pitch is baked into the resampled clip.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> c) { clip_ = std::move(c); }
    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* g);

    // From the beginning; stops this source's previous play first. Without a clip nothing plays.
    void Play();
    void Stop();
    // With a device, what the mixer says; without one, whether the clip's length (at its pitch)
    // has not yet passed in real time since Play. A looping source plays until stopped.
    bool isPlaying() const;
    int channel() const { return channel_; }  // -1 until first played

    // Engine internal: volume times group gain, pushed to the mixer.
    void ApplyGain();
    float EffectiveVolume() const;

protected:
    void OnDestroy() override;

private:
    void ReleaseChannel();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    AudioMixerGroup* group_ = nullptr;

    int channel_ = -1;
    std::shared_ptr<const PcmBuffer> playing_;  // kept alive while the mixer may read it
    double startedAt_ = 0;
    double playLength_ = 0;
    bool started_ = false;
    bool playLoop_ = false;
};

}  // namespace engine
