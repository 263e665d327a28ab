/*
 * Works on the unit the player steers: ShowPanel takes it from BattleData and stores it, and the
 * refresh and click methods reach it through StoredUnit, which gives null once it is dead or gone.
 * The followers are kept in a list on the unit itself, so the clicks that add or release them
 * change that list and then call RefreshPanel. The promotion buttons are filled by
 * UpdateUpgradeResourceIcons, which also records the resource behind each button, and a click
 * reads that record. Exploding and closing go through the unit's DeselectItem, which ends the
 * control.
 */
#include "Battle/BotManualControl/UnitControlPanel.h"

#include <algorithm>
#include <exception>

#include "Animations/DisableAfterTimer.h"
#include "Battle/InputStatesChanger.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitPromotionWithResources.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/UnitStaticData.h"
#include "HelperMethods.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "Text/TextController111.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::Log;
using engine::Vec3;

namespace {
std::string Translate(const std::string& id) {
    return TranslationData::GetTextBasedOnTextID(id);
}

// Compares with the object's own flag, not its parents', and calls SetActive only on a change. An
// empty reference is ignored.
void SetShown(const engine::Ref<engine::GameObject>& g, bool shown) {
    if (engine::GameObject* o = g.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

// Gives null both for an empty reference and for an object without a Unit, so list entries can be
// passed in unchecked.
Unit* UnitOf(const engine::Ref<engine::GameObject>& g) {
    engine::GameObject* o = g.get();
    return o ? o->GetComponent<Unit>() : nullptr;
}
}  // namespace

UnitControlPanel* UnitControlPanel::ScenePanel() {
    NamesHolder* names = NamesHolder::Instance();
    return names ? names->battleScreenUnitContolPanelScript.get() : nullptr;
}

// A panel under a hidden parent counts as hidden, and an object without its script does not count
// as a panel.
bool UnitControlPanel::PanelIsShown() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::battleScreenUnitContolPanel);
    return g && g->activeInHierarchy() && ScenePanel();
}

// A unit can be dead while its object still exists, so a live reference alone is not enough for
// the panel's actions.
Unit* UnitControlPanel::StoredUnit() const {
    Unit* u = unitScript.get();
    return u && !u->IsDead() ? u : nullptr;
}

void UnitControlPanel::RedrawPanel() {
    BattlePanel::RedrawPanel();
    const Faction f = BattleData::humanPlayerFaction;
    for (engine::SpriteRenderer* r : listofbackgroundSpriteRenderers)
        if (r) r->color = ColorStaticData::GetBuildingUIBackgroundColor(f);
    for (engine::SpriteRenderer* r : listOfDarkOutlineSpriteRenderers)
        if (r) r->color = ColorStaticData::GetDarkOurlineColor(f);
    for (engine::SpriteRenderer* r : listOfButtonSpritesThatShouldBeColored)
        if (r) r->color = ColorStaticData::GetBuildingUIButtonColor(f);
    for (engine::TextLabel* t : listOfTextsThatShouldBeColoured)
        if (t) t->color = ColorStaticData::GetBuildingUITextColor(f);
}

// The caller must have checked unitPicture, as ShowPanel does. The scale fits the longer side to
// unitPictureSize: with 1.9, a sprite of 3.8 by 1.9 units gets 0.5 and is drawn 1.9 by 0.95. A
// missing sprite counts as 1 by 1, and the 0.01 floor prevents a division by zero.
void UnitControlPanel::ShowUnitPicture(const UnitData& d) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    unitPicture->sprite =
        catalogue ? catalogue->GetSpriteForThisUnitFactionTypeAndSpriteType(
                        d.faction, d.unitType, d.itemLevel, d.unitMutation, UnitSpriteType::WITHOUT_SHADOW)
                  : nullptr;
    const engine::Vec2 size = unitPicture->sprite ? unitPicture->sprite->SizeInUnits() : engine::Vec2{1, 1};
    const float s = unitPictureSize / std::max({size.x, size.y, 0.01f});
    unitPicture->transform().SetLocalScale({s, s, 1});
}

// --- opening and refreshing ------------------------------------------------------------------------

void UnitControlPanel::ShowPanel() {
    // The player has found manual control: the hint about it stops.
    if (GameDataValues* progress = GameData::LoadedValues())
        progress->shouldTeachPlayerThatHeCanControlUnitsManually = false;
    SetShown(noUnitsWereFoundText, false);
    engine::GameObject* controlled = BattleData::unitThatIsCurrentlyUnderManualControl.get();
    Unit* u = controlled ? controlled->GetComponent<Unit>() : nullptr;
    // Returns before the two references below are written, so they change together or not at all.
    if (!u || !u->unitData) return;
    unit = controlled;
    unitScript = u;
    if (nameText) {
        const GameDataValues* progress = GameData::LoadedValues();
        nameText->text = TextController111::ToUpperForLanguage(
            Translate(ToString(u->unitData->unitType) + "_0"), progress ? progress->languageID : 1);
    }
    if (unitPicture) ShowUnitPicture(*u->unitData);
    RefreshPanel();
}

// Each of the three steps looks the unit up again, so each can also be called alone.
void UnitControlPanel::RefreshPanel() {
    if (!StoredUnit()) return;
    ShowTestsAndButtons();
    UpdateUpgradeResourceIcons();
    ShowOrHideDestroyAllButton();
}

void UnitControlPanel::ShowTestsAndButtons() {
    Unit* u = StoredUnit();
    if (!u) return;
    const auto& group = u->listOfUnitsThatFollowThisUnitThatIsUnderManualControl;
    // Shown exactly when there is nobody to release, the opposite of destroyAllButton.
    SetShown(removeUnitsUnderControlButtonForeground, group.empty());
    if (unitStatusText)
        unitStatusText->text = Translate("unitStatus") + ": " + Translate(ToString(u->unitData->unitState()));
    if (unitsUnderControlText)
        unitsUnderControlText->text = Translate("unitssUnderCommand") + ": " + std::to_string(group.size());
}

void UnitControlPanel::ShowOrHideDestroyAllButton() {
    Unit* u = StoredUnit();
    if (!u) return;
    SetShown(destroyAllButton, !u->listOfUnitsThatFollowThisUnitThatIsUnderManualControl.empty());
}

void UnitControlPanel::UpdateUpgradeResourceIcons() {
    Unit* u = StoredUnit();
    if (!u) return;
    // All buttons are hidden first, so those beyond the last resource in stock stay hidden after
    // the loop.
    for (const auto& b : arrayOfUpgradeResourceButtons) SetShown(b, false);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    int next = 0;
    // Goes through the resource types after GEM in enum order and packs those in stock to the
    // left, since next grows only when a button is filled. With stocks of 0, 3 and 1 for the first
    // three types, button 0 shows the second type with "3" and button 1 the third with "1".
    for (int r = ToIndex(ResourceType::GEM) + 1; r < EnumCount<ResourceType>; ++r) {
        const auto type = static_cast<ResourceType>(r);
        if (BattleData::GetResourceValue(type, BattleData::humanPlayerFaction) <= 0) continue;
        // With more types in stock than buttons, the later ones in enum order are not shown.
        if (next >= numberOfUpgradeResourceButtons) break;
        SetShown(arrayOfUpgradeResourceButtons[next], true);
        if (engine::SpriteRenderer* s = arrayOfUpgradeResourceSprites[next]; s && catalogue)
            s->sprite = catalogue->GetPickableResourceSprite(type);
        // ClickThisUpgradeResourceIconNumber reads this entry, so it must be written together with
        // the icon.
        arrayOfResourceTypesAssosiatedWithUpgradeButtons[next] = type;
        if (engine::TextLabel* count = arrayOfUpgradeResourceCounts[next])
            count->text = std::to_string(BattleData::GetResourceValue(type, BattleData::humanPlayerFaction));
        // A promotion the unit already has keeps its button, marked as used, and a click on it
        // does nothing.
        SetShown(arrayOfSpriteObjectOKSignesThatShowThatItIsAlreadyUsed[next],
                 UnitPromotionWithResources::UnitHasThisPromotion(u, type));
        ++next;
    }
}

// --- the group ---------------------------------------------------------------------------------------

void UnitControlPanel::ClickAddMoreUnitsUnderCommand() {
    Unit* u = StoredUnit();
    if (!u || !u->unitData) {
        Log::Write("ERROR! unitScript = null");
        return;
    }
    auto& group = u->listOfUnitsThatFollowThisUnitThatIsUnderManualControl;
    const Vec3 here = u->LocalPosition();
    const auto sameKind = BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(
        u->unitData->unitPurpose, BattleData::humanPlayerFaction, true);
    // The unit itself and its present followers are dropped before the closest are picked, so that
    // they take none of the places. With 8 units found, one being the steered unit and 2 already
    // following, 5 candidates remain and all of them join.
    HelperMethods::ObjectList candidates;
    for (const auto& c : HelperMethods::GetlistOfItemsThatAreWithinCertainRadiusFromTarget(
             sameKind, here, radiusToLookForUnitsToAdd)) {
        if (c.get() == u->gameObject()) continue;
        if (std::find(group.begin(), group.end(), c) != group.end()) continue;
        candidates.push_back(c);
    }
    const auto taken =
        HelperMethods::GetListOfClosestGameObjectFromThisList(here, candidates, unitsAddedOrRemovedAtATime);
    engine::GameObject* notice = noUnitsWereFoundText.get();
    engine::Animation* flicker = notice ? notice->GetComponent<engine::Animation>() : nullptr;
    if (taken.empty()) {
        if (notice) {
            notice->SetActive(true);
            if (flicker) flicker->Play("TextFlicker");
            if (auto* timer = notice->GetComponent<DisableAfterTimer>()) timer->StartTimer(timer->timeToStop);
        }
    } else {
        // A success takes down the notice of an earlier fruitless click at once, without waiting
        // for its timer.
        if (flicker) flicker->Stop();
        SetShown(noUnitsWereFoundText, false);
        for (const auto& t : taken) {
            Unit* follower = UnitOf(t);
            if (!follower) continue;
            // An inactive unit joins the group too, but only active ones play the animation and
            // are called over.
            group.push_back(t);
            if (!t->activeInHierarchy()) continue;
            follower->ShowAppearAnimation();
            // Each follower gets its own random direction, so they do not all head for the same
            // point. With the steered unit at (10, 4) and d of (0.6, 0.8), the follower goes to
            // (10.6, 4.8).
            const engine::Vec2 d = HelperMethods::GetRandomVector2Normalized();
            follower->GoToThisWaypointAfterClick({here.x + d.x, here.y + d.y, here.z});
        }
    }
    RefreshPanel();
}

// Releases the farthest followers first and leaves the nearest: a group of 8 loses 5 on the first
// click and the remaining 3 on the next. An empty group only causes a refresh.
void UnitControlPanel::ClickRemoveUnitsFromCommand() {
    Unit* u = StoredUnit();
    if (!u) return;
    auto& group = u->listOfUnitsThatFollowThisUnitThatIsUnderManualControl;
    if (!group.empty()) {
        // A small group goes whole (the farthest-first search skips members standing on the unit).
        const auto released =
            static_cast<int>(group.size()) <= unitsAddedOrRemovedAtATime
                ? group
                : HelperMethods::GetListOfGameObjectFromThisListThatHaveHighestDistanceFromTargetPos(
                      u->LocalPosition(), group, unitsAddedOrRemovedAtATime);
        // released is a separate list, so erasing from group does not disturb this loop.
        for (const auto& r : released) {
            auto it = std::find(group.begin(), group.end(), r);
            if (it == group.end()) continue;
            group.erase(it);
            // An entry without a Unit has still been taken off the list; only real units get a new
            // state.
            if (Unit* member = UnitOf(r)) {
                member->SetUnitStateToThis(UnitState::STARTING, "ClickRemoveUnitsFromCommand");
                member->SwitchStateWhenTheMovementIsFinished("ClickRemoveUnitsFromCommand");
            }
        }
    }
    RefreshPanel();
}

// --- promotions --------------------------------------------------------------------------------------

void UnitControlPanel::ClickThisUpgradeResourceIconNumber(int resourceNumber) {
    Unit* u = StoredUnit();
    if (!u || resourceNumber < 0 || resourceNumber >= numberOfUpgradeResourceButtons) return;
    const ResourceType type =
        arrayOfResourceTypesAssosiatedWithUpgradeButtons[static_cast<std::size_t>(resourceNumber)];
    const Faction human = BattleData::humanPlayerFaction;
    // The stock is read again at the click, since the button shows it as of the last refresh. A
    // unit that already has the promotion does not use up another pickup.
    if (BattleData::GetResourceValue(type, human) <= 0 ||
        UnitPromotionWithResources::UnitHasThisPromotion(u, type))
        return;
    if (SoundAndMusic* sounds = SoundAndMusic::Instance(); sounds && sounds->UnitPromotionSound)
        sounds->UnitPromotionSound->PlayAttachedSound(1, 1);
    // Promotes before the stock is spent, so the refresh set off by the spending already finds the
    // promotion and can mark the button.
    UnitPromotionWithResources::PromoteThisUnitWithThisResource(u, type);
    // Refreshes the buttons through the battle state.
    BattleData::ChangeResourceByThisAmount(-1, type, human);
    ShowPromoionMessage(type);
}

// Speed and double have their own texts; every other type shares the general promotion text.
void UnitControlPanel::ShowPromoionMessage(ResourceType resourceType) {
    const char* id = resourceType == ResourceType::UNIT_SPEED    ? "miscResourceSpeedMessage"
                     : resourceType == ResourceType::UNIT_DOUBLE ? "miscResourceDoubleMessage"
                                                                 : "miscResourcePromotionMessage";
    if (Messages* messages = Messages::Instance()) messages->AddMessageToMessageQueue(Translate(id));
}

// --- explosions and closing --------------------------------------------------------------------------

void UnitControlPanel::ExplodeAndKill(Unit* u) {
    u->ExplodeUnitAndDealDamageOrHealingToEnemies(explosionRadius, explosionForceCoefficient);
    u->DoThisWhenHealthIsZero();
}

// An exception from the unit's code is logged and ends the click there, so the steps after it are
// skipped.
void UnitControlPanel::ClickExplodeUnit() {
    try {
        Unit* u = StoredUnit();
        if (!u) return;
        ExplodeAndKill(u);
        u->DeselectItem();
    } catch (const std::exception& e) {
        Log::Write(std::string("ERROR while trying to explode a unit: ") + e.what());
    }
}

void UnitControlPanel::ClickExplodeAllUnits() {
    try {
        Unit* u = StoredUnit();
        if (!u) return;
        // Works on a copy, because the deaths below may change the unit's own list during the
        // loop.
        const auto group = u->listOfUnitsThatFollowThisUnitThatIsUnderManualControl;
        // Death is tested at each member's turn, not beforehand, since an earlier explosion may
        // have changed it. The steered unit goes last, once its followers are done.
        for (const auto& m : group)
            if (Unit* member = UnitOf(m); member && !member->IsDead()) ExplodeAndKill(member);
        ExplodeAndKill(u);
        u->DeselectItem();
    } catch (const std::exception& e) {
        Log::Write(std::string("ERROR while trying to explode all units: ") + e.what());
    }
}

void UnitControlPanel::ClickClose() {
    // Reads unitScript directly instead of StoredUnit, so a dead unit whose object still exists
    // can be deselected too.
    Unit* u = unitScript.get();
    const bool steered = u && BattleData::unitThatIsCurrentlyUnderManualControl.get() == u->gameObject();
    // Deselecting the steered unit ends the control, hides this panel and goes back to NORMAL.
    if (steered) {
        u->DeselectItem();
        return;
    }
    // Nothing steered through this panel (released, or gone): it still closes, or the back key
    // would be stuck on it.
    SetShown(engine::Ref<engine::GameObject>(gameObject()), false);
    // Other states are left alone, so closing does not cancel a waiting power or sandbox bonus.
    if (BattleData::playerInputState == PlayerInputState::MANUALLY_CONTROLLING_UNIT) {
        // Cleared before the switch, so that the switch to NORMAL finds no controlled unit to
        // deselect.
        BattleData::unitThatIsCurrentlyUnderManualControl = nullptr;
        InputStatesChanger::ChageInputStateToThis(PlayerInputState::NORMAL);
    }
}
