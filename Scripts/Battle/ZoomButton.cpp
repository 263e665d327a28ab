/*
 * Passes a click to BattleData::SetZoom, which also rescales the map.
 */
#include "Battle/ZoomButton.h"

#include "Data/BattleData.h"

void ZoomButton::ClickOnTheButton() {
    BattleData::SetZoom(1.0f);
}
