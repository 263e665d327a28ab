/*
 * Lets the player choose a unit kind and a count per tap while the battle stands still. ShowPanel
 * stops time and fills the buttons; a click on a unit stores the choice in static fields, shows a
 * hint and hides the panel, which starts time again. Robot and ant buttons are numbered by
 * position in the faction's list of producible kinds, and pictures and clicks both read that list
 * so that they agree.
 */
#include "Menu/GlobalMap/Sandbox/SandboxUnitsPanel.h"

#include <algorithm>
#include <vector>

#include "Battle/InputStatesChanger.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/UnitStaticData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/Messages.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// The player's current mutation of a kind, whichever faction it belongs to.
int PlayersMutationOf(UnitType unitType) {
    // The table value is clamped to 0..2, and a kind outside the table counts as mutation 0.
    const int i = ToIndex(unitType);
    const auto& table = BattleData::playerUnitMutatuion;
    return i >= 0 && i < static_cast<int>(table.size()) ? std::clamp(table[static_cast<std::size_t>(i)], 0, 2)
                                                        : 0;
}

void ShowPictures(const std::array<engine::SpriteRenderer*, 5>& pictures, Faction faction) {
    const std::vector<UnitType> kinds = UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(faction);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        engine::SpriteRenderer* picture = pictures[i];
        if (!picture) continue;
        // Cleared first, so a button beyond the end of the faction's list, or one drawn without a
        // catalogue, shows nothing instead of an old picture.
        picture->sprite = nullptr;
        if (!catalogue || i >= kinds.size()) continue;
        picture->sprite = catalogue->GetSpriteForThisUnitFactionTypeAndSpriteType(
            faction, kinds[i], 0, PlayersMutationOf(kinds[i]), UnitSpriteType::WITHOUT_SHADOW);
        SandboxUnitsPanel::FitPicture(picture);
    }
}

// NULL_ marks a button with no kind behind it; ChooseUnit ignores it, so the panel stays open and
// the earlier choice stands.
UnitType KindAt(Faction faction, int index) {
    const std::vector<UnitType> kinds = UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(faction);
    return index >= 0 && index < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(index)]
                                                                : UnitType::NULL_;
}
}  // namespace

// A sprite of 3 x 2 units gets the scale 1.5 / 3 = 0.5 and is shown as 1.5 x 1, keeping its
// proportions. An empty sprite returns early, which also avoids a division by zero.
void SandboxUnitsPanel::FitPicture(engine::SpriteRenderer* picture) {
    if (!picture || !picture->sprite) return;
    const engine::Vec2 size = picture->sprite->SizeInUnits();
    const float side = std::max(size.x, size.y);
    if (side <= 0) return;
    // The button may be scaled itself: the fit is in the button's space.
    const float k = pictureSize / side;
    picture->transform().SetLocalScale({k, k, 1});
}

// The choice is static and outlives any one panel, so it has to be put back to the declared
// defaults by hand.
void SandboxUnitsPanel::ResetChoiceForTests() {
    chosenFaction = Faction::BUG;
    chosenUnitType = UnitType::BUG_SMALL;
    numberOfUnitsCreatedOnTap = 1;
}

void SandboxUnitsPanel::ShowPanel() {
    engine::Time::SetTimeScale(0);
    // Tells HidePanel that the time scale is this panel's to restore.
    pausedTheBattle = true;
    ShowRobotSprites();
    ShowAntSprites();
    // The count falls back to 1 at each opening, while the chosen faction and kind are kept.
    numberOfUnitsCreatedOnTap = 1;
    RefreshButtonsThatShowNumberOfUnitsThatWillBeProducedOnOneTap();
}

void SandboxUnitsPanel::ShowRobotSprites() {
    ShowPictures(robotSpriteArray, Faction::ROBOT);
}
void SandboxUnitsPanel::ShowAntSprites() {
    ShowPictures(antSpriteArray, Faction::ANT);
}

void SandboxUnitsPanel::RefreshButtonsThatShowNumberOfUnitsThatWillBeProducedOnOneTap() {
    // The button whose count is in force gets an alpha of 0.35, the others 0.06. Buttons and
    // unitsPerTapChoices are matched by index.
    for (std::size_t i = 0; i < arrayOfNumberOfUnitButtonSprites.size(); ++i)
        if (engine::SpriteRenderer* s = arrayOfNumberOfUnitButtonSprites[i])
            s->color = {1, 1, 1, unitsPerTapChoices[i] == numberOfUnitsCreatedOnTap ? 0.35f : 0.06f};
}

void SandboxUnitsPanel::Click1xUnits() {
    numberOfUnitsCreatedOnTap = unitsPerTapChoices[0];
    RefreshButtonsThatShowNumberOfUnitsThatWillBeProducedOnOneTap();
}

void SandboxUnitsPanel::Click3xUnits() {
    numberOfUnitsCreatedOnTap = unitsPerTapChoices[1];
    RefreshButtonsThatShowNumberOfUnitsThatWillBeProducedOnOneTap();
}

void SandboxUnitsPanel::Click10xUnits() {
    numberOfUnitsCreatedOnTap = unitsPerTapChoices[2];
    RefreshButtonsThatShowNumberOfUnitsThatWillBeProducedOnOneTap();
}

// The choice is stored before the panel closes, since closing lets the battle run again and taps
// read these fields.
void SandboxUnitsPanel::ChooseUnit(Faction faction, UnitType unitType) {
    if (unitType == UnitType::NULL_) return;
    chosenFaction = faction;
    chosenUnitType = unitType;
    ClickPlaceUnitButton();
}

void SandboxUnitsPanel::ClickThisRobot(int robotID) {
    ChooseUnit(Faction::ROBOT, KindAt(Faction::ROBOT, robotID));
}
void SandboxUnitsPanel::ClickThisAnt(int antID) {
    ChooseUnit(Faction::ANT, KindAt(Faction::ANT, antID));
}
void SandboxUnitsPanel::ClickThisBug(UnitType unitType) {
    ChooseUnit(Faction::BUG, unitType);
}
void SandboxUnitsPanel::ClickSpider() {
    ChooseUnit(Faction::BUG, UnitType::SPIDER);
}

// Closes the panel but leaves the input state alone, so the next taps can place units; ClickOK is
// the way out that returns input to NORMAL.
void SandboxUnitsPanel::ClickPlaceUnitButton() {
    if (Messages* messages = Messages::Instance())
        messages->ShowMessageImmediately(TranslationData::GetTextBasedOnTextID("placeItemSandboxText"),
                                         false);
    HidePanel();
}

void SandboxUnitsPanel::ClickOK() {
    HidePanel();
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::NORMAL);
}

// The speed comes from BattleData::timeScale rather than a fixed 1, so a battle running faster or
// slower resumes at its own pace. Calling this again does not touch the time scale, because the
// flag is already cleared.
void SandboxUnitsPanel::HidePanel() {
    // Cancelling the bonus while the panel is open must not leave the battle frozen.
    if (pausedTheBattle) engine::Time::SetTimeScale(BattleData::timeScale);
    pausedTheBattle = false;
    gameObject()->SetActive(false);
}

void SandboxUnitsPanel::RedrawPanel() {
    if (panelBackground)
        panelBackground->color =
            ColorStaticData::GetBuildingUIBackgroundColor(BattleData::humanPlayerFaction);
}
