/*
 * Drives one production slot: input goes to the owning base as a slot number, and the base's state
 * comes back through the Refresh methods. ShowInitialData has to run first, since it stores the
 * base, faction, unit type and slot that the other methods read. Update turns a held press into
 * repeated orders through the same path as a tap, and removes the button once its base is gone.
 * Linked labels, sprites and objects are checked before use, so a missing one only leaves its part
 * undrawn.
 */
#include "Battle/Menu/BotProductionMenu/BotProductionButton/UnitProductionButton.h"

#include <string>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Menu/InfoPanels/UnitOrArtifactInfoPanel.h"
#include "Battle/Menu/PanelTexts.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/UnitStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using engine::Log;

namespace {
// At zero or below the label's object is switched off and its old text stays unseen. With the
// prefix "+", a count of 3 reads "+3".
void ShowCount(const engine::Ref<engine::TextLabel>& label, int n, const std::string& prefix = "") {
    engine::TextLabel* t = label.get();
    if (!t) return;
    t->gameObject()->SetActive(n > 0);
    if (n > 0) t->text = prefix + std::to_string(n);
}
}  // namespace

void UnitProductionButton::ShowInitialData(UnitType type, Faction faction, BaseScript* baseScript, int slot) {
    // These four fields are set before anything is drawn, because the affordability refresh at the
    // end reads the base, type and faction from them.
    parentBuildingBase = baseScript;
    unitFaction = faction;
    unitType = type;
    buttonNumber = slot;
    const engine::Color button = ColorStaticData::GetBuildingUIButtonColor(faction);
    if (auto* r = buttonSpriteRenderer.get()) r->color = button;
    if (auto* r = cancelButtonSpriteRenderer.get()) r->color = button;
    if (auto* r = resourceToProduceUnitIcon.get())
        r->sprite = PanelTexts::ResourceIcon(UnitStaticData::GetResourceTypeRequiredToProduceThisUnit(type));
    if (engine::GameObject* bar = productionProgressBar.get())
        if (auto* r = bar->GetComponent<engine::SpriteRenderer>())
            r->color = ColorStaticData::GetBuildingDamageColor(faction);
    if (auto* t = unitNameTextObject.get()) {
        t->color = ColorStaticData::GetBuildingUITextColor(faction);
        PanelTexts::ShowFittingText(t, PanelTexts::Translated(ToString(type) + "_0"), 0.46f, 2.9f);
    }
    price = UnitStaticData::GetUnitProductionPrice(type, baseScript);
    if (auto* t = resourceTextObject.get()) t->text = std::to_string(price);
    PanelTexts::ShowPictureFitting(unitSprite.get(), PanelTexts::UnitPicture(faction, type), pictureSize);
    // A new button starts with no bar, no cancel button and no counts until the refresh methods
    // are called with other values.
    RefreshProgressBar(false, 0);
    RefreshNumberOfBotsProduced(0);
    RefreshNumberOfBotsAddedToTheQueue(0);
    RefreshBotProductionColorDependingOnRemainingEnergyAndOre();
}

// --- queueing ----------------------------------------------------------------------------------------

void UnitProductionButton::ClickOnProductionButton() {
    BaseScript* base = parentBuildingBase.get();
    if (!base) {
        Log::Write("ERROR! ClickOnProductionButton parentItemObject = null 1");
        return;
    }
    // The base decides whether the order is accepted; the animation plays only when it was.
    if (base->TryToAddUnitFromThisButtonNumberToProductionQueue(buttonNumber))
        ShowUnitAnimationwhenItWasAdded();
}

void UnitProductionButton::MouseDownOnProductionButton() {
    // Both timers restart, so time from an earlier press never shortens the wait of this one.
    timeSinceButtonWasPressed = 0;
    timerOfAddingUnitsToQueueAutomaticallyWhenButtonIsHeld = 0;
    buttonIsCurrentlyHeld = true;
}

void UnitProductionButton::MouseUpOnProductionButton() {
    buttonIsCurrentlyHeld = false;
}

void UnitProductionButton::ClickOnCancelButton() {
    BaseScript* base = parentBuildingBase.get();
    if (!base) {
        Log::Write("ERROR! ClickOnProductionButton parentItemObject = null 2");
        return;
    }
    base->RemoveUnitFromQueue(buttonNumber);
}

void UnitProductionButton::ClickInfo() {
    UnitOrArtifactInfoPanel::Open(unitType, ArtifactType::NULL_);
}

void UnitProductionButton::ShowUnitAnimationwhenItWasAdded() {
    if (engine::Animation* a = unitSpriteAnimation.get()) a->Play("ShowSize12");
}

void UnitProductionButton::Update() {
    // The button doesn't outlive its base. Leaving at once keeps the hold logic from ordering at a
    // base that is gone.
    if (!parentBuildingBase.get()) {
        engine::Destroy(gameObject());
        return;
    }
    if (!buttonIsCurrentlyHeld) return;
    // A release the button never heard of (the pointer let go elsewhere, or was cancelled) ends the hold.
    if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) {
        buttonIsCurrentlyHeld = false;
        return;
    }
    timeSinceButtonWasPressed += engine::Time::deltaTime;
    timerOfAddingUnitsToQueueAutomaticallyWhenButtonIsHeld += engine::Time::deltaTime;
    // Both timers start together, so the first repeat comes as soon as the longer wait is over.
    // With frames of 0.25 s that is at 0.75 s, then one order each frame. Setting the repeat timer
    // to zero drops any surplus, so a long frame doesn't cause a burst.
    if (timeSinceButtonWasPressed > secondsBeforeHoldRepeats &&
        timerOfAddingUnitsToQueueAutomaticallyWhenButtonIsHeld > secondsBetweenHoldRepeats) {
        timerOfAddingUnitsToQueueAutomaticallyWhenButtonIsHeld = 0;
        ClickOnProductionButton();
    }
}

// --- what the base refreshes -------------------------------------------------------------------------

void UnitProductionButton::RefreshProgressBar(bool shown, float percent) {
    if (engine::GameObject* bar = productionProgressBar.get()) {
        bar->SetActive(shown);
        if (shown) {
            engine::Transform& t = bar->transform();
            const float half = progressBarFullWidth * 0.5f;
            // percent is a fraction from 0 to 1. The bar scales about its centre, so the centre
            // has to move to hold the left edge still: at 0.5 the width is 1.5235 and x is
            // -0.76175, which puts the left edge at -1.5235, the same as at full width with x = 0.
            t.SetLocalScale({percent * progressBarFullWidth, 0.2f, 1});
            const engine::Vec3 p = t.localPosition();
            t.SetLocalPosition({percent * half - half, p.y, p.z});
        }
    }
    if (engine::GameObject* cancel = cancelButton.get()) cancel->SetActive(shown);
}

void UnitProductionButton::RefreshNumberOfBotsProduced(int n) {
    ShowCount(numberOfCurrentlyProducedUnitsTextObject, n);
}

void UnitProductionButton::RefreshNumberOfBotsAddedToTheQueue(int n) {
    ShowCount(numberOfUnitsAddedToTheQueue, n, "+");
}

void UnitProductionButton::RefreshBotProductionColorDependingOnRemainingEnergyAndOre() {
    BaseScript* base = parentBuildingBase.get();
    if (!base) return;
    // The price is asked for again because it is computed for this base and may have changed.
    // Having exactly the price is enough; the overlay appears only below it.
    price = UnitStaticData::GetUnitProductionPrice(unitType, base);
    const ResourceType resource = UnitStaticData::GetResourceTypeRequiredToProduceThisUnit(unitType);
    if (auto* t = resourceTextObject.get()) t->text = std::to_string(price);
    if (engine::GameObject* overlay = NoMoneyBackgeoundOnTop.get())
        overlay->SetActive(BattleData::GetResourceValue(resource, unitFaction) < price);
}
