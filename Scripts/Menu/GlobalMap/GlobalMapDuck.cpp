/*
 * Each press bumps a counter that nothing here resets, so Duck2 plays once, on press four, and
 * Duck1 on the others; release only restores the resting picture.
 */
#include "Menu/GlobalMap/GlobalMapDuck.h"

#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/render/SpriteRenderer.h"

void GlobalMapDuck::MouseDown1() {
    numberOfPresses += 1;
    if (engine::SpriteRenderer* r = duckRenderer.get()) r->sprite = duck2;
    if (SoundAndMusic* sound = SoundAndMusic::Instance()) {
        SoundObject* quack = numberOfPresses == 4 ? sound->Duck2 : sound->Duck1;
        if (quack) quack->PlayAttachedSound(0.7f, 1);
    }
}

void GlobalMapDuck::MouseUp1() {
    if (engine::SpriteRenderer* r = duckRenderer.get()) r->sprite = duck1;
}
