#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// What a sound effect and a music track share: the source on the same object, its volume and pitch
// as the scene set them up, and the time since it last started.
class AttachedSourcePlayer : public engine::Behaviour {
public:
    float timeSinceLastActivation = 0;
    engine::AudioSource* audioSource = nullptr;
    bool isAwake = false;
    float baseVolume = 1;
    float basePitch = 1;

    void Stop();
    void Update() override;

protected:
    // The source with the modifiers applied, or none (logged) when the object has no source.
    engine::AudioSource* PrepareSource(float volumeModifier, float pitchModifier, const char* kind);

private:
    void ReadBaseValuesOnFirstUse();
};
