/*
 * Turns a press into a speed change, handing speeds 1 to 3 to the shared SpeedButtonsGroup.
 */
#include "Battle/UI/TopPanel/GameSpeedButton.h"

#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "Data/BattleData.h"
#include "engine/core/Time.h"

void GameSpeedButton::SpeedButtonPress() {
    SpeedButtonsGroup* group = SpeedButtonsGroup::Instance();
    if (!group) return;
    switch (speed) {
        case 1:
            group->pressSpeedX1Button();
            return;
        case 2:
            group->pressSpeedX2Button();
            return;
        case 3:
            group->pressSpeedX3Button();
            return;
        // Speed 5, say, sets both scales here; the crate state and, above 3, the frame stay as
        // they are.
        default:
            BattleData::timeScale = static_cast<float>(speed);
            engine::Time::SetTimeScale(static_cast<float>(speed));
            group->ShowCorrectSelection();
    }
}
