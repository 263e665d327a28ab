/*
 * Plays short generated clips through audio sources and checks what reaches the audio layer. A
 * recorder notes each play and gain change from the moment it is created, so its place within a
 * test decides what gets counted. Timing is tested by stepping frames of a sixtieth of a second,
 * which makes sense only without a sound device. Clips and mixer groups are shared state, which
 * the fixture clears between tests.
 */
#include <cmath>
#include <limits>

#include "TestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
// A rising ramp, so that interpolated samples can be checked by value.
std::shared_ptr<const AudioClip> RampClip(const std::string& path, int frames, int rate = 22050) {
    // Each sample equals its frame number, wrapped at 20000 to stay within 16 bits. Clips shorter
    // than that are one unbroken ramp, so a sample's value tells which input position it came
    // from.
    std::vector<std::int16_t> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i % 20000);
    return AudioClip::Register(path, rate, 1, std::move(s));
}

// The source belongs to its new object and the pointer is good only until that object is
// destroyed. The name is what the recorder counts plays by.
AudioSource* MakeSource(const std::string& name, std::shared_ptr<const AudioClip> clip) {
    auto* src = GameObject::Create(name)->AddComponent<AudioSource>();
    src->SetClip(std::move(clip));
    return src;
}
}  // namespace

class AudioSourceTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        AudioMixerGroup::ResetAll();
    }
    void TearDown() override {
        // The world goes first, so the sources are gone before the clips they play are dropped
        // from the cache.
        WorldFixture::TearDown();
        AudioClip::ClearCache();
        AudioMixerGroup::ResetAll();
    }
};

TEST_F(AudioSourceTest, ReplayRestartsItsOwnChannelInsteadOfTakingASecond) {
    auto clip = RampClip("Test/Blip", 2205);  // 0.1 s
    AudioSource* a = MakeSource("A", clip);
    AudioSource* b = MakeSource("B", clip);
    Audio::Recorder rec;
    a->Play();
    b->Play();
    a->Play();
    ASSERT_EQ(rec.Plays().size(), 3u);
    EXPECT_EQ(rec.Plays()[0].channel, rec.Plays()[2].channel);
    EXPECT_NE(rec.Plays()[0].channel, rec.Plays()[1].channel);
    EXPECT_EQ(rec.CountPlays("A"), 2u);
    EXPECT_TRUE(a->isPlaying());

    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());

    // A destroyed source gives its channel back for the next one.
    int freed = b->channel();
    Destroy(b->gameObject());
    World::FlushDestroyed();
    AudioSource* c = MakeSource("C", clip);
    c->Play();
    EXPECT_EQ(c->channel(), freed);
}

TEST_F(AudioSourceTest, WithoutADeviceAPlayEndsWhenItsLengthHasPassedUnlessItLoops) {
    if (Audio::HasDevice()) GTEST_SKIP() << "timing is the device's own here";
    AudioSource* once = MakeSource("Once", RampClip("Test/Tenth", 2205));
    AudioSource* looped = MakeSource("Looped", RampClip("Test/Tenth", 2205));
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    Frames(3);  // 0.05 s
    EXPECT_TRUE(once->isPlaying());
    Frames(6);  // 0.15 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());

    // At pitch 2 the clip is half as long.
    once->SetPitch(2);
    once->Play();
    // Four frames lie between 0.05 s, the length at pitch 2, and 0.1 s, the length at pitch 1. A
    // play that ignored the pitch would still be running.
    Frames(4);  // 0.067 s
    EXPECT_FALSE(once->isPlaying());
}

TEST_F(AudioSourceTest, PitchResamplesToTheExpectedLengthOncePerPitch) {
    auto clip = RampClip("Test/Ramp", 3000);
    auto faster = clip->AtPitch(1.5f);
    ASSERT_TRUE(faster);
    EXPECT_EQ(faster->frames(), 2000u);
    EXPECT_EQ(faster->rate(), 22050);
    // Compares pointers, so a second resampling with equal contents would fail.
    EXPECT_EQ(clip->AtPitch(1.5f), faster);       // cached
    EXPECT_EQ(clip->AtPitch(1.0f), clip->pcm());  // pitch 1 is the clip itself
    auto slower = clip->AtPitch(0.7f);
    EXPECT_EQ(slower->frames(), 4286u);  // ceil(3000 / 0.7)
    // Output sample i sits at input position 1.5 i on the ramp.
    EXPECT_EQ(faster->samples()[10], 15);
    EXPECT_EQ(faster->samples()[11], 17);  // 16.5 rounds away from zero
    EXPECT_EQ(slower->samples()[10], 7);

    // Stereo keeps its channels apart.
    auto st = AudioClip::Resample({0, 100, 10, 110, 20, 120, 30, 130}, 2, 2.0f);
    // Four stereo frames at pitch 2 leave frames 0 and 2, each with its own left and right sample.
    EXPECT_EQ(st, (std::vector<std::int16_t>{0, 100, 20, 120}));
}

TEST_F(AudioSourceTest, MissingClipLogsOnceAndPlaysNothing) {
    Log::Capture cap;
    auto clip = AudioClip::Load("Sounds/NoSuchSound");
    EXPECT_EQ(clip, nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/NoSuchSound"), nullptr);  // the failure is cached
    std::size_t errors = 0;
    // Finding the text at position 0 means the line begins with it.
    for (const auto& l : cap.Lines())
        errors += l.rfind("ERROR! Sound clip 'Sounds/NoSuchSound' not found", 0) == 0;
    EXPECT_EQ(errors, 1u);

    AudioSource* src = MakeSource("Silent", clip);
    Audio::Recorder rec;
    src->Play();
    EXPECT_TRUE(rec.Plays().empty());
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, GroupGainCombinesWithTheSourceVolume) {
    AudioSource* src = MakeSource("Fx", RampClip("Test/Fx", 100));
    src->SetOutputAudioMixerGroup(&AudioMixerGroup::Sound());
    src->SetVolume(0.5f);
    // Half the amplitude is about -6.02 dB; with the source's own 0.5 that gives 0.25.
    AudioMixerGroup::Sound().SetGainDb(20.f * std::log10(0.5f));
    Audio::Recorder rec;
    src->Play();
    ASSERT_EQ(rec.Plays().size(), 1u);
    EXPECT_EQ(rec.Plays()[0].group, "sound");
    EXPECT_FLOAT_EQ(rec.Plays()[0].volume, 0.5f);
    EXPECT_NEAR(rec.Plays()[0].effectiveVolume, 0.25f, 1e-4);

    AudioMixerGroup::Sound().SetGainDb(-80);
    // -80 dB is a factor of 0.0001, halved again by the source volume to 0.00005.
    EXPECT_LT(src->EffectiveVolume(), 1e-4f);
    AudioMixerGroup::Music().SetGainDb(-std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(AudioMixerGroup::Music().GainDb(), -80.f);
    // The first gain change came before the recorder existed, so only the last two count.
    ASSERT_EQ(rec.Gains().size(), 2u);
    EXPECT_EQ(rec.Gains()[1].group, "music");
}
