#pragma once
#include "Battle/Menu/GameOver/EndOfBattlePanel.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// The last reward panel: a unit kind's look before and after the mutation the level unlocked
// (NamesHolder::levelCompletedMutationReward).
class LevelCompletedMutationReward
    : public EndOfBattlePanel<LevelCompletedMutationReward, &NamesHolder::levelCompletedMutationReward> {
public:
    engine::Ref<engine::TextLabel> rewardTitleText;
    engine::Ref<engine::TextLabel> rewardDescriptionText;
    engine::Ref<engine::SpriteRenderer> initialUnitSprite;
    engine::Ref<engine::SpriteRenderer> mutationUnitSprite;
    float unitSpriteSize = 3.2f;
    int descriptionSymbolsInALine = 30;

    void ShowPanel(int levelID);
    // Ends the sequence.
    void OKPressed();
};
