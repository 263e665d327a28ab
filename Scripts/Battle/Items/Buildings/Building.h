#pragma once
#include <memory>
#include <string>

#include "Battle/Items/Buildings/BuildingData.h"
#include "Battle/Items/Item.h"

// A building on a 2 x 2 block of cells. The record is shared: buildingData and itemData are one object.
// At zero health it is replaced on the same cells by a building of the faction that dealt the last hit.
class Building : public Item {
public:
    ObjectRef foundationSpriteObject;
    ObjectRef buildingSpriteObject;
    ObjectRef infoTextsPanel;
    std::shared_ptr<BuildingData> buildingData;
    ObjectRef holderForSignsToAndFromOtherBuildings;

    // Seconds without a hit before a robot building starts repairing itself; 300 s repairs it from 0.
    static constexpr float secondsWithoutHitBeforeRepair = 15.f;
    static constexpr float secondsForFullRepair = 300.f;

    // --- Item overrides -----------------------------------------------------------------------------
    void CreateItemDataAndSetItToDefaultValues() override {
        buildingData = std::make_shared<BuildingData>();
        itemData = buildingData;
    }
    void InitiateWhenDataIsFilled() override;
    void Update() override;
    void DeselectItem() override;
    void SelectItemAfterTap() override;
    SelectionBrackets* ShowBracketsAfterClickOntheItem() override;
    void ShowNameAndHealthPanelAfterClickOnTheItem() override {}
    void DoStuffWhenItemBecomesVisibleToPlayer() override;
    std::string GetItemNameText() override;
    void AssignParentObjectAtStart() override;
    bool TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef objectThatDealsDamage,
                                            engine::Vec2 impactForce1, float freezingPercent) override;
    void DoThisWhenHealthIsZero() override;

    // --- virtual operations added by buildings, in slot order ---------------------------------------
    virtual void ShowSendPlayerUnitsFromThisBuildingMenu();
    virtual void ShowSendPlayerUnitsToThisBuildingMenu();
    virtual void ShowBuildingSprite();
    virtual void AddBuildOrRepairProgressBar();
    virtual void RepairItselfDuringUpdateStepIfNecessary();
    virtual void ShowSelectionEffectForThisBuilding() {}
    virtual void ShowBuildingPanelByAutoSelectionManager();
    virtual void DoVisualStuffWhenBuildingIsDeselectedOrDestroied() {}
    virtual void Explode();

    // --- send-units menu ----------------------------------------------------------------------------
    void ShowSendUnitsFromThisBuildingOrToThisBuildingMenu();
    void SendAttackAndDefenceUnitsToThisBuilding(ObjectRef targetBuilding);
    ObjectList GetListOfBuildingsThatAreNotThisBuilding();
    void CreateSendUnitsButtonFromThisPlayersBuildingToTargetBuilding(ObjectRef targetBuilding);
    void CreateSendUnitsButtonToThisBuildingFromPlayerBuilding(
        ObjectRef playerBuildingThatAttacksThisBuilding);
    void ShowTextThatThereAreNoOtherBuildingsFound();
    void DestroyAllSignsTowardBuildings();

    // --- other --------------------------------------------------------------------------------------
    int GetNumberOfAttackingUnitsOfThisBuilding();
    int GetBuildingDiscoveredOrderNumber();
    void CheckForCloudsNearThisBuildingIfItIsDiscovered();
    void ForAllUnitsThatWereTargetingThisBuildingSetNewBuildingThatReplacesThisBuilding(
        ObjectRef newBuilding);

    // The anchor cell's four cells, each cleared only where it still holds this building.
    void RemoveThisBuildingFromItsCells();

protected:
    // Shows the discovery number; bases write it into their texts.
    virtual void ShowDiscoveryNumber() {}
};
