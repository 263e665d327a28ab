/*
 * Starts the track only when it is silent, but applies the modifiers even while it plays.
 */
#include "SoundAndMusic/MusicObject.h"

void MusicObject::PlayAttachedMusicIfItIsNotPlaying(float volumeModifier, float pitchModifier) {
    engine::AudioSource* source = PrepareSource(volumeModifier, pitchModifier, "MusicObject");
    if (!source || source->isPlaying()) return;
    source->Play();
    timeSinceLastActivation = 0;
}
