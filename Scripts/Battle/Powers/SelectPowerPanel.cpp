/*
 * Runs the choice between two power offers. ShowPanel resets the per-opening arrays, starts the
 * delayed pause, picks the offers and draws them; a click then hands the chosen power to the
 * PowersHolder, restores the battle speed and hides the panel. Offers, level-up flags and power
 * types sit in parallel arrays indexed by choice, and the drawing methods read only those. The
 * list of powers already shown outlives one opening, so NullifyValuesWhenCreatingOrLoadingLevel
 * has to clear it before another level starts.
 */
#include "Battle/Powers/SelectPowerPanel.h"

#include <algorithm>

#include "Battle/Powers/PowerStaticData.h"
#include "Battle/Powers/PowersHolder.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "HelperMethods.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "NamesHolder.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}
std::string T(const std::string& id) {
    return TranslationData::GetTextBasedOnTextID(id);
}
// The stored level counts from 0. A power whose index lies outside the level table also counts as
// level 0.
int Level(PowerType p) {
    const auto i = static_cast<std::size_t>(ToIndex(p));
    return i < BattleData::playerPowerLevel.size() ? BattleData::playerPowerLevel[i] : 0;
}
void SetText(const SelectPowerPanel::Label& label, const std::string& text) {
    if (engine::TextLabel* t = label.get()) t->text = text;
}
void Show(const SelectPowerPanel::Label& label, bool shown) {
    if (engine::TextLabel* t = label.get()) t->gameObject()->SetActive(shown);
}
bool Contains(const std::vector<PowerType>& list, PowerType p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}
}  // namespace

SelectPowerPanel* SelectPowerPanel::OnScene() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::selectPowerPanel);
    return g ? g->GetComponent<SelectPowerPanel>() : nullptr;
}

// A panel that is active itself but sits under an inactive parent counts as not shown.
bool SelectPowerPanel::IsShown() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::selectPowerPanel);
    return g && g->activeInHierarchy();
}

// Dropping the shown list makes its powers available again; ShowPanel creates an empty one when it
// next opens. With powerTypeArray empty, the drawing loops below do nothing until then.
void SelectPowerPanel::NullifyValuesWhenCreatingOrLoadingLevel() {
    listOfPowersThatWereShown.reset();
    listOfPowerTypesThatAreAlreadyUnUse.clear();
    powerTypeArray.clear();
}

void SelectPowerPanel::ShowPanel(PowersHolder* powersPanel) {
    powersHolder = powersPanel;
    // The fire power is only a filler that keeps the array at full length. Whether a choice is
    // real is told by choiceHasOffer, which starts false and is set during selection.
    powerTypeArray.assign(numberOfChoices, PowerType::POWER_FIRE);
    choiceHasOffer.assign(numberOfChoices, false);
    choiceIsLevelUp.assign(numberOfChoices, false);
    // This list is rebuilt from the holder's slots at each opening, unlike the shown list, which
    // keeps growing through the battle.
    listOfPowerTypesThatAreAlreadyUnUse.clear();
    if (!listOfPowersThatWereShown) listOfPowersThatWereShown.emplace();
    // A choice made within half a second leaves the battle running: hiding the panel stops this.
    StopAllSequences();
    // The sequences were stopped just before, so a pause still waiting from an earlier opening
    // cannot cut this half second short.
    StartSequence(PauseTheBattleAfterHalfASecond());
    SelectPowersToChooseFrom();
    RefreshPanel();
}

engine::Sequence SelectPowerPanel::PauseTheBattleAfterHalfASecond() {
    co_await engine::WaitSeconds{0.5f};
    engine::Time::SetTimeScale(0);
}

// Choice i mirrors slot i of the holder: a filled slot offers its own power one level higher, an
// empty slot draws a random new one. Without a holder or its data both choices are drawn at
// random.
void SelectPowerPanel::SelectPowersToChooseFrom() {
    PowersHolder* holder = powersHolder.get();
    const PowersHolderData* d = holder ? holder->powersHolderData.get() : nullptr;
    for (int i = 0; i < numberOfChoices; ++i) {
        // HasSlot comes first because it guards the indexing of the slot array.
        if (d && d->HasSlot(i) && d->thisPowerSlotIsFilledWithPower[At(i)]) {
            powerTypeArray[At(i)] = d->powerTypeArray[At(i)];
            choiceHasOffer[At(i)] = true;
            choiceIsLevelUp[At(i)] = true;
            listOfPowerTypesThatAreAlreadyUnUse.push_back(d->powerTypeArray[At(i)]);
            continue;
        }
        PowerType p{};
        if (!GetRandomPowerType(p)) continue;  // nothing left to offer for this slot
        powerTypeArray[At(i)] = p;
        choiceHasOffer[At(i)] = true;
        // Recording the draw at once also keeps the next slot of this same opening from drawing
        // the same power.
        listOfPowersThatWereShown->push_back(p);
    }
}

// Takes the faction's list for this battle type, removes powers in use or already shown, and picks
// evenly from the rest. With five powers, one in use and two others shown, two candidates remain.
// When none remain it returns false and leaves powerType untouched.
bool SelectPowerPanel::GetRandomPowerType(PowerType& powerType) {
    std::vector<PowerType> candidates = PowerStaticData::GetListOfPowerTypesForThisFaction(
        BattleData::humanPlayerFaction, BattleData::battleType);
    std::erase_if(candidates, [this](PowerType p) {
        return Contains(listOfPowerTypesThatAreAlreadyUnUse, p) ||
               (listOfPowersThatWereShown && Contains(*listOfPowersThatWereShown, p));
    });
    if (candidates.empty()) return false;
    powerType = candidates[At(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return true;
}

void SelectPowerPanel::RedrawPanel() {
    tints.Apply(BattleData::humanPlayerFaction);
}

bool SelectPowerPanel::ChoiceIsALevelUp(int choice) const {
    return choice >= 0 && At(choice) < choiceIsLevelUp.size() && choiceIsLevelUp[At(choice)];
}

// Before the first ShowPanel choiceHasOffer is empty, so the size check hides both buttons instead
// of reading past its end.
void SelectPowerPanel::RefreshPanel() {
    for (int i = 0; i < numberOfChoices; ++i)
        if (engine::GameObject* b = choiceButtons[At(i)].get())
            b->SetActive(At(i) < choiceHasOffer.size() && choiceHasOffer[At(i)]);
    ShowPowerSpritesAndLevels();
    ShowPowersCharacteristics();
}

void SelectPowerPanel::ShowPowerSpritesAndLevels() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    for (int i = 0; i < numberOfChoices && At(i) < powerTypeArray.size(); ++i) {
        const PowerType p = powerTypeArray[At(i)];
        if (auto* s = powerSpriteArray[At(i)].get(); s && catalogue) s->sprite = catalogue->GetPowerSprite(p);
        // The level it will reach, counted from 1.
        Show(powerLevelArray[At(i)], ChoiceIsALevelUp(i));
        // The stored level counts from 0 and the offer adds one, hence the 2: a held power stored
        // as level 0 is shown as 2.
        if (ChoiceIsALevelUp(i)) SetText(powerLevelArray[At(i)], std::to_string(Level(p) + 2));
    }
}

// Each parameter row shows the value at the current level and, for a level-up, the value at the
// next one. A new power is described at its stored level.
void SelectPowerPanel::ShowPowersCharacteristics() {
    for (int i = 0; i < numberOfChoices && At(i) < powerTypeArray.size(); ++i) {
        const PowerType p = powerTypeArray[At(i)];
        const int level = Level(p);
        const bool levelUp = ChoiceIsALevelUp(i);
        const bool percent = p == PowerType::BASE_DAMAGE || p == PowerType::BASE_HEALING;
        // With values 10 and 8 at the current and next level, a level-up row ends in "10 -> 8",
        // while a new power's row ends in "10".
        auto line = [&](const char* id, auto valueAt) {
            std::string s = T(id) + ": " + valueAt(level);
            if (levelUp) s += " -> " + valueAt(level + 1);
            return s;
        };
        SetText(nameTextMesh[At(i)], panel_texts::Upper(T(ToString(p))));
        SetText(descriptionTextMesh[At(i)], panel_texts::Wrapped(T(ToString(p) + "_description"), 36));
        SetText(parametersTextMesh0[At(i)], line("chargeTime", [p](int l) {
                    return std::to_string(PowerStaticData::PowerRechargeTime[p][l]);
                }));
        SetText(parametersTextMesh1[At(i)], line("strength", [p, percent](int l) {
                    return std::to_string(PowerStaticData::PowerStrength[p][l]) + (percent ? "%" : "");
                }));
        const bool freeze = p == PowerType::POWER_FREEZE;
        // The same labels serve every opening, so the duration row has to be switched off again
        // when the next offer is not the freeze power.
        Show(parametersTextMesh2[At(i)], freeze);
        if (freeze)
            SetText(parametersTextMesh2[At(i)], line("duration", [p](int l) {
                        return HelperMethods::ShortestText(PowerStaticData::PowerDurationTime[p][l]);
                    }));
    }
}

// Clicks on an index out of range or on a choice without an offer are ignored, so the filler power
// can't be taken.
void SelectPowerPanel::ClickThisPowerButton(int buttonNumber) {
    if (buttonNumber < 0 || At(buttonNumber) >= choiceHasOffer.size() || !choiceHasOffer[At(buttonNumber)])
        return;
    selectedPowerPosition = buttonNumber;
    PowersHolder* holder = powersHolder.get();
    if (holder) holder->AddOrLevelUpThisPowerType(powerTypeArray[At(buttonNumber)]);
    // The battle resumes at its own chosen speed, not at a fixed 1. This also undoes the pause if
    // the half second has already passed.
    engine::Time::SetTimeScale(BattleData::timeScale);
    gameObject()->SetActive(false);
    // Gems that passed two thresholds at once bring the next choice now.
    if (holder) holder->ShowPowerSelectPanelIfEnoughGemsWereCollected();
}
