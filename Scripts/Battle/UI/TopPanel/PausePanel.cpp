/*
 * Fills the pause panel's level text and resumes the battle.
 */
#include "Battle/UI/TopPanel/PausePanel.h"

#include "Battle/UI/TopPanel/TopPanel.h"
#include "Data/BattleData.h"
#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"

void PausePanel::RedrawPanel() {
    BattlePanel::RedrawPanel();
    if (levelText)
        levelText->text = TextController111::ToUpperForLanguage(
            TopPanel::LevelTextForThisLevel(BattleData::currentLevelID), CurrentTextLanguageID());
}

void PausePanel::PausePlayButtonPressed() {
    // Pausing zeroes the engine's scale but not BattleData::timeScale, so a battle paused at speed
    // 2 resumes at 2.
    engine::Time::SetTimeScale(BattleData::timeScale);
    gameObject()->SetActive(false);
}
