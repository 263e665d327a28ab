#pragma once
#include "Data/Enums.h"

// The only way to change BattleData.playerInputState, which decides what a tap on the field means.
// Leaving a state tidies up what the other states had open.
class InputStatesChanger {
public:
    static void ChageInputStateToThis(PlayerInputState newState);

    static void SwitchStateToNormal();
    static void SwitchStateToUnitControl();
    static void SwitchStateToPower();
    static void SwitchStateToSandbox();

    static void DisactivateSandboxBonusButtons();
    static void DisactivatePowersPanel();
    static void DisactivateControlledUnit();
};
