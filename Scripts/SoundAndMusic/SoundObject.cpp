#include "SoundAndMusic/SoundObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void SoundObject::ReadBaseValuesOnFirstUse() {
    if (isAwake) return;
    if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (audioSource) {
        baseVolume = audioSource->volume();
        basePitch = audioSource->pitch();
    }
    isAwake = true;
}

void SoundObject::PlayAttachedSound(float volumeModifier, float pitchModifier) {
    ReadBaseValuesOnFirstUse();
    if (!audioSource) {
        engine::Log::Error("SoundObject '" + gameObject()->name() + "' has no sound source");
        return;
    }
    audioSource->SetVolume(baseVolume * volumeModifier);
    audioSource->SetPitch(basePitch * pitchModifier);
    if (audioSource->isPlaying()) audioSource->Stop();
    audioSource->Play();
    timeSinceLastActivation = 0;
}

void SoundObject::Stop() {
    if (audioSource) audioSource->Stop();
}

void SoundObject::Update() { timeSinceLastActivation += engine::Time::deltaTime; }
