/*
 * Decides when the human has won, ends the battle and leads the player through the completion
 * panel. CheckIfTheBattleIsWon tests the condition of the battle type, records the decision and
 * freezes the field; the level is destroyed at the end of the frame. The panel then saves the
 * completion, shows the level and its rewards, and OK opens a reward panel or goes back to the
 * map. RecordDecision keeps the first result, which GameOverScript also uses for defeats.
 */
#include "Battle/Menu/GameOver/LevelCompleted.h"

#include <algorithm>
#include <cstdio>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Menu/GameOver/LevelCompletedArtifactReward.h"
#include "Battle/Menu/GameOver/LevelCompletedMutationReward.h"
#include "Battle/Menu/PanelTexts.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Data/UnitStaticData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "NamesHolder.h"
#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {
constexpr int numberOfWaves = 8;
// Level ids start at 0, so 0 to 20 are normal levels that the player sees as 1 to 21. Id 21 is the
// last level and 99 the sandbox.
constexpr int lastNormalLevel = 20;
constexpr int lastLevel = 21;
constexpr int sandboxLevel = 99;

// An empty list is all that is tested, so this also holds for an opponent that never had a base.
bool OpponentOwnsNoBase() {
    return BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE,
                                                                BattleData::enemyAIFaction)
        .empty();
}

// The wave count is needed because BossBugIsDead is also true before a boss has appeared; without
// it the battle would be won at the start. A missing generator or missing data counts as 0 waves,
// so the battle goes on.
bool AllWavesOutAndTheBossDead() {
    const BugWaveGenerator* generator = BugWaveGenerator::Instance();
    const int waves = generator && generator->data ? generator->data->numberOfCreatedWaves : 0;
    return waves >= numberOfWaves && LevelCompleted::BossBugIsDead();
}

std::string Translated(const std::string& id) {
    return TranslationData::GetTextBasedOnTextID(id);
}

std::string Upper(const std::string& text) {
    return TextController111::ToUpperForLanguage(text, CurrentTextLanguageID());
}

void SetShown(const engine::Ref<engine::GameObject>& g, bool shown) {
    if (engine::GameObject* o = g.get()) o->SetActive(shown);
}

// Hides the whole object the component sits on. Null is accepted, so callers can pass an unset
// reference's pointer.
void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void LevelCompleted::CheckIfTheBattleIsWon(bool aBaseFalls) {
    // Once a decision exists or the battle is inactive, further calls do nothing, so a win is
    // recorded and ended one time.
    if (!BattleData::battleIsActive || decision_) return;
    const char* reason = nullptr;
    switch (BattleData::battleType) {
        case BattleType::PLAYER_VS_AI:
            if (OpponentOwnsNoBase()) reason = "the opponent's last base taken";
            break;
        case BattleType::TURRET_DEFENCE:
            if (AllWavesOutAndTheBossDead()) reason = "the eighth wave out and the boss dead";
            break;
        case BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI:
            if (OpponentOwnsNoBase() && AllWavesOutAndTheBossDead())
                reason = "the opponent's bases taken, the eighth wave out and the boss dead";
            break;
        // No reason is set here, so a battle without enemies is never won through this check.
        case BattleType::NO_ENEMIES:
            break;
    }
    if (!reason) return;
    // Recorded before the teardown, while the battle's state is still there for the log and the
    // whenDecided callback.
    RecordDecision(BattleData::humanPlayerFaction, true, reason, aBaseFalls);
    const int level = BattleData::currentLevelID;
    // Nothing more happens on the field from here on.
    BattleData::battleIsActive = false;
    BattleData::timeScale = 0;
    engine::Time::SetTimeScale(0);
    auto* creator = engine::World::FindObjectOfType<BattleLevelCreator>();
    // Waiting for the end of the frame lets code that is still running on the level's objects
    // finish before they are destroyed. Without a creator, or when the sequence does not start,
    // the battle ends right here.
    if (!creator || !creator->StartSequence(EndTheBattleAfterThisFrame(level))) EndTheWonBattle(level);
}

// The id is taken by value, so the coroutine keeps its own copy while it is suspended.
engine::Sequence LevelCompleted::EndTheBattleAfterThisFrame(int levelID) {
    co_await engine::EndOfFrame{};
    EndTheWonBattle(levelID);
}

void LevelCompleted::EndTheWonBattle(int levelID) {
    if (auto* creator = engine::World::FindObjectOfType<BattleLevelCreator>()) creator->DestroyLevel();
    // The engine's time had been stopped at the decision. It runs again for the panel, while
    // BattleData::timeScale is kept at 0.
    engine::Time::SetTimeScale(1);
    if (LevelCompleted* panel = OnScene()) {
        panel->ShowScreenAndDoStuffIfLevelCompleted(levelID);
        return;
    }
    // A battle without the panel (a headless run) still keeps the completion.
    BattleData::battleIsActive = false;
    BattleData::timeScale = 0;
    WriteDataAboutTheCompletionOfTheLevel();
}

// Looks for a living boss and returns true when none is found, so a boss that never came counts as
// dead. Empty references and units without data are passed over.
bool LevelCompleted::BossBugIsDead() {
    for (const auto& ref : BattleData::GetListOfUnitsOfThisFaction(Faction::BUG)) {
        engine::GameObject* g = ref.get();
        const Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
        if (unit && unit->unitData && unit->unitData->unitType == UnitType::BUG_BOSS && !unit->IsDead())
            return false;
    }
    return true;
}

void LevelCompleted::ShowScreenAndDoStuffIfLevelCompleted(int levelID_) {
    SetShown(lastLevelText.get(), false);
    // Set before the texts and rewards, which read it. The saving step takes its id from
    // BattleData::currentLevelID instead.
    levelID = levelID_;
    BattleData::battleIsActive = false;
    BattleData::timeScale = 0;
    WriteDataAboutTheCompletionOfTheLevel();
    ShowLevelText();
    ShowRewards();
    // The panel becomes visible last, when its contents are already filled in.
    gameObject()->SetActive(true);
}

void LevelCompleted::WriteDataAboutTheCompletionOfTheLevel() {
    GameData* data = GameData::Instance();
    GameDataValues* values = GameData::LoadedValues();
    if (!data || !values) return;
    const int level = BattleData::currentLevelID;
    const auto slots = static_cast<std::size_t>(GameDataValues::kNumberOfLevelSlots);
    // An id without a slot is logged and nothing is saved, which keeps the indexing below within
    // the arrays.
    if (level < 0 || static_cast<std::size_t>(level) >= slots) {
        engine::Log::Write("ERROR! completed level " + std::to_string(level) +
                           " has no place in the progress");
        return;
    }
    const auto i = static_cast<std::size_t>(level);
    // Loaded arrays can be shorter than the number of slots, so they are grown before indexing.
    // The entries already there stay as they are; EASY and false only pad the new ones.
    if (values->thisLevelIsCompleted.size() < slots) values->thisLevelIsCompleted.resize(slots, false);
    if (values->ifPlayerCompletedLevelThisWasTheDifficulty.size() < slots)
        values->ifPlayerCompletedLevelThisWasTheDifficulty.resize(slots, Difficulty::EASY);
    auto& saved = values->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    if (saved.size() < slots) saved.resize(slots, false);
    values->thisLevelIsCompleted[i] = true;
    // Winning a level again overwrites its difficulty, even with a lower one.
    values->ifPlayerCompletedLevelThisWasTheDifficulty[i] = BattleData::difficulty;
    // A won battle has nothing left to continue, so its saved-progress mark is cleared. A defeat
    // leaves that mark alone.
    saved[i] = false;
    data->SaveGameData1();
}

std::string LevelCompleted::DifficultyText(Difficulty difficulty) {
    return Translated("difficulty") + ": " + Translated(ToString(difficulty));
}

void LevelCompleted::ShowLevelText() {
    if (engine::TextLabel* t = levelText.get())
        t->text = Upper(Translated("level") + " " + std::to_string(levelID + 1));
    if (engine::TextLabel* t = levelDifficultyText.get())
        t->text = Upper(DifficultyText(BattleData::difficulty));
}

void LevelCompleted::DeterminLevelType() {
    if (levelID >= 0 && levelID <= lastNormalLevel)
        levelType = LevelType::NORMAL_LEVEL;
    else if (levelID == lastLevel)
        levelType = LevelType::LAST_LEVEL;
    else if (levelID == sandboxLevel)
        levelType = LevelType::SANDBOX;
}

void LevelCompleted::ShowRewards() {
    // Everything optional is hidden first, since the panel may still show the rewards of an
    // earlier level. The branch for the level type then turns on what it needs.
    SetShown(rewardTextObject, false);
    SetShown(lastLevelText.get(), false);
    SetShown(artifactRewardSprite.get(), false);
    SetShown(mutationRewardSprite.get(), false);
    DeterminLevelType();
    switch (levelType) {
        case LevelType::NORMAL_LEVEL:
            ShowRewardsForNormalLevel();
            break;
        case LevelType::LAST_LEVEL:
            ShowRewardsForFinalLevel();
            break;
        case LevelType::SANDBOX:
            ShowRewardsForSandboxLevel();
            break;
    }
}

// Only the robots' production list is searched. A type that is not in it is treated as an ant
// unit, whatever it is.
Faction LevelCompleted::FactionThatMakes(UnitType unitType) {
    const auto robots = UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(Faction::ROBOT);
    return std::find(robots.begin(), robots.end(), unitType) != robots.end() ? Faction::ROBOT : Faction::ANT;
}

// Uses frame 0 of the unit's sprite sheet for the given mutation. The result is null without a
// catalogue or for NULL_.
std::shared_ptr<const engine::Sprite> LevelCompleted::RewardUnitPicture(UnitType unitType, int mutation) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!catalogue || unitType == UnitType::NULL_) return nullptr;
    return catalogue->GetFrameOfThisSpriteArray(
        PrefabsAndTextures::Paths::UnitSpriteSheet(FactionThatMakes(unitType), unitType, mutation), 0);
}

namespace {
void ShowFitting(engine::SpriteRenderer* r, std::shared_ptr<const engine::Sprite> picture, float size) {
    if (!r) return;
    PanelTexts::ShowPictureFitting(r, std::move(picture), size);
    r->gameObject()->SetActive(true);
}
}  // namespace

void LevelCompleted::ShowRewardsForNormalLevel() {
    SetShown(rewardTextObject, true);
    const bool artifact = LevelHasArtifactAsReward(levelID);
    const bool mutation = LevelHasMutationReward(levelID);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (artifact && catalogue)
        ShowFitting(artifactRewardSprite.get(),
                    catalogue->GetArtifactSprite(LevelStaticData::GetArtifactRewardForThisLevel(levelID)),
                    rewardSpriteSize);
    if (mutation)
        ShowFitting(mutationRewardSprite.get(),
                    RewardUnitPicture(LevelStaticData::GetUnitRewardForThisLevel(levelID),
                                      LevelStaticData::GetUnitRewardMutationForThisLevel(levelID)),
                    rewardSpriteSize);
    // A lone artifact moves the holder to x = 1 and a lone mutation to x = -1; with both or
    // neither it stays at 0. Its y and z are kept.
    const float x = artifact == mutation ? 0.f : artifact ? 1.f : -1.f;
    if (engine::GameObject* holder = rewardSpritesHolder.get()) {
        const engine::Vec3 p = holder->transform().localPosition();
        holder->transform().SetLocalPosition({x, p.y, p.z});
    }
}

// The text is wrapped by a number of symbols before it is put in upper case, and maxWidth then
// limits the drawn width as well.
void LevelCompleted::ShowLastLevelText(const std::string& textID) {
    engine::TextLabel* t = lastLevelText.get();
    if (!t) return;
    t->text = Upper(PanelTexts::WrappedForLanguage(Translated(textID), lastLevelTextSymbolsInALine));
    t->maxWidth = lastLevelTextRoom;
    t->gameObject()->SetActive(true);
}

void LevelCompleted::ShowRewardsForFinalLevel() {
    ShowLastLevelText("lastLevelText");
}

void LevelCompleted::ShowRewardsForSandboxLevel() {
    ShowLastLevelText("sandboxLevelCompleted");
    // Replaces the "level 100" that ShowLevelText made from id 99, so the rewards have to be shown
    // after the level text.
    if (engine::TextLabel* t = levelText.get()) t->text = Upper(Translated("sandbox"));
}

bool LevelCompleted::LevelHasArtifactAsReward(int level) {
    return LevelStaticData::GetArtifactRewardForThisLevel(level) != ArtifactType::NULL_;
}

// A mutation of 0 means no reward, even when a unit is named for the level.
bool LevelCompleted::LevelHasMutationReward(int level) {
    return LevelStaticData::GetUnitRewardForThisLevel(level) != UnitType::NULL_ &&
           LevelStaticData::GetUnitRewardMutationForThisLevel(level) != 0;
}

// The artifact is tested first, so a level with both rewards opens only the artifact panel from
// here. If the scene lacks the chosen panel, the player goes on to the map without it.
void LevelCompleted::OkButtonClicked() {
    gameObject()->SetActive(false);
    if (LevelHasArtifactAsReward(levelID)) {
        if (LevelCompletedArtifactReward* panel = LevelCompletedArtifactReward::OnScene()) {
            panel->ShowPanel(levelID);
            return;
        }
    } else if (LevelHasMutationReward(levelID)) {
        if (LevelCompletedMutationReward* panel = LevelCompletedMutationReward::OnScene()) {
            panel->ShowPanel(levelID);
            return;
        }
    }
    ShowRateGameOrShowAdsAndSwitchScreenWhenAllTheLevelCompletedPanelsAreSho();
}

void LevelCompleted::ShowRateGameOrShowAdsAndSwitchScreenWhenAllTheLevelCompletedPanelsAreSho() {
    engine::GameObject* map = NamesHolder::Get(&NamesHolder::globalMapScreen);
    MenuManager* menu = map ? engine::World::FindObjectOfType<MenuManager>(true) : nullptr;
    if (!menu) {
        // The battle alone (a --battle run) has no map to go back to.
        engine::Platform::Quit();
        return;
    }
    // The switch turns panels off, so the rate panel can only be activated after it.
    menu->SwitchScreenToThis(map, false);
    GameDataValues* values = GameData::LoadedValues();
    if (!values || !values->shouldShowRateGame) return;
    if (engine::GameObject* rate = NamesHolder::Get(&NamesHolder::rateGamePanel)) {
        rate->SetActive(true);
        // Cleared only once the panel was really shown; if the scene has none, the question stays
        // due.
        values->shouldShowRateGame = false;
    }
}

void LevelCompleted::RecordDecision(Faction winner, bool humanWon, const std::string& reason,
                                    bool aBaseChangesHands) {
    // Later calls are ignored, so the winner, time and reason of the first decision cannot be
    // replaced.
    if (decision_) return;
    decision_ = BattleDecision{winner, humanWon, BattleData::timeSinceRoundStart, reason, aBaseChangesHands};
    char clock[32];
    // One decimal is enough for the log: 83.27 seconds become "83.3".
    std::snprintf(clock, sizeof clock, "%.1f", static_cast<double>(BattleData::timeSinceRoundStart));
    engine::Log::Write("battle decided: " + ToString(winner) + " wins at " + clock + " s (" + reason + ")");
    // Called last, when the decision is already stored, so a listener that asks for Decision()
    // gets this result.
    if (whenDecided) whenDecided(*decision_);
}
