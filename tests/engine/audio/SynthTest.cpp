#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

// The build-time synthesiser, run on a tiny recipe; its WAV must load through the game's own loader.
TEST(SynthTest, RendersATinyRecipeToAValidWavOfTheExpectedLength) {
    engine::Log::SetEcho(false);
    fs::path tool = fs::path(QUORVEX_DEFAULT_ASSET_DIR).parent_path() / "tools" / "synth" / "quorvex_synth";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    fs::path dir = fs::temp_directory_path() / ("quorvex_synth_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Sounds");
    {
        std::ofstream r(dir / "beep.synth");
        r << "# a beep and a rest\nrate 11025\ntempo 120\nlength 1.0 beats\n"
             "instrument b wave=square duty=0.25 vol=0.5 # sharps such as C#5 are notes, not comments\n"
             "notes b step=0.25 : C#5 - E5\n";
    }
    std::string cmd =
        tool.string() + " " + (dir / "beep.synth").string() + " " + (dir / "Sounds" / "Beep.wav").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    auto old = engine::Files::AssetsPath();
    engine::Files::SetAssetsPath(dir);
    engine::AudioClip::ClearCache();
    auto clip = engine::AudioClip::Load("Sounds/Beep");
    engine::Files::SetAssetsPath(old);
    engine::AudioClip::ClearCache();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->pcm()->rate(), 11025);
    EXPECT_EQ(clip->pcm()->channels(), 1);
    EXPECT_EQ(clip->pcm()->frames(), 5513u);  // one beat at 120 a minute: 0.5 s
    int peak = 0;
    for (auto s : clip->pcm()->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_NEAR(peak, 0.9 * 32767, 2);  // normalised to the default peak

    // A broken recipe fails the build with the line at fault, instead of writing a file.
    {
        std::ofstream r(dir / "bad.synth");
        r << "tone wave=sine\ntone wave=kazoo\n";
    }
    std::string bad = tool.string() + " " + (dir / "bad.synth").string() + " " + (dir / "bad.wav").string() +
                      " 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
    EXPECT_FALSE(fs::exists(dir / "bad.wav"));
    fs::remove_all(dir);
}
