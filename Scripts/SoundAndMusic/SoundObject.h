#pragma once
#include "SoundAndMusic/AttachedSourcePlayer.h"

// One sound effect: a source set up in the scene, played again from the start on every call.
class SoundObject : public AttachedSourcePlayer {
public:
    void PlayAttachedSound(float volumeModifier, float pitchModifier);
};
