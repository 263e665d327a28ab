#include "Data/SaveLoad/GameData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

std::string GameData::VersionText() { return QUORVEX_VERSION; }

void GameData::LoadOrCreateNewGameDataIfItWasNotLoaded() {
    if (gameDataValuesinitialized) return;
    pathToSave1 = engine::Files::PersistentDataPath().string() + "/gameSave.dat";
    pathToSave2 = engine::Files::ProgramDataPath().string() + "/gameSave2.dat";
    gameDataValues = std::make_shared<GameDataValues>();
    ChangeGameDataValiesForABTests();
    gameDataValues->SetLanguageToSystem(systemLanguage_);
    TryToLoadData();
    CorrectDataIfItIsInWrongFormat();
    gameDataValuesinitialized = true;
}

void GameData::ChangeGameDataValiesForABTests() {
    auto& a = gameDataValues->generalIntArray;
    if (a.size() < 3) a.resize(3, 0);
    a[2] = engine::Random::value() < 0.5f ? 1 : 2;
}

void GameData::TryToLoadData() {
    if (!TryToLoadDataAndReturnTrueIfSuccess(pathToSave1)) TryToLoadDataAndReturnTrueIfSuccess(pathToSave2);
}

bool GameData::TryToLoadDataAndReturnTrueIfSuccess(const std::string& savePath) {
    std::string error;
    auto bytes = engine::Files::ReadAll(savePath, &error);
    auto loaded = std::make_shared<GameDataValues>();
    if (bytes && engine::nrbf::Load(*bytes, *loaded, &error)) {
        gameDataValues = std::move(loaded);
        gameDataValues->gameLaunches += 1;
        return true;
    }
    engine::Log::Write("Load game data error: " + savePath + ", error message: " + error);
    return false;
}

namespace {

// Arrays read from a file may be shorter than the game indexes them (old or damaged files):
// widen them with new-record values so no lookup by level number runs off the end.
template <class T>
void Widen(engine::Array<T>& a, std::size_t size, T fill) {
    if (a.size() < size) a.resize(size, fill);
}

template <class E>
void KeepInRange(E& e, int count, E fallback) {
    if (static_cast<int>(e) < 0 || static_cast<int>(e) >= count) e = fallback;
}

}  // namespace

void GameData::CorrectDataIfItIsInWrongFormat() {
    GameDataValues& v = *gameDataValues;
    auto& old = v.generalIntArray;
    if (old.size() < 100) {
        engine::Array<int32_t> corrected(100, 0);
        std::copy_n(old.begin(), std::min<std::size_t>(old.size(), 10), corrected.begin());
        old = std::move(corrected);
    }

    const GameDataValues fresh;
    Widen(v.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel, 100, false);
    Widen(v.thisLevelIsCompleted, 100, false);
    Widen(v.achievementUnlocked, 20, false);
    Widen(v.achievementProgress, 20, 0);
    Widen(v.achievementsIntArray1, 20, 0);
    Widen(v.achievementsIntArray2, 20, 0);
    Widen(v.achievementsBoolArray1, 20, false);
    Widen(v.generalBoolArray, 100, false);
    Widen(v.generalFloatArray, 10, 0.f);
    // Left empty when absent: the campaign map builds it anew then.
    if (!v.ifPlayerCompletedLevelThisWasTheDifficulty.empty())
        Widen(v.ifPlayerCompletedLevelThisWasTheDifficulty, 100, Difficulty::EASY);
    for (auto& d : v.ifPlayerCompletedLevelThisWasTheDifficulty) KeepInRange(d, 4, Difficulty::EASY);
    KeepInRange(v.screenOrientation, 4, fresh.screenOrientation);
    KeepInRange(v.lastDifficultyThatPlayerSelectedHimself, 4, fresh.lastDifficultyThatPlayerSelectedHimself);
    KeepInRange(v.lastFactionThatPlayerSelectedHimself, 3, fresh.lastFactionThatPlayerSelectedHimself);
    auto& lost = v.numberOfTimesHumanPlayerLostAtThisDifficulty;
    if (lost.Columns() < 4 || lost.Rows() < 100) {
        engine::Grid2D<int32_t> wide(std::max(lost.Columns(), 4), std::max(lost.Rows(), 100), 0);
        for (int c = 0; c < lost.Columns(); ++c)
            for (int r = 0; r < lost.Rows(); ++r) wide(c, r) = lost(c, r);
        lost = std::move(wide);
    }
}

void GameData::SaveGameData1() { TryToSaveFileAtThisLocation(pathToSave1); }
void GameData::SaveGameData2() { TryToSaveFileAtThisLocation(pathToSave2); }

bool GameData::TryToSaveFileAtThisLocation(const std::string& savePath) {
    if (!gameDataValues) return false;
    gameDataValues->gameVersionAtAMomentOfSaving = VersionText();
    std::string error;
    bool ok = false;
    try {
        auto bytes = engine::nrbf::Save(*gameDataValues);
        // Written beside and renamed over the old file, so a crash mid-save keeps the last good one.
        ok = engine::Files::WriteAtomic(savePath, bytes, &error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!ok) engine::Log::Write("Save game data fail: " + savePath + ", error message: " + error);
    return ok;
}

GameDataValues* GameData::LoadedValues() {
    GameData* gd = Instance();
    if (!gd) return nullptr;
    gd->LoadOrCreateNewGameDataIfItWasNotLoaded();
    return gd->gameDataValues.get();
}
