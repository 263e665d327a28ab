#pragma once
#include <vector>

#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class BattleInputAndMapMovementAndZoom;
class FieldResources;
class LandMeshAndUV;
class TopPanel;
class UnitControlPanel;

// References to the scene's objects. The scene layout fills them once; game code only reads them.
// An empty reference means the layout has no such object (headless tests), and callers skip it.
class NamesHolder : public SingletonMono<NamesHolder> {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // game and camera
    ObjectRef gameManager;
    ObjectRef cameraHolder;
    ObjectRef cameraHolderForAnimations;
    ObjectRef cameraBlackObjectForTransitions;

    // menu screens and panels
    ObjectRef mainMenuScreen;
    ObjectRef globalMapScreen;
    ObjectRef LevelSettingsScreen;
    std::vector<ObjectRef> levelButtonPlaceholderArray;
    ObjectRef SandboxMapEditor1Screen;
    ObjectRef SandboxMapEditor2Screen;
    ObjectRef SandboxMapEditorNoEnemiesWarningPanel;
    ObjectRef SandboxMapEditor3Screen;
    ObjectRef SandboxBattlePanel;
    ObjectRef preferencesPanel;
    ObjectRef languagesPanel;
    ObjectRef creditsScreen;
    ObjectRef LoadGameOrStartNewGameScreen;
    ObjectRef rateGamePanel;
    ObjectRef messagePanel;
    ObjectRef messagePanelObjectForAnimation;
    ObjectRef menuDustParticles;

    // battle managers
    engine::Ref<FieldResources> fieldResources;
    ObjectRef cloudManagerHolder;
    engine::Ref<BattleInputAndMapMovementAndZoom> battleInputAndMapMovementAndZoom;
    engine::Ref<LandMeshAndUV> landMeshAndUVScript;
    ObjectRef LandMeshObject;

    // battle scene holders
    ObjectRef battleScreen;
    ObjectRef battleScreenHolderForMapScale;  // scaled by the zoom
    ObjectRef battleScreenHolderForMapShift;  // moved to pan the map
    ObjectRef battleUIPanelsHolder;
    ObjectRef battleScreenCloudObject;
    ObjectRef battleScreenItemsHolder;
    ObjectRef battleScreenItemsBuildingsHolder;
    ObjectRef battleScreenItemsEnergySourcesHolder;
    ObjectRef battleScreenPickableResourcesHolder;
    ObjectRef battleScreenItemsBugsHolder;
    ObjectRef battleScreenItemsRobotsHolder;
    ObjectRef battleScreenItemsAntsHolder;
    ObjectRef battleScreenItemsSignsHolder;
    ObjectRef battleScreenContainersHolder;
    ObjectRef battleScreenMiscHolder;

    // battle panels
    ObjectRef battleScreenZoomButton;
    ObjectRef battleScreenQuitToMenuPanel;
    ObjectRef battleScreenQuitGamePanel;
    ObjectRef battleScreenPausePanel;
    ObjectRef selectPowerPanel;
    ObjectRef cancelPowerOrSandboxBonusButton;
    ObjectRef battleScreenTopPanel;
    engine::Ref<TopPanel> battleScreenTopPanelScript;
    ObjectRef battleScreenUpgradeBasesPanel;
    ObjectRef battleScreenUpgradeUnitsPanel;
    ObjectRef battleScreenSelectUnitMutationPanel;
    ObjectRef selectUnitForBasePanel;
    ObjectRef powersPanel;
    ObjectRef battleScreenBuildingUIPanel;
    ObjectRef battleScreenUnitContolPanel;
    engine::Ref<UnitControlPanel> battleScreenUnitContolPanelScript;
    ObjectRef unitOrArtifactInfoPanel;
    ObjectRef gameOverScreen;
    ObjectRef levelCompletedPanel;
    ObjectRef levelCompletedMutationReward;
    ObjectRef levelCompletedArtifactReward;

    // The object behind a reference, or null when the layout has none: for parenting under holders.
    static engine::GameObject* Get(ObjectRef NamesHolder::*field);
};
