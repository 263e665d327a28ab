#pragma once
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class BaseScript;

// A production slot of the selected base: a tap queues one unit of the slot's kind, holding repeats,
// the small cancel button takes the last queued one back, the info button describes the kind. The
// base refreshes its counters, its bar and its colour.
class UnitProductionButton : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::Ref<BaseScript> parentBuildingBase;
    int price = 0;
    Faction unitFaction = Faction::ANT;
    UnitType unitType = UnitType::NULL_;
    int buttonNumber = 0;

    engine::Ref<engine::TextLabel> numberOfCurrentlyProducedUnitsTextObject;
    engine::Ref<engine::TextLabel> unitNameTextObject;
    engine::Ref<engine::SpriteRenderer> resourceToProduceUnitIcon;
    engine::Ref<engine::TextLabel> resourceTextObject;
    engine::Ref<engine::Animation> unitSpriteAnimation;
    engine::Ref<engine::SpriteRenderer> unitSprite;
    engine::Ref<engine::TextLabel> numberOfUnitsAddedToTheQueue;
    ObjectRef productionProgressBar;
    ObjectRef cancelButton;
    engine::Ref<engine::SpriteRenderer> buttonSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> cancelButtonSpriteRenderer;
    ObjectRef NoMoneyBackgeoundOnTop;

    float timeSinceButtonWasPressed = 0;
    float timerOfAddingUnitsToQueueAutomaticallyWhenButtonIsHeld = 0;
    bool buttonIsCurrentlyHeld = false;

    // Holding adds nothing before this, then one order a frame at most, never closer than the repeat.
    static constexpr float secondsBeforeHoldRepeats = 0.6f;
    static constexpr float secondsBetweenHoldRepeats = 0.12f;
    // Full width of the progress bar; it grows from the left edge.
    static constexpr float progressBarFullWidth = 3.047f;
    static constexpr float pictureSize = 1.6f;

    void ShowInitialData(UnitType unitType, Faction unitFaction, BaseScript* baseScript, int buttonNumber);
    void ClickOnProductionButton();
    void MouseDownOnProductionButton();
    void MouseUpOnProductionButton();
    void ClickOnCancelButton();
    void ClickInfo();

    void RefreshProgressBar(bool progressBarShouldBeShown, float progressBarPercent);
    void RefreshNumberOfBotsProduced(int n);
    void RefreshNumberOfBotsAddedToTheQueue(int n);
    void RefreshBotProductionColorDependingOnRemainingEnergyAndOre();
    void ShowUnitAnimationwhenItWasAdded();

    void Update() override;
    void OnPointerDown(const engine::PointerEventData&) override { MouseDownOnProductionButton(); }
    void OnPointerUp(const engine::PointerEventData&) override { MouseUpOnProductionButton(); }
    void OnPointerClick(const engine::PointerEventData&) override { ClickOnProductionButton(); }

protected:
    void OnDisable() override { buttonIsCurrentlyHeld = false; }
};
