#pragma once
#include <string>
#include <vector>

namespace engine {

// What the command line asks of a run. Shared by the window and the headless backends.
struct RunOptions {
    bool headless = false;
    long frames = -1;  // -1: until quit (window) or 600 (headless)
    int width = 540, height = 960;
    bool sizeGiven = false;
    float safeInsetTop = 0, safeInsetBottom = 0;  // pixels
    std::string screenshot;                       // PNG written from the last frame
    std::string inputScript;                      // scripted input file
    std::string scene;                            // which first screen to build
    int level = -1;                               // a map picture of this level instead of a scene
    bool frameStats = false;                      // print median and worst frame times at the end
    bool fullscreen = false;
    // A battle opened directly: the level, the human's side and difficulty as typed (the game checks
    // the names), and a seed for the shared generator.
    int battle = -1;
    std::string faction;
    std::string difficulty;
    unsigned long seed = 0;
    bool seedGiven = false;
    // With --battle: the computer plays the human's side; the run ends at the battle's decision or
    // when the battle clock reaches the cap (minutes); the progress of a player who reached the level.
    bool autoplay = false;
    bool untilEnd = false;
    bool campaignProgress = false;
    double maxMinutes = 90;
    // With --battle: resume the level from its save, and save the running battle at this many
    // minutes of battle clock and stop (negative: never).
    bool continueBattle = false;
    double saveAtMinutes = -1;
};

// Parses argv; on a bad option returns false with a message for the user in error.
bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& out, std::string& error);
const char* CommandLineHelp();

}  // namespace engine
