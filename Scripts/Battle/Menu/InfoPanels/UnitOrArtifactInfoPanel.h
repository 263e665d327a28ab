#pragma once
#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

// What a unit kind or an artifact does, over the paused game.
class UnitOrArtifactInfoPanel : public BattlePanel {
public:
    engine::Ref<engine::TextLabel> titleText;
    engine::Ref<engine::TextLabel> descriptionText;
    engine::Ref<engine::SpriteRenderer> sprite;
    UnitType unitType = UnitType::NULL_;
    ArtifactType artifactType = ArtifactType::NULL_;
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> darkOutline;

    static constexpr int descriptionLineLength = 40;

    static UnitOrArtifactInfoPanel* OfScene();
    // Makes the scene's panel visible and shows the kind (a unit kind when it is not NULL).
    static void Open(UnitType unitType, ArtifactType artifactType);

    void ShowPanel(UnitType unitType, ArtifactType artifactType);
    void ClickCloseButton();
    void RedrawPanel() override;
};
