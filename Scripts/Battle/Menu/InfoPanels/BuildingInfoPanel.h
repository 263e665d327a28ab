#pragma once
#include "BattlePanel.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class BaseScript;

// The selected base in numbers (health, production rate, slots, queue, its units) over the paused
// game, opened from the building panel.
class BuildingInfoPanel : public BattlePanel {
public:
    engine::Ref<engine::TextLabel> nameText;
    engine::Ref<engine::TextLabel> descriptionText;
    engine::Ref<engine::TextLabel> text0;
    engine::Ref<engine::TextLabel> text1;
    engine::Ref<engine::TextLabel> text2;
    engine::Ref<engine::TextLabel> text3;
    engine::Ref<engine::TextLabel> text4;
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> darkOutline;
    engine::Ref<engine::GameObject> building;

    static constexpr int descriptionLineLength = 40;

    static BuildingInfoPanel* OfScene();

    // Fills the texts for the building, shows the panel and pauses the game.
    void OpenPanel(engine::GameObject* building);
    void OpenPanel();
    void ClickClose();
    void RedrawPanel() override;
};
