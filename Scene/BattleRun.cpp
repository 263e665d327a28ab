/*
 * Starts or resumes one battle and turns its course into a text summary. BuildBattleAndCreateLevel
 * resets the static tallies, hooks the decision, creates or loads the level, counts what stands on
 * the field and only then adds the per-frame components. BattleSummary gathers item numbers as the
 * battle runs, and BattleSummaryText subtracts the starting counts and the living units from them
 * to get the units made and lost. The text is kept at the decision or worked out at quit, then
 * printed. SaveAtBattleClock ends a run with a save and leaves its outcome in saveAtFailed for
 * SaveAtSucceeded.
 */
#include "BattleRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "Battle/AI/AutoPlayer.h"
#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/BattleLevelLoader.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "NamesHolder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace scene {
namespace {

// Every unit and base seen, by faction, so the summary can tell what was made, lost and taken; and,
// for --until-end, the end of the run at the decision or at the cap of battle clock.
class BattleSummary : public engine::Behaviour {
public:
    // Unique item numbers, not pointers, and nothing is erased during a run, so a set's size
    // counts the dead as well as the living. The tallies are static so that BattleSummaryText and
    // the decision hook can reach them without the component.
    static inline std::map<Faction, std::set<std::int64_t>> seen;
    static inline std::map<Faction, int> atStart;
    static inline std::map<Faction, std::set<std::int64_t>> basesSeen;
    static inline std::map<Faction, int> basesAtStart;
    static inline std::chrono::steady_clock::time_point wallStart;
    static inline bool untilEnd = false;
    static inline float capSeconds = 0;
    static inline bool capReached = false;
    // The summary of a decided battle, taken at the decision: right after it the field's items stop.
    static inline std::string textAtDecision;

    // Statics outlive a battle, so a second one in the same process would start with the first
    // one's numbers without this. untilEnd and capSeconds are left alone;
    // BuildBattleAndCreateLevel assigns them right after. The wall clock starts here too, so level
    // creation counts in the speed line.
    static void Reset() {
        seen.clear();
        atStart.clear();
        basesSeen.clear();
        basesAtStart.clear();
        capReached = false;
        textAtDecision.clear();
        wallStart = std::chrono::steady_clock::now();
    }
    // What level creation placed: the starting units and bases are neither made nor taken.
    static void CountTheStart() {
        // Must run after the level is created or loaded and before the battle makes anything new.
        // With 3 ants placed and 10 seen by the end, the summary reports 10 - 3 = 7 made.
        Look();
        for (const auto& [f, s] : seen) atStart[f] = static_cast<int>(s.size());
        for (const auto& [f, s] : basesSeen) basesAtStart[f] = static_cast<int>(s.size());
    }
    static void Look() {
        // Inserting into a set makes repeated looks harmless: a unit standing for a thousand
        // frames still counts once. Empty references and items without data yet are skipped and
        // picked up by a later look.
        for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
            for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f))
                if (engine::GameObject* g = u.get())
                    if (Unit* unit = g->GetComponent<Unit>(); unit && unit->unitData)
                        seen[f].insert(unit->unitData->uniqueItemNumber);
        // A number is filed under the faction the building has at this look, so a growing set for
        // a faction shows what it gained since the start.
        for (const auto& b : BattleData::GetBuildingList())
            if (engine::GameObject* g = b.get())
                if (Building* building = g->GetComponent<Building>(); building && building->buildingData)
                    basesSeen[building->buildingData->faction].insert(
                        building->buildingData->uniqueItemNumber);
    }
    // The look comes before the early return because the summary needs the tallies in runs without
    // untilEnd as well. Once a quit is requested, the end conditions are not tested again.
    void Update() override {
        Look();
        if (!untilEnd || engine::Platform::QuitRequested()) return;
        if (LevelCompleted::Decision()) engine::Platform::Quit();
        // If the decision and the cap fall in the same frame both branches run, and the summary
        // still prints the decision because it tests that first.
        if (BattleData::timeSinceRoundStart >= capSeconds) {
            capReached = true;
            engine::Platform::Quit();
        }
    }
    // Prefers the text stored at the decision, since the field may have changed by now; an
    // undecided run gets its summary worked out here. The text ends with its own newline, which
    // fputs would not add.
    void OnApplicationQuit() override {
        std::fputs((textAtDecision.empty() ? BattleSummaryText() : textAtDecision).c_str(), stdout);
    }
};

// Starts false, so a run that never asked for a save reports success through SaveAtSucceeded.
bool saveAtFailed = false;

// --save-at: at the time, what the pause button does (the game stopped, the battle saved, both
// progress files saved), then the run ends.
class SaveAtBattleClock : public engine::Behaviour {
public:
    double seconds = 0;
    // The check for an ended battle comes before the time check, so a battle that ends in the very
    // frame the time is reached is reported as a failure and not saved.
    void Update() override {
        if (done_) return;
        if (!BattleData::battleIsActive) {
            std::fprintf(stderr, "--save-at: the battle ended at %.1f s of battle clock; nothing saved\n",
                         BattleData::timeSinceRoundStart);
            Finish(false);
            return;
        }
        if (BattleData::timeSinceRoundStart < seconds) return;
        engine::Time::SetTimeScale(0);
        const bool saved = BattleLevelSaver::SaveCurretnLevelProgress();
        // The progress files are written even when the battle save failed; the outcome passed to
        // Finish depends on the battle save alone.
        if (GameData* gameData = GameData::Instance()) {
            gameData->SaveGameData1();
            gameData->SaveGameData2();
        }
        if (saved)
            std::printf("saved level %d at %.1f s of battle clock to %s\n", BattleData::currentLevelID,
                        BattleData::timeSinceRoundStart,
                        BattleLevelSaver::PathOfThisLevelSave(BattleData::currentLevelID).string().c_str());
        else
            std::fprintf(stderr, "--save-at: the battle could not be saved (see the log)\n");
        Finish(saved);
    }

private:
    // done_ is set because Update may still be called after the quit request, and a second pass
    // would save and print again.
    void Finish(bool saved) {
        done_ = true;
        saveAtFailed = !saved;
        engine::Platform::Quit();
    }
    bool done_ = false;
};

}  // namespace

std::shared_ptr<SerializedLevelData> ReadBattleSaveToContinue(int levelID, std::string& error) {
    // The game data is loaded first if it was not yet, so it is in place when the level's save is
    // read. The reader writes the reason for a failure into error.
    GameData* gameData = GameData::Instance();
    if (gameData) gameData->LoadOrCreateNewGameDataIfItWasNotLoaded();
    return BattleLevelSaver::GetThisLevelSerializedSaveData(levelID, &error);
}

bool SaveAtSucceeded() {
    return !saveAtFailed;
}

// An empty name means ant, matching the default of BattleRunRequest. The comparison is exact, so
// "Ant" is refused, and so is "bug". On failure out keeps its old value.
bool ParseFactionName(const std::string& name, Faction& out, std::string& error) {
    if (name.empty() || name == "ant") {
        out = Faction::ANT;
        return true;
    }
    if (name == "robot") {
        out = Faction::ROBOT;
        return true;
    }
    error = "--faction wants ant or robot, got " + name;
    return false;
}

bool ParseDifficultyName(const std::string& name, Difficulty& out, std::string& error) {
    static const std::pair<const char*, Difficulty> names[] = {{"easy", Difficulty::EASY},
                                                               {"medium", Difficulty::MEDIUM},
                                                               {"hard", Difficulty::HARD},
                                                               {"very_hard", Difficulty::VERY_HARD}};
    // No name given means medium, the same default as in BattleRunRequest; keep the two in step.
    if (name.empty()) {
        out = Difficulty::MEDIUM;
        return true;
    }
    for (const auto& [n, d] : names)
        if (name == n) {
            out = d;
            return true;
        }
    error = "--difficulty wants easy, medium, hard or very_hard, got " + name;
    return false;
}

bool BattleLevelExists(int levelID) {
    // Valid numbers run from 0 to numberOfLevels - 1; the sandbox has its own number and is
    // accepted separately.
    return (levelID >= 0 && levelID < LevelStaticData::numberOfLevels) ||
           levelID == MapDataArraysLoaderFromMapTexture::sandboxLevelID;
}

// Walks up the parents with a stack. If level 5 has parents 3 and 4, and both have parent 1, then
// 1 is pushed twice, the second insert fails and it is skipped, giving 1, 3, 4. The same test ends
// the walk if parents ever form a loop. The set returns the levels in ascending order.
std::vector<int> LevelsLeadingTo(int levelID) {
    std::set<int> found;
    std::vector<int> toVisit = LevelStaticData::listOfParentLevelsForThisLevelID(levelID);
    while (!toVisit.empty()) {
        const int level = toVisit.back();
        toVisit.pop_back();
        if (!found.insert(level).second) continue;
        for (int parent : LevelStaticData::listOfParentLevelsForThisLevelID(level)) toVisit.push_back(parent);
    }
    return {found.begin(), found.end()};
}

namespace {
// Fills a fresh record instead of editing the loaded one. The completed string is both the log
// text and the test for any earlier level: for a level without parents it stays empty, and the
// tutorial flags keep their initial values.
void UseProgressOfAPlayerWhoReached(int levelID, Difficulty difficulty) {
    GameData* data = GameData::Instance();
    if (!data) return;
    auto values = std::make_shared<GameDataValues>();
    values->SetLanguageToSystem(GameData::SystemLanguage());
    std::string completed;
    for (int level : LevelsLeadingTo(levelID)) {
        values->thisLevelIsCompleted[static_cast<std::size_t>(level)] = true;
        values->ifPlayerCompletedLevelThisWasTheDifficulty[static_cast<std::size_t>(level)] = difficulty;
        completed += (completed.empty() ? "" : " ") + std::to_string(level);
    }
    // A player who has been through earlier levels has had the tutorial and its hints.
    if (!completed.empty()) {
        values->tutorialWasNotShownBefore = false;
        values->shouldTeachPlayerThatHeCanControlUnitsManually = false;
        values->shouldTeachPlayerThatHeCanTapBaseToSendUnits = false;
        values->playerHasTappedBaseToSendUnitsAtLeasOneTime = true;
    }
    data->UseRecordOfThisRunOnly(std::move(values));
    engine::Log::Write("campaign progress of this run only: levels completed: " +
                       (completed.empty() ? std::string("none") : completed));
}
}  // namespace

void BuildBattleAndCreateLevel(const BattleRunRequest& request) {
    BuildBattleScene();
    // Goes before the settings below and before CountTheStart, whose counts it would otherwise
    // wipe.
    BattleSummary::Reset();
    BattleSummary::untilEnd = request.untilEnd;
    // The cap is given in minutes but compared with the battle clock in seconds: the default 90
    // becomes 5400.
    BattleSummary::capSeconds = static_cast<float>(request.maxMinutes * 60.0);
    // The progress is replaced before the level is created or loaded, so that step already runs
    // with it.
    if (request.campaignProgress) UseProgressOfAPlayerWhoReached(request.levelID, request.difficulty);
    LevelCompleted::whenDecided = [](const BattleDecision&) {
        BattleSummary::textAtDecision = BattleSummaryText();
    };
    engine::GameObject* run = engine::GameObject::Create("BattleRun");
    if (request.save) {
        if (!BattleLevelLoader::LoadLevel(request.save)) {
            engine::Log::Error("the battle save of level " + std::to_string(request.levelID) +
                               " did not load");
            // A run that was also meant to save has failed at that too; without --save-at the flag
            // stays false.
            saveAtFailed = request.saveAtSeconds >= 0;
            engine::Platform::Quit();
        }
    } else if (BattleLevelCreator* creator = BattleLevelCreator::Instance()) {
        creator->CreateLevel(request.levelID, request.faction, request.difficulty);
    }
    BattleSummary::CountTheStart();
    if (request.autoplay) run->AddComponent<AutoPlayer>();
    run->AddComponent<BattleSummary>();
    // Zero is a valid time and saves at the first update that finds the battle active; a negative
    // value adds no component.
    if (request.saveAtSeconds >= 0) run->AddComponent<SaveAtBattleClock>()->seconds = request.saveAtSeconds;
}

std::string BattleSummaryText() {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    const float clock = BattleData::timeSinceRoundStart;
    if (const auto& decision = LevelCompleted::Decision())
        out << "result: " << ToString(decision->winner) << " wins at " << decision->battleClock << " s ("
            << decision->reason << ")\n";
    else
        out << "result: no decision at " << clock << " s"
            << (BattleSummary::capReached ? " (the cap of battle clock)" : "") << "\n";
    for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG}) {
        std::map<UnitPurpose, int> byPurpose;
        int alive = 0;
        for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f))
            if (engine::GameObject* g = u.get())
                if (Unit* unit = g->GetComponent<Unit>(); unit && unit->unitData) {
                    byPurpose[unit->unitData->unitPurpose] += 1;
                    ++alive;
                }
        // Lost is seen minus alive, so fallen starting units count: 10 seen with 4 alive gives 6
        // lost. A unit created since the last look is alive but not yet seen, and max keeps the
        // result from going below zero. Indexing the maps yields 0 for a faction that had nothing.
        const int seen = static_cast<int>(BattleSummary::seen[f].size());
        const int made = std::max(0, seen - BattleSummary::atStart[f]);
        int taken = std::max(
            0, static_cast<int>(BattleSummary::basesSeen[f].size()) - BattleSummary::basesAtStart[f]);
        auto bases = BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, f).size();
        // At a capture that decides the battle the winner's new base is not built yet.
        if (const auto& d = LevelCompleted::Decision();
            d && d->aBaseChangesHands && d->winner == f && BattleSummary::textAtDecision.empty())
            ++taken, ++bases;
        out << "summary " << ToString(f) << ": units " << alive << " (collectors "
            << byPurpose[UnitPurpose::ENERGY_COLLECTOR] << ", second "
            << byPurpose[UnitPurpose::SECOND_RESOURCE_COLLECTOR] << ", fighters "
            << byPurpose[UnitPurpose::ATTACK_AND_DEFENCE] << ", made " << made << ", lost "
            << std::max(0, seen - alive) << ")"
            << ", bases " << bases << " (taken " << taken << ")";
        if (f != Faction::BUG)
            for (ResourceType r :
                 {ResourceType::ENERGY, ResourceType::ORE, ResourceType::WATER, ResourceType::GEM})
                out << ", " << ToString(r) << " " << BattleData::GetResourceValue(r, f) << " (gathered "
                    << BattleData::GetSumOfResourceSinceBattleStart(r, f) << ")";
        out << ", clock " << clock << " s\n";
    }
    // Measured from Reset, so it covers creating or loading the level but not building the scene.
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - BattleSummary::wallStart).count();
    out.precision(2);
    out << "speed: " << clock << " s of battle clock in " << wall << " s of wall time, ";
    out.precision(0);
    // 600 s of battle clock in 12.5 s of wall time prints 48; the test avoids dividing by zero.
    out << (wall > 0 ? clock / wall : 0.0) << " times real time\n";
    return out.str();
}

}  // namespace scene
