/*
 * Draws one unit kind's upgrade row and handles its two buttons. CreateGroup ties the row to a
 * kind and its purpose; after that RefreshGroup calls CalculateValues, which copies level, price
 * and stats into fields, and writes them into the labels and sprites. The level and the resource
 * live in BattleData, so the fields are a snapshot that has to be renewed before it is used. A
 * purchase changes BattleData and then redraws through the panel, because other rows can depend on
 * the same level and resource.
 */
#include "Battle/Menu/Units/UpgradeUnitMenuGroup.h"

#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Menu/Units/PulsingButtonAnimation.h"
#include "Battle/Menu/Units/UnitMutationPanel.h"
#include "Battle/Menu/Units/UpgradeUnitsPanel.h"
#include "Battle/Menu/UpgradePanelTexts.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/UnitStaticData.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "engine/core/Templates.h"

using namespace panel_texts;
using engine::Vec3;

namespace {
int Mutation(UnitType t) {
    // The cast turns a negative index into a huge one, so the single comparison below rejects both
    // ends of the range and such a kind counts as mutation 0.
    const auto i = static_cast<std::size_t>(ToIndex(t));
    return i < BattleData::playerUnitMutatuion.size() ? BattleData::playerUnitMutatuion[i] : 0;
}
}  // namespace

void UpgradeUnitMenuGroup::CreateGroup(UnitType type, UpgradeUnitsPanel* panel, bool showBuyButton) {
    unitType = type;
    // The purpose has to be known before RefreshGroup runs, since the level and the price are
    // looked up by purpose and not by unit kind.
    unitPurpose = UnitStaticData::GetUnitPurposeForThisUnitType(type);
    upgradeUnitsPanel = panel;
    shouldShowBuyButton = showBuyButton;
    Show(buyButtonAndPriceAndMaxLevelGroup, showBuyButton);
    RefreshGroup();
}

void UpgradeUnitMenuGroup::CalculateValues() {
    // Levels count from 0, so the highest is one less than their number; with 6 levels it would be
    // 5.
    maxPurposeLevel = UnitStaticData::numberOfUnitLevels - 1;
    const Faction human = BattleData::humanPlayerFaction;
    currentPurposeLevel = BattleData::GetUnitPurposeLevel(unitPurpose, human);
    resourceTypeRequiredForUpgrade =
        UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(human);
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        if (auto* s = upgradePriceResourceSpriteRenderer.get())
            s->sprite = catalogue->GetResourceIcon(resourceTypeRequiredForUpgrade);
    availableResource = BattleData::GetResourceValue(resourceTypeRequiredForUpgrade, human);
    // The level is used directly as the column of the stat arrays, so it has to stay within 0 and
    // maxPurposeLevel.
    const int l = currentPurposeLevel;
    currentAttackValue = UnitStaticData::unitAttackArray[unitType][l];
    currentResourceCapacity = UnitStaticData::resourceCarryingCapacityArray[unitType][l];
    currentHealth = UnitStaticData::unitHealthArray[unitType][l];
    currentSpeed = UnitStaticData::unitMovementSpeedArray[unitType][l];
    // The top level has no column l + 1 to read. The price and the next-level fields then keep
    // their former values, so readers check the level before using them.
    if (l < maxPurposeLevel) {
        resourceAmountRequiredToUpgrade = UnitStaticData::purposeUpgradePriceArray[unitPurpose][l];
        nextLevelAttackValue = UnitStaticData::unitAttackArray[unitType][l + 1];
        nextLevelResourceCapacity = UnitStaticData::resourceCarryingCapacityArray[unitType][l + 1];
        nextLevelHealth = UnitStaticData::unitHealthArray[unitType][l + 1];
        nextLevelSpeed = UnitStaticData::unitMovementSpeedArray[unitType][l + 1];
    }
}

void UpgradeUnitMenuGroup::RefreshGroup() {
    CalculateValues();
    const Faction human = BattleData::humanPlayerFaction;
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        if (auto* s = unitSprite.get())
            s->sprite = catalogue->GetSpriteForThisUnitFactionTypeAndSpriteType(
                human, unitType, currentPurposeLevel, Mutation(unitType), UnitSpriteType::WITHOUT_SHADOW);
    Set(unitDescriptionTextMesh, Upper(T(ToString(unitType) + "_0")));
    // Comes after the name is set, because the squares are placed by the measured width of that
    // text.
    ShowLevelWithSquareSprites();
    ShowMutationButtonColorIfMutationAvailable();

    const bool top = currentPurposeLevel >= maxPurposeLevel;
    // Below the top level a value of 20 that grows to 25 reads "name: 20 -> 25"; at the top it is
    // just "name: 20", which keeps the outdated next-level value off the screen.
    auto line = [top](const std::string& id, const std::string& now, const std::string& next) {
        return T(id) + ": " + now + (top ? "" : " -> " + next);
    };
    auto n = [](int v) { return std::to_string(v); };
    // One label serves both cases: fighting units show their attack, the others their carrying
    // capacity, which is captioned as repair for ANT_REPAIR.
    if (unitPurpose == UnitPurpose::ATTACK_AND_DEFENCE)
        Set(attackText, line("attack", n(currentAttackValue), n(nextLevelAttackValue)));
    else
        Set(attackText, line(unitType == UnitType::ANT_REPAIR ? "repair" : "resource",
                             n(currentResourceCapacity), n(nextLevelResourceCapacity)));
    Set(healthText, line("health", n(currentHealth), n(nextLevelHealth)));
    Set(speedText, line("speed", HelperMethods::ShortestText(currentSpeed),
                        HelperMethods::ShortestText(nextLevelSpeed)));

    Show(upgradeButton, !top);
    Show(upgradePriceGroup, !top);
    Show(upgradeMaxLevelTextObject, top);
    // The price is meaningful only below the top level. Having exactly the price is enough for the
    // green button, the same test that ClickUpgradeButton makes.
    if (!top) {
        Set(upgradePriceTextObject, std::to_string(resourceAmountRequiredToUpgrade));
        if (auto* b = upgradeButtonBackgroundSpriteRenderer.get())
            b->color = availableResource >= resourceAmountRequiredToUpgrade
                           ? ColorStaticData::GetActiveBuyButtonGreenColor()
                           : ColorStaticData::GetInactiveBuyButtonGreyColor();
    }
}

void UpgradeUnitMenuGroup::ShowLevelWithSquareSprites() {
    engine::GameObject* holder = levelSpriteObjectHolder.get();
    engine::TextLabel* name = unitDescriptionTextMesh.get();
    if (!holder) return;
    engine::Transform& h = holder->transform();
    // Old squares go from last to first, so the remaining indexes stay valid even if a destroyed
    // child leaves the list at once.
    for (int i = h.childCount() - 1; i >= 0; --i) engine::Destroy(h.GetChild(i)->gameObject());
    // The squares' share is taken off the room before the name is fitted. With five squares that
    // is 0.33 + 5 * 0.4 = 2.33, which leaves 3.87 of 6.2 for the name; a longer name is scaled
    // down.
    const float width = FitWidth(name, nameRoom - (0.33f + 0.4f * static_cast<float>(maxPurposeLevel)));
    const Vec3 at = name ? name->transform().localPosition() : Vec3{};
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* square =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::whiteSquarePrefab) : nullptr;
    for (int i = 0; i < maxPurposeLevel && square; ++i) {
        engine::GameObject* s = engine::Templates::Instantiate(square, holder);
        if (!s) return;
        // The first square starts 0.33 past the fitted name and each further one 0.4 later,
        // slightly nearer in z. At purpose level 2, squares 0 and 1 are bright (alpha 0.8) and the
        // rest faint (0.1).
        s->transform().SetLocalPosition(
            {at.x + width + 0.33f + 0.4f * static_cast<float>(i), at.y, at.z - 0.01f});
        s->transform().SetLocalScale({0.3f, 0.3f, 1});
        if (auto* r = s->GetComponent<engine::SpriteRenderer>())
            r->color = {1, 1, 1, i < currentPurposeLevel ? 0.8f : 0.1f};
    }
}

// True while the kind still has mutation 0 and at least one completed level has it as its reward.
// Without loaded game data the answer is false.
bool UpgradeUnitMenuGroup::UnitCanBeMutated() const {
    if (Mutation(unitType) > 0) return false;
    const GameDataValues* values = GameData::LoadedValues();
    if (!values) return false;
    for (int level = 0; level < LevelStaticData::numberOfLevels; ++level) {
        const auto i = static_cast<std::size_t>(level);
        // The size check comes first, so levels beyond the end of the saved list count as not
        // completed instead of being read.
        if (i < values->thisLevelIsCompleted.size() && values->thisLevelIsCompleted[i] &&
            LevelStaticData::GetUnitRewardForThisLevel(level) == unitType)
            return true;
    }
    return false;
}

void UpgradeUnitMenuGroup::ShowMutationButtonColorIfMutationAvailable() {
    const bool can = UnitCanBeMutated();
    if (auto* s = mutateButtonSprite.get())
        s->color = ColorStaticData::GetColorFromString(can ? "#C050E2" : "#6f6372");
    // Both branches are needed: a row that pulsed before has to stop once a mutation has been
    // chosen.
    if (PulsingButtonAnimation* pulse = mutateButtonPulsingAnimation.get()) {
        if (can)
            pulse->PlayAnimation();
        else
            pulse->StopAnimation();
    }
}

void UpgradeUnitMenuGroup::ClickUpgradeButton() {
    // The check below has to use the present level and resource, not those of the last redraw.
    CalculateValues();
    const Faction human = BattleData::humanPlayerFaction;
    // The level is tested first because at the top the price field is not updated and can't be
    // relied on.
    if (currentPurposeLevel < maxPurposeLevel && availableResource >= resourceAmountRequiredToUpgrade) {
        // The amount is a change, so spending passes the price as a negative number. The price was
        // read for the old level, before the next call raises it.
        BattleData::ChangeResourceByThisAmount(-resourceAmountRequiredToUpgrade,
                                               resourceTypeRequiredForUpgrade, human);
        BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(unitPurpose, human);
        if (UpgradeUnitsPanel* panel = upgradeUnitsPanel.get())
            if (engine::Animation* a = panel->topResourceAnimation.get()) a->Play("ShowSize12");
        if (engine::Animation* a = animatonForUnitPrice.get()) a->Play("ShowSize096");
    }
    // Runs even if nothing was bought. A purchase can alter other rows: with 100 of the resource,
    // paying 60 leaves 40, and a button priced 50 has to turn grey.
    RefreshThisGroupAndAllOtherUnitUpgradeGroups();
}

void UpgradeUnitMenuGroup::ClickModifyButton() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::battleScreenSelectUnitMutationPanel);
    if (!g) return;
    // The panel is made active before it is filled for this row's unit kind.
    g->SetActive(true);
    if (auto* panel = g->GetComponent<UnitMutationPanel>()) panel->ShowPanel(unitType);
}

void UpgradeUnitMenuGroup::RefreshThisGroupAndAllOtherUnitUpgradeGroups() {
    // The panel's RefreshScreen reaches this row through its purpose group, so the row redraws
    // itself directly only when it has no panel.
    if (UpgradeUnitsPanel* panel = upgradeUnitsPanel.get())
        panel->RefreshScreen();
    else
        RefreshGroup();
}
