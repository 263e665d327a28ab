#pragma once
#include <vector>

#include "Singleton/SingletonMono.h"
#include "SoundAndMusic/MusicObject.h"
#include "SoundAndMusic/SoundObject.h"
#include "engine/audio/AudioMixerGroup.h"

// Holder of every sound effect and music track. Effects go through the sound group and tracks through
// the music group; the player's two stored volumes set the groups' gains.
// Effects are "Sounds/<Name>" and tracks "Sounds/Music/MenuMusic" and "Sounds/Music/BattleMusic"
// in the asset tree (rendered at build time from the recipes in Assets/Sounds).
class SoundAndMusic : public SingletonMono<SoundAndMusic> {
public:
    engine::AudioMixerGroup* musicAudioMixer = nullptr;
    engine::AudioMixerGroup* soundAudioMixer = nullptr;
    MusicObject* menuMusicObject = nullptr;
    MusicObject* battleMusicObject = nullptr;
    std::vector<MusicObject*> listOfAllMusicObjects;

    SoundObject* Alarm = nullptr;
    SoundObject* BaseDiscovered = nullptr;
    SoundObject* BuildComplete = nullptr;
    SoundObject* CannonShot = nullptr;
    SoundObject* TeslaShot = nullptr;
    SoundObject* LaserShot = nullptr;
    SoundObject* BringEnergyOrOre = nullptr;
    SoundObject* ContainerOpen = nullptr;
    SoundObject* LightContainer = nullptr;
    SoundObject* Explosion = nullptr;
    SoundObject* RocketLaunch = nullptr;
    SoundObject* BugRobotAttack = nullptr;
    SoundObject* BugBuildingAttack = nullptr;
    SoundObject* BugDeath = nullptr;
    SoundObject* RobotProduction = nullptr;
    SoundObject* BringOre = nullptr;
    SoundObject* NewLevelUnlock = nullptr;
    SoundObject* MenuClick = nullptr;
    SoundObject* FreezePower = nullptr;
    SoundObject* FirePower = nullptr;
    SoundObject* BaseDamagePower = nullptr;
    SoundObject* GemCollection = nullptr;
    SoundObject* WaterCollection = nullptr;
    SoundObject* OreCollection = nullptr;
    SoundObject* X2_speed = nullptr;
    SoundObject* PowerUsed = nullptr;
    SoundObject* BaseLost = nullptr;
    SoundObject* BaseCaptured = nullptr;
    SoundObject* Duck1 = nullptr;
    SoundObject* Duck2 = nullptr;
    SoundObject* NewWave = nullptr;
    SoundObject* UnitPromotionSound = nullptr;
    SoundObject* TapInSandboxDestroMode = nullptr;

    void PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(MusicObject* targetMusicObject);
    void ChangeSoundMixerAccordingToData();
    void ChangeMusicMixerAccordingToData();

    // The channel gain for a stored volume: 20 log10(v) dB above 0.01, else -80 dB.
    static float ConvertVolumeToDecibels(float volumeFromZeroToOne);

    // Every effect by its field name, in declaration order (for lookups by name and tests).
    std::vector<std::pair<const char*, SoundObject*>> AllSoundObjects() const;

protected:
    void Awake() override;

private:
    void SetUpSourcesOnce();
};
