#pragma once
#include <array>
#include <memory>
#include <vector>

#include "Battle/AI/BugWaveGeneratorData.h"
#include "Data/Enums.h"
#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"

class Unit;

// The bug waves of the two turret-defence battle types: a countdown of 240 s of battle time, eight
// waves from the spawn points painted on the map, sent at one of the player's buildings, each sized by
// the tables and then adjusted to how quickly the player dealt with the one before. The eighth brings
// the boss. Lives on the battle managers; nothing runs until it is initiated.
class BugWaveGenerator : public SingletonMono<BugWaveGenerator> {
public:
    static constexpr int numberOfWaves = 8;

    std::shared_ptr<BugWaveGeneratorData> data;
    engine::Ref<Unit> bossUnitScript;
    bool isInitiated = false;

    // Bugs made by each wave of this run, {small, medium, large, boss}; not saved (the battle summary).
    std::vector<std::array<int, 4>> bugsCreatedInEachWave;

    void FillBugWaveGeneratorDataWhenCreatingNewLevel();
    void InitiateBugWaveGeneratorWhenDataIsFilled();
    // The other battle types: nothing runs and the top panel's wave group is hidden.
    void TurnOffWavesForThisBattle();
    void CreateNewWaveAndDoStuffAfterItIsCreated();

    void FillListOfPlacesToCreateBugs();
    void CreateSpritesToMarkBugGenerationPoints();
    void ShowCurrentWaveText();
    // The wave's name in the top panel alone (again, in the language just chosen).
    void ShowTheComingWaveInTheTopPanel();
    void UpdateWaveTextInTheTopPanel();
    void GenerateNewWaveIfTimer();
    void CalculateTimeItTiookToDestroyAllPreviousBugs();
    // A bug's age at its death raises the measured time.
    void RecordAgeOfDeadBug(float currentTimeOfExistanceInSeconds);
    engine::GameObject* GetTargetBase();
    int GetNumberOfBugsOfThisType(UnitType bugType);
    int ModifyNumberOfBugsToAdjustDifficulty(int numberOfBugs, UnitType bugType);
    // The number of bugs made.
    int CreateThisNumberOfThisBugType(int numberOfBugs, UnitType unitType, engine::GameObject* targetBase);
    void DoStuffAfterCreatingNewWave();
    int TryToIncreaseNumberOfBugsToMakeTheWaveHarder(int bugNumber);
    int TryToDecreaseNumberOfBugsToMakeTheWaveEasier(int bugNumber);
    int TryToDecreaseNumberOfBugsForBeginner(int numberOfBugs);
    int GetNumberOfSmallBugs();
    int GetNumberOfMediumBugs();
    int GetNumberOfLargeBugs();
    int GetNumberOfBossBugs();
    int GetModifiedNumberOfUnitsIfItIsFinalLevel(int numberOfUnits);
    static float GetBugFractionOnFinalLevelDependingOnDifficulty();

    // The table value of a kind for a wave (0 to 7) and difficulty; a difficulty past HARD reads HARD.
    static int TableNumberOfBugs(UnitType bugType, int wave, Difficulty difficulty);

    void Update() override;

private:
    BugWaveGeneratorData& Data();
};
