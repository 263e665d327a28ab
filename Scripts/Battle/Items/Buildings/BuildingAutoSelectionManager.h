#pragma once
#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"

class Building;

// Keeps the human's building nearest the view centre selected while the player looks around the map,
// so that its panel follows the view.
class BuildingAutoSelectionManager : public SingletonMono<BuildingAutoSelectionManager> {
public:
    bool isInitiated = false;
    engine::Ref<engine::GameObject> buildingInFocus;
    engine::Ref<engine::GameObject> cameraShitTransform;  // the map-shift holder

    void Initiate();
    void TurnOff() { isInitiated = false; }
    void Update() override;
    // The human's building in view nearest the view centre; null when none is in view.
    Building* GetClosestPlayerBuildingInFocus();
    void SelectBuildingAndShowBuildingPanelAndEffect(Building* building);
    void DeselectCurrentlySelectedBuildingAndHideBuildingPanel();
};
