/*
 * Empties every entry, so each call is skipped or answered neutrally until the owners install
 * their functions again.
 */
#include "Battle/InputLinks.h"

void InputLinks::Clear() {
    processClickAtThisPointWhenTheUnitIsUnderManualControl = {};
    clickHereWhenPowerIsSelected = {};
    deselectPowerThatWasClickedLast = {};
    sandboxBonusType = {};
    turnOffAllSandboxPanels = {};
    sandboxUnitsChoice = {};
    createUnitAtExactPosition = {};
    getFieldResourceAtThisCell = {};
    clearFieldResourceAtThisCell = {};
    redrawThisCoordinate = {};
    hideMessage = {};
}
