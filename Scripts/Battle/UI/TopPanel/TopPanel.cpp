/*
 * Drives the battle's top strip. RedrawPanel fills the labels, icons and upgrade button from
 * BattleData, while Update advances the battle state and then refreshes the frame counter. Other
 * code pushes resource, pickup and wave values in through the Show methods, which tolerate unset
 * labels and objects. The pause, quit and preferences buttons stop the engine's time scale before
 * they save and open a panel, leaving BattleData::timeScale as the speed to return to.
 */
#include "Battle/UI/TopPanel/TopPanel.h"

#include <cmath>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/UnitStaticData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/MenuUI/PreferencesPanel.h"
#include "NamesHolder.h"
#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {
// Upper-casing goes through the current text language, since the rules for capitals differ between
// languages.
std::string Upper(const std::string& text) {
    return TextController111::ToUpperForLanguage(text, CurrentTextLanguageID());
}

void SetText(engine::TextLabel* label, const std::string& text) {
    if (label) label->text = text;
}

// SetActive is called only on a real change, so repeated calls with the same state do not toggle
// the object again.
void SetShown(const engine::Ref<engine::GameObject>& g, bool shown) {
    if (engine::GameObject* o = g.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetShown(engine::TextLabel* label, bool shown) {
    if (label && label->gameObject()->activeSelf() != shown) label->gameObject()->SetActive(shown);
}

// Tests activeInHierarchy rather than the object's own flag, so a screen under a hidden parent
// does not count as shown.
bool IsShown(engine::Ref<engine::GameObject> NamesHolder::*field) {
    engine::GameObject* g = NamesHolder::Get(field);
    return g && g->activeInHierarchy();
}

// Gates the new-wave and upgrade buttons; in other input states their taps do nothing.
bool InputStateTakesButtons() {
    return BattleData::playerInputState == PlayerInputState::NORMAL ||
           BattleData::playerInputState == PlayerInputState::MANUALLY_CONTROLLING_UNIT;
}

void ShowPanel(engine::Ref<engine::GameObject> NamesHolder::*field) {
    if (engine::GameObject* g = NamesHolder::Get(field)) g->SetActive(true);
}
}  // namespace

// Looked up on each call rather than cached, so callers must be ready for null.
TopPanel* TopPanel::Current() {
    NamesHolder* names = NamesHolder::Instance();
    return names ? names->battleScreenTopPanelScript.get() : nullptr;
}

// --- set-up and colours --------------------------------------------------------------------------

std::string TopPanel::GetStarsForDifficulty(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::EASY:
            return "X";
        case Difficulty::MEDIUM:
            return "XX";
        case Difficulty::HARD:
            return "XXX";
        case Difficulty::VERY_HARD:
            return "XXXX";
    }
    // Reached only by a value outside the four cases, which then reads like HARD.
    return "XXX";
}

std::string TopPanel::LevelTextForThisLevel(int levelID) {
    // ID 99 is reserved for the sandbox; other IDs count from 0, so ID 2 gives the word for level
    // followed by 3.
    if (levelID == 99) return TranslationData::GetTextBasedOnTextID("sandbox");
    return TranslationData::GetTextBasedOnTextID("level") + " " + std::to_string(levelID + 1);
}

void TopPanel::SetUpTopPanel() {
    SetText(levelText, Upper(LevelTextForThisLevel(BattleData::currentLevelID)));
    const std::string difficulty = TranslationData::GetTextBasedOnTextID("difficulty");
    SetText(difficultyText, Upper(difficulty) + ": " + GetStarsForDifficulty(BattleData::difficulty));
    SetText(difficultyTextBottom, Upper(difficulty) + ": XXX");

    const Faction f = BattleData::humanPlayerFaction;
    // Water shows for ANT and ore for ROBOT; for another faction both groups are hidden.
    SetShown(waterIconAndTextGroup, f == Faction::ANT);
    SetShown(oreIconAndTextGroup, f == Faction::ROBOT);
    for (int r = 0; r < EnumCount<ResourceType>; ++r) {
        const auto type = static_cast<ResourceType>(r);
        if (type == ResourceType::NULL_) continue;
        // Passes back the value just read, so this loop introduces no new amounts.
        BattleData::SetResourceToThisValue(BattleData::GetResourceValue(type, f), type, f);
    }
    SetShown(miscResourcesInfoPanel, false);
    if (engine::GameObject* speeds = speedButtonsGroup.get())
        if (auto* group = speeds->GetComponent<SpeedButtonsGroup>()) group->Refresh();
}

void TopPanel::RedrawPanel() {
    BattlePanel::RedrawPanel();
    ShowProperUnitOnUpgradeButton();
    ShowUpgradeButtonTextBrightIfThereAreEnoughResourcesToUpgrade();
    SetUpTopPanel();
    for (engine::SpriteRenderer* s : {c2xSpeedSprite, c3xSpeedSprite})
        if (s) s->color = engine::Color::White();
}

void TopPanel::ShowProperUnitOnUpgradeButton() {
    if (!upgradeButtonUnitSprite) return;
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    // Without a catalogue the sprite already on the button stays.
    if (catalogue)
        upgradeButtonUnitSprite->sprite =
            catalogue->GetThisSprite(PrefabsAndTextures::Paths::FactionIcon(BattleData::humanPlayerFaction));
}

// Compares one stock, the faction's upgrade resource, with the next upgrade price of each unit
// type it can produce, and stops at the first that can be paid. A stock of 50 covers a price of
// 50.
bool TopPanel::EnoughResourcesToMakeUnitUpgrade() {
    const Faction f = BattleData::humanPlayerFaction;
    const int stock = BattleData::GetResourceValue(
        UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(f), f);
    // Levels count from 0, so with 4 levels the top one is 3 and has no further upgrade.
    constexpr int maxLevel = UnitStaticData::numberOfUnitLevels - 1;
    for (UnitType t : UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(f)) {
        const UnitPurpose purpose = UnitStaticData::GetUnitPurposeForThisUnitType(t);
        const int level = BattleData::GetUnitPurposeLevel(purpose, f);
        // This check also keeps the price lookup below within the levels that can still be
        // upgraded, since the current level serves as the index.
        if (level < 0 || level >= maxLevel) continue;
        if (stock >= UnitStaticData::purposeUpgradePriceArray(static_cast<std::size_t>(ToIndex(purpose)),
                                                              static_cast<std::size_t>(level)))
            return true;
    }
    return false;
}

void TopPanel::ShowUpgradeButtonTextBrightIfThereAreEnoughResourcesToUpgrade() {
    if (!upgradeButtonText) return;
    upgradeButtonText->color = EnoughResourcesToMakeUnitUpgrade()
                                   ? ColorStaticData::GetColorFromString(upgradeTextBrightColor)
                                   : engine::Color{1, 1, 1, upgradeTextDimAlpha};
}

// --- per frame -----------------------------------------------------------------------------------

void TopPanel::Update() {
    // The battle state advances first, so the counter is drawn from this frame's values.
    BattleData::UpdateCalledFromTopPanel();
    ShowFPS();
}

void TopPanel::ShowFPS() {
    // The meter is called before the label test, so it keeps running even without a label. A false
    // result leaves the old text in place.
    if (!BattleData::UpdateFrameRateMeter() || !fPSTextMesh) return;
    // The rate is multiplied by the time scale: 30 at speed 2 shows 60, and a paused game shows 0.
    const float shown = engine::Time::GetTimeScale() * BattleData::FPS;
    fPSTextMesh->text = "FPS: " + std::to_string(static_cast<int>(std::lround(shown)));
}

void TopPanel::OnApplicationFocus(bool hasFocus) {
    if (hasFocus || !BattleData::battleIsActive || !IsShown(&NamesHolder::battleScreen)) return;
    // The limit itself does not pause: at exactly 100 seconds the battle runs on, and just past it
    // the loss of focus acts like the pause button, saves included.
    if (BattleData::timeSinceRoundStart <= secondsBeforeFocusLossPauses) return;
    if (IsShown(&NamesHolder::battleScreenPausePanel)) return;  // paused and saved already
    ClickPauseButton();
}

// --- what the others show here -------------------------------------------------------------------

void TopPanel::ShowResourceText(ResourceType resourceType, const std::string& text) {
    switch (resourceType) {
        case ResourceType::ENERGY:
            SetText(energyTextMesh, text);
            break;
        case ResourceType::ORE:
            SetText(oreTextMesh, text);
            break;
        case ResourceType::WATER:
            SetText(waterTextMesh, text);
            break;
        case ResourceType::GEM:
            SetText(gemTextMesh, text);
            // Only the gem group is revealed by its text; the other counters leave their groups'
            // visibility alone.
            SetShown(gemIconAndTextGroup, true);
            break;
        default:
            break;
    }
}

void TopPanel::HideAllMiscResourceGroups() {
    for (const ObjectRef& g : miscResourceGroupArray) SetShown(g, false);
}

void TopPanel::ShowMiscResourceGroup(int slot, std::shared_ptr<const engine::Sprite> sprite, int amount) {
    const auto j = static_cast<std::size_t>(slot);
    // A negative slot turns into a huge index in the cast, so the signed value is tested too. With
    // 3 groups, slots 0 to 2 pass.
    if (slot < 0 || j >= miscResourceGroupArray.size()) return;
    SetShown(miscResourceGroupArray[j], true);
    // The sprite and text arrays may be shorter than the group array, so each has its own bounds
    // check.
    if (j < miscResourceSpriteArray.size() && miscResourceSpriteArray[j])
        miscResourceSpriteArray[j]->sprite = std::move(sprite);
    if (j < miscResourceValueArray.size()) SetText(miscResourceValueArray[j], std::to_string(amount));
    if (j < miscResourceShadowValueArray.size())
        SetText(miscResourceShadowValueArray[j], std::to_string(amount));
}

void TopPanel::ShowTimeSpeedContainerGroup(bool shown, int seconds) {
    SetShown(timeSpeedContainerGroup, shown);
    // Hiding leaves the old seconds in both labels; they are rewritten at the next showing.
    if (!shown) return;
    SetText(timeSpeedContainerText, std::to_string(seconds));
    SetText(timeSpeedContainerTextShadow, std::to_string(seconds));
}

bool TopPanel::TimeSpeedContainerGroupIsShown() const {
    engine::GameObject* g = timeSpeedContainerGroup.get();
    return g && g->activeSelf();
}

// Shows the button again even after HideNewWaveButton, so a caller that wants it gone must hide it
// afterwards.
void TopPanel::ShowWaveGroupAndNewWaveButton(bool shown) {
    SetShown(waveGroup, shown);
    SetShown(newWaveButton, shown);
}

void TopPanel::ShowWaveTimeText(bool shown, int seconds) {
    SetShown(waveTimeText, shown);
    if (shown) SetText(waveTimeText, std::to_string(seconds));
}

void TopPanel::SetWaveNumberText(const std::string& text) {
    SetText(waveNumberText, Upper(text));
}

void TopPanel::HideNewWaveButton() {
    SetShown(newWaveButton, false);
}

// --- buttons -------------------------------------------------------------------------------------

namespace {
void SaveTheBattle() {
    BattleLevelSaver::SaveCurretnLevelProgress();
}
}  // namespace

void TopPanel::ClickPauseButton() {
    // Only the engine's scale becomes 0; the chosen speed survives in BattleData for the panel's
    // play button.
    engine::Time::SetTimeScale(0);
    SaveTheBattle();
    if (GameData* g = GameData::Instance()) {
        g->SaveGameData1();
        g->SaveGameData2();
    }
    ShowPanel(&NamesHolder::battleScreenPausePanel);
}

void TopPanel::ClickOnQuitButton() {
    engine::Time::SetTimeScale(0);
    SaveTheBattle();
    // Quitting writes the first game-data save only, whereas pausing writes both.
    if (GameData* g = GameData::Instance()) g->SaveGameData1();
    ShowPanel(&NamesHolder::battleScreenQuitToMenuPanel);
}

// Saves the game data but not the battle's progress, unlike pause and quit.
void TopPanel::ClickPreferencesButton() {
    engine::Time::SetTimeScale(0);
    if (GameData* g = GameData::Instance()) {
        g->SaveGameData1();
        g->SaveGameData2();
    }
    engine::GameObject* panel = NamesHolder::Get(&NamesHolder::preferencesPanel);
    if (!panel) return;
    panel->SetActive(true);
    // The refresh comes after activation, so it works on a panel that is already active.
    if (auto* preferences = panel->GetComponent<PreferencesPanel>()) preferences->RefreshScreen();
}

void TopPanel::ClickNewWaveButton() {
    if (!InputStateTakesButtons()) return;
    // Against the AI the press only hides the button; no wave is made.
    if (BattleData::battleType == BattleType::PLAYER_VS_AI) {
        HideNewWaveButton();
        return;
    }
    BugWaveGenerator* waves = BugWaveGenerator::Instance();
    if (!waves || !waves->data) return;
    // Zeroed before the wave is created, so the creation starts from 0 here.
    waves->data->timeItTookToDestroyAllPreviousBugs = 0;
    waves->CreateNewWaveAndDoStuffAfterItIsCreated();
    // Reset after the creation, so the countdown starts from 0 whatever the creation left in it.
    waves->data->waveTimer = 0;
}

void TopPanel::ClickUpgradeButton() {
    if (!InputStateTakesButtons()) return;
    ShowPanel(&NamesHolder::battleScreenUpgradeUnitsPanel);
}
