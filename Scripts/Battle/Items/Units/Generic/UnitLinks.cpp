/*
 * Empties every shared hook at once, so nothing installed earlier is called afterwards; a hook
 * added to the struct needs its own line here as well.
 */
#include "Battle/Items/Units/Generic/UnitLinks.h"

void UnitLinks::Clear() {
    initiateMovement = {};
    setCorrectUnitSpeedDependingOnStateAndFrozenPercent = {};
    moveUnitByThisShift = {};
    initiateSprites = {};
    showCorrectSpriteDependingOnState = {};
    changeColorToFrozen = {};
    chanceColorToNormal = {};
    showAppearAnimation = {};
    showDeadSprite = {};
    createPickableGems = {};
    showSmallExplosion = {};
    recordAgeOfDeadBug = {};
    unitControlPanelIsShown = {};
    refreshUnitControlPanel = {};
    closeUnitControlPanel = {};
}
