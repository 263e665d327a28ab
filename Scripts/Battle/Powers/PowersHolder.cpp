/*
 * Runs the power buttons of a battle: slot state lives in a shared PowersHolderData, and the
 * pictures, charge bars and pulses are derived from it. InitiateOnLevelStart or LoadSavedPowers
 * supplies that data, and Update then adds frame time to the filled slots until they count as
 * charged. Gem totals are turned into a number of earned choices, and the select panel opens while
 * fewer have been taken. A click goes from ClickOnPower to SelectPower, which records type and
 * slot in BattleData; the field tap goes on to PowersImplementation, which reports back through
 * DoThisAfterPowerWasUsed to empty the slot.
 */
#include "Battle/Powers/PowersHolder.h"

#include <algorithm>

#include "Battle/InputStatesChanger.h"
#include "Battle/Powers/PowerStaticData.h"
#include "Battle/Powers/PowersImplementation.h"
#include "Battle/Powers/SelectPowerPanel.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "engine/core/Time.h"

using engine::Vec3;

namespace {
std::size_t At(int slot) {
    return static_cast<std::size_t>(slot);
}
int PowerLevel(PowerType p) {
    const auto i = static_cast<std::size_t>(ToIndex(p));
    return i < BattleData::playerPowerLevel.size() ? BattleData::playerPowerLevel[i] : 0;
}
}  // namespace

PowersHolder* PowersHolder::OnPowersPanel() {
    engine::GameObject* panel = NamesHolder::Get(&NamesHolder::powersPanel);
    return panel ? panel->GetComponent<PowersHolder>() : nullptr;
}

void PowersHolder::OnEnable() {
    // Slots already set up or loaded survive the panel being hidden and shown again; without this
    // test a second enable would replace them with empty ones.
    if (!initiated) InitiateOnLevelStart();
}

void PowersHolder::InitiateOnLevelStart() {
    powersHolderData = std::make_shared<PowersHolderData>();
    PowersHolderData& d = *powersHolderData;
    d.numberOfTimesTheNewPowerWasSelected = 0;
    d.numberOfPowers = numberOfSlots;
    for (int i = 0; i < numberOfSlots; ++i) {
        d.powerTypeArray[At(i)] = PowerType::POWER_FIRE;
        d.thisPowerSlotIsFilledWithPower[At(i)] = false;
        if (engine::GameObject* g = powerGroupArray[At(i)].get()) g->SetActive(false);
    }
    UpdatePowerArraysBasedOnCurrentPowerLevels();
    initiated = true;
}

void PowersHolder::LoadSavedPowers(std::shared_ptr<PowersHolderData> savedData) {
    if (!savedData) return;
    powersHolderData = std::move(savedData);
    UpdatePowerArraysBasedOnCurrentPowerLevels();
    initiated = true;
}

void PowersHolder::UpdatePowerArraysBasedOnCurrentPowerLevels() {
    if (!powersHolderData) return;
    PowersHolderData& d = *powersHolderData;
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    for (int i = 0; i < numberOfSlots; ++i) {
        if (!d.HasSlot(i)) continue;
        engine::GameObject* group = powerGroupArray[At(i)].get();
        // Hidden first and shown again only when the slot is filled, so loaded data with an empty
        // slot does not keep an old button on screen.
        if (group) group->SetActive(false);
        const PowerType p = d.powerTypeArray[At(i)];
        if (auto* s = powerSprite[At(i)].get(); s && catalogue) s->sprite = catalogue->GetPowerSprite(p);
        if (!d.thisPowerSlotIsFilledWithPower[At(i)]) continue;
        if (group) group->SetActive(true);
        d.timeToFullyChargeThisPowerArray[At(i)] =
            static_cast<float>(PowerStaticData::PowerRechargeTime[p][PowerLevel(p)]);
        if (d.thisPowerIsCharged[At(i)]) PlayPulse(i);
    }
}

void PowersHolder::Update() {
    if (initiated) UpdatePowerCharge();
}

void PowersHolder::UpdatePowerCharge() {
    if (!powersHolderData) return;
    PowersHolderData& d = *powersHolderData;
    for (int i = 0; i < numberOfSlots; ++i) {
        if (!d.HasSlot(i) || !d.thisPowerSlotIsFilledWithPower[At(i)]) continue;
        // Scaled time: no charging while paused, faster at higher speeds.
        d.timeThisPowerSlotWasCharging[At(i)] += engine::Time::deltaTime;
        // The time grows even on a charged slot; this call cuts it back to the full time in the
        // same frame.
        ShowThisPowerCharging(i);
    }
}

void PowersHolder::ShowThisPowerCharging(int slot) {
    PowersHolderData& d = *powersHolderData;
    float& charged = d.timeThisPowerSlotWasCharging[At(slot)];
    const float full = d.timeToFullyChargeThisPowerArray[At(slot)];
    // Stays 1 when the full time is 0, so the bar shows full and nothing is divided by zero.
    float fraction = 1;
    if (charged > full) {
        charged = full;
        if (!d.thisPowerIsCharged[At(slot)]) {
            PlayPulse(slot);
            d.thisPowerIsCharged[At(slot)] = true;
        }
    } else if (full > 0) {
        fraction = std::min(1.f, charged / full);
    }
    if (engine::GameObject* bar = powerWhiteFillingBackground[At(slot)].get()) {
        const Vec3 s = bar->transform().localScale();
        bar->transform().SetLocalScale({fraction * chargeBarFullScale, s.y, s.z});
    }
}

// A power already in a slot gains one level; a new one takes the first empty slot at level 0. If
// it is not held and no slot is empty, the slots stay as they are, but the choice still counts as
// taken.
void PowersHolder::AddOrLevelUpThisPowerType(PowerType powerType) {
    if (!powersHolderData) InitiateOnLevelStart();
    PowersHolderData& d = *powersHolderData;
    const auto level = static_cast<std::size_t>(ToIndex(powerType));
    bool held = false;
    for (int i = 0; i < numberOfSlots; ++i) {
        if (!d.HasSlot(i) || !d.thisPowerSlotIsFilledWithPower[At(i)] || d.powerTypeArray[At(i)] != powerType)
            continue;
        held = true;
        if (level < BattleData::playerPowerLevel.size()) BattleData::playerPowerLevel[level] += 1;
        // Charged on the next frame: a power taken is ready at once.
        d.timeThisPowerSlotWasCharging[At(i)] = 999;
    }
    if (!held)
        for (int i = 0; i < numberOfSlots; ++i) {
            if (!d.HasSlot(i) || d.thisPowerSlotIsFilledWithPower[At(i)]) continue;
            d.thisPowerSlotIsFilledWithPower[At(i)] = true;
            d.powerTypeArray[At(i)] = powerType;
            if (level < BattleData::playerPowerLevel.size()) BattleData::playerPowerLevel[level] = 0;
            if (engine::GameObject* g = powerGroupArray[At(i)].get()) g->SetActive(true);
            // ShowThisPowerCharging cuts this to the real full time, so it works as long as
            // recharge times stay below 999.
            d.timeThisPowerSlotWasCharging[At(i)] = 999;
            break;
        }
    // Has to follow the level change, because the recharge time is looked up by level.
    UpdatePowerArraysBasedOnCurrentPowerLevels();
    d.numberOfTimesTheNewPowerWasSelected += 1;
}

// --- gems --------------------------------------------------------------------------------------------

int PowersHolder::GetHowMuchPowerUpdatesShouldHaveHappened(int gems) {
    // Counts the thresholds reached by finding the first one above the gems, which needs the table
    // in rising order. If it held 10, 25 and 45, then 9 gems would give 0, exactly 10 would give
    // 1, and 45 would give 3.
    const auto& t = PowerStaticData::totalGemsToGetThisLevel;
    for (int u = 0; u < t.Length(); ++u)
        if (t[u] > gems) return u;
    return t.Length();
}

// The size of one step; update must be below the table length, which GemProgressText checks first.
// If the first two thresholds were 10 and 25, update 1 would need 25 - 10 = 15 gems, and 12 gems
// would read as 2/15.
int PowersHolder::HowMuchGemsNeededForNextUpdate(int update) {
    const auto& t = PowerStaticData::totalGemsToGetThisLevel;
    if (update <= 0) return t[0];
    return t[update] - t[update - 1];
}

int PowersHolder::HowMuchGemsAlreadyCompletedForNextUpdate(int update, int gems) {
    if (update <= 0) return gems;
    return gems - PowerStaticData::totalGemsToGetThisLevel[update - 1];
}

std::string PowersHolder::GemProgressText(int gems) {
    const int u = GetHowMuchPowerUpdatesShouldHaveHappened(gems);
    // Past the last threshold there is no next step, and looking one up would read beyond the
    // table.
    if (u >= PowerStaticData::numberOfGemThresholds) return TranslationData::GetTextBasedOnTextID("maxL");
    return TranslationData::GetTextBasedOnTextID("gem") + ": " +
           std::to_string(HowMuchGemsAlreadyCompletedForNextUpdate(u, gems)) + "/" +
           std::to_string(HowMuchGemsNeededForNextUpdate(u));
}

// The text shows the passed value, but the panel check reads the stock from BattleData, so the
// stock has to be stored before this call.
void PowersHolder::UpdatePowerAmountAndShowPowerText(int currentGemValue) {
    if (TopPanel* top = TopPanel::Current())
        top->ShowResourceText(ResourceType::GEM, GemProgressText(currentGemValue));
    ShowPowerSelectPanelIfEnoughGemsWereCollected();
}

void PowersHolder::ShowPowerSelectPanelIfEnoughGemsWereCollected() {
    if (!powersHolderData) return;
    const int gems = BattleData::GetResourceValue(ResourceType::GEM, BattleData::humanPlayerFaction);
    // Passing two thresholds at once still opens a single panel; the second choice stays owed
    // until this runs again after the first was taken.
    if (powersHolderData->numberOfTimesTheNewPowerWasSelected >=
        GetHowMuchPowerUpdatesShouldHaveHappened(gems))
        return;
    // An open choice stays as it is: showing it again would draw new offers and lose the ones on it.
    if (SelectPowerPanel::IsShown()) return;
    engine::GameObject* panelObject = NamesHolder::Get(&NamesHolder::selectPowerPanel);
    if (!panelObject) return;
    panelObject->SetActive(true);
    if (auto* panel = panelObject->GetComponent<SelectPowerPanel>()) panel->ShowPanel(this);
}

// --- arming and using --------------------------------------------------------------------------------

bool PowersHolder::SlotIsFilled(int slot) const {
    return powersHolderData && powersHolderData->HasSlot(slot) &&
           powersHolderData->thisPowerSlotIsFilledWithPower[At(slot)];
}

bool PowersHolder::SlotIsCharged(int slot) const {
    return SlotIsFilled(slot) && powersHolderData->thisPowerIsCharged[At(slot)];
}

void PowersHolder::ClickOnPower(int powerID) {
    if (!SlotIsCharged(powerID)) return;
    // While a power waits for its target (or a sandbox bonus for its tap), the buttons do nothing.
    const PlayerInputState s = BattleData::playerInputState;
    if (s != PlayerInputState::NORMAL && s != PlayerInputState::MANUALLY_CONTROLLING_UNIT) return;
    SelectPower(powerID);
}

// Arms the slot. It tests only that the slot is filled; charge and input state are tested in
// ClickOnPower, so a direct caller has to check those itself.
void PowersHolder::SelectPower(int powerID) {
    if (!SlotIsFilled(powerID)) return;
    thisPowerIDWasClickedLast = powerID;
    const PowerType p = powersHolderData->powerTypeArray[At(powerID)];
    // Stays up until the input state is back to normal.
    if (Messages* messages = Messages::Instance())
        messages->ShowMessageImmediately(TranslationData::GetTextBasedOnTextID(ToString(p) + "_message"),
                                         false);
    StopPulseAndResetScale(powerID);
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
    // Both values serve the coming field tap: ClickHereWhenPowerIsSelected picks the effect by
    // type, and PowersImplementation empties the slot by ID.
    BattleData::selectedPowerType = p;
    BattleData::selectedPowerID = powerID;
    if (engine::SpriteRenderer* picture = powerSprite[At(powerID)].get())
        ShowCancelPowerButton(picture->transform().position());
}

void PowersHolder::ShowCancelPowerButton(Vec3 globalPowerPos) {
    engine::GameObject* cancel = NamesHolder::Get(&NamesHolder::cancelPowerOrSandboxBonusButton);
    if (!cancel) return;
    cancel->SetActive(true);
    const Vec3 at = cancel->transform().position();
    cancel->transform().SetPosition({globalPowerPos.x - 2.4f, globalPowerPos.y, at.z});
}

void PowersHolder::DeselectPower(int powerID) {
    if (SlotIsCharged(powerID))
        PlayPulse(powerID);
    else
        StopPulseAndResetScale(powerID);
}

void PowersHolder::DoThisAfterPowerWasUsed(int powerButton) {
    if (!SlotIsFilled(powerButton)) return;
    // The charge is cleared before the input state changes, so a DeselectPower call made from then
    // on finds the slot uncharged and does not start the pulse again.
    powersHolderData->timeThisPowerSlotWasCharging[At(powerButton)] = 0;
    powersHolderData->thisPowerIsCharged[At(powerButton)] = false;
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::NORMAL);
    StopPulseAndResetScale(powerButton);
}

// The two base powers need the tapped item, the others only the point. The returned bools are
// ignored because a successful effect empties the slot itself, while a refused one leaves charge
// and selection as they were.
void PowersHolder::ClickHereWhenPowerIsSelected(Vec3 tapLocalPos, engine::GameObject* item) {
    switch (BattleData::selectedPowerType) {
        case PowerType::BASE_HEALING:
            PowersImplementation::ClickHereIfHealingBasePower(item, this);
            break;
        case PowerType::ANT_TROOPERS:
            PowersImplementation::CreateTroopersHere(tapLocalPos, this);
            break;
        case PowerType::POWER_FREEZE:
            PowersImplementation::ClickHereIfFreeze(tapLocalPos, this);
            break;
        case PowerType::BASE_DAMAGE:
            PowersImplementation::ClickHereIfDamageBasePower(item, this);
            break;
        case PowerType::ORBIT_STRIKE:
            PowersImplementation::ShootRocketHere(tapLocalPos, this);
            break;
        case PowerType::POWER_FIRE:
            PowersImplementation::ClickHereIfFire(tapLocalPos, this);
            break;
        case PowerType::POWER_RESOURCE_REGROWING:
            PowersImplementation::ClickHereIfResourceRegrowing(tapLocalPos, this);
            break;
    }
}

void PowersHolder::PlayPulse(int slot) {
    if (engine::Animation* a = powerPopAnimationArray[At(slot)].get()) a->Play(pulseClip);
}

void PowersHolder::StopPulseAndResetScale(int slot) {
    engine::Animation* a = powerPopAnimationArray[At(slot)].get();
    if (!a) return;
    a->Stop();
    a->transform().SetLocalScale({1, 1, 1});
}
