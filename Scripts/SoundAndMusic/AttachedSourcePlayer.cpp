/*
 * Hands out the sound source of the same object with volume and pitch modifiers applied to the
 * values it had at first use. PrepareSource reads those base values before anything else, and
 * Update adds up the time since the last start.
 */
#include "SoundAndMusic/AttachedSourcePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void AttachedSourcePlayer::ReadBaseValuesOnFirstUse() {
    if (isAwake) return;
    if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (audioSource) {
        baseVolume = audioSource->volume();
        basePitch = audioSource->pitch();
    }
    isAwake = true;
}

engine::AudioSource* AttachedSourcePlayer::PrepareSource(float volumeModifier, float pitchModifier,
                                                         const char* kind) {
    ReadBaseValuesOnFirstUse();
    if (!audioSource) {
        engine::Log::Error(std::string(kind) + " '" + gameObject()->name() + "' has no sound source");
        return nullptr;
    }
    // Scaled from the stored base, not from the current volume, so calls don't compound: base 0.6
    // with modifier 0.5 gives 0.3 each time.
    audioSource->SetVolume(baseVolume * volumeModifier);
    audioSource->SetPitch(basePitch * pitchModifier);
    return audioSource;
}

void AttachedSourcePlayer::Stop() {
    if (audioSource) audioSource->Stop();
}

void AttachedSourcePlayer::Update() {
    timeSinceLastActivation += engine::Time::deltaTime;
}
