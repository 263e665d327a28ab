/*
 * Shows the artifact a finished level unlocked and passes control along the chain of reward
 * panels. ShowPanel stores the level, looks up its artifact and fills the title, description and
 * picture before the panel becomes active. OKPressed then reads the stored level to choose between
 * the mutation panel and the end of the sequence, so ShowPanel has to run first.
 */
#include "Battle/Menu/GameOver/LevelCompletedArtifactReward.h"

#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/Menu/GameOver/LevelCompletedMutationReward.h"
#include "Battle/Menu/PanelTexts.h"
#include "Data/BattleData.h"
#include "NamesHolder.h"
#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

void LevelCompletedArtifactReward::ShowPanel(int level) {
    // Stored before the lookup because OKPressed, which may be called a few lines below, reads the
    // member and not the parameter.
    levelID = level;
    const ArtifactType artifact = LevelStaticData::GetArtifactRewardForThisLevel(level);
    // A level without an artifact is logged and skipped as if OK had been pressed, so the player
    // still reaches the next panel or the campaign map.
    if (artifact == ArtifactType::NULL_) {
        engine::Log::Write("ERROR! artifact reward panel shown without artifact");
        OKPressed();
        return;
    }
    const std::string name = ToString(artifact);
    if (engine::TextLabel* t = rewardTitleText.get())
        t->text = TextController111::ToUpperForLanguage(
            PanelTexts::Translated("reward") + ": " + PanelTexts::Translated(name), CurrentTextLanguageID());
    if (engine::TextLabel* t = rewardDescriptionText.get())
        t->text = PanelTexts::WrappedForLanguage(PanelTexts::Translated(name + "_description"),
                                                 descriptionSymbolsInALine);
    PanelTexts::ShowPictureFitting(artifactSprite.get(), PanelTexts::ArtifactPicture(artifact),
                                   artifactSpriteSize);
    gameObject()->SetActive(true);
}

bool LevelCompletedArtifactReward::LevelHasMutationReward() const {
    return LevelCompleted::LevelHasMutationReward(levelID);
}

void LevelCompletedArtifactReward::OKPressed() {
    // Both conditions must hold to go on: the level gives a mutation and the scene has a panel to
    // show it. When either fails, control falls through to the end of the sequence.
    if (LevelHasMutationReward())
        if (LevelCompletedMutationReward* next = LevelCompletedMutationReward::OnScene()) {
            next->ShowPanel(levelID);
            gameObject()->SetActive(false);
            return;
        }
    gameObject()->SetActive(false);
    LevelCompleted::ShowRateGameOrShowAdsAndSwitchScreenWhenAllTheLevelCompletedPanelsAreSho();
}
