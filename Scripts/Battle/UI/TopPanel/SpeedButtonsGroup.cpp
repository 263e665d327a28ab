/*
 * Applies the chosen speed to both BattleData and the engine, then moves the selection frame. The
 * frame follows the engine's scale, so SetSpeed has to run before ShowCorrectSelection.
 */
#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"

#include <cmath>

#include "Battle/UI/TopPanel/GameSpeedButton.h"
#include "Data/BattleData.h"
#include "engine/core/Time.h"

void SpeedButtonsGroup::SetSpeed(float speed) {
    BattleData::timeScale = speed;
    engine::Time::SetTimeScale(speed);
}

void SpeedButtonsGroup::EndTheSpeedCrateEffect() {
    // Flag and timer are cleared together, so no remaining time outlives the effect.
    BattleData::timeSpeedContainerIsWorkding = false;
    BattleData::timeSpeedContainerTimer = 0;
}

void SpeedButtonsGroup::pressSpeedX1Button() {
    SetSpeed(1);
    EndTheSpeedCrateEffect();
    ShowCorrectSelection();
}

void SpeedButtonsGroup::pressSpeedX2Button() {
    SetSpeed(2);
    ShowCorrectSelection();
}

void SpeedButtonsGroup::pressSpeedX3Button() {
    SetSpeed(3);
    EndTheSpeedCrateEffect();
    ShowCorrectSelection();
}

void SpeedButtonsGroup::ShowCorrectSelection() {
    engine::GameObject* selection = selectionGroup.get();
    // Truncation maps 2.7 to button 2, while a paused 0 falls out of range and leaves the frame
    // where it was.
    const int speed = static_cast<int>(std::trunc(engine::Time::GetTimeScale()));
    if (!selection || speed < 1 || speed > 3) return;
    const auto i = static_cast<std::size_t>(speed - 1);
    if (i >= buttonArray.size() || !buttonArray[i]) return;
    const engine::Vec3 p = buttonArray[i]->transform().localPosition();
    // The z offset of -0.5 keeps the frame at a different depth from the button it marks.
    selection->transform().SetLocalPosition({p.x, p.y, p.z - 0.5f});
}

void SpeedButtonsGroup::Refresh() {
    ShowCorrectSelection();
}
