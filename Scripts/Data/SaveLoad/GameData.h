#pragma once
#include <memory>
#include <set>
#include <string>

#include "Data/SaveLoad/GameDataValues.h"
#include "Singleton/SingletonMono.h"

// The one holder of the progress record for the whole run. Other code reads and changes
// gameDataValues in place and asks for a save.
class GameData : public SingletonMono<GameData> {
public:
    std::shared_ptr<GameDataValues> gameDataValues;
    bool gameDataValuesinitialized = false;
    std::string pathToSave1;
    std::string pathToSave2;
    int numberOfRobotsProducedWhenClickOnRobot = 1;
    int numberOfUnitsToAddToQueueOnClick = 1;

    // The device's language as the platform reports it (a name or a locale), read at start-up.
    static void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }
    static const std::string& SystemLanguage() { return systemLanguage_; }
    // The program's version text written into every save.
    static std::string VersionText();

    void LoadOrCreateNewGameDataIfItWasNotLoaded();
    // The progress record, loaded on first use; none while the service is gone (at quit).
    static GameDataValues* LoadedValues();
    void TryToLoadData();
    bool TryToLoadDataAndReturnTrueIfSuccess(const std::string& savePath);
    void CorrectDataIfItIsInWrongFormat();
    void ChangeGameDataValiesForABTests();
    // A record of this run's own (a command-line battle with a made-up progress): the files are
    // neither read nor written while it is in use.
    void UseRecordOfThisRunOnly(std::shared_ptr<GameDataValues> values);
    void SaveGameData1();
    void SaveGameData2();
    bool TryToSaveFileAtThisLocation(const std::string& savePath);

    // Copies of progress files that failed to load, kept beside them; the oldest beyond this go.
    static constexpr int numberOfDamagedCopiesKept = 3;

protected:
    void Awake() override { LoadOrCreateNewGameDataIfItWasNotLoaded(); }
    void OnEnable() override { LoadOrCreateNewGameDataIfItWasNotLoaded(); }

private:
    // Files that exist but did not load: each is moved aside before the first save replaces it,
    // so one wrong byte does not cost the player's progress.
    std::set<std::string> filesThatFailedToLoad_;
    bool recordOfThisRunOnly_ = false;
    static inline std::string systemLanguage_;
};
