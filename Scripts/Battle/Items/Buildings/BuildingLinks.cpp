/*
 * Resets the table of outgoing calls to its uninstalled state.
 */
#include "Battle/Items/Buildings/BuildingLinks.h"

// Every entry declared in the struct is emptied here, so a new entry needs its own line. The
// entries are static and would otherwise keep their functions, with whatever objects those
// captured, until something replaced them.
void BuildingLinks::Clear() {
    clearBuildingTarget = nullptr;
    tryToSetThisBuildingAsTarget = nullptr;
    tryToSetThisBuildingAsHomeBuilding = nullptr;
    createUnitOfThisTypeAttachedToThisBuilding = nullptr;
    addMessageToQueue = nullptr;
    showBuildingPanelByBuildingAutoSelectionManager = nullptr;
    hideBuildingPanel = nullptr;
    initiateBuildOrRepairProgressBar = nullptr;
    playSignHitAnimation = nullptr;
    createSignToBase = nullptr;
    createSlotButton = nullptr;
    refreshSlotButtonCounters = nullptr;
    refreshSlotButtonColor = nullptr;
    showSlotProgressBar = nullptr;
    placeRemoveButton = nullptr;
    canMakeAtLeastOneBaseUpgrade = nullptr;
    showUpgradeInfoMessage = nullptr;
    createPickableResource = nullptr;
    showRewardFloatingTextWithResourceSprite = nullptr;
    applyArtifactsOfBase = nullptr;
    updateTurretParameters = nullptr;
    turretRange = nullptr;
    lightningFieldRange = nullptr;
    showGameOverScreen = nullptr;
    checkIfTheBattleIsWon = nullptr;
}
