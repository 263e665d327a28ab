/*
 * Fills an artifact slot with picture, fitted name and tinted background, and keeps the type so
 * that a tap can open its description.
 */
#include "Battle/Menu/Buildings/ArtifactButton.h"

#include "Battle/Menu/InfoPanels/UnitOrArtifactInfoPanel.h"
#include "Battle/Menu/PanelTexts.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"

void ArtifactButton::ShowButton(ArtifactType type) {
    artifactType = type;
    if (auto* r = backgroundSprite.get()) {
        // The player's button colour with a tenth of the way to pure green: artifacts read apart from units.
        const engine::Color c = ColorStaticData::GetBuildingUIButtonColor(BattleData::humanPlayerFaction);
        const engine::Color green{0, 1, 0, 1};
        // Each channel moves a tenth of the way: a red of 0.5 becomes 0.45, a green of 0.5 becomes
        // 0.55.
        r->color = {c.r + (green.r - c.r) * 0.1f, c.g + (green.g - c.g) * 0.1f, c.b + (green.b - c.b) * 0.1f,
                    c.a + (green.a - c.a) * 0.1f};
    }
    PanelTexts::ShowPictureFitting(artifactSprite.get(), PanelTexts::ArtifactPicture(type), 1.9f);
    if (auto* t = artifactNameText.get())
        PanelTexts::ShowFittingText(t, PanelTexts::Translated(ToString(type)), 0.46f, 2.9f);
}

void ArtifactButton::ClickInfo() {
    // The NULL_ unit type leaves the artifact as the only thing to describe.
    UnitOrArtifactInfoPanel::Open(UnitType::NULL_, artifactType);
}
