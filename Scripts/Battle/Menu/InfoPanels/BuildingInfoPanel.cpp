/*
 * Presents a building's live figures as text while the game is paused. Opening with a target reads
 * the general data from its Building component and the production data from its BaseScript, then
 * hands over to the overload without arguments, which places the panel and stops time. Closing
 * gives the battle speed back and hides the panel. The figures are read once on opening and do not
 * follow later changes.
 */
#include "Battle/Menu/InfoPanels/BuildingInfoPanel.h"

#include <cstdio>
#include <string>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/PanelTexts.h"
#include "Data/BaseStaticData.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"

namespace {
// Skips labels that are not assigned, so a scene may leave some of them out.
void Set(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
    if (engine::TextLabel* t = label.get()) t->text = text;
}
std::string Line(const char* textID, const std::string& value) {
    return PanelTexts::Translated(textID) + ": " + value;
}
}  // namespace

// Reached through the building panel that holds the reference, so the result is null when either
// panel is absent.
BuildingInfoPanel* BuildingInfoPanel::OfScene() {
    BuildingUIPanel* panel = BuildingUIPanel::OfScene();
    return panel ? panel->buildingInfoPanel.get() : nullptr;
}

// The two component lookups are independent: a target may have building data without being a base,
// and a null target skips both blocks but still places the panel and pauses.
void BuildingInfoPanel::OpenPanel(engine::GameObject* target) {
    building = target;
    Building* b = target ? target->GetComponent<Building>() : nullptr;
    if (b && b->buildingData) {
        const std::string type = ToString(b->buildingData->buildingType);
        Set(nameText, PanelTexts::Translated(type));
        Set(descriptionText, PanelTexts::WrappedForLanguage(PanelTexts::Translated(type + "_description"),
                                                            descriptionLineLength));
        Set(text0, Line("health", std::to_string(b->buildingData->currentHealth) + "/" +
                                      std::to_string(b->buildingData->maxHealth)));
    }
    if (auto* base = target ? target->GetComponent<BaseScript>() : nullptr; base && base->baseData) {
        char rate[32];
        // Production is kept per second and shown per minute with one decimal: 0.25 units per
        // second becomes "15.0".
        std::snprintf(rate, sizeof rate, "%.1f", base->GetTempUnitsPerSecond() * 60.f);
        Set(text1, Line("productionRate", std::string(rate) + " " + PanelTexts::Translated("perMinute")));
        // The upper figure is the value of the slot upgrade at its highest level, so the line
        // reads as current slots out of the most that upgrades can give.
        const int mostSlots = static_cast<int>(BaseStaticData::BaseUpgradeCharacteristics(
            static_cast<int>(BaseUpgradeType::BASE_NUMBER_OF_UNITS),
            BaseStaticData::BaseUpgradeTypeMaxLevel[static_cast<int>(
                BaseUpgradeType::BASE_NUMBER_OF_UNITS)]));
        Set(text2, Line("productionSlots", std::to_string(base->baseData->maxNumberOfButtons) + "/" +
                                               std::to_string(mostSlots)));
        // The queue holds button positions, and its size is the number of units waiting.
        Set(text3,
            Line("unitsInQueue",
                 std::to_string(base->baseData->listOfButtonPositionsThatAreQueuedForProduction.size())));
        // Units are counted by purpose, so the total for this base is the sum over the whole
        // UnitPurpose enum. With counts of 3, 2 and 0 the line shows 5.
        int units = 0;
        for (int p = 0; p < EnumCount<UnitPurpose>; ++p)
            units += BattleData::GetNumberOfUnitsOfThisPurposeAndFactionAndBase(
                target, static_cast<UnitPurpose>(p), base->baseData->faction);
        Set(text4, Line("unitsFromThisBase", std::to_string(units)));
    }
    OpenPanel();
}

// Only y changes, moving the panel to the middle of the safe area; x and z keep the values set in
// the scene.
void BuildingInfoPanel::OpenPanel() {
    const engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, PanelTexts::SafeAreaMiddleY(), p.z});
    PanelTexts::PauseForPanel();
}

void BuildingInfoPanel::ClickClose() {
    PanelTexts::RestoreBattleSpeed();
    gameObject()->SetActive(false);
}

// Colours follow the human player's faction, not the faction of the building being shown.
void BuildingInfoPanel::RedrawPanel() {
    const Faction f = BattleData::humanPlayerFaction;
    if (auto* r = background.get()) r->color = ColorStaticData::GetBuildingUIBackgroundColor(f);
    if (auto* r = darkOutline.get()) r->color = ColorStaticData::GetDarkOurlineColor(f);
}
