#include "SoundAndMusic/MusicObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void MusicObject::ReadBaseValuesOnFirstUse() {
    if (isAwake) return;
    if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (audioSource) {
        baseVolume = audioSource->volume();
        basePitch = audioSource->pitch();
    }
    isAwake = true;
}

void MusicObject::PlayAttachedMusicIfItIsNotPlaying(float volumeModifier, float pitchModifier) {
    ReadBaseValuesOnFirstUse();
    if (!audioSource) {
        engine::Log::Error("MusicObject '" + gameObject()->name() + "' has no sound source");
        return;
    }
    audioSource->SetVolume(baseVolume * volumeModifier);
    audioSource->SetPitch(basePitch * pitchModifier);
    if (audioSource->isPlaying()) return;
    audioSource->Play();
    timeSinceLastActivation = 0;
}

void MusicObject::Stop() {
    if (audioSource) audioSource->Stop();
}

void MusicObject::Update() { timeSinceLastActivation += engine::Time::deltaTime; }
