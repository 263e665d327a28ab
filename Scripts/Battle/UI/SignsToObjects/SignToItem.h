/*
 * Declares a behaviour that ties a sign to a target item, with a rotating sprite, a non-rotating
 * sprite and a number as its parts. A pointer click goes straight to ClickOnThisSign. Initiate,
 * placing, turning and colouring are virtual, so a derived sign can replace one of these steps and
 * inherit the others.
 */
#pragma once
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine
class Item;

// A sign on the screen edge pointing at an item out of view; tapping it glides the camera there.
class SignToItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> componentsHolder;
    engine::Ref<engine::GameObject> rotatingSpriteObject;
    // Raw pointers to components start null beside the Ref to their object, so both need filling
    // before use.
    engine::Transform* rotatingSpriteObjectTransform = nullptr;
    engine::SpriteRenderer* rotatingSpriteRenderer = nullptr;
    engine::Ref<engine::GameObject> nonRotatingSpriteObject;
    engine::SpriteRenderer* nonRotatingSpriteRenderer = nullptr;
    engine::Ref<engine::GameObject> numberObject;
    engine::TextLabel* numberTextMesh = nullptr;
    engine::Color targetColor = engine::Color::White();
    engine::Color hitEffectColor{1, 0, 0, 1};
    engine::Ref<engine::GameObject> targetItem;
    engine::Ref<Item> targetItemScript;
    engine::Ref<engine::GameObject> battleScreenBuildingUIPanel;
    float hitAnimationTimer = 2;
    // Both factions start as BUG, so that value alone does not show that a faction was set.
    Faction objectFaction = Faction::BUG;
    Faction factionOfUnitThatMadeAnAttack = Faction::BUG;

    virtual void Initiate(engine::GameObject* target);
    bool SignShouldBeShown(engine::Vec3 targetPos) const;
    void SetColorAndOpacityOfSignBody(float distance);
    void SetNumberColorAccordingToItemHealth();
    void ClickOnThisSign();
    void ShowHitAnimation(engine::Color effectColor);
    static void ShowHitAnimationOn(engine::GameObject* sign, engine::Color effectColor);
    void Update() override;
    // The event data is ignored, so the tap position has no effect.
    void OnPointerClick(const engine::PointerEventData&) override { ClickOnThisSign(); }

protected:
    virtual void PlaceSignObject(engine::Vec3 direction, engine::Vec3 targetPos);
    virtual void RotateSignTowardsObject(engine::Vec3 direction);
    virtual void ChangeSignColorDependingOnCoefficients();

private:
    void SetPartsShown(bool shown);
    bool partsShown = true;
};
