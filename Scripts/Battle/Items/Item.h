#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Battle/Items/ItemData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/core/Templates.h"

class SelectionBrackets;

// Everything that stands or moves on the field. Creation order: the object is made from its template
// and enabled (the item makes its record and takes a unique number), the creator fills the record,
// then calls InitiateWhenDataIsFilled. The per-frame step does nothing before that.
class Item : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    std::shared_ptr<ItemData> itemData;
    bool isInitiated = false;
    ObjectRef nameAndHealthInfoPanel;
    ObjectRef infoBracketObject;
    engine::Vec2 impactForce;
    engine::Color itemColor = engine::Color::Clear();
    float uniquePingTimerShift = 0;
    Faction factionOfTheLastItemThatAttackedThisItem = Faction::BUG;

private:
    const engine::Template* damageTextPrefab = nullptr;

public:
    ObjectRef signToThisItem;

    // --- virtual operations, in slot order ----------------------------------------------------------
    virtual void CreateItemDataAndSetItToDefaultValues();
    virtual void InitiateWhenDataIsFilled();
    virtual void SetItemVisibilityOnStart();
    virtual void DesideIfItemShouldChangeVisibilityStatus();
    virtual void DoStuffWhenItemBecomesVisibleToPlayer();
    virtual void CreateSignToThisItem() {}
    virtual void DoStuffWhenItemBecomesInvisibleToPlayer();
    virtual void DestroySignToThisItem();
    virtual void AssignParentObjectAtStart();
    virtual void SetCorrectPositionAndRotationAndScaleAccordingToDataVectors();
    virtual float GetZPos() { return 0; }
    void Update() override;  // the per-frame step
    virtual void DeselectItemAfterTimer() { DeselectItem(); }
    virtual std::string GetItemNameText() { return "item"; }
    virtual std::string GetItemDescriptionText() { return "..."; }
    virtual void SelectItemAfterTap();
    virtual void ShowNameAndHealthPanelAfterClickOnTheItem();
    virtual SelectionBrackets* ShowBracketsAfterClickOntheItem();
    virtual void DeselectItem();
    virtual void HideItemInfoBrackets();
    virtual bool TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef itemThatTriedToDealDamage,
                                                    engine::Vec2 impactForce1, float freezingPercent);
    virtual void ShowDamageText(int damage1);
    virtual void TryToTakeHealing(int health, ObjectRef itemThatTriedToDealHealing);
    virtual void DoThisWhenHealthIsZero();
    virtual bool TryToDealDamageAndReturnTrueIfTargetDied(ObjectRef targetObject, engine::Vec2 impactForce1);
    virtual int GetModifiedDamage() { return itemData ? itemData->attack : 0; }
    virtual bool ReturnTrueIfItemShouldBeVisibleByPlayer();

    // --- other operations ---------------------------------------------------------------------------
    bool TrueIfItemIsInFocus() const;
    // A shot in flight: the damage lands after `delay` game seconds unless this item is disabled first.
    void DealDamageToTargetEnemyAfterDelayCoroutine(ObjectRef targetObject, float delay,
                                                    engine::Vec2 impactForce1);
    void CheckThisPositionForCloud(engine::Vec3 localPosition);
    static engine::Vec2 GetNormalizedRandomVector2();
    // Changes the caller's list: a camouflaged base is taken out when there is a choice.
    ObjectRef GetClosestItemObjectFromThisListIfArtifacts(ObjectList& listOfObjects);
    ObjectRef GetClosestItemObjectFromThisListThatIsWithinThisDistance(const ObjectList& listOfObjects,
                                                                       float distance);
    void DealExplosionDamageToMembersOfThisList(const ObjectList& listOfExplosionTargets,
                                                float explosionStrength,
                                                float reductionOfCurrentHealthInPercent,
                                                float explosionRadius, float impactForceCoefficient);
    int GetCloudColumnBasedOnTransformLocalPos() const;
    int GetCloudRowBasedOnTransformLocalPos() const;
    int GetColumnBasedOnTransformLocalPos() const;
    int GetRowBasedOnTransformLocalPos() const;
    void HideNameAndHealthPanel();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence DealDamageAfterDelay(ObjectRef targetObject, float delay, engine::Vec2 impactForce1);
};
