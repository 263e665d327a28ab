/*
 * Presents one mutation of a unit kind as a choice, in one of three states: locked, selectable or
 * currently chosen. ShowUnitTypeAndMutation stores the kind and mutation, and the state tests and
 * drawing helpers all read those two fields, so it must come before them. The state itself is not
 * stored but derived from the shared BattleData arrays at each call. A click writes the choice
 * into BattleData and then refreshes the other views that depend on it.
 */
#include "Battle/Menu/Units/UnitMutationButton.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Menu/Units/UpgradeUnitsPanel.h"
#include "Battle/Menu/UpgradePanelTexts.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"

using namespace panel_texts;

namespace {
std::size_t At(UnitType t) {
    return static_cast<std::size_t>(ToIndex(t));
}
// Blends from white to the given colour, alpha included: share 0 is white and share 1 is the
// colour itself. A channel of 0.5 with share 0.9 gives 1 - 0.5 * 0.9 = 0.55.
engine::Color TowardFromWhite(engine::Color b, float share) {
    return {1 + (b.r - 1) * share, 1 + (b.g - 1) * share, 1 + (b.b - 1) * share, 1 + (b.a - 1) * share};
}
}  // namespace

bool UnitMutationButton::ThisMutationIsUnlocked() const {
    // The basic look needs no unlocking, so it is selectable even for kinds the unlock arrays do
    // not cover.
    if (mutation == 0) return true;
    const auto& unlocked =
        mutation == 1 ? BattleData::firstMutationIsUnlockedArray : BattleData::secondMutationIsUnlockedArray;
    // Mutations above 2 have no unlock array and count as locked. The bounds test stands before
    // the element access because evaluation stops at the first false condition.
    return mutation <= 2 && At(unitType) < unlocked.size() && unlocked[At(unitType)];
}

bool UnitMutationButton::ThisIsTheCurrentMutation() const {
    const auto& chosen = BattleData::playerUnitMutatuion;
    // A kind beyond the end of the array counts as using mutation 0, matching
    // PanelTexts::PlayerMutationOf.
    return (At(unitType) < chosen.size() ? chosen[At(unitType)] : 0) == mutation;
}

bool UnitMutationButton::CanSelectButton() const {
    return ThisMutationIsUnlocked() && !ThisIsTheCurrentMutation();
}

void UnitMutationButton::ShowUnitTypeAndMutation(UnitType type, int m) {
    // Hidden first because the same button can be filled again for another kind;
    // ShowLockedMutation at the end turns it back on when needed.
    if (engine::TextLabel* t = unlockText.get()) t->gameObject()->SetActive(false);
    unitType = type;
    mutation = m;
    const Faction human = BattleData::humanPlayerFaction;
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        if (auto* s = unitSprite.get())
            s->sprite = catalogue->GetSpriteForThisUnitFactionTypeAndSpriteType(
                human, type, 0, m, UnitSpriteType::WITHOUT_SHADOW);
    const engine::Color b = ColorStaticData::GetBuildingUIBackgroundColor(human);
    if (auto* s = backgroundSprite.get())
        s->color = TowardFromWhite(b, ThisMutationIsUnlocked() ? 0.9f : 0.96f);
    // A white outline marks the mutation in use; the others get the faction's light outline.
    if (auto* s = outlineSprite.get())
        s->color = ThisIsTheCurrentMutation() ? engine::Color::White()
                                              : ColorStaticData::GetLightOurlineColor(human);
    ShowSelectButton();
    ShowDescriptionText();
    if (!ThisMutationIsUnlocked()) ShowLockedMutation();
}

void UnitMutationButton::ShowSelectButton() {
    // The "selected" mark is cleared up front, so just the branch for the current mutation has to
    // show it. The result is the mark, the button or, for a locked mutation, neither.
    Show(selectedText, false);
    if (!ThisMutationIsUnlocked()) {
        Show(selectButton, false);
    } else if (ThisIsTheCurrentMutation()) {
        Show(selectButton, false);
        Show(selectedText, true);
    } else {
        Show(selectButton, true);
    }
    if (auto* s = selectButtonSprite.get()) s->color = ColorStaticData::GetActiveBuyButtonGreenColor();
}

void UnitMutationButton::ShowDescriptionText() {
    const std::string kind = ToString(unitType);
    Set(descriptionText, Wrapped(T(kind + "_" + std::to_string(mutation) + "_description"), 34));
    // The name starts with the basic form, and a mutation adds its own name after a dash. Mutation
    // 2 therefore joins the texts of "_0" and "_2", while mutation 0 shows a single name.
    std::string name = T(kind + "_0");
    if (mutation > 0) name += " - " + T(kind + "_" + std::to_string(mutation));
    Set(nameText, Upper(name));
    // Fitted after the text is set, since the width depends on the final upper-case name.
    FitWidth(nameText.get(), 9.6f);
}

int UnitMutationButton::GetLevelToUnlockMutation() const {
    // Searches the level rewards for this exact pair of kind and mutation; the earliest level
    // wins. Levels are indexed from 0 but shown from 1, so a reward at index 4 yields 5.
    for (int level = 0; level < LevelStaticData::numberOfLevels; ++level)
        if (LevelStaticData::GetUnitRewardForThisLevel(level) == unitType &&
            LevelStaticData::GetUnitRewardMutationForThisLevel(level) == mutation)
            return level + 1;
    // No level gives this mutation: the mismatch in the data is logged and 1 is returned, so the
    // label still has a number to show.
    engine::Log::Write("ERROR! failed to find level to unlock mutation " + ToString(unitType) + ", " +
                       std::to_string(mutation));
    return 1;
}

void UnitMutationButton::ShowLockedMutation() {
    engine::TextLabel* t = unlockText.get();
    if (!t) return;
    t->gameObject()->SetActive(true);
    t->text = Upper(T("toUnlock") + " " + std::to_string(GetLevelToUnlockMutation()));
    FitWidth(t, 5.6f);
}

// The choice is written before any refresh, so views redrawn from BattleData pick up the new
// mutation. A click on a locked mutation changes nothing but still closes the selection panel.
void UnitMutationButton::ClickSelectButton() {
    if (ThisMutationIsUnlocked()) {
        if (At(unitType) < BattleData::playerUnitMutatuion.size())
            BattleData::playerUnitMutatuion[At(unitType)] = mutation;
        engine::GameObject* units = NamesHolder::Get(&NamesHolder::battleScreenUpgradeUnitsPanel);
        // The units panel is refreshed only while it is visible.
        if (units && units->activeInHierarchy())
            if (auto* panel = units->GetComponent<UpgradeUnitsPanel>()) panel->RefreshScreen();
        // The production buttons show the new look at once.
        engine::GameObject* selected = BattleData::selectedBuilding.get();
        BaseScript* base = selected ? selected->GetComponent<BaseScript>() : nullptr;
        // Buttons are rebuilt only if the selected building is a base of the human player, whose
        // mutations these are.
        if (base && base->baseData && base->baseData->faction == BattleData::humanPlayerFaction)
            base->ClearPanelAndCreateUnitOrArtifactButtons();
    }
    if (engine::GameObject* panel = NamesHolder::Get(&NamesHolder::battleScreenSelectUnitMutationPanel))
        panel->SetActive(false);
}
