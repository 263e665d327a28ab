// Both directions against the Mono peer (tests/peer/Quorvex.cs): it checks the files we write
// against values it builds itself, and writes files for us to check the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "NrbfDescribe.h"
#include "NrbfSample.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

namespace {

#ifdef QUORVEX_PEER_EXE
// Set by the build when it found the Mono tools. The empty command in the other case lets the code
// below compile, though SetUp skips the tests before it could run.
constexpr bool kHavePeer = true;
#define PEER_COMMAND std::string(QUORVEX_MONO) + " " + QUORVEX_PEER_EXE
#else
constexpr bool kHavePeer = false;
#define PEER_COMMAND std::string()
#endif

// Gives a test its own directory and the two ways to use the peer: MonoReadsOurs writes a file and
// has the peer check it, WeReadMonos has the peer write one and loads it. Values are compared on
// the side that reads.
class NrbfMonoPeer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kHavePeer) GTEST_SKIP() << "mcs or mono not found at configure time";
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("quorvex-peer-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // After a skip TearDown still runs, with dir_ never set, so the empty path has to be
        // caught here.
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    // Runs the peer; returns its exit code and leaves its output in *output.
    int Peer(const std::string& command, const std::filesystem::path& file, std::string* output) {
        // Error output is merged into the normal output, so what the peer complains about ends up
        // in the test's failure message.
        std::string line = PEER_COMMAND + " " + command + " '" + file.string() + "' 2>&1";
        FILE* p = ::popen(line.c_str(), "r");
        if (!p) return -1;
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) *output += buf;
        // pclose gives a wait status, not an exit code. A peer ended by a signal yields -1, which
        // matches neither the 0 nor the 1 the tests expect.
        int status = ::pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    template <class T>
    void MonoReadsOurs(const T& graph, const char* check) {
        auto file = dir_ / "ours.dat";
        ASSERT_TRUE(engine::Files::WriteAtomic(file, engine::nrbf::Save(graph)));
        std::string out;
        EXPECT_EQ(Peer(check, file, &out), 0) << out;
        // An exit code of 0 is not enough: the peer must also say that it made its check.
        EXPECT_NE(out.find("OK "), std::string::npos) << out;
    }
    template <class T>
    T WeReadMonos(const char* write) {
        auto file = dir_ / "mono.dat";
        std::string out;
        EXPECT_EQ(Peer(write, file, &out), 0) << out;
        auto bytes = engine::Files::ReadAll(file);
        EXPECT_TRUE(bytes.has_value());
        T back{};
        std::string error;
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // T. The test for bytes comes first so that a missing file is never dereferenced.
        EXPECT_TRUE(bytes && engine::nrbf::Load(*bytes, back, &error)) << error;
        return back;
    }
    std::filesystem::path dir_;
};

TEST_F(NrbfMonoPeer, MonoReadsEveryValueOfOurProgressRecord) {
    MonoReadsOurs(MakePeerGameData(), "check-gamedata");
}

TEST_F(NrbfMonoPeer, MonoReadsEveryValueAndReferenceOfOurSampleGraph) {
    MonoReadsOurs(MakeSample(), "check-sample");
}

TEST_F(NrbfMonoPeer, WeReadEveryValueOfMonosProgressRecord) {
    GameDataValues expected = MakePeerGameData();
    GameDataValues back = WeReadMonos<GameDataValues>("write-gamedata");
    // The dump comes first because it shows which field differs; operator== then compares the
    // records directly.
    EXPECT_EQ(Describer::Of(back), Describer::Of(expected));
    EXPECT_TRUE(back == expected);
}

TEST_F(NrbfMonoPeer, WeReadEveryValueAndReferenceOfMonosSampleGraph) {
    SampleLevelData expected = MakeSample();
    SampleLevelData back = WeReadMonos<SampleLevelData>("write-sample");
    EXPECT_EQ(Describer::Of(back), Describer::Of(expected));
    ASSERT_EQ(back.baseBuildingsDataList.size(), 3u);
    // The dump prints shared objects twice, so the shared base is checked by address.
    EXPECT_EQ(back.selectedBase.get(), back.baseBuildingsDataList[1].get());
    EXPECT_EQ(back.bugWaveGeneratorData, nullptr);
}

TEST_F(NrbfMonoPeer, MonoNoticesAValueWeChanged) {
    // The peer's check is not a rubber stamp: one changed cell fails it.
    SampleLevelData s = MakeSample();
    s.fieldResourcesData->resourceValue(4, 2) += 1;
    auto file = dir_ / "changed.dat";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, engine::nrbf::Save(s)));
    std::string out;
    // Exactly 1 means the peer ran and found a difference; -1 would mean it did not finish. Its
    // report names the changed cell (4, 2) by a flat index, 14.
    EXPECT_EQ(Peer("check-sample", file, &out), 1) << out;
    EXPECT_NE(out.find("resourceValue[14]"), std::string::npos) << out;
}

}  // namespace
