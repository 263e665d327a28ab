/*
 * Builds and lays out the rows of one unit purpose. The unit kinds come from the faction's
 * production list, filtered by purpose, and each gets a row instance under the content holder. The
 * number of kinds sets the height of the background and is kept for the panel, which spaces its
 * groups by it. Later refreshes are passed on to the stored rows.
 */
#include "Battle/Menu/Units/UpgradeUnitPurposeGroup.h"

#include "Battle/Menu/Units/UpgradeUnitMenuGroup.h"
#include "Battle/Menu/Units/UpgradeUnitsPanel.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/UnitStaticData.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

// Keeps the order of the production list, which decides the order of the rows and so which one
// carries the buy button. The result is empty when the faction has no kind of this purpose.
std::vector<UnitType> UpgradeUnitPurposeGroup::ListOfUnitTypesForThisPurpose(UnitPurpose purpose,
                                                                             Faction faction1) {
    std::vector<UnitType> kinds;
    for (UnitType t : UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(faction1))
        if (UnitStaticData::GetUnitPurposeForThisUnitType(t) == purpose) kinds.push_back(t);
    return kinds;
}

// Adds to rows without clearing them, so it is to be called once for a new group.
void UpgradeUnitPurposeGroup::CreateThisUnitPurposeGroup(UnitPurpose purpose, Faction faction1,
                                                         UpgradeUnitsPanel* panel) {
    unitPurpose = purpose;
    faction = faction1;
    upgradeUnitsPanel = panel;
    const std::vector<UnitType> kinds = ListOfUnitTypesForThisPurpose(purpose, faction1);
    const int count = static_cast<int>(kinds.size());
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::upgradeUnitMenuGroupPrefab) : nullptr;
    engine::GameObject* holder = contentHolder.get();
    for (int i = 0; i < count && prefab && holder; ++i) {
        engine::GameObject* g = engine::Templates::Instantiate(prefab, holder);
        UpgradeUnitMenuGroup* row = g ? g->GetComponent<UpgradeUnitMenuGroup>() : nullptr;
        if (!row) {
            engine::Log::Write("ERROR! unit upgrade row template without its behaviour");
            if (g) engine::Destroy(g);
            continue;
        }
        // Rows are 3 apart and centred on y 0: three kinds sit at 3, 0 and -3, a single one at 0.
        // The place depends on i, so a row that failed leaves its gap and the others don't move.
        g->transform().SetLocalPosition(
            {0, (3.f * static_cast<float>(count) - 3.f) * 0.5f - 3.f * static_cast<float>(i), -1});
        row->CreateGroup(kinds[static_cast<std::size_t>(i)], panel, i == 0);
        rows.emplace_back(row);
    }
    // Counts the kinds, not the rows that were really built, to match the positions above.
    numberOfUnits = count;
    const float h = 3.f * static_cast<float>(count);
    if (engine::SpriteRenderer* b = background.get()) {
        b->transform().SetLocalScale({15, h, 1});
        b->gameObject()->SetActive(count > 0);
    }
    // The outline is 0.1 larger both ways so that it shows as a rim around the background; both
    // are hidden for a purpose without kinds.
    if (engine::SpriteRenderer* o = lightOutline.get()) {
        o->transform().SetLocalScale({15.1f, h + 0.1f, 1});
        o->gameObject()->SetActive(count > 0);
    }
}

void UpgradeUnitPurposeGroup::RefreshGroupValues() {
    for (const auto& r : rows)
        if (UpgradeUnitMenuGroup* row = r.get()) row->RefreshGroup();
}

void UpgradeUnitPurposeGroup::RedrawPanel() {
    const Faction f = BattleData::humanPlayerFaction;
    if (engine::SpriteRenderer* b = background.get())
        b->color = ColorStaticData::GetBuildingUIBackgroundColor(f);
    if (engine::SpriteRenderer* o = lightOutline.get()) o->color = ColorStaticData::GetLightOurlineColor(f);
}
