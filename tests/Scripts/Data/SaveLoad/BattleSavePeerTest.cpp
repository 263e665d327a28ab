// The battle save against the Mono peer (tests/peer/Quorvex.cs): the runtime's own formatter reads a
// real saved battle with the game's classes, and writes one back that we load and play on.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>

#include "BattleSaveSupport.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

namespace {

using namespace battlesave;

#ifdef QUORVEX_PEER_EXE
// Checks the save format against a second implementation, a Mono program run as a child process,
// whose exit code and printed text are the result. One test has it read our file and compares its
// summary with figures from our own decoding. The other has it write a changed copy, which must
// equal our graph with the same changes and then play on. Files are the only link between the two
// sides, so a battle must be saved before Peer is called. Without a configured peer the fixture
// skips the tests.
constexpr bool kHavePeer = true;
// The first part is made a std::string because two string literals cannot be joined with +.
#define PEER_COMMAND std::string(QUORVEX_MONO) + " " + QUORVEX_PEER_EXE
#else
constexpr bool kHavePeer = false;
// Lets Peer compile without a peer; SetUp skips the tests before it could be run.
#define PEER_COMMAND std::string()
#endif

class BattleSavePeer : public WorldFixture {
protected:
    void SetUp() override {
        // A skip in SetUp prevents the test body but not TearDown, so the base is set up first in
        // either case.
        WorldFixture::SetUp();
        if (!kHavePeer) GTEST_SKIP() << "mcs or mono not found at configure time";
    }
    // Appends everything the command prints, stderr included, to output and returns its exit code.
    // The result is -1 if the pipe could not be opened or the command did not exit normally. The
    // command runs through a shell, which reports a program it cannot find as 127.
    static int Peer(const std::string& arguments, std::string* output) {
        FILE* p = ::popen((PEER_COMMAND + " " + arguments + " 2>&1").c_str(), "r");
        if (!p) return -1;
        // A line longer than 511 characters arrives in pieces, which the appending joins again.
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) *output += buf;
        // Waits for the child to end. The exit code may be taken from the status only when
        // WIFEXITED holds.
        const int status = ::pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The quotes make the shell take a path with spaces as one argument; the path itself must hold
    // no single quote.
    static std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
};

TEST_F(BattleSavePeer, MonoReadsARealSavedBattleWithTheGamesClasses) {
    StartBattle(21);
    PlayFor(260);
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    const auto path = BattleLevelSaver::PathOfThisLevelSave(21);
    // The expected figures come from the same file the peer reads, not from the live battle.
    const auto saved = BattleLevelSaver::ReadSaveBytes(*engine::Files::ReadAll(path), nullptr);
    ASSERT_TRUE(saved);
    std::string out;
    ASSERT_EQ(Peer("check-battle " + Quoted(path), &out), 0) << out;
    int queued = 0, tappables = 0;
    for (const auto& b : saved->baseBuildingsDataList)
        queued += static_cast<int>(b->listOfButtonPositionsThatAreQueuedForProduction.size());
    for (const auto& list : saved->arrayOfListOfFieldResourceItemData)
        tappables += static_cast<int>(list.size());
    // The peer prints one figure for crates, so the four container lists are added up.
    const std::size_t crates =
        saved->resourceContainerItemDataList.size() + saved->unitContainerItemDataList.size() +
        saved->lightContainerItemDataList.size() + saved->speedTimeContainerItemDataList.size();
    // Floats are compared by their bits, since two runtimes may print the same value differently:
    // 1.0f gives "bits 1065353216".
    auto bits = [](float f) {
        int32_t i = 0;
        std::memcpy(&i, &f, sizeof i);
        return "bits " + std::to_string(i);
    };
    const std::string clock = bits(saved->serializedBattleData->battle.timeSinceRoundStart);
    const std::string opponent = bits(saved->enemyAIData->timer_90_seconds);
    // Wording and order must match the peer's summary line, so a change on one side needs the same
    // change on the other.
    const std::string expected =
        "OK level 21 TURRET_DEFENCE_AND_FIGHT_VS_AI clock " + std::string(clock) + " bases " +
        std::to_string(saved->baseBuildingsDataList.size()) + " queued " + std::to_string(queued) +
        " units " + std::to_string(saved->unitDataList.size()) + " crates " + std::to_string(crates) +
        " tappables " + std::to_string(tappables) + " waves " +
        std::to_string(saved->bugWaveGeneratorData->numberOfCreatedWaves) + " opponent " + opponent;
    // Searched for rather than compared whole, as the output may hold other lines too.
    EXPECT_NE(out.find(expected), std::string::npos) << out << "\nexpected: " << expected;
}

TEST_F(BattleSavePeer, ABattleMonoWroteLoadsWithEveryValueAndPlaysOn) {
    StartBattle(0);
    PlayFor(90);
    ASSERT_TRUE(BattleLevelSaver::SaveCurretnLevelProgress());
    const auto ours = BattleLevelSaver::PathOfThisLevelSave(0);
    // A second file, so that ours stays unchanged for the comparisons below.
    const auto monos = engine::Files::PersistentDataPath() / "mono-battle.dat";
    std::string out;
    ASSERT_EQ(Peer("rewrite-battle " + Quoted(ours) + " " + Quoted(monos), &out), 0) << out;
    const auto bytes = engine::Files::ReadAll(monos);
    ASSERT_TRUE(bytes.has_value());
    // Different bytes also show that the peer did not just copy our file. From here on values are
    // compared, not bytes.
    EXPECT_FALSE(*bytes == *engine::Files::ReadAll(ours)) << "the runtime lays a file out its own way";

    // Every value came through, with the peer's two changes.
    auto expected = BattleLevelSaver::ReadSaveBytes(*engine::Files::ReadAll(ours), nullptr);
    ASSERT_TRUE(expected);
    const Faction human = expected->serializedBattleData->battle.humanPlayerFaction;
    const int energy = static_cast<int>(ResourceType::ENERGY), side = static_cast<int>(human);
    // The peer's changes are repeated on our graph: 1000 more energy for the human, and button
    // position 0 queued once more in the human's first base in list order.
    expected->serializedBattleData->battle.currentResource(energy, side) += 1000;
    BaseData* first = nullptr;
    for (const auto& b : expected->baseBuildingsDataList)
        if (!first && b->faction == human) first = b.get();
    ASSERT_NE(first, nullptr);
    first->listOfButtonPositionsThatAreQueuedForProduction.push_back(0);
    std::string error;
    auto fromMono = BattleLevelSaver::ReadSaveBytes(*bytes, &error);
    ASSERT_TRUE(fromMono) << error;
    EXPECT_EQ(Describer::Of(*fromMono), Describer::Of(*expected));

    ResetProcessStateForTests();
    ResumeBattle(0, fromMono);
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ENERGY, human),
              expected->serializedBattleData->battle.currentResource(energy, side));
    // Starts after the resume, so only lines logged during the minute of play are judged.
    engine::Log::Capture log;
    // Summed over three purposes, so it does not matter which kind of unit the bases turn out
    // first.
    const int producedBefore =
        BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::ENERGY_COLLECTOR] +
        BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::SECOND_RESOURCE_COLLECTOR] +
        BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::ATTACK_AND_DEFENCE];
    PlayFor(60);
    const int producedAfter =
        BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::ENERGY_COLLECTOR] +
        BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::SECOND_RESOURCE_COLLECTOR] +
        BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::ATTACK_AND_DEFENCE];
    EXPECT_GT(producedAfter, producedBefore) << "the resumed bases produce";
    // With position 0, rfind matches only at the start of a line, so ERROR further along does not
    // count.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.rfind("ERROR", 0), std::string::npos) << line;
}

}  // namespace
