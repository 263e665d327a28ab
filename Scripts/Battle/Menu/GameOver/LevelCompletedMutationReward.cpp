/*
 * Shows a unit kind before and after the mutation that a level unlocked, then ends the reward
 * sequence. ShowPanel turns the level into a unit and a mutation number, which together select the
 * texts and the second picture. OKPressed needs nothing from the level, so the level is not kept.
 */
#include "Battle/Menu/GameOver/LevelCompletedMutationReward.h"

#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/Menu/PanelTexts.h"
#include "Data/BattleData.h"
#include "NamesHolder.h"
#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

void LevelCompletedMutationReward::ShowPanel(int levelID) {
    // Without a mutation reward the panel hides itself and leaves its texts and pictures
    // untouched. This test comes before the unit lookup, so the code below can rely on a real
    // reward.
    if (!LevelCompleted::LevelHasMutationReward(levelID)) {
        gameObject()->SetActive(false);
        return;
    }
    const UnitType unit = LevelStaticData::GetUnitRewardForThisLevel(levelID);
    const int mutation = LevelStaticData::GetUnitRewardMutationForThisLevel(levelID);
    // One key serves both texts: the unit's name, an underscore and the mutation number, such as
    // "_1" at the end, names the title, and adding "_description" names the longer text.
    const std::string name = ToString(unit) + "_" + std::to_string(mutation);
    if (engine::TextLabel* t = rewardTitleText.get())
        t->text = TextController111::ToUpperForLanguage(
            PanelTexts::Translated("reward") + ": " + PanelTexts::Translated(name), CurrentTextLanguageID());
    if (engine::TextLabel* t = rewardDescriptionText.get())
        t->text = PanelTexts::WrappedForLanguage(PanelTexts::Translated(name + "_description"),
                                                 descriptionSymbolsInALine);
    // Mutation 0 is the unmutated look, placed beside the unlocked one at the same size so the two
    // can be compared.
    PanelTexts::ShowPictureFitting(initialUnitSprite.get(), LevelCompleted::RewardUnitPicture(unit, 0),
                                   unitSpriteSize);
    PanelTexts::ShowPictureFitting(mutationUnitSprite.get(),
                                   LevelCompleted::RewardUnitPicture(unit, mutation), unitSpriteSize);
    gameObject()->SetActive(true);
}

void LevelCompletedMutationReward::OKPressed() {
    gameObject()->SetActive(false);
    LevelCompleted::ShowRateGameOrShowAdsAndSwitchScreenWhenAllTheLevelCompletedPanelsAreSho();
}
