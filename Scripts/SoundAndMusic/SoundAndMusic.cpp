/*
 * Builds one child object with a source for each effect and track, then plays tracks and sets the
 * two mixer groups' gains from the stored volumes. The table kEffects drives the effects: set-up
 * fills the fields through it and AllSoundObjects reads them back through it. Set-up runs once,
 * from Awake or from the first mixer change, whichever comes first. Playing a track stops the
 * others in listOfAllMusicObjects.
 */
#include "SoundAndMusic/SoundAndMusic.h"

#include <cmath>

#include "Data/SaveLoad/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace {
// The scene's set-up of each effect: its field, its name (also its clip "Sounds/<name>") and the
// base volume it is mixed at. Frequent small sounds sit lower than rare announcements.
struct EffectSetUp {
    // Pointer to member: it names a field of the class, and this->*field reaches that field in the
    // actual object.
    SoundObject* SoundAndMusic::*field;
    const char* name;
    float baseVolume;
};
// A new effect needs a row here as well as its field; without the row the field stays null and
// AllSoundObjects leaves it out. The name must match the clip's file name, since the path is built
// from it.
constexpr EffectSetUp kEffects[] = {
    {&SoundAndMusic::Alarm, "Alarm", 0.6f},
    {&SoundAndMusic::BaseDiscovered, "BaseDiscovered", 0.7f},
    {&SoundAndMusic::BuildComplete, "BuildComplete", 0.7f},
    {&SoundAndMusic::CannonShot, "CannonShot", 0.6f},
    {&SoundAndMusic::TeslaShot, "TeslaShot", 0.5f},
    {&SoundAndMusic::LaserShot, "LaserShot", 0.5f},
    {&SoundAndMusic::BringEnergyOrOre, "BringEnergyOrOre", 0.35f},
    {&SoundAndMusic::ContainerOpen, "ContainerOpen", 0.7f},
    {&SoundAndMusic::LightContainer, "LightContainer", 0.7f},
    {&SoundAndMusic::Explosion, "Explosion", 0.8f},
    {&SoundAndMusic::RocketLaunch, "RocketLaunch", 0.6f},
    {&SoundAndMusic::BugRobotAttack, "BugRobotAttack", 0.5f},
    {&SoundAndMusic::BugBuildingAttack, "BugBuildingAttack", 0.5f},
    {&SoundAndMusic::BugDeath, "BugDeath", 0.45f},
    {&SoundAndMusic::RobotProduction, "RobotProduction", 0.6f},
    {&SoundAndMusic::BringOre, "BringOre", 0.4f},
    {&SoundAndMusic::NewLevelUnlock, "NewLevelUnlock", 0.8f},
    {&SoundAndMusic::MenuClick, "MenuClick", 0.6f},
    {&SoundAndMusic::FreezePower, "FreezePower", 0.8f},
    {&SoundAndMusic::FirePower, "FirePower", 0.8f},
    {&SoundAndMusic::BaseDamagePower, "BaseDamagePower", 0.8f},
    {&SoundAndMusic::GemCollection, "GemCollection", 0.6f},
    {&SoundAndMusic::WaterCollection, "WaterCollection", 0.6f},
    {&SoundAndMusic::OreCollection, "OreCollection", 0.6f},
    {&SoundAndMusic::X2_speed, "X2_speed", 0.7f},
    {&SoundAndMusic::PowerUsed, "PowerUsed", 0.7f},
    {&SoundAndMusic::BaseLost, "BaseLost", 0.8f},
    {&SoundAndMusic::BaseCaptured, "BaseCaptured", 0.8f},
    {&SoundAndMusic::Duck1, "Duck1", 0.8f},
    {&SoundAndMusic::Duck2, "Duck2", 0.8f},
    {&SoundAndMusic::NewWave, "NewWave", 0.8f},
    {&SoundAndMusic::UnitPromotionSound, "UnitPromotionSound", 0.7f},
    {&SoundAndMusic::TapInSandboxDestroMode, "TapInSandboxDestroMode", 0.5f},
};

constexpr const char* kGainParameter = "MyExposedParam";

engine::AudioSource* AddSource(engine::GameObject* g, const std::string& clipPath, float volume, bool loop,
                               engine::AudioMixerGroup* group) {
    auto* src = g->AddComponent<engine::AudioSource>();
    src->SetClip(engine::AudioClip::Load(clipPath));
    src->SetVolume(volume);
    src->SetPitch(1);
    src->SetLoop(loop);
    src->SetOutputAudioMixerGroup(group);
    return src;
}
}  // namespace

void SoundAndMusic::Awake() {
    SetUpSourcesOnce();
}

void SoundAndMusic::SetUpSourcesOnce() {
    // The sound group doubles as the "already set up" mark. Without this check a second call would
    // create a second set of children and point the fields at them.
    if (soundAudioMixer) return;
    soundAudioMixer = &engine::AudioMixerGroup::Sound();
    musicAudioMixer = &engine::AudioMixerGroup::Music();
    // Both groups expose their gain under the same name, which the SetFloat calls below must use
    // too.
    soundAudioMixer->exposedGainParameter = kGainParameter;
    musicAudioMixer->exposedGainParameter = kGainParameter;

    for (const auto& e : kEffects) {
        engine::GameObject* g = engine::GameObject::Create(e.name, gameObject());
        SoundObject* so = g->AddComponent<SoundObject>();
        // The source gets its mixing volume here, before the effect is first played, because the
        // first play takes the source's current volume as the base for its modifiers.
        so->audioSource = AddSource(g, std::string("Sounds/") + e.name, e.baseVolume, false, soundAudioMixer);
        this->*e.field = so;
    }

    // The name serves as both object name and clip name: "MenuMusic" loads
    // "Sounds/Music/MenuMusic". Tracks loop, unlike effects.
    auto makeTrack = [&](const char* name, float volume) {
        engine::GameObject* g = engine::GameObject::Create(name, gameObject());
        MusicObject* mo = g->AddComponent<MusicObject>();
        mo->audioSource = AddSource(g, std::string("Sounds/Music/") + name, volume, true, musicAudioMixer);
        return mo;
    };
    menuMusicObject = makeTrack("MenuMusic", 0.7f);
    battleMusicObject = makeTrack("BattleMusic", 0.6f);
    // A track missing from this list would go on playing when another one is started.
    listOfAllMusicObjects = {menuMusicObject, battleMusicObject};
}

std::vector<std::pair<const char*, SoundObject*>> SoundAndMusic::AllSoundObjects() const {
    std::vector<std::pair<const char*, SoundObject*>> out;
    // Before set-up has run, the names are all here but the pointers are null.
    for (const auto& e : kEffects) out.emplace_back(e.name, this->*e.field);
    return out;
}

void SoundAndMusic::PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(MusicObject* targetMusicObject) {
    // The others stop before the null check, so a null target silences all listed tracks and then
    // logs the error. The target itself is left alone and does not restart if it is already
    // playing.
    for (MusicObject* m : listOfAllMusicObjects)
        if (m && m != targetMusicObject) m->Stop();
    if (!targetMusicObject) {
        engine::Log::Error("SoundAndMusic: no music track to play");
        return;
    }
    targetMusicObject->PlayAttachedMusicIfItIsNotPlaying(1, 1);
}

float SoundAndMusic::ConvertVolumeToDecibels(float v) {
    // The test is written as "not greater" so that NaN fails it as well. For example, 1 gives 0
    // dB, 0.5 about -6 dB and 0.1 gives -20 dB, while 0.01 itself already gives -80.
    if (!(v > 0.01f)) return -80.f;  // also NaN: silence, never minus infinity
    return 20.f * std::log10(v);
}

namespace {
// The player's stored volumes live in the progress record.
const GameDataValues* StoredValues() {
    return GameData::LoadedValues();
}
}  // namespace

void SoundAndMusic::ChangeSoundMixerAccordingToData() {
    // The volume may be applied before Awake has run, when the group pointers are still null.
    SetUpSourcesOnce();
    const GameDataValues* stored = StoredValues();
    // With no record, effects play at full volume, 0 dB.
    float v = stored ? stored->soundLevelFromZeroToOne : 1.f;
    soundAudioMixer->SetFloat(kGainParameter, ConvertVolumeToDecibels(v));
}

void SoundAndMusic::ChangeMusicMixerAccordingToData() {
    SetUpSourcesOnce();
    const GameDataValues* stored = StoredValues();
    // With no record, music starts at half volume, about -6 dB, lower than the effects' default.
    float v = stored ? stored->musicLevelFromZeroToOne : 0.5f;
    musicAudioMixer->SetFloat(kGainParameter, ConvertVolumeToDecibels(v));
}
