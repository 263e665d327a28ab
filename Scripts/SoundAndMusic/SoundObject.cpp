/*
 * Plays the effect anew on each call, cutting off a run that is still sounding.
 */
#include "SoundAndMusic/SoundObject.h"

void SoundObject::PlayAttachedSound(float volumeModifier, float pitchModifier) {
    engine::AudioSource* source = PrepareSource(volumeModifier, pitchModifier, "SoundObject");
    if (!source) return;
    if (source->isPlaying()) source->Stop();
    source->Play();
    timeSinceLastActivation = 0;
}
