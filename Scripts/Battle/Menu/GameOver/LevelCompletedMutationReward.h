#pragma once
#include "Battle/Menu/UpgradePanelTexts.h"
#include "BattlePanel.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// The last reward panel: a unit kind's look before and after the mutation the level unlocked
// (NamesHolder::levelCompletedMutationReward).
class LevelCompletedMutationReward : public BattlePanel {
public:
    engine::Ref<engine::TextLabel> rewardTitleText;
    engine::Ref<engine::TextLabel> rewardDescriptionText;
    engine::Ref<engine::SpriteRenderer> initialUnitSprite;
    engine::Ref<engine::SpriteRenderer> mutationUnitSprite;
    float unitSpriteSize = 3.2f;
    int descriptionSymbolsInALine = 30;
    panel_texts::FactionTints tints;

    static LevelCompletedMutationReward* OnScene();

    void ShowPanel(int levelID);
    // Ends the sequence.
    void OKPressed();

    void RedrawPanel() override;
};
