#include "Battle/Menu/GameOver/GameOverScript.h"

#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "engine/core/Time.h"

void GameOverScript::ShowPanel(Faction winner) {
    if (LevelCompleted::Decision()) return;
    BattleData::battleIsActive = false;
    engine::Time::SetTimeScale(0);
    // The loss was counted by the base; the level's battle save is left as it is.
    if (GameData* data = GameData::Instance()) data->SaveGameData1();
    LevelCompleted::RecordDecision(winner, false,
                                   ToString(BattleData::humanPlayerFaction) + " lost its last base", true);
}
