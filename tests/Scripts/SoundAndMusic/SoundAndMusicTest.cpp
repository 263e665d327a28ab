/*
 * Plays the game's effects and music through the sound service and reads the outcome from the
 * audio sources, the mixer groups and a recorder of plays and gains. An effect's volume is its
 * base volume times the caller's, and the gain of its mixer group then scales what is heard. Those
 * gains are computed from the levels stored in GameData when the two mixer methods are called. The
 * service and the mixer groups keep state between tests, so both are reset before and after each
 * one.
 */
#include <cmath>
#include <limits>

#include "Data/SaveLoad/GameData.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "TestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

using engine::Audio;

class SoundAndMusicTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The reset precedes Instance(), so the service the test holds belongs to the world just
        // set up.
        SoundAndMusic::ResetForTests();
        engine::AudioMixerGroup::ResetAll();
        sm = SoundAndMusic::Instance();
        ASSERT_NE(sm, nullptr);
    }
    void TearDown() override {
        // The world goes first and the reset follows, so anything the service records while its
        // world is torn down is cleared as well.
        WorldFixture::TearDown();
        SoundAndMusic::ResetForTests();
        engine::AudioMixerGroup::ResetAll();
    }
    SoundAndMusic* sm = nullptr;
};

TEST_F(SoundAndMusicTest, EveryEffectAndTrackHasItsRenderedClip) {
    auto all = sm->AllSoundObjects();
    ASSERT_EQ(all.size(), 33u);
    for (auto& [name, so] : all) {
        ASSERT_NE(so, nullptr) << name;
        ASSERT_TRUE(so->audioSource->clip()) << name;
        // The name under which an effect is listed is also its clip's file name, so an effect
        // wired to another's clip fails here.
        EXPECT_EQ(so->audioSource->clip()->path(), std::string("Sounds/") + name);
        EXPECT_GT(so->audioSource->clip()->length(), 0.02) << name;
        EXPECT_LT(so->audioSource->clip()->length(), 4.0) << name;
        EXPECT_EQ(so->audioSource->outputAudioMixerGroup(), sm->soundAudioMixer) << name;
    }
    ASSERT_EQ(sm->listOfAllMusicObjects.size(), 2u);
    for (MusicObject* m : sm->listOfAllMusicObjects) {
        ASSERT_TRUE(m->audioSource->clip());
        EXPECT_GE(m->audioSource->clip()->length(), 30.0);
        EXPECT_LE(m->audioSource->clip()->length(), 60.0);
        EXPECT_TRUE(m->audioSource->loop());
        EXPECT_EQ(m->audioSource->outputAudioMixerGroup(), sm->musicAudioMixer);
    }
}

TEST_F(SoundAndMusicTest, EffectsPlayWithTheirBaseTimesTheCallersVolumeAndPitch) {
    struct Case {
        SoundObject* so;
        const char* name;
        float volume, pitch;
    };
    // The calls the game makes: energy pickup, water pickup, cannon out of focus, rocket, duck.
    Case cases[] = {
        {sm->GemCollection, "GemCollection", 0.4f, 0.7f},
        {sm->WaterCollection, "WaterCollection", 1, 1.5f},
        {sm->CannonShot, "CannonShot", 0.25f, 1},
        {sm->Explosion, "Explosion", 0.8f, 1},
        {sm->Duck2, "Duck2", 0.7f, 1},
        {sm->MenuClick, "MenuClick", 1, 1},
    };
    for (const auto& c : cases) {
        Audio::Recorder rec;
        // Read before the call, since playing may change the source's volume. Each effect appears
        // once in the table, so the source still holds its base here; GemCollection at 0.4 must
        // then play at 40 percent of it.
        float base = c.so->audioSource->volume();
        c.so->PlayAttachedSound(c.volume, c.pitch);
        const auto* p = rec.LastPlay(c.name);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->clip, std::string("Sounds/") + c.name);
        EXPECT_FLOAT_EQ(p->volume, base * c.volume) << c.name;
        EXPECT_FLOAT_EQ(p->pitch, c.pitch) << c.name;
        EXPECT_EQ(p->group, "sound");
    }

    // The base values are read once: a quiet call does not make the next full one quieter.
    Audio::Recorder rec;
    // Taken from baseVolume and not from the source, because the loop above last played this
    // effect at volume 0.4 and pitch 0.7. A play at 1 and 1 must return to the full base.
    float base = sm->GemCollection->baseVolume;
    sm->GemCollection->PlayAttachedSound(1, 1);
    EXPECT_FLOAT_EQ(rec.LastPlay("GemCollection")->volume, base);
    EXPECT_FLOAT_EQ(rec.LastPlay("GemCollection")->pitch, 1);
}

TEST_F(SoundAndMusicTest, AnEffectPlayedTwiceRestartsOnItsOneChannel) {
    Audio::Recorder rec;
    Frames(5);
    // Five frames of 1/60 s are about 0.083 s, and the counter runs although the effect has not
    // been played yet. Playing sets it back to 0.
    EXPECT_GT(sm->TapInSandboxDestroMode->timeSinceLastActivation, 0.05f);
    sm->TapInSandboxDestroMode->PlayAttachedSound(1, 1);
    EXPECT_FLOAT_EQ(sm->TapInSandboxDestroMode->timeSinceLastActivation, 0);
    sm->TapInSandboxDestroMode->PlayAttachedSound(1, 1);
    ASSERT_EQ(rec.CountPlays("TapInSandboxDestroMode"), 2u);
    // The same channel for both plays means the second replaces the first instead of sounding on
    // top of it. The cannon below must get a different channel, so that two effects can be heard
    // together.
    EXPECT_EQ(rec.Plays()[0].channel, rec.Plays()[1].channel);
    EXPECT_TRUE(sm->TapInSandboxDestroMode->audioSource->isPlaying());
    sm->CannonShot->PlayAttachedSound(1, 1);
    EXPECT_NE(rec.Plays()[2].channel, rec.Plays()[0].channel);
}

TEST_F(SoundAndMusicTest, ChoosingATrackStartsItOnceAndStopsTheOther) {
    Audio::Recorder rec;
    sm->PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(sm->menuMusicObject);
    EXPECT_TRUE(sm->menuMusicObject->audioSource->isPlaying());
    Frames(30);
    // Back to the main menu while its track plays: no restart.
    sm->PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(sm->menuMusicObject);
    EXPECT_EQ(rec.CountPlays("MenuMusic"), 1u);
    // The 30 frames are half a second, so a value above 0.4 shows that the second call did not set
    // the counter back either.
    EXPECT_GT(sm->menuMusicObject->timeSinceLastActivation, 0.4f);

    sm->PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(sm->battleMusicObject);
    EXPECT_FALSE(sm->menuMusicObject->audioSource->isPlaying());
    EXPECT_TRUE(sm->battleMusicObject->audioSource->isPlaying());
    ASSERT_NE(rec.LastPlay("BattleMusic"), nullptr);
    EXPECT_EQ(rec.LastPlay("BattleMusic")->group, "music");
    EXPECT_TRUE(rec.LastPlay("BattleMusic")->loop);
}

TEST_F(SoundAndMusicTest, StoredVolumeBecomesTheChannelGainInDecibels) {
    struct Row {
        float volume, db;
    };
    // The gain is 20 * log10(volume): 0.5 gives -6.0206, 0.1 gives -20 and 0.0101 gives -39.914.
    // From 0.01 downwards the result drops straight to the floor of -80, where the formula alone
    // would give -40 for 0.01.
    const Row rows[] = {{1, 0},       {0.5f, -6.0206f}, {0.1f, -20}, {0.02f, -33.979f}, {0.0101f, -39.914f},
                        {0.01f, -80}, {0.005f, -80},    {0, -80},    {-1, -80}};
    for (const auto& r : rows)
        EXPECT_NEAR(SoundAndMusic::ConvertVolumeToDecibels(r.volume), r.db, 1e-3) << r.volume;
    // Comparisons with NaN are false, so a plain "volume <= 0.01" would let it through to the
    // logarithm; it has to end at the floor too.
    EXPECT_FLOAT_EQ(SoundAndMusic::ConvertVolumeToDecibels(std::numeric_limits<float>::quiet_NaN()), -80);

    // The player's stored volumes come from the progress record.
    GameData::ResetForTests();
    GameData* gd = GameData::Instance();
    ASSERT_NE(gd, nullptr);
    // Loading comes before the two levels are written, so the values set here are the ones the
    // mixer methods read.
    gd->LoadOrCreateNewGameDataIfItWasNotLoaded();
    gd->gameDataValues->soundLevelFromZeroToOne = 0.5f;
    gd->gameDataValues->musicLevelFromZeroToOne = 0;
    Audio::Recorder rec;
    sm->ChangeSoundMixerAccordingToData();
    sm->ChangeMusicMixerAccordingToData();
    float db = 0;
    ASSERT_TRUE(sm->soundAudioMixer->GetFloat("MyExposedParam", db));
    EXPECT_NEAR(db, -6.0206f, 1e-3);
    ASSERT_TRUE(sm->musicAudioMixer->GetFloat("MyExposedParam", db));
    EXPECT_FLOAT_EQ(db, -80);  // silence, never minus infinity
    // One gain is recorded per call, and the sound group comes first because its method was called
    // first.
    ASSERT_EQ(rec.Gains().size(), 2u);
    EXPECT_EQ(rec.Gains()[0].group, "sound");

    // The group gain reaches the effects: volume 1 at -6 dB is heard at about half.
    sm->MenuClick->PlayAttachedSound(1, 1);
    // The factor is 10^(-6.0206 / 20) = 0.5, applied on top of base volume times 1.
    EXPECT_NEAR(rec.LastPlay("MenuClick")->effectiveVolume, sm->MenuClick->baseVolume * 0.5f, 1e-3);
}
