#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// One sound effect: a source set up in the scene, played again from the start on every call.
class SoundObject : public engine::Behaviour {
public:
    float timeSinceLastActivation = 0;
    engine::AudioSource* audioSource = nullptr;
    bool isAwake = false;
    float baseVolume = 1;
    float basePitch = 1;

    void PlayAttachedSound(float volumeModifier, float pitchModifier);
    void Stop();

    void Update() override;

private:
    void ReadBaseValuesOnFirstUse();
};
