/*
 * Fills a used slot's removal button from the base's data and, on a tap, takes the price from the
 * human player and empties that slot. ShowButton has to run first: it stores the base, slot, price
 * and resource that ClickButton later reads without working them out again. The tap changes the
 * base's data first and rebuilds the strip last.
 */
#include "Battle/Menu/Buildings/RemoveUnitButton.h"

#include <algorithm>
#include <string>

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/PanelTexts.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"

void RemoveUnitButton::ShowButton(Faction faction, BaseScript* base, int slot) {
    parentBaseScript = base;
    unitFaction = faction;
    buttonNumber = slot;
    price = BuildingUIPanel::GetPriceOfRemovingThisButton(slot, base);
    resourceType = PanelTexts::SecondResourceOf(faction);
    const Faction human = BattleData::humanPlayerFaction;
    // The overlay shows only below the price; a stock exactly equal to it leaves the button clear,
    // matching the test in ClickButton. It is set here once, so the click compares the stock
    // again.
    if (engine::GameObject* overlay = noMoneyBackgroundOnTop.get())
        overlay->SetActive(BattleData::GetResourceValue(resourceType, human) < price);
    if (auto* r = backgroundSprite.get()) r->color = ColorStaticData::GetBuildingUIButtonColor(faction);
    if (auto* r = resourceToProduceUnitIcon.get()) r->sprite = PanelTexts::ResourceIcon(resourceType);
    if (auto* t = resourcePrice.get()) t->text = std::to_string(price);
    if (auto* t = removeUnitOrArtifactText.get()) {
        t->color = ColorStaticData::GetBuildingUITextColor(faction);
        PanelTexts::ShowFittingText(t, PanelTexts::Translated("remove"), 0.46f, 2.9f);
    }
    std::shared_ptr<const engine::Sprite> picture;
    if (base && base->baseData && slot >= 0 && slot < 6) {
        const auto i = static_cast<std::size_t>(slot);
        const UnitType unit = base->baseData->arrayOfChosenUnitTypes[i];
        // A unit takes precedence: the artifact array is consulted only when the slot's unit is
        // NULL_.
        picture = unit != UnitType::NULL_
                      ? PanelTexts::UnitPicture(faction, unit)
                      : PanelTexts::ArtifactPicture(base->baseData->arrayOfChosenArtifactTypes[i]);
    }
    PanelTexts::ShowPictureFitting(itemSprite.get(), std::move(picture), 1.6f);
}

void RemoveUnitButton::ClickButton() {
    BaseScript* base = parentBaseScript.get();
    if (!base || !base->baseData || buttonNumber < 0 || buttonNumber >= 6) return;
    const Faction human = BattleData::humanPlayerFaction;
    if (BattleData::GetResourceValue(resourceType, human) < price) return;
    BattleData::ChangeResourceByThisAmount(-price, resourceType, human);
    BaseData& d = *base->baseData;
    const auto i = static_cast<std::size_t>(buttonNumber);
    d.arrayOfChosenUnitTypes[i] = UnitType::NULL_;
    d.arrayOfChosenArtifactTypes[i] = ArtifactType::NULL_;
    // Runs after both arrays are cleared, so the base is passed with this slot already empty.
    ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(base);
    // The slot's queued units go without refund; the others keep their order.
    auto& queue = d.listOfButtonPositionsThatAreQueuedForProduction;
    // With slot 2 removed, a queue of 2, 0, 2, 1 becomes 0, 1.
    queue.erase(std::remove(queue.begin(), queue.end(), buttonNumber), queue.end());
    // Rebuilding destroys this button: nothing of it is read afterwards.
    base->ClearPanelAndCreateUnitOrArtifactButtons();
}
