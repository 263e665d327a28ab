#include "Text/TextLanguage.h"

#include "Data/SaveLoad/GameData.h"

int CurrentTextLanguageID() {
    GameData* data = GameData::Instance();
    if (!data) return 1;
    data->LoadOrCreateNewGameDataIfItWasNotLoaded();
    return data->gameDataValues ? data->gameDataValues->languageID : 1;
}
