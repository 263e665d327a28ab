/*
 * Looks the language up afresh on each call and keeps no copy.
 */
#include "Text/TextLanguage.h"

#include "Data/SaveLoad/GameData.h"

int CurrentTextLanguageID() {
    const GameDataValues* values = GameData::LoadedValues();
    return values ? values->languageID : 1;
}
