#pragma once
#include <cstdint>
#include <vector>

#include "engine/io/NrbfArray.h"

// The wave generator's saved record: the countdown, the spawn points and what the adjustment has used.
struct BugWaveGeneratorData {
    int32_t numberOfCreatedWaves = 0;                            // 0 to 8
    float waveTimer = 0;                                         // seconds since the last wave (or the start)
    std::vector<engine::Array<float>> listOfPlacesToCreateBugs;  // {x, y, z} in field-local space
    float timeToRefreshWaveTimer = 0;                            // battle clock of the next countdown text
    float timeItTookToDestroyAllPreviousBugs = 0;                // the longest bug life since the last wave
    int32_t numberOfTimesTheWavesWereMadeHarder = 0;             // 0 to 2
    int32_t numberOfTimesTheWavesWereMadeEasier = 0;             // 0 to 2
    bool bossPanelIsShown = false;

    static constexpr int _secondsBetweenWaves = 240;  // not saved

    bool operator==(const BugWaveGeneratorData&) const = default;
};

constexpr const char* NrbfName(BugWaveGeneratorData*) {
    return "BugWaveGeneratorData";
}

template <class Ar>
void Bind(Ar& ar, BugWaveGeneratorData& v) {
    ar("numberOfCreatedWaves", v.numberOfCreatedWaves);
    ar("waveTimer", v.waveTimer);
    ar("listOfPlacesToCreateBugs", v.listOfPlacesToCreateBugs);
    ar("timeToRefreshWaveTimer", v.timeToRefreshWaveTimer);
    ar("timeItTookToDestroyAllPreviousBugs", v.timeItTookToDestroyAllPreviousBugs);
    ar("numberOfTimesTheWavesWereMadeHarder", v.numberOfTimesTheWavesWereMadeHarder);
    ar("numberOfTimesTheWavesWereMadeEasier", v.numberOfTimesTheWavesWereMadeEasier);
    ar("bossPanelIsShown", v.bossPanelIsShown);
}
