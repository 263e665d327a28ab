/*
 * Holds the player's progress and settings as one plain record whose member initialisers are the
 * values of a new game. Bind pairs the members with their names in the file, and the same list
 * serves writing and reading. GameData fills a fresh record from a file, then widens short arrays
 * and brings out-of-range values back, so several defaults here also replace bad values after a
 * load.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "Data/Enums.h"
#include "Data/ScreenOrient.h"
#include "engine/core/Grid2D.h"
#include "engine/io/NrbfArray.h"

// Everything the game remembers between runs; written whole to the two progress files.
struct GameDataValues {
    // Level numbers index these arrays directly, so the valid range is 0 to 99. GameData widens
    // loaded arrays to a literal 100, so a change here must be made there too.
    static constexpr int kNumberOfLevelSlots = 100;

    std::string gameVersionAtAMomentOfSaving = "";
    engine::Array<bool> hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel =
        engine::Array<bool>(kNumberOfLevelSlots, false);
    bool firstLaunch = true;
    // Volumes run from 0 to 1. After a load a value outside is clamped, say 1.7 to 1, and NaN
    // becomes this default.
    float soundLevelFromZeroToOne = 1.f;
    float musicLevelFromZeroToOne = 0.5f;
    // The value 1 stands when the device's language is not recognised, since no entry in the
    // lookup returns 1. Loaded values outside 1 to 18 are replaced.
    int32_t languageID = 1;
    bool languageWasChangedInMenuBefore = false;
    ScreenOrient screenOrientation = ScreenOrient::PORTRAIT;
    int32_t quality = 1;
    Difficulty lastDifficultyThatPlayerSelectedHimself = Difficulty::MEDIUM;
    Faction lastFactionThatPlayerSelectedHimself = Faction::ANT;
    bool tutorialWasNotShownBefore = true;
    bool shouldTeachPlayerThatHeCanControlUnitsManually = true;
    bool shouldTeachPlayerThatHeCanTapBaseToSendUnits = true;
    bool playerHasTappedBaseToSendUnitsAtLeasOneTime = false;
    bool shouldTeachPlayerThatHeCanUpgradeBase = true;
    bool shouldTeachPlayerThatHeCanUpgradeUnits = true;
    bool shouldShowRateGame = true;
    engine::Array<bool> thisLevelIsCompleted = engine::Array<bool>(kNumberOfLevelSlots, false);
    // EASY is also the filler for untouched slots, so it does not by itself show that a level was
    // completed; thisLevelIsCompleted tells that.
    engine::Array<Difficulty> ifPlayerCompletedLevelThisWasTheDifficulty =
        engine::Array<Difficulty>(kNumberOfLevelSlots, Difficulty::EASY);
    engine::Array<bool> achievementUnlocked = engine::Array<bool>(20, false);
    engine::Array<int32_t> achievementProgress = engine::Array<int32_t>(20, 0);
    engine::Array<int32_t> achievementsIntArray1 = engine::Array<int32_t>(20, 0);
    engine::Array<int32_t> achievementsIntArray2 = engine::Array<int32_t>(20, 0);
    engine::Array<bool> achievementsBoolArray1 = engine::Array<bool>(20, false);
    bool generalBool1 = false;
    bool generalBool2 = false;
    engine::Array<bool> generalBoolArray = engine::Array<bool>(100, false);
    int32_t generalInt1 = 0;
    int32_t generalInt2 = 0;
    // Slot 2 gets 1 or 2 at random on a new record. A loaded array shorter than 100 keeps at most
    // its first 10 entries, and the rest become 0.
    engine::Array<int32_t> generalIntArray = engine::Array<int32_t>(100, 0);
    float generalFloat1 = 0.f;
    float generalFloat2 = 0.f;
    engine::Array<float> generalFloatArray = engine::Array<float>(10, 0.f);
    // Rises by one on each successful load, so a record started without a readable file stays at 0
    // until it is saved and loaded again.
    int64_t gameLaunches = 0;
    // [difficulty, level number]
    engine::Grid2D<int32_t> numberOfTimesHumanPlayerLostAtThisDifficulty = engine::Grid2D<int32_t>(4, 100, 0);

    // languageID from the device's language: a name ("English", "ChineseTraditional") or a locale
    // ("pt_BR", "zh-Hant"). Anything not listed keeps the current value.
    void SetLanguageToSystem(std::string_view systemLanguage);
    // The languageID for a system language, or 0 when it is not one of ours.
    static int32_t LanguageIdForSystemLanguage(std::string_view systemLanguage);

    // Memberwise, so a new field joins the comparison by itself; a NaN float makes a record
    // unequal even to itself.
    bool operator==(const GameDataValues&) const = default;
};

// The .NET name of every saved record and enum is part of the file format.
constexpr const char* NrbfName(GameDataValues*) {
    return "GameDataValues";
}

// A member missing from this list keeps its initial value after a load, because the archive sees
// only what is named here. The names are plain text, separate from the members, so renaming a
// member need not change the file.
template <class Ar>
void Bind(Ar& ar, GameDataValues& v) {
    ar("gameVersionAtAMomentOfSaving", v.gameVersionAtAMomentOfSaving);
    ar("hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel",
       v.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel);
    ar("firstLaunch", v.firstLaunch);
    ar("soundLevelFromZeroToOne", v.soundLevelFromZeroToOne);
    ar("musicLevelFromZeroToOne", v.musicLevelFromZeroToOne);
    ar("languageID", v.languageID);
    ar("languageWasChangedInMenuBefore", v.languageWasChangedInMenuBefore);
    ar("screenOrientation", v.screenOrientation);
    ar("quality", v.quality);
    ar("lastDifficultyThatPlayerSelectedHimself", v.lastDifficultyThatPlayerSelectedHimself);
    ar("lastFactionThatPlayerSelectedHimself", v.lastFactionThatPlayerSelectedHimself);
    ar("tutorialWasNotShownBefore", v.tutorialWasNotShownBefore);
    ar("shouldTeachPlayerThatHeCanControlUnitsManually", v.shouldTeachPlayerThatHeCanControlUnitsManually);
    ar("shouldTeachPlayerThatHeCanTapBaseToSendUnits", v.shouldTeachPlayerThatHeCanTapBaseToSendUnits);
    ar("playerHasTappedBaseToSendUnitsAtLeasOneTime", v.playerHasTappedBaseToSendUnitsAtLeasOneTime);
    ar("shouldTeachPlayerThatHeCanUpgradeBase", v.shouldTeachPlayerThatHeCanUpgradeBase);
    ar("shouldTeachPlayerThatHeCanUpgradeUnits", v.shouldTeachPlayerThatHeCanUpgradeUnits);
    ar("shouldShowRateGame", v.shouldShowRateGame);
    ar("thisLevelIsCompleted", v.thisLevelIsCompleted);
    ar("ifPlayerCompletedLevelThisWasTheDifficulty", v.ifPlayerCompletedLevelThisWasTheDifficulty);
    ar("achievementUnlocked", v.achievementUnlocked);
    ar("achievementProgress", v.achievementProgress);
    ar("achievementsIntArray1", v.achievementsIntArray1);
    ar("achievementsIntArray2", v.achievementsIntArray2);
    ar("achievementsBoolArray1", v.achievementsBoolArray1);
    ar("generalBool1", v.generalBool1);
    ar("generalBool2", v.generalBool2);
    ar("generalBoolArray", v.generalBoolArray);
    ar("generalInt1", v.generalInt1);
    ar("generalInt2", v.generalInt2);
    ar("generalIntArray", v.generalIntArray);
    ar("generalFloat1", v.generalFloat1);
    ar("generalFloat2", v.generalFloat2);
    ar("generalFloatArray", v.generalFloatArray);
    ar("gameLaunches", v.gameLaunches);
    ar("numberOfTimesHumanPlayerLostAtThisDifficulty", v.numberOfTimesHumanPlayerLostAtThisDifficulty);
}
