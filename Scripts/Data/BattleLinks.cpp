#include "Data/BattleLinks.h"

void BattleLinks::Clear() {
    thisLevelIsCompleted = {};
    tutorialWasNotShownBefore = {};
    shouldTeachPlayerThatHeCanControlUnitsManually = {};
    setShouldTeachPlayerThatHeCanControlUnitsManually = {};
    shouldTeachPlayerThatHeCanTapBaseToSendUnits = {};
    setShouldTeachPlayerThatHeCanTapBaseToSendUnits = {};
    numberOfLevels = {};
    getArtifactRewardForThisLevel = {};
    getUnitRewardForThisLevel = {};
    getUnitRewardMutationForThisLevel = {};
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
    newCurrentGameSituation = {};
}
