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

void GameData::CorrectDataIfItIsInWrongFormat() {
    auto& old = gameDataValues->generalIntArray;
    if (old.size() >= 100) return;
    engine::Array<int32_t> corrected(100, 0);
    std::copy_n(old.begin(), std::min<std::size_t>(old.size(), 10), corrected.begin());
    old = std::move(corrected);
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
