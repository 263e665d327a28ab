#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// One music track: a looping source that is started only when it is not already playing.
class MusicObject : public engine::Behaviour {
public:
    float timeSinceLastActivation = 0;
    engine::AudioSource* audioSource = nullptr;
    bool isAwake = false;
    float baseVolume = 1;
    float basePitch = 1;

    void PlayAttachedMusicIfItIsNotPlaying(float volumeModifier, float pitchModifier);
    void Stop();

    void Update() override;

private:
    void ReadBaseValuesOnFirstUse();
};
