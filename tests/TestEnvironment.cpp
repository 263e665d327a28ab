// Every test in this binary keeps its files in a folder of its own, never in the player's, and starts
// from a clean process whatever ran before it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Animations/BlackObjectForTransitions.h"
#include "Battle/AI/EnemyAttackedBaseHelper.h"
#include "Battle/LandAndCloudGeneration/CloudCurveDataGenerator.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Camera/ScreenParameters.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/GlobalMap/Sandbox/SandboxBattlePanel.h"
#include "Menu/GlobalMap/Sandbox/SandboxUnitsPanel.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Singleton/SingletonMono.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "TestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace {
std::filesystem::path g_root;

void EmptyDataFolders() {
    if (g_root.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
    std::filesystem::create_directories(g_root / "persistent");
    std::filesystem::create_directories(g_root / "program");
    engine::Files::SetPersistentDataPath(g_root / "persistent");
    engine::Files::SetProgramDataPath(g_root / "program");
    engine::Files::SetAssetsPath("");
}

class TempDataFolders : public ::testing::Environment {
public:
    void SetUp() override {
        g_root = std::filesystem::temp_directory_path() / ("quorvex-tests-" + std::to_string(::getpid()));
        // A developer's own overrides would point the tests at real saves.
        ::unsetenv("QUORVEX_DATA_DIR");
        ::unsetenv("QUORVEX_PROGRAM_DATA_DIR");
        EmptyDataFolders();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(g_root, ec);
    }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new TempDataFolders);
}  // namespace

void ResetProcessStateForTests() {
    engine::Log::SetEcho(false);
    // The world first: destroying the last test's objects runs their OnDestroy, which marks their
    // services as shut down; the services are forgotten after that.
    engine::World::Clear();
    engine::World::SetRenderingEnabled(false);
    engine::Time::Reset();
    engine::Random::InitState(12345);
    SingletonResets::ResetAllForTests();

    BattleData::state = {};
    EnemyAttackedBaseHelper::lastTimeTheUnitsWereSentToHelpSomeBase = 0;
    LevelCompleted::ForgetDecision();
    LevelCompleted::whenDecided = nullptr;
    SandboxBattlePanel::sandboxBonusType = SandboxBonusType::CHANGE_SIDES;
    SandboxUnitsPanel::ResetChoiceForTests();
    CloudCurveDataGenerator::numberOfCloudColumns = CloudCurveDataGenerator::numberOfCloudRows = 28;
    CloudCurveDataGenerator::centerPoint = {13.5f, 13.5f};
    ScreenParameters::dataIsInitialized = false;
    TranslationData::ResetForTests();
    GameData::SetSystemLanguage("");

    engine::Templates::Clear();
    engine::Assets::ClearCache();
    engine::AudioMixerGroup::ResetAll();
    engine::Input::Reset();
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetSafeInsets(0, 0);
    engine::Platform::SetTargetFrameRate(60);
    engine::Platform::ClearQuitRequest();
    engine::Platform::SetLinksEnabled(false);
    engine::Platform::RequestOrientation(engine::Platform::Orientation::Portrait);
    EmptyDataFolders();
}
