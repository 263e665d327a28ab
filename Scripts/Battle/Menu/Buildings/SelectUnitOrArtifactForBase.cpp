/*
 * Lets the player choose what goes into one slot of a base, laying out a grid of unit buttons
 * above a grid of artifact buttons. Opening stores the base and slot, rebuilds both grids and
 * pauses the battle. A tap on a button only moves the selection and its texts; the base's data
 * changes when OK is pressed. CanInstallButton is the shared rule that dims buttons, decides on
 * the highlight and guards the final write. Closing through OK restores the battle speed, which
 * pairs with the pause made on opening.
 */
#include "Battle/Menu/Buildings/SelectUnitOrArtifactForBase.h"

#include <vector>

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Menu/Buildings/UnitOrArtifactButtonForSelection.h"
#include "Battle/Menu/PanelTexts.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/UnitStaticData.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using engine::Log;

namespace {
// The children are copied into a list first, so destroying them cannot disturb the collection
// being walked.
void DestroyChildren(engine::GameObject* holder) {
    if (!holder) return;
    std::vector<engine::GameObject*> children;
    for (engine::Transform* c : holder->transform().children()) children.push_back(c->gameObject());
    for (engine::GameObject* c : children) engine::Destroy(c);
}

void Show(const engine::Ref<engine::TextLabel>& label, bool shown) {
    if (engine::TextLabel* t = label.get()) t->gameObject()->SetActive(shown);
}

void Place(const engine::Ref<engine::GameObject>& g, float y) {
    if (engine::GameObject* o = g.get()) o->transform().SetLocalPosition({0, y, -2});
}

bool IsTurret(ArtifactType a) {
    return ArtifactStaticData::ThisArtifactTypeIsATurret(a);
}
}  // namespace

SelectUnitOrArtifactForBase* SelectUnitOrArtifactForBase::OfScene() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::selectUnitForBasePanel);
    return g ? g->GetComponent<SelectUnitOrArtifactForBase>() : nullptr;
}

void SelectUnitOrArtifactForBase::OpenForThisSlot(BaseScript* base, int slot) {
    SelectUnitOrArtifactForBase* panel = OfScene();
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->ShowPanel(base, slot);
}

// Clears what the previous opening left before building anything. Without a base or its data the
// grids stay empty and baseScript stays null, so CanInstallButton refuses everything and OK merely
// closes the panel.
void SelectUnitOrArtifactForBase::ShowPanel(BaseScript* base, int slot) {
    Show(unlockText, false);
    selectedButton = nullptr;
    buttonNumber = slot;
    DestroyChildren(unitButtonsHolder.get());
    DestroyChildren(artifactButtonsHolder.get());
    listOfAllButtonScripts.clear();
    baseScript = nullptr;
    if (base && base->baseData) {
        // Both fields must be set before CreateButtons, which lists units by faction and tests
        // each button against baseScript.
        baseScript = base;
        faction = base->baseData->faction;
        CreateButtons();
    }
    const engine::Vec3 p = transform().localPosition();
    // Subtracting contentMiddleY puts the middle of the drawn content, not the panel's origin, on
    // the safe area's middle. With a safe middle of 1 and a content middle of 3, the panel goes to
    // y = -2.
    transform().SetLocalPosition({p.x, PanelTexts::SafeAreaMiddleY() - contentMiddleY, p.z});
    PanelTexts::PauseForPanel();
}

UnitOrArtifactButtonForSelection* SelectUnitOrArtifactForBase::CreateButton(ObjectRef holder, int index,
                                                                            const char* name) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t =
        catalogue
            ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::unitOrArtifactButtonForSelectionPrefab)
            : nullptr;
    if (!t || !holder.get()) return nullptr;
    engine::GameObject* g = engine::Templates::Instantiate(t, holder.get());
    if (!g) return nullptr;
    g->SetName(name);
    // Column 2 of the five is the centre, so x runs from -5.6 to 5.6, and rows go downwards. Index
    // 7 is column 2 of row 1, which gives x = 0 and y = -2.8.
    g->transform().SetLocalPosition({static_cast<float>(index % columns - 2) * gridSpacing,
                                     static_cast<float>(index / columns) * -gridSpacing, -1});
    g->transform().SetLocalScale({buttonScale, buttonScale, 1});
    auto* button = g->GetComponent<UnitOrArtifactButtonForSelection>();
    if (button) listOfAllButtonScripts.emplace_back(button);
    return button;
}

void SelectUnitOrArtifactForBase::CreateButtons() {
    listOfAllButtonScripts.clear();
    const std::vector<UnitType> units = UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(faction);
    for (int i = 0; i < static_cast<int>(units.size()); ++i)
        if (auto* b = CreateButton(unitButtonsHolder, i, "unitButton"))
            b->ShowButton(this, units[static_cast<std::size_t>(i)], ArtifactType::NULL_, true, faction);
    // Zero-based index of the last unit row: 5 units give 0, 6 units give 1. The heights below
    // follow from it, so extra unit rows push the units up and the artifacts down. With 6 units
    // the units title is at 5.0, its holder at 3.1, the artifacts title at -2.5 and its holder at
    // -4.4.
    const int lastRow = units.empty() ? 0 : (static_cast<int>(units.size()) - 1) / columns;
    const float unitsTitleY = static_cast<float>(lastRow) * 1.5f + 3.5f;
    const float unitHolderY = unitsTitleY - 1.9f;
    Place(unitsTitle, unitsTitleY);
    Place(unitButtonsHolder, unitHolderY);
    // Value 0 gets no button, and a - 1 puts the artifact with value 1 in the first cell.
    for (int a = 1; a < EnumCount<ArtifactType>; ++a)
        if (auto* b = CreateButton(artifactButtonsHolder, a - 1, "artifactButton"))
            b->ShowButton(this, UnitType::NULL_, static_cast<ArtifactType>(a), false, faction);
    const float artifactsTitleY = unitHolderY - gridSpacing * static_cast<float>(lastRow + 1);
    Place(artifactsTitle, artifactsTitleY);
    Place(artifactButtonsHolder, artifactsTitleY - 1.9f);
    // Waits until ShowButton has run for the whole list, then sets the starting look of units and
    // artifacts in one pass.
    for (const auto& ref : listOfAllButtonScripts)
        if (auto* b = ref.get()) {
            b->ShowDeselected(CanInstallButton(b));
            b->ShowDescriptionMark(false);
        }
    HideDescription();
}

void SelectUnitOrArtifactForBase::HideDescription() {
    Show(unitOrArtifactName, false);
    Show(unitOrArtifactDescription, false);
    Show(unlockText, false);
}

// Resets every button and hides the texts before applying the new choice, so at most one button
// carries the mark. Tapping the selected button again, or passing null, ends with nothing
// selected.
void SelectUnitOrArtifactForBase::ThisButtonWasClicked(UnitOrArtifactButtonForSelection* clicked) {
    for (const auto& ref : listOfAllButtonScripts)
        if (auto* b = ref.get()) {
            b->ShowDeselected(CanInstallButton(b));
            b->ShowDescriptionMark(false);
        }
    HideDescription();
    if (!clicked || selectedButton.get() == clicked) {
        selectedButton = nullptr;
        return;
    }
    // A choice that cannot be installed is still stored, so its texts can be read; only the
    // highlight at the end depends on CanInstallButton, and OK tests it again.
    selectedButton = clicked;
    clicked->ShowDescriptionMark(true);
    std::string name, description;
    if (clicked->trueIfUnitFalseIfArticact) {
        const std::string kind = ToString(clicked->unitType);
        // The name key always ends in _0, while the description key follows the button's mutation:
        // mutation 2 reads the kind followed by _2_description.
        name = PanelTexts::Translated(kind + "_0");
        description =
            PanelTexts::Translated(kind + "_" + std::to_string(clicked->unitMutation) + "_description");
    } else {
        const std::string kind = ToString(clicked->artifactType);
        name = PanelTexts::Translated(kind);
        description = PanelTexts::Translated(kind + "_description");
        const std::string lock = GiveUnlockTextIfArtifactIsLocked(clicked->artifactType);
        if (engine::TextLabel* t = unlockText.get(); t && !lock.empty()) {
            t->text = lock;
            t->gameObject()->SetActive(true);
        }
    }
    if (engine::TextLabel* t = unitOrArtifactName.get()) {
        PanelTexts::ShowFittingText(t, name, 0.7f, 13.5f);
        t->gameObject()->SetActive(true);
    }
    if (engine::TextLabel* t = unitOrArtifactDescription.get()) {
        t->text = PanelTexts::WrappedForLanguage(description, descriptionLineLength);
        t->gameObject()->SetActive(true);
    }
    if (CanInstallButton(clicked)) clicked->ShowSelected();
}

// A unit is refused when any slot of this base already has the same type. An artifact is refused
// when it is locked or currently used, or when it would be a second turret on this base.
bool SelectUnitOrArtifactForBase::CanInstallButton(const UnitOrArtifactButtonForSelection* button) const {
    const BaseScript* base = baseScript.get();
    if (!button || !base || !base->baseData) return false;
    const BaseData& d = *base->baseData;
    if (button->trueIfUnitFalseIfArticact) {
        for (UnitType t : d.arrayOfChosenUnitTypes)
            if (t == button->unitType) return false;
        return button->unitType != UnitType::NULL_;
    }
    const ArtifactType a = button->artifactType;
    if (a == ArtifactType::NULL_ || button->IsLocked()) return false;
    if (ArtifactStaticData::ThisArtifactIsCurrentlyUsed(a)) return false;
    if (IsTurret(a)) {
        // A turret counts whether it is recorded in turretType or sits in one of the slots. The
        // scan covers only the slots the base has, and never more than 6.
        bool carriesTurret = d.turretType != ArtifactType::NULL_;
        for (int i = 0; i < std::min<int>(d.maxNumberOfButtons, 6); ++i)
            carriesTurret =
                carriesTurret || IsTurret(d.arrayOfChosenArtifactTypes[static_cast<std::size_t>(i)]);
        if (carriesTurret) return false;
    }
    return true;
}

void SelectUnitOrArtifactForBase::ClickOKButton() {
    UnitOrArtifactButtonForSelection* chosen = selectedButton.get();
    BaseScript* base = baseScript.get();
    // The selection alone is not enough, because it may hold a dimmed button. The slot is also
    // checked against the base's own count, capped at 6: a base with 4 slots accepts 0 to 3.
    if (chosen && base && base->baseData && CanInstallButton(chosen) && buttonNumber >= 0 &&
        buttonNumber < std::min(base->baseData->maxNumberOfButtons, 6)) {
        const auto i = static_cast<std::size_t>(buttonNumber);
        // Writing one array clears the other, so a slot never holds both kinds. A leftover unit
        // would hide a new artifact wherever the unit is looked at first, as RemoveUnitButton does
        // for its picture.
        if (chosen->trueIfUnitFalseIfArticact) {
            base->baseData->arrayOfChosenUnitTypes[i] = chosen->unitType;
            base->baseData->arrayOfChosenArtifactTypes[i] = ArtifactType::NULL_;
        } else {
            base->baseData->arrayOfChosenUnitTypes[i] = UnitType::NULL_;
            base->baseData->arrayOfChosenArtifactTypes[i] = chosen->artifactType;
        }
        // Has to follow the array writes, so that the base is passed with the new choice in place.
        ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(base);
        // Only the selected base's buttons live in the strip.
        if (BattleData::selectedBuilding.get() == base->gameObject())
            base->ClearPanelAndCreateUnitOrArtifactButtons();
        base->ShowRangeCircleIfThereIsAnArtifactWIthRange();
    }
    // Outside the condition, so a refused or missing choice still closes the panel and undoes the
    // pause from ShowPanel.
    gameObject()->SetActive(false);
    PanelTexts::RestoreBattleSpeed();
}

std::string SelectUnitOrArtifactForBase::GiveUnlockTextIfArtifactIsLocked(ArtifactType artifactType) const {
    const auto& unlocked = BattleData::thisArtifactIsUnlockedArray;
    const auto i = static_cast<std::size_t>(artifactType);
    // An artifact whose index lies beyond the array counts as locked.
    if (i < unlocked.size() && unlocked[i]) return "";
    // Levels are counted from 0 in the data and from 1 for the player, so level index 4 is shown
    // as 5. When no level rewards the artifact, the fallback of 0 is shown as 1.
    return PanelTexts::Translated("tounlock") + " " +
           std::to_string(GetLevelToUnlockArtifact(artifactType) + 1);
}

int SelectUnitOrArtifactForBase::GetLevelToUnlockArtifact(ArtifactType artifactType) {
    for (int level = 0; level < LevelStaticData::numberOfLevels; ++level)
        if (LevelStaticData::GetArtifactRewardForThisLevel(level) == artifactType) return level;
    Log::Write("ERROR! failed to find a level to unlock artifact " + ToString(artifactType));
    return 0;
}

void SelectUnitOrArtifactForBase::RedrawPanel() {
    // The panel takes the human player's colours, whereas the buttons use the faction read from
    // the base.
    const Faction f = BattleData::humanPlayerFaction;
    if (auto* r = background.get()) r->color = ColorStaticData::GetBuildingUIBackgroundColor(f);
    if (auto* r = darkOutline.get()) r->color = ColorStaticData::GetDarkOurlineColor(f);
}
