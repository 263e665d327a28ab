#pragma once
#include "SoundAndMusic/AttachedSourcePlayer.h"

// One music track: a looping source that is started only when it is not already playing.
class MusicObject : public AttachedSourcePlayer {
public:
    void PlayAttachedMusicIfItIsNotPlaying(float volumeModifier, float pitchModifier);
};
