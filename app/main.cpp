// Command line and the choice of backend. Thin: everything else lives in the engine and the scene.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "BattleRun.h"
#include "Data/SaveLoad/GameData.h"
#include "LevelViewer.h"
#include "MenuLayout.h"
#include "SceneLayout.h"
#include "TestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/platform/Backend.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"

// Exit codes: 0 after help, 2 for refused arguments; other runs return the viewer's or the
// backend's code, with 1 in place of the backend's 0 when SaveAtSucceeded is false.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Checked before parsing, so help is printed even beside an invalid option.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            std::fputs(engine::CommandLineHelp(), stdout);
            return 0;
        }
    engine::RunOptions opt;
    std::string error;
    if (!engine::ParseCommandLine(args, opt, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), engine::CommandLineHelp());
        return 2;
    }
    // The level viewer wins over battle and scene options and returns before the data folders and
    // log are set up.
    if (opt.level >= 0) return scene::RunLevelViewer(opt.level, opt.screenshot);
    scene::BattleRunRequest battle;
    if (opt.battle >= 0) {
        battle.levelID = opt.battle;
        if (!scene::BattleLevelExists(opt.battle)) {
            std::fprintf(stderr, "--battle: no level %d (campaign 0-21, sandbox 99)\n", opt.battle);
            return 2;
        }
        battle.autoplay = opt.autoplay;
        battle.untilEnd = opt.untilEnd;
        battle.maxMinutes = opt.maxMinutes;
        battle.campaignProgress = opt.campaignProgress;
        // The || stops at the first bad name, so error describes that one.
        if (!scene::ParseFactionName(opt.faction, battle.faction, error) ||
            !scene::ParseDifficultyName(opt.difficulty, battle.difficulty, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    // Validated even when a battle was asked for, although build then ignores the scene.
    if (opt.scene.empty()) opt.scene = "menu";
    if (opt.scene != "menu" && opt.scene != "test") {
        std::fprintf(stderr, "unknown scene: %s (known: menu, test)\n", opt.scene.c_str());
        return 2;
    }

    engine::Backend::UsePlatformDataFolders();
    engine::Log::SetFile(engine::Files::PersistentDataPath() / "quorvex.log");
    // A new progress record starts in the device's language.
    GameData::SetSystemLanguage(engine::Platform::SystemLocale());

    // Read after the data folders are chosen; a missing save ends the run before the backend
    // starts.
    if (opt.battle >= 0 && opt.continueBattle) {
        battle.save = scene::ReadBattleSaveToContinue(opt.battle, error);
        if (!battle.save) {
            std::fprintf(stderr, "--continue: no battle to resume on level %d: %s\n", opt.battle,
                         error.c_str());
            engine::World::Clear();  // the progress store read for the flag
            return 2;
        }
    }
    // 2.5 minutes become 150 seconds; an explicit frame limit is kept.
    if (opt.saveAtMinutes >= 0) {
        battle.saveAtSeconds = opt.saveAtMinutes * 60;
        // The run lasts until the save, however many frames that takes.
        if (opt.frames < 0) opt.frames = std::numeric_limits<long>::max();
    }

    const bool menu = opt.scene == "menu";
    // Seeded before build runs, so the random draws of scene creation start from the given seed.
    if (opt.seedGiven) engine::Random::InitState(static_cast<std::int32_t>(opt.seed));
    // battle is copied here, so its fields must be final by now; opt is held by reference and
    // outlives the run.
    auto build = [menu, &opt, battle] {
        scene::RegisterTemplates();
        if (opt.battle >= 0)
            scene::BuildBattleAndCreateLevel(battle);
        else if (menu)
            scene::BuildMenuScene();
        else
            scene::BuildTestScene();
    };
    const int rc =
        opt.headless ? engine::Backend::RunHeadless(opt, build) : engine::Backend::RunWindow(opt, build);
    return rc == 0 && !scene::SaveAtSucceeded() ? 1 : rc;
}
