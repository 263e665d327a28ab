#include "Data/SaveLoad/GameData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfBinder.h"

std::string GameData::VersionText() {
    return QUORVEX_VERSION;
}

void GameData::LoadOrCreateNewGameDataIfItWasNotLoaded() {
    if (gameDataValuesinitialized) return;
    // Joined as paths: a folder given with a trailing slash does not double it.
    pathToSave1 = (engine::Files::PersistentDataPath() / "gameSave.dat").string();
    pathToSave2 = (engine::Files::ProgramDataPath() / "gameSave2.dat").string();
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
    try {
        auto bytes = engine::Files::ReadAll(savePath, &error);
        auto loaded = std::make_shared<GameDataValues>();
        if (bytes && engine::nrbf::Load(*bytes, *loaded, &error)) {
            gameDataValues = std::move(loaded);
            gameDataValues->gameLaunches += 1;
            return true;
        }
    } catch (const std::exception& e) {  // out of memory: the game starts all the same
        error = e.what();
    }
    // No file yet is how every first start begins, not a failure.
    std::error_code ec;
    if (!std::filesystem::exists(savePath, ec) && !ec) {
        engine::Log::Write("No game data at " + savePath + " yet");
        return false;
    }
    engine::Log::Write("Load game data error: " + savePath + ", error message: " + error);
    if (engine::Files::Exists(savePath)) filesThatFailedToLoad_.insert(savePath);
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

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A volume outside 0 to 1 is clamped; one that is no number at all takes the new record's value.
void KeepVolumeInRange(float& volume, float fresh, const char* name) {
    float corrected = std::isnan(volume) ? fresh : std::clamp(volume, 0.f, 1.f);
    if (corrected == volume) return;
    engine::Log::Warning(std::string("game data ") + name + " " + Number(volume) +
                         " is out of range; set to " + Number(corrected));
    volume = corrected;
}

// The translation table's language columns are numbered 1 to 18.
constexpr int32_t kLastLanguageID = 18;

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

    // One wrong byte in a file can make any number: what indexes a table or drives a mixer is
    // brought back into its range.
    if (v.languageID < 1 || v.languageID > kLastLanguageID) {
        int32_t system = GameDataValues::LanguageIdForSystemLanguage(systemLanguage_);
        int32_t corrected = system != 0 ? system : fresh.languageID;
        engine::Log::Warning("game data languageID " + std::to_string(v.languageID) +
                             " is out of range; set to " + std::to_string(corrected));
        v.languageID = corrected;
    }
    KeepVolumeInRange(v.soundLevelFromZeroToOne, fresh.soundLevelFromZeroToOne, "soundLevelFromZeroToOne");
    KeepVolumeInRange(v.musicLevelFromZeroToOne, fresh.musicLevelFromZeroToOne, "musicLevelFromZeroToOne");
}

void GameData::UseRecordOfThisRunOnly(std::shared_ptr<GameDataValues> values) {
    if (!values) return;
    gameDataValues = std::move(values);
    gameDataValuesinitialized = true;
    recordOfThisRunOnly_ = true;
}

void GameData::SaveGameData1() {
    TryToSaveFileAtThisLocation(pathToSave1);
}
void GameData::SaveGameData2() {
    TryToSaveFileAtThisLocation(pathToSave2);
}

bool GameData::TryToSaveFileAtThisLocation(const std::string& savePath) {
    if (!gameDataValues || recordOfThisRunOnly_) return false;
    if (filesThatFailedToLoad_.erase(savePath)) {
        std::string error;
        if (auto copy = engine::Files::MoveAsideAsDamaged(savePath, numberOfDamagedCopiesKept, &error))
            engine::Log::Warning("game data file " + savePath + " did not load; kept as " + copy->string());
        else
            engine::Log::Error("game data file " + savePath +
                               " did not load and could not be kept: " + error);
    }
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
