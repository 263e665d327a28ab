/*
 * Keeps the player's building nearest the middle of the view selected, with its panel open. Each
 * frame it looks for the closest candidate, compares it with BattleData::selectedBuilding and
 * switches when they differ; outside normal input, or with no candidate, it clears the selection.
 * That shared reference is also emptied by a building that is destroyed. Initiate has to run
 * before Update does anything.
 */
#include "Battle/Items/Buildings/BuildingAutoSelectionManager.h"

#include <algorithm>
#include <exception>

#include "Battle/Items/Buildings/Building.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Data/BattleData.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"

using engine::Log;

void BuildingAutoSelectionManager::Initiate() {
    BattleData::selectedBuilding = nullptr;
    buildingInFocus = nullptr;
    cameraShitTransform = nullptr;
    // Without a names holder the reference stays null and the search uses a shift of zero.
    if (NamesHolder* names = NamesHolder::Instance())
        cameraShitTransform = names->battleScreenHolderForMapShift;
    isInitiated = true;
}

void BuildingAutoSelectionManager::Update() {
    if (!isInitiated) return;
    if (BattleData::playerInputState != PlayerInputState::NORMAL) {
        DeselectCurrentlySelectedBuildingAndHideBuildingPanel();
        return;
    }
    Building* closest = GetClosestPlayerBuildingInFocus();
    if (!closest) {
        DeselectCurrentlySelectedBuildingAndHideBuildingPanel();
        return;
    }
    buildingInFocus = closest->gameObject();
    // An unchanged selection is left alone, so the panel is not rebuilt every frame. If the
    // closest building is not visible, the earlier selection stays.
    if (closest->itemData && closest->itemData->isCurrentlyVisibleByPlayer &&
        !(BattleData::selectedBuilding == engine::Ref<engine::GameObject>(closest->gameObject()))) {
        // Has to come first, because it empties selectedBuilding and would otherwise undo the new
        // choice.
        DeselectCurrentlySelectedBuildingAndHideBuildingPanel();
        SelectBuildingAndShowBuildingPanelAndEffect(closest);
    }
}

Building* BuildingAutoSelectionManager::GetClosestPlayerBuildingInFocus() {
    engine::Vec3 s{0, 0, 0};
    if (engine::GameObject* shift = cameraShitTransform.get()) s = shift->transform().localPosition();
    auto& list = BattleData::GetBuildingList();
    // Cleans the shared list itself; the loop below uses each object without a null check and
    // relies on this.
    const auto dead = std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r.get(); });
    if (dead != list.end()) {
        Log::Write("ERROR! null building in list of buildings ");
        list.erase(dead, list.end());
    }
    Building* best = nullptr;
    float bestDistance = 0;
    for (const auto& r : list) {
        auto* b = r.get()->GetComponent<Building>();
        if (!b || !b->itemData || b->itemData->faction != BattleData::humanPlayerFaction) continue;
        const engine::Vec3 p = r.get()->transform().localPosition();
        // The map shifts opposite to the view, so a building at x = 5 is centred when the shift is
        // -5: -5 - (-5) = 0.
        const float dx = -p.x - s.x, dy = -p.y - s.y, dz = -p.z - s.z;
        // The limits are exclusive: a building exactly 8 across or 10 up or down is out.
        if (std::abs(dx) >= 8.f || std::abs(dy) >= 10.f) continue;
        const float d = dx * dx + dy * dy + dz * dz;
        // Squared distances order the same way as real ones, so no root is taken; on a tie the
        // earlier building in the list wins.
        if (!best || d < bestDistance) best = b, bestDistance = d;
    }
    return best;
}

void BuildingAutoSelectionManager::SelectBuildingAndShowBuildingPanelAndEffect(Building* building) {
    if (!building) return;
    try {
        // Set before the panel is shown, so panel code can already see the selection. If that code
        // throws, the error is logged and the selection remains.
        BattleData::selectedBuilding = building->gameObject();
        building->ShowBuildingPanelByAutoSelectionManager();
        building->ShowSelectionEffectForThisBuilding();
    } catch (const std::exception& e) {
        Log::Write(std::string("ERROR when trying to show building UI panel: ") + e.what());
    }
}

void BuildingAutoSelectionManager::DeselectCurrentlySelectedBuildingAndHideBuildingPanel() {
    try {
        // May run with nothing selected, as happens on repeated frames without a candidate; the
        // panel is told to hide in either case.
        if (engine::GameObject* g = BattleData::selectedBuilding.get())
            if (auto* b = g->GetComponent<Building>()) b->DoVisualStuffWhenBuildingIsDeselectedOrDestroied();
        if (BuildingUIPanel* panel = BuildingUIPanel::OfScene())
            panel->HidePanelByBuildingAutoSelectionManager();
        BattleData::selectedBuilding = nullptr;
    } catch (const std::exception& e) {
        Log::Write(std::string("ERROR when trying to hide building UI panel: ") + e.what());
    }
}
