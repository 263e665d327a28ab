#include "Data/BattleLinks.h"

void BattleLinks::Clear() {
    getTextBasedOnTextID = {};
    setTopPanelResourceText = {};
    showUpgradeButtonTextBrightIfThereAreEnoughResourcesToUpgrade = {};
    hideAllMiscResourceGroups = {};
    showMiscResourceGroup = {};
    showTimeSpeedContainerGroup = {};
    timeSpeedContainerGroupIsShown = {};
    setFPSText = {};
    pressSpeedX1Button = {};
    refreshBuildingControlPanel = {};
    updatePowerAmountAndShowPowerText = {};
    updateUpgradeResourceIcons = {};
    showInfoMessage = {};
    trueIfThereIsACloudAtThisLocalCoordinate = {};
    thereisACloudInThisCloudCoordinate = {};
    clearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems = {};
    showBracketsOfThisSizeAndTransparency = {};
    showNameAndHealthPanel = {};
    refreshNameAndHealthPanelHealth = {};
    showThisTextDamage = {};
}
