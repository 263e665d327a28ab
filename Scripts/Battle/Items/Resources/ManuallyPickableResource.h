#pragma once
#include "Battle/Items/Item.h"
#include "Data/Enums.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

class SelectionBrackets;
class SoundObject;

// A resource lying loose on the field until the player taps it (its amount is the item's health).
// Loose pickables of one kind drift toward each other and merge. Each kind is a subclass.
class ManuallyPickableResource : public Item {
public:
    ResourceType thisResourceType = ResourceType::NULL_;
    engine::Ref<engine::SpriteRenderer> resourceSpriteRenderer;
    engine::Ref<engine::Animation> animation1;  // plays "ShowSize12"
    SelectionBrackets* selectionBrackets = nullptr;
    float timeToCheckIfThereArePickableResourcesOfTheSameTypeNearby = 0;
    engine::Ref<engine::GameObject> targetPickableResource;
    bool thisResourceWillDisappearOnThisFrame = false;
    bool showFlyingFromTargetAnimation = false;
    bool flyingAnimationISShowing = false;
    float verticalAcceleration = 0;
    float verticalSpeed = 0;
    float horisontalSpeed = 0;
    float timeSpentShowingAnimation = 0;
    float timeToStopAnimation = 0;

    static constexpr float mergeSearchDistance = 20.f;
    static constexpr float mergeDistance = 0.5f;
    static constexpr float driftSpeed = 2.f;  // tiles per second toward the merge target

    // A pickable of this kind made from its template under the miscellaneous holder and filled; null
    // when the template is missing (the catalogue says so) or carries no pickable.
    static ManuallyPickableResource* CreatePickableResourceFromItsTemplate(
        ResourceType resourceType, int value, engine::Vec3 localPos, bool showFlyingFromtargetAnimation);

    // --- added virtual operations, in slot order ----------------------------------------------------
    virtual void CreatePickableResourceWithThisValue(ResourceType resourceType, int value,
                                                     engine::Vec3 localPos,
                                                     bool showFlyingFromtargetAnimation);
    virtual void ShowCorrectSprite() {}
    virtual void ClickOnResource() {}

    // --- overrides ----------------------------------------------------------------------------------
    void InitiateWhenDataIsFilled() override;
    void AssignParentObjectAtStart() override;
    void Update() override;

    void SearchForTargetResource();
    void MoveToTargetPickableResourceAndMergeIfClose();
    void MergeWithTargetPickableResource();
    void ShowRewardText(int additionalResource, ResourceType resourceType);
    void DestroyResource();

    // The tap reaches the pickable's own object.
    void OnPointerClick(const engine::PointerEventData&) override { ClickOnResource(); }

protected:
    // Shows frame `frame` of the pickable sheet.
    void ShowSpriteNumber(int frame);
    // Credits the human, plays the kind's sound, shows the reward text and removes the pickable:
    // the shared end of every kind's tap.
    void CollectForHuman(int amount, int bonus, ResourceType creditedAs, SoundObject* sound, float volume,
                         float pitch);

private:
    void ShowFlyingAnimation(float dt);
    std::vector<engine::Ref<engine::GameObject>>* ListOfMyKind();
};
