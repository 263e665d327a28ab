/*
 * Swaps the human player and the computer opponent in the middle of a battle. ClickYes changes the
 * shared faction values in BattleData first, and the later steps read the new humanPlayerFaction
 * to reveal items, redraw panels, move the camera and announce the side. Those later steps run one
 * by one through RunStep, which logs a failure and goes on. Both answers end in ClosePanel, which
 * returns the input to normal.
 */
#include "Menu/GlobalMap/Sandbox/SandboxChangeSidesPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "Battle/AI/EnemyPlayerAI.h"
#include "Battle/BattleInputAndMapMovementAndZoom.h"
#include "Battle/InputStatesChanger.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Item.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/UnitStaticData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Each step catches its own failure, so the ones after it still run.
template <class Step>
void RunStep(Step step) {
    // The second handler takes whatever is not a std::exception, so no thrown value leaves the
    // step.
    try {
        step();
    } catch (const std::exception& e) {
        engine::Log::Write(std::string("ERROR while trying to change faction: ") + e.what());
    } catch (...) {
        engine::Log::Write("ERROR while trying to change faction: unknown failure");
    }
}
}  // namespace

void SandboxChangeSidesPanel::ClickYes() {
    TryToChangeFactions();
    ClosePanel();
}

void SandboxChangeSidesPanel::ClickNo() {
    ClosePanel();
}

void SandboxChangeSidesPanel::ClosePanel() {
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::NORMAL);
    gameObject()->SetActive(false);
}

void SandboxChangeSidesPanel::TryToChangeFactions() {
    // Must come first: the steps below look up items, bases, colours and the message by the new
    // player faction.
    ChangeFactionValue();
    RunStep(SetAllNewItemsAsVisible);
    RunStep(RedrawPanels);
    RunStep(MoveCameraToANewBase);
    RunStep(ShowMessage);
}

void SandboxChangeSidesPanel::ChangeFactionValue() {
    const Faction former = BattleData::humanPlayerFaction;
    // Any faction but ROBOT becomes ROBOT, and ROBOT becomes ANT. A player of ANT ends up as ROBOT
    // against an ANT opponent, and a second swap turns both back.
    BattleData::humanPlayerFaction = former != Faction::ROBOT ? Faction::ROBOT : Faction::ANT;
    BattleData::enemyAIFaction = former;
    // Upgrades and mutations belong to a faction's units: the side records follow their factions, so
    // what either side builds next is what its faction had.
    std::swap(BattleData::playerUnitPurposeLevel, BattleData::enemyUnitPurposeLevel);
    std::swap(BattleData::playerUnitMutatuion, BattleData::enemyUnitMutatuion);
    // The opponent takes over the other side: its cheating and upgrades use that faction's second
    // resource, and a side that had lost every base may hold some now.
    if (EnemyPlayerAI* ai = EnemyPlayerAI::Instance(); ai && ai->enemyAIData) {
        // Reads the enemyAIFaction assigned above, so it has to stay after that assignment.
        ai->enemyAIData->secondResourceType =
            UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(BattleData::enemyAIFaction);
        ai->enemyAIData->allAIBasesWereDestroied = false;
    }
}

void SandboxChangeSidesPanel::SetAllNewItemsAsVisible() {
    MakeMembersOfThisListVisibleIfTheyAreOfANewPlayerFaction(BattleData::listOfBuildings);
    MakeMembersOfThisListVisibleIfTheyAreOfANewPlayerFaction(BattleData::listOfAnts);
    MakeMembersOfThisListVisibleIfTheyAreOfANewPlayerFaction(BattleData::listOfRobots);
}

void SandboxChangeSidesPanel::MakeMembersOfThisListVisibleIfTheyAreOfANewPlayerFaction(
    const std::vector<engine::Ref<engine::GameObject>>& listOfItems) {
    // A copy: clearing the fog may discover things that change the lists.
    const std::vector<engine::Ref<engine::GameObject>> items(listOfItems.begin(), listOfItems.end());
    for (const auto& ref : items) {
        // Resolved anew for each entry, since handling an earlier item may have removed this one;
        // null entries and objects without item data are skipped.
        engine::GameObject* g = ref.get();
        Item* item = g ? g->GetComponent<Item>() : nullptr;
        if (!item || !item->itemData || item->itemData->faction != BattleData::humanPlayerFaction) continue;
        // Items the player already sees are left alone, so their first-sight actions do not run
        // again.
        if (item->itemData->isCurrentlyVisibleByPlayer) continue;
        item->itemData->isCurrentlyVisibleByPlayer = true;
        item->CheckThisPositionForCloud(g->transform().localPosition());
        // As any item the player comes to see: a base gets its foundation and its sign.
        item->DoStuffWhenItemBecomesVisibleToPlayer();
    }
}

void SandboxChangeSidesPanel::RedrawPanels() {
    // Copied, so the loop stays valid if a redraw changes the list of panels.
    const auto panels = BattleData::listOfBattlePanels;
    for (const auto& p : panels)
        if (BattlePanel* panel = p.get()) panel->RedrawPanel();
    if (engine::GameObject* control = NamesHolder::Get(&NamesHolder::battleScreenUnitContolPanel))
        control->SetActive(false);
}

void SandboxChangeSidesPanel::MoveCameraToANewBase() {
    // With no base of the new faction the camera stays where it is, and no random base is asked
    // for.
    if (BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE,
                                                             BattleData::humanPlayerFaction)
            .empty())
        return;
    Building* base = BattleLevelCreator::ReturnRandomPlayerBase();
    NamesHolder* names = NamesHolder::Instance();
    BattleInputAndMapMovementAndZoom* input = names ? names->battleInputAndMapMovementAndZoom.get() : nullptr;
    if (base && input) input->StartMovingCameraToThisTargetObject(base->gameObject());
}

void SandboxChangeSidesPanel::ShowMessage() {
    // The faction has already changed here, so the message names the side the player now has.
    const std::string side = TranslationData::GetTextBasedOnTextID(
        BattleData::humanPlayerFaction == Faction::ROBOT ? "robots" : "ants");
    const std::string text = TranslationData::GetTextBasedOnTextID("changeFactionsMessage") + " " + side;
    if (Messages* messages = Messages::Instance()) messages->AddMessageToMessageQueue(text);
}

void SandboxChangeSidesPanel::RedrawPanel() {
    // The background pointer may be unset, in which case there is nothing to colour.
    if (panelBackground)
        panelBackground->color =
            ColorStaticData::GetBuildingUIBackgroundColor(BattleData::humanPlayerFaction);
}
