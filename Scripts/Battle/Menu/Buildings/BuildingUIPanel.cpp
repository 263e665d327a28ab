/*
 * Runs the strip that slides in for the selected building and makes the buttons for a base's
 * slots. The selection is read from BattleData::selectedBuilding at each use, so the panel follows
 * that shared value. Its own state covers whether it is shown, the hide sequence, and the slot
 * count and orientation last used for placing. Colour refreshes compare a faction's resources with
 * prices and can be repeated at will. Slot buttons are created under contentHolder, and hiding the
 * panel destroys them. Taps are passed on to the base or to other panels.
 */
#include "Battle/Menu/Buildings/BuildingUIPanel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Animations/AnimationDuringPause.h"
#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Menu/BotProductionMenu/BotProductionButton/UnitProductionButton.h"
#include "Battle/Menu/Buildings/AddNewUnitButton.h"
#include "Battle/Menu/Buildings/ArtifactButton.h"
#include "Battle/Menu/Buildings/RemoveUnitButton.h"
#include "Battle/Menu/Buildings/UpgradeBasesPanel.h"
#include "Battle/Menu/InfoPanels/BuildingInfoPanel.h"
#include "Battle/Menu/PanelTexts.h"
#include "Camera/ScreenParameters.h"
#include "Data/BaseStaticData.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/UnitStaticData.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using engine::Log;
using engine::Vec3;
using P = PrefabsAndTextures::Paths;

namespace {
// No object and a building that isn't a base both give null, so callers handle the two cases
// alike.
BaseScript* BaseOf(engine::GameObject* g) {
    return g ? g->GetComponent<BaseScript>() : nullptr;
}

void Tint(const engine::Ref<engine::SpriteRenderer>& r, engine::Color c) {
    if (engine::SpriteRenderer* s = r.get()) s->color = c;
}
}  // namespace

BuildingUIPanel* BuildingUIPanel::OfScene() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::battleScreenBuildingUIPanel);
    return g ? g->GetComponent<BuildingUIPanel>() : nullptr;
}

BaseScript* BuildingUIPanel::SelectedBase() const {
    return BaseOf(BattleData::selectedBuilding.get());
}

// --- showing and hiding ----------------------------------------------------------------------------

void BuildingUIPanel::ShowBuildingPanelByBuildingAutoSelectionManager() {
    // A slide still running, or a hide sequence started earlier, would otherwise go on moving the
    // panel that is being shown again. A handle of 0 means there is no sequence to stop.
    if (engine::Animation* a = slideUpOrDownAnimation.get()) a->Stop();
    if (hideSequence) StopSequence(hideSequence), hideSequence = 0;
    engine::GameObject* selected = BattleData::selectedBuilding.get();
    Building* building = selected ? selected->GetComponent<Building>() : nullptr;
    if (!selected) {
        Log::Write("ERROR! trying to show panel for null building");
    } else if (!building || !building->buildingData) {
        Log::Write("ERROR! building object without BuildingItemData");
    } else {
        buildingObject = selected;
        // Colours and position are brought up to date before the slide starts, so the panel
        // doesn't come in with the state of the last building.
        RefreshUpgradeButton();
        RefreshRemoveUnitButton();
        PlaceInsideSafeArea();
        const bool isBase = BaseOf(selected) != nullptr;
        if (gameObject()->activeInHierarchy())
            if (engine::Animation* a = slideUpOrDownAnimation.get())
                a->Play(isBase ? "showBasePanel" : "showRegularPanel");
        // Removing is offered for the player's own buildings, upgrading only if such a building is
        // also a base. Information is available for any building, whoever owns it.
        const bool humans = building->buildingData->faction == BattleData::humanPlayerFaction;
        if (engine::GameObject* b = removeUnitButton.get()) b->SetActive(humans);
        if (engine::GameObject* b = upgradeButton.get()) b->SetActive(humans && isBase);
        if (engine::GameObject* b = buildingInfoButton.get()) b->SetActive(true);
    }
    panelIsShown = true;
}

void BuildingUIPanel::HidePanelByBuildingAutoSelectionManager() {
    // A second hide in a row does nothing, so the clip isn't started again.
    if (!panelIsShown) return;
    ClearContentHolder();
    engine::Animation* a = slideUpOrDownAnimation.get();
    if (a) a->Stop();
    if (a && gameObject()->activeInHierarchy()) {
        // The clip depends on the current selection, so the caller must hide the panel before it
        // clears or changes selectedBuilding. Otherwise a base's panel would leave with the clip
        // meant for regular buildings.
        const char* clip = SelectedBase() ? "hideBasePanel" : "hideRegularPanel";
        if (hideSequence) StopSequence(hideSequence);
        hideSequence =
            StartSequence(AnimationDuringPause::Play(slideUpOrDownAnimation, clip, false, nullptr));
    }
    panelIsShown = false;
}

void BuildingUIPanel::ClearContentHolder() {
    engine::GameObject* holder = contentHolder.get();
    if (!holder) return;
    // The children are collected first, because destroying objects while walking the parent's own
    // list could change that list under the loop.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* c : holder->transform().children()) children.push_back(c->gameObject());
    for (engine::GameObject* c : children) engine::Destroy(c);
}

void BuildingUIPanel::PlaceInsideSafeArea() {
    engine::GameObject* holder = safeAreaHolder.get();
    if (!holder) return;
    const float pixelsPerUnit = ScreenParameters::numberOfPixelsInOneWorldPoint();
    // The safe area's margin is given in pixels and converted to world units: 68 pixels at 100 per
    // unit make 0.68. A pixel density of zero gives no margin instead of a division by zero.
    const float inset =
        pixelsPerUnit > 0
            ? ScreenParameters::distanceFromBottomOfTheScreenToTheBottomOfSafeAreaInPixels() / pixelsPerUnit
            : 0;
    // The strip's lower edge a little above the safe area's, wherever the panel itself was put.
    const float bottom =
        -ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfTheScreenInWorldPoints() +
        std::max(0.f, inset) + 0.15f;
    // The holder sits inside the panel, so the wanted world height is turned into the panel's
    // local units: take off the root's y, divide by its scale, then take off the strip's lower
    // edge. With bottom -4.5, root -3, scale 1 and a strip edge at -1, the holder goes to -1.5 + 1
    // = -0.5, and -3 - 0.5 - 1 is -4.5 again. A scale that isn't positive is taken as 1.
    const float rootY = transform().localPosition().y;
    const float s = transform().localScale().y > 0 ? transform().localScale().y : 1.f;
    Vec3 p = holder->transform().localPosition();
    holder->transform().SetLocalPosition({p.x, (bottom - rootY) / s - (stripY - stripHalfHeight), p.z});
}

void BuildingUIPanel::Update() {
    // After a turn between portrait and landscape the end buttons are placed again with the last
    // slot count. This comes before the test for a shown panel, so a hidden one is already right
    // when it opens.
    if (placedWide_ != ScreenParameters::Landscape()) PlaceRemoveButtonForThisNumberOfSlots(placedForSlots_);
    if (!panelIsShown) return;
    engine::GameObject* pointer = pointerToSelectedBuilding.get();
    engine::GameObject* building = BattleData::selectedBuilding.get();
    if (!pointer || !building) return;
    Vec3 p = pointer->transform().position();
    // The limit is in the panel's units and is scaled to world units before clamping. If
    // pointerLimitX were 4 and the scale 0.5, a building at x = 3.1 would leave the pointer at 2.
    // Only x changes.
    const float limit = pointerLimitX * transform().lossyScale().x;
    p.x = std::clamp(building->transform().position().x, -limit, limit);
    pointer->transform().SetPosition(p);
}

void BuildingUIPanel::RedrawPanel() {
    const Faction f = BattleData::humanPlayerFaction;
    Tint(panelBackgroundSpriteRenderer, ColorStaticData::GetBuildingUIBackgroundColor(f));
    Tint(pointerBackgroundSpriteRenderer, ColorStaticData::GetBuildingUIBackgroundColor(f));
    Tint(panelDarkOutlineSpriteRenderer, ColorStaticData::GetDarkOurlineColor(f));
    Tint(pointerDarkOutlineSpriteRenderer, ColorStaticData::GetDarkOurlineColor(f));
    // The upgrade button isn't in this list because its colour shows affordability;
    // RefreshUpgradeButton sets it below.
    for (const ObjectRef& b : {removeUnitButton, buildingInfoButton})
        if (engine::GameObject* g = b.get())
            if (auto* r = g->GetComponent<engine::SpriteRenderer>())
                r->color = ColorStaticData::GetBuildingUIButtonColor(f);
    RefreshUpgradeButton();
}

// --- colours by affordability ------------------------------------------------------------------------

void BuildingUIPanel::RefreshUpgradeButtonAndRevomeUnitsButtonColorDependingOnResource() {
    RefreshUpgradeButton();
    RefreshRemoveUnitButton();
}

void BuildingUIPanel::RefreshUpgradeButton() {
    BaseScript* base = SelectedBase();
    // Without a selected base the button keeps its last colour.
    if (!base) return;
    Tint(upgradeButtonBackground, CanMakeAtLeastOneBaseUpgrade(base)
                                      ? ColorStaticData::GetActiveBuyButtonGreenColor()
                                      : ColorStaticData::GetInactiveBuyButtonGreyColor());
}

void BuildingUIPanel::RefreshRemoveUnitButton() {
    engine::GameObject* overlay = removeUnitButtonOverlayRenderer.get();
    if (!overlay) return;
    const Faction f = BattleData::humanPlayerFaction;
    // The overlay covers the button only when not even the cheapest slot can be cleared. With
    // prices of 5 and 8, a stock of 6 leaves it uncovered and a stock of 4 covers it.
    overlay->SetActive(BattleData::GetResourceValue(PanelTexts::SecondResourceOf(f), f) <
                       GetMinPriceToRemoveButton());
}

// True as soon as one upgrade type is below its maximum and can be paid for. It uses the faction
// stored in the base's data, not the human player's, both for the currency and for the stock.
bool BuildingUIPanel::CanMakeAtLeastOneBaseUpgrade(const BaseScript* base) {
    if (!base || !base->baseData) return false;
    const BaseData& d = *base->baseData;
    for (int t = 0; t < BaseStaticData::numberOfBaseUpgradeTypes; ++t) {
        const auto type = static_cast<BaseUpgradeType>(t);
        // A type beyond the end of the stored levels counts as level 0.
        const int level =
            t < static_cast<int>(d.levelOfBaseUpgradesArray.size()) ? d.levelOfBaseUpgradesArray[t] : 0;
        // Finished types are skipped before the price lookup, so no price is requested for a level
        // at or past the maximum.
        if (level >= BaseStaticData::BaseUpgradeTypeMaxLevel[t]) continue;
        const ResourceType currency = BaseStaticData::GetResourceTypeToMakeThisBaseUpgrade(type, d.faction);
        if (BattleData::GetResourceValue(currency, d.faction) >=
            BaseStaticData::currencyToUpgradeBaseUpgradeType(t, level))
            return true;
    }
    return false;
}

// 999 is the answer when there is no base data or the slot number is outside 0 to 5. A unit in the
// slot takes precedence; without one, the slot is priced by its artifact entry.
int BuildingUIPanel::GetPriceOfRemovingThisButton(int buttonNumber, const BaseScript* base) {
    if (!base || !base->baseData || buttonNumber < 0 || buttonNumber >= 6) return 999;
    const auto i = static_cast<std::size_t>(buttonNumber);
    const UnitType unit = base->baseData->arrayOfChosenUnitTypes[i];
    if (unit != UnitType::NULL_) return UnitStaticData::priceToRemoveUnitArray[unit];
    const ArtifactType artifact = base->baseData->arrayOfChosenArtifactTypes[i];
    return ArtifactStaticData::GetPriceToRemoveArtifact(artifact);
}

int BuildingUIPanel::GetMinPriceToRemoveButton() const {
    BaseScript* base = SelectedBase();
    if (!base || !base->baseData) return 999;
    // The search starts at 999, which is also the result for a base with no slots. The loop stops
    // at six, the number of slots GetPriceOfRemovingThisButton accepts.
    int lowest = 999;
    for (int i = 0; i < std::min(base->baseData->maxNumberOfButtons, 6); ++i)
        lowest = std::min(lowest, GetPriceOfRemovingThisButton(i, base));
    return lowest;
}

// --- taps --------------------------------------------------------------------------------------------

void BuildingUIPanel::ClickUpgradeButton() {
    BaseScript* base = SelectedBase();
    if (!base) return;
    // The panel's object is switched on before the panel is opened for the base.
    if (engine::GameObject* panel = NamesHolder::Get(&NamesHolder::battleScreenUpgradeBasesPanel))
        panel->SetActive(true);
    UpgradeBasesPanel::OpenForThisBase(base);
}

void BuildingUIPanel::ClickRemoveUnitsButton() {
    BaseScript* base = SelectedBase();
    if (!base) {
        Log::Write("ERROR! selected building does not have buidling script");
        return;
    }
    base->ClickRemoveUnitsAndArtifactsButton();
}

void BuildingUIPanel::ClickBuildingInfoButton() {
    engine::GameObject* selected = BattleData::selectedBuilding.get();
    BuildingInfoPanel* info = buildingInfoPanel.get();
    if (!selected || !info) return;
    // As with the upgrade panel, the object is made active first and then filled for the selected
    // building.
    info->gameObject()->SetActive(true);
    info->OpenPanel(selected);
}

void BuildingUIPanel::ShowUpgradeBaseInfoPanel() {
    if (engine::GameObject* hint = upgradeBaseInfoPanel.get()) hint->SetActive(true);
}

void BuildingUIPanel::CloseUpgradeBaseInfoPanel() {
    if (engine::GameObject* hint = upgradeBaseInfoPanel.get()) hint->SetActive(false);
    // The battle speed is restored even if the hint object no longer exists, so the battle can't
    // be left waiting on it.
    PanelTexts::RestoreBattleSpeed();
}

// --- slot buttons ------------------------------------------------------------------------------------

Vec3 BuildingUIPanel::SlotPosition(int buttonNumber, int maxNumberOfButtons, float z) {
    // Centres the row on x = 0. Four slots lie at -1.5, -0.5, 0.5 and 1.5 times slotSpacing; a
    // single slot lies at 0.
    const float x =
        (static_cast<float>(buttonNumber) - static_cast<float>(maxNumberOfButtons - 1) * 0.5f) * slotSpacing;
    return {x, 0, z};
}

void BuildingUIPanel::PlaceRemoveButtonForThisNumberOfSlots(int n) {
    // Count and orientation are remembered so that Update can notice a turned screen and repeat
    // the placing. Despite the method's name, all three end buttons are moved.
    placedForSlots_ = n;
    placedWide_ = ScreenParameters::Landscape();
    if (placedWide_) {
        // In landscape the positions are fixed and don't depend on the number of slots.
        const std::pair<const ObjectRef*, float> places[] = {{&removeUnitButton, -landscapeEndButtonX},
                                                             {&upgradeButton, landscapeEndButtonX},
                                                             {&buildingInfoButton, landscapeInfoButtonX}};
        for (const auto& [button, x] : places)
            if (engine::GameObject* b = button->get()) b->transform().SetLocalPosition({x, stripY, 0});
        return;
    }
    // In portrait the upgrade button mirrors the remove button, and the info button lies 1.7 to
    // the left of it. If RemoveButtonX gave -3, they would stand at 3 and 1.3.
    const float x = BaseScript::RemoveButtonX(n);
    if (engine::GameObject* b = removeUnitButton.get())
        b->transform().SetLocalPosition({x, removeButtonY, 0});
    if (engine::GameObject* b = upgradeButton.get()) b->transform().SetLocalPosition({-x, removeButtonY, 0});
    if (engine::GameObject* b = buildingInfoButton.get())
        b->transform().SetLocalPosition({-x - 1.7f, removeButtonY, 0});
}

// Shared by the four Create methods. The result is null if the catalogue, the prefab or the holder
// is missing or nothing could be instantiated, so callers have to test it.
engine::GameObject* BuildingUIPanel::MakeSlotButton(const std::string& prefab, int buttonNumber,
                                                    int maxNumberOfButtons, float z) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t = catalogue ? catalogue->GetThisPrefab(prefab) : nullptr;
    engine::GameObject* holder = contentHolder.get();
    if (!t || !holder) return nullptr;
    engine::GameObject* button = engine::Templates::Instantiate(t, holder);
    if (!button) return nullptr;
    // Set after the button has its parent, so position and scale are relative to the content
    // holder.
    button->transform().SetLocalPosition(SlotPosition(buttonNumber, maxNumberOfButtons, z));
    button->transform().SetLocalScale({1, 1, 1});
    return button;
}

engine::GameObject* BuildingUIPanel::CreateUnitButtonForThisUnitTypeAndThisBuildingItem(
    int buttonNumber, Faction unitFaction, UnitType unitType, BaseScript* baseScript,
    int maxNumberOfButtons) {
    engine::GameObject* b =
        MakeSlotButton(P::unitProductionButtonPrefab, buttonNumber, maxNumberOfButtons, 0);
    // The object is returned even if it lacks the expected component; it then just stays unfilled.
    if (auto* button = b ? b->GetComponent<UnitProductionButton>() : nullptr)
        button->ShowInitialData(unitType, unitFaction, baseScript, buttonNumber);
    return b;
}

engine::GameObject* BuildingUIPanel::CreateArtifactButton(int buttonNumber, int maxNumberOfButtons,
                                                          ArtifactType artifactType) {
    engine::GameObject* b = MakeSlotButton(P::artifactButtonPrefab, buttonNumber, maxNumberOfButtons, 0);
    if (auto* button = b ? b->GetComponent<ArtifactButton>() : nullptr) button->ShowButton(artifactType);
    return b;
}

engine::GameObject* BuildingUIPanel::CreateAddButton(int buttonNumber, Faction unitFaction, UnitType,
                                                     BaseScript* baseScript, int maxNumberOfButtons) {
    // Add and remove buttons get z = -1, unit and artifact buttons 0. For the same slot and count
    // x is identical, so z is all that separates a remove button from the button it belongs to.
    engine::GameObject* b = MakeSlotButton(P::addNewUnitButtonPrefab, buttonNumber, maxNumberOfButtons, -1);
    if (auto* button = b ? b->GetComponent<AddNewUnitButton>() : nullptr)
        button->ShowButton(unitFaction, baseScript, buttonNumber);
    return b;
}

engine::GameObject* BuildingUIPanel::CreateRemoveButton(int buttonNumber, Faction unitFaction, UnitType,
                                                        BaseScript* baseScript, int maxNumberOfButtons) {
    engine::GameObject* b = MakeSlotButton(P::removeUnitButtonPrefab, buttonNumber, maxNumberOfButtons, -1);
    if (auto* button = b ? b->GetComponent<RemoveUnitButton>() : nullptr)
        button->ShowButton(unitFaction, baseScript, buttonNumber);
    return b;
}
