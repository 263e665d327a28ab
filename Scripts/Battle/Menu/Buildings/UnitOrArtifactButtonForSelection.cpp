/*
 * Fills one button of the selection panel with a unit or an artifact and colours it by state.
 * ShowButton stores the choice, draws picture and lock, then lets the parent panel decide whether
 * the button looks installable. The colours are mixes of white or black with the player's building
 * background colour. Clicks go straight to the parent, so the button keeps no selected state of
 * its own.
 */
#include "Battle/Menu/Buildings/UnitOrArtifactButtonForSelection.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Menu/Buildings/SelectUnitOrArtifactForBase.h"
#include "Battle/Menu/PanelTexts.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"

// Alpha is mixed like the colours and p is not clamped. From 1 toward 0.2 with p 0.85 a channel
// becomes 1 - 0.8 x 0.85 = 0.32.
engine::Color UnitOrArtifactButtonForSelection::Toward(engine::Color start, engine::Color b, float p) {
    return {start.r + (b.r - start.r) * p, start.g + (b.g - start.g) * p, start.b + (b.b - start.b) * p,
            start.a + (b.a - start.a) * p};
}

void UnitOrArtifactButtonForSelection::ShowButton(SelectUnitOrArtifactForBase* parent, UnitType unit,
                                                  ArtifactType artifact, bool isUnit, Faction faction) {
    if (engine::GameObject* l = lockObject.get()) l->SetActive(false);
    unitType = unit;
    artifactType = artifact;
    trueIfUnitFalseIfArticact = isUnit;
    unitFaction = faction;
    parentSelectUnitOrArtifactForBaseScript = parent;
    baseScript = parent ? parent->baseScript : engine::Ref<BaseScript>();
    backgroundColor = ColorStaticData::GetBuildingUIBackgroundColor(BattleData::humanPlayerFaction);
    unitMutation = PanelTexts::PlayerMutationOf(unit);
    ShowDescriptionMark(false);
    PanelTexts::ShowPictureFitting(
        unitOrArtifactSprite.get(),
        isUnit ? PanelTexts::UnitPicture(faction, unit) : PanelTexts::ArtifactPicture(artifact), 2.1f);
    if (engine::GameObject* l = lockObject.get()) l->SetActive(IsLocked());
    // CanInstallButton receives this button, so its fields have to be filled before this call.
    // Without a parent the button gets the faded look.
    ShowDeselected(parent && parent->CanInstallButton(this));
}

// Units are never locked. An artifact whose index lies outside the unlocked array counts as
// locked.
bool UnitOrArtifactButtonForSelection::IsLocked() const {
    if (trueIfUnitFalseIfArticact) return false;
    const auto& unlocked = BattleData::thisArtifactIsUnlockedArray;
    const auto i = static_cast<std::size_t>(artifactType);
    return !(i < unlocked.size() && unlocked[i]);
}

void UnitOrArtifactButtonForSelection::CkickOnButton() {
    if (SelectUnitOrArtifactForBase* parent = parentSelectUnitOrArtifactForBaseScript.get())
        parent->ThisButtonWasClicked(this);
}

// A larger p lies closer to the background colour, so a choice that cannot be installed stands out
// less, and its picture is half transparent.
void UnitOrArtifactButtonForSelection::ShowDeselected(bool canBeInstalled) {
    const engine::Color w = engine::Color::White(), k = engine::Color::Black();
    if (auto* r = backgroundSprite.get())
        r->color = Toward(w, backgroundColor, canBeInstalled ? 0.85f : 0.95f);
    if (auto* r = outlineSprite.get()) r->color = Toward(k, backgroundColor, canBeInstalled ? 0.70f : 0.90f);
    if (auto* r = unitOrArtifactSprite.get()) r->color = {1, 1, 1, canBeInstalled ? 1.f : 0.5f};
}

void UnitOrArtifactButtonForSelection::ShowSelected() {
    const engine::Color w = engine::Color::White();
    if (auto* r = backgroundSprite.get()) r->color = Toward(w, backgroundColor, 0.70f);
    if (auto* r = outlineSprite.get()) r->color = Toward(w, backgroundColor, 0.40f);
    if (auto* r = unitOrArtifactSprite.get()) r->color = {1, 1, 1, 1};
}

void UnitOrArtifactButtonForSelection::ShowDescriptionMark(bool shown) {
    if (engine::GameObject* m = markThatTheDescriptionIsShowing.get()) m->SetActive(shown);
}
