/*
 * Feeds argument lists to ParseCommandLine and checks the options they set, the values left at
 * their defaults, and the text of each refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/CommandLine.h"

namespace {

// The battle-run options: what they set, and the combinations refused with a message.
TEST(CommandLineTest, AutoplayUntilTheEndAndItsCap) {
    engine::RunOptions o;
    std::string error;
    ASSERT_TRUE(engine::ParseCommandLine({"--headless", "--battle", "4", "--autoplay", "--until-end",
                                          "--max-minutes", "12.5", "--campaign-progress"},
                                         o, error))
        << error;
    EXPECT_TRUE(o.autoplay && o.untilEnd && o.campaignProgress);
    EXPECT_DOUBLE_EQ(o.maxMinutes, 12.5);
    // No --frames was given, so the count stays at -1.
    EXPECT_EQ(o.frames, -1);
    // A fresh object, so the 12.5 parsed above cannot hide the default of 90.
    engine::RunOptions defaults;
    ASSERT_TRUE(engine::ParseCommandLine({"--battle", "0", "--until-end"}, defaults, error));
    EXPECT_DOUBLE_EQ(defaults.maxMinutes, 90);

    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each case breaks one rule. The expected text is only a part of the message, so the wording
    // around it may change. Both 0 and a word that is no number must give the "above 0" message,
    // while a missing value has its own.
    for (const Case& c :
         {Case{{"--autoplay"}, "go with --battle N"}, Case{{"--until-end"}, "go with --battle N"},
          Case{{"--campaign-progress"}, "go with --battle N"},
          Case{{"--battle", "1", "--max-minutes", "5"}, "--max-minutes goes with --until-end"},
          Case{{"--battle", "1", "--until-end", "--max-minutes", "0"}, "above 0"},
          Case{{"--battle", "1", "--until-end", "--max-minutes", "ten"}, "above 0"},
          Case{{"--battle", "1", "--until-end", "--max-minutes"}, "wants a value"},
          Case{{"--battle", "1", "--until-end", "--frames", "60"}, "leave out --frames"}}) {
        engine::RunOptions r;
        std::string message;
        EXPECT_FALSE(engine::ParseCommandLine(c.args, r, message)) << c.args[0];
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

}  // namespace
