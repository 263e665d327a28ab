/*
 * Declares a base as a specialised Building. The parent class handles the cells, discovery, the
 * send-units menu and the change of hands, and calls the overrides declared here at set points of
 * that life: initiation, becoming visible, selection, repair and destruction. Unit production, the
 * slot buttons of the panel, deliveries, capture and the timed checks are added on top. The record
 * has to be created and filled before initiation, because naming, placing and colouring the
 * building all read it.
 */
#pragma once
#include <memory>
#include <vector>

#include "Battle/Items/Buildings/Base/BaseData.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Units/Generic/ClosestResourcesFinder.h"
#include "Battle/Items/Units/Generic/ClosestUnitsFinder.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

// A producing base. baseData, buildingData and itemData are one record. It makes units from a queue
// of slots paid in energy, shows what its collectors bring home, and decides the battle when it falls.
class UnitProductionButton;

class BaseScript : public Building {
public:
    // The base's own typed view of the record. Building code reads health, faction and level
    // through the inherited pointers, so replacing this pointer alone would split the state in
    // two.
    std::shared_ptr<BaseData> baseData;
    ObjectRef braceObject;
    // Six empty references exist from the start, so indices 0 to 5 can be read before a button is
    // made; an entry without a button is null.
    std::vector<ObjectRef> arrayOfButtonsIncludingUnitButtonsAddButtonsAndRemoveButtons =
        std::vector<ObjectRef>(6);
    ObjectRef buildingUIpanelContentHolder;
    float unitsPerSecond = 0;
    bool trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons = true;
    bool artifactThatMakesProductionFasterIsInstalled = false;
    float timeToCheckForArtifacts = 0;
    float timerForSecondResourceArtifact = 0;
    float timerForEnergyReactorArtifact = 0;
    ObjectRef rangeCircleObject;
    // Starts true, so a new base counts as undisturbed until something sets it otherwise.
    bool thereAreNoMilitaryUnitsNearBase = true;

private:
    float timeToUpdatethereAreNoMilitaryUnitsNearBase = 0;

public:
    engine::Ref<engine::TextLabel> baseNumber;
    engine::Ref<engine::TextLabel> baseNumberShadow;
    engine::Ref<engine::SpriteRenderer> bottomSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> middleSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> topSpriteRenderer;
    engine::Ref<engine::Animation> appearAnimation;
    engine::Ref<engine::Animation> middleAnimation;
    ObjectRef hitEffectHolderTransform;
    engine::Ref<engine::Animation> hitEffectAnimation;
    ObjectRef turretRotationtransform;
    engine::Ref<engine::Animation> recoilAnimation;
    engine::Ref<ClosestResourcesFinder> closestResources;
    engine::Ref<ClosestUnitsFinder> closestUnits;

private:
    // Private so that outside code can read it but not change it, through
    // NumberOfOrdersWithoutCashbackLeft.
    int numberOfUnitsRemovedFromQueueToAccountForCashback = 0;

public:
    // --- overrides ----------------------------------------------------------------------------------
    void CreateItemDataAndSetItToDefaultValues() override;
    void InitiateWhenDataIsFilled() override;
    void Update() override;
    // Building calls this each time the base becomes visible, after any discovery number has been
    // assigned, so the sign can use that number.
    void CreateSignToThisItem() override;
    bool TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef objectThatDealsDamage,
                                            engine::Vec2 impactForce1, float freezingPercent) override;
    void DoThisWhenHealthIsZero() override;
    // Runs during Building's initiation. The parent version just logs a warning, so this override
    // is what gives a base its picture.
    void ShowBuildingSprite() override;
    // Called at initiation, on selection and when a repair ends, so it also runs for bases that
    // are not selected.
    void ShowSelectionEffectForThisBuilding() override;
    void ShowBuildingPanelByAutoSelectionManager() override;
    // Runs on deselection and when a selected base is destroyed, so it may be reached when no
    // range circle was shown.
    void DoVisualStuffWhenBuildingIsDeselectedOrDestroied() override { HideRangeCricle(); }
    // Building calls this after the replacement has been created but before this object is
    // destroyed, so the old record and position can still be read.
    void Explode() override;

    // --- production ---------------------------------------------------------------------------------
    bool TryToAddUnitFromThisButtonNumberToProductionQueue(int buttonNumber);
    void RemoveUnitFromQueue(int buttonPosition);
    void ClearRobotProductionQueue();
    int GetNumberOfUnitsInAQueueForThisButtonID(int buttonID) const;
    float GetTempUnitsPerSecond() const;
    void CreateUnit();
    void UpdateBaseParametersAccordingToUpgradeLevels();
    void StartProducionIfNeeded();
    void UpdateProductionIfProducing();
    int NumberOfOrdersWithoutCashbackLeft() const {
        return numberOfUnitsRemovedFromQueueToAccountForCashback;
    }

    // --- panel --------------------------------------------------------------------------------------
    void ClearPanelAndCreateUnitOrArtifactButtons();
    void ClearPanelAndCreateUnitDestroyButtons();
    void ClickRemoveUnitsAndArtifactsButton();
    void DestroyPrefiousButton(int buttonNumber);
    // The first letter of this name is a Cyrillic character, not a Latin C; a call or search typed
    // with the Latin letter will not match.
    void СreateUnitButtonOrArtifactButtonAtThisPlace(int buttonNumber);
    void CreateDestroyButtonAtThisPlace(int buttonNumber);
    void PlaceRemoveButtonAtCorrectPosition();
    void RefreshBotProductionButtonsNumberOfUnitsProduced();
    void RefreshBotProductionButtonsNumberOfBotsAddedToTheQueue();
    // The one new virtual method of this class; the other production and panel methods cannot be
    // overridden by a derived base.
    virtual void RefreshBotProductionButtonsColor();
    void RefreshButtonProgressBarsIfPanelIsShownAndIfBelongsToPlayer();
    void ShowRangeCircleIfThereIsAnArtifactWIthRange();
    void ShowRangeCircleWithThisRangeIfThereIsNoCircle(float range);
    void HideRangeCricle();
    void ShowinfoPanelThatTheBaseCanBeUpgraded();
    // Local x of the panel's remove button for n slots.
    static float RemoveButtonX(int n) { return -1.7f * static_cast<float>(n - 1) + (n < 4 ? -3.f : -2.2f); }

    // --- deliveries and feedback --------------------------------------------------------------------
    void ShowReceivedResource(ResourceType resourceType, int amount);
    void ShowBaseAnimationWhenReceivingResource();
    void ShowReceivedEnergyAndOreAndIncreaseTimersIfBelongsToPlayer();

    // --- capture ------------------------------------------------------------------------------------
    void PlayCaptureSound();
    void CreatePickableResourcesIfItWasCapturedByHumanPlayer();
    void GenerateResourcesWhenBaseIsCapturedBuHumanPlayer();
    void GeneratePromotionResourcesWhenBaseIsCapturedBuHumanPlayer();
    void CheckWinOrLooseGameOverCondition();

    // --- timers -------------------------------------------------------------------------------------
    void CheckForArtifactsIfTimer();
    void GiveResourcesIfArtifactAndTimer();
    void UpdateThereAreNoMilitaryUnitsNearBaseIfTimer();

protected:
    // Building calls this right after it has stored a discovery number in the record.
    void ShowDiscoveryNumber() override;

private:
    void RefundPortionOfResource(ResourceType resourceType, int price);
    // A pickable at the base's position (cashback and capture rewards).
    void CreatePickableResourceHere(ResourceType resourceType, int value);
    bool IsHumans() const;
    bool IsSelectedHumanBase() const;
    // The production button of a slot that holds a unit kind, or null.
    UnitProductionButton* ProductionButtonOfSlot(int slot) const;
};
