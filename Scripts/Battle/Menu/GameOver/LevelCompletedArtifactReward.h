#pragma once
#include "Battle/Menu/GameOver/EndOfBattlePanel.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// After the level-completed panel: the artifact the level unlocked
// (NamesHolder::levelCompletedArtifactReward).
class LevelCompletedArtifactReward
    : public EndOfBattlePanel<LevelCompletedArtifactReward, &NamesHolder::levelCompletedArtifactReward> {
public:
    int levelID = 0;
    engine::Ref<engine::TextLabel> rewardTitleText;
    engine::Ref<engine::TextLabel> rewardDescriptionText;
    engine::Ref<engine::SpriteRenderer> artifactSprite;
    float artifactSpriteSize = 3.2f;
    // Characters in a line of the description before it wraps (the language's own measure).
    int descriptionSymbolsInALine = 30;

    void ShowPanel(int levelID);
    // The mutation panel follows when the level also gives one; else the sequence ends.
    void OKPressed();
    bool LevelHasMutationReward() const;
};
