/*
 * Explains one unit kind or one artifact in a modal panel over the stopped game. The static Open
 * finds the scene's panel, activates it and passes the choice to ShowPanel, which pauses, picks
 * the texts and picture, and centres the panel vertically. The close button restores the battle
 * speed before hiding it.
 */
#include "Battle/Menu/InfoPanels/UnitOrArtifactInfoPanel.h"

#include <string>

#include "Battle/Menu/PanelTexts.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "NamesHolder.h"
#include "engine/core/GameObject.h"

// Null when the holder has no such object or the object lacks this component; Open then does
// nothing and the game keeps running.
UnitOrArtifactInfoPanel* UnitOrArtifactInfoPanel::OfScene() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::unitOrArtifactInfoPanel);
    return g ? g->GetComponent<UnitOrArtifactInfoPanel>() : nullptr;
}

void UnitOrArtifactInfoPanel::Open(UnitType unit, ArtifactType artifact) {
    UnitOrArtifactInfoPanel* panel = OfScene();
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->ShowPanel(unit, artifact);
}

void UnitOrArtifactInfoPanel::ShowPanel(UnitType unit, ArtifactType artifact) {
    PanelTexts::PauseForPanel();
    unitType = unit;
    artifactType = artifact;
    std::string title, description;
    std::shared_ptr<const engine::Sprite> picture;
    // The unit takes precedence: an artifact is considered only when the unit is NULL_. If both
    // are given, the artifact is stored but not shown.
    if (unit != UnitType::NULL_) {
        // The text key uses the player's chosen mutation, and UnitPicture looks up the same one,
        // so the words and the picture describe the same variant.
        const std::string kind = ToString(unit) + "_" + std::to_string(PanelTexts::PlayerMutationOf(unit));
        title = PanelTexts::Translated(kind);
        description = PanelTexts::Translated(kind + "_description");
        picture = PanelTexts::UnitPicture(BattleData::humanPlayerFaction, unit);
    } else {
        title = PanelTexts::Translated(ToString(artifact));
        description = PanelTexts::Translated(ToString(artifact) + "_description");
        picture = PanelTexts::ArtifactPicture(artifact);
    }
    // The title shrinks to stay within 12.5 units, while the description is broken into lines
    // instead.
    if (auto* t = titleText.get()) PanelTexts::ShowFittingText(t, title, 0.8f, 12.5f);
    if (auto* t = descriptionText.get())
        t->text = PanelTexts::WrappedForLanguage(description, descriptionLineLength);
    // A missing picture is passed on too, which clears whatever the panel showed before.
    PanelTexts::ShowPictureFitting(sprite.get(), picture, 2.6f);
    const engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, PanelTexts::SafeAreaMiddleY(), p.z});
}

void UnitOrArtifactInfoPanel::ClickCloseButton() {
    PanelTexts::RestoreBattleSpeed();
    gameObject()->SetActive(false);
}

void UnitOrArtifactInfoPanel::RedrawPanel() {
    const Faction f = BattleData::humanPlayerFaction;
    if (auto* r = background.get()) r->color = ColorStaticData::GetBuildingUIBackgroundColor(f);
    if (auto* r = darkOutline.get()) r->color = ColorStaticData::GetDarkOurlineColor(f);
}
