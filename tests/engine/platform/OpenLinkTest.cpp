// Opening an outside link fails, with the reason in the log, where nothing could take it.
#include <cstdlib>
#include <map>
#include <string>

#include "TestSupport.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

// The tests change environment variables, which belong to the whole process, so the fixture saves
// them and puts them back for whatever runs next.
class OpenLinkTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A variable that is not set gets no entry, which lets TearDown tell "unset" from "set to
        // an empty string".
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PATH"})
            if (const char* v = std::getenv(name)) saved_[name] = v;
    }
    void TearDown() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PATH"}) {
            auto it = saved_.find(name);
            if (it == saved_.end())
                ::unsetenv(name);
            else
                ::setenv(name, it->second.c_str(), 1);
        }
        Platform::SetLinksEnabled(false);
        WorldFixture::TearDown();
    }
    std::map<std::string, std::string> saved_;
};

TEST_F(OpenLinkTest, WithoutADisplayOrAProgramToHandItToTheLinkFailsAndSaysWhy) {
    Platform::SetLinksEnabled(true);
    struct Case {
        const char* display;
        const char* path;
        const char* reason;
    } cases[] = {{"", "/usr/bin:/bin", "no display to open a browser on"},
                 {":0", "/nonexistent", "no xdg-open to hand the link to"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ::setenv("DISPLAY", c.display, 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("PATH", c.path, 1);
        // A new capture on each pass, so a message from the previous case cannot satisfy this one.
        Log::Capture log;
        EXPECT_FALSE(Platform::OpenURL("https://example.com/page"));
        EXPECT_TRUE(
            log.Contains(std::string("WARNING! could not open https://example.com/page: ") + c.reason));
    }
    // The environment still holds the last case's values, under which a link fails for want of a
    // program. The different message shows that the switch itself turned this call away.
    Platform::SetLinksEnabled(false);
    Log::Capture log;
    EXPECT_FALSE(Platform::OpenURL("https://example.com/page"));
    EXPECT_TRUE(log.Contains("links are off, not opening https://example.com/page"));
}

}  // namespace
